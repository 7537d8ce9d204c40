"""The zombie rig: a humanoid part tree with the clips and states that every kind shares.

The game reaches the parts by path (Body, Body/Head, Body/Head/Head_A, Body/Arm_1, ...), so the
names below are fixed. Kinds that walk the other way are drawn facing left: `flip` mirrors a
rig built facing right.
"""

import math

from rigkit import Rig, track, wave

PARAMETERS = {
    "IsHeadshot": "bool",
    "Shocked": "bool",
    "Destroyed": "bool",
    "AtTarget": "bool",
    "Spawn": "trigger",
}


class Frame:
    """Where a kind's parts sit, in rig units, with y up and the feet at 0."""

    def __init__(self, **kw):
        self.hip = 2.1
        self.leg_dx = 0.35
        self.neck = (0.1, 2.3)
        self.shoulder_back = (-0.25, 2.0)
        self.shoulder_front = (0.35, 2.0)
        self.arm_len = 1.3
        self.aim_body = (0.1, 1.2)
        self.aim_head = (0.3, 1.6)
        self.__dict__.update(kw)


def base_rig(kind, frame, sprites, scale=0.25, shadow="effects/shadow_m"):
    """Parts shared by the humanoid kinds. `sprites` maps part roles to (name, pivot) pairs."""
    r = Rig(scale)
    r.kind = kind
    r.frame = frame
    r.part("Shadow", "", shadow, 0, 0, sprites["shadow_pivot"], -10)
    body_sprite, body_pivot = sprites["body"]
    r.part("Body", "", body_sprite, 0, frame.hip, body_pivot, 0, tint=sprites.get("body_tint", "cloth"),
           variants=sprites.get("body_variants"))
    leg_sprite, leg_pivot = sprites["leg"]
    leg_tint = sprites.get("leg_tint", "trim")
    r.part("Leg_1", "Body", sprites.get("leg_back", (leg_sprite,))[0], -frame.leg_dx, 0.05, leg_pivot, -3,
           tint=leg_tint)
    r.part("Leg_2", "Body", leg_sprite, frame.leg_dx, 0.05, leg_pivot, 3, tint=leg_tint)
    arm_sprite, arm_pivot = sprites["arm"]
    arm_tint = sprites.get("arm_tint", "cloth")
    r.part("Arm_1", "Body", sprites.get("arm_back", arm_sprite), *frame.shoulder_back, arm_pivot, -4,
           tint=arm_tint, variants=sprites.get("arm_variants"))
    r.part("Arm_2", "Body", arm_sprite, *frame.shoulder_front, arm_pivot, 6, tint=arm_tint,
           variants=sprites.get("arm_variants"))
    hand_sprite, hand_pivot = sprites["hand"]
    r.part("Hand_1", "Arm_1", sprites.get("hand_back", hand_sprite), frame.arm_len, sprites.get("hand_dy", 0),
           hand_pivot, -5)
    r.part("Hand_2", "Arm_2", hand_sprite, frame.arm_len, sprites.get("hand_dy", 0), hand_pivot, 7)
    head_sprite, head_pivot = sprites["head"]
    if sprites.get("head_direct"):
        # the big kinds keep their face on the Head part itself
        r.part("Head", "Body", head_sprite, *frame.neck, head_pivot, 4, variants=sprites.get("head_variants"))
        face = "Head"
    else:
        r.locator("Head", "Body", *frame.neck)
        r.part("Head_A", "Head", head_sprite, 0, 0, head_pivot, 4, variants=sprites.get("head_variants"))
        face = "Head_A"
    r.face = face
    r.locator("AimBody", "Body", *frame.aim_body)
    r.locator("AimHead", "Head", *frame.aim_head)
    r.part("ShockFx", "Body", "effects/shock_arcs", 0, frame.aim_body[1], [150, 150], 20)
    r.hide_by_default("ShockFx")
    r.part("Dust", "", "effects/dirt_puff", 0, 0.2, [160, 110], 15)
    r.hide_by_default("Dust")
    r.parameters = dict(PARAMETERS)
    return r


# -- clips -----------------------------------------------------------------------------------


def walk_clip(r, length=0.9, stride=22, bob=0.12, sway=8, lurch=3, events=None, extra=()):
    f = r.frame
    tracks = [
        wave("Leg_1", "rotation", length, stride, -stride),
        wave("Leg_2", "rotation", length, -stride, stride),
        track("Body", "y", [(0, f.hip), (length / 4, f.hip + bob), (length / 2, f.hip),
                            (3 * length / 4, f.hip + bob), (length, f.hip)]),
        wave("Body", "rotation", length, -lurch, lurch),
        wave("Arm_1", "rotation", length, -sway, sway * 0.7),
        wave("Arm_2", "rotation", length, sway * 0.7, -sway),
        wave("Head", "rotation", length, -4, 5, phase=0.25),
        wave("Shadow", "scaleX", length, 1.0, 0.92, n=4),
    ]
    r.clip("walk", length, True, tracks + list(extra), events)


