"""Effects, bullets, skulls and the power-up pictures, at 100 units to one world unit."""

import math
import os

from rigkit import Rig, track, wave
from svgkit import INK, PALETTE, Svg, darker

SW = 7.5  # about 3 px on the field


def star_path(cx, cy, r_out, r_in, n=5, turn=-90):
    pts = []
    for i in range(n * 2):
        a = math.radians(turn + 180 * i / n)
        r = r_out if i % 2 == 0 else r_in
        pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return "M" + " L".join(pts) + " Z"


def burst_path(cx, cy, r_out, r_in, n=9, seed=0):
    pts = []
    for i in range(n * 2):
        a = math.radians(360 * i / (n * 2) + seed)
        r = (r_out if i % 2 == 0 else r_in) * (1 + 0.12 * math.sin(i * 2.7 + seed))
        pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return "M" + " L".join(pts) + " Z"


def cloud_path(cx, cy, r, lobes=7, seed=0.0):
    """A puffy cloud outline of round lobes."""
    d = []
    for i in range(lobes):
        a0 = 2 * math.pi * i / lobes + seed
        a1 = 2 * math.pi * (i + 1) / lobes + seed
        x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
        x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
        lobe = r * (0.55 + 0.12 * math.sin(i * 1.7 + seed))
        if i == 0:
            d.append(f"M{x0:.1f},{y0:.1f}")
        d.append(f"A{lobe:.1f},{lobe:.1f} 0 0 1 {x1:.1f},{y1:.1f}")
    return " ".join(d) + " Z"


class Writer:
    def __init__(self, root):
        self.root = root

    def save(self, name, svg):
        svg.save(os.path.join(self.root, "art", name + ".svg"))
        return name

    def rig(self, name, r):
        r.save(os.path.join(self.root, "animations", name + ".rig.json"))


# -- shared by the rigs --------------------------------------------------------------------------


def shadows(w):
    for name, width, height, sw in (("s", 200, 60, 0), ("m", 300, 90, 0), ("l", 460, 130, 0), ("xl", 640, 180, 0)):
        s = Svg(width, height, sw)
        s.ellipse(width / 2, height / 2, width / 2, height / 2, s.soft(INK, 0.42), sw=0)
        w.save(f"effects/shadow_{name}", s)


def shock_arcs(w):
    """Electric arcs crackling around a shocked zombie (drawn for a quarter-scale rig)."""
    s = Svg(300, 300, 14)
    s.circle(150, 150, 140, s.soft("#7fdcff", 0.45), sw=0)
    for pts in (
        [(40, 60), (90, 90), (70, 120), (130, 140)],
        [(260, 70), (215, 110), (240, 140), (180, 160)],
        [(60, 240), (110, 200), (95, 175), (150, 170)],
        [(250, 230), (200, 205), (215, 180), (165, 175)],
    ):
        s.polyline(pts, INK, 30)
        s.polyline(pts, "#7fdcff", 16)
        s.polyline(pts, "#ffffff", 6)
    w.save("effects/shock_arcs", s)


def dirt_puff(w):
    s = Svg(320, 160, 20)
    for cx, cy, r in ((90, 100, 55), (160, 80, 70), (235, 100, 55)):
        s.ball(cx, cy, r, r * 0.75, PALETTE["earth"], sw=20)
    for cx, cy in ((40, 50), (280, 40), (160, 20)):
        s.circle(cx, cy, 14, darker(PALETTE["earth"]), sw=10)
    w.save("effects/dirt_puff", s)


def sparkle(w):
    s = Svg(120, 120, 10)
    s.path(star_path(60, 60, 55, 14, 4), PALETTE["coin"], sw=10)
    s.circle(60, 60, 10, "#ffffff", sw=0)
    w.save("effects/sparkle", s)


