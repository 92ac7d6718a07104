"""Frames a plane drawing: shadow, level glow, scale by level and the level badge."""

import planes
from svgkit import Svg, INK, light, dark, fill_ball, draw_number, soft_glow, el, _num

# badge colour per tier of five levels
TIER = ["#43b84a", "#1fa8e8", "#5566d6", "#a548c8", "#ec3f7d", "#ff7a2e", "#f2b705", "#e5304a"]
AURA = {6: "#8fe3ff", 7: "#ffe27a", 8: "#ff9bf0"}


def badge(svg, level, cx=36.0, cy=36.0):
    tier = (level - 1) // 5
    c = TIER[tier]
    r = 27.0
    svg.add("circle", cx=cx + 1.5, cy=cy + 3, r=r + 2, fill=INK, fill_opacity=0.35)
    svg.add("circle", cx=cx, cy=cy, r=r, fill=fill_ball(svg, c), stroke=INK, stroke_width=4)
    svg.add("circle", cx=cx, cy=cy, r=r - 5, fill="none", stroke="#ffffff", stroke_opacity=0.55, stroke_width=2.5)
    txt = str(level)
    draw_number(svg, txt, cx, cy + 0.5, 24 if len(txt) == 1 else 21, weight=0.30 if len(txt) == 1 else 0.28)
    # The number again as text, for tools that read or render text; drawn invisibly so that a
    # text-capable renderer does not show it twice over the stroked digits above.
    svg.raw(el("text", x=cx, y=cy + 8.5, font_family="DejaVu Sans", font_weight="bold", font_size=24,
               text_anchor="middle", fill="#ffffff", fill_opacity=0, _text=txt))


def plane_svg(level, with_badge=True):
    s = Svg(256, 256)
    tier = (level - 1) // 5 + 1
    scale = 0.84 + 0.12 * (level - 1) / 39.0
    cx, cy = 128.0, 131.0
    if tier in AURA:
        soft_glow(s, 128, 132, 124 * scale, 124 * scale, AURA[tier], 0.55 if tier < 8 else 0.7)
    soft_glow(s, 136, 146, 100 * scale, 92 * scale, "#1e1436", 0.30)
    tr = f"translate({_num(cx)} {_num(cy)}) scale({_num(scale)}) translate(-128 -128)"
    s.open_g(transform=tr)
    getattr(planes, "p%02d" % level)(s)
    s.close_g()
    if with_badge:
        badge(s, level)
    return s.text()


def badge_svg(level):
    """The level badge alone, for a plane whose picture turns while its badge stays upright."""
    s = Svg(72, 72)
    badge(s, level, 34.5, 34.5)
    return s.text()


def count():
    n = 0
    while hasattr(planes, "p%02d" % (n + 1)):
        n += 1
    return n


def describe(level):
    return getattr(planes, "p%02d" % level).__doc__.strip()
