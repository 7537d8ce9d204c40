"""Drawing kit for the battlefield pictures.

Every surface is drawn the same way: one ink outline, a base colour, a darker side towards the
lower right and a highlight towards the upper left. The loader knows paths, basic shapes,
strokes, opacity, transforms and gradients, so the darker side is either an inset shape (for
round things) or a gradient with a hard edge (for everything else).
"""

import colorsys
import os

INK = "#2a2033"

PALETTE = {
    "grass": "#79b356",
    "earth": "#d2b47a",
    "paper": "#f7ecd2",
    "wood": "#8f5f3a",
    "slate": "#43344f",
    "coin": "#ffd23f",
    "gem": "#e255d6",
    "green": "#5fc94b",
    "gold": "#ffc22e",
    "blue": "#3f9fee",
    "red": "#ee5a48",
    "grey": "#a3a6b8",
    "tint": "#d9d9d9",
    "skin": "#8fcf5f",
    "brain": "#f59ac4",
    "eye": "#fffaf0",
    "metal": "#8b8fa8",
    "steel": "#c4c8d8",
}


def _rgb(colour):
    colour = colour.lstrip("#")
    return tuple(int(colour[i : i + 2], 16) / 255.0 for i in (0, 2, 4))


def _hex(rgb):
    return "#" + "".join(f"{max(0, min(255, round(c * 255))):02x}" for c in rgb)


def darker(colour, amount=0.22):
    """The shaded side: darker and a little more saturated."""
    h, l, s = colorsys.rgb_to_hls(*_rgb(colour))
    return _hex(colorsys.hls_to_rgb(h, max(0.0, l * (1.0 - amount * 1.4)), min(1.0, s * 1.05)))


def lighter(colour, amount=0.35):
    """The highlight: towards white."""
    r, g, b = _rgb(colour)
    return _hex((r + (1 - r) * amount, g + (1 - g) * amount, b + (1 - b) * amount))


def mix(a, b, t):
    ra, rb = _rgb(a), _rgb(b)
    return _hex(tuple(x + (y - x) * t for x, y in zip(ra, rb)))


def f(v):
    """Short number text."""
    s = f"{v:.1f}"
    return s[:-2] if s.endswith(".0") else s


