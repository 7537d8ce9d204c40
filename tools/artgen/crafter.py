"""The crafter: the workshop in the middle of the fort, four units wide, with a smoking chimney
and a turning gear. Its rig's root is the building's position, one unit above its slot."""

import math
import os

from effects import cycle
from rigkit import Rig, track
from svgkit import PALETTE, Svg, darker, lighter

SW = 7.5
D = "buildings/crafter"


def house():
    w, h = 400, 290
    s = Svg(w, h, SW)
    s.shadow(w / 2, h - 14, w / 2 - 4, 16, 0.3)
    # walls of cream plaster on a stone footing
    s.box(34, 40, w - 68, h - 70, 10, "#f7ecd2", sw=SW, dark="#e2d2ae")
    s.box(24, h - 52, w - 48, 30, 8, "#a3a6b8", sw=SW)
    for x in range(44, w - 40, 46):
        s.line(x, h - 50, x, h - 24, darker("#a3a6b8", 0.2), 4)
    # door with a warm glow
    s.path(f"M{w / 2 - 46},{h - 52} L{w / 2 - 46},{h - 130} Q{w / 2},{h - 182} {w / 2 + 46},{h - 130} "
           f"L{w / 2 + 46},{h - 52} Z", s.split("#43344f", "e", 0.6), sw=SW)
    s.ellipse(w / 2, h - 72, 30, 16, "#ffb347", sw=0)
    s.ellipse(w / 2, h - 76, 18, 8, "#ffe08a", sw=0)
    # two windows with a cross and a shine
    for x in (64, w - 144):
        s.box(x, 84, 80, 76, 8, "#7fdcff", sw=SW, dark="#4fb8e8")
        s.path(f"M{x + 14},{146} l34,-48 M{x + 34},{152} l30,-42", "none", sw=8, ink="#dff6ff")
        s.rect(x, 84, 80, 76, 8, "none", sw=SW)
        s.line(x + 40, 86, x + 40, 158, "#f7ecd2", 6)
        s.rect(x - 8, 156, 96, 14, 5, PALETTE["wood"], sw=SW * 0.8)
    return s


def roof():
    w, h = 460, 170
    s = Svg(w, h, SW)
    s.path(f"M{SW + 4},{h - 20} L{w * 0.22},{SW + 14} L{w * 0.78},{SW + 14} L{w - SW - 4},{h - 20} Z",
           s.split(PALETTE["red"], "s", 0.6), sw=SW)
    for i in range(1, 4):
        y = SW + 14 + i * (h - 34 - SW) / 4
        x0 = SW + 4 + (w * 0.22 - SW - 4) * (1 - i / 4)
        s.line(x0 + 6, y, w - x0 - 6, y, darker(PALETTE["red"], 0.2), 5)
    s.rect(SW, h - 28, w - 2 * SW, 22, 8, darker(PALETTE["red"], 0.25), sw=SW)
    s.path(f"M{w * 0.22 + 10},{SW + 22} L{w * 0.45},{SW + 22}", "none", sw=8, ink=lighter(PALETTE["red"], 0.4))
    return s


def gear():
    s = Svg(130, 130, SW)
    pts = []
    teeth = 9
    for i in range(teeth):
        a = 2 * math.pi * i / teeth
        step = 2 * math.pi / teeth
        for da, r in ((0.0, 44), (0.12, 58), (0.38, 58), (0.5, 44)):
            pts.append(f"{65 + r * math.cos(a + da * step):.1f},{65 + r * math.sin(a + da * step):.1f}")
    s.path("M" + " L".join(pts) + " Z", s.split(PALETTE["coin"], "se", 0.6, "#e0a020"), sw=SW)
    s.circle(65, 65, 18, PALETTE["red"], sw=SW)
    return s


def chimney():
    w, h = 90, 140
    s = Svg(w, h, SW)
    s.box(16, 30, 58, h - 36, 6, "#a3a6b8", sw=SW)
    s.box(8, 12, 74, 28, 6, "#8b8fa8", sw=SW)
    for y in (60, 90):
        s.line(18, y, 72, y, darker("#a3a6b8", 0.2), 4)
    return s


def crates():
    w, h = 130, 100
    s = Svg(w, h, SW)
    s.shadow(w / 2, h - 8, w / 2 - 4, 9, 0.3)
    for x, y, c in ((10, 44, PALETTE["green"]), (62, 50, PALETTE["green"]), (34, 10, "#7fc24a")):
        s.box(x, y, 56, 40, 6, c, sw=SW)
        s.line(x + 6, y + 20, x + 50, y + 20, darker(c, 0.2), 5)
    return s


def build(root):
    def save(name, svg):
        svg.save(os.path.join(root, "art", f"{D}/{name}.svg"))
        return f"{D}/{name}"

    r = Rig(1.0)
    r.part("House", "", save("house", house()), 0, -1.0, [200, 280], 0)
    r.part("Chimney", "House", save("chimney", chimney()), 1.1, 2.7, [45, 140], -1)
    r.part("Roof", "House", save("roof", roof()), 0, 2.35, [230, 150], 1)
    r.part("Gear", "Roof", save("gear", gear()), 0, 0.75, [65, 65], 2)
    r.part("Crates", "", save("crates", crates()), -1.75, -1.05, [65, 95], 3)
    for i in range(3):
        r.part(f"Smoke_{i + 1}", "Chimney", f"effects/smoke_{i + 1}", 0, 1.5, [50 + 15 * i, 50 + 15 * i], 3 + i)
    L = 2.4
    tracks = [track("Gear", "rotation", [(0, 0), (L, -90)])]
    for i in range(3):
        n = f"Smoke_{i + 1}"
        t0 = L * i / 3
        grow = cycle(0.45, 1.1, t0, L)
        tracks += [track(n, "y", cycle(1.45, 3.0, t0, L)), track(n, "x", cycle(0, 0.5, t0, L)),
                   track(n, "alpha", cycle(0.95, 0.0, t0, L)), track(n, "scaleX", grow), track(n, "scaleY", grow)]
    r.clip("idle", L, True, tracks)
    r.state("idle", "idle")
    r.default = "idle"
    r.save(os.path.join(root, "animations", "crafter.rig.json"))

