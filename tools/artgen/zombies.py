"""The ten zombie rigs and their sprites.

Each kind reads apart from the others by its outline alone: the walker reaches forward, the
crawler lies flat, the crusher is a wall of shoulders, the boss carries a club and horns, the
bloober is a balloon, the bomber a barrel with a fuse, the shooter a pipe on its shoulder, the
queen an egg sac, the insect six legs, and the rare walker a top hat and cane.
"""

import math
import os
import re

from rigkit import track, wave
from svgkit import INK, PALETTE, Svg, lighter
import zombie_parts as zp
from zombie_rig import (Frame, attack_clip, base_rig, death_clip, flip, headshot_clip, shock_clip,
                        spawn_clip, standard_states, walk_clip)

SW = zp.SW


class Kit:
    """Writes a kind's sprites and remembers their widths for mirroring."""

    def __init__(self, root, kind, mirror=False):
        self.root = root
        self.kind = kind
        self.mirror = mirror
        self.widths = {}

    def save(self, part, svg):
        name = f"zombies/{self.kind}/{part}"
        if self.mirror:
            svg.items = [f'<g transform="translate({svg.w} 0) scale(-1 1)">'] + svg.items + ["</g>"]
        svg.save(os.path.join(self.root, "art", name + ".svg"))
        self.widths[name] = svg.w
        return name


def save_rig(root, r, kit):
    if kit.mirror:
        widths = dict(kit.widths)
        for p in r.parts:
            if p["sprite"] and p["sprite"] not in widths:
                widths[p["sprite"]] = svg_width(os.path.join(root, "art", p["sprite"] + ".svg"))
        flip(r, widths)
    r.save(os.path.join(root, "animations", f"zombie_{kit.kind}.rig.json"))


def svg_width(path):
    with open(path) as fh:
        head = fh.read(300)
    return float(re.search(r'width="([0-9.]+)"', head).group(1))



def humanoid_parts(kit, skin, heads, bodies, torso_size=(240, 270), leg_len=200, leg_w=80,
                   arm_len=130, arm_w=70, hand_size=80, claw=False, head_size=(330, 340)):
    """Writes the shared humanoid sprites; returns the sprite table for `base_rig`."""
    hw, hh = head_size
    head_names = [kit.save(f"head_{chr(97 + i)}", zp.head(style, skin, hw, hh)) for i, style in enumerate(heads)]
    tw, th = torso_size
    body_names = [kit.save(f"body_{chr(97 + i)}", zp.torso(tw, th, style)) for i, style in enumerate(bodies)]
    leg_svg, leg_pivot = zp.leg(leg_len, leg_w)
    leg_name = kit.save("leg", leg_svg)
    arm_svg, arm_pivot = zp.sleeve(arm_len, arm_w)
    arm_name = kit.save("arm", arm_svg)
    hand_svg, hand_pivot = zp.hand(hand_size, skin, claw=claw)
    hand_name = kit.save("hand", hand_svg)
    return {
        "head": (head_names[0], [hw * 0.5, hh * 0.93]),
        "head_variants": head_names if len(head_names) > 1 else None,
        "body": (body_names[0], [tw * 0.5, th - SW]),
        "body_variants": body_names if len(body_names) > 1 else None,
        "leg": (leg_name, list(leg_pivot)),
        "arm": (arm_name, list(arm_pivot)),
        "hand": (hand_name, list(hand_pivot)),
        "shadow_pivot": [150, 45],
    }


# -- z1 walker and the rare walker -------------------------------------------------------------


WALKER_HEADS = [
    {"brain": True, "mouth": "grin", "eye": 0.32, "stitch": True},
    {"cap": "#e8e8e8", "mouth": "flat", "eye": 0.3, "lid": True},
    {"bandage": True, "hair": "#7a5a3a", "mouth": "o", "eye": 0.34},
]
WALKER_BODIES = [{"rip": True}, {"patch": True, "buttons": True}, {"belt": True, "rip": True}]


def walker(root):
    kit = Kit(root, "z1")
    sprites = humanoid_parts(kit, PALETTE["skin"], WALKER_HEADS, WALKER_BODIES)
    r = base_rig("z1", Frame(), sprites)
    walk_clip(r)
    attack_clip(r, events=[(0.7, "MaybeFindNewTarget")])
    shock_clip(r)
    death_clip(r)
    headshot_clip(r)
    spawn_clip(r)
    standard_states(r)
    save_rig(root, r, kit)


def top_hat_head(skin):
    s = zp.head({"mouth": "grin", "eye": 0.3, "stitch": True}, skin, 330, 440)
    # the head is drawn in the lower part; the hat sits on top, tipped back
    s.items = ['<g transform="translate(0 100)">'] + s.items + ["</g>"]
    s.group("rotate(-8 165 150)")
    s.box(85, 20, 160, 150, 18, "#3b2f4a", sw=SW)
    s.rect(85, 118, 160, 28, 4, "#c43a4a", sw=SW * 0.7)
    s.ellipse(165, 170, 130, 26, "#3b2f4a", sw=SW)
    s.ellipse(140, 165, 60, 8, lighter("#3b2f4a", 0.3), sw=0)
    s.end()
    # monocle
    s.circle(165 + 0.12 * 132 * 1.0 + 4, 100 + 340 * 0.56 - 0.12 * 129, 48, "none", sw=SW * 0.6)
    s.polyline([(200, 300), (215, 360), (190, 420)], "#e8c04a", SW * 0.35)
    return s


def cane():
    s = Svg(80, 330, SW)
    s.limb([(40, 60), (40, 310)], "#5a3a5a", 26, sw=SW * 0.8)
    s.path("M40,70 Q40,25 62,28 Q78,32 70,50", "none", sw=SW * 1.6)
    s.path("M40,70 Q40,25 62,28 Q78,32 70,50", "none", sw=SW * 0.7, ink=PALETTE["coin"])
    s.circle(40, 310, 14, PALETTE["coin"], sw=SW * 0.6)
    return s


