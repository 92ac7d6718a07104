"""Tiny SVG writer shared by the art generators.

Everything emitted stays inside what the game's SVG loader understands: basic shapes, paths,
groups with transforms, and gradients in percentages (bounding box) or user space. Radial
gradients are only put on square-bounded shapes (circles), because the loader draws bounding-box
radials as circles; elliptic glows are circles scaled by a transform.
"""

import math


def _num(v):
    if isinstance(v, float):
        s = f"{v:.2f}".rstrip("0").rstrip(".")
        return "0" if s == "-0" else s
    return str(v)


# ---------------------------------------------------------------- colours

def rgb(c):
    c = c.lstrip("#")
    if len(c) == 3:
        c = "".join(ch * 2 for ch in c)
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def hexc(t):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in t)


def mix(a, b, t):
    ra, rb = rgb(a), rgb(b)
    return hexc(tuple(x + (y - x) * t for x, y in zip(ra, rb)))


def light(c, t):
    return mix(c, "#ffffff", t)


def dark(c, t):
    # Darken towards a deep violet rather than black: shading stays rich, never muddy.
    return mix(c, "#1e1436", t)


INK = "#2a2140"  # the one outline colour of the whole set


def ink_of(c):
    return mix(c, INK, 0.78)


# ---------------------------------------------------------------- document

class Svg:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self._grad = {}

    # gradients are de-duplicated by their content
    def _gid(self, key, text_fn):
        if key in self._grad:
            return self._grad[key]
        gid = "g%d" % len(self._grad)
        self._grad[key] = gid
        self.defs.append(text_fn(gid))
        return gid

    @staticmethod
    def _stops(stops):
        out = []
        for s in stops:
            off, col = s[0], s[1]
            op = s[2] if len(s) > 2 else 1
            a = f'<stop offset="{_num(float(off))}%" stop-color="{col}"'
            if op != 1:
                a += f' stop-opacity="{_num(float(op))}"'
            out.append(a + "/>")
        return "".join(out)

    def lin(self, stops, x1=0, y1=0, x2=0, y2=100, user=False):
        """Linear gradient. Coordinates are percentages of the shape's box, or user units."""
        key = ("L", tuple(map(tuple, stops)), x1, y1, x2, y2, user)

        def text(gid):
            if user:
                co = (f'gradientUnits="userSpaceOnUse" x1="{_num(x1)}" y1="{_num(y1)}" '
                      f'x2="{_num(x2)}" y2="{_num(y2)}"')
            else:
                co = (f'x1="{_num(x1)}%" y1="{_num(y1)}%" x2="{_num(x2)}%" y2="{_num(y2)}%"')
            return f'<linearGradient id="{gid}" {co}>{self._stops(stops)}</linearGradient>'
        return "url(#%s)" % self._gid(key, text)

    def rad(self, stops, cx=50, cy=50, r=50, user=False):
        key = ("R", tuple(map(tuple, stops)), cx, cy, r, user)

        def text(gid):
            if user:
                co = f'gradientUnits="userSpaceOnUse" cx="{_num(cx)}" cy="{_num(cy)}" r="{_num(r)}"'
            else:
                co = f'cx="{_num(cx)}%" cy="{_num(cy)}%" r="{_num(r)}%"'
            return f'<radialGradient id="{gid}" {co}>{self._stops(stops)}</radialGradient>'
        return "url(#%s)" % self._gid(key, text)

    def add(self, tag, **a):
        self.body.append(el(tag, **a))

    def raw(self, s):
        self.body.append(s)

    def open_g(self, **a):
        self.body.append(el("g", _open=True, **a))

    def close_g(self):
        self.body.append("</g>")

    def text(self):
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
                f'viewBox="0 0 {self.w} {self.h}">')
        parts = [head]
        if self.defs:
            parts.append("<defs>")
            parts.extend(self.defs)
            parts.append("</defs>")
        parts.extend(self.body)
        parts.append("</svg>")
        return "\n".join(parts) + "\n"


def el(tag, _open=False, _text=None, **a):
    attrs = []
    for k, v in a.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        attrs.append(f'{k}="{_num(v)}"')
    s = "<" + tag + ("" if not attrs else " " + " ".join(attrs))
    if _open:
        return s + ">"
    if _text is not None:
        return s + ">" + _text + "</" + tag + ">"
    return s + "/>"


# ---------------------------------------------------------------- paths

def _fmt_pts(*xy):
    return " ".join(_num(float(v)) for v in xy)


