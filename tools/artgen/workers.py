"""Workers, the epic worker and the drone.

A worker is a small round figure in a hard hat, about 1.3 units tall, drawn at half scale. Its
clips answer the animator's booleans "run", "pick" and "drop"; the pick clip ends with the
PickUp event and the drop clip with DropOff, and no transition leaves either before it ends.
"""

import os

from effects import star_path
from rigkit import Rig, track, wave
from svgkit import INK, PALETTE, Svg, darker, lighter

SW = 16  # drawn at 0.4 world units per 100: about 3 px on the field
SKIN = "#ffd0a8"


def head(hat, hat_trim, star=False):
    w, h = 200, 200
    s = Svg(w, h, SW)
    s.ball(100, 118, 66, 64, SKIN, sw=SW)
    s.circle(120, 116, 11, INK, sw=0)
    s.circle(152, 114, 9, INK, sw=0)
    s.circle(117, 112, 3.5, "#ffffff", sw=0)
    s.path("M118,146 Q136,158 152,144", "none", sw=SW * 0.6)
    s.ellipse(96, 138, 12, 8, "#ff9e8a", sw=0)
    # hard hat with a brim to the front
    s.path("M34,100 Q32,36 100,34 Q168,36 166,100 Z", s.split(hat, "se", 0.62), sw=SW)
    s.rect(28, 92, 168, 20, 9, darker(hat, 0.12), sw=SW)
    s.rect(92, 36, 16, 60, 6, hat_trim, sw=SW * 0.6)
    if star:
        s.path(star_path(100, 66, 22, 9), "#ffffff", sw=SW * 0.5)
    s.ellipse(66, 56, 18, 8, lighter(hat, 0.5), sw=0, extra=' transform="rotate(-30 66 56)"')
    return s


def torso(suit, strap):
    w, h = 150, 150
    s = Svg(w, h, SW)
    s.box(22, 20, 106, 112, 30, suit, sw=SW)
    s.rect(40, 64, 70, 50, 10, darker(suit, 0.1), sw=SW * 0.6)
    for x in (44, 106):
        s.line(x, 24, x, 64, strap, 12)
        s.circle(x, 64, 7, PALETTE["coin"], sw=SW * 0.4)
    return s


def leg(pants, boot):
    w, h = 90, 130
    s = Svg(w, h, SW)
    s.limb([(38, 36), (38, 88)], pants, 34, sw=SW)
    s.box(14, 86, 66, 32, 12, boot, sw=SW)
    return s


def arm(sleeve):
    w, h = 76, 130
    s = Svg(w, h, SW)
    s.limb([(38, 32), (38, 82)], sleeve, 28, sw=SW)
    s.ball(38, 96, 18, 17, SKIN, sw=SW, hi=False)
    return s


def load_ammo():
    s = Svg(120, 100, SW * 0.7)
    s.box(10, 34, 100, 58, 10, PALETTE["green"], sw=SW * 0.7)
    for x in (28, 50, 72):
        s.rect(x, 12, 16, 34, 8, PALETTE["coin"], sw=SW * 0.5)
    s.rect(10, 34, 100, 58, 10, "none", sw=SW * 0.7)
    s.line(22, 62, 98, 62, darker(PALETTE["green"], 0.2), 6)
    return s


def load_repair():
    s = Svg(130, 100, SW * 0.7)
    for i, y in enumerate((56, 36, 16)):
        s.box(8 + i * 6, y, 112 - i * 6, 24, 6, PALETTE["wood"] if i != 1 else "#b07a4a", sw=SW * 0.6)
    s.box(70, 60, 46, 36, 6, "#8b8fa8", sw=SW * 0.6)
    s.line(80, 78, 106, 78, INK, 5)
    return s


def cape():
    s = Svg(160, 200, SW)
    s.path("M40,20 L120,20 Q150,120 140,190 L70,176 L20,190 Q14,110 40,20 Z", s.split(PALETTE["red"], "e", 0.6), sw=SW)
    s.path("M50,30 L60,170", "none", sw=SW * 0.4, ink=darker(PALETTE["red"], 0.3))
    return s


def boost_lines():
    s = Svg(140, 100, 10)
    for y, x0 in ((20, 40), (50, 10), (80, 34)):
        s.line(x0, y, 130, y, INK, 22)
        s.line(x0, y, 130, y, "#ffffff", 10)
    return s


