"""The forty plane levels, top-down, nose up, in a 256 x 256 box.

Each level draws at full size around the centre; the whole plane is then scaled a little with
its level so that higher levels also look bigger on the board.
"""

from svgkit import (Svg, INK, light, dark, mix, sym_d, path_d, star_d, circle_pts, draw_number,
                    fill_cyl, fill_wing, fill_top, fill_ball, soft_glow, _num)

W = 5.0  # outline width at full size
C = 128.0


# ---------------------------------------------------------------- drawing parts

def P(svg, d, fill, sw=W, stroke=INK, **kw):
    svg.add("path", d=d, fill=fill, stroke=stroke if sw > 0 else None, stroke_width=sw if sw > 0 else None,
            stroke_linejoin="round", stroke_linecap="round", **kw)


def sym(svg, pts, fill, sw=W, **kw):
    P(svg, sym_d(pts), fill, sw, **kw)


def mir_d(pts, close=True):
    """Two mirrored copies of an open shape given by right-side (dx, y) offsets."""
    def conv(pts, sgn):
        out = []
        for p in pts:
            if isinstance(p[0], str):
                nums = list(p[1:])
                for i in range(0, len(nums), 2):
                    nums[i] = C + sgn * nums[i]
                out.append((p[0], *nums))
            else:
                out.append((C + sgn * p[0], p[1]))
        return out
    return path_d(conv(pts, 1), close) + " " + path_d(conv(pts, -1), close)


def mir(svg, pts, fill, sw=W, **kw):
    P(svg, mir_d(pts), fill, sw, **kw)


def line(svg, pts, color="#ffffff", w=4.0, op=0.55, mirror=False):
    d = path_d([(C + x, y) for x, y in pts], close=False)
    if mirror:
        d += " " + path_d([(C - x, y) for x, y in pts], close=False)
    svg.add("path", d=d, fill="none", stroke=color, stroke_width=w, stroke_opacity=op if op != 1 else None,
            stroke_linecap="round", stroke_linejoin="round")


