"""Ground tiles and scenery for the three themes: Default (summer grass), Snow and Mud.

Tiles are two units square and join seamlessly (decoration stays clear of the edges). The yard
is the trodden oval inside the wall. Scenery stands on its bottom centre and has its own shadow;
every theme has a piece of every name, so a level's dressing changes with the theme.
"""

import math
import os
import random

from effects import cloud_path
from svgkit import INK, PALETTE, Svg, darker, lighter

SW = 7.5

THEMES = {
    "default": {"ground": PALETTE["grass"], "yard": PALETTE["earth"], "blade": "#5f9a42", "speck": "#9ccc6e",
                "leaf": "#5fae4a", "trunk": PALETTE["wood"], "rock": "#a3a6b8"},
    "snow": {"ground": "#eef4fb", "yard": "#d8e2ee", "blade": "#c6d6ea", "speck": "#ffffff",
             "leaf": "#4f9a6a", "trunk": "#7a5238", "rock": "#9aa6bc"},
    "mud": {"ground": "#7d6a48", "yard": "#a08660", "blade": "#5e4e34", "speck": "#948058",
            "leaf": "#7a8a3a", "trunk": "#5e4430", "rock": "#8a8478"},
}


def tile(theme, variant):
    t = THEMES[theme]
    rnd = random.Random(f"{theme}{variant}")
    s = Svg(200, 200, 0)
    s.rect(0, 0, 200, 200, 0, t["ground"], sw=0)
    for _ in range(14 if variant == "a" else 22):
        x, y = rnd.uniform(16, 184), rnd.uniform(16, 184)
        if theme == "snow":
            s.ellipse(x, y, rnd.uniform(6, 16), rnd.uniform(2, 5), t["blade"], sw=0)
        elif theme == "mud":
            s.ellipse(x, y, rnd.uniform(4, 12), rnd.uniform(2, 6), t["blade"], sw=0)
        else:
            s.path(f"M{x - 6:.1f},{y:.1f} l3,-10 l3,8 l3,-12 l3,14 Z", t["blade"], sw=0)
    for _ in range(8):
        x, y = rnd.uniform(12, 188), rnd.uniform(12, 188)
        s.circle(x, y, rnd.uniform(2, 4), t["speck"], sw=0)
    return s


def yard(theme):
    """The trodden ground inside the wall: an oval of 14 x 12 units with a soft rim."""
    t = THEMES[theme]
    rnd = random.Random(theme)
    w, h = 1400, 1200
    s = Svg(w, h, 0)
    ident = f"yard{theme}"
    s.defs.append(
        f'<radialGradient id="{ident}" cx="50%" cy="50%" r="50%">'
        f'<stop offset="0" stop-color="{t["yard"]}" stop-opacity="1"/><stop offset="0.86" stop-color="{t["yard"]}" stop-opacity="1"/>'
        f'<stop offset="0.93" stop-color="{darker(t["yard"], 0.12)}" stop-opacity="0.85"/>'
        f'<stop offset="1" stop-color="{t["yard"]}" stop-opacity="0"/></radialGradient>'
    )
    s.ellipse(w / 2, h / 2, w / 2, h / 2, f"url(#{ident})", sw=0)
    for _ in range(40):
        a, d = rnd.uniform(0, 2 * math.pi), rnd.uniform(0, 0.8)
        x, y = w / 2 + math.cos(a) * d * w / 2, h / 2 + math.sin(a) * d * h / 2
        s.ellipse(x, y, rnd.uniform(6, 16), rnd.uniform(4, 9), darker(t["yard"], 0.1), sw=0)
    for _ in range(12):
        a, d = rnd.uniform(0, 2 * math.pi), rnd.uniform(0.1, 0.75)
        x, y = w / 2 + math.cos(a) * d * w / 2, h / 2 + math.sin(a) * d * h / 2
        s.ellipse(x, y, 10, 7, lighter(t["yard"], 0.3), sw=4, extra=f' stroke="{darker(t["yard"], 0.3)}"')
    return s


# -- scenery ---------------------------------------------------------------------------------------


def tree_round(t, snow=False):
    s = Svg(240, 280, SW)
    s.shadow(120, 262, 100, 18)
    s.path("M104,262 L108,170 L132,170 L136,262 Z", s.split(t["trunk"], "e", 0.6), sw=SW)
    leaf = t["leaf"]
    for cx, cy, r in ((80, 140, 62), (160, 140, 62), (120, 92, 80)):
        s.ball(cx, cy, r, r * 0.9, leaf, sw=SW)
    s.path("M50,150 Q120,200 190,150", "none", sw=0)
    if snow:
        for cx, cy, r in ((100, 40, 40), (150, 50, 30)):
            s.ellipse(cx, cy + 8, r, r * 0.45, "#ffffff", sw=SW * 0.8)
    return s


