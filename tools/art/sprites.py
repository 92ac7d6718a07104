"""Every sprite other than the planes: boxes, icons, board cells, track pieces, effects, HUD and
buttons. Each function returns the finished SVG text; all_sprites() maps names to texts."""

import math

from svgkit import (Svg, INK, light, dark, mix, path_d, sym_d, sym_segs, star_d, rounded_rect_d,
                    rounded_rect_pts, circle_pts, flatten, dashes_d, fill_ball, fill_top, soft_glow, _num)


def rr(s, x, y, w, h, r, fill, stroke=INK, sw=4.0, **kw):
    s.add("rect", x=x, y=y, width=w, height=h, rx=r, fill=fill, stroke=stroke if sw else None,
          stroke_width=sw if sw else None, **kw)


def gloss(s, x, y, w, h, r, op=0.45):
    """The white shine across the upper part of a rounded face."""
    s.add("rect", x=x, y=y, width=w, height=h, rx=r,
          fill=s.lin([(0, "#ffffff", op), (100, "#ffffff", 0)]))


def sparkle_d(cx, cy, r, k=0.14):
    return (f"M{_num(cx)} {_num(cy - r)} Q{_num(cx + r * k)} {_num(cy - r * k)} {_num(cx + r)} {_num(cy)} "
            f"Q{_num(cx + r * k)} {_num(cy + r * k)} {_num(cx)} {_num(cy + r)} "
            f"Q{_num(cx - r * k)} {_num(cy + r * k)} {_num(cx - r)} {_num(cy)} "
            f"Q{_num(cx - r * k)} {_num(cy - r * k)} {_num(cx)} {_num(cy - r)} Z")


def sparkle(s, cx, cy, r, col="#ffffff", op=1.0):
    s.add("path", d=sparkle_d(cx, cy, r), fill=col, fill_opacity=op if op != 1 else None)


def stroke_path(s, d, col, w, op=1.0, **kw):
    s.add("path", d=d, fill="none", stroke=col, stroke_width=w, stroke_opacity=op if op != 1 else None,
          stroke_linecap="round", stroke_linejoin="round", **kw)


def fillp(s, d, fill, sw=4.0, stroke=INK, **kw):
    s.add("path", d=d, fill=fill, stroke=stroke if sw else None, stroke_width=sw if sw else None,
          stroke_linejoin="round", stroke_linecap="round", **kw)


# ---------------------------------------------------------------- gift boxes (256 x 256)

BOXES = {
    # body, lid, ribbon, decoration
    "box_normal": ("#e8453c", "#ff6a55", "#ffd23f", None),
    "box_rare": ("#2f7cf0", "#4f9dff", "#f4f7ff", "dots"),
    "box_epic": ("#8a3ee0", "#a65cff", "#ffc21a", "stars"),
}


def gift_box(body, lid, ribbon, deco, glow=None, size=256):
    s = Svg(size, size)
    k = size / 256.0
    if k != 1:
        s.open_g(transform=f"scale({_num(k)})")
    if glow:
        soft_glow(s, 128, 140, 124, 118, glow, 0.6)
    soft_glow(s, 128, 226, 92, 18, "#1e1436", 0.35)
    # body (front face) with a side shade
    rr(s, 44, 112, 168, 112, 14, s.lin([(0, light(body, 0.12)), (100, dark(body, 0.28))]), sw=5)
    s.add("rect", x=170, y=114, width=40, height=108, rx=10, fill=dark(body, 0.3), fill_opacity=0.35)
    if deco == "dots":
        for x, y in ((68, 140), (92, 190), (170, 140), (186, 196), (72, 204)):
            s.add("circle", cx=x, cy=y, r=7, fill="#ffffff", fill_opacity=0.55)
    elif deco == "stars":
        for x, y, r in ((72, 146, 11), (186, 150, 10), (80, 200, 8), (178, 204, 9)):
            s.add("path", d=star_d(x, y, r, r * 0.45), fill="#ffe27a", stroke=INK, stroke_width=1.5)
    # vertical ribbon on the body
    s.add("rect", x=110, y=112, width=36, height=112, fill=s.lin([(0, dark(ribbon, 0.15)), (40, light(ribbon, 0.35)),
                                                                 (100, dark(ribbon, 0.25))], 0, 0, 100, 0),
          stroke=INK, stroke_width=4)
    # lid
    rr(s, 32, 84, 192, 40, 12, s.lin([(0, light(lid, 0.3)), (100, dark(lid, 0.15))]), sw=5)
    gloss(s, 40, 88, 176, 14, 7, 0.5)
    s.add("rect", x=106, y=84, width=44, height=40, fill=s.lin([(0, dark(ribbon, 0.15)), (40, light(ribbon, 0.35)),
                                                               (100, dark(ribbon, 0.25))], 0, 0, 100, 0),
          stroke=INK, stroke_width=4)
    # bow: two loops, two tails and a knot
    rib = s.lin([(0, light(ribbon, 0.4)), (100, dark(ribbon, 0.2))])
    fillp(s, "M128 84 C96 48 58 44 62 66 C64 82 96 88 128 84 Z", rib, 5)
    fillp(s, "M128 84 C160 48 198 44 194 66 C192 82 160 88 128 84 Z", rib, 5)
    stroke_path(s, "M128 84 C108 68 86 62 78 66", dark(ribbon, 0.35), 3)
    stroke_path(s, "M128 84 C148 68 170 62 178 66", dark(ribbon, 0.35), 3)
    s.add("ellipse", cx=128, cy=82, rx=16, ry=12, fill=fill_top(s, ribbon), stroke=INK, stroke_width=4)
    s.add("ellipse", cx=123, cy=78, rx=6, ry=3.5, fill="#ffffff", fill_opacity=0.7)
    if deco == "stars":
        sparkle(s, 206, 70, 14)
        sparkle(s, 46, 58, 10)
        sparkle(s, 222, 176, 8)
    elif deco == "dots":
        sparkle(s, 210, 72, 10)
    if k != 1:
        s.close_g()
    return s.text()


def box_shadow():
    s = Svg(256, 96)
    f = s.rad([(0, "#1e1436", 0.45), (50, "#1e1436", 0.25), (100, "#1e1436", 0)])
    s.add("circle", cx=0, cy=0, r=1, fill=f, transform="translate(128 48) scale(124 44)")
    return s.text()


# ---------------------------------------------------------------- icons (128 x 128)