def glass(svg, cx, cy, rx, ry, sw=4.0):
    f = svg.lin([(0, "#effcff"), (30, "#92dcf8"), (72, "#3a86cc"), (100, "#22468a")], 20, 0, 80, 100)
    svg.add("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=f, stroke=INK, stroke_width=sw)
    svg.add("ellipse", cx=cx - rx * 0.32, cy=cy - ry * 0.3, rx=max(1.5, rx * 0.22), ry=ry * 0.38,
            fill="#ffffff", fill_opacity=0.75)


def glass_d(svg, d, sw=4.0, shine=None):
    f = svg.lin([(0, "#effcff"), (30, "#92dcf8"), (72, "#3a86cc"), (100, "#22468a")], 20, 0, 80, 100)
    P(svg, d, f, sw)
    if shine:
        line(svg, shine, "#ffffff", 3.5, 0.8)


def prop(svg, cx, y, r, hub, blade="#4b4560"):
    """A spinning propeller seen from above: a blurred bar in front of the nose and a spinner."""
    svg.add("ellipse", cx=cx, cy=y, rx=r, ry=7, fill="#ffffff", fill_opacity=0.35,
            stroke="#ffffff", stroke_opacity=0.6, stroke_width=1.5)
    svg.add("rect", x=cx - r * 0.92, y=y - 3, width=r * 1.84, height=6, rx=3, fill=blade, stroke=INK,
            stroke_width=1.5)
    svg.add("circle", cx=cx, cy=y + 4, r=9, fill=fill_ball(svg, hub), stroke=INK, stroke_width=3.5)


def flame(svg, cx, y, w, length, kind="fire"):
    cols = {"fire": ("#fffbd0", "#ffc230", "#ff5a2a"),
            "blue": ("#f2feff", "#5ce1ff", "#5b4dff"),
            "pink": ("#fff0fb", "#ff7ad9", "#8a3dff"),
            "green": ("#f4ffe0", "#9dff5c", "#17b890")}[kind]
    hot, mid, tip = cols
    f = svg.lin([(0, hot), (35, mid), (100, tip, 0)], 0, 0, 0, 100)
    d = path_d([(cx - w / 2, y), ("C", cx - w / 2, y + length * 0.45, cx - w * 0.15, y + length * 0.8, cx, y + length),
                ("C", cx + w * 0.15, y + length * 0.8, cx + w / 2, y + length * 0.45, cx + w / 2, y)])
    svg.add("path", d=d, fill=f)
    f2 = svg.lin([(0, "#ffffff"), (100, hot, 0)], 0, 0, 0, 100)
    w2, l2 = w * 0.45, length * 0.5
    d2 = path_d([(cx - w2 / 2, y), ("Q", cx - w2 / 2, y + l2 * 0.6, cx, y + l2),
                 ("Q", cx + w2 / 2, y + l2 * 0.6, cx + w2 / 2, y)])
    svg.add("path", d=d2, fill=f2)


def nozzle(svg, cx, y, w, h=10, col="#5a5670"):
    svg.add("rect", x=cx - w / 2, y=y - h / 2, width=w, height=h, rx=min(w, h) / 2.2,
            fill=svg.lin([(0, light(col, 0.3)), (100, dark(col, 0.45))], 0, 0, 100, 0), stroke=INK, stroke_width=3.5)


def roundel(svg, cx, cy, r, cols):
    for i, c in enumerate(cols):
        rr = r * (1 - i / len(cols))
        svg.add("circle", cx=cx, cy=cy, r=rr, fill=c, stroke=INK if i == 0 else None,
                stroke_width=2.5 if i == 0 else None)


def ring_d(cx, cy, r_out, r_in):
    """A donut for fill-rule evenodd, each circle made of two half arcs."""
    def circ(r):
        return (f"M{_num(cx - r)} {_num(cy)} A{_num(r)} {_num(r)} 0 1 1 {_num(cx + r)} {_num(cy)} "
                f"A{_num(r)} {_num(r)} 0 1 1 {_num(cx - r)} {_num(cy)} Z")
    return circ(r_out) + " " + circ(r_in)


def pair(fn, dx, *a, **k):
    fn(C - dx, *a, **k)
    fn(C + dx, *a, **k)


def star_mark(svg, cx, cy, r, col="#ffffff"):
    svg.add("path", d=star_d(cx, cy, r, r * 0.45), fill=col, stroke=INK, stroke_width=2)


def lights(svg, cx, cy, r, n, cols, size=6.0, rot=-90.0):
    for i, (x, y) in enumerate(circle_pts(cx, cy, r, n, rot)):
        c = cols[i % len(cols)]
        svg.add("circle", cx=x, cy=y, r=size * 1.8, fill=c, fill_opacity=0.3)
        svg.add("circle", cx=x, cy=y, r=size, fill=fill_ball(svg, c), stroke=INK, stroke_width=2)


def sparkle(svg, cx, cy, r, col="#ffffff", op=1.0):
    d = (f"M{_num(cx)} {_num(cy - r)} Q{_num(cx + r * 0.14)} {_num(cy - r * 0.14)} {_num(cx + r)} {_num(cy)} "
         f"Q{_num(cx + r * 0.14)} {_num(cy + r * 0.14)} {_num(cx)} {_num(cy + r)} "
         f"Q{_num(cx - r * 0.14)} {_num(cy + r * 0.14)} {_num(cx - r)} {_num(cy)} "
         f"Q{_num(cx - r * 0.14)} {_num(cy - r * 0.14)} {_num(cx)} {_num(cy - r)} Z")
    svg.add("path", d=d, fill=col, fill_opacity=op if op != 1 else None)


# ---------------------------------------------------------------- level 1-10: propellers

def p01(s):
    """Trainer: chunky yellow low-wing with blue tips."""
    y, b, r = "#ffd23f", "#3fa7ff", "#ff5b5b"
    sym(s, [(0, 198), (44, 200), ("Q", 54, 201, 54, 210), ("Q", 54, 220, 44, 221), (0, 223)], fill_wing(s, y))
    sym(s, [(0, 92), (90, 95), ("Q", 108, 96, 108, 110), ("Q", 108, 126, 90, 128), (0, 131)], fill_wing(s, y))
    mir(s, [(82, 95), (90, 95), ("Q", 108, 96, 108, 110), ("Q", 108, 126, 90, 128), (82, 128)], fill_wing(s, b))
    pair(lambda x: roundel(s, x, 112, 10, ["#ffffff", r]), 62)
    sym(s, [(0, 40), ("C", 15, 40, 23, 48, 23, 64), (23, 112), ("C", 23, 150, 11, 196, 8, 226),
            ("Q", 7, 232, 0, 232)], fill_cyl(s, y))
    s.add("rect", x=C - 4, y=192, width=8, height=42, rx=4, fill=fill_cyl(s, b), stroke=INK, stroke_width=3)
    glass(s, C, 108, 13, 21)
    line(s, [(-12, 62), (-12, 84)], w=4)
    prop(s, C, 36, 42, r)


def p02(s):
    """High-wing cub: red body under a cream wing with red tips."""
    r, w, y = "#ff5a5f", "#fff1d6", "#ffc93c"
    sym(s, [(0, 196), (40, 198), ("Q", 52, 199, 52, 208), ("Q", 50, 218, 36, 219), (0, 222)], fill_wing(s, r))
    sym(s, [(0, 42), ("C", 14, 42, 20, 50, 20, 66), (20, 120), ("C", 18, 160, 9, 200, 7, 228),
            ("Q", 6, 234, 0, 234)], fill_cyl(s, r))
    s.add("rect", x=C - 4, y=190, width=8, height=46, rx=4, fill=fill_cyl(s, y), stroke=INK, stroke_width=3)
    sym(s, [(0, 84), (96, 86), ("C", 114, 86, 116, 104, 116, 108), ("C", 116, 118, 112, 124, 96, 126),
            (0, 127)], fill_wing(s, w))
    mir(s, [(86, 86), (96, 86), ("C", 114, 86, 116, 104, 116, 108), ("C", 116, 118, 112, 124, 96, 126),
            (86, 126)], fill_wing(s, r))
    for dx in (30, 50, 70):
        line(s, [(dx, 90), (dx, 121)], "#e8cfa0", 2.5, 1, mirror=True)
    glass(s, C, 74, 16, 9)
    star_mark(s, C, 106, 11, y)
    prop(s, C, 38, 40, y)


def p03(s):
    """Biplane: green, two wings, radial engine."""
    g, c, br = "#4cc35a", "#fff0c2", "#8a5a3c"
    sym(s, [(0, 198), (42, 200), ("Q", 52, 202, 52, 210), ("Q", 52, 219, 40, 220), (0, 223)], fill_wing(s, g))
    sym(s, [(0, 124), (88, 126), ("Q", 102, 127, 102, 140), ("Q", 102, 152, 88, 153), (0, 155)], fill_wing(s, dark(g, 0.15)))
    sym(s, [(0, 60), ("C", 16, 60, 22, 70, 22, 84), (22, 130), ("C", 20, 166, 10, 204, 7, 228),
            ("Q", 6, 234, 0, 234)], fill_cyl(s, g))
    s.add("rect", x=C - 4, y=194, width=8, height=42, rx=4, fill=fill_cyl(s, c), stroke=INK, stroke_width=3)
    glass(s, C, 148, 12, 14)
    # top wing with a notch over the cockpit
    s.add("path", d=sym_d([(0, 120), ("Q", 14, 120, 18, 112), (104, 112), ("Q", 118, 113, 118, 98),
                            ("Q", 118, 84, 104, 84), (0, 82)]), fill=fill_wing(s, c), stroke=INK,
          stroke_width=W, stroke_linejoin="round")
    pair(lambda x: s.add("rect", x=x - 4, y=86, width=8, height=24, rx=3, fill=br, stroke=INK, stroke_width=2.5), 76)
    pair(lambda x: roundel(s, x, 98, 9, [g, "#ffffff", "#e84545"]), 46)
    # radial engine cowling
    s.add("circle", cx=C, cy=64, r=22, fill=fill_ball(s, "#7d7a90"), stroke=INK, stroke_width=W)
    for x, yy in circle_pts(C, 64, 13, 7):
        s.add("circle", cx=x, cy=yy, r=4.5, fill="#d7d4e4", stroke=INK, stroke_width=1.8)
    prop(s, C, 40, 44, "#e84545")


def p04(s):
    """Racer: blue elliptical wings, long nose."""
    b, wt, y = "#3d7dff", "#ffffff", "#ffd23f"
    sym(s, [(0, 200), ("C", 28, 196, 50, 200, 50, 210), ("C", 50, 220, 30, 224, 0, 224)], fill_wing(s, b))
    sym(s, [(0, 100), ("C", 56, 92, 110, 100, 110, 122), ("C", 110, 136, 70, 150, 0, 150)], fill_wing(s, b))
    mir(s, [(58, 96), ("C", 86, 96, 110, 104, 110, 122), ("C", 110, 134, 86, 144, 58, 147)], fill_wing(s, wt), sw=0)
    sym(s, [(0, 100), ("C", 56, 92, 110, 100, 110, 122), ("C", 110, 136, 70, 150, 0, 150)], "none")
    sym(s, [(0, 34), ("C", 12, 34, 18, 44, 18, 60), (18, 130), ("C", 17, 170, 9, 206, 6, 230),
            ("Q", 5, 236, 0, 236)], fill_cyl(s, b))
    s.add("rect", x=C - 18, y=168, width=36, height=10, fill=y, stroke=INK, stroke_width=3)
    s.add("rect", x=C - 4, y=196, width=8, height=42, rx=4, fill=fill_cyl(s, y), stroke=INK, stroke_width=3)
    glass(s, C, 132, 11, 20)
    line(s, [(-10, 52), (-10, 108)], w=4)
    pair(lambda x: roundel(s, x, 124, 9, ["#ffffff", y, "#e84545"]), 82)
    prop(s, C, 30, 40, y)


def p05(s):
    """Seaplane: orange high wing on two long floats."""
    o, t, w = "#ff8a2a", "#2ec4b6", "#ffffff"
    mir(s, [(40, 36), ("C", 50, 36, 52, 56, 52, 80), (52, 176), ("Q", 52, 188, 44, 190), (36, 190),
            ("Q", 28, 188, 28, 176), (28, 80), ("C", 28, 56, 30, 36, 40, 36)], fill_cyl(s, w))
    mir(s, [(28, 84), (52, 84), (52, 96), (28, 96)], t, sw=3)
    sym(s, [(0, 196), (44, 198), ("Q", 54, 199, 54, 208), ("Q", 54, 218, 40, 219), (0, 222)], fill_wing(s, o))
    sym(s, [(0, 52), ("C", 15, 52, 21, 62, 21, 76), (21, 124), ("C", 20, 162, 10, 200, 7, 228),
            ("Q", 6, 234, 0, 234)], fill_cyl(s, o))
    s.add("rect", x=C - 4, y=192, width=8, height=44, rx=4, fill=fill_cyl(s, t), stroke=INK, stroke_width=3)
    sym(s, [(0, 96), (100, 98), ("Q", 116, 99, 116, 114), ("Q", 116, 130, 100, 132), (0, 134)], fill_wing(s, o))
    mir(s, [(90, 98), (100, 98), ("Q", 116, 99, 116, 114), ("Q", 116, 130, 100, 132), (90, 132)], fill_wing(s, t))
    line(s, [(16, 104), (84, 104)], w=3.5, mirror=True)
    glass(s, C, 86, 15, 10)
    pair(lambda x: roundel(s, x, 116, 8, ["#ffffff", t]), 60)
    prop(s, C, 48, 40, t)


def p06(s):
    """Twin prop: teal, two engines on a straight wing."""
    t, w, y = "#18b3a6", "#f4fffd", "#ffcc33"
    sym(s, [(0, 200), (50, 202), ("Q", 62, 203, 62, 212), ("Q", 62, 222, 48, 223), (0, 226)], fill_wing(s, t))
    mir(s, [(48, 196), (48, 232), (56, 232), (56, 196)], fill_cyl(s, y), sw=3)
    sym(s, [(0, 100), (104, 106), ("Q", 118, 107, 118, 120), ("Q", 118, 134, 104, 135), (0, 140)], fill_wing(s, t))
    mir(s, [(52, 64), ("C", 62, 64, 66, 74, 66, 86), (66, 150), ("Q", 66, 160, 58, 162), (46, 162),
            ("Q", 38, 160, 38, 150), (38, 86), ("C", 38, 74, 42, 64, 52, 64)], fill_cyl(s, w))
    mir(s, [(38, 96), (66, 96), (66, 104), (38, 104)], y, sw=2.5)
    sym(s, [(0, 34), ("C", 16, 34, 22, 46, 22, 66), (22, 140), ("C", 20, 180, 10, 210, 8, 230),
            ("Q", 7, 236, 0, 236)], fill_cyl(s, w))
    s.add("rect", x=C - 22, y=118, width=44, height=10, fill=t, stroke=INK, stroke_width=3)
    glass_d(s, sym_d([(0, 46), ("Q", 12, 46, 16, 58), (14, 66), ("Q", 0, 62, 0, 62)]), shine=[(-8, 52), (-11, 58)])
    line(s, [(-12, 80), (-12, 108)], w=4)
    pair(lambda x: prop(s, x, 62, 30, y), 52)


def p07(s):
    """Stunt plane: magenta with sunburst stripes, short swept wings."""
    m, p, w = "#ff4fa3", "#7b4dff", "#ffffff"
    sym(s, [(0, 196), (48, 206), ("Q", 56, 210, 52, 218), (0, 222)], fill_wing(s, p))
    sym(s, [(0, 90), (96, 110), ("Q", 112, 114, 110, 126), (100, 146), (0, 150)], fill_wing(s, m))
    for k in range(4):
        dx = 30 + k * 18
        line(s, [(dx - 6, 96 + k * 3.5), (dx + 4, 146)], w, 6, 0.9, mirror=True)
    sym(s, [(0, 90), (96, 110), ("Q", 112, 114, 110, 126), (100, 146), (0, 150)], "none")
    sym(s, [(0, 40), ("C", 14, 40, 21, 50, 21, 66), (21, 120), ("C", 20, 160, 9, 200, 7, 226),
            ("Q", 6, 232, 0, 232)], fill_cyl(s, p))
    for i in range(3):
        s.add("rect", x=C - 19 + i * 0, y=150 + i * 16, width=38 - i * 8, height=7, rx=3, fill=w,
              transform=f"translate({i * 4} 0)", stroke=None)
    s.add("rect", x=C - 4, y=192, width=8, height=40, rx=4, fill=fill_cyl(s, m), stroke=INK, stroke_width=3)
    glass(s, C, 110, 12, 18)
    line(s, [(-11, 58), (-11, 84)], w=4)
    s.add("circle", cx=C, cy=50, r=14, fill=fill_ball(s, m), stroke=INK, stroke_width=4)
    prop(s, C, 36, 42, w)


def p08(s):
    """Twin boom: lime, central pod, two booms joined at the tail."""
    g, o, y = "#8fd13a", "#3f7a2c", "#ffd54f"
    sym(s, [(0, 206), (60, 206), (60, 222), (0, 222)], fill_wing(s, g))
    mir(s, [(46, 58), ("C", 56, 58, 60, 70, 60, 84), (59, 210), ("Q", 58, 230, 52, 232), (42, 232),
            ("Q", 35, 230, 35, 210), (34, 84), ("C", 34, 70, 38, 58, 46, 58)], fill_cyl(s, g))
    mir(s, [(44, 200), (52, 200), (52, 236), (44, 236)], fill_cyl(s, o), sw=3)
    sym(s, [(0, 110), (104, 112), ("Q", 118, 113, 118, 126), ("Q", 118, 140, 104, 141), (0, 144)], fill_wing(s, g))
    mir(s, [(94, 112), (104, 112), ("Q", 118, 113, 118, 126), ("Q", 118, 140, 104, 141), (94, 141)], fill_wing(s, y))
    sym(s, [(0, 52), ("C", 14, 52, 20, 64, 20, 80), (20, 150), ("Q", 18, 168, 0, 170)], fill_cyl(s, g))
    glass(s, C, 100, 12, 24)
    line(s, [(-11, 64), (-11, 80)], w=4)
    pair(lambda x: star_mark(s, x, 170, 9, y), 47)
    pair(lambda x: prop(s, x, 56, 30, y), 47)
    s.add("circle", cx=C, cy=56, r=6, fill=fill_ball(s, y), stroke=INK, stroke_width=3)


def p09(s):
    """Flying boat: white boat hull, blue wing, wingtip floats, two engines."""
    b, w, r = "#47b8ff", "#ffffff", "#ff6b4a"
    sym(s, [(0, 204), (52, 206), ("Q", 64, 207, 64, 216), ("Q", 64, 226, 50, 227), (0, 230)], fill_wing(s, b))
    sym(s, [(0, 30), ("C", 20, 30, 28, 46, 28, 70), (28, 150), ("C", 26, 190, 12, 220, 8, 236),
            ("Q", 6, 242, 0, 242)], fill_cyl(s, w))
    s.add("rect", x=C - 28, y=150, width=56, height=9, fill=b, stroke=INK, stroke_width=3)
    s.add("rect", x=C - 4, y=196, width=8, height=46, rx=4, fill=fill_cyl(s, r), stroke=INK, stroke_width=3)
    sym(s, [(0, 92), (108, 96), ("Q", 124, 97, 124, 110), ("Q", 124, 124, 108, 125), (0, 130)], fill_wing(s, b))
    mir(s, [(106, 80), ("Q", 116, 80, 116, 92), (116, 112), ("Q", 116, 124, 106, 124),
            ("Q", 96, 124, 96, 112), (96, 92), ("Q", 96, 80, 106, 80)], fill_cyl(s, w), sw=4)
    mir(s, [(52, 58), ("C", 60, 58, 64, 66, 64, 76), (64, 134), ("Q", 64, 142, 56, 142), (48, 142),
            ("Q", 40, 142, 40, 134), (40, 76), ("C", 40, 66, 44, 58, 52, 58)], fill_cyl(s, w))
    mir(s, [(40, 80), (64, 80), (64, 86), (40, 86)], r, sw=2)
    glass_d(s, sym_d([(0, 40), ("Q", 16, 40, 20, 54), (18, 60), ("Q", 0, 56, 0, 56)]), shine=[(-9, 46), (-13, 53)])
    line(s, [(-16, 72), (-16, 140)], w=4)
    pair(lambda x: prop(s, x, 56, 30, r), 52)


def p10(s):
    """Four-prop transport: navy with yellow trim."""
    n, y, w = "#3651b8", "#ffcf40", "#eef3ff"
    sym(s, [(0, 196), (62, 204), ("Q", 72, 206, 70, 214), (60, 222), (0, 224)], fill_wing(s, n))
    sym(s, [(0, 96), (112, 112), ("Q", 124, 114, 122, 124), (108, 132), (0, 142)], fill_wing(s, n))
    mir(s, [(100, 110), (112, 112), ("Q", 124, 114, 122, 124), (108, 132), (100, 133)], fill_wing(s, y))
    for dx, top in ((40, 72), (76, 82)):
        mir(s, [(dx, top), ("C", dx + 8, top, dx + 10, top + 8, dx + 10, top + 16), (dx + 10, top + 62),
                ("Q", dx + 10, top + 70, dx, top + 70), ("Q", dx - 10, top + 70, dx - 10, top + 62),
                (dx - 10, top + 16), ("C", dx - 10, top + 8, dx - 8, top, dx, top)], fill_cyl(s, w))
        mir(s, [(dx - 10, top + 24), (dx + 10, top + 24), (dx + 10, top + 30), (dx - 10, top + 30)], y, sw=2)
    sym(s, [(0, 24), ("C", 18, 24, 24, 40, 24, 62), (24, 150), ("C", 22, 190, 12, 216, 8, 234),
            ("Q", 6, 240, 0, 240)], fill_cyl(s, n))
    s.add("rect", x=C - 24, y=140, width=48, height=10, fill=y, stroke=INK, stroke_width=3)
    s.add("rect", x=C - 4, y=186, width=8, height=56, rx=4, fill=fill_cyl(s, y), stroke=INK, stroke_width=3)
    glass_d(s, sym_d([(0, 34), ("Q", 14, 34, 18, 46), (16, 52), ("Q", 0, 48, 0, 48)]), shine=[(-8, 40), (-12, 46)])
    line(s, [(-14, 64), (-14, 130)], w=4)
    pair(lambda x: prop(s, x, 70, 22, y), 40)
    pair(lambda x: prop(s, x, 80, 22, y), 76)


# ---------------------------------------------------------------- level 11-20: jets

def p11(s):
    """Early jet: red, straight wing with two engine nacelles."""
    r, w, y = "#ff4646", "#ffffff", "#ffd23f"
    pair(lambda x: flame(s, x, 160, 16, 38), 44)
    sym(s, [(0, 196), (46, 202), ("Q", 56, 204, 54, 212), (44, 218), (0, 220)], fill_wing(s, r))
    sym(s, [(0, 100), (108, 112), ("Q", 120, 114, 118, 124), (106, 134), (0, 146)], fill_wing(s, r))
    mir(s, [(98, 111), (108, 112), ("Q", 120, 114, 118, 124), (106, 134), (98, 135)], fill_wing(s, w))
    mir(s, [(44, 72), ("C", 54, 72, 58, 84, 58, 98), (57, 152), ("Q", 56, 164, 44, 164),
            ("Q", 32, 164, 31, 152), (30, 98), ("C", 30, 84, 34, 72, 44, 72)], fill_cyl(s, w))
    pair(lambda x: s.add("ellipse", cx=x, cy=80, rx=8, ry=4.5, fill="#3b3552", stroke=INK, stroke_width=2), 44)
    pair(lambda x: s.add("rect", x=x - 14, y=120, width=28, height=7, fill=r, stroke=INK, stroke_width=2), 44)
    sym(s, [(0, 28), ("C", 14, 28, 19, 42, 19, 62), (19, 150), ("C", 18, 190, 9, 214, 7, 230),
            ("Q", 6, 236, 0, 236)], fill_cyl(s, r))
    s.add("rect", x=C - 4, y=188, width=8, height=48, rx=4, fill=fill_cyl(s, w), stroke=INK, stroke_width=3)
    glass(s, C, 84, 11, 20)
    line(s, [(-10, 40), (-11, 60)], w=4)
    line(s, [(-10, 112), (-10, 180)], w=3.5, op=0.45)


def p12(s):
    """Swept-wing fighter: silver blue with a nose intake and yellow bands."""
    b, y, n = "#8db8ff", "#ffd23f", "#2f4fb0"
    flame(s, C, 224, 20, 30)
    sym(s, [(0, 190), (50, 222), ("Q", 56, 228, 48, 232), (0, 224)], fill_wing(s, b))
    sym(s, [(0, 100), (106, 168), ("Q", 114, 176, 106, 182), (84, 182), (0, 160)], fill_wing(s, b))
    mir(s, [(80, 150), (106, 168), ("Q", 114, 176, 106, 182), (84, 182), (70, 172)], fill_wing(s, y), sw=3)
    sym(s, [(0, 22), ("C", 16, 22, 21, 36, 21, 60), (21, 160), ("C", 20, 200, 12, 220, 11, 230), (0, 230)],
        fill_cyl(s, b))
    s.add("ellipse", cx=C, cy=27, rx=14, ry=6, fill="#2c2844", stroke=INK, stroke_width=3)
    s.add("rect", x=C - 21, y=40, width=42, height=9, fill=y, stroke=INK, stroke_width=3)
    s.add("rect", x=C - 3.5, y=170, width=7, height=60, rx=3.5, fill=fill_cyl(s, n), stroke=INK, stroke_width=3)
    glass(s, C, 82, 11, 18)
    line(s, [(-11, 100), (-11, 150)], w=4)
    pair(lambda x: star_mark(s, x, 150, 8, "#ffffff"), 52)


def p13(s):
    """Twin-tail fighter: sky blue with yellow stripes, two engines."""
    b, y, g = "#4fc3f7", "#ffd54f", "#35557a"
    pair(lambda x: flame(s, x, 224, 16, 30), 13)
    sym(s, [(0, 180), (24, 184), (76, 212), ("Q", 80, 220, 74, 226), (24, 222), (0, 222)], fill_wing(s, b))
    sym(s, [(0, 96), (22, 96), (110, 152), ("Q", 114, 156, 114, 162), (112, 170), (24, 172), (0, 172)],
        fill_wing(s, b))
    mir(s, [(82, 134), (110, 152), ("Q", 114, 156, 114, 162), (112, 170), (90, 170)], fill_wing(s, y), sw=3)
    mir(s, [(14, 78), (30, 86), (30, 200), (14, 222)], fill_cyl(s, b))
    sym(s, [(0, 18), ("C", 10, 18, 15, 36, 15, 60), (15, 210), (20, 224), (0, 224)], fill_cyl(s, b))
    pair(lambda x: nozzle(s, x, 224, 14, 9), 13)
    mir(s, [(20, 166), (28, 164), (32, 212), (24, 214)], fill_cyl(s, g), sw=3)
    glass(s, C, 66, 10, 20)
    mir(s, [(16, 80), (30, 86), (30, 92), (16, 88)], "#2c2844", sw=2)
    line(s, [(-9, 96), (-9, 150)], w=4)
    pair(lambda x: s.add("rect", x=x - 4, y=110, width=8, height=26, rx=3, fill=y, stroke=INK, stroke_width=2), 50)


def p14(s):
    """Canard delta: purple, little foreplanes near the nose."""
    p, c, w = "#9a63ff", "#ff6fb5", "#ffffff"
    flame(s, C, 206, 22, 34, "pink")
    sym(s, [(0, 96), (18, 100), (106, 192), ("Q", 110, 200, 102, 202), (0, 204)], fill_wing(s, p))
    mir(s, [(70, 154), (106, 192), ("Q", 110, 200, 102, 202), (80, 202)], fill_wing(s, c), sw=3)
    mir(s, [(16, 70), (54, 86), ("Q", 58, 90, 54, 94), (16, 94)], fill_wing(s, c))
    sym(s, [(0, 16), ("C", 10, 20, 16, 40, 16, 70), (17, 190), (15, 208), (0, 208)], fill_cyl(s, p))
    mir(s, [(16, 100), (26, 104), (26, 150), (17, 156)], fill_cyl(s, dark(p, 0.2)), sw=3)
    nozzle(s, C, 208, 22, 10)
    s.add("rect", x=C - 3, y=146, width=6, height=60, rx=3, fill=fill_cyl(s, c), stroke=INK, stroke_width=2.5)
    glass(s, C, 58, 10, 18)
    line(s, [(-9, 84), (-9, 140)], w=4)
    pair(lambda x: star_mark(s, x, 160, 8, w), 46)


def p15(s):
    """Jet trainer: orange and white, straight wing with tip tanks, tandem canopy."""
    o, w, b = "#ff9f1c", "#ffffff", "#3a6ff0"
    flame(s, C, 226, 18, 28)
    sym(s, [(0, 196), (46, 204), ("Q", 54, 207, 50, 214), (40, 218), (0, 218)], fill_wing(s, o))
    sym(s, [(0, 108), (100, 118), (100, 138), (0, 154)], fill_wing(s, w))
    mir(s, [(0, 131), (100, 128), (100, 134), (0, 139)], o, sw=0)
    sym(s, [(0, 108), (100, 118), (100, 138), (0, 154)], "none")
    mir(s, [(106, 80), ("C", 114, 80, 116, 94, 116, 110), (116, 148), ("Q", 116, 160, 106, 162),
            ("Q", 96, 160, 96, 148), (96, 110), ("C", 96, 94, 98, 80, 106, 80)], fill_cyl(s, o))
    pair(lambda x: s.add("rect", x=x - 10, y=104, width=20, height=6, fill=w, stroke=None), 106)
    sym(s, [(0, 22), ("C", 14, 22, 20, 38, 20, 62), (20, 170), ("C", 19, 200, 12, 220, 10, 228), (0, 228)],
        fill_cyl(s, w))
    s.add("rect", x=C - 20, y=150, width=40, height=10, fill=o, stroke=INK, stroke_width=3)
    s.add("rect", x=C - 4, y=180, width=8, height=50, rx=4, fill=fill_cyl(s, b), stroke=INK, stroke_width=3)
    glass(s, C, 80, 12, 30)
    line(s, [(-12, 79), (12, 79)], INK, 3, 1)
    s.add("path", d=sym_d([(0, 28), ("Q", 10, 30, 13, 42), (0, 40)]), fill=o, stroke=INK, stroke_width=3)


def p16(s):
    """Delta: emerald, tailless, pointed nose."""
    g, y, w = "#26c46a", "#ffe14d", "#ffffff"
    flame(s, C, 210, 22, 32)
    sym(s, [(0, 92), (20, 96), (112, 206), ("Q", 114, 212, 106, 212), (0, 212)], fill_wing(s, g))
    mir(s, [(60, 146), (112, 206), ("Q", 114, 212, 106, 212), (74, 212)], fill_wing(s, y), sw=3)
    line(s, [(30, 150), (88, 206)], w, 3, 0.5, mirror=True)
    mir(s, [(14, 86), ("Q", 28, 88, 30, 104), (30, 130), (16, 134)], fill_cyl(s, dark(g, 0.2)), sw=3.5)
    sym(s, [(0, 12), ("C", 6, 24, 15, 48, 16, 80), (17, 196), (15, 212), (0, 212)], fill_cyl(s, g))
    nozzle(s, C, 212, 22, 10)
    s.add("rect", x=C - 3, y=150, width=6, height=60, rx=3, fill=fill_cyl(s, y), stroke=INK, stroke_width=2.5)
    glass(s, C, 70, 10, 20)
    line(s, [(-9, 100), (-9, 140)], w=4)
    pair(lambda x: roundel(s, x, 184, 9, [w, g, y]), 52)


def p17(s):
    """Double delta: teal with yellow, kinked leading edge."""
    t, y, n = "#00b8d4", "#ffe13b", "#1b3f86"
    pair(lambda x: flame(s, x, 212, 14, 30, "blue"), 9)
    sym(s, [(0, 60), (16, 64), (40, 132), (110, 196), ("Q", 114, 204, 106, 206), (0, 206)], fill_wing(s, t))
    mir(s, [(40, 132), (110, 196), ("Q", 114, 204, 106, 206), (96, 206), (34, 150)], fill_wing(s, y), sw=3)
    sym(s, [(0, 60), (16, 64), (40, 132), (110, 196), ("Q", 114, 204, 106, 206), (0, 206)], "none")
    sym(s, [(0, 14), ("C", 8, 22, 15, 40, 16, 64), (18, 200), (17, 212), (0, 212)], fill_cyl(s, t))
    pair(lambda x: nozzle(s, x, 212, 14, 9), 9)
    s.add("rect", x=C - 3, y=150, width=6, height=58, rx=3, fill=fill_cyl(s, n), stroke=INK, stroke_width=2.5)
    glass(s, C, 62, 10, 20)
    line(s, [(-9, 92), (-9, 140)], w=4)
    pair(lambda x: star_mark(s, x, 176, 9, "#ffffff"), 60)


def p18(s):
    """Business jet: white and gold, rear engines, T-tail, winglets."""
    w, g, n = "#f7f9ff", "#f5b51f", "#2a3570"
    sym(s, [(0, 204), (52, 222), ("Q", 58, 226, 52, 230), (0, 228)], fill_wing(s, g))
    sym(s, [(0, 112), (104, 162), (112, 150), ("Q", 116, 150, 116, 156), (108, 172), (98, 174), (0, 150)],
        fill_wing(s, w))
    mir(s, [(96, 158), (104, 162), (112, 150), ("Q", 116, 150, 116, 156), (108, 172), (98, 174), (90, 168)],
        fill_wing(s, g), sw=3)
    sym(s, [(0, 16), ("C", 14, 16, 17, 34, 17, 56), (17, 190), ("C", 16, 214, 8, 228, 5, 232), (0, 232)],
        fill_cyl(s, w))
    mir(s, [(30, 150), ("C", 38, 150, 40, 156, 40, 164), (40, 190), ("Q", 40, 198, 32, 198), (28, 198),
            ("Q", 20, 198, 20, 190), (20, 164), ("C", 20, 156, 22, 150, 30, 150)], fill_cyl(s, w))
    pair(lambda x: s.add("ellipse", cx=x, cy=156, rx=7, ry=3.5, fill="#3b3552"), 30)
    pair(lambda x: s.add("rect", x=x - 10, y=168, width=20, height=6, fill=g), 30)
    s.add("rect", x=C - 3.5, y=184, width=7, height=46, rx=3.5, fill=fill_cyl(s, n), stroke=INK, stroke_width=3)
    line(s, [(-7, 60), (-7, 190)], g, 3.5, 1)
    line(s, [(7, 60), (7, 190)], g, 3.5, 1)
    glass_d(s, sym_d([(0, 26), ("Q", 12, 28, 15, 40), (14, 46), ("Q", 0, 42, 0, 42)]), shine=[(-6, 32), (-10, 38)])
    line(s, [(-12, 60), (-12, 120)], w=3.5, op=0.7)


def p19(s):
    """Attack jet: sand with green camouflage, straight wing, engines on the back."""
    sa, gr, br = "#e6c36c", "#79a84a", "#8b5e3c"
    pair(lambda x: flame(s, x, 186, 18, 26), 30)
    sym(s, [(0, 196), (60, 198), (60, 214), (0, 214)], fill_wing(s, sa))
    mir(s, [(54, 184), (66, 184), (66, 226), (54, 226)], fill_cyl(s, gr), sw=3.5)
    sym(s, [(0, 98), (110, 102), ("Q", 120, 103, 120, 114), ("Q", 120, 128, 108, 130), (0, 136)], fill_wing(s, sa))
    for dx, yy, rx in ((40, 112, 14), (84, 118, 12), (64, 106, 8)):
        pair(lambda x: s.add("ellipse", cx=x, cy=yy, rx=rx, ry=7, fill=gr, fill_opacity=0.9), dx)
    sym(s, [(0, 98), (110, 102), ("Q", 120, 103, 120, 114), ("Q", 120, 128, 108, 130), (0, 136)], "none")
    sym(s, [(0, 22), ("C", 14, 22, 18, 38, 18, 60), (18, 170), ("C", 16, 200, 10, 214, 8, 222), (0, 222)],
        fill_cyl(s, sa))
    s.add("ellipse", cx=C + 6, cy=160, rx=8, ry=14, fill=gr, fill_opacity=0.9)
    mir(s, [(30, 142), ("C", 40, 142, 44, 150, 44, 158), (44, 180), ("Q", 44, 188, 34, 188), (26, 188),
            ("Q", 16, 188, 16, 180), (16, 158), ("C", 16, 150, 20, 142, 30, 142)], fill_cyl(s, sa))
    pair(lambda x: s.add("ellipse", cx=x, cy=148, rx=9, ry=4, fill="#3b3552"), 30)
    s.add("rect", x=C - 2, y=6, width=4, height=18, rx=2, fill="#4b4560", stroke=INK, stroke_width=2)
    glass(s, C, 62, 11, 16)
    line(s, [(-10, 80), (-10, 130)], w=4)
    pair(lambda x: star_mark(s, x, 116, 8, "#ffffff"), 100)


def p20(s):
    """Swing-wing fighter: navy with orange, wings half swept, twin fins."""
    n, o, w = "#3947b0", "#ff7043", "#ffffff"
    pair(lambda x: flame(s, x, 214, 16, 32), 18)
    sym(s, [(0, 176), (30, 180), (82, 210), ("Q", 86, 218, 78, 222), (30, 218), (0, 216)], fill_wing(s, n))
    sym(s, [(0, 84), (30, 92), (46, 118), (114, 166), ("Q", 118, 172, 112, 176), (44, 154), (34, 160), (0, 160)],
        fill_wing(s, n))
    mir(s, [(70, 130), (114, 166), ("Q", 118, 172, 112, 176), (80, 160)], fill_wing(s, o), sw=3)
    mir(s, [(14, 76), (30, 90), (30, 206), (22, 216), (14, 216)], fill_cyl(s, n))
    sym(s, [(0, 14), ("C", 9, 14, 13, 32, 13, 60), (13, 210), (0, 210)], fill_cyl(s, n))
    pair(lambda x: nozzle(s, x, 214, 14, 9), 18)
    mir(s, [(24, 168), (32, 166), (40, 208), (32, 210)], fill_cyl(s, o), sw=3)
    glass(s, C, 62, 10, 22)
    line(s, [(-9, 92), (-9, 150)], w=4)
    pair(lambda x: star_mark(s, x, 134, 8, w), 52)


# ---------------------------------------------------------------- level 21-25: big and fast

def airliner_body(s, top, bottom, w, col):
    sym(s, [(0, top), ("C", w * 0.8, top, w, top + 14, w, top + 30), (w, bottom - 50),
            ("C", w, bottom - 20, w * 0.4, bottom - 4, w * 0.2, bottom), (0, bottom)], fill_cyl(s, col))


def cockpit(s, y, w):
    glass_d(s, sym_d([(0, y), ("Q", w * 0.7, y, w * 0.9, y + 6), (w * 0.8, y + 10), ("Q", 0, y + 7, 0, y + 7)]))


def engine(s, dx, top, length, r, col, ring):
    mir(s, [(dx, top), ("C", dx + r, top, dx + r, top + 4, dx + r, top + 10), (dx + r * 0.8, top + length),
            (dx - r * 0.8, top + length), (dx - r, top + 10), ("C", dx - r, top + 4, dx - r, top, dx, top)],
        fill_cyl(s, col))
    pair(lambda x: s.add("ellipse", cx=x, cy=top + 4, rx=r * 0.75, ry=3.5, fill="#3b3552"), dx)
    pair(lambda x: s.add("rect", x=x - r, y=top + 10, width=r * 2, height=5, fill=ring), dx)


def p21(s):
    """Twin airliner: white with a blue tail and engines."""
    w, b, y = "#f7f9ff", "#1e88e5", "#ffca28"
    sym(s, [(0, 196), (52, 224), ("Q", 58, 230, 50, 234), (0, 226)], fill_wing(s, w))
    engine(s, 48, 104, 40, 11, b, y)
    sym(s, [(0, 104), (110, 166), (118, 152), ("Q", 122, 152, 122, 158), (112, 176), (100, 176), (0, 146)],
        fill_wing(s, w))
    mir(s, [(104, 168), (118, 152), ("Q", 122, 152, 122, 158), (112, 176), (100, 176)], b, sw=3)
    airliner_body(s, 10, 244, 17, w)
    s.add("path", d=sym_d([(0, 180), (4, 180), (5, 244), (0, 244)]), fill=fill_cyl(s, b), stroke=INK, stroke_width=3)
    line(s, [(-8, 40), (-8, 180)], b, 3, 1)
    line(s, [(8, 40), (8, 180)], b, 3, 1)
    cockpit(s, 18, 16)
    line(s, [(-12, 46), (-12, 100)], w=3.5, op=0.8)


def p22(s):
    """Jumbo: red and white, humped upper deck, four engines."""
    w, r, g = "#fbfbff", "#e53935", "#ffc107"
    sym(s, [(0, 198), (58, 228), ("Q", 64, 234, 56, 238), (0, 230)], fill_wing(s, w))
    engine(s, 40, 108, 34, 10, w, r)
    engine(s, 80, 132, 32, 9, w, r)
    sym(s, [(0, 100), (116, 170), (122, 160), ("Q", 126, 160, 126, 166), (118, 180), (104, 180), (0, 146)],
        fill_wing(s, w))
    mir(s, [(108, 172), (122, 160), ("Q", 126, 160, 126, 166), (118, 180), (104, 180)], r, sw=3)
    airliner_body(s, 6, 246, 20, r)
    sym(s, [(0, 12), ("C", 12, 12, 15, 24, 15, 40), (15, 86), ("Q", 14, 96, 0, 98)], fill_cyl(s, light(r, 0.12)), sw=3.5)
    s.add("path", d=sym_d([(0, 176), (5, 176), (6, 246), (0, 246)]), fill=fill_cyl(s, g), stroke=INK, stroke_width=3)
    line(s, [(-11, 100), (-11, 190)], w, 3.5, 1)
    line(s, [(11, 100), (11, 190)], w, 3.5, 1)
    cockpit(s, 16, 14)
    line(s, [(-9, 40), (-9, 84)], w=3.5, op=0.8)


def p23(s):
    """Forward-swept fighter: dark with red, wings reaching forward, canards."""
    d, r, w = "#3b4a5e", "#ff2d55", "#ffffff"
    pair(lambda x: flame(s, x, 214, 16, 32), 12)
    sym(s, [(0, 180), (24, 186), (70, 206), ("Q", 74, 214, 66, 216), (24, 216), (0, 214)], fill_wing(s, d))
    sym(s, [(0, 116), (24, 118), (108, 88), ("Q", 114, 86, 114, 94), (112, 108), (26, 176), (0, 176)], fill_wing(s, d))
    mir(s, [(84, 97), (108, 88), ("Q", 114, 86, 114, 94), (112, 108), (88, 126)], fill_wing(s, r), sw=3)
    mir(s, [(14, 62), (50, 74), ("Q", 54, 80, 50, 84), (14, 84)], fill_wing(s, r))
    mir(s, [(14, 86), (26, 92), (28, 204), (16, 214)], fill_cyl(s, d))
    sym(s, [(0, 12), ("C", 9, 14, 13, 32, 13, 56), (13, 212), (0, 212)], fill_cyl(s, d))
    pair(lambda x: nozzle(s, x, 214, 12, 9), 12)
    mir(s, [(20, 166), (28, 164), (34, 206), (26, 208)], fill_cyl(s, r), sw=3)
    glass(s, C, 52, 9, 20)
    line(s, [(-8, 80), (-8, 150)], w=4, op=0.4)
    pair(lambda x: star_mark(s, x, 124, 8, r), 50)


def p24(s):
    """Supersonic airliner: white with blue, ogee delta, long needle nose."""
    w, b, r = "#f7f9ff", "#1565c0", "#ff4d4d"
    for dx in (22, 40):
        pair(lambda x: flame(s, x, 214, 12, 26), dx)
    P(s, sym_d([(0, 60), (14, 86), ("C", 40, 120, 96, 160, 104, 200), ("Q", 106, 212, 96, 212), (0, 212)]),
      fill_wing(s, w))
    P(s, mir_d([(62, 150), ("C", 88, 170, 102, 186, 104, 200), ("Q", 106, 212, 96, 212), (84, 212)]), b, 3)
    mir(s, [(18, 170), (46, 170), (46, 214), (18, 214)], fill_cyl(s, light(w, 0.2) if False else "#dfe6f2"), sw=3.5)
    for dx in (25, 39):
        pair(lambda x: s.add("rect", x=x - 6, y=208, width=12, height=8, rx=3, fill="#4b4560", stroke=INK, stroke_width=2), dx)
    sym(s, [(0, 4), ("C", 4, 20, 12, 50, 13, 80), (13, 216), (5, 236), (0, 236)], fill_cyl(s, w))
    s.add("path", d=sym_d([(0, 176), (4, 176), (5, 234), (0, 234)]), fill=fill_cyl(s, b), stroke=INK, stroke_width=3)
    line(s, [(-7, 70), (-7, 200)], b, 3, 1)
    line(s, [(7, 70), (7, 200)], r, 3, 1)
    cockpit(s, 40, 12)
    line(s, [(-9, 90), (-9, 150)], w=3.5, op=0.8)


def p25(s):
    """Spy jet: near-black with cyan, long chines, engines with cones."""
    k, c, g = "#2c3244", "#27e0ff", "#6b7796"
    pair(lambda x: flame(s, x, 210, 20, 40, "blue"), 46)
    P(s, sym_d([(0, 100), (40, 110), (112, 190), ("Q", 114, 198, 106, 198), (40, 196), (0, 196)]), fill_wing(s, k))
    mir(s, [(46, 70), ("C", 56, 74, 58, 88, 58, 100), (58, 196), (56, 210), (36, 210), (34, 196), (34, 100),
            ("C", 34, 88, 36, 74, 46, 70)], fill_cyl(s, k))
    pair(lambda x: s.add("path", d=path_d([(x - 6, 80), (x, 56), (x + 6, 80)]), fill=fill_cyl(s, g), stroke=INK,
                         stroke_width=3), 46)
    mir(s, [(40, 170), (48, 168), (44, 206), (36, 208)], fill_cyl(s, g), sw=3)
    P(s, sym_d([(0, 6), ("C", 6, 30, 28, 70, 30, 110), (20, 200), (12, 224), (0, 224)]), fill_cyl(s, k))
    line(s, [(0, 30), (0, 214)], c, 2.5, 0.9)
    line(s, [(30, 110), (20, 196)], c, 2.5, 0.8, mirror=True)
    line(s, [(58, 104), (58, 190)], c, 2.5, 0.8, mirror=True)
    glass(s, C, 62, 8, 18)
    pair(lambda x: star_mark(s, x, 176, 7, c), 84)


# ---------------------------------------------------------------- level 26-30: stealth and rockets

def p26(s):
    """Stealth fighter: steel blue, diamond wing, canted fins, flat nozzles."""
    b, c, g = "#5b78f0", "#46dcf0", "#2a3a8c"
    pair(lambda x: flame(s, x, 214, 18, 30, "blue"), 12)
    sym(s, [(0, 178), (26, 178), (80, 204), (74, 220), (26, 216), (0, 216)], fill_wing(s, b))
    sym(s, [(0, 14), (16, 52), (26, 90), (108, 150), (108, 166), (40, 176), (26, 180), (0, 180)], fill_wing(s, b))
    mir(s, [(86, 134), (108, 150), (108, 166), (94, 168)], fill_wing(s, c), sw=3)
    mir(s, [(10, 60), (26, 84), (28, 204), (20, 216), (10, 216)], fill_cyl(s, dark(b, 0.1)))
    pair(lambda x: nozzle(s, x, 214, 16, 8), 12)
    mir(s, [(26, 150), (36, 146), (50, 196), (38, 198)], fill_cyl(s, g), sw=3)
    mir(s, [(10, 80), (26, 88), (26, 96), (12, 94)], "#2c2844", sw=2)
    glass_d(s, sym_d([(0, 36), (8, 48), ("Q", 10, 70, 6, 84), (0, 88)]), shine=[(-3, 48), (-5, 64)])
    line(s, [(26, 92), (106, 150)], c, 2.5, 0.9, mirror=True)
    line(s, [(0, 100), (0, 200)], c, 2.5, 0.6)


def p27(s):
    """Faceted stealth: charcoal with violet edges, arrowhead, V tail."""
    k, v, m = "#474e69", "#b58cff", "#6b7396"
    mir(s, [(22, 190), (60, 222), (56, 230), (18, 206)], fill_wing(s, m))
    P(s, sym_d([(0, 14), (112, 196), (100, 206), (44, 196), (30, 212), (0, 206)]), fill_wing(s, k))
    P(s, mir_d([(0, 14), (0, 206), (30, 212), (44, 196), (30, 160)]), fill_cyl(s, m), 0)
    P(s, sym_d([(0, 14), (112, 196), (100, 206), (44, 196), (30, 212), (0, 206)]), "none")
    for a, bb in (((0, 14), (30, 160)), ((30, 160), (112, 196)), ((30, 160), (44, 196)), ((0, 90), (30, 160))):
        line(s, [a, bb], v, 2.5, 0.9, mirror=True)
    s.add("rect", x=C - 22, y=200, width=44, height=8, rx=3, fill="#2c2844", stroke=v, stroke_width=2)
    s.add("rect", x=C - 18, y=202, width=36, height=4, rx=2, fill="#8af0ff", fill_opacity=0.9)
    glass_d(s, sym_d([(0, 46), (10, 66), (8, 80), (0, 84)]), shine=[(-4, 60), (-5, 72)])
    line(s, [(0, 14), (0, 46)], v, 2.5, 0.9)


def p28(s):
    """Flying wing bomber: midnight blue with cyan, sawtooth trailing edge."""
    n, c, g = "#2f3d9a", "#3fe3ff", "#6f7cd6"
    d = sym_d([(0, 58), (124, 160), ("Q", 126, 168, 118, 170), (96, 182), (74, 162), (52, 182), (30, 162),
               (14, 172), (0, 160)])
    P(s, d, fill_wing(s, n))
    P(s, mir_d([(100, 142), (124, 160), ("Q", 126, 168, 118, 170), (106, 176)]), fill_wing(s, c), 3)
    sym(s, [(0, 58), ("C", 16, 58, 26, 80, 28, 104), (26, 140), (0, 148)], fill_cyl(s, g), sw=3.5)
    pair(lambda x: s.add("path", d=path_d([(x - 9, 118), (x + 9, 118), (x + 7, 126), (x - 7, 126)]), fill="#231d3a",
                         stroke=c, stroke_width=1.5), 38)
    pair(lambda x: s.add("path", d=path_d([(x - 8, 160), (x + 8, 160), (x + 6, 166), (x - 6, 166)]), fill="#8af0ff",
                         fill_opacity=0.9), 42)
    glass_d(s, sym_d([(0, 70), (12, 80), (10, 88), (0, 86)]))
    line(s, [(8, 64), (120, 158)], c, 2.5, 0.9, mirror=True)
    pair(lambda x: star_mark(s, x, 150, 7, c), 80)


def p29(s):
    """Hypersonic waverider: white with a glowing orange heat edge."""
    w, o, b = "#eef2f8", "#ff7a1a", "#2f6bff"
    flame(s, C, 212, 40, 40)
    mir(s, [(84, 170), (100, 186), (98, 222), (84, 206)], fill_cyl(s, b))
    P(s, sym_d([(0, 10), (96, 204), (88, 216), (20, 210), (0, 214)]), fill_wing(s, w))
    P(s, sym_d([(0, 10), (28, 66), ("Q", 14, 60, 0, 62)]), s.lin([(0, "#fff6a8"), (50, o), (100, "#d9401a")]), 3)
    line(s, [(30, 70), (96, 202)], o, 4, 0.95, mirror=True)
    sym(s, [(0, 90), (20, 110), (22, 200), (0, 206)], fill_cyl(s, "#c9d3e6"), sw=3.5)
    s.add("rect", x=C - 24, y=206, width=48, height=9, rx=4, fill="#4b4560", stroke=INK, stroke_width=3)
    glass_d(s, sym_d([(0, 70), (9, 84), (7, 100), (0, 104)]), shine=[(-3, 82), (-4, 94)])
    line(s, [(0, 110), (0, 196)], b, 3, 0.8)


def p30(s):
    """Rocket plane: black and gold, stubby wings, cross tail, big fire."""
    k, g, r = "#2a2633", "#ffc21a", "#ff3d3d"
    flame(s, C, 222, 36, 34)
    sym(s, [(0, 186), (46, 204), (48, 226), (0, 222)], fill_wing(s, k))
    mir(s, [(40, 204), (48, 204), (48, 226), (40, 226)], g, sw=3)
    sym(s, [(0, 122), (70, 142), (72, 164), (0, 166)], fill_wing(s, k))
    mir(s, [(56, 138), (70, 142), (72, 164), (58, 165)], fill_wing(s, g), sw=3)
    sym(s, [(0, 14), ("C", 12, 24, 18, 48, 18, 76), (18, 226), (0, 226)], fill_cyl(s, k))
    P(s, sym_d([(0, 14), ("C", 8, 20, 13, 32, 15, 44), ("Q", 8, 42, 0, 42)]), s.lin([(0, "#fff2b0"), (100, g)]), 3)
    s.add("rect", x=C - 18, y=100, width=36, height=8, fill=g, stroke=INK, stroke_width=3)
    s.add("rect", x=C - 18, y=180, width=36, height=8, fill=r, stroke=INK, stroke_width=3)
    s.add("rect", x=C - 3.5, y=190, width=7, height=36, rx=3.5, fill=fill_cyl(s, g), stroke=INK, stroke_width=2.5)
    nozzle(s, C, 224, 30, 9)
    glass(s, C, 68, 9, 16)
    line(s, [(-10, 112), (-10, 174)], w=4, op=0.45)


# ---------------------------------------------------------------- level 31-35: space

def p31(s):
    """Space shuttle: white with black tiles, double delta, three engines."""
    w, k, o = "#f5f7fc", "#2c2b3a", "#ff8a1f"
    flame(s, C, 214, 16, 36)
    pair(lambda x: flame(s, x, 208, 14, 30), 16)
    P(s, sym_d([(0, 60), (30, 120), (100, 190), (100, 212), (0, 212)]), fill_wing(s, w))
    P(s, mir_d([(30, 120), (100, 190), (100, 212), (88, 212), (88, 196), (24, 132)]), fill_wing(s, k), 3)
    sym(s, [(0, 12), ("C", 14, 14, 22, 34, 22, 60), (24, 206), (20, 212), (0, 212)], fill_cyl(s, w))
    P(s, sym_d([(0, 12), ("C", 10, 13, 16, 22, 19, 34), ("Q", 10, 30, 0, 30)]), fill_cyl(s, k), 3)
    line(s, [(0, 80), (0, 196)], "#b8c2d8", 2.5, 1)
    line(s, [(-14, 82), (-14, 196)], "#b8c2d8", 2, 1)
    line(s, [(14, 82), (14, 196)], "#b8c2d8", 2, 1)
    pair(lambda x: s.add("circle", cx=x, cy=208, r=6, fill="#4b4560", stroke=INK, stroke_width=2.5), 16)
    s.add("circle", cx=C, cy=212, r=7, fill="#4b4560", stroke=INK, stroke_width=2.5)
    glass_d(s, sym_d([(0, 34), (12, 38), (12, 46), (0, 44)]))
    pair(lambda x: s.add("rect", x=x - 10, y=170, width=20, height=8, rx=2, fill=o, stroke=INK, stroke_width=2), 54)


def p32(s):
    """Launch stack: orbiter riding an orange tank between two boosters."""
    w, o, k, r = "#f6f8fd", "#ff8c2e", "#2c2b3a", "#ff4b4b"
    for dx, ln in ((48, 28), (0, 30), (14, 24)):
        pair(lambda x: flame(s, x, 226 if dx == 48 else 220, 20 if dx == 48 else 14, ln), dx)
    sym(s, [(0, 8), ("C", 20, 12, 28, 40, 28, 70), (28, 220), (0, 222)], fill_cyl(s, o))
    mir(s, [(48, 22), ("C", 56, 26, 60, 40, 60, 56), (60, 222), (36, 222), (36, 56), ("C", 36, 40, 40, 26, 48, 22)],
        fill_cyl(s, w))
    mir(s, [(48, 22), ("C", 53, 24, 57, 32, 59, 42), (37, 42), ("C", 39, 32, 43, 24, 48, 22)], fill_cyl(s, r), sw=3)
    pair(lambda x: s.add("rect", x=x - 12, y=200, width=24, height=8, fill=r, stroke=INK, stroke_width=2.5), 48)
    P(s, sym_d([(0, 74), (22, 126), (84, 190), (84, 210), (0, 210)]), fill_wing(s, w))
    P(s, mir_d([(22, 126), (84, 190), (84, 210), (74, 210), (74, 196), (18, 136)]), fill_wing(s, k), 3)
    sym(s, [(0, 56), ("C", 12, 58, 17, 74, 17, 92), (18, 206), (0, 208)], fill_cyl(s, w))
    P(s, sym_d([(0, 56), ("C", 8, 57, 12, 64, 14, 72), ("Q", 7, 70, 0, 70)]), fill_cyl(s, k), 3)
    glass_d(s, sym_d([(0, 72), (10, 76), (10, 82), (0, 80)]))
    line(s, [(0, 100), (0, 196)], "#b8c2d8", 2.5, 1)
    line(s, [(-5, 20), (-5, 52)], w=3.5, op=0.7)
    line(s, [(42, 60), (42, 190)], w=3.5, op=0.7, mirror=False)
    line(s, [(-54, 60), (-54, 190)], w=3.5, op=0.7)


def p33(s):
    """Star fighter: white and red, split wings with wingtip cannons."""
    w, r, g = "#f4f6fb", "#ff3347", "#8792b0"
    for dx in (20, 36):
        pair(lambda x: flame(s, x, 200, 14, 30, "pink"), dx)
    mir(s, [(16, 150), (108, 132), (112, 142), (18, 172)], fill_wing(s, w))
    mir(s, [(16, 170), (108, 182), (108, 194), (18, 190)], fill_wing(s, dark(w, 0.12)))
    mir(s, [(70, 140), (108, 132), (112, 142), (74, 152)], r, sw=3)
    pair(lambda x: s.add("rect", x=x - 4, y=76, width=8, height=70, rx=3, fill=fill_cyl(s, g), stroke=INK,
                         stroke_width=3), 110)
    pair(lambda x: s.add("rect", x=x - 3, y=150, width=6, height=50, rx=3, fill=fill_cyl(s, g), stroke=INK,
                         stroke_width=3), 108)
    pair(lambda x: s.add("circle", cx=x, cy=76, r=4, fill="#ff9aa5", stroke=INK, stroke_width=2), 110)
    for dx in (20, 36):
        mir(s, [(dx - 7, 140), (dx + 7, 140), (dx + 7, 200), (dx - 7, 200)], fill_cyl(s, w), sw=3.5)
    sym(s, [(0, 10), ("C", 6, 30, 12, 70, 14, 110), (20, 140), (20, 200), (0, 204)], fill_cyl(s, w))
    s.add("rect", x=C - 20, y=160, width=40, height=10, fill=r, stroke=INK, stroke_width=3)
    line(s, [(0, 30), (0, 100)], r, 4, 1)
    glass(s, C, 120, 10, 16)


def p34(s):
    """Halo ship: cyan and magenta, a ring wing around a slim body."""
    cy_, m, w = "#2fd6f0", "#ff4fc8", "#ffffff"
    ring = ring_d(128, 136, 92, 70)
    s.add("path", d=ring, fill=s.lin([(0, light(cy_, 0.4)), (50, cy_), (100, dark(cy_, 0.35))]),
          fill_rule="evenodd", stroke=INK, stroke_width=W)
    for x, y in circle_pts(128, 136, 81, 12):
        s.add("circle", cx=x, cy=y, r=4, fill=m, stroke=INK, stroke_width=1.5)
    flame(s, C, 206, 26, 40, "blue")
    mir(s, [(14, 120), (78, 136), (78, 150), (16, 156)], fill_wing(s, m))
    sym(s, [(0, 14), ("C", 14, 24, 22, 60, 22, 100), (22, 196), (14, 208), (0, 208)], fill_cyl(s, w))
    s.add("rect", x=C - 22, y=150, width=44, height=10, fill=m, stroke=INK, stroke_width=3)
    nozzle(s, C, 206, 26, 9)
    glass(s, C, 80, 12, 24)
    line(s, [(0, 20), (0, 50)], m, 4, 1)


def p35(s):
    """Twin-hull cruiser: royal purple with gold, glowing engines."""
    p, g, c = "#7a35c8", "#ffcf3d", "#6cf2ff"
    for dx in (40, 56):
        pair(lambda x: flame(s, x, 222, 14, 30, "pink"), dx)
    sym(s, [(0, 96), (110, 130), ("Q", 118, 134, 114, 146), (106, 160), (0, 150)], fill_wing(s, p))
    mir(s, [(84, 122), (110, 130), ("Q", 118, 134, 114, 146), (106, 160), (90, 158)], fill_wing(s, g), sw=3)
    mir(s, [(48, 24), ("C", 60, 28, 66, 60, 66, 90), (66, 222), (30, 222), (30, 90), ("C", 30, 60, 36, 28, 48, 24)],
        fill_cyl(s, p))
    mir(s, [(30, 110), (66, 110), (66, 118), (30, 118)], g, sw=2.5)
    for dx in (40, 56):
        pair(lambda x: s.add("circle", cx=x, cy=220, r=6, fill=c, stroke=INK, stroke_width=2.5), dx)
    pair(lambda x: glass(s, x, 60, 7, 16), 48)
    sym(s, [(0, 40), ("C", 12, 44, 18, 60, 18, 80), (18, 170), (0, 176)], fill_cyl(s, light(p, 0.25)))
    glass(s, C, 94, 10, 22)
    star_mark(s, C, 148, 10, g)
    line(s, [(-60, 90), (-60, 200)], w=3.5, op=0.5)
    line(s, [(36, 90), (36, 200)], w=3.5, op=0.5)


# ---------------------------------------------------------------- level 36-40: beyond

def saucer(s, cx, cy, r, col, rim, dome, nlights, light_cols):
    s.add("circle", cx=cx, cy=cy, r=r, fill=fill_ball(s, col), stroke=INK, stroke_width=W)
    s.add("circle", cx=cx, cy=cy, r=r * 0.78, fill="none", stroke=rim, stroke_width=r * 0.12)
    s.add("circle", cx=cx, cy=cy, r=r * 0.78, fill="none", stroke=INK, stroke_width=2, stroke_opacity=0.5)
    lights(s, cx, cy, r * 0.9, nlights, light_cols, r * 0.06)
    s.add("circle", cx=cx, cy=cy, r=r * 0.46, fill=fill_ball(s, dark(col, 0.15)), stroke=INK, stroke_width=4)
    s.add("circle", cx=cx, cy=cy, r=r * 0.36, fill=s.rad([(0, "#ffffff"), (35, light(dome, 0.3)), (100, dark(dome, 0.3))],
                                                          36, 30, 75), stroke=INK, stroke_width=4)
    s.add("ellipse", cx=cx - r * 0.12, cy=cy - r * 0.15, rx=r * 0.1, ry=r * 0.07, fill="#ffffff", fill_opacity=0.85)


def p36(s):
    """Saucer: silver with a green dome and a ring of lights."""
    saucer(s, C, 132, 100, "#cfd8e3", "#7d8aa8", "#7dff3a", 10, ["#ffe14d", "#ff5a5a"])
    s.add("path", d=path_d([(C - 12, 36), (C, 22), (C + 12, 36)]), fill="#ffe14d", stroke=INK, stroke_width=3)
    # a friendly pilot
    s.add("circle", cx=C, cy=136, r=12, fill=fill_ball(s, "#6ee05a"), stroke=INK, stroke_width=3)
    pair(lambda x: s.add("circle", cx=x, cy=134, r=3.2, fill=INK), 5)


def p37(s):
    """Bigger saucer: violet with pink lights and three pods."""
    v, pk = "#8b5cf6", "#ff5fbf"
    for a in (-90, 30, 150):
        (x, y), = circle_pts(C, 134, 96, 1, a)
        s.add("circle", cx=x, cy=y, r=22, fill=fill_ball(s, pk), stroke=INK, stroke_width=4)
        s.add("circle", cx=x, cy=y, r=9, fill="#fff0fb", stroke=INK, stroke_width=2.5)
    saucer(s, C, 134, 92, v, "#c7a4ff", "#ff8ae0", 12, ["#ffffff", pk, "#7df9ff"])
    sparkle(s, C + 18, 116, 9)


def p38(s):
    """Crescent ship: teal with gold-tipped horns pointing ahead and a glowing core."""
    t, g = "#14d8b0", "#ffc83d"
    flame(s, C, 200, 40, 40, "green")
    d = ("M52 28 C40 90 70 150 128 150 C186 150 216 90 204 28 C238 70 244 130 214 178 "
         "C194 208 162 220 128 220 C94 220 62 208 42 178 C12 130 18 70 52 28 Z")
    P(s, d, s.lin([(0, light(t, 0.35)), (60, t), (100, dark(t, 0.35))]))
    line(s, [(-70, 50), (-72, 96), (-50, 128), (0, 140), (50, 128), (72, 96), (70, 50)], g, 4, 0.95)
    pair(lambda x: s.add("circle", cx=x, cy=36, r=7, fill=fill_ball(s, g), stroke=INK, stroke_width=2.5), 74)
    line(s, [(-84, 170), (0, 204), (84, 170)], g, 4, 0.9)
    s.add("circle", cx=C, cy=150, r=44, fill=fill_ball(s, dark(t, 0.1)), stroke=INK, stroke_width=W)
    s.add("circle", cx=C, cy=150, r=28, fill=s.rad([(0, "#ffffff"), (40, "#fff3a0"), (100, g)], 40, 35, 70),
          stroke=INK, stroke_width=4)
    sparkle(s, C - 8, 140, 10)
    for x, y in ((60, 120), (196, 120), (78, 176), (178, 176)):
        s.add("circle", cx=x, cy=y, r=10, fill=g, fill_opacity=0.3)
        s.add("circle", cx=x, cy=y, r=5.5, fill=fill_ball(s, g), stroke=INK, stroke_width=2)


def p39(s):
    """Golden mothership: tiers of gold, six domes, many lights."""
    g, w, c = "#ffc21a", "#fff3c4", "#61e8ff"
    for x, y in circle_pts(C, 132, 104, 8, -67.5):
        s.add("path", d=path_d([(C + (x - C) * 0.8 - 8, y), (C + (x - C) * 1.14, 132 + (y - 132) * 1.14),
                                (C + (x - C) * 0.8 + 8, y)]), fill=fill_wing(s, g), stroke=INK, stroke_width=3)
    s.add("circle", cx=C, cy=132, r=104, fill=fill_ball(s, g), stroke=INK, stroke_width=W)
    s.add("circle", cx=C, cy=132, r=84, fill=fill_ball(s, light(g, 0.2)), stroke=INK, stroke_width=3.5)
    for x, y in circle_pts(C, 132, 94, 16):
        s.add("circle", cx=x, cy=y, r=4, fill=c, stroke=INK, stroke_width=1.5)
    for x, y in circle_pts(C, 132, 62, 6):
        s.add("circle", cx=x, cy=y, r=14, fill=s.rad([(0, "#ffffff"), (40, c), (100, "#1f7fd0")], 36, 30, 75),
              stroke=INK, stroke_width=3)
    s.add("circle", cx=C, cy=132, r=36, fill=fill_ball(s, w), stroke=INK, stroke_width=4)
    s.add("path", d=star_d(C, 132, 26, 11, 5, round_=0.18), fill=s.lin([(0, "#fffbe0"), (100, g)]), stroke=INK,
          stroke_width=3)
    sparkle(s, C + 50, 80, 10)
    sparkle(s, C - 60, 190, 7)


def p40(s):
    """Legend: rainbow star ship with a diamond core, orbiting ring and sparkles."""
    rb = s.lin([(0, "#ff4d6d"), (20, "#ffa13d"), (40, "#ffe14d"), (60, "#4de08a"), (80, "#3db8ff"), (100, "#a55bff")],
               0, 0, 100, 100)
    s.add("path", d=star_d(C, 132, 118, 62, 8, -90, round_=0.12), fill=rb, stroke=INK, stroke_width=W)
    s.add("path", d=star_d(C, 132, 96, 54, 8, -90, round_=0.12), fill="#ffffff", fill_opacity=0.35)
    ring = ring_d(128, 132, 60, 46)
    s.add("path", d=ring, fill=s.lin([(0, "#ffffff"), (50, "#fff0a8"), (100, "#ffb820")]), fill_rule="evenodd",
          stroke=INK, stroke_width=3.5)
    # diamond core, faceted
    top, mid, bot = 96, 118, 176
    s.add("path", d=path_d([(C - 34, mid), (C - 18, top), (C + 18, top), (C + 34, mid), (C, bot)]),
          fill=s.lin([(0, "#e9fdff"), (50, "#7fe6ff"), (100, "#2e7be6")], 0, 0, 100, 100), stroke=INK, stroke_width=4)
    s.add("path", d=path_d([(C - 34, mid), (C + 34, mid)], close=False), fill="none", stroke=INK, stroke_width=2.5)
    s.add("path", d=path_d([(C - 18, top), (C - 10, mid), (C, bot), (C + 10, mid), (C + 18, top)], close=False),
          fill="none", stroke=INK, stroke_width=2, stroke_opacity=0.6)
    s.add("path", d=path_d([(C - 18, top), (C - 10, mid), (C - 34, mid)]), fill="#ffffff", fill_opacity=0.7)
    for x, y, r in ((C + 74, 60, 12), (C - 78, 196, 9), (C + 80, 206, 7), (C - 20, 34, 7)):
        sparkle(s, x, y, r)