def gas_burst(w):
    """The bloober's pop: a green cloud ring (quarter-scale rig)."""
    s = Svg(500, 500, 22)
    s.path(cloud_path(250, 250, 190, 9), s.split("#b6e36a", "se", 0.6, "#8cc24a"), sw=22)
    s.path(cloud_path(250, 250, 110, 7, 0.4), "#d8f59a", sw=0)
    for x, y, r in ((70, 80, 30), (430, 100, 24), (410, 420, 28), (90, 410, 22)):
        s.ball(x, y, r, r, "#b6e36a", sw=16)
    w.save("effects/gas_burst", s)


def explosions(w):
    """Cartoon blasts: a spiky yellow-orange flash with a dark rim; no fire-and-gore."""
    for name, size, sw in (("explosion_big", 400, 22), ("explosion_small", 300, 18)):
        s = Svg(size, size, sw)
        c = size / 2
        s.path(burst_path(c, c, c * 0.95, c * 0.62, 10), s.split("#ff8a3d", "se", 0.6, "#ee5a48"), sw=sw)
        s.path(burst_path(c, c, c * 0.66, c * 0.42, 8, 15), PALETTE["gold"], sw=0)
        s.circle(c, c, c * 0.28, "#fff6c8", sw=0)
        w.save(f"effects/{name}", s)
    # field-scale explosion frames for the bullets and the nuke
    for i, (r_out, r_in, col) in enumerate(((60, 34, "#ffd23f"), (95, 60, "#ff8a3d"), (110, 80, "#ee5a48"))):
        s = Svg(240, 240, SW)
        s.path(burst_path(120, 120, r_out, r_in, 9, i * 20), s.split(col, "se", 0.6), sw=SW)
        if i < 2:
            s.circle(120, 120, r_in * 0.6, "#fff6c8", sw=0)
        w.save(f"effects/blast_{i + 1}", s)
    s = Svg(240, 240, 3)
    s.ring(120, 120, 108, "#fff6c8", 14)
    w.save("effects/blast_ring", s)


def smoke(w):
    for i, (r, col) in enumerate(((40, "#eceaf2"), (55, "#d9d6e4"), (70, "#c7c3d6"))):
        s = Svg(r * 2 + 20, r * 2 + 20, SW)
        c = r + 10
        s.path(cloud_path(c, c, r * 0.72, 6, i), s.split(col, "se", 0.64), sw=SW)
        s.ellipse(c - r * 0.3, c - r * 0.3, r * 0.22, r * 0.14, "#ffffff", sw=0)
        w.save(f"effects/smoke_{i + 1}", s)


def muzzle(w):
    s = Svg(120, 120, 14)
    s.path(burst_path(60, 60, 55, 28, 7), "#b6e36a", sw=14)
    s.circle(60, 60, 18, "#eaffc8", sw=0)
    w.save("effects/muzzle_goo", s)
    s = Svg(120, 120, SW)
    s.path(burst_path(60, 60, 56, 26, 7), s.split(PALETTE["coin"], "se", 0.6, "#ff8a3d"), sw=SW)
    s.circle(60, 60, 18, "#fffbe0", sw=0)
    w.save("effects/muzzle_flash", s)


def skulls(w):
    """What a fallen zombie leaves: a friendly cartoon skull half a unit wide, three ways."""
    for i, (tilt, crack) in enumerate(((0, False), (-14, True), (12, False))):
        s = Svg(56, 52, 12)
        s.group(f"scale(0.5) rotate({tilt} 56 52)")
        s.path("M20,52 Q20,12 55,12 Q90,12 90,52 Q90,66 78,70 L76,86 L34,86 L32,70 Q20,66 20,52 Z",
               s.split("#f3ead8", "se", 0.64, "#cfc4b0"), sw=12)
        s.ellipse(42, 50, 11, 12, INK, sw=0)
        s.ellipse(70, 50, 11 - i, 12 - i, INK, sw=0)
        s.path("M55,60 l-5,9 l10,0 Z", INK, sw=0)
        for x in (44, 55, 66):
            s.line(x, 78, x, 86, INK, 6)
        if crack:
            s.polyline([(60, 14), (56, 26), (64, 32)], INK, 6)
        s.ellipse(38, 28, 10, 5, "#ffffff", sw=0)
        s.end()
        w.save(f"effects/skull_{i + 1}", s)