def icon_coin(size=128):
    s = Svg(size, size)
    k = size / 128.0
    s.open_g(transform=f"scale({_num(k)})")
    g = "#ffc21a"
    s.add("circle", cx=64, cy=69, r=54, fill=dark(g, 0.35), stroke=INK, stroke_width=5)
    s.add("circle", cx=64, cy=62, r=54, fill=fill_ball(s, g), stroke=INK, stroke_width=5)
    s.add("circle", cx=64, cy=62, r=41, fill=s.lin([(0, dark(g, 0.2)), (100, light(g, 0.3))]),
          stroke=dark(g, 0.35), stroke_width=3)
    s.add("path", d=star_d(64, 64, 27, 12, 5, round_=0.16), fill=s.lin([(0, "#fff7c2"), (100, light(g, 0.1))]),
          stroke=dark(g, 0.4), stroke_width=3)
    stroke_path(s, "M28 44 A40 40 0 0 1 52 20", "#ffffff", 6, 0.7)
    s.close_g()
    return s.text()


def icon_diamond():
    s = Svg(128, 128)
    top, mid, bot = 26, 52, 114
    L, R, l2, r2 = 10, 118, 38, 90
    soft_glow(s, 64, 70, 60, 56, "#7fe6ff", 0.45)
    fillp(s, path_d([(L, mid), (l2, top), (r2, top), (R, mid), (64, bot)]), "#3fb4f0", 5)
    # crown facets
    fillp(s, path_d([(l2, top), (64, top), (50, mid)]), "#bff3ff", 0)
    fillp(s, path_d([(64, top), (r2, top), (78, mid)]), "#8fe0ff", 0)
    fillp(s, path_d([(64, top), (50, mid), (78, mid)]), "#e9fcff", 0)
    fillp(s, path_d([(L, mid), (l2, top), (50, mid)]), "#7fd6ff", 0)
    fillp(s, path_d([(R, mid), (r2, top), (78, mid)]), "#4cb9f2", 0)
    # pavilion facets
    fillp(s, path_d([(L, mid), (50, mid), (64, bot)]), "#55c4f7", 0)
    fillp(s, path_d([(50, mid), (78, mid), (64, bot)]), "#9ce4ff", 0)
    fillp(s, path_d([(78, mid), (R, mid), (64, bot)]), "#2a86d8", 0)
    for d in ([(L, mid), (R, mid)], [(l2, top), (50, mid), (64, bot), (78, mid), (r2, top)],
              [(50, mid), (64, top), (78, mid)]):
        stroke_path(s, path_d(d, close=False), INK, 2.5, 0.6)
    fillp(s, path_d([(L, mid), (l2, top), (r2, top), (R, mid), (64, bot)]), "none", 5)
    sparkle(s, 40, 38, 10)
    sparkle(s, 98, 86, 6, op=0.9)
    return s.text()


def icon_coca():
    s = Svg(128, 128)
    # a fizzy cola bottle: curvy glass, dark drink, red crown cap, teal label
    bottle = sym_d([(0, 16), (12, 16), (12, 30), ("C", 12, 40, 24, 44, 26, 58), ("C", 28, 70, 20, 74, 22, 86),
                    ("C", 24, 98, 28, 104, 28, 112), ("Q", 28, 122, 18, 122), (0, 122)], 64)
    fillp(s, bottle, s.lin([(0, "#3a160c"), (30, "#8c3a1c"), (60, "#5c2210"), (100, "#2a0f08")], 0, 0, 100, 0), 5)
    # foam at the top of the drink
    s.add("path", d=sym_d([(0, 30), (12, 30), ("C", 12, 36, 16, 40, 18, 42), ("Q", 8, 46, 0, 44)], 64),
          fill="#fff3e0", fill_opacity=0.9)
    # label
    s.add("path", d=sym_d([(0, 62), (27, 62), ("C", 26, 70, 21, 76, 22, 88), (0, 88)], 64),
          fill=s.lin([(0, "#5ff0d8"), (100, "#12a89a")]), stroke=INK, stroke_width=3.5)
    s.add("path", d=star_d(64, 75, 10, 4.5), fill="#ffffff", stroke=INK, stroke_width=1.5)
    # cap
    rr(s, 48, 8, 32, 12, 4, s.lin([(0, "#ff7a6b"), (100, "#c8201c")]), sw=4)
    for x in (54, 60, 66, 72):
        s.add("rect", x=x, y=10, width=2.4, height=8, fill="#ffffff", fill_opacity=0.45)
    # glass shine and bubbles
    stroke_path(s, "M50 96 C48 104 48 110 50 116", "#ffffff", 4, 0.55)
    stroke_path(s, "M48 48 C46 52 46 56 47 60", "#ffffff", 3.5, 0.55)
    for x, y, r in ((74, 100, 3), (70, 108, 2.2), (78, 110, 2.5), (58, 104, 2)):
        s.add("circle", cx=x, cy=y, r=r, fill="#ffffff", fill_opacity=0.6)
    fillp(s, bottle, "none", 5)
    return s.text()


def icon_star(size=128):
    s = Svg(size, size)
    k = size / 128.0
    s.open_g(transform=f"scale({_num(k)})")
    y = "#ffd21f"
    soft_glow(s, 64, 66, 62, 60, "#fff0a0", 0.5)
    fillp(s, star_d(64, 68, 58, 27, 5, round_=0.14), s.lin([(0, light(y, 0.4)), (60, y), (100, "#ff9f1a")]), 5)
    s.add("path", d=star_d(64, 70, 36, 17, 5, round_=0.14), fill="#ffffff", fill_opacity=0.35)
    s.add("ellipse", cx=58, cy=34, rx=4.5, ry=9, fill="#ffffff", fill_opacity=0.8, transform="rotate(22 58 34)")
    s.close_g()
    return s.text()


def icon_lock():
    s = Svg(128, 128)
    stroke_path(s, "M38 62 V44 A26 26 0 0 1 90 44 V62", INK, 22)
    stroke_path(s, "M38 62 V44 A26 26 0 0 1 90 44 V62", s.lin([(0, "#f0f3fa"), (100, "#8d95ad")], 0, 0, 100, 0), 13)
    rr(s, 20, 56, 88, 64, 16, s.lin([(0, "#ffe066"), (55, "#ffc21a"), (100, "#e08a00")]), sw=5)
    gloss(s, 26, 60, 76, 18, 9, 0.55)
    fillp(s, "M64 74 A10 10 0 0 1 70 92 L72 106 H56 L58 92 A10 10 0 0 1 64 74 Z", "#4a3520", 3)
    return s.text()