def rare_walker(root):
    kit = Kit(root, "rare")
    skin = "#b6a7e8"
    sprites = humanoid_parts(kit, skin, [{}], [{"tie": True, "buttons": True}, {"tie": True, "patch": True}])
    sprites["head"] = (kit.save("head_a", top_hat_head(skin)), [165, 440 * 0.95])
    sprites["head_variants"] = None
    cane_name = kit.save("cane", cane())
    frame = Frame(shoulder_front=(0.3, 2.05))
    r = base_rig("rare", frame, sprites)
    r.part("Cane", "Hand_2", cane_name, 0.35, 0, [40, 60], 8)
    sparkle = r.part("Sparkle", "Body", "effects/sparkle", 0.9, 2.6, [60, 60], 30)
    walk_clip(r, length=0.75, stride=26, lurch=2, extra=[
        wave("Sparkle", "alpha", 0.75, 0, 1), wave("Sparkle", "rotation", 0.75, 0, 90),
        track("Cane", "rotation", [(0, -60), (0.375, -80), (0.75, -60)]),
    ])
    attack_clip(r, events=[(0.7, "MaybeFindNewTarget")])
    shock_clip(r)
    death_clip(r)
    headshot_clip(r)
    spawn_clip(r)
    standard_states(r)
    r.hide_by_default(sparkle)
    r.clips["walk"]["tracks"].append(track("Sparkle", "active", [(0, 1)], step=True))
    save_rig(root, r, kit)


# -- z2 crawler ----------------------------------------------------------------------------------


def crawler_torso():
    """A shirt lying flat: hips on the left, shoulders on the right."""
    w, h = 300, 170
    s = Svg(w, h, SW)
    s.shape(
        f"M{SW},{h * 0.45} Q{SW},{SW + 10} {w * 0.35},{SW + 8} L{w - SW - 20},{SW + 18} "
        f"Q{w - SW},{h * 0.5} {w - SW - 25},{h - SW - 8} L{w * 0.3},{h - SW} Q{SW},{h - SW} {SW},{h * 0.45} Z",
        zp.CLOTH, angle="s", edge=0.6,
    )
    s.path(f"M{w * 0.25},{SW + 12} l{10},{28} l{16},{-20} l{12},{26}", "none", sw=SW * 0.6)
    stitch_y = h * 0.55
    zp.stitch(s, w * 0.45, stitch_y, w * 0.2, -5)
    return s


def crawler_leg():
    """A trouser leg trailing behind (to the left). Pivot: the hip (right middle)."""
    w, h = 240, 110
    s = Svg(w, h, SW)
    s.limb([(w - SW - 40, h * 0.45), (SW + 50, h * 0.55)], zp.CLOTH, 74)
    s.shape(f"M{SW + 60},{h * 0.2} Q{SW},{h * 0.25} {SW + 5},{h * 0.75} L{SW + 60},{h * 0.85} Z",
            "#4b3c5a", angle="s")
    return s


def crawler(root):
    kit = Kit(root, "z2")
    heads = [{"brain": True, "mouth": "grin", "eye": 0.34}, {"hair": "#4a3a2a", "mouth": "o", "eye": 0.3, "stitch": True}]
    head_names = [kit.save(f"head_{chr(97 + i)}", zp.head(st, PALETTE["skin"], 300, 310)) for i, st in enumerate(heads)]
    body = kit.save("body_a", crawler_torso())
    leg = kit.save("leg", crawler_leg())
    arm_svg, arm_pivot = zp.sleeve(120, 64)
    arm = kit.save("arm", arm_svg)
    hand_svg, hand_pivot = zp.hand(74, PALETTE["skin"], claw=True)
    hand = kit.save("hand", hand_svg)
    sprites = {
        "head": (head_names[0], [150, 300]), "head_variants": head_names,
        "body": (body, [40, 110]), "leg": (leg, [200, 50]), "arm": (arm, list(arm_pivot)),
        "hand": (hand, list(hand_pivot)), "shadow_pivot": [230, 65],
    }
    frame = Frame(hip=0.72, leg_dx=0.0, neck=(2.3, 0.45), shoulder_back=(1.9, 0.25), shoulder_front=(2.2, 0.15),
                  arm_len=1.15, aim_body=(1.2, 0.5), aim_head=(0.2, 1.2))
    r = base_rig("z2", frame, sprites, shadow="effects/shadow_l")
    r.parts[0]["x"] = 0.8
    # legs lie behind the hips, one a little higher
    for p in r.parts:
        if p["name"] == "Leg_1":
            p["x"], p["y"] = 0.1, 0.35
        if p["name"] == "Leg_2":
            p["x"], p["y"] = 0.15, 0.05
    L = 1.1
    tracks = [
        track("Arm_1", "rotation", [(0, 30), (L * 0.5, -55), (L, 30)]),
        track("Arm_2", "rotation", [(0, -55), (L * 0.5, 30), (L, -55)]),
        track("Body", "x", [(0, 0), (L * 0.25, 0.12), (L * 0.5, 0), (L * 0.75, 0.12), (L, 0)]),
        track("Body", "rotation", [(0, -2), (L * 0.25, 3), (L * 0.5, -2), (L * 0.75, 3), (L, -2)]),
        wave("Leg_1", "rotation", L, -6, 8),
        wave("Leg_2", "rotation", L, 8, -6),
        wave("Head", "rotation", L, -6, 6, phase=0.25),
    ]
    r.clip("walk", L, True, tracks)
    attack_clip(r, swing=(40, -60), events=[(0.7, "MaybeFindNewTarget")])
    shock_clip(r)
    death_clip(r, fall=-12, legs=(-6, 4))
    headshot_clip(r, body_rot=-4, legs=(-4, 6), fly=3.4)
    spawn_clip(r)
    # the crawler fades where it lies: no backwards fall
    for c in ("death",):
        for t in r.clips[c]["tracks"]:
            if t["part"] == "Body" and t["property"] == "y":
                t["keys"] = [[0, frame.hip], [0.3, frame.hip + 0.3], [0.5, frame.hip * 0.7], [1.1, frame.hip * 0.7]]
    standard_states(r)
    save_rig(root, r, kit)


# -- z3 big (crusher) ----------------------------------------------------------------------------


