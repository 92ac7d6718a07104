#!/usr/bin/env python3
"""Writes every sprite of the game as an SVG file into data/art/.

Usage: tools/art/gen_art.py [output folder]   (default: data/art next to tools/)
"""

import os
import sys

sys.dont_write_bytecode = True  # keep the tools folder free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import challenge_sprites  # noqa: E402
import planes_frame  # noqa: E402
import settings_art  # noqa: E402
import sprites  # noqa: E402
import ad_sprites  # noqa: E402
import xml.etree.ElementTree as ET  # noqa: E402

NS = "{http://www.w3.org/2000/svg}"
ALLOWED = {"svg", "defs", "g", "path", "rect", "circle", "ellipse", "polygon", "polyline", "line",
           "linearGradient", "radialGradient", "stop", "text"}
GRAD_COORDS = ("x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy")


def check(name, text):
    """Keeps every file inside what the game's SVG loader draws correctly."""
    problems = []
    root = ET.fromstring(text)
    vb = root.get("viewBox", "").split()
    if len(vb) != 4 or vb[:2] != ["0", "0"] or root.get("width") != vb[2] or root.get("height") != vb[3]:
        problems.append("width/height must equal the viewBox size")
    for e in root.iter():
        tag = e.tag.replace(NS, "")
        if tag not in ALLOWED:
            problems.append(f"element <{tag}> is not drawn by the loader")
        if tag == "text" and not name.startswith(("plane_", "badge_")):
            problems.append("text is only kept in the plane level badges")
        if "stroke-dasharray" in e.attrib:
            problems.append("dashes are cut by hand (the loader's dashing leaves stray strokes)")
        if "style" in e.attrib or "filter" in e.attrib or "mask" in e.attrib or "clip-path" in e.attrib:
            problems.append(f"<{tag}> uses style, filter, mask or clip-path")
        for v in e.attrib.values():
            if "url(" in v and not v.startswith("url(#"):
                problems.append("external reference")
        if tag in ("linearGradient", "radialGradient") and e.get("gradientUnits") != "userSpaceOnUse":
            for k in GRAD_COORDS:
                if k in e.attrib and not e.get(k).endswith("%"):
                    problems.append(f"gradient {e.get('id')} has a unitless {k} (would draw flat)")
    if problems:
        raise SystemExit(f"{name}: " + "; ".join(sorted(set(problems))))


DESCRIPTIONS = {
    "box_normal": "Gift box, common: red with a yellow ribbon.",
    "box_rare": "Gift box, rare: blue with a white ribbon, dots and a soft blue glow.",
    "box_epic": "Gift box, epic: purple with a gold ribbon, stars, sparkles and a golden glow.",
    "box_shadow": "Soft elliptic shadow put under a box (or a plane) standing in a cell.",
    "icon_coin": "Gold coin with an embossed star (coin balance, coin rewards).",
    "icon_diamond": "Faceted blue diamond (diamond balance, diamond rewards).",
    "icon_coca": "Fizzy cola bottle with a crown cap and a plain star label (coca balance).",
    "icon_star": "Experience star.",
    "icon_lock": "Gold padlock (locked items and levels).",
    "icon_speedup": "Lightning bolt with speed lines (speed-up boost).",
    "icon_shop": "Shopping cart with goodies (plane shop).",
    "icon_wheel": "Lucky wheel with eight coloured segments and a pointer.",
    "icon_mission": "Clipboard with ticked tasks (missions).",
    "icon_settings": "Grey gear (settings).",
    "icon_bonus": "Parachute bringing a gift (bonus reward object).",
    "icon_challenge": "Gold trophy with a star on a purple base (challenge mode).",
    "icon_trash": "Blue-grey bin with a lid.",
    "icon_hand": "Tutorial pointer: white glove, index finger up; the fingertip (about x 52, y 8) is the touch point.",
    "cell": "Board cell base: light blue rounded tile with a sunken well and a faint stand circle.",
    "cell_outline": "Golden glow ring with corner sparkles, shown on cells whose plane matches the dragged one.",
    "cell_away": "Overlay for a cell whose plane is flying: dashed ring, faint blue tint, a plane climbing away.",
    "cell_locked": "Grey cell with a padlock: not yet in use at this player level.",
    "ghost": "Faint dashed plane silhouette left where a dragged plane came from (same framing as the planes).",
    "trash": "Discard cell: pink-red tile with a red bin.",
    "flight_line": "Runway strip (drop area of the flight line): asphalt, edge lights, threshold bars, side stripes; its middle band is left clear for the slot markers.",
    "slot_free": "Flight slot marker, free: dim dashed circle with a faint plane.",
    "slot_taken": "Flight slot marker, taken: glowing green disc with a white plane.",
    "end_line": "Chequered finish strip where a finished lap pays.",
    "track_tile": "Optional soft sky-lane tile, seamless left to right, for drawing the track.",
    "background": "Main scene backdrop: sky with clouds and sun, hills with a small hangar, tower and windsock, mown grass.",
    "fx_firework": "Colourful firework burst (rays, dots and a central flash).",
    "fx_sunshine": "Sixteen soft golden rays around a bright centre (spins behind rewards and merges).",
    "fx_coin_burst": "Seven coins scattered in a golden glow with sparkles.",
    "fx_sparkle": "Four-point sparkle with glow.",
    "hud_top_bar": "Top HUD bar: glossy blue with rounded bottom corners and a drop shadow.",
    "hud_counter": "Pill-shaped dark counter background (an icon sits over its left end, the number on it).",
    "hud_exp_bar_bg": "Experience bar trough.",
    "hud_exp_bar_fill": "Experience bar fill, green; same box as the trough (inset 6), crop it horizontally by the fill fraction.",
    "button_round": "Round glossy blue button (an icon goes on top).",
    "button_round_pressed": "The round button pressed: face lowered onto its rim, darker.",
    "button_wide": "Wide glossy green button (a caption goes on top).",
    "button_wide_pressed": "The wide button pressed.",
    "button_disabled": "Wide button, grey, for a button that cannot be used now.",
    "reward_button": "The big round get-reward button: orange with a gift, dashed inner ring and sparkles.",
    "reward_bar_bg": "Get-reward bar trough.",
    "reward_bar_fill": "Get-reward bar fill, golden; same box as the trough (inset 6), crop it by the fill fraction.",
    "panel_bg": "Dialog panel: blue frame around a cream sheet. 9-slice with 72 px corners on every side; edges are uniform along their length and the centre is flat.",
    "challenge_button": "Wide purple challenge button with a chequered flag emblem at the left (caption and level go to its right).",
    "icon_arrow_left": "White arrow pointing left (the challenge's steer-left button).",
    "icon_arrow_right": "White arrow pointing right (the challenge's steer-right button).",
    "icon_pause": "Two white bars (pause).",
    "icon_play": "White triangle (resume).",
    "icon_restart": "White circular arrow (play the challenge again).",
    "icon_home": "White house (back to the board).",
    "challenge_progress_bg": "Challenge progress bar trough: dark translucent pill with a white rim.",
    "challenge_progress_fill": "Challenge progress bar fill, sky blue; same box as the trough, stretched by the progress.",
}