def tree_pine(t, snow=False):
    s = Svg(200, 300, SW)
    s.shadow(100, 282, 80, 16)
    s.rect(88, 230, 24, 54, 6, t["trunk"], sw=SW)
    for i, (y, wdt) in enumerate(((230, 90), (170, 72), (112, 54))):
        s.path(f"M{100 - wdt},{y} L100,{y - 110} L{100 + wdt},{y} Q100,{y + 18} {100 - wdt},{y} Z",
               s.split(t["leaf"] if not snow else "#3f8a64", "e", 0.6), sw=SW)
        if snow:
            s.path(f"M{100 - wdt * 0.5},{y - 55} L100,{y - 110} L{100 + wdt * 0.5},{y - 55} Q100,{y - 45} {100 - wdt * 0.5},{y - 55} Z",
                   "#ffffff", sw=SW * 0.7)
    return s


def tree_dead(t):
    s = Svg(220, 280, SW)
    s.shadow(110, 262, 80, 14)
    trunk = [(110, 264), (106, 170), (112, 110)]
    s.limb(trunk, t["trunk"], 34, sw=SW)
    for pts in (((108, 170), (60, 120), (40, 70)), ((112, 120), (160, 70), (186, 60)), ((60, 120), (30, 110)),
                ((112, 110), (112, 40))):
        s.limb(list(pts), t["trunk"], 16, sw=SW)
    return s


def tree_bare(t):
    s = tree_dead(t)
    for x, y in ((40, 66), (112, 36), (186, 56)):
        s.ellipse(x, y, 20, 9, "#ffffff", sw=SW * 0.7)
    return s


def bush(t, snow=False, dry=False):
    s = Svg(180, 120, SW)
    s.shadow(90, 106, 80, 12)
    col = t["leaf"] if not dry else "#9a8a4a"
    for cx, cy, r in ((54, 74, 40), (126, 74, 40), (90, 56, 48)):
        s.ball(cx, cy, r, r * 0.85, col, sw=SW)
    if snow:
        s.ellipse(86, 22, 40, 14, "#ffffff", sw=SW * 0.7)
    elif not dry:
        for x, y in ((70, 50), (112, 66), (90, 84)):
            s.circle(x, y, 7, PALETTE["red"], sw=4)
    return s


def rock(t, big=True, snow=False):
    w, h = (170, 120) if big else (100, 70)
    s = Svg(w, h, SW)
    s.shadow(w / 2, h - 10, w / 2 - 6, 10)
    d = (f"M{10},{h - 12} L{w * 0.18},{h * 0.3} L{w * 0.45},{12} L{w * 0.78},{h * 0.22} L{w - 10},{h - 12} Z")
    s.shape(d, t["rock"], angle="se", edge=0.58, hi_d=f"M{w * 0.22},{h * 0.36} L{w * 0.45},{20} L{w * 0.5},{h * 0.3} Z")
    if snow:
        s.path(f"M{w * 0.2},{h * 0.34} L{w * 0.45},{14} L{w * 0.76},{h * 0.25} Q{w * 0.5},{h * 0.45} {w * 0.2},{h * 0.34} Z",
               "#ffffff", sw=SW * 0.7)
    return s


def stump(t, snow=False):
    s = Svg(120, 100, SW)
    s.shadow(60, 88, 54, 10)
    s.path("M18,86 L22,40 L98,40 L102,86 Q60,96 18,86 Z", s.split(t["trunk"], "e", 0.6), sw=SW)
    s.ellipse(60, 40, 38, 14, "#ffffff" if snow else "#e0b880", sw=SW)
    if not snow:
        s.ellipse(60, 40, 18, 6, "none", sw=3, extra=f' stroke="{darker("#e0b880", 0.3)}"')
    return s


def fence(t, snow=False, broken=False):
    s = Svg(260, 130, SW)
    s.shadow(130, 118, 124, 10, 0.25)
    for i, x in enumerate((24, 90, 156, 222)):
        tilt = (12 if i == 2 else 0) if broken else 0
        s.group(f"rotate({tilt} {x} 118)")
        s.path(f"M{x - 12},118 L{x - 12},30 L{x},16 L{x + 12},30 L{x + 12},118 Z", s.split(t["trunk"], "e", 0.6), sw=SW)
        if snow:
            s.ellipse(x, 22, 14, 6, "#ffffff", sw=SW * 0.6)
        s.end()
    for y in (50, 86):
        if broken and y == 50:
            s.box(12, y, 120, 16, 5, lighter(t["trunk"], 0.1), sw=SW)
        else:
            s.box(12, y, 236, 16, 5, lighter(t["trunk"], 0.1), sw=SW)
    return s