def icon_speedup():
    s = Svg(128, 128)
    soft_glow(s, 66, 64, 58, 60, "#fff3a0", 0.5)
    for y, x0 in ((40, 8), (64, 2), (88, 12)):
        stroke_path(s, f"M{x0} {y} H{x0 + 22}", "#ffffff", 7, 0.9)
    bolt = "M78 6 L34 70 H60 L48 122 L98 50 H70 L86 6 Z"
    fillp(s, bolt, s.lin([(0, "#fff5a0"), (50, "#ffd21f"), (100, "#ff8a1f")], 0, 0, 100, 100), 5)
    stroke_path(s, "M74 16 L46 60", "#ffffff", 4, 0.75)
    return s.text()


def icon_shop():
    s = Svg(128, 128)
    # shopping cart with goodies
    s.add("rect", x=40, y=26, width=22, height=26, rx=4, fill="#ff5a6e", stroke=INK, stroke_width=3.5)
    s.add("circle", cx=80, cy=38, r=14, fill=fill_ball(s, "#ffc21a"), stroke=INK, stroke_width=3.5)
    s.add("rect", x=58, y=34, width=14, height=20, rx=3, fill="#4fd1a5", stroke=INK, stroke_width=3.5)
    basket = "M22 46 H112 L100 92 H36 Z"
    fillp(s, basket, s.lin([(0, "#6fb8ff"), (100, "#2f6fe0")]), 5)
    for x in (48, 64, 80, 96):
        stroke_path(s, f"M{x} 50 L{x - 4 + (x - 64) * 0.1} 88", "#ffffff", 3, 0.55)
    stroke_path(s, "M30 68 H106", "#ffffff", 3, 0.55)
    stroke_path(s, "M6 26 H18 L36 92 L30 104 H104", INK, 11)
    stroke_path(s, "M6 26 H18 L36 92 L30 104 H104", "#dfe6f2", 5)
    for x in (42, 94):
        s.add("circle", cx=x, cy=112, r=9, fill=fill_ball(s, "#4b4560"), stroke=INK, stroke_width=4)
        s.add("circle", cx=x, cy=112, r=3, fill="#dfe6f2")
    return s.text()


def icon_wheel(size=128):
    s = Svg(size, size)
    k = size / 128.0
    s.open_g(transform=f"scale({_num(k)})")
    cx, cy, r = 64, 68, 54
    cols = ["#ff5a5f", "#ffc21a", "#3fb4f0", "#4cd07d", "#a66bff", "#ff8a2a", "#ff5fbf", "#2fd6c0"]
    s.add("circle", cx=cx, cy=cy, r=r + 4, fill=fill_ball(s, "#6b4bd6"), stroke=INK, stroke_width=5)
    n = len(cols)
    for i, c in enumerate(cols):
        a0 = math.radians(-90 + 360 * i / n - 180 / n)
        a1 = math.radians(-90 + 360 * (i + 1) / n - 180 / n)
        rr_ = r - 6
        d = (f"M{cx} {cy} L{_num(cx + rr_ * math.cos(a0))} {_num(cy + rr_ * math.sin(a0))} "
             f"A{rr_} {rr_} 0 0 1 {_num(cx + rr_ * math.cos(a1))} {_num(cy + rr_ * math.sin(a1))} Z")
        s.add("path", d=d, fill=s.lin([(0, light(c, 0.25)), (100, dark(c, 0.1))]), stroke=INK, stroke_width=2,
              stroke_linejoin="round")
    for x, y in circle_pts(cx, cy, r - 1, 8, -90 + 180 / n):
        s.add("circle", cx=x, cy=y, r=3, fill="#fff3a0")
    s.add("circle", cx=cx, cy=cy, r=12, fill=fill_ball(s, "#ffd21f"), stroke=INK, stroke_width=4)
    fillp(s, "M52 4 H76 L64 24 Z", s.lin([(0, "#ff8a8a"), (100, "#d82020")]), 4)
    s.close_g()
    return s.text()


def icon_mission():
    s = Svg(128, 128)
    rr(s, 18, 16, 92, 108, 12, s.lin([(0, "#d69a5c"), (100, "#9a5f2c")]), sw=5)
    rr(s, 28, 28, 72, 88, 6, "#fffaf0", sw=3.5)
    rr(s, 42, 8, 44, 20, 8, s.lin([(0, "#e6ebf5"), (100, "#8d95ad")]), sw=4)
    s.add("circle", cx=64, cy=14, r=4, fill=INK)
    for i, y in enumerate((48, 72, 96)):
        done = i < 2
        rr(s, 36, y - 8, 16, 16, 4, "#ffffff", sw=3)
        if done:
            stroke_path(s, f"M38 {y} L44 {y + 6} L56 {y - 10}", INK, 8)
            stroke_path(s, f"M38 {y} L44 {y + 6} L56 {y - 10}", "#37c45a", 4.5)
        stroke_path(s, f"M60 {y} H90", "#b8aea0", 5)
    return s.text()


def gear_d(cx, cy, r_out, r_in, teeth, tw=0.42):
    pts = []
    for i in range(teeth):
        a = 2 * math.pi * i / teeth
        h = math.pi / teeth
        for ang, rad in ((a - h * (1 - tw) - h * 0.25, r_in), (a - h * tw, r_out), (a + h * tw, r_out),
                         (a + h * (1 - tw) + h * 0.25, r_in)):
            pts.append((cx + rad * math.cos(ang), cy + rad * math.sin(ang)))
    return path_d(pts)


def icon_settings():
    s = Svg(128, 128)
    fillp(s, gear_d(64, 64, 58, 44, 8), s.lin([(0, "#e8edf7"), (50, "#a9b3cc"), (100, "#6b7594")], 0, 0, 100, 100), 5)
    s.add("circle", cx=64, cy=64, r=30, fill="none", stroke="#ffffff", stroke_opacity=0.45, stroke_width=4)
    s.add("circle", cx=64, cy=64, r=17, fill=s.lin([(0, "#4b4560"), (100, "#2a2140")]), stroke=INK, stroke_width=4)
    stroke_path(s, "M30 40 A40 40 0 0 1 50 24", "#ffffff", 5, 0.7)
    return s.text()


