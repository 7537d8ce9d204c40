"""The thirty tower levels, their effects, and the building slots with their markers.

Six families of five levels: the outline changes with each family, the colour with every level,
and the pips on the base count the level within its family, so that two towers of one level are
found at a glance. Towers look left; the game mirrors those on right-facing slots.

A tower rig's root is where its base stands, on the slot (the tower node itself is one unit above).
"""

import math
import os

from effects import burst_path, star_path
from rigkit import Rig, track, wave
from svgkit import INK, PALETTE, Svg, darker, lighter

SW = 7.5

HUES = ["#3f9fee", "#5fc94b", "#ffc22e", "#ff8a3d", "#ee5a48",
        "#2ec4b6", "#9b5de5", "#b8dc3c", "#f06fa8", "#5a6ff0"]

FAMILIES = [
    # name, base colour, trim colour
    ("pea", "#8b8fa8", "#c4c8d8"),
    ("twin", "#5b5f78", "#ffc22e"),
    ("gatling", "#8f6a4a", "#e0a060"),
    ("rocket", "#c4c8d8", "#ee5a48"),
    ("heavy", "#6b5a7a", "#ffd23f"),
    ("tesla", "#6b4f8a", "#ffd23f"),
]


def colour_of(level):
    family = (level - 1) // 5
    rank = (level - 1) % 5
    return HUES[(rank + (5 if family % 2 else 0)) % 10]


def pips(s, cx, y, n, colour):
    """Lamps across the front of the base, one per level within the family."""
    gap = 17
    x0 = cx - gap * (n - 1) / 2
    for i in range(n):
        s.circle(x0 + gap * i, y, 6.5, colour, sw=4)
        s.circle(x0 + gap * i - 2, y - 2, 2, "#ffffff", sw=0)


# -- bases -----------------------------------------------------------------------------------------


def base_sprite(family, level, colour):
    """The stand, drawn in a 180 x 110 box; its bottom is the slot."""
    name, base, trim = FAMILIES[family]
    rank = (level - 1) % 5 + 1
    s = Svg(180, 110, SW)
    if family == 0:
        s.ellipse(90, 86, 78, 18, darker(base), sw=SW)
        s.box(22, 50, 136, 38, 16, base, sw=SW)
        s.ellipse(90, 52, 68, 14, lighter(base, 0.2), sw=SW)
        pips(s, 90, 72, rank, colour)
    elif family == 1:
        s.box(14, 56, 152, 44, 10, base, sw=SW)
        for x in range(22, 160, 26):
            s.path(f"M{x},98 l14,-40 l10,0 l-14,40 Z", trim, sw=0)
        s.rect(14, 56, 152, 44, 10, "none", sw=SW)
        s.box(34, 36, 112, 26, 8, darker(base, 0.1), sw=SW)
        pips(s, 90, 49, rank, colour)
    elif family == 2:
        s.path("M30,100 L10,76 L30,52 L150,52 L170,76 L150,100 Z", s.split(base, "s", 0.6), sw=SW)
        for x in (32, 148):
            s.circle(x, 76, 7, trim, sw=4)
        s.rect(44, 30, 92, 26, 8, trim, sw=SW)
        pips(s, 90, 76, rank, colour)
    elif family == 3:
        for x1, x2 in ((60, 18), (120, 162)):
            s.limb([(x1, 50), (x2, 100)], base, 14, sw=SW * 0.8)
        s.limb([(90, 50), (90, 102)], base, 16, sw=SW * 0.8)
        s.box(36, 30, 108, 36, 12, base, sw=SW)
        s.rect(36, 52, 108, 10, 3, trim, sw=4)
        pips(s, 90, 42, rank, colour)
    elif family == 4:
        s.path("M6,104 L22,62 L158,62 L174,104 Z", s.split(base, "se", 0.6), sw=SW)
        s.path("M30,62 L44,34 L136,34 L150,62 Z", s.split(lighter(base, 0.15), "se", 0.6), sw=SW)
        for x in (24, 156):
            s.path(f"M{x - 10},62 L{x},40 L{x + 10},62 Z", "#e8e8f0", sw=5)
        for x in (30, 60, 120, 150):
            s.circle(x, 88, 5, trim, sw=3)
        pips(s, 90, 86, rank, colour)
    else:
        s.ellipse(90, 90, 84, 16, darker(base), sw=SW)
        s.path("M26,90 Q40,46 90,44 Q140,46 154,90 Z", s.split(base, "se", 0.6), sw=SW)
        for i in range(3):
            y = 80 - i * 12
            s.ellipse(90, y, 56 - i * 12, 7, "none", sw=4, extra=f' stroke="{trim}"')
        s.ellipse(90, 44, 42, 10, trim, sw=SW)
        pips(s, 90, 99, rank, colour)
    return s


