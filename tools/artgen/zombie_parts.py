"""Zombie body parts: heads, torsos, limbs and hands, drawn at 100 units to one rig unit.

Clothes that the game tints (shirts, sleeves, trousers) are light grey; skin, eyes and props keep
their colours. Heads look to the right; the kinds that walk the other way are mirrored by the rig.
"""

from svgkit import INK, PALETTE, Svg, darker, lighter

SW = 20  # outline of an 8-unit rig at a quarter scale: about 3 px on the field
CLOTH = PALETTE["tint"]


def eye(s, cx, cy, r, look=(0.3, 0.1), lid=False, sw=SW * 0.8):
    s.circle(cx, cy, r, PALETTE["eye"], sw=sw)
    s.circle(cx + r * look[0], cy + r * look[1], r * 0.42, INK, sw=0)
    s.circle(cx + r * look[0] - r * 0.14, cy + r * look[1] - r * 0.16, r * 0.13, "#ffffff", sw=0)
    if lid:
        s.path(
            f"M{cx - r * 1.05},{cy - r * 0.15} Q{cx},{cy - r * 1.25} {cx + r * 1.05},{cy - r * 0.15} Z",
            darker(PALETTE["skin"], 0.1), sw=sw,
        )


def mouth(s, x, y, w, h, teeth=2, sw=SW * 0.8):
    """An open grin with square teeth."""
    s.path(
        f"M{x},{y} Q{x + w / 2},{y + h * 0.25} {x + w},{y - h * 0.1} "
        f"Q{x + w * 0.95},{y + h} {x + w * 0.45},{y + h} Q{x + w * 0.05},{y + h} {x},{y} Z",
        "#5a2a3a", sw=sw,
    )
    for i in range(teeth):
        tx = x + w * (0.18 + 0.42 * i)
        s.rect(tx, y + h * 0.05 - i * h * 0.04, w * 0.2, h * 0.32, 4, "#fff6e0", sw=sw * 0.55)


def brain(s, cx, cy, rx, ry, sw=SW):
    s.ball(cx, cy, rx, ry, PALETTE["brain"], sw=sw)
    s.path(
        f"M{cx - rx * 0.55},{cy - ry * 0.1} q{rx * 0.25},{-ry * 0.45} {rx * 0.5},0 "
        f"M{cx + rx * 0.05},{cy + ry * 0.25} q{rx * 0.25},{-ry * 0.45} {rx * 0.5},0",
        "none", sw=sw * 0.55, ink=darker(PALETTE["brain"], 0.35),
    )


def stitch(s, x, y, length, angle=0, sw=SW * 0.5):
    s.group(f"rotate({angle} {x} {y})")
    s.line(x, y, x + length, y, INK, sw)
    n = max(2, int(length / 22))
    for i in range(n):
        sx = x + length * (i + 0.5) / n
        s.line(sx, y - 12, sx, y + 12, INK, sw)
    s.end()


# -- heads -----------------------------------------------------------------------------------