def icon_bonus():
    s = Svg(128, 128)
    # a parachute bringing a little gift
    canopy = "M8 54 C8 22 36 6 64 6 C92 6 120 22 120 54 C110 48 100 48 92 54 C84 48 72 48 64 54 " \
             "C56 48 44 48 36 54 C28 48 18 48 8 54 Z"
    fillp(s, canopy, s.lin([(0, "#ff8a8a"), (100, "#e02f3c")]), 5)
    for d in ("M36 54 C36 30 48 10 64 6 C50 14 44 32 44 52", "M92 54 C92 30 80 10 64 6 C78 14 84 32 84 52"):
        s.add("path", d=d + " Z", fill="#ffffff", fill_opacity=0.85)
    fillp(s, canopy, "none", 5)
    for x0, x1 in ((10, 50), (36, 56), (92, 72), (118, 78)):
        stroke_path(s, f"M{x0} 54 L{x1} 88", INK, 2.5)
    rr(s, 42, 84, 44, 36, 6, s.lin([(0, "#5fd47e"), (100, "#1f9a4a")]), sw=4)
    s.add("rect", x=59, y=84, width=10, height=36, fill="#ffd23f", stroke=INK, stroke_width=2.5)
    stroke_path(s, "M20 30 A48 40 0 0 1 44 14", "#ffffff", 5, 0.6)
    return s.text()


def icon_challenge():
    s = Svg(128, 128)
    g = "#ffc21a"
    cup = s.lin([(0, "#fff0a0"), (35, g), (100, "#d07a00")], 0, 0, 100, 0)
    stroke_path(s, "M30 30 C6 30 8 66 40 66 M98 30 C122 30 120 66 88 66", INK, 13)
    stroke_path(s, "M30 30 C6 30 8 66 40 66 M98 30 C122 30 120 66 88 66", g, 6)
    fillp(s, "M26 14 H102 V38 C102 66 86 80 64 80 C42 80 26 66 26 38 Z", cup, 5)
    fillp(s, "M56 78 H72 L74 98 H54 Z", cup, 4)
    rr(s, 34, 96, 60, 12, 4, s.lin([(0, "#a064ff"), (100, "#5a2ab8")]), sw=4)
    rr(s, 28, 106, 72, 16, 5, s.lin([(0, "#8a4ee8"), (100, "#4a1fa0")]), sw=4)
    s.add("path", d=star_d(64, 44, 17, 7.5, 5, round_=0.15), fill="#ffffff", stroke=dark(g, 0.4), stroke_width=2.5)
    stroke_path(s, "M36 22 V40", "#ffffff", 5, 0.6)
    return s.text()


def icon_trash(col="#6f8fb8", size=128):
    s = Svg(size, size)
    k = size / 128.0
    s.open_g(transform=f"scale({_num(k)})")
    body = "M26 40 H102 L94 118 Q93 124 86 124 H42 Q35 124 34 118 Z"
    fillp(s, body, s.lin([(0, light(col, 0.3)), (40, col), (100, dark(col, 0.35))], 0, 0, 100, 0), 5)
    for x in (48, 64, 80):
        stroke_path(s, f"M{x} 54 L{x + (x - 64) * -0.08} 110", dark(col, 0.45), 5)
        stroke_path(s, f"M{x - 2} 54 L{x - 2 + (x - 64) * -0.08} 108", "#ffffff", 2, 0.4)
    rr(s, 16, 26, 96, 16, 7, s.lin([(0, light(col, 0.35)), (100, dark(col, 0.2))]), sw=5)
    rr(s, 48, 12, 32, 16, 6, light(col, 0.1), sw=4)
    s.close_g()
    return s.text()


def icon_hand():
    s = Svg(128, 128)
    skin = s.lin([(0, "#ffffff"), (100, "#d9dfee")], 0, 0, 100, 100)
    # the fingertip (touch point) is at about (52, 8)
    fillp(s, rounded_rect_d(18, 70, 24, 40, 12), skin, 5, transform="rotate(-38 30 90)")
    fillp(s, rounded_rect_d(34, 52, 64, 62, 22), skin, 5)
    for x, y, h in ((60, 50, 30), (76, 54, 30), (90, 60, 28)):
        fillp(s, rounded_rect_d(x, y, 16, h, 8), skin, 4.5)
    fillp(s, rounded_rect_d(40, 6, 24, 72, 12), skin, 5)
    stroke_path(s, "M47 18 V42", "#ffffff", 4, 0.9)
    fillp(s, rounded_rect_d(40, 106, 56, 18, 6), s.lin([(0, "#59a8ff"), (100, "#2a66d8")]), 4.5)
    return s.text()


# ---------------------------------------------------------------- board (128 x 128 cells)

def cell_base(s, frame_top, frame_bot, well_top, well_bot, rim):
    s.add("rect", x=5, y=9, width=118, height=116, rx=24, fill="#1e1436", fill_opacity=0.22)
    rr(s, 4, 4, 120, 116, 24, s.lin([(0, frame_top), (100, frame_bot)]), stroke=rim, sw=3)
    rr(s, 14, 14, 100, 96, 17, s.lin([(0, well_top), (18, mix(well_top, well_bot, 0.6)), (100, well_bot)]),
       stroke=None, sw=0)
    s.add("rect", x=14, y=14, width=100, height=96, rx=17, fill="none", stroke="#ffffff", stroke_opacity=0.35,
          stroke_width=2)


def cell():
    s = Svg(128, 128)
    cell_base(s, "#f3f9ff", "#aac4e6", "#9fbde0", "#c7dcf3", "#42638f")
    s.add("circle", cx=64, cy=62, r=30, fill="none", stroke="#ffffff", stroke_opacity=0.45, stroke_width=3.5)
    return s.text()


def cell_outline():
    s = Svg(128, 128)
    s.add("rect", x=5, y=5, width=118, height=118, rx=26, fill="none", stroke="#fff36b", stroke_opacity=0.35,
          stroke_width=10)
    s.add("rect", x=5, y=5, width=118, height=118, rx=26, fill="#fff36b", fill_opacity=0.12,
          stroke="#ffd21f", stroke_width=6)
    s.add("rect", x=9, y=9, width=110, height=110, rx=22, fill="none", stroke="#ffffff", stroke_opacity=0.9,
          stroke_width=2.5)
    for x, y in ((14, 14), (114, 14), (14, 114), (114, 114)):
        sparkle(s, x, y, 9)
    return s.text()


def small_plane_d(cx, cy, k):
    """A simple plane glyph (nose up) for markers."""
    pts = [(0, -44), ("Q", 8, -44, 8, -30), (8, -10), (44, 4), (44, 14), (8, 8), (7, 30), (20, 38), (20, 46),
           (0, 42)]
    return sym_d(_scale_pts(pts, k, cy), cx)