# -- heads and barrels -------------------------------------------------------------------------------


def head_sprite(family, level, colour):
    """The turret, in a 160 x 140 box, rotating about (80, 100); it looks left."""
    name, base, trim = FAMILIES[family]
    rank = (level - 1) % 5
    s = Svg(160, 140, SW)
    if family == 0:
        # a dome with a big lens, like a curious eye
        s.path("M20,112 Q18,30 80,28 Q142,30 140,112 Z", s.split(colour, "se", 0.62), sw=SW)
        s.rect(16, 104, 128, 16, 6, trim, sw=SW)
        s.circle(58, 70, 20, "#ffffff", sw=SW)
        s.circle(54, 70, 10, INK, sw=0)
        s.ellipse(52, 48, 22, 9, lighter(colour, 0.5), sw=0, extra=' transform="rotate(-25 52 48)"')
        if rank >= 2:
            s.rect(104, 40, 14, 28, 5, trim, sw=5)
        if rank >= 4:
            s.circle(80, 24, 9, PALETTE["coin"], sw=5)
    elif family == 1:
        s.box(20, 36, 120, 80, 18, colour, sw=SW)
        s.rect(20, 88, 120, 14, 4, trim, sw=5)
        s.rect(100, 48, 28, 24, 6, "#7fdcff", sw=5)
        for x in (34, 126):
            s.circle(x, 108, 5, INK, sw=0)
        if rank >= 2:
            s.path("M120,36 L132,10 L140,36 Z", trim, sw=5)
        if rank >= 4:
            s.path("M40,36 L30,12 L52,36 Z", trim, sw=5)
    elif family == 2:
        s.box(30, 30, 110, 92, 40, colour, sw=SW)
        s.ellipse(110, 76, 24, 34, darker(colour, 0.1), sw=SW)
        s.ellipse(110, 76, 12, 18, trim, sw=5)
        s.rect(48, 30, 12, 92, 4, trim, sw=4)
        for i in range(rank + 1):
            s.rect(118 - i * 10, 18, 7, 14, 2, PALETTE["coin"], sw=3)
    elif family == 3:
        s.box(16, 30, 130, 84, 14, colour, sw=SW)
        for i, y in enumerate((44, 78)):
            for j, x in enumerate((20, 52)):
                s.circle(x + 12, y + 14, 13, INK, sw=0)
                s.path(f"M{x + 2},{y + 14} L{x - 10},{y + 4} L{x - 10},{y + 24} Z", trim, sw=4)
        s.rect(96, 40, 40, 64, 8, lighter(colour, 0.25), sw=5)
        for i in range(min(rank + 1, 4)):
            s.line(104 + i * 8, 48, 104 + i * 8, 96, darker(colour, 0.2), 3)
    elif family == 4:
        s.path("M24,118 L34,40 Q80,18 130,40 L142,118 Z", s.split(colour, "se", 0.6), sw=SW)
        s.path("M30,112 L20,60 L40,58 Z M136,112 L146,60 L126,58 Z", "#e8e8f0", sw=5)
        for x, y in ((60, 62), (104, 62), (82, 92)):
            s.circle(x, y, 8, trim, sw=4)
        s.rect(56, 20, 48, 20, 8, trim, sw=5)
        s.path(star_path(80, 30, 9, 4), colour, sw=2)
    else:
        # a crystal orb in a coil cage; the last levels grow golden fins and a crown
        if rank >= 2:
            for side in (-1, 1):
                x = 80 + side * 40
                s.path(f"M{x},{70} Q{x + side * 44},{40} {x + side * 36},{8} Q{x + side * 18},{34} {x},{44} Z",
                       s.split(PALETTE["coin"], "se", 0.6, "#e0a020"), sw=SW)
        s.rect(54, 76, 52, 50, 8, darker(FAMILIES[5][1], 0.05), sw=SW)
        for y in (86, 100, 114):
            s.ellipse(80, y, 34, 6, FAMILIES[5][2], sw=4)
        s.circle(80, 46, 46, s.soft(colour, 0.7), sw=0)
        s.ball(80, 46, 33, 33, colour, sw=SW)
        s.path(star_path(80, 46, 16, 6, 4), "#ffffff", sw=0)
        for i in range(rank + 1):
            a = math.radians(200 + i * 35)
            s.circle(80 + 50 * math.cos(a), 46 + 50 * math.sin(a) * 0.6, 6, PALETTE["gem"], sw=3)
        if level == 30:
            s.path("M50,18 L58,0 L69,12 L80,-4 L91,12 L102,0 L110,18 Z", s.split(PALETTE["coin"], "se", 0.6, "#e0a020"),
                   sw=5, extra=' transform="translate(0 4)"')
    return s