def head(style, skin=PALETTE["skin"], w=330, h=340, sw=SW):
    """A big zombie head looking right; `style` picks the features. Pivot: bottom centre."""
    s = Svg(w, h, sw)
    cx, cy = w * 0.5, h * 0.56
    rx, ry = w * 0.4, h * 0.38
    # ear at the back
    s.ball(cx - rx * 0.92, cy + ry * 0.1, rx * 0.2, ry * 0.24, skin, sw=sw, hi=False)
    if style.get("hair"):
        hair = style["hair"]
        s.path(
            f"M{cx - rx * 0.95},{cy - ry * 0.1} Q{cx - rx * 1.1},{cy - ry * 1.25} {cx},{cy - ry * 1.15} "
            f"Q{cx + rx * 0.9},{cy - ry * 1.2} {cx + rx * 0.85},{cy - ry * 0.45} Z",
            s.split(hair, "se", 0.6), sw=sw,
        )
    if style.get("square"):
        s.box(cx - rx, cy - ry, rx * 2, ry * 2, rx * 0.55, skin, sw=sw)
    else:
        s.ball(cx, cy, rx, ry, skin, sw=sw)
    if style.get("brain"):
        bx = cx - rx * 0.12
        brain(s, bx, cy - ry * 0.9, rx * 0.48, ry * 0.28, sw)
    if style.get("cap"):
        cap = style["cap"]
        s.path(
            f"M{cx - rx * 0.95},{cy - ry * 0.35} Q{cx - rx * 0.9},{cy - ry * 1.22} {cx + rx * 0.05},{cy - ry * 1.18} "
            f"Q{cx + rx * 0.85},{cy - ry * 1.1} {cx + rx * 0.9},{cy - ry * 0.45} Z",
            s.split(cap, "se", 0.62), sw=sw,
        )
        s.path(
            f"M{cx + rx * 0.55},{cy - ry * 0.52} Q{cx + rx * 1.3},{cy - ry * 0.6} {cx + rx * 1.32},{cy - ry * 0.35} "
            f"Q{cx + rx * 1.0},{cy - ry * 0.25} {cx + rx * 0.5},{cy - ry * 0.3} Z",
            darker(cap, 0.1), sw=sw,
        )
    if style.get("bandage"):
        s.group(f"rotate(-18 {cx} {cy})")
        s.rect(cx - rx * 0.9, cy - ry * 0.72, rx * 1.7, ry * 0.26, 14, "#f3ead8", sw=sw * 0.8)
        s.line(cx - rx * 0.2, cy - ry * 0.68, cx - rx * 0.2, cy - ry * 0.5, "#c9bda4", sw * 0.5)
        s.end()
    # eyes: one big, one small, both towards the front
    big = style.get("eye", 0.3) * rx
    eye(s, cx + rx * 0.12, cy - ry * 0.12, big, lid=style.get("lid", False), sw=sw * 0.8)
    eye(s, cx + rx * 0.68, cy - ry * 0.05, big * 0.7, look=(0.35, 0.2), sw=sw * 0.8)
    if style.get("brow"):
        s.line(cx - rx * 0.15, cy - ry * 0.55, cx + rx * 0.35, cy - ry * 0.42, INK, sw * 0.9)
    m = style.get("mouth", "grin")
    if m == "grin":
        mouth(s, cx + rx * 0.05, cy + ry * 0.38, rx * 0.75, ry * 0.34, sw=sw * 0.8)
    elif m == "o":
        s.ellipse(cx + rx * 0.45, cy + ry * 0.48, rx * 0.16, ry * 0.14, "#5a2a3a", sw=sw * 0.8)
    elif m == "flat":
        s.polyline(
            [(cx + rx * 0.05, cy + ry * 0.5), (cx + rx * 0.3, cy + ry * 0.42), (cx + rx * 0.5, cy + ry * 0.52),
             (cx + rx * 0.75, cy + ry * 0.42)], INK, sw * 0.8)
        s.rect(cx + rx * 0.28, cy + ry * 0.42, rx * 0.14, ry * 0.16, 3, "#fff6e0", sw=sw * 0.5)
    # cheek mark and nose hole
    s.ellipse(cx + rx * 0.45, cy + ry * 0.18, rx * 0.05, ry * 0.06, darker(skin, 0.35), sw=0)
    if style.get("stitch"):
        stitch(s, cx - rx * 0.7, cy + ry * 0.15, rx * 0.5, -25)
    return s


