"""The fort's wall: palisade segments, the locked and bought looks of expansion sections, the
additions that wall upgrades unlock in two rounds, and the barricade.

The wall itself is two rigs of segments on an oval of 13 by 11 units around the crafter: the back
half is drawn behind the yard's buildings and the front half before them. Both shake on the
trigger "Damage".
"""

import math
import os

from effects import star_path
from rigkit import Rig, track
from svgkit import INK, PALETTE, Svg, darker, lighter

SW = 7.5
WOOD = PALETTE["wood"]
RED_WOOD = "#b45a3c"
STONE = "#a3a6b8"
STEEL = "#8b8fa8"


def plank_segment(colour):
    """Three planks with rounded tops, bound by a rail. 100 x 120, bottom centre pivot."""
    s = Svg(100, 120, SW)
    for i, (x, top) in enumerate(((8, 20), (36, 8), (64, 18))):
        s.path(f"M{x},{112} L{x},{top + 12} Q{x + 14},{top - 6} {x + 28},{top + 12} L{x + 28},{112} Z",
               s.split(colour if i != 1 else lighter(colour, 0.1), "e", 0.64), sw=SW)
        s.line(x + 9, top + 22, x + 9, 100, darker(colour, 0.25), 3)
    s.rect(4, 60, 92, 14, 4, darker(colour, 0.2), sw=SW)
    for x in (20, 80):
        s.circle(x, 67, 3.5, "#c4c8d8", sw=0)
    return s


def stone_segment():
    s = Svg(100, 120, SW)
    s.box(8, 24, 84, 88, 14, STONE, sw=SW)
    s.path("M10,66 L90,66 M50,26 L50,66 M30,66 L30,110 M70,66 L70,110", "none", sw=SW * 0.6, ink=darker(STONE, 0.3))
    s.box(4, 12, 92, 22, 8, lighter(STONE, 0.15), sw=SW)
    return s


def metal_segment():
    s = Svg(100, 120, SW)
    s.box(10, 18, 80, 94, 8, STEEL, sw=SW)
    for x, y in ((22, 30), (78, 30), (22, 100), (78, 100)):
        s.circle(x, y, 4.5, lighter(STEEL, 0.4), sw=3)
    s.path("M22,50 L78,90 M78,50 L22,90", "none", sw=8, ink=darker(STEEL, 0.2))
    s.rect(10, 18, 80, 94, 8, "none", sw=SW)
    return s


def post():
    s = Svg(50, 140, SW)
    s.path("M10,132 L10,34 L25,10 L40,34 L40,132 Z", s.split(WOOD, "e", 0.6), sw=SW)
    s.rect(6, 70, 38, 12, 4, STEEL, sw=SW * 0.7)
    return s


def locked_section():
    """A broken stretch with chains and a padlock: shown where an expansion is not bought."""
    w, h = 300, 150
    s = Svg(w, h, SW)
    for i, x in enumerate(range(12, w - 30, 36)):
        top = 40 + (i * 37) % 30
        tilt = ((i * 53) % 15) - 7
        s.group(f"rotate({tilt} {x + 14} 140)")
        s.path(f"M{x},{140} L{x},{top + 10} L{x + 9},{top} L{x + 18},{top + 14} L{x + 28},{top + 4} L{x + 28},{140} Z",
               s.split("#9a8a7a", "e", 0.62), sw=SW)
        s.end()
    s.polyline([(10, 80), (60, 92), (110, 84), (160, 96), (210, 86), (260, 96), (290, 86)], INK, 14)
    s.polyline([(10, 80), (60, 92), (110, 84), (160, 96), (210, 86), (260, 96), (290, 86)], "#c4c8d8", 6)
    s.box(w / 2 - 26, 70, 52, 44, 10, PALETTE["gold"], sw=SW)
    s.path(f"M{w / 2 - 15},72 L{w / 2 - 15},56 Q{w / 2},36 {w / 2 + 15},56 L{w / 2 + 15},72", "none", sw=SW * 1.6)
    s.circle(w / 2, 90, 6, INK, sw=0)
    return s