def barrel_sprite(family, level, colour):
    """Pointing left from its pivot at the right end; 180 x 80 box, pivot (160, 40)."""
    name, base, trim = FAMILIES[family]
    rank = (level - 1) % 5
    s = Svg(180, 80, SW)
    metal = "#8b8fa8"
    if family == 0:
        s.box(96, 26, 68, 28, 10, metal, sw=SW)
        s.box(76, 19, 28, 42, 8, colour, sw=SW)
    elif family == 1:
        for y in (14, 44):
            s.box(84, y, 82, 22, 8, metal, sw=SW)
            s.rect(74, y - 3, 20, 28, 6, colour, sw=SW)
    elif family == 2:
        for y in (12, 31, 50):
            s.box(70, y, 96, 18, 8, metal, sw=6)
        s.rect(96, 6, 16, 68, 5, colour, sw=SW)
        s.rect(72, 6, 12, 68, 5, trim, sw=5)
    elif family == 3:
        for y in (10, 42):
            s.box(92, y, 74, 28, 8, "#e8e8f0", sw=SW)
            s.path(f"M92,{y} L62,{y + 14} L92,{y + 28} Z", s.split(colour, "s", 0.6), sw=SW)
    elif family == 4:
        s.path("M76,12 L160,20 L160,60 L76,68 Z", s.split("#5b5f78", "s", 0.62), sw=SW)
        s.box(48, 6, 40, 68, 10, colour, sw=SW)
        s.rect(112, 18, 14, 44, 4, trim, sw=5)
    else:
        s.box(96, 30, 68, 20, 8, FAMILIES[5][2], sw=SW)
        s.path("M98,40 L60,22 L70,40 L60,58 Z", s.split(colour, "s", 0.6), sw=SW)
        for x in (112, 136):
            s.ellipse(x, 40, 6, 16, colour, sw=4)
    if rank >= 3 and family in (0, 1, 2):
        s.rect(132, 18, 10, 44, 3, PALETTE["coin"], sw=4)
    return s


# -- rigs ----------------------------------------------------------------------------------------------


HEAD_Y = {0: 0.62, 1: 0.62, 2: 0.64, 3: 0.62, 4: 0.66, 5: 0.6}
BARREL_AT = {0: (-0.1, 0.3), 1: (-0.15, 0.3), 2: (-0.2, 0.24), 3: (-0.2, 0.3), 4: (-0.1, 0.3), 5: (-0.2, 0.52)}