def big_torso(style):
    """A barrel chest in a shirt and overalls, all in the tinted greys. Pivot: bottom centre."""
    w, h = 440, 420
    s = Svg(w, h, SW)
    shirt, bib, strap = "#d9d9d9", "#f2f2f2", "#b3b3b3"
    d = (f"M{SW + 40},{SW + 60} Q{w / 2},{SW - 10} {w - SW - 40},{SW + 60} Q{w - SW + 5},{h * 0.45} "
         f"{w - SW - 30},{h - SW - 20} Q{w / 2},{h - SW + 10} {SW + 30},{h - SW - 20} Q{SW - 5},{h * 0.45} {SW + 40},{SW + 60} Z")
    s.shape(d, shirt, angle="e", edge=0.7)
    s.shape(f"M{SW + 40},{h * 0.52} L{w - SW - 40},{h * 0.52} L{w - SW - 30},{h - SW - 20} "
            f"Q{w / 2},{h - SW + 10} {SW + 30},{h - SW - 20} Z", bib, angle="e", edge=0.7)
    for x in (0.3, 0.68):
        s.path(f"M{w * x - 18},{h * 0.53} L{w * x - 6},{SW + 30} L{w * x + 20},{SW + 30} L{w * x + 18},{h * 0.53} Z",
               strap, sw=SW * 0.7)
        s.circle(w * x + 2, h * 0.55, 14, "#ffffff", sw=SW * 0.5)
    s.rect(w * 0.4, h * 0.62, w * 0.2, h * 0.12, 8, strap, sw=SW * 0.6)
    zp.stitch(s, w * 0.45, h * 0.32, w * 0.14, -30)
    if style == "b":
        s.rect(w * 0.6, h * 0.22, 70, 56, 8, bib, sw=SW * 0.6)
        zp.stitch(s, w * 0.62, h * 0.29, 56, 0, SW * 0.35)
        s.path(f"M{w * 0.2},{h - SW - 30} l20,-40 l20,34 l20,-30 l16,36", "none", sw=SW * 0.6)
    else:
        zp.stitch(s, w * 0.47, h * 0.3, w * 0.1, 50)
    return s


def big_arm(style, skin=None):
    """A thick arm from the shoulder, pointing forward: a tinted sleeve, or bare skin with an
    iron bracer when `skin` is given. Pivot: the shoulder."""
    w, h = 280, 160
    s = Svg(w, h, SW)
    colour = skin or "#d9d9d9"
    s.limb([(75, 75), (w - 75, 80)], colour, 140 if style == "a" else 128)
    if skin:
        s.rect(w - 110, 25, 50, 100, 14, "#8b8fa8", sw=SW * 0.8)
        for y in (45, 105):
            s.circle(w - 85, y, 6, "#c4c8d8", sw=0)
    else:
        s.path(f"M{w - 100},{28} l16,22 l-14,20 l16,22 l-14,24", "none", sw=SW * 0.6)
    s.ball(75, 75, 68, 64, colour, sw=SW)
    return s


def big(root):
    kit = Kit(root, "z3")
    skin = "#7fc27a"
    heads = [kit.save("head_a", zp.big_head(skin)), kit.save("head_b", zp.big_head(skin, helmet="#8b8fa8"))]
    bodies = [kit.save("body_a", big_torso("a")), kit.save("body_b", big_torso("b"))]
    arms = [kit.save("arm_a", big_arm("a")), kit.save("arm_b", big_arm("b"))]
    fist_svg, fist_pivot = zp.fist(210, skin)
    fist = kit.save("fist", fist_svg)
    leg_svg, leg_pivot = zp.leg(220, 120)
    leg = kit.save("leg", leg_svg)
    sprites = {
        "head": (heads[0], [150, 262]), "head_variants": heads, "head_direct": True,
        "body": (bodies[0], [220, 400]), "body_variants": bodies,
        "arm": (arms[0], [75, 75]), "arm_variants": arms,
        "hand": (fist, list(fist_pivot)), "leg": (leg, list(leg_pivot)), "shadow_pivot": [230, 65],
    }
    frame = Frame(hip=2.25, leg_dx=0.9, neck=(0.55, 3.55), shoulder_back=(-1.3, 3.2), shoulder_front=(1.4, 3.1),
                  arm_len=2.0, aim_body=(0.1, 1.8), aim_head=(0.2, 1.2))
    r = base_rig("z3", frame, sprites, scale=0.27, shadow="effects/shadow_l")
    walk_clip(r, length=1.1, stride=16, bob=0.18, sway=10, lurch=5, extra=[
        track("Arm_1", "rotation", [(0, -70), (0.55, -55), (1.1, -70)]),
        track("Arm_2", "rotation", [(0, -55), (0.55, -72), (1.1, -55)]),
    ])
    L = 1.0
    tracks = [
        track("Arm_1", "rotation", [(0, -60), (0.4, 60), (0.55, -20), (L, -60)]),
        track("Arm_2", "rotation", [(0, -55), (0.4, 70), (0.55, -30), (L, -55)]),
        track("Body", "rotation", [(0, 0), (0.4, 8), (0.55, -12), (L, 0)]),
        track("Body", "y", [(0, frame.hip), (0.4, frame.hip + 0.25), (0.55, frame.hip - 0.25), (L, frame.hip)]),
        track("Head", "rotation", [(0, 0), (0.4, 6), (0.55, -8), (L, 0)]),
        track("Dust", "active", [(0, 0), (0.55, 1), (0.85, 0)], step=True),
        track("Dust", "x", [(0, 2.4), (L, 2.4)]),
        track("Dust", "scaleX", [(0.55, 0.6), (0.85, 1.4)]),
    ]
    r.clip("attack", L, True, tracks, [(0.55, "Attack"), (L, "AttackFinished")])
    shock_clip(r)
    death_clip(r, fall=60)
    headshot_clip(r)
    spawn_clip(r)
    standard_states(r)
    save_rig(root, r, kit)


# -- b1 boss ---------------------------------------------------------------------------------------


def boss_head(skin, helmet="#6b6f88"):
    w, h = 380, 400
    s = zp.big_head(skin, w, h, helmet=helmet)
    # horns on the helmet
    for side in (-1, 1):
        x = w / 2 + side * w * 0.33
        s.shape(f"M{x - 26},{h * 0.3} Q{x + side * 70},{h * 0.22} {x + side * 60},{SW + 5} "
                f"Q{x + side * 20},{h * 0.12} {x + 30 * side * -1 + side * 40},{h * 0.34} Z",
                "#f3ead8", angle="e")
    s.rect(w * 0.42, h * 0.28, w * 0.16, h * 0.08, 6, PALETTE["red"], sw=SW * 0.6)
    return s


def boss_torso():
    w, h = 560, 520
    s = Svg(w, h, SW)
    d = (f"M{SW + 30},{SW + 70} Q{w / 2},{SW} {w - SW - 30},{SW + 70} Q{w - SW + 10},{h * 0.5} "
         f"{w - SW - 60},{h - SW - 10} L{SW + 60},{h - SW - 10} Q{SW - 10},{h * 0.5} {SW + 30},{SW + 70} Z")
    s.shape(d, "#7aa86a", angle="e", edge=0.7)
    # iron chest plate, tinted trim
    s.shape(f"M{w * 0.2},{h * 0.3} L{w * 0.8},{h * 0.3} L{w * 0.72},{h * 0.78} Q{w / 2},{h * 0.9} {w * 0.28},{h * 0.78} Z",
            "#c0504a", angle="e", edge=0.66)
    for x, y in ((0.28, 0.38), (0.72, 0.38), (0.34, 0.7), (0.66, 0.7)):
        s.circle(w * x, h * y, 13, PALETTE["coin"], sw=SW * 0.5)
    s.path(f"M{w * 0.38},{h * 0.5} l{w * 0.12},{h * 0.12} l{w * 0.12},{-h * 0.12}", "none", sw=SW * 1.2, ink=PALETTE["coin"])
    # belt with a skull-ish buckle
    s.rect(SW + 50, h - SW - 80, w - 2 * SW - 100, 64, 10, "#5a3f2a", sw=SW * 0.8)
    s.box(w / 2 - 48, h - SW - 92, 96, 86, 16, PALETTE["coin"], sw=SW * 0.8)
    return s