def _scale_pts(pts, k, cy):
    out = []
    for p in pts:
        if isinstance(p[0], str):
            nums = list(p[1:])
            out.append((p[0], *[v * k if i % 2 == 0 else cy + v * k for i, v in enumerate(nums)]))
        else:
            out.append((p[0] * k, cy + p[1] * k))
    return out


def cell_away():
    s = Svg(128, 128)
    s.add("path", d=rounded_rect_d(10, 10, 108, 104, 20), fill="#1f5fbf", fill_opacity=0.18)
    stroke_path(s, dashes_d(rounded_rect_pts(10, 10, 108, 104, 20), 12, 9), "#ffffff", 4, 0.9)
    # a little plane climbing away, with its trail
    trail = flatten([(26, 94), ("C", 44, 92, 60, 80, 70, 62)])
    stroke_path(s, dashes_d(trail, 0.5, 11, closed=False), "#ffffff", 5, 0.8)
    s.open_g(transform="rotate(38 80 50)")
    fillp(s, small_plane_d(80, 50, 0.55), s.lin([(0, "#8fd0ff"), (100, "#2f7ce0")]), 3.5)
    s.close_g()
    return s.text()


def cell_locked():
    s = Svg(128, 128)
    cell_base(s, "#c9cfdb", "#8b93a8", "#858da3", "#a4abbd", "#4b4f66")
    s.open_g(transform="translate(34 30) scale(0.47)")
    stroke_path(s, "M38 62 V44 A26 26 0 0 1 90 44 V62", INK, 22)
    stroke_path(s, "M38 62 V44 A26 26 0 0 1 90 44 V62", s.lin([(0, "#f0f3fa"), (100, "#8d95ad")], 0, 0, 100, 0), 13)
    rr(s, 20, 56, 88, 64, 16, s.lin([(0, "#ffe066"), (55, "#ffc21a"), (100, "#e08a00")]), sw=6)
    fillp(s, "M64 74 A10 10 0 0 1 70 92 L72 106 H56 L58 92 A10 10 0 0 1 64 74 Z", "#4a3520", 3)
    s.close_g()
    return s.text()


def ghost():
    s = Svg(256, 256)
    outline = ([(0, 40), ("C", 16, 40, 22, 50, 22, 66), (22, 96), (112, 102), ("Q", 120, 104, 120, 116),
               ("Q", 120, 128, 110, 130), (22, 138), ("C", 20, 160, 12, 186, 10, 200), (54, 206), ("Q", 60, 208, 58, 216),
               ("Q", 56, 224, 48, 224), (6, 226), ("Q", 4, 232, 0, 232)])
    s.add("path", d=sym_d(outline), fill="#ffffff", fill_opacity=0.28)
    stroke_path(s, dashes_d(flatten(sym_segs(outline)), 14, 10), "#ffffff", 5, 0.75)
    return s.text()


def trash():
    s = Svg(128, 128)
    cell_base(s, "#ffe9e6", "#f2a59d", "#ee9c93", "#f9c9c2", "#a2403a")
    s.open_g(transform="translate(30 26) scale(0.53)")
    body = "M26 40 H102 L94 118 Q93 124 86 124 H42 Q35 124 34 118 Z"
    col = "#e8564c"
    fillp(s, body, s.lin([(0, light(col, 0.3)), (40, col), (100, dark(col, 0.35))], 0, 0, 100, 0), 6)
    for x in (48, 64, 80):
        stroke_path(s, f"M{x} 54 L{x + (x - 64) * -0.08} 110", dark(col, 0.45), 6)
    rr(s, 16, 26, 96, 16, 7, s.lin([(0, light(col, 0.35)), (100, dark(col, 0.2))]), sw=6)
    rr(s, 48, 12, 32, 16, 6, light(col, 0.1), sw=5)
    s.close_g()
    return s.text()


# ---------------------------------------------------------------- flight line and track

def flight_line():
    s = Svg(600, 90)
    s.add("rect", x=4, y=10, width=592, height=78, rx=38, fill="#1e1436", fill_opacity=0.25)
    rr(s, 4, 4, 592, 78, 38, s.lin([(0, "#5d6480"), (50, "#474d66"), (100, "#3a3f55")]), sw=4)
    s.add("rect", x=14, y=12, width=572, height=62, rx=30, fill="none", stroke="#ffffff", stroke_opacity=0.8,
          stroke_width=3)
    # piano-key threshold at both ends
    for x0 in (40, 540):
        for i in range(5):
            s.add("rect", x=x0 + (i % 1), y=20 + i * 10, width=20, height=6, rx=2, fill="#ffffff", fill_opacity=0.9)
    # The middle band between the thresholds stays clear: the slot markers and their counter
    # stand there, up to eight of them. Short side stripes mark the lane instead of a centre line.
    for x in range(84, 517, 48):
        for y in (17, 69):
            stroke_path(s, f"M{x} {y} H{x + 20}", "#ffffff", 3, 0.55)
    for i in range(12):
        x = 60 + i * 44
        col = "#ffd84a" if i % 2 == 0 else "#7dff9a"
        for y in (8.5, 77.5):
            s.add("circle", cx=x, cy=y, r=6, fill=col, fill_opacity=0.35)
            s.add("circle", cx=x, cy=y, r=3.2, fill=col, stroke=INK, stroke_width=1)
    return s.text()


def slot_marker(taken):
    s = Svg(64, 64)
    if taken:
        soft_glow(s, 32, 32, 32, 32, "#9dff7a", 0.6)
        s.add("circle", cx=32, cy=32, r=24, fill=fill_ball(s, "#3fcf5a"), stroke=INK, stroke_width=3.5)
        fillp(s, small_plane_d(32, 32, 0.36), "#ffffff", 2.5)
    else:
        s.add("circle", cx=32, cy=32, r=24, fill="#1e1436", fill_opacity=0.3)
        stroke_path(s, dashes_d(circle_pts(32, 32, 24, 48), 7, 5), "#ffffff", 3, 0.7)
        s.add("path", d=small_plane_d(32, 32, 0.36), fill="#ffffff", fill_opacity=0.35)
    return s.text()


def end_line():
    s = Svg(480, 48)
    rr(s, 2, 2, 476, 44, 8, "#ffffff", sw=3)
    cols, rows = 34, 3
    sq_w, sq_h = 474.0 / cols, 42.0 / rows
    for row in range(rows):
        for col in range(cols):
            if (row + col) % 2 == 0:
                s.add("rect", x=3 + col * sq_w, y=3 + row * sq_h, width=sq_w, height=sq_h, fill="#2a2140")
    s.add("rect", x=2, y=2, width=476, height=14, rx=7, fill=s.lin([(0, "#ffffff", 0.45), (100, "#ffffff", 0)]))
    s.add("rect", x=2, y=2, width=476, height=44, rx=8, fill="none", stroke=INK, stroke_width=4)
    return s.text()