def tower_rig(level):
    family = (level - 1) // 5
    # later families stand a little taller; the whole tower is about two units high
    grow = 1.0 + 0.04 * family
    r = Rig(round(1.3 * grow, 3))
    ground = 0.0
    d = f"towers/level_{level:02d}"
    r.part("Shadow", "", "towers/shadow", 0, ground + 0.02, [100, 30], -5)
    r.part("Base", "", f"{d}/base", 0, ground, [90, 104], 0)
    r.part("Head", "Base", f"{d}/head", 0, HEAD_Y[family], [80, 100], 2)
    bx, by = BARREL_AT[family]
    r.part("Barrel", "Head", f"{d}/barrel", bx, by, [160, 40], 1)
    r.part("Flash", "Barrel", "effects/muzzle_flash", -1.0, 0, [60, 60], 5)
    r.locator("ShootStart", "Barrel", -0.95, 0)
    r.hide_by_default("Flash")
    L = 2.0
    idle = [wave("Head", "scaleY", L, 1.0, 1.025), wave("Head", "rotation", L, 0, 1.5, phase=0.25)]
    if family == 5:
        idle.append(wave("Barrel", "scaleY", L, 1.0, 1.15))
    r.clip("idle", L, True, idle)
    S = 0.26
    shoot = [
        track("Barrel", "x", [(0, bx), (0.04, bx + 0.22), (S, bx)]),
        track("Head", "rotation", [(0, 0), (0.04, -5), (0.14, 2), (S, 0)]),
        track("Head", "scaleX", [(0, 1), (0.04, 1.06), (0.12, 0.97), (S, 1)]),
        track("Head", "scaleY", [(0, 1), (0.04, 0.94), (0.12, 1.03), (S, 1)]),
        track("Base", "scaleY", [(0, 1), (0.05, 0.96), (S, 1)]),
        track("Flash", "active", [(0, 1), (0.09, 0)], step=True),
        track("Flash", "scaleX", [(0, 0.5), (0.04, 0.85 * grow), (0.09, 0.4)]),
        track("Flash", "scaleY", [(0, 0.5), (0.04, 0.85 * grow), (0.09, 0.4)]),
    ]
    r.clip("shoot", S, False, shoot)
    r.parameters = {"Shooting": "trigger"}
    r.state("idle", "idle")
    r.state("shoot", "shoot", nxt="idle")
    r.state("shoot_again", "shoot", nxt="idle")
    r.default = "idle"
    # a burst fires again before the recoil is over: the twin state restarts the clip
    r.go("idle", "shoot", "Shooting")
    r.go("shoot", "shoot_again", "Shooting")
    r.go("shoot_again", "shoot", "Shooting")
    return r


# -- building and slot effects ----------------------------------------------------------------------