def boss_pad():
    w, h = 260, 200
    s = Svg(w, h, SW)
    s.shape(f"M{SW},{h - SW - 30} Q{SW},{SW + 30} {w / 2},{SW + 30} Q{w - SW},{SW + 30} {w - SW},{h - SW - 30} Z",
            "#8b8fa8", angle="se")
    for i, x in enumerate((0.25, 0.5, 0.75)):
        s.shape(f"M{w * x - 22},{SW + 40 - (i == 1) * 8} L{w * x},{SW - 4 - (i == 1) * 14} L{w * x + 22},{SW + 40 - (i == 1) * 8} Z",
                "#e8e8f0", angle="e")
    return s


def boss_club():
    """A post of scrap with a wheel hub and nails. Pivot: the grip (bottom)."""
    w, h = 260, 620
    s = Svg(w, h, SW)
    s.limb([(w / 2, h - SW - 40), (w / 2, h * 0.4)], PALETTE["wood"], 70)
    s.shape(f"M{w / 2 - 90},{h * 0.42} L{w / 2 - 100},{SW + 60} Q{w / 2},{SW - 10} {w / 2 + 100},{SW + 60} "
            f"L{w / 2 + 90},{h * 0.42} Z", "#8b8fa8", angle="e")
    s.circle(w / 2, h * 0.25, 48, "#5b5f78", sw=SW)
    s.circle(w / 2, h * 0.25, 16, PALETTE["coin"], sw=SW * 0.6)
    for x, y in ((-95, 0.15), (95, 0.18), (-100, 0.32), (100, 0.35)):
        s.line(w / 2 + x, h * y, w / 2 + x * 1.35, h * y - 10, INK, SW * 0.9)
    s.rect(w / 2 - 46, h - SW - 130, 92, 40, 10, PALETTE["red"], sw=SW * 0.8)
    return s


def boss(root):
    kit = Kit(root, "b1", mirror=True)
    skin = "#7aa86a"
    head = kit.save("head_a", boss_head(skin))
    head_b = kit.save("head_b", boss_head(skin, "#b07a4a"))
    body = kit.save("body_a", boss_torso())
    arm = kit.save("arm", big_arm("a", skin))
    fist_svg, fist_pivot = zp.fist(170, skin)
    fist = kit.save("fist", fist_svg)
    leg_svg, leg_pivot = zp.leg(240, 140, shoe="#5b4a6a")
    leg = kit.save("leg", leg_svg)
    pad = kit.save("pad", boss_pad())
    club = kit.save("club", boss_club())
    sprites = {
        "head": (head, [190, 380]), "head_variants": [head, head_b], "head_direct": True, "body": (body, [280, 505]), "body_tint": None, "arm_tint": None,
        "arm": (arm, [75, 75]), "hand": (fist, list(fist_pivot)), "leg": (leg, list(leg_pivot)),
        "shadow_pivot": [320, 90], "leg_tint": "trim",
    }
    frame = Frame(hip=2.45, leg_dx=1.0, neck=(0.3, 4.6), shoulder_back=(-1.6, 4.0), shoulder_front=(1.7, 3.9),
                  arm_len=1.9, aim_body=(0.1, 2.2), aim_head=(0.2, 1.5))
    # drawn near a walker's size: the boss's template is scaled up twice as much as the others
    r = base_rig("b1", frame, sprites, scale=0.18, shadow="effects/shadow_xl")
    r.part("Pad_1", "Arm_1", pad, 0, 0.25, [130, 150], -3)
    r.part("Pad_2", "Arm_2", pad, 0, 0.25, [130, 150], 8)
    r.part("Club", "Hand_2", club, 0.4, 0.1, [130, 580], 5)
    walk_clip(r, length=1.3, stride=14, bob=0.2, sway=6, lurch=4, extra=[
        track("Arm_1", "rotation", [(0, -75), (0.65, -62), (1.3, -75)]),
        track("Arm_2", "rotation", [(0, -20), (0.65, -32), (1.3, -20)]),
        track("Club", "rotation", [(0, 20), (0.65, 28), (1.3, 20)]),
    ])
    L = 1.2
    tracks = [
        track("Arm_2", "rotation", [(0, -20), (0.5, 80), (0.65, -70), (L, -20)]),
        track("Club", "rotation", [(0, 20), (0.5, 30), (0.65, -10), (L, 20)]),
        track("Arm_1", "rotation", [(0, -70), (0.5, -40), (0.65, -80), (L, -70)]),
        track("Body", "rotation", [(0, 0), (0.5, 10), (0.65, -12), (L, 0)]),
        track("Body", "y", [(0, frame.hip), (0.5, frame.hip + 0.2), (0.65, frame.hip - 0.25), (L, frame.hip)]),
        track("Dust", "active", [(0, 0), (0.65, 1), (0.95, 0)], step=True),
        track("Dust", "x", [(0, 3.6), (L, 3.6)]),
        track("Dust", "scaleX", [(0.65, 0.8), (0.95, 1.8)]),
        track("Dust", "scaleY", [(0.65, 0.8), (0.95, 1.5)]),
    ]
    r.clip("attack", L, True, tracks, [(0.65, "Attack"), (L, "AttackFinished")])
    shock_clip(r)
    death_clip(r, length=1.4, fall=65)
    headshot_clip(r, length=1.4)
    spawn_clip(r, length=0.7)
    standard_states(r)
    save_rig(root, r, kit)


# -- z4 bloober ------------------------------------------------------------------------------------