# -- bullets ---------------------------------------------------------------------------------------


def bullets(w):
    """Five tower rounds growing with the tower, the drone's bolt and the shooter's goo ball.
    Bullets fly unturned, so every round is drawn to read the same from any side."""
    s = Svg(40, 40, 5)
    s.ball(20, 20, 12, 12, PALETTE["coin"], sw=5)
    w.save("bullets/bullet_1", s)
    s = Svg(50, 50, 5)
    s.circle(25, 25, 24, s.soft("#ff8a3d", 0.55), sw=0)
    s.ball(25, 25, 14, 14, "#ff8a3d", sw=5)
    s.circle(25, 25, 5, "#fff6c8", sw=0)
    w.save("bullets/bullet_2", s)
    s = Svg(60, 60, 6)
    s.circle(30, 30, 28, s.soft("#3f9fee", 0.6), sw=0)
    s.ball(30, 30, 16, 16, "#7fdcff", sw=6, dark="#3f9fee")
    w.save("bullets/bullet_3", s)
    s = Svg(70, 70, 6)
    s.circle(35, 35, 34, s.soft(PALETTE["red"], 0.55), sw=0)
    s.path(burst_path(35, 35, 24, 15, 8), s.split("#ff8a3d", "se", 0.6, PALETTE["red"]), sw=6)
    s.circle(35, 35, 8, PALETTE["coin"], sw=0)
    w.save("bullets/bullet_4", s)
    s = Svg(70, 70, 6)
    s.circle(35, 35, 34, s.soft(PALETTE["gem"], 0.65), sw=0)
    s.path(star_path(35, 35, 26, 12, 5), s.split("#f7a8ef", "se", 0.6, PALETTE["gem"]), sw=6)
    w.save("bullets/bullet_5", s)
    s = Svg(44, 44, 5)
    s.circle(22, 22, 21, s.soft("#7fdcff", 0.6), sw=0)
    s.path(star_path(22, 22, 13, 6, 4), s.split("#dff6ff", "se", 0.6, "#3f9fee"), sw=5)
    w.save("bullets/bullet_drone", s)
    s = Svg(50, 50, 5)
    s.ball(25, 27, 18, 16, "#8ee06a", sw=5, dark="#5aa84a")
    s.path("M14,16 q-6,-10 4,-10 q4,4 2,10 Z", "#8ee06a", sw=4)
    w.save("bullets/goo_ball", s)
    # the optional glow that follows a round while effects are on
    s = Svg(80, 80, 0)
    s.circle(40, 40, 38, s.soft("#fff6c8", 0.7), sw=0)
    w.save("bullets/glow", s)
    # the same glow with sparks, for rounds drawn without a rig
    s = Svg(90, 90, 0)
    s.circle(45, 45, 43, s.soft("#ffe680", 0.6), sw=0)
    for x, y, r in ((20, 30, 4), (70, 24, 3), (64, 70, 4), (26, 66, 3)):
        s.circle(x, y, r, "#fffbe0", sw=0)
    w.save("bullets/trail", s)
    s = Svg(120, 120, 6)
    s.path(burst_path(60, 60, 54, 26, 8), s.split("#b6e36a", "se", 0.6, "#8cc24a"), sw=6)
    s.circle(60, 60, 16, "#eaffc8", sw=0)
    w.save("bullets/goo_splat", s)
    s = Svg(90, 90, 5)
    s.path(burst_path(45, 45, 40, 20, 7), s.split(PALETTE["coin"], "se", 0.6, "#ff8a3d"), sw=5)
    s.circle(45, 45, 12, "#fffbe0", sw=0)
    w.save("bullets/hit_spark", s)