def construction(w):
    s = Svg(200, 170, SW)
    s.shadow(100, 156, 90, 14)
    s.box(30, 70, 140, 86, 10, PALETTE["wood"], sw=SW)
    for x in (30, 170):
        s.line(x, 72, 200 - x, 154, darker(PALETTE["wood"], 0.2), 10)
    s.rect(30, 70, 140, 86, 10, "none", sw=SW)
    for x in (18, 182):
        s.limb([(x, 160), (x, 30)], "#c4c8d8", 10, sw=5)
    s.limb([(18, 40), (182, 40)], "#c4c8d8", 10, sw=5)
    s.path("M40,40 L60,10 L80,40 Z M120,40 L140,10 L160,40 Z", PALETTE["gold"], sw=5)
    s.rect(70, 98, 60, 26, 6, PALETTE["gold"], sw=5)
    for x in (78, 98, 118):
        s.path(f"M{x},122 l10,-22 l6,0 l-10,22 Z", INK, sw=0)
    w.save("towers/effects/construction", s)
    s = Svg(120, 60, SW)
    s.limb([(20, 40), (80, 20)], PALETTE["wood"], 12, sw=5)
    s.box(70, 4, 40, 34, 8, "#8b8fa8", sw=SW)
    w.save("towers/effects/hammer", s)
    s = Svg(240, 240, SW)
    s.path(burst_path(120, 120, 112, 70, 10), s.split(PALETTE["coin"], "se", 0.6, "#ffb020"), sw=SW)
    s.path(star_path(120, 120, 60, 26), "#ffffff", sw=SW)
    w.save("towers/effects/built_burst", s)
    s = Svg(80, 80, 5)
    s.path(star_path(40, 40, 36, 15), s.split(PALETTE["coin"], "se", 0.6, "#ffb020"), sw=5)
    w.save("towers/effects/star", s)
    s = Svg(100, 100, 6)
    s.box(12, 28, 76, 58, 10, PALETTE["green"], sw=6)
    for x in (28, 44, 60):
        s.rect(x, 12, 12, 30, 6, PALETTE["coin"], sw=4)
    s.rect(12, 28, 76, 58, 10, "none", sw=6)
    s.path("M40,50 h20 M50,40 v20", "none", sw=8, ink="#ffffff")
    w.save("towers/effects/ammo_crate", s)
    s = Svg(60, 60, 5)
    s.path("M22,6 h16 v16 h16 v16 h-16 v16 h-16 v-16 h-16 v-16 h16 Z", PALETTE["green"], sw=5)
    w.save("towers/effects/plus", s)
    s = Svg(260, 260, SW)
    s.circle(130, 130, 124, s.soft(PALETTE["gold"], 0.55), sw=0)
    s.ring(130, 130, 110, PALETTE["gold"], 16)
    w.save("towers/effects/merge_ring", s)
    s = Svg(90, 110, 6)
    s.path("M45,6 L84,48 L60,48 L60,104 L30,104 L30,48 L6,48 Z", s.split(PALETTE["green"], "e", 0.6), sw=6)
    w.save("towers/effects/level_arrow", s)
    s = Svg(200, 60, 0)
    s.ellipse(100, 30, 98, 28, s.soft(INK, 0.4), sw=0)
    w.save("towers/shadow", s)