def track_tile():
    s = Svg(128, 128)
    # a soft sky lane, seamless left to right
    s.add("rect", x=0, y=40, width=128, height=48, fill=s.lin([(0, "#ffffff", 0), (30, "#ffffff", 0.35),
                                                                (70, "#ffffff", 0.35), (100, "#ffffff", 0)]))
    s.add("path", d="M8 64 H56 M72 64 H120", stroke="#ffffff", stroke_opacity=0.8, stroke_width=5,
          stroke_linecap="round", fill="none")
    return s.text()


def background():
    s = Svg(720, 1280)
    s.add("rect", x=0, y=0, width=720, height=1280, fill=s.lin([(0, "#58b8f5"), (22, "#a9dcff"), (30, "#dff3ff")]))
    # sun glow and clouds
    soft_glow(s, 600, 200, 200, 200, "#fff7c8", 0.7)
    for cx, cy, k in ((140, 200, 1.0), (470, 150, 0.7), (620, 300, 0.55), (330, 280, 0.5)):
        s.add("rect", x=cx - 84 * k, y=cy + 14 * k, width=168 * k, height=26 * k, rx=13 * k, fill="#cfe6fa")
        for dx, dy, r in ((-40, 8, 30), (0, -8, 42), (40, 4, 32), (70, 14, 22), (-70, 16, 20)):
            s.add("circle", cx=cx + dx * k, cy=cy + dy * k, r=r * k, fill="#ffffff")
        s.add("rect", x=cx - 90 * k, y=cy + 8 * k, width=180 * k, height=26 * k, rx=13 * k, fill="#ffffff")
    # distant hills
    s.add("path", d="M0 372 C80 330 160 340 240 360 C330 320 430 326 520 356 C600 334 670 338 720 350 V420 H0 Z",
          fill="#8fcf8a")
    s.add("path", d="M0 392 C120 366 220 372 330 388 C450 368 560 370 720 386 V430 H0 Z", fill="#79c06e")
    # a little airfield on the horizon: hangar, tower and a windsock
    s.add("path", d="M70 404 Q110 368 150 404 Z", fill="#b9c9dc", stroke="#8ea3bf", stroke_width=2)
    s.add("rect", x=176, y=366, width=12, height=38, fill="#b9c9dc", stroke="#8ea3bf", stroke_width=2)
    s.add("rect", x=168, y=356, width=28, height=12, rx=3, fill="#9fd3f0", stroke="#8ea3bf", stroke_width=2)
    stroke_path(s, "M560 404 V374", "#8ea3bf", 2.5)
    s.add("path", d="M560 374 L584 378 L584 386 L560 384 Z", fill="#ffab66")
    # the airfield: grass with soft mowing stripes
    s.add("rect", x=0, y=410, width=720, height=870, fill=s.lin([(0, "#7ccb5e"), (100, "#5fb24c")]))
    for i in range(9):
        y = 430 + i * 96
        s.add("rect", x=0, y=y, width=720, height=48, fill="#ffffff", fill_opacity=0.05)
    s.add("rect", x=0, y=410, width=720, height=10, fill="#5aa74b", fill_opacity=0.6)
    # a few tufts and flowers near the edges only
    for x, y in ((30, 520), (690, 640), (40, 900), (680, 1040), (60, 1210), (660, 1230), (24, 720), (700, 860)):
        stroke_path(s, f"M{x - 8} {y} L{x - 4} {y - 14} M{x} {y} L{x} {y - 18} M{x + 8} {y} L{x + 4} {y - 14}",
                    "#4e9a40", 4, 0.8)
    for x, y, c in ((52, 540, "#ffffff"), (668, 660, "#ffe14d"), (70, 920, "#ff9ad0"), (652, 1060, "#ffffff"),
                    (84, 1224, "#ffe14d")):
        for px, py in circle_pts(x, y, 5, 5):
            s.add("circle", cx=px, cy=py, r=4, fill=c, fill_opacity=0.9)
        s.add("circle", cx=x, cy=y, r=3, fill="#ffb020")
    soft_glow(s, 360, 1280, 520, 160, "#2c5a2a", 0.25)
    return s.text()


# ---------------------------------------------------------------- effects

def fx_firework():
    s = Svg(256, 256)
    soft_glow(s, 128, 128, 60, 60, "#fff6c0", 0.8)
    cols = ["#ff5a5f", "#ffd21f", "#3fb4f0", "#4cd07d", "#ff5fbf", "#a66bff"]
    n = 12
    for i in range(n):
        a = math.radians(-90 + 360 * i / n)
        c = cols[i % len(cols)]
        x1, y1 = 128 + 34 * math.cos(a), 128 + 34 * math.sin(a)
        x2, y2 = 128 + 96 * math.cos(a), 128 + 96 * math.sin(a)
        stroke_path(s, f"M{_num(x1)} {_num(y1)} L{_num(x2)} {_num(y2)}", c, 7)
        stroke_path(s, f"M{_num(x1)} {_num(y1)} L{_num(x2)} {_num(y2)}", "#ffffff", 2.5, 0.7)
        s.add("circle", cx=128 + 112 * math.cos(a), cy=128 + 112 * math.sin(a), r=7, fill=c)
        b = a + math.pi / n
        s.add("circle", cx=128 + 70 * math.cos(b), cy=128 + 70 * math.sin(b), r=4.5, fill=cols[(i + 2) % len(cols)])
    sparkle(s, 128, 128, 30)
    return s.text()


def fx_sunshine():
    s = Svg(512, 512)
    f = s.rad([(0, "#fffbe0", 0.95), (40, "#ffe46b", 0.6), (100, "#ffd21f", 0)], 256, 256, 250, user=True)
    n = 16
    d = []
    for i in range(n):
        a = 2 * math.pi * i / n
        h = math.pi / n * 0.55
        d.append(f"M256 256 L{_num(256 + 250 * math.cos(a - h))} {_num(256 + 250 * math.sin(a - h))} "
                 f"L{_num(256 + 250 * math.cos(a + h))} {_num(256 + 250 * math.sin(a + h))} Z")
    s.add("path", d=" ".join(d), fill=f)
    soft_glow(s, 256, 256, 120, 120, "#ffffff", 0.8)
    return s.text()