def bullet_rigs(w):
    """Each round spins and pulses as it flies; "Glow" is the part the game may switch off."""
    sizes = {"bullet_1": 20, "bullet_2": 25, "bullet_3": 30, "bullet_4": 35, "bullet_5": 35,
             "bullet_drone": 22, "goo_ball": 25}
    for name, c in sizes.items():
        r = Rig(1.0)
        r.part("Glow", "", "bullets/glow", 0, 0, [40, 40], 0)
        r.part("Core", "", f"bullets/{name}", 0, 0, [c, c], 1)
        L = 0.4
        r.clip("fly", L, True, [track("Core", "rotation", [(0, 0), (L, -360)]),
                                 wave("Glow", "scaleX", L, 0.8, 1.1), wave("Glow", "scaleY", L, 0.8, 1.1)])
        r.state("fly", "fly")
        r.default = "fly"
        w.rig(name, r)


# -- power-ups ------------------------------------------------------------------------------------


def indicator_frame(s, colour):
    s.box(8, 8, 104, 104, 26, colour, sw=7)


def icon_bolt(s, cx, cy, k=1.0):
    s.path(f"M{cx + 8 * k},{cy - 38 * k} L{cx - 22 * k},{cy + 6 * k} L{cx - 2 * k},{cy + 6 * k} "
           f"L{cx - 10 * k},{cy + 40 * k} L{cx + 22 * k},{cy - 8 * k} L{cx + 2 * k},{cy - 8 * k} Z",
           s.split(PALETTE["coin"], "se", 0.6), sw=6)


def icon_bomb(s, cx, cy, k=1.0):
    s.ball(cx - 4 * k, cy + 6 * k, 28 * k, 28 * k, "#5b5f78", sw=6)
    s.rect(cx + 8 * k, cy - 30 * k, 16 * k, 14 * k, 3, "#8b8fa8", sw=5, extra=f' transform="rotate(35 {cx + 16 * k} {cy - 23 * k})"')
    s.path(f"M{cx + 20 * k},{cy - 30 * k} q8,-12 18,-8", "none", sw=5)
    s.path(star_path(cx + 38 * k, cy - 38 * k, 12 * k, 5 * k, 5), PALETTE["coin"], sw=4)


def icon_drum(s, cx, cy, k=1.0):
    s.rect(cx - 30 * k, cy - 14 * k, 60 * k, 38 * k, 8, PALETTE["red"], sw=6)
    s.ellipse(cx, cy - 14 * k, 30 * k, 11 * k, PALETTE["paper"], sw=6)
    s.polyline([(cx - 28 * k, cy), (cx - 14 * k, cy + 20 * k), (cx, cy), (cx + 14 * k, cy + 20 * k), (cx + 28 * k, cy)],
               PALETTE["coin"], 5)
    s.line(cx - 26 * k, cy - 40 * k, cx - 6 * k, cy - 18 * k, INK, 8)
    s.line(cx + 26 * k, cy - 40 * k, cx + 6 * k, cy - 18 * k, INK, 8)


def icon_target(s, cx, cy, k=1.0):
    for r, col in ((34, PALETTE["red"]), (24, "#ffffff"), (14, PALETTE["red"])):
        s.circle(cx, cy, r * k, col, sw=6 if r == 34 else 0)
    s.circle(cx, cy, 34 * k, "none", sw=6)