def grass_tuft(t):
    s = Svg(90, 60, SW * 0.7)
    for x, hgt in ((22, 40), (40, 52), (58, 44), (72, 30)):
        s.path(f"M{x - 8},54 Q{x},{54 - hgt} {x + 4},{54 - hgt - 4} Q{x + 2},{50 - hgt / 2} {x + 8},54 Z",
               s.split(t["leaf"], "e", 0.6), sw=SW * 0.7)
    return s


def flowers(t):
    s = Svg(110, 70, SW * 0.7)
    for x, y, c in ((26, 30, PALETTE["gold"]), (56, 20, "#ffffff"), (86, 34, PALETTE["gem"])):
        s.line(x, y, x, 64, darker(t["leaf"], 0.2), 4)
        for a in range(0, 360, 72):
            s.circle(x + 9 * math.cos(math.radians(a)), y + 9 * math.sin(math.radians(a)), 7, c, sw=3)
        s.circle(x, y, 5, PALETTE["coin"], sw=2)
    return s


def log(t, snow=False):
    s = Svg(200, 90, SW)
    s.shadow(100, 78, 94, 10)
    s.box(20, 26, 160, 50, 24, t["trunk"], sw=SW)
    s.ellipse(168, 51, 18, 25, "#e0b880", sw=SW)
    s.line(40, 40, 140, 40, darker(t["trunk"], 0.25), 4)
    if snow:
        s.path("M30,30 Q60,12 100,22 Q140,12 160,30 Z", "#ffffff", sw=SW * 0.7)
    return s


def mushroom(t, swamp=False, snow=False):
    s = Svg(100, 90, SW)
    s.shadow(50, 80, 40, 8)
    s.rect(38, 40, 24, 40, 10, "#f3ead8", sw=SW)
    cap = PALETTE["red"] if not swamp else "#8e6ad0"
    s.path("M10,48 Q12,8 50,8 Q88,8 90,48 Z", s.split(cap, "se", 0.6), sw=SW)
    for x, y in ((32, 28), (60, 22), (74, 38)):
        s.circle(x, y, 6, "#ffffff", sw=0)
    if snow:
        s.path("M22,22 Q50,0 78,22 Q50,16 22,22 Z", "#ffffff", sw=SW * 0.6)
    return s


def snowman(t):
    s = Svg(130, 190, SW)
    s.shadow(65, 176, 52, 10)
    s.ball(65, 134, 48, 44, "#ffffff", sw=SW, dark="#d6e2f0")
    s.ball(65, 66, 34, 32, "#ffffff", sw=SW, dark="#d6e2f0")
    s.circle(54, 60, 5, INK, sw=0)
    s.circle(76, 60, 5, INK, sw=0)
    s.path("M65,68 L96,74 L65,78 Z", "#ff8a3d", sw=4)
    s.rect(36, 88, 58, 14, 6, PALETTE["red"], sw=5)
    s.path("M40,38 L44,10 L86,10 L90,38 Z", "#43344f", sw=SW)
    s.rect(30, 34, 70, 10, 4, "#43344f", sw=SW)
    return s


def ice_crystal(t):
    s = Svg(110, 130, SW)
    s.shadow(55, 120, 44, 8)
    for x, hgt, c in ((34, 70, "#a8dcf8"), (58, 108, "#c8ecff"), (80, 60, "#a8dcf8")):
        s.path(f"M{x - 14},118 L{x - 10},{118 - hgt * 0.8} L{x},{118 - hgt} L{x + 10},{118 - hgt * 0.8} L{x + 14},118 Z",
               s.split(c, "e", 0.55, "#7ab8e0"), sw=SW)
    return s


def snow_pile(t):
    s = Svg(160, 80, SW)
    s.path(cloud_path(61.5, 66, 38, 7), s.split("#ffffff", "s", 0.6, "#d6e2f0"), sw=SW,
           extra=' transform="scale(1.3 0.6)"')
    return s


def puddle(t):
    s = Svg(200, 90, SW)
    s.path(cloud_path(66.7, 75, 42, 8, 0.3), s.split("#6a5a48", "s", 0.5, "#5a4a3a"), sw=SW,
           extra=' transform="scale(1.5 0.6)"')
    s.ellipse(76, 40, 24, 6, "#a8b8c8", sw=0)
    return s


def reeds(t):
    s = Svg(110, 150, SW * 0.8)
    for x, hgt in ((24, 110), (46, 136), (70, 120), (88, 96)):
        s.line(x, 146, x + 4, 146 - hgt, INK, 12)
        s.line(x, 146, x + 4, 146 - hgt, "#7a8a3a", 5)
        s.rect(x - 2, 146 - hgt, 12, 30, 6, "#7a5238", sw=4)
    return s


def tyre(t):
    s = Svg(130, 90, SW)
    s.shadow(65, 80, 58, 8)
    s.ellipse(65, 52, 58, 26, "#4b3c5a", sw=SW)
    s.ellipse(65, 48, 26, 10, darker(t["ground"], 0.3), sw=SW * 0.7)
    return s