def readme(files):
    lines = ["# Art", "",
             "Vector sprites of the game, one SVG per sprite; the file name is the sprite name. All files are",
             "written by `tools/art/gen_art.py` (run it from anywhere; it rewrites this folder and this file),",
             "so change the generator rather than the SVGs.", "",
             "Every file keeps to what the game's SVG loader draws: paths, basic shapes, groups with transforms",
             "and gradients in percentages or user space; no filters, masks, clip paths, styles or external",
             "references. `width` and `height` equal the viewBox size. The planes' level badges draw their",
             "number as stroked paths; the number is also kept as an invisible `<text>` for tools that read it.",
             "", "Planes look up, nose to the top of the screen; the badge sits in the top-left corner and its",
             "colour changes every five levels. On the track a plane turns with the path, so it is drawn",
             "from `plane_fly_NN` (no badge) with `badge_NN` kept upright beside it. Planes grow a little with their level (84 % to 96 % of full size).",
             "", "| sprite | viewBox | what it is |", "| --- | --- | --- |"]
    for name in sorted(files):
        vb = ET.fromstring(files[name]).get("viewBox").split()
        size = f"{vb[2]} x {vb[3]}"
        if name.startswith("plane_fly_"):
            desc = f"Plane level {int(name[10:])} without its badge, for the track (the badge is drawn upright beside it)."
        elif name.startswith("badge_"):
            desc = f"Level badge {int(name[6:])} alone."
        elif name.startswith("plane_"):
            desc = f"Plane level {int(name[6:])}. " + planes_frame.describe(int(name[6:]))
        else:
            desc = DESCRIPTIONS.get(name) or settings_art.DESCRIPTIONS.get(name) or ad_sprites.DESCRIPTIONS[name]
        lines.append(f"| `{name}` | {size} | {desc} |")
    return "\n".join(lines) + "\n"


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "data", "art")
    os.makedirs(out, exist_ok=True)
    files = {}
    for lv in range(1, planes_frame.count() + 1):
        files["plane_%02d" % lv] = planes_frame.plane_svg(lv)
        files["plane_fly_%02d" % lv] = planes_frame.plane_svg(lv, with_badge=False)
        files["badge_%02d" % lv] = planes_frame.badge_svg(lv)
    files.update(sprites.all_sprites())
    files.update(settings_art.all_sprites())
    files.update(ad_sprites.all_sprites())
    files.update(challenge_sprites.all_sprites())
    for name, text in sorted(files.items()):
        check(name, text)
        with open(os.path.join(out, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(text)
    with open(os.path.join(out, "README.md"), "w", encoding="utf-8") as f:
        f.write(readme(files))
    print(f"wrote {len(files)} sprites to {os.path.normpath(out)}")


if __name__ == "__main__":
    main()