def icon_fire(s, cx, cy, k=1.0):
    s.path(f"M{cx},{cy - 40 * k} Q{cx + 34 * k},{cy - 4 * k} {cx + 26 * k},{cy + 18 * k} Q{cx + 18 * k},{cy + 36 * k} {cx},{cy + 36 * k} "
           f"Q{cx - 26 * k},{cy + 36 * k} {cx - 28 * k},{cy + 12 * k} Q{cx - 28 * k},{cy - 8 * k} {cx - 12 * k},{cy - 18 * k} "
           f"Q{cx - 8 * k},{cy - 4 * k} {cx - 2 * k},{cy - 2 * k} Q{cx - 6 * k},{cy - 24 * k} {cx},{cy - 40 * k} Z",
           s.split("#ff8a3d", "se", 0.6, PALETTE["red"]), sw=6)
    s.path(f"M{cx},{cy + 2 * k} Q{cx + 14 * k},{cy + 14 * k} {cx + 8 * k},{cy + 26 * k} Q{cx},{cy + 32 * k} {cx - 8 * k},{cy + 26 * k} "
           f"Q{cx - 12 * k},{cy + 14 * k} {cx},{cy + 2 * k} Z", PALETTE["coin"], sw=0)


POWERUPS = (("zombie_emp", icon_bolt, PALETTE["blue"]), ("zombie_nuke", icon_bomb, PALETTE["blue"]),
            ("battle_drums", icon_drum, PALETTE["green"]), ("tower_frenzy", icon_target, PALETTE["blue"]),
            ("skyfall", icon_fire, PALETTE["red"]))


def powerups(w):
    """Running indicators (interface pictures, 120 px) and the effects the power-ups put on the field."""
    for name, icon, colour in POWERUPS:
        s = Svg(120, 120, 7)
        indicator_frame(s, colour)
        icon(s, 60, 60)
        w.save(f"effects/powerups/{name}_indicator", s)
    # EMP: a blue ring that sweeps the field
    s = Svg(400, 400, SW)
    s.circle(200, 200, 190, s.soft("#7fdcff", 0.35), sw=0)
    s.ring(200, 200, 180, "#7fdcff", 16)
    for a in range(0, 360, 45):
        x, y = 200 + 180 * math.cos(math.radians(a)), 200 + 180 * math.sin(math.radians(a))
        icon_bolt(s, x, y, 0.4)
    w.save("effects/powerups/emp_wave", s)
    # nuke: a round mushroom of smoke with a flash
    s = Svg(300, 340, SW)
    s.path("M120,320 L130,190 L170,190 L180,320 Q150,330 120,320 Z", s.split("#ffb347", "e", 0.6), sw=SW)
    s.path(cloud_path(150, 130, 105, 9), s.split("#ffd23f", "se", 0.6, "#ff8a3d"), sw=SW)
    s.path(cloud_path(150, 120, 55, 6, 0.5), "#fff6c8", sw=0)
    s.ellipse(150, 320, 120, 20, s.soft("#ff8a3d", 0.6), sw=0)
    w.save("effects/powerups/nuke_blast", s)
    # battle drums: notes rising over a tower
    s = Svg(120, 140, SW)
    for x, y in ((30, 100), (80, 60)):
        s.line(x + 16, y, x + 16, y - 50, INK, 8)
        s.ellipse(x + 6, y + 2, 16, 12, PALETTE["green"], sw=SW)
        s.path(f"M{x + 16},{y - 50} q16,6 20,24", "none", sw=SW)
    w.save("effects/powerups/drum_notes", s)
    s = Svg(260, 120, 0)
    s.ellipse(130, 60, 128, 58, s.soft(PALETTE["green"], 0.55), sw=0)
    w.save("effects/powerups/drum_aura", s)
    # frenzy: a red aim reticle over a zombie head and a red aura under a tower
    s = Svg(120, 120, SW)
    s.ring(60, 60, 44, PALETTE["red"], 9, outline=False)
    for x1, y1, x2, y2 in ((60, 4, 60, 34), (60, 86, 60, 116), (4, 60, 34, 60), (86, 60, 116, 60)):
        s.line(x1, y1, x2, y2, PALETTE["red"], 9)
    s.circle(60, 60, 7, PALETTE["red"], sw=0)
    w.save("effects/powerups/frenzy_reticle", s)
    s = Svg(260, 120, 0)
    s.ellipse(130, 60, 128, 58, s.soft(PALETTE["red"], 0.55), sw=0)
    w.save("effects/powerups/frenzy_aura", s)
    # skyfall and the continue fire rain share the falling fireballs
    s = Svg(80, 200, SW)
    s.path("M40,190 Q76,160 68,130 Q60,60 40,8 Q20,60 12,130 Q4,160 40,190 Z", s.split("#ff8a3d", "e", 0.6, PALETTE["red"]), sw=SW)
    s.path("M40,178 Q58,160 54,140 Q48,110 40,84 Q32,110 26,140 Q22,160 40,178 Z", PALETTE["coin"], sw=0)
    s.circle(40, 160, 12, "#fff6c8", sw=0)
    w.save("effects/fire/fireball", s)
    s = Svg(300, 110, SW)
    s.path(burst_path(150, 70, 130, 60, 9), s.split("#ff8a3d", "se", 0.6, PALETTE["red"]), sw=SW, extra=' transform="scale(1 0.55) translate(0 50)"')
    s.ellipse(150, 70, 60, 18, PALETTE["coin"], sw=0)
    w.save("effects/fire/fire_splash", s)
    s = Svg(720, 200, 0)
    s.rect(0, 0, 720, 200, 0, s.fade("#ff8a3d", 0.55), sw=0)
    w.save("effects/fire/sky_glow", s)
    fire_rain_rig(w)