def bloober_body():
    """A swollen belly in a shirt stretched to bursting, in the tinted greys. Pivot: bottom centre."""
    w, h = 520, 520
    s = Svg(w, h, SW)
    s.ball(w / 2, h / 2, w / 2 - SW, h / 2 - SW, "#d9d9d9", sw=SW)
    for i in range(4):
        y = h * (0.3 + 0.14 * i)
        s.circle(w * 0.62 - i * 6, y, 14, "#f2f2f2", sw=SW * 0.5)
    s.path(f"M{w * 0.58},{h * 0.22} Q{w * 0.56},{h * 0.5} {w * 0.6},{h * 0.86}", "none", sw=SW * 0.6)
    s.rect(w * 0.18, h * 0.42, 80, 64, 10, "#bcbcbc", sw=SW * 0.6)
    zp.stitch(s, w * 0.2, h * 0.48, 64, 0, SW * 0.35)
    s.ellipse(w * 0.78, h * 0.72, 34, 22, "#a8d86a", sw=SW * 0.6)
    s.path(f"M{w * 0.7},{h * 0.68} l14,-10 l6,14", "none", sw=SW * 0.6)
    return s


def bloober_head(skin, style=None):
    s = zp.head(style or {"mouth": "o", "eye": 0.28, "lid": True, "brain": True}, skin, 310, 310)
    # puffed cheeks
    s.ball(155 + 110, 205, 34, 30, lighter(skin, 0.2), sw=SW * 0.6, hi=False)
    return s


def bloober(root):
    kit = Kit(root, "z4", mirror=True)
    skin = "#a6d86a"
    head = kit.save("head_a", bloober_head(skin))
    head_b = kit.save("head_b", bloober_head(skin, {"mouth": "grin", "eye": 0.3, "bandage": True}))
    body = kit.save("body_a", bloober_body())
    leg_svg, leg_pivot = zp.leg(120, 70)
    leg = kit.save("leg", leg_svg)
    arm_svg, arm_pivot = zp.sleeve(80, 60)
    arm = kit.save("arm", arm_svg)
    hand_svg, hand_pivot = zp.hand(66, skin)
    hand = kit.save("hand", hand_svg)
    sprites = {
        "head": (head, [155, 290]), "head_variants": [head, head_b], "body": (body, [260, 470]),
        "arm": (arm, list(arm_pivot)), "hand": (hand, list(hand_pivot)), "leg": (leg, list(leg_pivot)),
        "shadow_pivot": [230, 65],
    }
    frame = Frame(hip=1.3, leg_dx=0.9, neck=(0.5, 4.3), shoulder_back=(-1.6, 3.3), shoulder_front=(2.0, 3.0),
                  arm_len=0.8, aim_body=(0, 2.3), aim_head=(0.1, 1.1))
    r = base_rig("z4", frame, sprites, shadow="effects/shadow_l")
    L = 1.0
    walk_clip(r, length=L, stride=18, bob=0.25, sway=20, lurch=6, extra=[
        track("Body", "scaleX", [(0, 1), (L / 4, 1.05), (L / 2, 1), (3 * L / 4, 1.05), (L, 1)]),
        track("Body", "scaleY", [(0, 1), (L / 4, 0.96), (L / 2, 1), (3 * L / 4, 0.96), (L, 1)]),
    ])
    attack_clip(r, events=[(0.7, "MaybeFindNewTarget")])
    shock_clip(r)
    # swells up and pops: the burst hurts the zombies around it
    D = 1.2
    pop = [
        track("Body", "scaleX", [(0, 1), (0.35, 1.35), (0.42, 1.5), (0.46, 0.2), (D, 0.2)]),
        track("Body", "scaleY", [(0, 1), (0.35, 1.3), (0.42, 1.45), (0.46, 0.2), (D, 0.2)]),
        track("Body", "alpha", [(0, 1), (0.44, 1), (0.5, 0), (D, 0)]),
        track("Body", "rotation", [(0, 0), (0.1, -6), (0.2, 6), (0.3, -6), (0.42, 0)]),
        track("Body", "y", [(0, frame.hip), (D, frame.hip)]),
        track("Burst", "active", [(0, 0), (0.44, 1), (D, 0)], step=True),
        track("Burst", "scaleX", [(0.44, 0.4), (0.7, 1.3), (D, 1.6)]),
        track("Burst", "scaleY", [(0.44, 0.4), (0.7, 1.3), (D, 1.6)]),
        track("Burst", "alpha", [(0.44, 1), (0.8, 0.8), (D, 0)]),
        track("Shadow", "alpha", [(0, 1), (0.5, 0), (D, 0)]),
    ]
    r.part("Burst", "", "effects/gas_burst", 0, 2.2, [250, 250], 25)
    r.hide_by_default("Burst")
    r.clip("death", D, False, pop, [(0.44, "AreaDamage"), (0.6, "PlaceSkull"), (D, "Death")])
    r.clip("headshot", D, False, [dict(t) for t in pop], [(0.44, "AreaDamage"), (0.6, "PlaceSkull"), (D, "Death")])
    spawn_clip(r)
    standard_states(r)
    save_rig(root, r, kit)


# -- z5 bomber --------------------------------------------------------------------------------------


def bomber_body():
    """A round powder keg with yellow hoops: the bomber is its own bomb. Pivot: bottom centre."""
    w, h = 420, 400
    s = Svg(w, h, SW)
    s.ball(w / 2, h / 2, w / 2 - SW, h / 2 - SW, PALETTE["red"], sw=SW)
    for y in (0.32, 0.62):
        s.path(f"M{SW + 18},{h * y} Q{w / 2},{h * y + 40} {w - SW - 18},{h * y}", "none", sw=SW * 2.4)
        s.path(f"M{SW + 18},{h * y} Q{w / 2},{h * y + 40} {w - SW - 18},{h * y}", "none", sw=SW * 1.3, ink=PALETTE["gold"])
    s.path(f"M{w * 0.4},{h * 0.42} l30,-8 l-6,30 l34,-6", "none", sw=SW * 0.8, ink=INK)
    return s


def fuse():
    """A fuse rising from the back of the keg and curling over it. Pivot: its root (bottom right)."""
    w, h = 260, 420
    s = Svg(w, h, SW)
    d = f"M{w - 50},{h - SW - 20} Q{w - 30},{h * 0.45} {w * 0.45},{h * 0.35} Q{SW + 10},{h * 0.25} {SW + 40},{SW + 30}"
    s.path(d, "none", sw=50)
    s.path(d, "none", sw=26, ink="#d8b878")
    s.path(d, "none", sw=6, ink="#a8874a", extra=' stroke-dasharray="14 22"')
    s.rect(w - 85, h - SW - 50, 70, 46, 10, "#8b8fa8", sw=SW)
    return s


def spark():
    s = Svg(140, 140, SW * 0.8)
    pts = []
    for i in range(10):
        a = math.pi * 2 * i / 10 - math.pi / 2
        r = 60 if i % 2 == 0 else 26
        pts.append(f"{70 + r * math.cos(a):.1f},{70 + r * math.sin(a):.1f}")
    s.path("M" + " L".join(pts) + " Z", s.split(PALETTE["gold"], "se", 0.6, "#ff8a3d"))
    s.circle(70, 70, 16, "#fffbe0", sw=0)
    return s