def big_head(skin, w=300, h=280, sw=SW, helmet=None):
    """The crusher's small, heavy head: a low brow and an underbite. Pivot: bottom centre."""
    s = Svg(w, h, sw)
    cx, cy = w * 0.5, h * 0.55
    rx, ry = w * 0.4, h * 0.38
    s.ball(cx - rx * 0.9, cy, rx * 0.18, ry * 0.22, skin, sw=sw, hi=False)
    s.box(cx - rx, cy - ry, rx * 2, ry * 2, rx * 0.6, skin, sw=sw)
    brain(s, cx - rx * 0.2, cy - ry * 0.92, rx * 0.4, ry * 0.24, sw)
    if helmet:
        s.path(
            f"M{cx - rx * 1.02},{cy - ry * 0.2} Q{cx - rx},{cy - ry * 1.3} {cx},{cy - ry * 1.25} "
            f"Q{cx + rx},{cy - ry * 1.3} {cx + rx * 1.02},{cy - ry * 0.2} Z",
            s.split(helmet, "se", 0.6), sw=sw,
        )
    eye(s, cx + rx * 0.1, cy - ry * 0.2, rx * 0.24, lid=True, sw=sw * 0.8)
    eye(s, cx + rx * 0.62, cy - ry * 0.15, rx * 0.18, lid=True, sw=sw * 0.8)
    # underbite with two teeth pointing up
    s.path(
        f"M{cx - rx * 0.1},{cy + ry * 0.35} Q{cx + rx * 0.5},{cy + ry * 0.75} {cx + rx * 1.0},{cy + ry * 0.3} "
        f"L{cx + rx * 1.0},{cy + ry * 0.55} Q{cx + rx * 0.5},{cy + ry * 1.0} {cx - rx * 0.1},{cy + ry * 0.55} Z",
        darker(skin, 0.15), sw=sw * 0.8,
    )
    for tx in (0.2, 0.72):
        s.path(
            f"M{cx + rx * tx},{cy + ry * 0.52} l{rx * 0.08},{-ry * 0.26} l{rx * 0.08},{ry * 0.26} Z",
            "#fff6e0", sw=sw * 0.5,
        )
    stitch(s, cx - rx * 0.6, cy - ry * 0.5, rx * 0.45, 20)
    return s


# -- torsos and limbs ------------------------------------------------------------------------


def torso(w, h, style, sw=SW, colour=CLOTH):
    """A shirt from the hips (bottom) to the neck (top), tinted by the game. Pivot: bottom centre."""
    s = Svg(w, h, sw)
    pad = sw
    top = pad + h * 0.04
    bot = h - pad
    left, right = pad, w - pad
    narrow = style.get("narrow", 0.12) * w
    d = (
        f"M{left + narrow},{top} Q{w / 2},{top - h * 0.05} {right - narrow},{top} "
        f"Q{right + w * 0.02},{h * 0.5} {right},{bot - h * 0.06} "
        f"Q{w / 2},{bot + h * 0.03} {left},{bot - h * 0.06} Q{left - w * 0.02},{h * 0.5} {left + narrow},{top} Z"
    )
    s.shape(d, colour, angle="e", edge=0.68)
    if style.get("rip"):
        s.path(
            f"M{left + w * 0.1},{bot - h * 0.06} l{w * 0.1},{-h * 0.12} l{w * 0.08},{h * 0.1} "
            f"l{w * 0.1},{-h * 0.09} l{w * 0.07},{h * 0.1}",
            "none", sw=sw * 0.7,
        )
    if style.get("patch"):
        s.rect(w * 0.56, h * 0.3, w * 0.2, h * 0.18, 6, lighter(colour, 0.3), sw=sw * 0.6)
        stitch(s, w * 0.58, h * 0.39, w * 0.16, 0, sw * 0.35)
    if style.get("tie"):
        s.path(
            f"M{w * 0.58},{top + 4} l{w * 0.06},{h * 0.08} l{-w * 0.04},{h * 0.34} "
            f"l{-w * 0.06},{-h * 0.06} l{w * 0.01},{-h * 0.28} Z",
            "#c43a4a", sw=sw * 0.7,
        )
    if style.get("buttons"):
        for i in range(3):
            s.circle(w * 0.62, top + h * (0.25 + 0.2 * i), w * 0.03, darker(colour, 0.2), sw=sw * 0.4)
    if style.get("belt"):
        s.rect(left + 6, bot - h * 0.2, right - left - 12, h * 0.12, 6, "#6b4f3a", sw=sw * 0.6)
        s.rect(w * 0.56, bot - h * 0.21, w * 0.12, h * 0.14, 4, PALETTE["coin"], sw=sw * 0.5)
    return s