def fire_rain_rig(w):
    """The full-screen fire rain: fireballs falling in a loop; "Close" plays the fade that ends
    with the Hide event. Interface units: the rig covers the 720 x 1280 canvas, centred."""
    r = Rig(1.0)
    r.part("Glow", "", "effects/fire/sky_glow", 0, 6.4, [360, 0], 0)
    drops = [(-2.8, 0.0), (-1.2, 0.35), (0.6, 0.15), (2.2, 0.55), (3.1, 0.8), (-3.3, 0.65), (1.5, 0.9),
             (-0.3, 0.5), (-2.0, 0.82), (0.2, 0.7), (2.8, 0.25), (-3.0, 0.42), (1.0, 0.05), (-0.9, 0.95)]
    L = 1.2
    tracks = []
    for i, (x, phase) in enumerate(drops):
        name = f"Fireball_{i + 1}"
        r.part(name, "", "effects/fire/fireball", x, 7, [40, 190], 2 + i)
        # from above the top edge to below the bottom edge, once per loop, staggered
        tracks.append(track(name, "y", cycle(7.5, -6.5, phase * L, L)))
        tracks.append(track(name, "x", cycle(x, x - 0.9, phase * L, L)))
        tracks.append(track(name, "rotation", [(0, -12), (L, -12)]))
    tracks.append(wave("Glow", "alpha", L, 0.7, 1.0))
    r.clip("loop", L, True, tracks)
    close = [track("Glow", "alpha", [(0, 1), (0.4, 0)])]
    for i, (x, phase) in enumerate(drops):
        n = f"Fireball_{i + 1}"
        start = 7.5 - 14 * phase
        close += [track(n, "alpha", [(0, 1), (0.4, 0)]), track(n, "y", [(0, start), (0.4, start - 4.5)]),
                  track(n, "x", [(0, x - 0.9 * phase), (0.4, x - 0.9 * phase - 0.25)]),
                  track(n, "rotation", [(0, -12), (0.4, -12)])]
    r.clip("close", 0.4, False, close, [(0.4, "Hide")])
    r.parameters = {"Close": "trigger"}
    r.state("loop", "loop")
    r.state("close", "close")
    r.default = "loop"
    r.go("loop", "close", "Close")
    w.rig("fire_rain", r)


# -- one-shot effect rigs -------------------------------------------------------------------------