def path_d(pts, close=True):
    """pts: (x, y) start, then (x, y) lines, ('Q', cx, cy, x, y) or ('C', ...) curves."""
    out = ["M" + _fmt_pts(*pts[0])]
    for p in pts[1:]:
        if isinstance(p[0], str):
            out.append(p[0] + _fmt_pts(*p[1:]))
        else:
            out.append("L" + _fmt_pts(*p))
    if close:
        out.append("Z")
    return " ".join(out)


def sym_d(pts, cx=128.0):
    """Closed path symmetric about x = cx. pts give the right half as (dx, y) offsets, from the
    top of the axis down to the bottom; the left half is the mirror image walked back up."""
    def ab(dx, y):
        return (cx + dx, y)

    def mir(dx, y):
        return (cx - dx, y)

    segs = []  # (kind, [points...]) with absolute right-side points
    start = pts[0]
    prev = start
    for p in pts[1:]:
        if isinstance(p[0], str):
            kind = p[0]
            nums = p[1:]
            pp = [(nums[i], nums[i + 1]) for i in range(0, len(nums), 2)]
        else:
            kind, pp = "L", [p]
        segs.append((kind, prev, pp))
        prev = pp[-1]
    d = ["M" + _fmt_pts(*ab(*start))]
    for kind, _, pp in segs:
        d.append(kind + " ".join(_fmt_pts(*ab(*q)) for q in pp))
    # back along the mirror
    d.append("L" + _fmt_pts(*mir(*prev)))
    for kind, p0, pp in reversed(segs):
        ctrl = pp[:-1][::-1]
        d.append(kind + " ".join(_fmt_pts(*mir(*q)) for q in ctrl + [p0]))
    d.append("Z")
    return " ".join(d)


def star_d(cx, cy, r_out, r_in, n=5, rot=-90.0, round_=0.0):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    if round_ <= 0:
        return "M" + " L".join(_fmt_pts(*p) for p in pts) + " Z"
    # rounded tips: cut each corner and bridge with a quadratic through the corner
    d = []
    m = len(pts)
    for i in range(m):
        p0, p1, p2 = pts[i - 1], pts[i], pts[(i + 1) % m]
        a = (p1[0] + (p0[0] - p1[0]) * round_, p1[1] + (p0[1] - p1[1]) * round_)
        b = (p1[0] + (p2[0] - p1[0]) * round_, p1[1] + (p2[1] - p1[1]) * round_)
        d.append(("M" if i == 0 else "L") + _fmt_pts(*a))
        d.append("Q" + _fmt_pts(*p1) + " " + _fmt_pts(*b))
    return " ".join(d) + " Z"


