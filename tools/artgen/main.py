"""Writes the battlefield's pictures (assets/art) and rigs (assets/animations).

    python3 tools/artgen/main.py [--assets assets] [--only zombies,towers,...]

Every picture is regenerated from the drawing code beside this file, so a change of style is
made once here and not in hundreds of files. tools/artsheet renders the result for review.
"""

import argparse
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import crafter  # noqa: E402
import effects  # noqa: E402
import ground  # noqa: E402
import rigkit  # noqa: E402
import towers  # noqa: E402
import wall  # noqa: E402
import workers  # noqa: E402
import zombies  # noqa: E402

GROUPS = {
    "effects": effects.build,
    "zombies": zombies.build,
    "towers": towers.build,
    "crafter": crafter.build,
    "workers": workers.build,
    "wall": wall.build,
    "ground": ground.build,
}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--assets", default=os.path.join(here, "..", "..", "assets"))
    parser.add_argument("--only", default="", help="comma-separated groups: " + ", ".join(GROUPS))
    args = parser.parse_args()
    chosen = [g for g in args.only.split(",") if g] or list(GROUPS)
    for name in chosen:
        if name not in GROUPS:
            parser.error(f"unknown group {name}")
        GROUPS[name](os.path.abspath(args.assets))
        print(f"{name}: written")
    missing = rigkit.check_sprites(os.path.abspath(args.assets))
    for line in missing:
        print(f"missing sprite {line}", file=sys.stderr)
    sys.exit(1 if missing else 0)


if __name__ == "__main__":
    main()
