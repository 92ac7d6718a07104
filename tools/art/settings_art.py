"""Sprites of the settings and language panels: the six flags and the switches."""

from svgkit import Svg, star_d, dark, light

INK = "#2a2140"
W, H = 192, 128  # flags, 3:2


def _flag_frame(s):
    """Rounded outline and a soft shine over a flag."""
    s.add("rect", x=3, y=3, width=W - 6, height=H - 6, rx=14, fill="none", stroke=INK, stroke_width=6)
    s.add("rect", x=10, y=9, width=W - 20, height=36, rx=10, fill="#ffffff", fill_opacity=0.18)


def _stripes(colours, vertical):
    s = Svg(W, H)
    s.add("rect", x=3, y=3, width=W - 6, height=H - 6, rx=14, fill=colours[0])
    n = len(colours)
    for i, c in enumerate(colours[1:], start=1):
        if vertical:
            x = 3 + (W - 6) * i / n
            w = (W - 6) / n if i < n - 1 else W - 3 - x
            s.add("rect", x=x, y=3, width=w, height=H - 6, rx=14 if i == n - 1 else 0, fill=c)
            if i == n - 1:
                s.add("rect", x=x, y=3, width=w / 2, height=H - 6, fill=c)
        else:
            y = 3 + (H - 6) * i / n
            h = (H - 6) / n if i < n - 1 else H - 3 - y
            s.add("rect", x=3, y=y, width=W - 6, height=h, rx=14 if i == n - 1 else 0, fill=c)
            if i == n - 1:
                s.add("rect", x=3, y=y, width=W - 6, height=h / 2, fill=c)
    _flag_frame(s)
    return s.text()


def flag_fr():
    return _stripes(["#1f4fb5", "#ffffff", "#e6323c"], vertical=True)


def flag_de():
    return _stripes(["#1b1b1b", "#dd2b2b", "#ffcc22"], vertical=False)


def flag_ru():
    return _stripes(["#ffffff", "#1f56c2", "#d9302e"], vertical=False)


def flag_ja():
    s = Svg(W, H)
    s.add("rect", x=3, y=3, width=W - 6, height=H - 6, rx=14, fill="#ffffff")
    s.add("circle", cx=W / 2, cy=H / 2, r=34, fill="#d5243a")
    _flag_frame(s)
    return s.text()


def flag_zh():
    s = Svg(W, H)
    s.add("rect", x=3, y=3, width=W - 6, height=H - 6, rx=14, fill="#df2a25")
    s.add("path", d=star_d(46, 42, 22, 9), fill="#ffde00")
    for cx, cy in ((84, 18), (98, 34), (98, 56), (84, 72)):
        s.add("path", d=star_d(cx, cy, 8, 3.2), fill="#ffde00")
    _flag_frame(s)
    return s.text()


def flag_en():
    s = Svg(W, H)
    s.add("rect", x=3, y=3, width=W - 6, height=H - 6, rx=14, fill="#1f3f8f")
    # Diagonals, white and red, then the cross.
    # Kept inside the rounded corners.
    for a, b in (((12, 9), (W - 12, H - 9)), ((W - 12, 9), (12, H - 9))):
        s.add("line", x1=a[0], y1=a[1], x2=b[0], y2=b[1], stroke="#ffffff", stroke_width=24)
        s.add("line", x1=a[0], y1=a[1], x2=b[0], y2=b[1], stroke="#d32f3a", stroke_width=8)
    s.add("rect", x=3, y=H / 2 - 20, width=W - 6, height=40, fill="#ffffff")
    s.add("rect", x=W / 2 - 20, y=3, width=40, height=H - 6, fill="#ffffff")
    s.add("rect", x=3, y=H / 2 - 12, width=W - 6, height=24, fill="#d32f3a")
    s.add("rect", x=W / 2 - 12, y=3, width=24, height=H - 6, fill="#d32f3a")
    _flag_frame(s)
    return s.text()


def switch_track(on):
    """The track a switch's knob slides in: green when on, grey when off."""
    w, h = 200, 84
    col = "#4cc85a" if on else "#a3a9b8"
    s = Svg(w, h)
    s.add("rect", x=4, y=8, width=w - 8, height=h - 10, rx=(h - 10) / 2, fill="#1e1436", fill_opacity=0.25)
    s.add("rect", x=4, y=4, width=w - 8, height=h - 12, rx=(h - 12) / 2, fill=s.lin([(0, dark(col, 0.25)), (100, light(col, 0.15))]),
          stroke=INK, stroke_width=4)
    s.add("rect", x=18, y=12, width=w - 36, height=14, rx=7, fill="#ffffff", fill_opacity=0.2)
    return s.text()


def switch_knob():
    s = Svg(84, 84)
    s.add("circle", cx=42, cy=46, r=36, fill="#1e1436", fill_opacity=0.25)
    s.add("circle", cx=42, cy=40, r=35, fill=s.lin([(0, "#ffffff"), (100, "#d6dbe8")]), stroke=INK, stroke_width=4)
    s.add("ellipse", cx=42, cy=26, rx=20, ry=9, fill="#ffffff", fill_opacity=0.7)
    return s.text()


def all_sprites():
    return {
        "flag_zh": flag_zh(), "flag_en": flag_en(), "flag_fr": flag_fr(), "flag_de": flag_de(),
        "flag_ru": flag_ru(), "flag_ja": flag_ja(),
        "switch_on": switch_track(True), "switch_off": switch_track(False), "switch_knob": switch_knob(),
    }


DESCRIPTIONS = {
    "flag_zh": "Flag for Chinese: red with a large and four small yellow stars.",
    "flag_en": "Flag for English: blue with white and red crosses and diagonals.",
    "flag_fr": "Flag for French: blue, white and red upright stripes.",
    "flag_de": "Flag for German: black, red and gold bands.",
    "flag_ru": "Flag for Russian: white, blue and red bands.",
    "flag_ja": "Flag for Japanese: white with a red disc.",
    "switch_on": "Switch track when on: green pill.",
    "switch_off": "Switch track when off: grey pill.",
    "switch_knob": "White round knob of a switch.",
}