def crate(t, snow=False, mud=False):
    s = Svg(120, 120, SW)
    s.shadow(60, 108, 56, 10)
    wood = "#b07a4a" if not mud else "#8a6a44"
    s.box(14, 30, 92, 78, 8, wood, sw=SW)
    s.path("M18,34 L102,104 M102,34 L18,104", "none", sw=SW * 0.9, ink=darker(wood, 0.3))
    s.rect(14, 30, 92, 78, 8, "none", sw=SW)
    if snow:
        s.path("M10,34 Q14,18 40,22 Q60,12 84,22 Q108,18 110,34 Z", "#ffffff", sw=SW * 0.8)
    if mud:
        s.path("M14,92 Q40,84 60,96 Q80,86 106,94 L106,108 L14,108 Z", "#6a5a3a", sw=0)
    return s


def barrel(t, snow=False, mud=False):
    s = Svg(100, 130, SW)
    s.shadow(50, 118, 44, 9)
    col = PALETTE["red"] if not mud else "#8a5a44"
    s.box(14, 22, 72, 96, 18, col, sw=SW)
    for y in (44, 96):
        s.line(16, y, 84, y, darker(col, 0.35), 7)
    s.rect(14, 22, 72, 96, 18, "none", sw=SW)
    s.ellipse(50, 24, 34, 9, darker(col, 0.15), sw=SW)
    if snow:
        s.ellipse(50, 20, 36, 10, "#ffffff", sw=SW * 0.8)
    return s


def sign(t, snow=False):
    s = Svg(130, 150, SW)
    s.shadow(65, 140, 36, 8)
    s.line(65, 140, 65, 60, INK, 18)
    s.line(65, 140, 65, 60, t["trunk"], 9)
    s.path("M14,30 L100,24 L122,50 L100,76 L14,72 Z", s.split(lighter(t["trunk"], 0.2), "s", 0.62), sw=SW)
    s.path("M30,44 L86,42 M30,58 L76,56", "none", sw=6, ink=darker(t["trunk"], 0.3))
    if snow:
        s.path("M14,32 Q40,16 100,26 L100,30 L14,34 Z", "#ffffff", sw=SW * 0.7)
    return s


SCENERY = {
    "default": {
        "tree_round": tree_round, "tree_pine": tree_pine, "bush": bush, "rock_big": rock,
        "rock_small": lambda t: rock(t, big=False), "stump": stump, "fence": fence, "grass_tuft": grass_tuft,
        "flowers": flowers, "log": log, "mushroom": mushroom, "crate": crate, "barrel": barrel, "sign": sign,
        "tree_bare": tree_dead, "tree_dead": tree_dead,
    },
    "snow": {
        "tree_pine": lambda t: tree_pine(t, snow=True), "tree_round": lambda t: tree_round(t, snow=True),
        "tree_bare": tree_bare, "bush": lambda t: bush(t, snow=True), "rock_big": lambda t: rock(t, snow=True),
        "rock_small": lambda t: rock(t, big=False, snow=True), "stump": lambda t: stump(t, snow=True),
        "fence": lambda t: fence(t, snow=True), "snowman": snowman, "ice_crystal": ice_crystal, "snow_pile": snow_pile,
        "crate": lambda t: crate(t, snow=True), "barrel": lambda t: barrel(t, snow=True), "sign": lambda t: sign(t, snow=True),
        "log": lambda t: log(t, snow=True), "grass_tuft": grass_tuft, "flowers": flowers,
        "mushroom": lambda t: mushroom(t, snow=True), "tree_dead": tree_bare,
    },
    "mud": {
        "tree_dead": tree_dead, "tree_pine": tree_pine, "bush": lambda t: bush(t, dry=True), "rock_big": rock,
        "rock_small": lambda t: rock(t, big=False), "stump": stump, "fence": lambda t: fence(t, broken=True),
        "puddle": puddle, "reeds": reeds, "tyre": tyre, "mushroom": lambda t: mushroom(t, swamp=True),
        "crate": lambda t: crate(t, mud=True), "barrel": lambda t: barrel(t, mud=True), "sign": sign,
        "tree_round": tree_round, "tree_bare": tree_dead, "log": log, "grass_tuft": grass_tuft, "flowers": flowers,
    },
}


def build(root):
    def save(name, svg):
        svg.save(os.path.join(root, "art", name + ".svg"))

    for theme in THEMES:
        t = THEMES[theme]
        save(f"ground/{theme}/tile_a", tile(theme, "a"))
        save(f"ground/{theme}/tile_b", tile(theme, "b"))
        save(f"ground/{theme}/yard", yard(theme))
        for name, draw in SCENERY[theme].items():
            save(f"scenery/{theme}/{name}", draw(t))