def effect_rigs(w):
    """Pooled effects that play once and are switched off by the game after their time."""
    # a bullet's impact: flash, ring, puff
    r = Rig(1.0)
    r.part("Flash", "", "effects/blast_1", 0, 0, [120, 120], 2)
    r.part("Ring", "", "effects/blast_ring", 0, 0, [120, 120], 1)
    r.part("Puff", "", "effects/smoke_1", 0.1, 0.1, [50, 50], 0)
    L = 0.5
    r.clip("burst", L, False, [
        track("Flash", "scaleX", [(0, 0.3), (0.08, 0.6), (0.2, 0.2)]), track("Flash", "scaleY", [(0, 0.3), (0.08, 0.6), (0.2, 0.2)]),
        track("Flash", "alpha", [(0, 1), (0.15, 1), (0.22, 0)]),
        track("Ring", "scaleX", [(0, 0.2), (0.3, 0.8)]), track("Ring", "scaleY", [(0, 0.2), (0.3, 0.8)]),
        track("Ring", "alpha", [(0, 0.9), (0.3, 0)]),
        track("Puff", "y", [(0, 0.1), (L, 0.6)]), track("Puff", "alpha", [(0, 0), (0.1, 0.9), (L, 0)]),
        track("Puff", "scaleX", [(0, 0.4), (L, 1.0)]), track("Puff", "scaleY", [(0, 0.4), (L, 1.0)]),
    ])
    one_shot(r, "burst")
    w.rig("explosion", r)
    # the nuke on one zombie
    r = Rig(1.0)
    r.part("Cloud", "", "effects/powerups/nuke_blast", 0, 0, [150, 330], 1)
    r.part("Flash", "", "effects/blast_3", 0, 0.6, [120, 120], 2)
    L = 1.0
    r.clip("burst", L, False, [
        track("Cloud", "scaleY", [(0, 0.1), (0.25, 1.1), (0.4, 1.0), (L, 1.05)]),
        track("Cloud", "scaleX", [(0, 0.3), (0.25, 0.95), (0.4, 1.0), (L, 1.1)]),
        track("Cloud", "alpha", [(0, 1), (0.7, 1), (L, 0)]),
        track("Flash", "scaleX", [(0, 0.2), (0.12, 1.4), (0.3, 0.1)]), track("Flash", "scaleY", [(0, 0.2), (0.12, 1.4), (0.3, 0.1)]),
        track("Flash", "alpha", [(0, 1), (0.25, 1), (0.32, 0)]),
    ])
    one_shot(r, "burst")
    w.rig("nuke_explosion", r)
    # the shooter's goo hitting the wall
    r = Rig(1.0)
    r.part("Splat", "", "bullets/goo_splat", 0, 0, [60, 60], 1)
    r.clip("burst", 0.4, False, [
        track("Splat", "scaleX", [(0, 0.3), (0.1, 1.1), (0.4, 0.9)]), track("Splat", "scaleY", [(0, 0.3), (0.1, 0.9), (0.4, 0.7)]),
        track("Splat", "alpha", [(0, 1), (0.25, 1), (0.4, 0)]),
    ])
    one_shot(r, "burst")
    w.rig("goo_splat", r)
    # a zombie's death smoke: three puffs
    r = Rig(1.0)
    for i, (x, y) in enumerate(((-0.25, 0.2), (0.25, 0.3), (0, 0.6))):
        r.part(f"Puff_{i + 1}", "", f"effects/smoke_{i + 1}", x, y, [50 + 15 * i, 50 + 15 * i], i)
    tracks = []
    for i in range(3):
        n = f"Puff_{i + 1}"
        d = 0.08 * i
        tracks += [track(n, "scaleX", [(0, 0.2), (d + 0.25, 1.0), (0.9, 1.2)]), track(n, "scaleY", [(0, 0.2), (d + 0.25, 1.0), (0.9, 1.2)]),
                   track(n, "alpha", [(0, 0), (d + 0.05, 1), (0.55, 0.9), (0.9, 0)]),
                   track(n, "y", [(0, 0.2 + 0.2 * i), (0.9, 0.8 + 0.3 * i)])]
    r.clip("burst", 0.9, False, tracks)
    one_shot(r, "burst")
    w.rig("death_smoke", r)
    # the chimney's smoke: puffs that rise, grow and fade, a third of a loop apart
    r = Rig(1.0)
    for i in range(3):
        r.part(f"Puff_{i + 1}", "", f"effects/smoke_{i + 1}", 0, 0, [50 + 15 * i, 50 + 15 * i], i)
    L = 2.4
    tracks = []
    for i in range(3):
        n = f"Puff_{i + 1}"
        t0 = L * i / 3
        grow = cycle(0.5, 1.1, t0, L)
        tracks += [track(n, "y", cycle(0, 1.6, t0, L)), track(n, "x", cycle(0, 0.35, t0, L)),
                   track(n, "alpha", cycle(1.0, 0.0, t0, L)), track(n, "scaleX", grow), track(n, "scaleY", grow)]
    r.clip("loop", L, True, tracks)
    r.state("loop", "loop")
    r.default = "loop"
    w.rig("chimney_smoke", r)