class Svg:
    """One picture: a size in user units, gradient definitions and drawing elements."""

    def __init__(self, width, height, stroke=7.5):
        self.w = width
        self.h = height
        self.sw = stroke
        self.defs = []
        self.ids = set()
        self.items = []
        self.group_stack = []

    # -- output -------------------------------------------------------------------------------

    def text(self, extra_root=""):
        out = [
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{f(self.w)}" height="{f(self.h)}" '
            f'viewBox="0 0 {f(self.w)} {f(self.h)}"{extra_root}>'
        ]
        if self.defs:
            out.append("<defs>")
            out.extend(self.defs)
            out.append("</defs>")
        out.extend(self.items)
        out.append("</svg>")
        return "\n".join(out) + "\n"

    def save(self, path, extra_root=""):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as fh:
            fh.write(self.text(extra_root))

    # -- structure ----------------------------------------------------------------------------

    def raw(self, element):
        self.items.append(element)

    def group(self, transform="", opacity=None, ident=None):
        attrs = ""
        if ident:
            attrs += f' id="{ident}"'
        if transform:
            attrs += f' transform="{transform}"'
        if opacity is not None:
            attrs += f' opacity="{f(opacity) if opacity >= 1 else round(opacity, 3)}"'
        self.items.append(f"<g{attrs}>")
        self.group_stack.append(ident)

    def end(self):
        self.group_stack.pop()
        self.items.append("</g>")

    # -- gradients ----------------------------------------------------------------------------

    def split(self, base, angle="se", edge=0.62, dark=None):
        """A two-tone fill with a hard edge: base colour, then the darker side.

        The loader reads bare gradient coordinates as user units, so they are given in percent."""
        custom = dark is not None
        dark = dark or darker(base)
        ident = f"shade-{base[1:]}-{angle}{int(edge * 100)}" + (f"-{dark[1:]}" if custom else "")
        if ident not in self.ids:
            x1, y1, x2, y2 = {
                "se": (0, 0, 1, 1),
                "e": (0, 0, 1, 0),
                "s": (0, 0, 0, 1),
                "sw": (1, 0, 0, 1),
                "w": (1, 0, 0, 0),
                "n": (0, 1, 0, 0),
            }[angle]
            self.defs.append(
                f'<linearGradient id="{ident}" x1="{x1 * 100}%" y1="{y1 * 100}%" x2="{x2 * 100}%" y2="{y2 * 100}%">'
                f'<stop offset="0" stop-color="{base}"/><stop offset="{edge}" stop-color="{base}"/>'
                f'<stop offset="{edge}" stop-color="{dark}"/><stop offset="1" stop-color="{dark}"/>'
                "</linearGradient>"
            )
            self.ids.add(ident)
        return f"url(#{ident})"

    def soft(self, colour="#2a2033", opacity=0.35, ident="glow"):
        """A radial fade used for shadows, glows and puffs."""
        ident = f"{ident}-{colour[1:]}-{int(opacity * 100)}"
        if ident not in self.ids:
            self.defs.append(
                f'<radialGradient id="{ident}" cx="50%" cy="50%" r="50%">'
                f'<stop offset="0" stop-color="{colour}" stop-opacity="{opacity}"/>'
                f'<stop offset="0.6" stop-color="{colour}" stop-opacity="{round(opacity * 0.6, 3)}"/>'
                f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/>'
                "</radialGradient>"
            )
            self.ids.add(ident)
        return f"url(#{ident})"

    # -- primitives ---------------------------------------------------------------------------

    def _stroke(self, sw=None, ink=INK):
        sw = self.sw if sw is None else sw
        if sw <= 0:
            return ' stroke="none"'
        return f' stroke="{ink}" stroke-width="{f(sw)}" stroke-linejoin="round" stroke-linecap="round"'

    def path(self, d, fill, sw=None, ink=INK, extra=""):
        self.items.append(f'<path d="{d}" fill="{fill}"{self._stroke(sw, ink)}{extra}/>')

    def circle(self, cx, cy, r, fill, sw=None, extra=""):
        self.items.append(
            f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{fill}"{self._stroke(sw)}{extra}/>'
        )

    def ellipse(self, cx, cy, rx, ry, fill, sw=None, extra=""):
        self.items.append(
            f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="{fill}"'
            f"{self._stroke(sw)}{extra}/>"
        )

    def rect(self, x, y, w, h, r, fill, sw=None, extra=""):
        self.items.append(
            f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="{f(r)}" '
            f'fill="{fill}"{self._stroke(sw)}{extra}/>'
        )

    def line(self, x1, y1, x2, y2, colour, width, extra=""):
        self.items.append(
            f'<line x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}" stroke="{colour}" '
            f'stroke-width="{f(width)}" stroke-linecap="round"{extra}/>'
        )

    def polyline(self, points, colour, width, extra=""):
        pts = " ".join(f"{f(x)},{f(y)}" for x, y in points)
        self.items.append(
            f'<polyline points="{pts}" fill="none" stroke="{colour}" stroke-width="{f(width)}" '
            f'stroke-linecap="round" stroke-linejoin="round"{extra}/>'
        )

    # -- shaded shapes ------------------------------------------------------------------------

    def ball(self, cx, cy, rx, ry, colour, sw=None, hi=True, dark=None, inset=0.84):
        """An ellipse with a crescent shade at the lower right and a highlight."""
        dark = dark or darker(colour)
        self.ellipse(cx, cy, rx, ry, dark, sw=0)
        k = 1.0 - inset
        self.ellipse(cx - rx * k * 0.9, cy - ry * k * 0.9, rx * inset, ry * inset, colour, sw=0)
        if hi:
            self.ellipse(
                cx - rx * 0.42, cy - ry * 0.48, rx * 0.22, ry * 0.14, lighter(colour, 0.5), sw=0,
                extra=f' transform="rotate(-30 {f(cx - rx * 0.42)} {f(cy - ry * 0.48)})"',
            )
        self.ellipse(cx, cy, rx, ry, "none", sw=sw)

    def box(self, x, y, w, h, r, colour, sw=None, hi=True, dark=None):
        """A rounded box with a darker lower-right band and a highlight strip."""
        dark = dark or darker(colour)
        self.rect(x, y, w, h, r, dark, sw=0)
        self.rect(x, y, w * 0.86, h * 0.8, r, colour, sw=0)
        if hi and w > 12 and h > 12:
            self.rect(
                x + min(w, h) * 0.14, y + min(w, h) * 0.12, w * 0.42, max(3, h * 0.1), h * 0.05,
                lighter(colour, 0.5), sw=0,
            )
        self.rect(x, y, w, h, r, "none", sw=sw)

    def shape(self, d, colour, sw=None, angle="se", edge=0.62, dark=None, hi_d=None):
        """Any path: two-tone fill, optional highlight path, outline."""
        self.path(d, self.split(colour, angle, edge, dark), sw=sw)
        if hi_d:
            self.path(hi_d, lighter(colour, 0.5), sw=0)

    def limb(self, points, colour, width, sw=None, dark=None):
        """A rounded limb along a polyline: outline, dark body, lighter top band."""
        sw = self.sw if sw is None else sw
        dark = dark or darker(colour)
        self.polyline(points, INK, width + 2 * sw)
        self.polyline(points, dark, width)
        shifted = [(x - width * 0.14, y - width * 0.14) for x, y in points]
        self.polyline(shifted, colour, width * 0.62)

    def ring(self, cx, cy, r, colour, width, outline=True):
        """A coloured ring, with ink on both edges unless `outline` is off."""
        if outline:
            self.circle(cx, cy, r, "none", sw=width + 2 * self.sw)
        self.items.append(
            f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="none" stroke="{colour}" '
            f'stroke-width="{f(width)}"/>'
        )

    def fade(self, colour, opacity, direction="s", ident="fade"):
        """A linear fade from `colour` at `opacity` to nothing."""
        ident = f"{ident}-{colour[1:]}-{direction}"
        if ident not in self.ids:
            x2, y2 = {"s": ("0%", "100%"), "e": ("100%", "0%")}[direction]
            self.defs.append(
                f'<linearGradient id="{ident}" x1="0%" y1="0%" x2="{x2}" y2="{y2}">'
                f'<stop offset="0" stop-color="{colour}" stop-opacity="{opacity}"/>'
                f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></linearGradient>'
            )
            self.ids.add(ident)
        return f"url(#{ident})"

    def shadow(self, cx, cy, rx, ry, opacity=0.3):
        self.ellipse(cx, cy, rx, ry, self.soft(INK, opacity), sw=0)