def fx_coin_burst():
    s = Svg(256, 256)
    soft_glow(s, 128, 128, 100, 100, "#ffe27a", 0.6)
    for i, (dx, dy, r) in enumerate(((0, -70, 22), (66, -28, 18), (52, 52, 20), (-8, 78, 16), (-62, 40, 19),
                                     (-70, -34, 17), (0, 4, 28))):
        x, y = 128 + dx, 128 + dy
        g = "#ffc21a"
        s.add("circle", cx=x, cy=y + r * 0.15, r=r, fill=dark(g, 0.35), stroke=INK, stroke_width=3)
        s.add("circle", cx=x, cy=y, r=r, fill=fill_ball(s, g), stroke=INK, stroke_width=3)
        s.add("circle", cx=x, cy=y, r=r * 0.7, fill="none", stroke=dark(g, 0.3), stroke_width=2)
        s.add("path", d=star_d(x, y, r * 0.45, r * 0.2), fill="#fff4b0")
    for x, y, r in ((40, 60, 12), (210, 90, 10), (190, 210, 12), (60, 200, 8), (128, 30, 9)):
        sparkle(s, x, y, r)
    return s.text()


def fx_sparkle():
    s = Svg(128, 128)
    soft_glow(s, 64, 64, 56, 56, "#fff4b0", 0.7)
    s.add("path", d=sparkle_d(64, 64, 56, 0.12), fill=s.lin([(0, "#ffffff"), (100, "#fff0a0")]))
    s.add("path", d=sparkle_d(64, 64, 30, 0.12), fill="#ffffff", transform="rotate(45 64 64)")
    sparkle(s, 100, 28, 12)
    return s.text()


# ---------------------------------------------------------------- HUD and buttons

def hud_top_bar():
    s = Svg(720, 140)
    d_bottom = "M0 0 H720 V104 Q720 132 692 132 H28 Q0 132 0 104 Z"
    s.add("path", d="M0 0 H720 V112 Q720 140 692 140 H28 Q0 140 0 112 Z", fill="#1e1436", fill_opacity=0.3)
    s.add("path", d=d_bottom, fill=s.lin([(0, "#5fb6ff"), (60, "#3a86f0"), (100, "#2f63d6")]), stroke=INK,
          stroke_width=4)
    s.add("path", d="M4 0 H716 V40 H4 Z", fill=s.lin([(0, "#ffffff", 0.35), (100, "#ffffff", 0)]))
    s.add("path", d="M8 118 Q10 126 28 126 H692 Q710 126 712 118", fill="none", stroke="#1d3f9a", stroke_width=4,
          stroke_opacity=0.6)
    for x in range(-40, 760, 60):
        s.add("path", d=f"M{x} 4 L{x + 26} 4 L{x - 40} 120 L{x - 66} 120 Z", fill="#ffffff", fill_opacity=0.05)
    return s.text()


def hud_counter():
    s = Svg(240, 64)
    rr(s, 3, 6, 234, 54, 27, "#1a2457", sw=0, fill_opacity=0.55)
    rr(s, 3, 4, 234, 54, 27, s.lin([(0, "#14204f"), (100, "#2a3a80")]), stroke="#ffffff", sw=2.5,
       fill_opacity=0.7, stroke_opacity=0.55)
    s.add("rect", x=16, y=8, width=208, height=12, rx=6, fill="#ffffff", fill_opacity=0.12)
    return s.text()


def bar_bg(w, h):
    s = Svg(w, h)
    rr(s, 2, 2, w - 4, h - 4, (h - 4) / 2, s.lin([(0, "#142050"), (100, "#2b3b7d")]), sw=3)
    s.add("rect", x=6, y=5, width=w - 12, height=(h - 10) * 0.4, rx=(h - 10) * 0.2, fill="#000000",
          fill_opacity=0.2)
    return s.text()


def bar_fill(w, h, top, mid, bot):
    s = Svg(w, h)
    i = 6
    rr(s, i, i, w - 2 * i, h - 2 * i, (h - 2 * i) / 2, s.lin([(0, top), (50, mid), (100, bot)]), stroke=None, sw=0)
    s.add("rect", x=i + 6, y=i + 2, width=w - 2 * i - 12, height=(h - 2 * i) * 0.32, rx=(h - 2 * i) * 0.16,
          fill="#ffffff", fill_opacity=0.55)
    return s.text()


def button_round(pressed=False, col="#3fb4f0"):
    s = Svg(128, 128)
    drop = 0 if pressed else 7
    face_y = 64 - 3 + (4 if pressed else 0)
    s.add("circle", cx=64, cy=68, r=58, fill="#1e1436", fill_opacity=0.25)
    s.add("circle", cx=64, cy=64 + 3, r=56, fill=dark(col, 0.45), stroke=INK, stroke_width=4)
    face = s.lin([(0, light(col, 0.35)), (100, dark(col, 0.15))]) if not pressed else \
        s.lin([(0, dark(col, 0.15)), (100, col)])
    s.add("circle", cx=64, cy=face_y - drop * 0.3, r=52, fill=face, stroke=INK, stroke_width=3)
    s.add("ellipse", cx=64, cy=face_y - 26, rx=36, ry=16, fill="#ffffff", fill_opacity=0.15 if pressed else 0.35)
    return s.text()


def button_wide(pressed=False, col="#4cc85a", w=320, h=112, disabled=False):
    s = Svg(w, h)
    if disabled:
        col = "#a3a9b8"
    rim = 10 if not pressed else 3
    top = 4 + (10 - rim)
    r = 30
    s.add("rect", x=4, y=10, width=w - 8, height=h - 12, rx=r, fill="#1e1436", fill_opacity=0.25)
    rr(s, 4, top, w - 8, h - 8 - top + 2, r, dark(col, 0.4), sw=4)
    face_h = h - 8 - top - rim
    face = s.lin([(0, light(col, 0.3)), (100, dark(col, 0.12))]) if not pressed else \
        s.lin([(0, dark(col, 0.12)), (100, col)])
    rr(s, 4, top, w - 8, face_h, r, face, sw=4)
    if not pressed and not disabled:
        gloss(s, 16, top + 5, w - 32, face_h * 0.42, face_h * 0.21, 0.5)
    elif disabled:
        gloss(s, 16, top + 5, w - 32, face_h * 0.42, face_h * 0.21, 0.25)
    return s.text()