def effect_rigs(w):
    # building: the crate hops while a hammer knocks; loops until the tower is built
    r = Rig(1.0)
    r.part("Crate", "", "towers/effects/construction", 0, 0, [100, 156], 0)
    r.part("Hammer", "Crate", "towers/effects/hammer", 0.55, 1.3, [20, 40], 2)
    r.part("Dust", "", "effects/smoke_1", -0.5, 0.15, [50, 50], 3)
    L = 0.6
    r.clip("loop", L, True, [
        track("Hammer", "rotation", [(0, 40), (0.25, 55), (0.35, -20), (L, 40)]),
        track("Crate", "scaleY", [(0, 1), (0.35, 0.95), (0.45, 1.02), (L, 1)]),
        track("Dust", "alpha", [(0, 0), (0.35, 0.9), (L, 0)]),
        track("Dust", "y", [(0, 0.15), (0.35, 0.15), (L, 0.4)]),
        track("Dust", "scaleX", [(0.35, 0.3), (L, 0.7)]), track("Dust", "scaleY", [(0.35, 0.3), (L, 0.7)]),
    ])
    r.state("loop", "loop")
    r.default = "loop"
    w.rig("tower_building", r)
    # built: a golden burst with stars
    r = Rig(1.0)
    r.part("Burst", "", "towers/effects/built_burst", 0, 1, [120, 120], 0)
    for i in range(5):
        r.part(f"Star_{i + 1}", "", "towers/effects/star", 0, 1, [40, 40], 1 + i)
    L = 0.8
    tracks = [
        track("Burst", "scaleX", [(0, 0.2), (0.15, 1.1), (0.35, 0.9), (L, 0.2)]),
        track("Burst", "scaleY", [(0, 0.2), (0.15, 1.1), (0.35, 0.9), (L, 0.2)]),
        track("Burst", "rotation", [(0, 0), (L, 60)]), track("Burst", "alpha", [(0, 1), (0.4, 1), (L, 0)]),
    ]
    for i in range(5):
        a = math.radians(90 + 72 * i)
        n = f"Star_{i + 1}"
        tracks += [track(n, "x", [(0, 0), (0.5, 1.3 * math.cos(a))]), track(n, "y", [(0, 1), (0.5, 1.1 * math.sin(a) + 1.2), (L, 1.1 * math.sin(a) + 0.8)]),
                   track(n, "rotation", [(0, 0), (L, 180)]), track(n, "alpha", [(0, 1), (0.55, 1), (L, 0)])]
    r.clip("burst", L, False, tracks)
    r.state("burst", "burst")
    r.default = "burst"
    w.rig("tower_built", r)
    # refill: nothing until "Refill", then a crate pops up with a plus and fades
    r = Rig(1.0)
    r.part("Crate", "", "towers/effects/ammo_crate", 0, 1.9, [50, 86], 1)
    r.part("Plus", "Crate", "towers/effects/plus", 0.45, 0.8, [30, 30], 2)
    r.hide_by_default("Crate")
    L = 0.7
    r.clip("hidden", 0.1, False, [])
    r.clip("refill", L, False, [
        track("Crate", "active", [(0, 1), (L, 0)], step=True),
        track("Crate", "y", [(0, 1.6), (0.2, 2.2), (L, 2.5)]),
        track("Crate", "scaleX", [(0, 0.3), (0.15, 1.2), (0.3, 1.0)]),
        track("Crate", "scaleY", [(0, 0.3), (0.15, 1.2), (0.3, 1.0)]),
        track("Crate", "alpha", [(0, 1), (0.45, 1), (L, 0)]),
        track("Plus", "rotation", [(0, 0), (L, -90)]),
    ])
    r.parameters = {"Refill": "trigger"}
    r.state("hidden", "hidden")
    r.state("refill", "refill", nxt="hidden")
    r.state("refill_again", "refill", nxt="hidden")
    r.default = "hidden"
    r.go("hidden", "refill", "Refill")
    r.go("refill", "refill_again", "Refill")
    r.go("refill_again", "refill", "Refill")
    w.rig("tower_refill", r)
    # merge: a ring bursts out, stars fly, an arrow rises; then it rests unseen
    r = Rig(1.0)
    r.part("Ring", "", "towers/effects/merge_ring", 0, 0.4, [130, 130], 0)
    r.part("Arrow", "", "towers/effects/level_arrow", 0, 1.5, [45, 104], 3)
    for i in range(6):
        r.part(f"Star_{i + 1}", "", "towers/effects/star", 0, 1, [40, 40], 1 + i)
    L = 1.2
    tracks = [
        track("Ring", "scaleX", [(0, 0.2), (0.3, 1.4), (0.6, 1.7)]), track("Ring", "scaleY", [(0, 0.1), (0.3, 0.7), (0.6, 0.85)]),
        track("Ring", "alpha", [(0, 1), (0.3, 1), (0.6, 0)]),
        track("Arrow", "y", [(0, 1.0), (0.4, 2.4), (L, 2.8)]), track("Arrow", "alpha", [(0, 0), (0.1, 1), (0.8, 1), (L, 0)]),
        track("Arrow", "scaleX", [(0, 0.4), (0.2, 1.15), (0.35, 1)]),
    ]
    for i in range(6):
        a = math.radians(30 + 60 * i)
        n = f"Star_{i + 1}"
        tracks += [track(n, "x", [(0, 0), (0.6, 1.6 * math.cos(a))]), track(n, "y", [(0, 1), (0.6, 1.2 * math.sin(a) + 1.3)]),
                   track(n, "rotation", [(0, 0), (L, 270)]), track(n, "alpha", [(0, 1), (0.7, 1), (1.0, 0)]),
                   track(n, "scaleX", [(0, 0.5), (0.2, 1.2), (1.0, 0.6)]), track(n, "scaleY", [(0, 0.5), (0.2, 1.2), (1.0, 0.6)])]
    r.clip("burst", L, False, tracks)
    r.state("burst", "burst")
    r.default = "burst"
    w.rig("tower_merge", r)


