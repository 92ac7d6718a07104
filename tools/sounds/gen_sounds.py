#!/usr/bin/env python3
"""Synthesises the game's sound effects and music loops.

Standard library only, fixed seeds: running it twice gives byte-identical files.
Output: 22050 Hz, mono, 16-bit PCM WAV, written to data/sounds/ of the repo
(or to the directory given as the first argument).

    python3 tools/sounds/gen_sounds.py [out_dir]
"""

import math
import os
import random
import struct
import sys
import wave

RATE = 22050
NYQUIST_GUARD = 10000.0  # partials above this would alias or sound brittle
EFFECT_PEAK_DB = -3.0
MUSIC_PEAK_DB = -9.0  # the player also plays music at 0.6 volume; keep it under the effects
TWO_PI = 2.0 * math.pi


# ---------------------------------------------------------------- basics

def midi_hz(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def mix(dst, src, start_s=0.0, gain=1.0):
    """Adds src into dst at start_s, cutting whatever falls past the end."""
    off = int(round(start_s * RATE))
    n = min(len(src), len(dst) - off)
    for i in range(max(0, -off), n):
        dst[off + i] += src[i] * gain
    return dst


def mix_wrapped(dst, src, start_index, gain=1.0):
    """Adds src into a loop buffer; tails past the end come back at the start,
    so the last sample flows into the first and the loop has no seam."""
    size = len(dst)
    for i, v in enumerate(src):
        dst[(start_index + i) % size] += v * gain


def fade_edges(samples, attack_s=0.002, release_s=0.012):
    """Raised-cosine ramps at both ends so no clip starts or stops on a step."""
    n = len(samples)
    a = min(n // 2, max(1, int(attack_s * RATE)))
    r = min(n // 2, max(1, int(release_s * RATE)))
    for i in range(a):
        samples[i] *= 0.5 - 0.5 * math.cos(math.pi * i / a)
    for i in range(r):
        samples[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / r)
    return samples


def remove_dc(samples):
    mean = sum(samples) / max(1, len(samples))
    return [v - mean for v in samples]


def normalise(samples, peak_db):
    peak = max(abs(v) for v in samples) or 1.0
    target = 10.0 ** (peak_db / 20.0)
    k = target / peak
    return [v * k for v in samples]


def lowpass(samples, cutoff_hz):
    """One-pole low-pass: softens noise and takes the edge off clicks."""
    a = math.exp(-TWO_PI * cutoff_hz / RATE)
    out, y = [], 0.0
    for v in samples:
        y = (1.0 - a) * v + a * y
        out.append(y)
    return out


def highpass(samples, cutoff_hz):
    lp = lowpass(samples, cutoff_hz)
    return [v - l for v, l in zip(samples, lp)]


def bandpass_sweep(samples, f_start, f_end, q):
    """Two-pole band-pass whose centre glides exponentially from f_start to f_end."""
    n = len(samples)
    out = [0.0] * n
    x1 = x2 = y1 = y2 = 0.0
    for i, x in enumerate(samples):
        f = f_start * (f_end / f_start) ** (i / max(1, n - 1))
        w = TWO_PI * f / RATE
        alpha = math.sin(w) / (2.0 * q)
        a0 = 1.0 + alpha
        b0, b2 = alpha / a0, -alpha / a0
        a1, a2 = -2.0 * math.cos(w) / a0, (1.0 - alpha) / a0
        y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1 = x1, x
        y2, y1 = y1, y
        out[i] = y
    return out


def noise(seconds, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(int(round(seconds * RATE)))]


# ---------------------------------------------------------------- voices

def partial_tone(freq, seconds, partials, attack_s=0.003, tau_s=0.3, phase_rng=None):
    """Sum of sine partials, each (ratio, amplitude, decay factor) decaying as
    exp(-t / (tau * factor)). Fast decays on upper partials give mallet and bell tones."""
    n = int(round(seconds * RATE))
    out = [0.0] * n
    attack_n = max(1, int(attack_s * RATE))
    for ratio, amp, decay_factor in partials:
        f = freq * ratio
        if f >= NYQUIST_GUARD:
            continue
        tau = tau_s * decay_factor
        phase = phase_rng.uniform(0, TWO_PI) if phase_rng else 0.0
        step = TWO_PI * f / RATE
        for i in range(n):
            env = math.exp(-(i / RATE) / tau)
            if i < attack_n:
                env *= i / attack_n
            out[i] += amp * env * math.sin(phase + step * i)
    # never stop on a live waveform: a cut tail clicks even when it is quiet
    return fade_edges(out, attack_s, min(0.015, seconds / 4))


def glide_tone(f_start, f_end, seconds, tau_s, harmonics=((1, 1.0),), attack_s=0.002, curve=1.0):
    """A tone whose pitch slides exponentially; phase is integrated so the slide stays smooth."""
    n = int(round(seconds * RATE))
    out = [0.0] * n
    phase = 0.0
    attack_n = max(1, int(attack_s * RATE))
    for i in range(n):
        x = (i / max(1, n - 1)) ** curve
        f = f_start * (f_end / f_start) ** x
        phase += TWO_PI * f / RATE
        env = math.exp(-(i / RATE) / tau_s)
        if i < attack_n:
            env *= i / attack_n
        s = 0.0
        for h, a in harmonics:
            if f * h < NYQUIST_GUARD:
                s += a * math.sin(phase * h)
        out[i] = s * env
    return fade_edges(out, attack_s, min(0.015, seconds / 4))


# Inharmonic modes of a small struck metal disc, weighted towards the fundamental
# so the clink rings clean instead of clanging.
COIN_PARTIALS = ((1.0, 1.0, 1.0), (2.32, 0.42, 0.6), (4.25, 0.22, 0.4), (6.63, 0.10, 0.25))
BELL_PARTIALS = ((1.0, 1.0, 1.0), (2.0, 0.35, 0.6), (3.01, 0.12, 0.4), (4.2, 0.08, 0.2))
GLASS_PARTIALS = ((1.0, 1.0, 1.0), (2.0, 0.18, 0.5), (2.76, 0.10, 0.35))
PING_PARTIALS = ((1.0, 1.0, 1.0), (2.0, 0.22, 0.5))


def clink(freq, seconds=0.22, tau=0.07, rng=None):
    tone = partial_tone(freq, seconds, COIN_PARTIALS, attack_s=0.001, tau_s=tau, phase_rng=rng)
    # a hair of filtered noise on the strike makes it read as metal hitting metal
    tick = highpass(noise(0.004, rng or random.Random(1)), 3000.0)
    fade_edges(tick, 0.0005, 0.002)
    mix(tone, tick, 0.0, 0.25)
    return tone


def brass(freq, seconds, brightness_tau=0.18, release_s=0.05):
    """Little trumpet voice: 1/n harmonics, upper ones fading faster, light late vibrato."""
    n = int(round(seconds * RATE))
    out = [0.0] * n
    phase = 0.0
    for i in range(n):
        t = i / RATE
        vib = 1.0 + 0.006 * math.sin(TWO_PI * 5.5 * t) * min(1.0, t / 0.15)
        phase += TWO_PI * freq * vib / RATE
        bright = 0.35 + 0.65 * math.exp(-t / brightness_tau)
        s = 0.0
        for h in range(1, 9):
            if freq * h >= NYQUIST_GUARD:
                break
            s += (1.0 / h) * (bright ** (h - 1)) * math.sin(phase * h)
        env = min(1.0, t / 0.012)
        tail = (n - i) / RATE
        if tail < release_s:
            env *= tail / release_s
        out[i] = s * env
    return out


# ---------------------------------------------------------------- effects

def sfx_coins(variant):
    rng = random.Random(101 + variant)
    out = silence(0.34)
    hits = [(0.0, 2093.0, 1.0), (0.075, 2637.0, 0.8)] if variant == 1 else \
           [(0.0, 2349.0, 0.9), (0.05, 1976.0, 0.7), (0.115, 2794.0, 0.8)]
    for at, f, g in hits:
        mix(out, clink(f, 0.22, 0.065, rng), at, g)
    return fade_edges(out, 0.001, 0.03)


def sfx_explose_gold(variant):
    rng = random.Random(201 + variant)
    out = silence(0.5)
    # soft "poof" under the shower
    poof = lowpass(noise(0.09, rng), 900.0)
    for i in range(len(poof)):
        poof[i] *= math.exp(-i / RATE / 0.025)
    mix(out, fade_edges(poof, 0.003, 0.02), 0.0, 0.9)
    # a rising spray of coins, pentatonic so any overlap still sounds in key
    scale = [79, 81, 84, 86, 88, 91, 93, 96] if variant == 1 else [76, 79, 81, 84, 88, 91, 93, 98]
    at = 0.012
    for k in range(6):
        note = scale[min(len(scale) - 1, k + rng.randint(0, 2))]
        mix(out, clink(midi_hz(note), 0.2, 0.05 + 0.01 * rng.random(), rng), at, 0.55 + 0.1 * rng.random())
        at += 0.035 + 0.03 * rng.random()
    return fade_edges(out, 0.001, 0.04)


def sfx_merge_completed():
    rng = random.Random(301)
    out = silence(0.78)
    notes = [72, 76, 79, 84]  # C E G C, upward
    for k, note in enumerate(notes):
        last = k == len(notes) - 1
        tone = partial_tone(midi_hz(note), 0.6 if last else 0.35, BELL_PARTIALS,
                            attack_s=0.003, tau_s=0.28 if last else 0.12, phase_rng=rng)
        mix(out, tone, 0.065 * k, 1.0 if last else 0.8)
    # soft octave shimmer on the top note, slightly detuned for sparkle
    for detune in (0.996, 1.004):
        mix(out, partial_tone(midi_hz(96) * detune, 0.5, PING_PARTIALS, 0.01, 0.18, phase_rng=rng), 0.2, 0.18)
    return fade_edges(out, 0.002, 0.08)


def sfx_tap_on_craft():
    """Propeller blip: a low buzzy tone chopped by the blades, revving up a little."""
    rng = random.Random(401)
    seconds = 0.3
    n = int(round(seconds * RATE))
    out = [0.0] * n
    phase = blade = 0.0
    for i in range(n):
        x = i / (n - 1)
        f = 95.0 + 70.0 * (1.0 - (1.0 - x) ** 2)
        phase += TWO_PI * f / RATE
        blade += TWO_PI * (22.0 + 18.0 * x) / RATE
        s = math.sin(phase) + 0.5 * math.sin(2 * phase) + 0.25 * math.sin(3 * phase) + 0.12 * math.sin(4 * phase)
        chop = 0.6 + 0.4 * math.sin(blade)
        env = min(1.0, x / 0.08) * (1.0 - x) ** 1.5
        out[i] = s * chop * env
    # a breath of air from the blades
    air = lowpass(highpass(noise(seconds, rng), 400.0), 2500.0)
    for i in range(n):
        x = i / (n - 1)
        out[i] += 0.12 * air[i] * min(1.0, x / 0.08) * (1.0 - x) ** 1.5
    out = lowpass(out, 1800.0)
    return fade_edges(remove_dc(out), 0.006, 0.03)


def sfx_box_open():
    rng = random.Random(501)
    out = silence(0.56)
    pop = glide_tone(620.0, 170.0, 0.07, 0.03, ((1, 1.0), (2, 0.2)), attack_s=0.001, curve=0.6)
    mix(out, pop, 0.0, 1.0)
    burst = lowpass(noise(0.03, rng), 2500.0)
    for i in range(len(burst)):
        burst[i] *= math.exp(-i / RATE / 0.008)
    mix(out, fade_edges(burst, 0.0005, 0.01), 0.0, 0.5)
    sparkle = [96, 100, 103, 108, 103, 105]
    at = 0.05
    for note in sparkle:
        mix(out, partial_tone(midi_hz(note), 0.16, PING_PARTIALS, 0.002, 0.045, phase_rng=rng), at, 0.35)
        at += 0.04 + 0.02 * rng.random()
    return fade_edges(out, 0.001, 0.05)


def sfx_box_appear():
    rng = random.Random(601)
    out = silence(0.42)
    whoop = glide_tone(330.0, 760.0, 0.14, 0.2, ((1, 1.0), (2, 0.15)), attack_s=0.02, curve=1.0)
    fade_edges(whoop, 0.02, 0.04)
    mix(out, whoop, 0.0, 0.45)
    thud = glide_tone(150.0, 70.0, 0.16, 0.05, ((1, 1.0), (2, 0.1)), attack_s=0.002)
    mix(out, thud, 0.14, 1.0)
    mix(out, partial_tone(midi_hz(88), 0.26, BELL_PARTIALS, 0.002, 0.08, phase_rng=rng), 0.15, 0.4)
    return fade_edges(out, 0.002, 0.04)


def sfx_tap_on_button():
    rng = random.Random(701)
    out = silence(0.085)
    body = glide_tone(980.0, 640.0, 0.085, 0.016, ((1, 1.0), (2.0, 0.15)), attack_s=0.0008)
    mix(out, body, 0.0, 1.0)
    tick = lowpass(noise(0.004, rng), 4000.0)
    mix(out, fade_edges(tick, 0.0004, 0.002), 0.0, 0.25)
    return fade_edges(out, 0.0008, 0.02)


def sfx_backward():
    rng = random.Random(801)
    seconds = 0.3
    n = int(round(seconds * RATE))
    whoosh = bandpass_sweep(noise(seconds, rng), 2600.0, 380.0, 2.2)
    for i in range(n):
        x = i / (n - 1)
        whoosh[i] *= (min(1.0, x / 0.22) ** 1.5) * (1.0 - x) ** 1.3
    tone = glide_tone(880.0, 330.0, seconds, 0.12, ((1, 1.0),), attack_s=0.02)
    out = [w * 2.2 + t * 0.25 for w, t in zip(whoosh, tone)]
    return fade_edges(out, 0.004, 0.03)


def sfx_diamonds(variant):
    rng = random.Random(901 + variant)
    out = silence(0.62)
    notes = [88, 91, 96, 100, 103] if variant == 1 else [91, 96, 100, 103, 108]
    for k, note in enumerate(notes):
        f = midi_hz(note)
        for detune, g in ((1.0, 1.0), (1.0 + 5.0 / f, 0.6)):  # ~5 Hz beating: the glassy shimmer
            tone = partial_tone(f * detune, 0.5, GLASS_PARTIALS, 0.004, 0.22, phase_rng=rng)
            mix(out, tone, 0.045 * k, 0.45 * g)
    # tremolo over the whole clip adds to the glint
    for i in range(len(out)):
        out[i] *= 0.85 + 0.15 * math.sin(TWO_PI * 11.0 * i / RATE)
    return fade_edges(out, 0.002, 0.08)


def sfx_stars():
    rng = random.Random(1001)
    out = silence(0.5)
    pings = [(0.0, 100), (0.055, 96), (0.11, 103), (0.175, 108)]
    for at, note in pings:
        tone = partial_tone(midi_hz(note), 0.2, PING_PARTIALS, 0.0015, 0.05, phase_rng=rng)
        mix(out, tone, at, 0.8)
        mix(out, tone, at + 0.09, 0.3)  # faint echo makes them twinkle
    return fade_edges(out, 0.001, 0.06)


def sfx_lucky_reward_appear():
    rng = random.Random(1101)
    out = silence(0.8)
    lead = [(0.0, 67, 0.1), (0.095, 72, 0.1), (0.19, 76, 0.1), (0.285, 79, 0.48)]
    for at, note, dur in lead:
        mix(out, brass(midi_hz(note), dur), at, 0.55)
    for note in (60, 64, 67):  # the chord answering the last note
        mix(out, brass(midi_hz(note), 0.46, brightness_tau=0.12, release_s=0.12), 0.285, 0.22)
    for k, note in enumerate((96, 100, 103)):
        mix(out, partial_tone(midi_hz(note), 0.2, PING_PARTIALS, 0.002, 0.06, phase_rng=rng), 0.3 + 0.05 * k, 0.25)
    return fade_edges(out, 0.002, 0.1)


def sfx_challenge_coin():
    rng = random.Random(1101)
    out = silence(0.26)
    mix(out, clink(midi_hz(91), 0.12, 0.04, rng), 0.0, 0.8)
    mix(out, clink(midi_hz(98), 0.2, 0.06, rng), 0.05, 1.0)
    return fade_edges(out, 0.001, 0.03)


def sfx_challenge_crash():
    rng = random.Random(1201)
    seconds = 0.7
    n = int(round(seconds * RATE))
    boom = lowpass(noise(seconds, rng), 700.0)
    crack = highpass(noise(0.08, rng), 1500.0)
    for i in range(n):
        boom[i] *= math.exp(-i / RATE / 0.18)
    thud = glide_tone(140.0, 45.0, seconds, 0.2, ((1, 1.0), (2, 0.3)), attack_s=0.002)
    out = [b * 2.0 + t * 0.8 for b, t in zip(boom, thud)]
    mix(out, fade_edges(crack, 0.0005, 0.03), 0.0, 0.6)
    return fade_edges(out, 0.001, 0.08)


EFFECTS = [
    ("explose_gold.wav", "ExploseGold", lambda: sfx_explose_gold(1)),
    ("explose_gold_2.wav", "ExploseGold", lambda: sfx_explose_gold(2)),
    ("merge_completed.wav", "MergeCompleted", sfx_merge_completed),
    ("tap_on_craft.wav", "TapOnCraft", sfx_tap_on_craft),
    ("box_open.wav", "BoxOpen", sfx_box_open),
    ("box_appear.wav", "BoxAppear", sfx_box_appear),
    ("tap_on_button.wav", "TapOnButton", sfx_tap_on_button),
    ("backward.wav", "Backward", sfx_backward),
    ("diamonds.wav", "Diamonds", lambda: sfx_diamonds(1)),
    ("diamonds_2.wav", "Diamonds", lambda: sfx_diamonds(2)),
    ("coins.wav", "Coins", lambda: sfx_coins(1)),
    ("coins_2.wav", "Coins", lambda: sfx_coins(2)),
    ("stars.wav", "Stars", sfx_stars),
    ("lucky_reward_appear.wav", "LuckyRewardAppear", sfx_lucky_reward_appear),
    # Played by the challenge by file name.
    ("coin.wav", "challenge", sfx_challenge_coin),
    ("crash.wav", "challenge", sfx_challenge_crash),
]


# ---------------------------------------------------------------- music

# Chord roots and tones as MIDI notes (C major).
CHORDS = {
    "C": (48, (60, 64, 67)),
    "G": (43, (59, 62, 67)),
    "Am": (45, (60, 64, 69)),
    "F": (41, (60, 65, 69)),
    "Em": (40, (59, 64, 67)),
    "Dm": (38, (62, 65, 69)),
}

# Melody per bar: (midi note or None for a rest, length in beats); each bar sums to 4.
MELODY_A = [
    [(76, 1), (79, 1), (81, 0.5), (79, 0.5), (76, 1)],
    [(74, 1.5), (71, 0.5), (74, 1), (79, 1)],
    [(72, 1), (76, 1), (81, 1), (79, 0.5), (76, 0.5)],
    [(77, 1.5), (76, 0.5), (74, 1), (72, 1)],
    [(76, 0.5), (77, 0.5), (79, 1), (84, 1), (79, 1)],
    [(81, 1), (79, 0.5), (76, 0.5), (72, 1), (76, 1)],
    [(77, 1), (81, 1), (79, 0.5), (77, 0.5), (76, 0.5), (74, 0.5)],
    [(74, 1.5), (76, 0.5), (74, 1), (None, 1)],
]
PROGRESSION_A = ["C", "G", "Am", "F", "C", "Am", "F", "G"]

# The speed-up tune: the same theme in busier eighths, then a short answering phrase.
MELODY_B = [
    [(76, 0.5), (79, 0.5), (84, 0.5), (79, 0.5), (81, 0.5), (79, 0.5), (76, 1)],
    [(74, 0.5), (79, 0.5), (83, 0.5), (79, 0.5), (74, 1), (79, 1)],
    [(72, 0.5), (76, 0.5), (81, 0.5), (76, 0.5), (84, 1), (81, 0.5), (79, 0.5)],
    [(77, 0.5), (81, 0.5), (77, 0.5), (76, 0.5), (74, 1), (72, 1)],
    [(76, 0.5), (77, 0.5), (79, 0.5), (84, 0.5), (86, 1), (84, 0.5), (79, 0.5)],
    [(81, 0.5), (79, 0.5), (76, 0.5), (79, 0.5), (72, 1), (76, 1)],
    [(77, 0.5), (79, 0.5), (81, 0.5), (84, 0.5), (83, 0.5), (81, 0.5), (79, 0.5), (77, 0.5)],
    [(79, 1.5), (76, 0.5), (74, 1), (71, 1)],
    [(81, 0.5), (84, 0.5), (81, 0.5), (77, 0.5), (72, 1), (77, 1)],
    [(79, 0.5), (83, 0.5), (86, 0.5), (83, 0.5), (79, 1), (74, 1)],
    [(76, 0.5), (79, 0.5), (84, 0.5), (81, 0.5), (88, 1), (84, 1)],
    [(86, 1), (83, 0.5), (79, 0.5), (74, 1), (None, 1)],
]
PROGRESSION_B = ["C", "G", "Am", "F", "C", "Am", "F", "G", "F", "G", "Am", "G"]


def keys_voice(freq, seconds, tau):
    """Soft electric-piano-like voice for the melody."""
    parts = ((1.0, 1.0, 1.0), (2.0, 0.3, 0.5), (3.0, 0.1, 0.35), (4.0, 0.12, 0.12))
    tone = partial_tone(freq, seconds, parts, attack_s=0.006, tau_s=tau)
    return fade_edges(tone, 0.006, 0.05)


def pad_voice(chord, seconds, rng):
    """Warm sustained chord: two slightly detuned sines per note, slow attack, long release."""
    n = int(round(seconds * RATE))
    out = [0.0] * n
    attack, release = 0.35 * RATE, 0.6 * RATE
    for note in chord:
        f = midi_hz(note)
        for cents in (-4.0, 4.0):
            step = TWO_PI * f * 2.0 ** (cents / 1200.0) / RATE
            ph = rng.uniform(0, TWO_PI)
            for i in range(n):
                out[i] += math.sin(ph + step * i) + 0.12 * math.sin(2 * (ph + step * i))
    for i in range(n):
        env = min(1.0, i / attack) * min(1.0, (n - i) / release)
        out[i] *= env * env
    return out


def bass_voice(freq, seconds, tau=0.45):
    parts = ((1.0, 1.0, 1.0), (2.0, 0.35, 0.6), (3.0, 0.1, 0.4))
    return fade_edges(partial_tone(freq, seconds, parts, attack_s=0.006, tau_s=tau), 0.006, 0.04)


def kick(gain=1.0):
    tone = glide_tone(130.0, 48.0, 0.28, 0.11, ((1, 1.0),), attack_s=0.002, curve=0.35)
    return [v * gain for v in fade_edges(tone, 0.002, 0.04)]


def shaker(rng, seconds=0.06, tau=0.018):
    s = highpass(highpass(noise(seconds, rng), 5000.0), 5000.0)
    for i in range(len(s)):
        t = i / RATE
        s[i] *= min(1.0, t / 0.004) * math.exp(-t / tau)
    return fade_edges(s, 0.001, 0.01)


def snap(rng):
    body = bandpass_sweep(noise(0.14, rng), 1900.0, 1600.0, 1.2)
    for i in range(len(body)):
        body[i] *= math.exp(-i / RATE / 0.04)
    tone = glide_tone(220.0, 180.0, 0.14, 0.03, ((1, 1.0),), attack_s=0.001)
    return fade_edges([2.2 * b + 0.5 * t for b, t in zip(body, tone)], 0.001, 0.02)


def render_loop(bpm, progression, melody, energetic, seed):
    rng = random.Random(seed)
    beat = 60.0 / bpm
    bar = 4 * beat
    length = int(round(len(progression) * bar * RATE))
    loop = [0.0] * length

    def at(bar_i, beat_pos):
        return int(round((bar_i * bar + beat_pos * beat) * RATE))

    for b, name in enumerate(progression):
        root, chord = CHORDS[name]
        # pad: one chord per bar, overlapping into the next for a smooth change
        mix_wrapped(loop, pad_voice(chord, bar + 0.5, rng), at(b, 0), 0.035 if energetic else 0.045)

        # chord arpeggio: quarters when calm, eighths when energetic
        pattern = [0, 1, 2, 1] if not energetic else [0, 1, 2, 1, 2, 1, 0, 1]
        step = 4.0 / len(pattern)
        for k, idx in enumerate(pattern):
            note = chord[idx] + 12
            mix_wrapped(loop, keys_voice(midi_hz(note), step * beat + 0.25, 0.22), at(b, k * step),
                        0.09 if energetic else 0.1)

        # bass
        if energetic:
            line = [(0, root), (1, root + 12), (1.5, root), (2, root + 7), (3, root + 12), (3.5, root + 7)]
            for pos, note in line:
                mix_wrapped(loop, bass_voice(midi_hz(note), 0.5 * beat + 0.05, 0.25), at(b, pos), 0.32)
        else:
            for pos, note in ((0, root), (2, root + 7), (3.5, root + 12)):
                length_beats = 0.5 if pos == 3.5 else 1.8
                mix_wrapped(loop, bass_voice(midi_hz(note), length_beats * beat, 0.5), at(b, pos), 0.3)

        # soft percussion
        kicks = (0, 1, 2, 3) if energetic else (0, 2)
        for pos in kicks:
            mix_wrapped(loop, kick(), at(b, pos), 0.5 if energetic else 0.35)
        for pos in (1, 3):
            mix_wrapped(loop, snap(rng), at(b, pos), 0.22 if energetic else 0.1)
        for k in range(8 if not energetic else 16):
            pos = k * (0.5 if not energetic else 0.25)
            accent = 1.0 if (pos % 1.0) == 0.5 else 0.55
            mix_wrapped(loop, shaker(rng), at(b, pos), (0.16 if energetic else 0.12) * accent)

        # melody
        pos = 0.0
        for note, beats in melody[b]:
            if note is not None:
                tone = keys_voice(midi_hz(note), beats * beat + 0.35, 0.35 if not energetic else 0.25)
                mix_wrapped(loop, tone, at(b, pos), 0.3)
            pos += beats

    loop = remove_dc(loop)
    return normalise(loop, MUSIC_PEAK_DB)


MUSIC = [
    ("background.wav", "Background", lambda: render_loop(96, PROGRESSION_A, MELODY_A, False, 2001)),
    ("background_speed_up.wav", "Background_SpeedUp",
     lambda: render_loop(144, PROGRESSION_B, MELODY_B, True, 2002)),
]


# ---------------------------------------------------------------- output

def write_wav(path, samples):
    frames = bytearray()
    for v in samples:
        frames += struct.pack("<h", max(-32767, min(32767, int(round(v * 32767.0)))))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(frames))


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = argv[1] if len(argv) > 1 else os.path.join(here, "..", "..", "data", "sounds")
    out_dir = os.path.normpath(out_dir)
    os.makedirs(out_dir, exist_ok=True)
    for name, sound_id, make in EFFECTS:
        samples = normalise(make(), EFFECT_PEAK_DB)
        write_wav(os.path.join(out_dir, name), samples)
        print(f"{name:28s} {sound_id:20s} {len(samples) / RATE:6.3f} s")
    for name, music_id, make in MUSIC:
        samples = make()
        write_wav(os.path.join(out_dir, name), samples)
        print(f"{name:28s} {music_id:20s} {len(samples) / RATE:6.3f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