def bomber(root):
    kit = Kit(root, "z5", mirror=True)
    skin = "#9fd45f"
    heads = [kit.save("head_a", zp.head({"brain": True, "mouth": "grin", "eye": 0.3}, skin, 300, 300)),
             kit.save("head_b", zp.head({"bandage": True, "mouth": "grin", "eye": 0.32, "lid": True}, skin, 300, 300))]
    body = kit.save("body_a", bomber_body())
    leg_svg, leg_pivot = zp.leg(150, 80, shoe="#5b4a6a")
    leg = kit.save("leg", leg_svg)
    arm_svg, arm_pivot = zp.sleeve(100, 64)
    arm = kit.save("arm", arm_svg)
    hand_svg, hand_pivot = zp.hand(72, skin)
    hand = kit.save("hand", hand_svg)
    fuse_name = kit.save("fuse", fuse())
    spark_name = kit.save("spark", spark())
    sprites = {
        "head": (heads[0], [150, 285]), "head_variants": heads, "body": (body, [210, 380]), "body_tint": None,
        "arm": (arm, list(arm_pivot)), "hand": (hand, list(hand_pivot)), "leg": (leg, list(leg_pivot)),
        "shadow_pivot": [230, 65],
    }
    frame = Frame(hip=1.55, leg_dx=0.8, neck=(0.3, 3.5), shoulder_back=(-1.3, 2.6), shoulder_front=(1.6, 2.4),
                  arm_len=1.0, aim_body=(0, 1.8), aim_head=(0.1, 1.3))
    r = base_rig("z5", frame, sprites, shadow="effects/shadow_l")
    r.part("Fuse", "Body", fuse_name, -1.0, 3.2, [210, 380], -1)
    r.part("Spark", "Fuse", spark_name, -1.7, 3.5, [70, 70], 9)
    spark_tracks = lambda L: [wave("Spark", "scaleX", L, 0.8, 1.25, n=6), wave("Spark", "scaleY", L, 0.8, 1.25, n=6),
                              wave("Spark", "rotation", L, 0, 40, n=6)]
    walk_clip(r, length=0.7, stride=28, bob=0.2, sway=25, lurch=5, extra=spark_tracks(0.7))
    # at the wall: swells, blinks and blows up; the explosion hurts the wall and its neighbours
    E = 1.4
    boom = [
        track("Body", "scaleX", [(0, 1), (0.3, 1.12), (0.45, 1.0), (0.6, 1.18), (0.75, 1.05), (0.88, 1.3), (0.92, 0.2), (E, 0.2)]),
        track("Body", "scaleY", [(0, 1), (0.3, 0.92), (0.45, 1.0), (0.6, 0.9), (0.75, 1.0), (0.88, 1.25), (0.92, 0.2), (E, 0.2)]),
        track("Body", "alpha", [(0, 1), (0.9, 1), (0.94, 0), (E, 0)]),
        track("Body", "y", [(0, frame.hip), (E, frame.hip)]),
        track("Spark", "scaleX", [(0, 1), (0.45, 1.6), (0.88, 2.2)]),
        track("Spark", "scaleY", [(0, 1), (0.45, 1.6), (0.88, 2.2)]),
        track("Blast", "active", [(0, 0), (0.9, 1), (E, 0)], step=True),
        track("Blast", "scaleX", [(0.9, 0.4), (1.05, 1.2), (E, 1.4)]),
        track("Blast", "scaleY", [(0.9, 0.4), (1.05, 1.2), (E, 1.4)]),
        track("Blast", "alpha", [(0.9, 1), (1.15, 0.9), (E, 0)]),
        track("Shadow", "alpha", [(0, 1), (0.92, 0), (E, 0)]),
    ]
    r.part("Blast", "", "effects/explosion_big", 0, 2.0, [200, 200], 25)
    r.hide_by_default("Blast")
    r.clip("attack", E, False, boom, [(0.9, "AreaDamage"), (1.0, "PlaceSkull"), (E, "Death")])
    shock_clip(r, extra=spark_tracks(0.24))
    death_clip(r)
    headshot_clip(r)
    spawn_clip(r)
    standard_states(r, attack_exits=False)
    save_rig(root, r, kit)


# -- z6 shooter -----------------------------------------------------------------------------------


def launcher():
    """A scrap pipe on the shoulder, mouth to the right. Pivot: the shoulder rest."""
    w, h = 420, 150
    s = Svg(w, h, SW)
    s.box(SW + 10, 35, w - 2 * SW - 60, 80, 30, "#8b8fa8", sw=SW)
    s.box(w - SW - 90, 20, 80, 110, 18, "#6b6f88", sw=SW)
    s.ellipse(w - SW - 20, 75, 18, 40, INK, sw=0)
    s.rect(110, 22, 36, 106, 8, PALETTE["red"], sw=SW * 0.8)
    s.rect(SW + 4, 40, 40, 70, 14, "#5b5f78", sw=SW * 0.8)
    # goo dripping from the mouth
    s.path(f"M{w - SW - 30},{118} q8,24 -4,26 q-12,-2 -4,-26 Z", "#8ee06a", sw=SW * 0.6)
    return s


def shooter(root):
    kit = Kit(root, "z6", mirror=True)
    skin = "#8fcf7a"
    heads = [{"hair": "#5a3a6a", "mouth": "flat", "eye": 0.3, "lid": True}, {"cap": "#e8e8e8", "mouth": "grin", "eye": 0.3}]
    sprites = humanoid_parts(kit, skin, heads, [{"buttons": True}, {"rip": True, "patch": True}],
                             torso_size=(220, 290), leg_len=230, leg_w=72)
    gun = kit.save("launcher", launcher())
    frame = Frame(hip=2.4, neck=(0.05, 2.6), shoulder_back=(-0.25, 2.3), shoulder_front=(0.3, 2.2))
    r = base_rig("z6", frame, sprites)
    r.part("Launcher", "Body", gun, 0.1, 2.55, [60, 75], 8)
    r.locator("ShootPosition", "Launcher", 3.2, 0.05)
    hold = [track("Arm_2", "rotation", [(0, 25), (0.85, 25)]), track("Arm_1", "rotation", [(0, 15), (0.85, 15)])]
    walk_clip(r, length=0.85, sway=4, extra=hold + [wave("Launcher", "rotation", 0.85, 6, 10)])
    A = 1.3
    tracks = [
        track("Launcher", "rotation", [(0, 8), (0.5, 18), (0.6, 24), (0.7, 4), (A, 8)]),
        track("Launcher", "x", [(0, 0.1), (0.6, 0.1), (0.66, -0.35), (0.9, 0.1), (A, 0.1)]),
        track("Body", "rotation", [(0, 0), (0.6, -4), (0.66, 8), (0.9, 0), (A, 0)]),
        track("Arm_2", "rotation", [(0, 25), (0.66, 15), (A, 25)]),
        track("Arm_1", "rotation", [(0, 15), (A, 15)]),
        track("Muzzle", "active", [(0, 0), (0.62, 1), (0.75, 0)], step=True),
    ]
    r.part("Muzzle", "ShootPosition", "effects/muzzle_goo", 0, 0, [60, 60], 9)
    r.hide_by_default("Muzzle")
    r.clip("attack", A, True, tracks, [(0.62, "ShootDamage")])
    shock_clip(r)
    death_clip(r)
    headshot_clip(r)
    spawn_clip(r)
    standard_states(r)
    save_rig(root, r, kit)