def slots(w):
    """The free slot, its price markers and the markers shown on towers while one is dragged."""
    s = Svg(180, 110, SW)
    s.shadow(90, 84, 86, 22, 0.25)
    s.ellipse(90, 72, 80, 30, darker(PALETTE["earth"], 0.3), sw=SW)
    s.ellipse(88, 66, 70, 24, "#e8d6a8", sw=0)
    s.ellipse(90, 72, 80, 30, "none", sw=SW)
    s.path("M90,52 v30 M70,67 h40", "none", sw=16)
    s.path("M90,52 v30 M70,67 h40", "none", sw=8, ink="#ffffff")
    w.save("buildings/slot", s)
    for name, fill in (("price_tag", PALETTE["paper"]), ("price_tag_short", "#f8c0b6")):
        s = Svg(160, 56, 6, )
        s.rect(4, 4, 152, 48, 24, fill, sw=6)
        s.circle(30, 28, 17, PALETTE["coin"], sw=5)
        s.circle(30, 28, 8, "#ffe680", sw=0)
        w.save(f"buildings/{name}", s, extra=' data-slice="40 20 40 20"')
    s = Svg(70, 70, 6)
    s.circle(35, 35, 28, PALETTE["coin"], sw=6)
    s.circle(35, 35, 17, "#ffe680", sw=4)
    s.ellipse(26, 24, 7, 4, "#ffffff", sw=0)
    w.save("buildings/coin", s)
    for name, colour in (("merge_marker", PALETTE["green"]), ("block_marker", PALETTE["red"])):
        s = Svg(100, 100, 0)
        s.circle(50, 50, 48, s.soft(colour, 0.45), sw=0)
        s.ring(50, 50, 44, colour, 6, outline=False)
        w.save(f"buildings/{name}", s)
    r = Rig(1.0)
    r.part("Tag", "", "buildings/price_tag", 0, 0, [80, 28], 1)
    r.part("Coin", "", "buildings/coin", -0.5, 0, [35, 35], 2)
    L = 0.9
    r.clip("spent", L, False, [
        track("Tag", "y", [(0, 0), (0.15, 0.15), (L, 0.6)]), track("Tag", "alpha", [(0, 1), (0.5, 1), (L, 0)]),
        track("Tag", "scaleX", [(0, 1), (0.1, 1.15), (0.2, 1)]),
        track("Coin", "y", [(0, 0), (0.4, 0.9), (L, 1.3)]), track("Coin", "x", [(0, -0.5), (L, -0.3)]),
        track("Coin", "scaleX", [(0, 1), (0.2, -1), (0.4, 1), (0.6, -1), (0.8, 1)], step=True),
        track("Coin", "alpha", [(0, 1), (0.6, 1), (L, 0)]),
    ], [(L, "HideWithParent")])
    r.state("spent", "spent")
    r.default = "spent"
    w.rig("slot_coins_spent", r)
    r = Rig(1.0)
    r.part("Tag", "", "buildings/price_tag_short", 0, 0, [80, 28], 1)
    L = 0.8
    r.clip("short", L, False, [
        track("Tag", "x", [(0, 0), (0.06, -0.1), (0.12, 0.1), (0.18, -0.08), (0.24, 0.06), (0.3, 0)]),
        track("Tag", "alpha", [(0, 1), (0.6, 1), (L, 0)]),
    ], [(L, "Hide")])
    r.state("short", "short")
    r.default = "short"
    w.rig("slot_not_enough", r)


class Writer:
    def __init__(self, root):
        self.root = root

    def save(self, name, svg, extra=""):
        svg.save(os.path.join(self.root, "art", name + ".svg"), extra)

    def rig(self, name, r):
        r.save(os.path.join(self.root, "animations", name + ".rig.json"))


def build(root):
    w = Writer(root)
    for level in range(1, 31):
        family = (level - 1) // 5
        colour = colour_of(level)
        d = f"towers/level_{level:02d}"
        w.save(f"{d}/base", base_sprite(family, level, colour))
        w.save(f"{d}/head", head_sprite(family, level, colour))
        w.save(f"{d}/barrel", barrel_sprite(family, level, colour))
        w.rig(f"tower_{level:02d}", tower_rig(level))
    construction(w)
    effect_rigs(w)
    slots(w)