def reward_button():
    s = Svg(220, 220)
    col = "#ff8a1f"
    soft_glow(s, 110, 110, 108, 108, "#fff0a0", 0.7)
    s.add("circle", cx=110, cy=118, r=92, fill="#1e1436", fill_opacity=0.25)
    s.add("circle", cx=110, cy=114, r=90, fill=dark(col, 0.4), stroke=INK, stroke_width=5)
    s.add("circle", cx=110, cy=104, r=86, fill=s.lin([(0, "#ffd24a"), (55, col), (100, "#e0561a")]), stroke=INK,
          stroke_width=4)
    stroke_path(s, dashes_d(circle_pts(110, 104, 74, 96), 10, 8), "#fff3c0", 4, 0.6)
    s.add("ellipse", cx=110, cy=56, rx=56, ry=22, fill="#ffffff", fill_opacity=0.3)
    # a gift in the middle
    s.open_g(transform="translate(54 44) scale(0.44)")
    body, lid, ribbon = "#e8453c", "#ff6a55", "#ffe14d"
    rr(s, 44, 112, 168, 112, 14, s.lin([(0, light(body, 0.12)), (100, dark(body, 0.28))]), sw=9)
    s.add("rect", x=110, y=112, width=36, height=112, fill=ribbon, stroke=INK, stroke_width=7)
    rr(s, 32, 84, 192, 40, 12, s.lin([(0, light(lid, 0.3)), (100, dark(lid, 0.15))]), sw=9)
    s.add("rect", x=106, y=84, width=44, height=40, fill=ribbon, stroke=INK, stroke_width=7)
    fillp(s, "M128 84 C96 48 58 44 62 66 C64 82 96 88 128 84 Z", ribbon, 9)
    fillp(s, "M128 84 C160 48 198 44 194 66 C192 82 160 88 128 84 Z", ribbon, 9)
    s.add("ellipse", cx=128, cy=82, rx=16, ry=12, fill=ribbon, stroke=INK, stroke_width=7)
    s.close_g()
    sparkle(s, 170, 50, 12)
    sparkle(s, 50, 150, 8)
    return s.text()


def panel_bg():
    # 9-slice: corners are 72 px; edges are uniform along their length; the centre is flat.
    s = Svg(512, 512)
    s.add("rect", x=6, y=14, width=500, height=494, rx=56, fill="#1e1436", fill_opacity=0.3)
    rr(s, 6, 6, 500, 494, 56, "#2f63d6", sw=5)
    stroke_path(s, "M14 62 A48 48 0 0 1 62 14 H450 A48 48 0 0 1 498 62", "#ffffff", 5, 0.35)
    rr(s, 24, 24, 464, 458, 40, "#fff8ec", stroke="#1d3f9a", sw=4)
    s.add("rect", x=32, y=32, width=448, height=442, rx=34, fill="none", stroke="#f0dcc0", stroke_width=3)
    for x, y in ((40, 40), (472, 40), (40, 466), (472, 466)):
        s.add("circle", cx=x, cy=y, r=5, fill="#f0dcc0")
    return s.text()


def challenge_button():
    s = Svg(300, 120)
    col = "#a042e8"
    s.add("rect", x=4, y=12, width=292, height=104, rx=32, fill="#1e1436", fill_opacity=0.25)
    rr(s, 4, 8, 292, 104, 32, dark(col, 0.4), sw=4)
    rr(s, 4, 4, 292, 96, 32, s.lin([(0, "#d27bff"), (55, col), (100, "#6a1fb8")]), sw=4)
    gloss(s, 18, 10, 264, 36, 18, 0.45)
    # chequered flag emblem at the left
    s.add("circle", cx=56, cy=52, r=38, fill=s.lin([(0, "#ffe06b"), (100, "#ffa41f")]), stroke=INK, stroke_width=4)
    stroke_path(s, "M40 80 V24", INK, 5)
    flag_x, flag_y, sq = 42, 26, 9
    for r_ in range(3):
        for c_ in range(4):
            s.add("rect", x=flag_x + c_ * sq, y=flag_y + r_ * sq, width=sq, height=sq,
                  fill=INK if (r_ + c_) % 2 == 0 else "#ffffff")
    s.add("rect", x=flag_x, y=flag_y, width=4 * sq, height=3 * sq, fill="none", stroke=INK, stroke_width=2.5)
    sparkle(s, 264, 26, 9)
    return s.text()


# ---------------------------------------------------------------- registry

def all_sprites():
    out = {}
    for name, (b, l, r, d) in BOXES.items():
        glow = {"box_rare": "#9fd8ff", "box_epic": "#ffd86b"}.get(name)
        out[name] = gift_box(b, l, r, d, glow)
    out["box_shadow"] = box_shadow()
    out.update({
        "icon_coin": icon_coin(), "icon_diamond": icon_diamond(), "icon_coca": icon_coca(), "icon_star": icon_star(),
        "icon_lock": icon_lock(), "icon_speedup": icon_speedup(), "icon_shop": icon_shop(),
        "icon_wheel": icon_wheel(), "icon_mission": icon_mission(), "icon_settings": icon_settings(),
        "icon_bonus": icon_bonus(), "icon_challenge": icon_challenge(), "icon_trash": icon_trash(),
        "icon_hand": icon_hand(),
        "cell": cell(), "cell_outline": cell_outline(), "cell_away": cell_away(), "cell_locked": cell_locked(),
        "ghost": ghost(), "trash": trash(),
        "flight_line": flight_line(), "slot_free": slot_marker(False), "slot_taken": slot_marker(True),
        "end_line": end_line(), "track_tile": track_tile(), "background": background(),
        "fx_firework": fx_firework(), "fx_sunshine": fx_sunshine(), "fx_coin_burst": fx_coin_burst(),
        "fx_sparkle": fx_sparkle(),
        "hud_top_bar": hud_top_bar(), "hud_counter": hud_counter(),
        "hud_exp_bar_bg": bar_bg(320, 44), "hud_exp_bar_fill": bar_fill(320, 44, "#b8ff6b", "#5fd43a", "#2f9a2a"),
        "button_round": button_round(False), "button_round_pressed": button_round(True),
        "button_wide": button_wide(False), "button_wide_pressed": button_wide(True),
        "button_disabled": button_wide(False, disabled=True),
        "reward_button": reward_button(),
        "reward_bar_bg": bar_bg(200, 36), "reward_bar_fill": bar_fill(200, 36, "#fff08a", "#ffc21a", "#ff8a1f"),
        "panel_bg": panel_bg(), "challenge_button": challenge_button(),
    })
    return out