# -- z7 queen -------------------------------------------------------------------------------------


def egg_sac():
    """The queen's sac: a lumpy bag of eggs on her back. Pivot: where it hangs on (right)."""
    w, h = 420, 460
    s = Svg(w, h, SW)
    s.path(f"M{w - SW - 40},{SW + 60} Q{w * 0.2},{SW - 20} {SW + 20},{h * 0.45} Q{SW - 10},{h - SW - 30} "
           f"{w * 0.5},{h - SW} Q{w - SW - 10},{h - SW - 20} {w - SW - 20},{h * 0.6} Z",
           s.split("#e4a6e8", "se", 0.6, "#c07ad0"), sw=SW)
    for x, y, r in ((0.35, 0.45, 46), (0.58, 0.62, 52), (0.32, 0.74, 40), (0.62, 0.34, 36), (0.45, 0.86, 30)):
        s.ball(w * x, h * y, r, r * 0.85, "#fbeec8", sw=SW * 0.6)
        s.circle(w * x + r * 0.2, h * y + r * 0.1, r * 0.22, "#c07ad0", sw=0)
    s.ellipse(w * 0.28, h * 0.26, 40, 18, "#f6d2f8", sw=0)
    return s


def queen_head(skin, gem=PALETTE["gem"], mouth="grin"):
    s = zp.head({"mouth": mouth, "eye": 0.3, "lid": True, "brow": True}, skin, 340, 400)
    s.items = ['<g transform="translate(0 60)">'] + s.items + ["</g>"]
    s.path("M100,110 L115,20 L150,80 L170,10 L190,80 L225,20 L240,110 Z", s.split(PALETTE["gold"], "se", 0.6), sw=SW)
    for x, y in ((115, 20), (170, 10), (225, 20)):
        s.circle(x, y, 14, gem, sw=SW * 0.5)
    return s


def queen(root):
    kit = Kit(root, "z7")
    skin = "#9ccf8a"
    sprites = humanoid_parts(kit, skin, [{}], [{"buttons": True}, {"belt": True}], torso_size=(250, 300),
                             leg_len=220, arm_len=160, claw=True)
    heads = [kit.save("head_a", queen_head(skin)), kit.save("head_b", queen_head(skin, PALETTE["blue"], "o"))]
    sprites["head"] = (heads[0], [170, 380])
    sprites["head_variants"] = heads
    sac = kit.save("egg_sac", egg_sac())
    egg_name = kit.save("egg", egg())
    frame = Frame(hip=2.3, neck=(0.1, 2.65), shoulder_back=(-0.25, 2.3), shoulder_front=(0.35, 2.3), arm_len=1.6)
    r = base_rig("z7", frame, sprites, shadow="effects/shadow_l")
    r.part("Sac", "Body", sac, -0.3, 2.2, [380, 80], -6)
    r.part("Egg", "Body", egg_name, -2.0, -0.6, [60, 120], 8)
    r.hide_by_default("Egg")
    walk_clip(r, length=1.0, stride=18, lurch=4, extra=[
        wave("Sac", "rotation", 1.0, -4, 5, phase=0.25),
        wave("Sac", "scaleY", 1.0, 1.0, 1.04),
    ])
    attack_clip(r, events=[(0.7, "MaybeFindNewTarget")])
    shock_clip(r)
    death_clip(r)
    headshot_clip(r)
    spawn_clip(r)
    # laying: the sac heaves, eggs drop and hatch, then she walks on
    L = 2.4
    lay = [
        track("Sac", "scaleX", [(0, 1), (0.4, 1.15), (0.7, 0.92), (1.0, 1.2), (1.3, 0.9), (1.6, 1.0), (L, 1)]),
        track("Sac", "scaleY", [(0, 1), (0.4, 0.9), (0.7, 1.1), (1.0, 0.88), (1.3, 1.08), (1.6, 1.0), (L, 1)]),
        track("Sac", "rotation", [(0, 0), (1.0, 12), (1.6, -4), (L, 0)]),
        track("Body", "rotation", [(0, 0), (0.5, -10), (1.3, -14), (1.8, 0), (L, 0)]),
        track("Body", "y", [(0, frame.hip), (0.5, frame.hip - 0.3), (1.8, frame.hip - 0.3), (2.1, frame.hip), (L, frame.hip)]),
        track("Arm_1", "rotation", [(0, 0), (0.5, 60), (1.8, 60), (L, 0)]),
        track("Arm_2", "rotation", [(0, 0), (0.5, 70), (1.8, 70), (L, 0)]),
        track("Head", "rotation", [(0, 0), (0.6, 14), (1.2, 8), (1.8, 14), (L, 0)]),
        track("Egg", "active", [(0, 0), (1.1, 1), (1.6, 0)], step=True),
        track("Egg", "y", [(1.1, -0.6), (1.3, -1.7), (1.6, -1.7)]),
        track("Egg", "scaleX", [(1.1, 0.6), (1.3, 1.1), (1.45, 1.3), (1.6, 0.2)]),
        track("Egg", "scaleY", [(1.1, 0.6), (1.3, 1.0), (1.45, 0.8), (1.6, 0.2)]),
        track("Dust", "active", [(0, 0), (1.5, 1), (1.95, 0)], step=True),
        track("Dust", "x", [(0, -2.0), (L, -2.0)]),
    ]
    r.clip("lay_eggs", L, False, lay, [(1.55, "SpawnInsects"), (L, "FinishedSpawning")])
    standard_states(r)
    r.state("lay_eggs", "lay_eggs", nxt="walk")
    r.go("*", "lay_eggs", "Spawn", "!Destroyed")
    save_rig(root, r, kit)