def leg(length, width, sw=SW, shoe="#7a5238", colour=CLOTH, bare=False, skin=PALETTE["skin"]):
    """Trousers hanging from the hip (top), a shoe pointing right. Pivot: top centre."""
    w = width + length * 0.45
    h = length + sw * 2
    s = Svg(w, h, sw)
    cx = width * 0.5 + sw
    top = sw + width * 0.3
    foot_y = h - sw - width * 0.28
    if bare:
        s.limb([(cx, top), (cx, foot_y - width * 0.3)], skin, width * 0.75, sw=sw)
    else:
        s.limb([(cx, top), (cx, foot_y - width * 0.3)], colour, width, sw=sw)
    s.shape(
        f"M{cx - width * 0.55},{foot_y - width * 0.35} L{cx + width * 0.55},{foot_y - width * 0.35} "
        f"Q{cx + width * 1.5},{foot_y - width * 0.2} {cx + width * 1.45},{foot_y + width * 0.25} "
        f"L{cx - width * 0.6},{foot_y + width * 0.25} Z",
        shoe, sw=sw, angle="s", edge=0.6,
    )
    return s, (cx, top)


def sleeve(length, width, sw=SW, colour=CLOTH, angle_down=0):
    """A sleeve from the shoulder (left) pointing right. Pivot: the shoulder."""
    w = length + width + sw * 2
    h = width + sw * 2 + angle_down
    s = Svg(w, h, sw)
    y0 = sw + width / 2
    s.limb([(sw + width / 2, y0), (w - sw - width / 2, y0 + angle_down)], colour, width, sw=sw)
    # torn cuff
    x = w - sw - width * 0.5
    s.path(
        f"M{x},{y0 + angle_down - width * 0.5} l{width * 0.25},{width * 0.2} l{-width * 0.12},{width * 0.25} "
        f"l{width * 0.12},{width * 0.25} l{-width * 0.25},{width * 0.3}",
        "none", sw=sw * 0.6,
    )
    return s, (sw + width / 2, y0)


def hand(size, skin=PALETTE["skin"], sw=SW, claw=False):
    """A reaching mitten of a hand with three stubby fingers. Pivot: the wrist (left middle)."""
    w = size * 1.55 + sw * 2
    h = size * 1.15 + sw * 2
    s = Svg(w, h, sw)
    cy = h / 2
    x0 = sw + size * 0.1
    u = size
    d = (f"M{x0},{cy - u * 0.32} Q{x0 + u * 0.4},{cy - u * 0.5} {x0 + u * 0.8},{cy - u * 0.45} "
         f"L{x0 + u * 1.25},{cy - u * 0.42} Q{x0 + u * 1.45},{cy - u * 0.3} {x0 + u * 1.25},{cy - u * 0.17} "
         f"L{x0 + u * 1.3},{cy - u * 0.12} Q{x0 + u * 1.5},{cy + u * 0.02} {x0 + u * 1.3},{cy + u * 0.16} "
         f"L{x0 + u * 1.2},{cy + u * 0.2} Q{x0 + u * 1.38},{cy + u * 0.34} {x0 + u * 1.15},{cy + u * 0.44} "
         f"L{x0 + u * 0.7},{cy + u * 0.46} Q{x0 + u * 0.3},{cy + u * 0.5} {x0},{cy + u * 0.3} Z")
    s.shape(d, skin, sw=sw, angle="s", edge=0.64)
    for y in (-0.17, 0.17):
        s.path(f"M{x0 + u * 0.85},{cy + y * u} L{x0 + u * 1.2},{cy + y * u}", "none", sw=sw * 0.45)
    if claw:
        for y in (-0.3, 0.0, 0.3):
            s.path(f"M{x0 + u * 1.3},{cy + y * u - u * 0.08} l{u * 0.2},{u * 0.08} l{-u * 0.2},{u * 0.08} Z",
                   "#fff6e0", sw=sw * 0.5)
    s.ellipse(x0 + u * 0.45, cy - u * 0.28, u * 0.2, u * 0.07, lighter(skin, 0.45), sw=0)
    return s, (x0 + size * 0.1, cy)


def fist(size, skin, sw=SW):
    """A big round fist. Pivot: the wrist (left middle)."""
    w = size * 1.2 + sw * 2
    h = size + sw * 2
    s = Svg(w, h, sw)
    s.ball(w / 2, h / 2, size * 0.6, size * 0.5, skin, sw=sw)
    for i in range(3):
        x = w / 2 + size * 0.15
        y = h / 2 - size * 0.28 + i * size * 0.24
        s.path(f"M{x},{y} q{size * 0.3},{size * 0.04} {size * 0.38},{size * 0.14}", "none", sw=sw * 0.5)
    return s, (sw + size * 0.1, h / 2)
