#!/usr/bin/env python3
"""Writes every sprite of the game as an SVG file into data/art/.

Usage: tools/art/gen_art.py [output folder]   (default: data/art next to tools/)
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import planes_frame  # noqa: E402


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "data", "art")
    os.makedirs(out, exist_ok=True)
    files = {}
    for lv in range(1, planes_frame.count() + 1):
        files["plane_%02d" % lv] = planes_frame.plane_svg(lv)
    try:
        import sprites
        files.update(sprites.all_sprites())
    except ImportError:
        pass
    for name, text in sorted(files.items()):
        with open(os.path.join(out, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(text)
    print(f"wrote {len(files)} sprites to {os.path.normpath(out)}")


if __name__ == "__main__":
    main()