def egg():
    s = Svg(120, 130, SW * 0.8)
    s.ball(60, 70, 44, 52, "#fbeec8", sw=SW * 0.8)
    s.path("M30,60 l12,-10 l10,12 l12,-14 l10,12 l14,-8", "none", sw=SW * 0.5)
    return s


# -- z8 insect ------------------------------------------------------------------------------------


def insect_shell():
    """A round beetle back, split down the middle. Pivot: bottom centre."""
    w, h = 360, 260
    s = Svg(w, h, SW)
    s.path(f"M{SW},{h - SW - 40} Q{SW},{SW} {w * 0.55},{SW} Q{w - SW},{SW + 10} {w - SW},{h - SW - 40} "
           f"Q{w / 2},{h - SW + 10} {SW},{h - SW - 40} Z", s.split("#7a5ac8", "se", 0.6), sw=SW)
    s.path(f"M{w * 0.5},{SW + 4} Q{w * 0.44},{h * 0.5} {w * 0.5},{h - SW - 12}", "none", sw=SW * 0.7)
    for x, y, r in ((0.28, 0.42, 22), (0.7, 0.35, 18), (0.66, 0.62, 14), (0.3, 0.66, 12)):
        s.circle(w * x, h * y, r, "#9d84e0", sw=SW * 0.5)
    s.ellipse(w * 0.3, h * 0.2, 50, 16, "#b9a6f0", sw=0, extra=f' transform="rotate(-20 {w * 0.3} {h * 0.2})"')
    return s


def insect_legs():
    """Three thin legs on one side. Pivot: where they join the body (top middle)."""
    w, h = 340, 170
    s = Svg(w, h, SW)
    for dx, foot in ((-110, -150), (0, 0), (110, 150)):
        x0 = w / 2 + dx * 0.3
        pts = [(x0, 30), (w / 2 + dx * 0.8, 70), (w / 2 + foot * 0.95, h - SW - 10)]
        s.limb(pts, "#4b3c5a", 24, sw=SW * 0.8)
    return s


def insect_head(skin):
    w, h = 260, 300
    s = zp.head({"mouth": "grin", "eye": 0.36}, skin, w, 240)
    s.h = h
    s.items = ['<g transform="translate(0 60)">'] + s.items + ["</g>"]
    for x, tip in ((110, (70, 15)), (160, (210, 20))):
        s.path(f"M{x},{110} Q{(x + tip[0]) / 2},{40} {tip[0]},{tip[1]}", "none", sw=SW * 0.8)
        s.circle(*tip, 16, PALETTE["gem"], sw=SW * 0.6)
    return s


def pincer():
    w, h = 200, 110
    s = Svg(w, h, SW)
    s.limb([(30, 55), (130, 55)], "#4b3c5a", 30, sw=SW * 0.8)
    s.path(f"M120,30 Q190,20 185,60 Q170,45 140,55 Q170,70 185,70 Q180,100 120,80 Z",
           s.split("#7a5ac8", "se", 0.6), sw=SW * 0.8)
    return s, (30, 55)


def insect(root):
    kit = Kit(root, "z8")
    skin = "#a8d86e"
    head = kit.save("head_a", insect_head(skin))
    head_b = kit.save("head_b", insect_head("#c2dc6a"))
    shell = kit.save("body_a", insect_shell())
    legs = kit.save("legs", insect_legs())
    claw_svg, claw_pivot = pincer()
    claw = kit.save("pincer", claw_svg)
    sprites = {
        "head": (head, [130, 290]), "head_variants": [head, head_b], "body": (shell, [180, 230]), "body_tint": None,
        "leg": (legs, [170, 30]), "leg_tint": None, "arm": (claw, list(claw_pivot)), "arm_tint": None,
        "hand": ("", [0, 0]), "shadow_pivot": [150, 45],
    }
    frame = Frame(hip=1.3, leg_dx=0.15, neck=(1.3, 0.7), shoulder_back=(1.4, 0.5), shoulder_front=(1.6, 0.3),
                  arm_len=1.0, aim_body=(0, 1.0), aim_head=(0.3, 1.2))
    r = base_rig("z8", frame, sprites)
    # one leg set in front of the shell and one behind
    for p in r.parts:
        if p["name"] == "Leg_1":
            p["y"], p["z"] = 0.3, -3
        if p["name"] == "Leg_2":
            p["y"], p["z"] = 0.15, 5
    L = 0.4
    walk_clip(r, length=L, stride=10, bob=0.08, sway=18, lurch=3, extra=[
        track("Leg_1", "scaleX", [(0, 1), (L / 2, -1), (L, 1)], step=True),
    ])
    attack_clip(r, swing=(20, -30), events=[(0.7, "MaybeFindNewTarget")])
    shock_clip(r)
    death_clip(r, fall=160)
    headshot_clip(r)
    spawn_clip(r)
    # berserk at the wall: it puffs up, glows and bursts against the boards
    E = 0.9
    boom = [
        track("Body", "scaleX", [(0, 1), (0.2, 1.2), (0.3, 1.0), (0.45, 1.3), (0.55, 1.1), (0.6, 1.4), (0.63, 0.2), (E, 0.2)]),
        track("Body", "scaleY", [(0, 1), (0.2, 0.85), (0.3, 1.0), (0.45, 0.85), (0.55, 1.05), (0.6, 1.3), (0.63, 0.2), (E, 0.2)]),
        track("Body", "alpha", [(0, 1), (0.61, 1), (0.64, 0), (E, 0)]),
        track("Body", "y", [(0, frame.hip), (E, frame.hip)]),
        track("Blast", "active", [(0, 0), (0.62, 1), (E, 0)], step=True),
        track("Blast", "scaleX", [(0.62, 0.3), (0.75, 0.9), (E, 1.0)]),
        track("Blast", "scaleY", [(0.62, 0.3), (0.75, 0.9), (E, 1.0)]),
        track("Blast", "alpha", [(0.62, 1), (0.8, 0.8), (E, 0)]),
        track("Shadow", "alpha", [(0, 1), (0.63, 0), (E, 0)]),
    ]
    r.part("Blast", "", "effects/explosion_small", 0, 1.2, [150, 150], 25)
    r.hide_by_default("Blast")
    r.clip("attack", E, False, boom, [(0.62, "InsectExplode"), (E, "Death")])
    standard_states(r, attack_exits=False)
    save_rig(root, r, kit)


def build(root):
    walker(root)
    rare_walker(root)
    crawler(root)
    big(root)
    boss(root)
    bloober(root)
    bomber(root)
    shooter(root)
    queen(root)
    insect(root)