def cycle(start, stop, offset, length):
    """Keys that run from start to stop once per loop, begun `offset` seconds into the run."""
    if offset <= 0:
        return [(0, start), (length, stop)]
    now = start + (stop - start) * offset / length
    wrap = length - offset
    return [(0, now), (wrap, stop), (wrap + 0.001, start), (length, now)]


def powerup_rigs(w):
    """What the running power-ups put on the field."""
    # EMP: a ring sweeps out from the fort once when the power-up starts
    r = Rig(1.0)
    r.part("Ring", "", "effects/powerups/emp_wave", 0, 0, [200, 200], 0)
    L = 0.8
    r.clip("burst", L, False, [
        track("Ring", "scaleX", [(0, 0.1), (L, 4.0)]), track("Ring", "scaleY", [(0, 0.08), (L, 3.2)]),
        track("Ring", "alpha", [(0, 1), (0.5, 0.9), (L, 0)]), track("Ring", "rotation", [(0, 0), (L, 30)]),
    ])
    one_shot(r, "burst")
    w.rig("powerup_emp", r)
    # drums and frenzy: a pulsing glow under each tower while the power-up runs (root on the slot)
    for name, aura, top in (("powerup_drums", "effects/powerups/drum_aura", "effects/powerups/drum_notes"),
                            ("powerup_frenzy", "effects/powerups/frenzy_aura", "effects/powerups/frenzy_reticle")):
        r = Rig(1.0)
        r.part("Aura", "", aura, 0, 0.05, [130, 60], -6)
        r.part("Mark", "", top, 0.2, 2.3, [60, 70], 10)
        L = 0.8
        mark = ([track("Mark", "y", [(0, 2.1), (L, 2.7)]), track("Mark", "alpha", [(0, 0), (0.2, 1), (L, 0)])]
                if name == "powerup_drums" else
                [track("Mark", "rotation", [(0, 0), (L, -90)]), wave("Mark", "scaleX", L, 0.9, 1.1), wave("Mark", "scaleY", L, 0.9, 1.1)])
        r.clip("loop", L, True, [wave("Aura", "scaleX", L, 0.9, 1.1), wave("Aura", "scaleY", L, 0.9, 1.1),
                                  wave("Aura", "alpha", L, 0.7, 1.0)] + mark)
        r.state("loop", "loop")
        r.default = "loop"
        w.rig(name, r)


def one_shot(r, clip):
    r.state(clip, clip)
    r.default = clip


def build(root):
    w = Writer(root)
    shadows(w)
    shock_arcs(w)
    dirt_puff(w)
    sparkle(w)
    gas_burst(w)
    explosions(w)
    smoke(w)
    muzzle(w)
    skulls(w)
    bullets(w)
    bullet_rigs(w)
    powerups(w)
    effect_rigs(w)
    powerup_rigs(w)