def worker_rig(name, sprites, scale, cape_sprite=None):
    r = Rig(scale)
    hip = 0.95
    r.part("Shadow", "", "effects/shadow_s", 0, 0, [100, 30], -10)
    r.part("Body", "", sprites["torso"], 0, hip, [75, 128], 0)
    if cape_sprite:
        r.part("Cape", "Body", cape_sprite, -0.1, 1.0, [120, 20], -6)
    r.part("Leg_1", "Body", sprites["leg"], -0.22, 0.05, [38, 36], -2)
    r.part("Leg_2", "Body", sprites["leg"], 0.22, 0.05, [38, 36], 2)
    r.part("Arm_1", "Body", sprites["arm"], -0.42, 0.9, [38, 32], -3)
    r.part("Head", "Body", sprites["head"], 0.08, 1.0, [100, 176], 4)
    r.part("Carry", "Body", "workers/load_ammo", 0.62, 0.55, [60, 60], 5)
    r.part("Arm_2", "Body", sprites["arm"], 0.42, 0.9, [38, 32], 6)
    r.parameters = {"run": "bool", "pick": "bool", "drop": "bool"}
    I = 1.2
    r.clip("idle", I, True, [
        wave("Body", "scaleY", I, 1.0, 0.97), wave("Head", "rotation", I, -2, 3, phase=0.25),
        wave("Arm_1", "rotation", I, -4, 4), wave("Arm_2", "rotation", I, 4, -4),
    ])
    R = 0.45
    r.clip("run", R, True, [
        wave("Leg_1", "rotation", R, 35, -35), wave("Leg_2", "rotation", R, -35, 35),
        track("Body", "y", [(0, hip), (R / 4, hip + 0.12), (R / 2, hip), (3 * R / 4, hip + 0.12), (R, hip)]),
        track("Body", "rotation", [(0, -8), (R, -8)]),
        wave("Arm_1", "rotation", R, -40, 30), wave("Arm_2", "rotation", R, 60, 45),
        wave("Head", "rotation", R, 4, 8),
        wave("Shadow", "scaleX", R, 1.0, 0.85, n=4),
    ] + ([wave("Cape", "rotation", R, -18, -32)] if cape_sprite else []))
    # pick: bend down to the pile, heave the load up; the load is handed over at the end
    P = 0.6
    r.clip("pick", P, False, [
        track("Body", "rotation", [(0, 0), (0.2, -35), (0.4, -35), (P, 0)]),
        track("Body", "y", [(0, hip), (0.2, hip - 0.2), (0.4, hip - 0.2), (P, hip)]),
        track("Arm_1", "rotation", [(0, 0), (0.2, 70), (0.45, 80), (P, 60)]),
        track("Arm_2", "rotation", [(0, 0), (0.2, 70), (0.45, 80), (P, 60)]),
        track("Leg_1", "rotation", [(0, 0), (0.2, 20), (P, 0)]),
        track("Leg_2", "rotation", [(0, 0), (0.2, -10), (P, 0)]),
        track("Carry", "y", [(0, -0.4), (0.35, -0.4), (P, 0.55)]),
        track("Carry", "scaleX", [(0, 0.4), (0.3, 1.0), (P, 1.0)]),
        track("Carry", "scaleY", [(0, 0.4), (0.3, 1.0), (0.5, 1.15), (P, 1.0)]),
    ], [(P, "PickUp")])
    # drop: set the load down on the spot and brush the hands
    D = 0.6
    r.clip("drop", D, False, [
        track("Body", "rotation", [(0, 0), (0.25, -30), (0.4, -30), (D, 0)]),
        track("Body", "y", [(0, hip), (0.25, hip - 0.15), (D, hip)]),
        track("Arm_1", "rotation", [(0, 60), (0.25, 80), (0.45, 20), (D, 0)]),
        track("Arm_2", "rotation", [(0, 60), (0.25, 80), (0.45, 20), (D, 0)]),
        track("Carry", "y", [(0, 0.55), (0.3, -0.3), (0.45, -0.35), (D, -0.35)]),
        track("Carry", "alpha", [(0, 1), (0.4, 1), (D, 0)]),
        track("Head", "rotation", [(0, 0), (0.45, 8), (D, 0)]),
    ], [(D, "DropOff")])
    r.state("idle", "idle")
    r.state("run", "run")
    r.state("pick", "pick")
    r.state("drop", "drop")
    r.default = "idle"
    r.go("*", "pick", "pick")
    r.go("*", "drop", "drop")
    r.go("*", "run", "run", "!pick", "!drop")
    r.go("*", "idle", "!run", "!pick", "!drop")
    return r