def bought_section():
    """A reinforced stretch with a walkway: the look of an expansion once bought."""
    w, h = 300, 160
    s = Svg(w, h, SW)
    s.box(8, 60, w - 16, 92, 12, STONE, sw=SW)
    for x in range(8 + 46, w - 16, 46):
        s.line(x, 64, x, 148, darker(STONE, 0.3), 5)
    s.line(12, 104, w - 12, 104, darker(STONE, 0.3), 5)
    s.box(0, 36, w, 30, 8, WOOD, sw=SW)
    for x in range(20, w, 40):
        s.path(f"M{x - 10},36 L{x},14 L{x + 10},36 Z", "#e8e8f0", sw=5)
    s.rect(w / 2 - 30, 100, 60, 28, 6, PALETTE["green"], sw=SW * 0.8)
    return s


def expand_button():
    """The sign that offers an expansion for gems (a world button on the section)."""
    s = Svg(140, 150, SW)
    s.line(70, 80, 70, 146, INK, 20)
    s.line(70, 80, 70, 146, WOOD, 10)
    s.box(10, 8, 120, 86, 18, PALETTE["green"], sw=SW)
    s.path("M70,24 v56 M42,52 h56", "none", sw=20)
    s.path("M70,24 v56 M42,52 h56", "none", sw=10, ink="#ffffff")
    return s


# -- additions --------------------------------------------------------------------------------------


def add_stakes():
    s = Svg(160, 110, SW)
    for i, x in enumerate((20, 56, 92, 128)):
        s.group(f"rotate({-20 + (i % 2) * 6} {x} 100)")
        s.path(f"M{x - 10},104 L{x - 10},34 L{x},6 L{x + 10},34 L{x + 10},104 Z", s.split(WOOD, "e", 0.6), sw=SW)
        s.path(f"M{x - 10},34 L{x},6 L{x + 10},34 Z", "#e8d2a8", sw=SW * 0.8)
        s.end()
    s.rect(4, 70, 152, 12, 4, darker(WOOD, 0.2), sw=SW * 0.8)
    return s


def add_sandbags():
    s = Svg(170, 100, SW)
    for x, y in ((8, 56), (60, 58), (112, 56), (34, 22), (86, 22)):
        s.box(x, y, 56, 38, 18, "#d9c08a", sw=SW, dark="#b89e66")
        s.line(x + 10, y + 10, x + 18, y + 16, darker("#d9c08a", 0.3), 3)
    return s


def add_tyres():
    s = Svg(130, 120, SW)
    for y in (78, 48, 18):
        s.ellipse(65, y + 16, 56, 22, "#4b3c5a", sw=SW)
        s.ellipse(65, y + 12, 26, 9, "#2a2033", sw=0)
    s.ellipse(44, 26, 14, 5, "#6b5a7a", sw=0)
    return s


def add_wire():
    s = Svg(180, 90, SW)
    for x in (14, 166):
        s.line(x, 84, x, 16, INK, 14)
        s.line(x, 84, x, 16, WOOD, 6)
    for y in (28, 54):
        pts = [(14 + i * 19, y + (8 if i % 2 else -4)) for i in range(9)]
        s.polyline(pts, INK, 8)
        s.polyline(pts, "#c4c8d8", 3)
        for x, yy in pts[1:-1]:
            s.path(f"M{x - 5},{yy - 5} L{x + 5},{yy + 5} M{x + 5},{yy - 5} L{x - 5},{yy + 5}", "none", sw=4)
    return s


def add_lamp():
    s = Svg(80, 200, SW)
    s.circle(40, 42, 36, s.soft(PALETTE["coin"], 0.6), sw=0)
    s.line(40, 190, 40, 60, INK, 16)
    s.line(40, 190, 40, 60, STEEL, 7)
    s.box(20, 26, 40, 36, 10, "#ffe680", sw=SW)
    s.path("M14,28 L40,10 L66,28 Z", s.split("#5b5f78", "e", 0.6), sw=SW)
    s.rect(24, 182, 32, 14, 4, "#5b5f78", sw=SW)
    return s


