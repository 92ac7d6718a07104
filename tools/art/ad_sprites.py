"""Sprites of the house ads and the desktop's share and rating overlays: the dim layer under a
modal, the promotion picture of the cards and the banner strip."""

from svgkit import Svg, INK, light, dark
from sprites import rr, gloss, stroke_path, fillp, sparkle

DESCRIPTIONS = {
    "overlay_dim": "Dark translucent layer stretched under a modal card (house ads, share sheet, rating prompt).",
    "ad_card_promo": "House ad picture: three planes climbing through a sunny sky over coins.",
    "ad_banner": "House banner strip: glossy purple band with a small gold plane at the left (a caption goes on it).",
}


def overlay_dim():
    s = Svg(90, 160)
    s.add("rect", x=0, y=0, width=90, height=160, fill="#0b0820", fill_opacity=0.62)
    return s.text()


def plane(s, x, y, k, body, wing):
    """A plane seen from below, nose up, centred on (x, y), k = size factor."""
    def p(pts):
        return "M" + " L".join(f"{x + a * k:.1f} {y + b * k:.1f}" for a, b in pts) + " Z"
    fillp(s, p([(-46, 4), (46, 4), (46, 16), (-46, 16)]), wing, sw=3)
    fillp(s, p([(-18, 46), (18, 46), (18, 54), (-18, 54)]), wing, sw=3)
    fillp(s, p([(0, -52), (9, -40), (10, 50), (-10, 50), (-9, -40)]), body, sw=3)
    s.add("circle", cx=round(x, 1), cy=round(y - 30 * k, 1), r=round(5 * k, 1), fill="#bfe9ff", stroke=INK,
          stroke_width=2)


def ad_card_promo():
    s = Svg(520, 340)
    rr(s, 4, 4, 512, 332, 36, s.lin([(0, "#5fc4ff"), (70, "#b7ecff"), (100, "#e8fbff")]), sw=4)
    s.add("circle", cx=420, cy=80, r=46, fill=s.lin([(0, "#fff3a0"), (100, "#ffc83a")]))
    for cx, cy, r in ((110, 90, 30), (150, 80, 38), (190, 92, 28), (330, 200, 26), (365, 192, 32)):
        s.add("circle", cx=cx, cy=cy, r=r, fill="#ffffff", fill_opacity=0.9)
    rr(s, 4, 262, 512, 74, 36, s.lin([(0, "#8fdc6a"), (100, "#4fae3f")]), sw=4)
    for i, x in enumerate((120, 200, 300, 390)):
        s.add("circle", cx=x, cy=290 - (i % 2) * 8, r=20, fill=s.lin([(0, "#fff08a"), (100, "#ffb21a")]),
              stroke=INK, stroke_width=3)
        s.add("circle", cx=x, cy=290 - (i % 2) * 8, r=11, fill="none", stroke=dark("#ffb21a", 0.2), stroke_width=3)
    plane(s, 150, 190, 1.0, "#ff6a4a", "#ffd24a")
    plane(s, 265, 130, 1.25, "#4a7dff", "#9fe3ff")
    plane(s, 380, 215, 0.9, "#a04ae8", "#ffb0f0")
    for x, y, r in ((70, 180, 14), (460, 170, 12), (250, 245, 10)):
        sparkle(s, x, y, r)
    gloss(s, 20, 10, 480, 60, 30, 0.35)
    return s.text()


def ad_banner():
    s = Svg(720, 96)
    col = "#7a3fd6"
    s.add("rect", x=0, y=0, width=720, height=96, fill=dark(col, 0.35))
    s.add("rect", x=0, y=4, width=720, height=92, fill=s.lin([(0, light(col, 0.25)), (100, col)]))
    s.add("rect", x=0, y=8, width=720, height=30, fill=s.lin([(0, "#ffffff", 0.35), (100, "#ffffff", 0)]))
    s.add("circle", cx=60, cy=50, r=36, fill=s.lin([(0, "#ffe06b"), (100, "#ffa41f")]), stroke=INK, stroke_width=4)
    plane(s, 60, 50, 0.5, "#ff6a4a", "#ffffff")
    stroke_path(s, "M0 4 H720", "#ffffff", 3, 0.4)
    return s.text()


def all_sprites():
    return {"overlay_dim": overlay_dim(), "ad_card_promo": ad_card_promo(), "ad_banner": ad_banner()}