def attack_clip(r, length=0.7, events=None, extra=(), swing=(35, -40)):
    f = r.frame
    up, down = swing
    tracks = [
        track("Arm_1", "rotation", [(0, up * 0.8), (length * 0.45, up), (length * 0.6, down), (length, up * 0.8)]),
        track("Arm_2", "rotation", [(0, up), (length * 0.5, up * 1.1), (length * 0.65, down), (length, up)]),
        track("Body", "rotation", [(0, 2), (length * 0.5, 6), (length * 0.65, -10), (length, 2)]),
        track("Body", "y", [(0, f.hip), (length * 0.65, f.hip - 0.12), (length, f.hip)]),
        track("Head", "rotation", [(0, 4), (length * 0.6, -10), (length, 4)]),
        track("Leg_1", "rotation", [(0, 10), (length, 10)]),
        track("Leg_2", "rotation", [(0, -12), (length, -12)]),
    ]
    r.clip("attack", length, True, tracks + list(extra), events)


def shock_clip(r, length=0.24, extra=()):
    f = r.frame
    tracks = [
        track("Body", "x", [(0, -0.06), (length * 0.25, 0.07), (length * 0.5, -0.05), (length * 0.75, 0.06), (length, -0.06)]),
        track("Body", "rotation", [(0, -5), (length * 0.5, 5), (length, -5)]),
        track("Body", "y", [(0, f.hip + 0.1), (length, f.hip + 0.1)]),
        track("Arm_1", "rotation", [(0, 55), (length * 0.5, 40), (length, 55)]),
        track("Arm_2", "rotation", [(0, 35), (length * 0.5, 55), (length, 35)]),
        track("Leg_1", "rotation", [(0, 14), (length * 0.5, 6), (length, 14)]),
        track("Leg_2", "rotation", [(0, -10), (length * 0.5, -16), (length, -10)]),
        track("Head", "rotation", [(0, 8), (length * 0.5, -8), (length, 8)]),
        track("ShockFx", "active", [(0, 1)], step=True),
        track("ShockFx", "alpha", [(0, 1), (length * 0.25, 0.4), (length * 0.5, 1), (length * 0.75, 0.5), (length, 1)]),
        track("ShockFx", "scaleX", [(0, 1), (length * 0.5, -1.05), (length, 1)], step=True),
    ]
    r.clip("shock", length, True, tracks + list(extra))


def death_clip(r, length=1.1, fall=70, events_extra=(), extra=(), name="death", legs=(-45, -25)):
    """Falls backwards, rests, fades. The skull is placed as the body settles."""
    f = r.frame
    settle = length * 0.45
    tracks = [
        track("Body", "rotation", [(0, 0), (length * 0.12, -8), (settle, fall), (settle + 0.08, fall - 6), (length, fall - 6)]),
        track("Body", "y", [(0, f.hip), (length * 0.12, f.hip + 0.2), (settle, f.hip * 0.45), (length, f.hip * 0.45)]),
        track("Body", "x", [(0, 0), (settle, -0.6), (length, -0.6)]),
        track("Leg_1", "rotation", [(0, 0), (settle, legs[0]), (length, legs[0])]),
        track("Leg_2", "rotation", [(0, 0), (settle, legs[1]), (length, legs[1])]),
        track("Arm_1", "rotation", [(0, 20), (settle, 70), (length, 70)]),
        track("Arm_2", "rotation", [(0, 30), (settle, 95), (length, 95)]),
        track("Head", "rotation", [(0, 0), (settle, 20), (length, 15)]),
        track("Body", "alpha", [(0, 1), (length * 0.72, 1), (length, 0)]),
        track("Shadow", "alpha", [(0, 1), (length * 0.72, 1), (length, 0)]),
        track("Shadow", "scaleX", [(0, 1), (settle, 1.5), (length, 1.5)]),
    ]
    events = [(round(settle + 0.1, 3), "PlaceSkull")] + list(events_extra) + [(length, "Death")]
    r.clip(name, length, False, tracks + list(extra), sorted(events))