def add_flag():
    s = Svg(120, 200, SW)
    s.line(24, 194, 24, 12, INK, 14)
    s.line(24, 194, 24, 12, WOOD, 6)
    s.path("M30,16 Q70,6 110,22 Q92,40 110,62 Q70,48 30,60 Z", s.split(PALETTE["red"], "s", 0.6), sw=SW)
    s.path(star_path(64, 38, 12, 5), PALETTE["coin"], sw=3)
    return s


def add_plates():
    s = Svg(170, 110, SW)
    for i, x in enumerate((6, 58, 110)):
        s.box(x, 20 + (i % 2) * 10, 54, 84 - (i % 2) * 10, 6, STEEL if i != 1 else lighter(STEEL, 0.15), sw=SW)
        for y in (34, 90):
            s.circle(x + 12, y, 3.5, lighter(STEEL, 0.5), sw=0)
            s.circle(x + 42, y, 3.5, lighter(STEEL, 0.5), sw=0)
    return s


def add_spiked_log():
    s = Svg(200, 100, SW)
    for i, x in enumerate(range(30, 190, 32)):
        for a in (-40, 40):
            dx = 40 * math.sin(math.radians(a))
            s.path(f"M{x - 6},60 L{x + dx},{20 if a < 0 else 24} L{x + 6},60 Z", "#e8e8f0", sw=5)
    s.box(10, 50, 180, 34, 16, WOOD, sw=SW)
    s.ellipse(26, 67, 12, 15, "#d9b07a", sw=SW * 0.7)
    for x in (60, 110, 160):
        s.line(x, 56, x + 12, 78, darker(WOOD, 0.25), 3)
    return s


def add_sign():
    s = Svg(130, 170, SW)
    s.line(65, 164, 65, 80, INK, 16)
    s.line(65, 164, 65, 80, WOOD, 7)
    s.path("M65,8 L124,108 L6,108 Z", s.split(PALETTE["gold"], "se", 0.6), sw=SW)
    s.rect(59, 40, 12, 38, 6, INK, sw=0)
    s.circle(65, 92, 7, INK, sw=0)
    return s


def add_barrels():
    s = Svg(150, 140, SW)
    for x, y, c in ((8, 60, PALETTE["red"]), (76, 60, PALETTE["blue"]), (42, 8, PALETTE["green"])):
        s.box(x, y, 66, 76, 12, c, sw=SW)
        for yy in (y + 20, y + 54):
            s.line(x + 2, yy, x + 64, yy, darker(c, 0.3), 6)
        s.rect(x, y, 66, 76, 12, "none", sw=SW)
    return s


def add_horn():
    s = Svg(150, 200, SW)
    s.line(50, 194, 50, 60, INK, 16)
    s.line(50, 194, 50, 60, STEEL, 7)
    s.path("M50,58 L120,24 L120,110 L50,76 Z", s.split("#e8e8f0", "s", 0.6), sw=SW)
    s.ellipse(120, 67, 14, 43, "#c4c8d8", sw=SW)
    s.rect(30, 50, 30, 34, 8, PALETTE["red"], sw=SW)
    return s


def add_skull_banner():
    s = Svg(140, 200, SW)
    s.line(20, 194, 20, 10, INK, 14)
    s.line(120, 194, 120, 10, INK, 14)
    s.line(20, 194, 20, 10, WOOD, 6)
    s.line(120, 194, 120, 10, WOOD, 6)
    s.path("M22,20 L118,20 L118,120 L70,104 L22,120 Z", s.split("#43344f", "e", 0.6), sw=SW)
    s.path("M48,62 Q48,38 70,38 Q92,38 92,62 Q92,72 84,74 L84,84 L56,84 L56,74 Q48,72 48,62 Z", "#f3ead8", sw=5)
    s.circle(61, 60, 6, INK, sw=0)
    s.circle(79, 60, 6, INK, sw=0)
    return s


def add_searchlight():
    s = Svg(160, 160, SW)
    s.path("M20,154 L50,96 L110,96 L140,154 Z", "none", sw=0)
    for x1, x2 in ((40, 24), (120, 136)):
        s.limb([(80, 100), (x2, 154)], STEEL, 10, sw=5)
    s.box(34, 30, 92, 72, 30, "#5b5f78", sw=SW)
    s.circle(80, 66, 26, "#fff6c8", sw=SW)
    s.circle(80, 66, 12, "#ffffff", sw=0)
    return s