def drone(w):
    """A hovering lens on two rotors; its gun turns towards the target and fires on "Shoot"."""
    s = Svg(160, 140, SW * 0.5)
    sw = 7.5
    s.sw = sw
    s.ball(80, 72, 46, 40, "#f3f3f8", sw=sw, dark="#c9cad8")
    s.circle(80, 70, 24, "#7fdcff", sw=sw)
    s.circle(80, 70, 12, INK, sw=0)
    s.circle(76, 66, 4, "#ffffff", sw=0)
    s.rect(6, 22, 148, 12, 6, "#8b8fa8", sw=sw)
    for x in (14, 146):
        s.rect(x - 5, 10, 10, 22, 4, "#5b5f78", sw=sw * 0.8)
    s.rect(62, 110, 36, 14, 5, "#8b8fa8", sw=sw)
    w("drones/drone/body", s)
    s = Svg(130, 30, 7.5)
    s.ellipse(65, 15, 60, 8, "#d9dbe8", sw=7.5)
    s.circle(65, 15, 7, "#5b5f78", sw=5)
    w("drones/drone/rotor", s)
    s = Svg(90, 40, 7.5)
    s.box(10, 12, 66, 18, 6, "#5b5f78", sw=7.5)
    s.rect(64, 8, 16, 26, 5, PALETTE["blue"], sw=6)
    w("drones/drone/gun", s)
    r = Rig(1.0)
    r.part("Shadow", "", "effects/shadow_s", 0, -1.4, [100, 30], -10)
    r.part("Body", "", "drones/drone/body", 0, 0, [80, 72], 0)
    r.part("Rotor_1", "Body", "drones/drone/rotor", -0.66, 0.62, [65, 15], 1)
    r.part("Rotor_2", "Body", "drones/drone/rotor", 0.66, 0.62, [65, 15], 1)
    r.part("Gun", "Body", "drones/drone/gun", 0, -0.45, [20, 20], -1)
    r.part("Flash", "Gun", "effects/muzzle_flash", 0.75, 0, [60, 60], 2)
    r.hide_by_default("Flash")
    H = 1.0
    # the blades flicker between wide and edge-on, which reads as a spin
    blur = [(round(k * 0.05, 3), 1.0 if k % 2 == 0 else 0.2) for k in range(21)]
    spin = [track(f"Rotor_{i}", "scaleX", blur) for i in (1, 2)]
    r.clip("hover", H, True, [
        wave("Body", "y", H, 0, 0.12), wave("Body", "rotation", H, -3, 3, phase=0.25),
        wave("Shadow", "scaleX", H, 1.0, 0.85), wave("Shadow", "alpha", H, 1.0, 0.8),
    ] + spin)
    S = 0.3
    r.clip("shoot", S, False, [
        track("Body", "y", [(0, 0), (S, 0)]),
        track("Gun", "x", [(0, 0), (0.05, -0.12), (S, 0)]),
        track("Body", "scaleX", [(0, 1), (0.05, 1.08), (0.15, 0.97), (S, 1)]),
        track("Flash", "active", [(0, 0), (0.05, 1), (0.12, 0)], step=True),
        track("Flash", "scaleX", [(0.05, 0.3), (0.08, 0.6), (0.12, 0.3)]),
        track("Flash", "scaleY", [(0.05, 0.3), (0.08, 0.6), (0.12, 0.3)]),
    ] + [track(f"Rotor_{i}", "scaleX", blur[:7]) for i in (1, 2)], [(0.05, "Shoot")])
    r.parameters = {"Shoot": "trigger"}
    r.state("hover", "hover")
    r.state("shoot", "shoot", nxt="hover")
    r.default = "hover"
    r.go("hover", "shoot", "Shoot")
    return r


def build(root):
    def save(name, svg):
        svg.save(os.path.join(root, "art", name + ".svg"))
        return name

    save("workers/load_ammo", load_ammo())
    save("workers/load_repair", load_repair())
    save("workers/boost_lines", boost_lines())
    normal = {
        "head": save("workers/worker/head", head(PALETTE["gold"], "#ffe680")),
        "torso": save("workers/worker/body", torso(PALETTE["blue"], "#2d6fb8")),
        "leg": save("workers/worker/leg", leg("#2d6fb8", "#8f5f3a")),
        "arm": save("workers/worker/arm", arm(PALETTE["blue"])),
    }
    worker_rig("worker", normal, 0.4).save(os.path.join(root, "animations", "worker.rig.json"))
    epic = {
        "head": save("workers/epic/head", head("#ffd23f", PALETTE["gem"], star=True)),
        "torso": save("workers/epic/body", torso(PALETTE["gem"], "#9b2e96")),
        "leg": save("workers/epic/leg", leg("#6b2a8a", PALETTE["coin"])),
        "arm": save("workers/epic/arm", arm(PALETTE["gem"])),
    }
    c = save("workers/epic/cape", cape())
    worker_rig("worker_epic", epic, 0.46, c).save(os.path.join(root, "animations", "worker_epic.rig.json"))
    # speed lines shown behind a boosted worker
    r = Rig(0.4)
    r.part("Lines", "", "workers/boost_lines", -0.7, 1.0, [130, 50], -1)
    L = 0.3
    r.clip("loop", L, True, [wave("Lines", "x", L, -0.7, -0.95), wave("Lines", "alpha", L, 1.0, 0.5),
                              wave("Lines", "scaleX", L, 1.0, 1.3)])
    r.state("loop", "loop")
    r.default = "loop"
    r.save(os.path.join(root, "animations", "worker_boost.rig.json"))
    drone(save).save(os.path.join(root, "animations", "drone.rig.json"))