def headshot_clip(r, length=1.25, events_extra=(), extra=(), body_rot=-25.0, legs=(55, 75), fly=2.6):
    """The head pops off, spins up and lands behind on the ground; the body crumples forwards."""
    f = r.frame
    nx, ny = f.neck
    land = length * 0.62
    body_y = f.hip * 0.45
    # where the head rests in the fallen body's frame so that it lies on the ground behind it
    gx, gy = nx - fly, 0.3 - body_y
    a = math.radians(-body_rot)
    lx, ly = gx * math.cos(a) - gy * math.sin(a), gx * math.sin(a) + gy * math.cos(a)
    tracks = [
        track("Head", "y", [(0, ny), (length * 0.3, ny + 3.4), (land, ly), (land + 0.08, ly + 0.35),
                            (land + 0.16, ly), (length, ly)]),
        track("Head", "x", [(0, nx), (length * 0.28, nx - 1.2), (land, lx), (land + 0.16, lx - 0.3), (length, lx - 0.3)]),
        track("Head", "rotation", [(0, 0), (land, 340), (land + 0.16, 380), (length, 380)]),
        track("Body", "rotation", [(0, 0), (length * 0.2, 8), (length * 0.45, -10), (land, body_rot), (length, body_rot)]),
        track("Body", "y", [(0, f.hip), (length * 0.2, f.hip + 0.15), (land, body_y), (length, body_y)]),
        track("Leg_1", "rotation", [(0, 0), (land, legs[0]), (length, legs[0])]),
        track("Leg_2", "rotation", [(0, 0), (land, legs[1]), (length, legs[1])]),
        track("Arm_1", "rotation", [(0, 0), (length * 0.3, 60), (land, -50), (length, -50)]),
        track("Arm_2", "rotation", [(0, 0), (length * 0.3, 75), (land, -40), (length, -40)]),
        track("Body", "alpha", [(0, 1), (length * 0.8, 1), (length, 0)]),
        track("Shadow", "alpha", [(0, 1), (length * 0.8, 1), (length, 0)]),
    ]
    events = [(round(land + 0.02, 3), "PlaceSkull")] + list(events_extra) + [(length, "Death")]
    r.clip("headshot", length, False, tracks + list(extra), sorted(events))


def spawn_clip(r, length=0.55, extra=()):
    """Bursts out of the ground with a squash and a puff of earth."""
    f = r.frame
    tracks = [
        track("Body", "y", [(0, f.hip * 0.2), (length * 0.45, f.hip * 1.12), (length * 0.7, f.hip * 0.96), (length, f.hip)]),
        track("Body", "scaleY", [(0, 0.35), (length * 0.45, 1.15), (length * 0.7, 0.94), (length, 1)]),
        track("Body", "scaleX", [(0, 1.3), (length * 0.45, 0.88), (length * 0.7, 1.05), (length, 1)]),
        track("Body", "alpha", [(0, 0), (length * 0.2, 1), (length, 1)]),
        track("Shadow", "scaleX", [(0, 0.3), (length * 0.5, 1.1), (length, 1)]),
        track("Dust", "active", [(0, 1), (length, 0)], step=True),
        track("Dust", "scaleX", [(0, 0.5), (length, 1.5)]),
        track("Dust", "scaleY", [(0, 0.5), (length, 1.3)]),
        track("Dust", "alpha", [(0, 1), (length * 0.6, 0.8), (length, 0)]),
    ]
    r.clip("spawn", length, False, tracks + list(extra))


def standard_states(r, attack_exits=True):
    """spawn -> walk <-> attack, shock, and the two deaths that nothing leaves."""
    r.state("spawn", "spawn", nxt="walk")
    r.state("walk", "walk")
    r.state("attack", "attack")
    r.state("shock", "shock")
    r.state("death", "death")
    r.state("headshot", "headshot")
    r.default = "spawn"
    r.go("*", "death", "Destroyed", "!IsHeadshot")
    r.go("*", "headshot", "Destroyed", "IsHeadshot")
    r.go("walk", "shock", "Shocked", "!Destroyed")
    r.go("walk", "attack", "AtTarget", "!Shocked", "!Destroyed")
    if attack_exits:
        r.go("attack", "shock", "Shocked", "!Destroyed")
        r.go("attack", "walk", "!AtTarget", "!Destroyed")
    r.go("shock", "attack", "!Shocked", "AtTarget", "!Destroyed")
    r.go("shock", "walk", "!Shocked", "!AtTarget", "!Destroyed")


def flip(r, widths):
    """Mirror a right-facing rig so that it faces left; `widths` gives each sprite's width."""
    for p in r.parts:
        p["x"] = -p["x"]
        if p["sprite"]:
            p["pivot"][0] = round(widths[p["sprite"]] - p["pivot"][0], 1)
    for clip in r.clips.values():
        for t in clip["tracks"]:
            if t["property"] in ("x", "rotation"):
                t["keys"] = [[k, -v] for k, v in t["keys"]]