ADDITIONS = (
    # round 1: the first six wall upgrades
    ("stakes", add_stakes, 1), ("sandbags", add_sandbags, 1), ("tyres", add_tyres, 1),
    ("barbed_wire", add_wire, 1), ("lamp", add_lamp, 1), ("flag", add_flag, 1),
    # round 2: the next seven
    ("steel_plates", add_plates, 2), ("spiked_log", add_spiked_log, 2), ("warning_sign", add_sign, 2),
    ("barrels", add_barrels, 2), ("siren", add_horn, 2), ("banner", add_skull_banner, 2),
    ("searchlight", add_searchlight, 2),
)


def barricade():
    s = Svg(220, 140, SW)
    s.shadow(110, 128, 100, 12, 0.3)
    for a in (-28, 28):
        s.group(f"rotate({a} 110 80)")
        s.box(10, 66, 200, 28, 8, WOOD, sw=SW)
        for x in (30, 190):
            s.circle(x, 80, 4, STEEL, sw=0)
        s.end()
    s.box(20, 92, 180, 26, 8, darker(WOOD, 0.1), sw=SW)
    for x in (30, 80, 140, 190):
        s.path(f"M{x - 8},94 L{x},60 L{x + 8},94 Z", "#e8e8f0", sw=5)
    s.rect(92, 96, 36, 18, 4, PALETTE["gold"], sw=5)
    return s


# -- the wall rigs ----------------------------------------------------------------------------------


SEGMENTS = ["wall/segment_wood", "wall/segment_stone", "wall/segment_red", "wall/segment_wood",
            "wall/segment_metal", "wall/segment_red"]


def wall_rigs(root):
    """Segments every 0.9 units along an oval of 13 x 11; each half is its own rig."""
    a, b = 6.5, 5.5
    n = 44
    points = [(a * math.cos(2 * math.pi * i / n), b * math.sin(2 * math.pi * i / n)) for i in range(n)]
    for half in ("back", "front"):
        r = Rig(1.0)
        r.locator("Wall", "", 0, 0)
        names = []
        for i, (x, y) in enumerate(points):
            if (y >= 0) != (half == "back"):
                continue
            name = f"Segment_{i + 1:02d}"
            kind = SEGMENTS[i % len(SEGMENTS)]
            r.part(name, "Wall", kind, round(x, 3), round(y, 3), [50, 114], round(-y, 2))
            names.append(name)
        r.clip("idle", 1.0, True, [track("Wall", "x", [(0, 0), (1.0, 0)])])
        D = 0.35
        r.clip("damage", D, False, [
            track("Wall", "x", [(0, 0), (0.05, -0.12), (0.1, 0.1), (0.16, -0.07), (0.22, 0.05), (0.28, -0.02), (D, 0)]),
            track("Wall", "y", [(0, 0), (0.05, -0.05), (0.12, 0.02), (D, 0)]),
        ])
        r.parameters = {"Damage": "trigger"}
        r.state("idle", "idle")
        r.state("damage", "damage", nxt="idle")
        r.state("damage_again", "damage", nxt="idle")
        r.default = "idle"
        r.go("idle", "damage", "Damage")
        r.go("damage", "damage_again", "Damage")
        r.go("damage_again", "damage", "Damage")
        r.save(os.path.join(root, "animations", f"wall_{half}.rig.json"))


def build(root):
    def save(name, svg):
        svg.save(os.path.join(root, "art", name + ".svg"))

    save("wall/segment_wood", plank_segment(WOOD))
    save("wall/segment_red", plank_segment(RED_WOOD))
    save("wall/segment_stone", stone_segment())
    save("wall/segment_metal", metal_segment())
    save("wall/post", post())
    save("wall/section_locked", locked_section())
    save("wall/section_bought", bought_section())
    save("wall/expand_button", expand_button())
    save("wall/barricade", barricade())
    for name, draw, rnd in ADDITIONS:
        save(f"wall/additions/round{rnd}_{name}", draw())
    wall_rigs(root)
