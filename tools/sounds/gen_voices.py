#!/usr/bin/env python3
"""Synthesises the challenge's short voice-over cheers ("ready go", "good", ...).

A crude formant voice: a glottal pulse train with a pitch contour through three vowel
resonances, syllable by syllable, with noise bursts for the hissed and stopped consonants.
Standard library only and deterministic (fixed seed). Same format as gen_sounds.py:
22050 Hz, mono, 16-bit PCM, written to data/sounds/ (or the directory given).

    python3 tools/sounds/gen_voices.py [out_dir]
"""

import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_sounds import RATE, fade_edges, normalise, remove_dc, write_wav  # noqa: E402

# F1, F2, F3 in Hz.
VOWELS = {
    "a": (750, 1250, 2500), "e": (500, 1850, 2550), "i": (320, 2250, 3000),
    "o": (500, 900, 2450), "u": (360, 820, 2300), "@": (550, 1450, 2500),
}


def resonator(samples, freq, bandwidth):
    """Two-pole resonance at freq, unity gain at the peak."""
    r = math.exp(-math.pi * bandwidth / RATE)
    c1 = 2.0 * r * math.cos(2.0 * math.pi * freq / RATE)
    c2 = -r * r
    gain = 1.0 - r
    y1 = y2 = 0.0
    out = []
    for x in samples:
        y = gain * x + c1 * y1 + c2 * y2
        out.append(y)
        y2, y1 = y1, y
    return out


def vowel(name, seconds, f0_start, f0_end, rng):
    n = int(seconds * RATE)
    src, phase = [], 0.0
    for i in range(n):
        t = i / max(1, n - 1)
        f0 = f0_start + (f0_end - f0_start) * t
        f0 *= 1.0 + 0.01 * math.sin(2 * math.pi * 5.5 * i / RATE)  # a little vibrato
        phase += f0 / RATE
        if phase >= 1.0:
            phase -= 1.0
        # Rosenberg-like pulse: open phase rises and falls, then the glottis is shut.
        src.append(math.sin(math.pi * phase / 0.6) ** 2 if phase < 0.6 else 0.0)
        src[-1] += 0.02 * (rng.random() - 0.5)
    out = [0.0] * n
    for freq, bw, g in zip(VOWELS[name], (80, 100, 140), (1.0, 0.6, 0.25)):
        for i, v in enumerate(resonator(src, freq, bw)):
            out[i] += v * g
    return fade_edges(out, 0.015, 0.04)


def hiss(seconds, centre, rng, gain=0.35):
    n = int(seconds * RATE)
    s = resonator([rng.random() - 0.5 for _ in range(n)], centre, centre * 0.5)
    return fade_edges([v * gain * 8 for v in s], 0.01, 0.02)


def burst(rng, centre=1800, gain=0.5):
    return hiss(0.025, centre, rng, gain)


def word(parts, rng):
    """parts: ("v", vowel, seconds, f0 start, f0 end) | ("s", seconds, centre) | ("b", centre) | ("gap", seconds)."""
    out = []
    for p in parts:
        kind = p[0]
        if kind == "v":
            out += vowel(p[1], p[2], p[3], p[4], rng)
        elif kind == "s":
            out += hiss(p[1], p[2], rng)
        elif kind == "b":
            out += burst(rng, p[1])
        else:
            out += [0.0] * int(p[1] * RATE)
    out += [0.0] * int(0.06 * RATE)
    return normalise(remove_dc(out), -3.0)


WORDS = [
    ("voice_ready_go.wav", [("v", "e", 0.14, 190, 210), ("b", 1200), ("v", "i", 0.12, 210, 190), ("gap", 0.12),
                            ("b", 900), ("v", "o", 0.32, 230, 300)]),
    ("voice_good.wav", [("b", 900), ("v", "u", 0.26, 220, 170), ("b", 1500)]),
    ("voice_great.wav", [("b", 900), ("v", "e", 0.16, 230, 250), ("v", "i", 0.12, 250, 200), ("b", 2500)]),
    ("voice_excellent.wav", [("v", "e", 0.10, 200, 220), ("b", 1500), ("s", 0.08, 5000), ("v", "e", 0.09, 240, 250),
                             ("v", "@", 0.07, 220, 210), ("v", "e", 0.14, 210, 170), ("b", 2800)]),
    ("voice_amazing.wav", [("v", "@", 0.08, 190, 200), ("v", "e", 0.18, 250, 270), ("v", "i", 0.06, 270, 260),
                           ("s", 0.06, 4200), ("v", "i", 0.16, 230, 180)]),
    ("voice_unbearable.wav", [("v", "a", 0.09, 180, 190), ("b", 700), ("v", "e", 0.15, 220, 240),
                              ("v", "a", 0.09, 200, 190), ("v", "@", 0.08, 185, 175), ("v", "o", 0.14, 170, 140)]),
    ("voice_bingo.wav", [("b", 800), ("v", "i", 0.14, 220, 240), ("gap", 0.04), ("b", 900), ("v", "o", 0.28, 280, 330)]),
]


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = os.path.normpath(argv[1] if len(argv) > 1 else os.path.join(here, "..", "..", "data", "sounds"))
    os.makedirs(out_dir, exist_ok=True)
    rng = random.Random(17)
    for name, parts in WORDS:
        samples = word(parts, rng)
        write_wav(os.path.join(out_dir, name), samples)
        print(f"{name:28s} {len(samples) / RATE:6.3f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