def rounded_rect_d(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return (f"M{_fmt_pts(x + r, y)} H{_num(float(x + w - r))} "
            f"A{_fmt_pts(r, r)} 0 0 1 {_fmt_pts(x + w, y + r)} V{_num(float(y + h - r))} "
            f"A{_fmt_pts(r, r)} 0 0 1 {_fmt_pts(x + w - r, y + h)} H{_num(float(x + r))} "
            f"A{_fmt_pts(r, r)} 0 0 1 {_fmt_pts(x, y + h - r)} V{_num(float(y + r))} "
            f"A{_fmt_pts(r, r)} 0 0 1 {_fmt_pts(x + r, y)} Z")


def circle_pts(cx, cy, r, n, rot=-90.0):
    return [(cx + r * math.cos(math.radians(rot + 360.0 * i / n)),
             cy + r * math.sin(math.radians(rot + 360.0 * i / n))) for i in range(n)]


# ---------------------------------------------------------------- common fills

def fill_cyl(svg, c, k=1.0):
    """Cylinder shading across x: a body lit from the upper left."""
    return svg.lin([(0, dark(c, 0.30 * k)), (28, light(c, 0.38 * k)), (52, c), (100, dark(c, 0.34 * k))],
                   0, 0, 100, 0)


def fill_wing(svg, c, k=1.0):
    """Front-to-back shading: bright leading edge, darker trailing edge."""
    return svg.lin([(0, light(c, 0.30 * k)), (45, c), (100, dark(c, 0.28 * k))], 0, 0, 0, 100)


def fill_top(svg, c, k=1.0):
    return svg.lin([(0, light(c, 0.35 * k)), (55, c), (100, dark(c, 0.30 * k))], 0, 0, 0, 100)


def fill_ball(svg, c, k=1.0):
    return svg.rad([(0, light(c, 0.55 * k)), (45, c), (100, dark(c, 0.32 * k))], 38, 32, 68)


def fill_glass(svg):
    return svg.rad([(0, "#f2fdff"), (30, "#9fe3fb"), (70, "#3a8fd0"), (100, "#1c4f91")], 36, 28, 75)


def soft_glow(svg, cx, cy, rx, ry, color, op=0.35):
    """An elliptic soft blob drawn as a scaled circle (keeps the radial elliptic)."""
    f = svg.rad([(0, color, op), (55, color, op * 0.45), (100, color, 0)])
    svg.add("circle", cx=0, cy=0, r=1.0, fill=f,
            transform=f"translate({_num(float(cx))} {_num(float(cy))}) scale({_num(float(rx))} {_num(float(ry))})")


# ---------------------------------------------------------------- digits drawn as strokes
# The game's SVG loader draws no text, so numbers are also drawn as stroked paths in a 10 x 16 box.

DIGITS = {
    "0": "M5 0 C8.6 0 10 3.6 10 8 C10 12.4 8.6 16 5 16 C1.4 16 0 12.4 0 8 C0 3.6 1.4 0 5 0 Z",
    "1": "M1.6 3.4 L6 0.2 L6 16",
    "2": "M0.6 3.8 C1.2 1.2 3 0 5.2 0 C8 0 9.6 1.8 9.6 4.3 C9.6 7.2 7 8.9 4.6 10.9 L0.4 15.8 L10 15.8",
    "3": "M0.8 1.6 C2 0.5 3.4 0 5 0 C7.9 0 9.5 1.7 9.5 4 C9.5 6.4 7.6 7.7 4.6 7.7 "
         "C8 7.7 10 9.4 10 11.9 C10 14.5 7.9 16 5 16 C3.2 16 1.5 15.4 0.2 14.2",
    "4": "M7.6 16 L7.6 0.4 L0 11.2 L10 11.2",
    "5": "M9.2 0.2 L1.4 0.2 L0.8 7.2 C2 6.4 3.4 6 5 6 C8.2 6 10 8.2 10 11 C10 14 8 16 5 16 "
         "C3 16 1.4 15.3 0.2 14.1",
    "6": "M8.9 1.1 C7.9 0.4 6.7 0 5.4 0 C2 0 0 3.4 0 8.8 C0 13.6 2.1 16 5 16 C8 16 10 13.9 10 11 "
         "C10 8 8 6.2 5.2 6.2 C3 6.2 1 7.5 0.2 9.6",
    "7": "M0 0.2 L10 0.2 L3.8 16",
    "8": "M5 7.6 C2.5 7.6 0.8 6.1 0.8 3.8 C0.8 1.5 2.6 0 5 0 C7.4 0 9.2 1.5 9.2 3.8 C9.2 6.1 7.5 7.6 5 7.6 "
         "C2 7.6 0 9.3 0 11.8 C0 14.4 2.2 16 5 16 C7.8 16 10 14.4 10 11.8 C10 9.3 8 7.6 5 7.6 Z",
    "9": "M1.1 14.9 C2.1 15.6 3.3 16 4.6 16 C8 16 10 12.6 10 7.2 C10 2.4 7.9 0 5 0 C2 0 0 2.1 0 5 "
         "C0 8 2 9.8 4.8 9.8 C7 9.8 9 8.5 9.8 6.4",
}


def draw_number(svg, text, cx, cy, height, color="#ffffff", ink=INK, weight=0.34, ink_extra=0.7):
    """Centred number of stroked digits. weight is the stroke width relative to the digit width."""
    s = height / 16.0
    gap = 2.6
    n = len(text)
    total = n * 10 + (n - 1) * gap
    x0 = cx - total * s / 2
    y0 = cy - 8 * s
    sw = 10 * weight           # in digit units
    for layer in ("ink", "face"):
        for i, ch in enumerate(text):
            tx = x0 + i * (10 + gap) * s
            tr = f"translate({_num(float(tx))} {_num(float(y0))}) scale({_num(float(s))})"
            if layer == "ink":
                svg.add("path", d=DIGITS[ch], fill="none", stroke=ink, stroke_width=sw + 10 * weight * ink_extra * 2,
                        stroke_linecap="round", stroke_linejoin="round", transform=tr)
            else:
                svg.add("path", d=DIGITS[ch], fill="none", stroke=color, stroke_width=sw,
                        stroke_linecap="round", stroke_linejoin="round", transform=tr)


# ---------------------------------------------------------------- dashes
# The loader's own dashing is unreliable (stray strokes across closed shapes), so dashed lines are
# cut into separate short strokes here.

def sym_segs(pts, cx=128.0):
    """The absolute segment list (path_d format) of sym_d's shape."""
    segs = []
    start = pts[0]
    prev = start
    for p in pts[1:]:
        if isinstance(p[0], str):
            nums = p[1:]
            segs.append((p[0], [(nums[i], nums[i + 1]) for i in range(0, len(nums), 2)], prev))
        else:
            segs.append(("L", [p], prev))
        prev = (segs[-1][1][-1])
    out = [(cx + start[0], start[1])]
    for kind, pp, _ in segs:
        flat = [v for q in pp for v in (cx + q[0], q[1])]
        out.append(tuple(flat) if kind == "L" else (kind, *flat))
    out.append((cx - prev[0], prev[1]))
    for kind, pp, p0 in reversed(segs):
        ctrl = pp[:-1][::-1] + [p0]
        flat = [v for q in ctrl for v in (cx - q[0], q[1])]
        out.append(tuple(flat) if kind == "L" else (kind, *flat))
    return out


def flatten(segs, steps=16):
    """Points along a path_d-style segment list; curves are sampled."""
    pts = [segs[0]]
    cur = segs[0]
    for s in segs[1:]:
        if isinstance(s[0], str):
            n = s[1:]
            if s[0] == "Q":
                c, e = (n[0], n[1]), (n[2], n[3])
                for i in range(1, steps + 1):
                    t = i / steps
                    pts.append(((1 - t) ** 2 * cur[0] + 2 * (1 - t) * t * c[0] + t * t * e[0],
                                (1 - t) ** 2 * cur[1] + 2 * (1 - t) * t * c[1] + t * t * e[1]))
            else:
                c1, c2, e = (n[0], n[1]), (n[2], n[3]), (n[4], n[5])
                for i in range(1, steps + 1):
                    t = i / steps
                    a, b, c, d = (1 - t) ** 3, 3 * (1 - t) ** 2 * t, 3 * (1 - t) * t * t, t ** 3
                    pts.append((a * cur[0] + b * c1[0] + c * c2[0] + d * e[0],
                                a * cur[1] + b * c1[1] + c * c2[1] + d * e[1]))
            cur = e
        else:
            pts.append(s)
            cur = s
    return pts


def rounded_rect_pts(x, y, w, h, r, steps=8):
    pts = []
    for cx, cy, a0 in ((x + w - r, y + r, -90), (x + w - r, y + h - r, 0), (x + r, y + h - r, 90),
                       (x + r, y + r, 180)):
        for i in range(steps + 1):
            a = math.radians(a0 + 90.0 * i / steps)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def dashes_d(pts, dash, gap, closed=True, phase=0.0):
    """Cuts a polyline into dashes; returns one path of separate open strokes."""
    if closed:
        pts = list(pts) + [pts[0]]
    # fit a whole number of dash periods on a closed outline so that the seam does not show
    total = sum(math.dist(pts[i], pts[i + 1]) for i in range(len(pts) - 1))
    period = dash + gap
    if closed and total > 0:
        k = max(1, round(total / period))
        scale = total / (k * period)
        dash, gap = dash * scale, gap * scale
        period = dash + gap
    out = []
    pos = -phase
    cur = []
    on = None
    for i in range(len(pts) - 1):
        a, b = pts[i], pts[i + 1]
        seg = math.dist(a, b)
        if seg == 0:
            continue
        t0 = 0.0
        while t0 < seg:
            m = (pos + t0) % period
            is_on = m < dash
            left = (dash - m) if is_on else (period - m)
            t1 = min(seg, t0 + left)
            p0 = (a[0] + (b[0] - a[0]) * t0 / seg, a[1] + (b[1] - a[1]) * t0 / seg)
            p1 = (a[0] + (b[0] - a[0]) * t1 / seg, a[1] + (b[1] - a[1]) * t1 / seg)
            if is_on:
                if on is not True:
                    cur = [p0]
                cur.append(p1)
            else:
                if on is True and len(cur) > 1:
                    out.append(cur)
                cur = []
            on = is_on
            t0 = t1 + 1e-9
        pos += seg
    if on and len(cur) > 1:
        out.append(cur)
    return " ".join("M" + " L".join(_fmt_pts(*p) for p in run) for run in out)
