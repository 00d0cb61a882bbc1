"""Tiny helpers that write flat SVG markup as strings.

Every art of the demo volume is a small SVG document whose top left corner is
its registration point, so a placement's x and y are where the art's top left
lands. Colours are "#RRGGBB" strings. Single quotes are used inside the markup
so that the documents embed in JSON without escaping noise.
"""

import math

FONT = "DejaVu Sans"
INK = "#34495e"  # outlines and dark details


def _num(v):
    if isinstance(v, float):
        v = round(v, 2)
        if v == int(v):
            v = int(v)
    return str(v)


def _attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        out.append("%s='%s'" % (k.rstrip("_").replace("_", "-"), _num(v)))
    return " ".join(out)


def doc(w, h, *body):
    """A whole SVG document of w x h units."""
    return ("<svg xmlns='http://www.w3.org/2000/svg' width='%s' height='%s' viewBox='0 0 %s %s'>%s</svg>"
            % (_num(w), _num(h), _num(w), _num(h), "".join(body)))


def rect(x, y, w, h, fill, r=0, stroke=None, sw=None, opacity=None):
    return "<rect %s/>" % _attrs(x=x, y=y, width=w, height=h, rx=r or None, fill=fill,
                                 stroke=stroke, stroke_width=sw, opacity=opacity)


def inset_rect(w, h, fill, r=0, stroke=None, sw=None, opacity=None, x=0, y=0):
    """A rect that fills a w x h box with its outline inside it, so the edge
    of the art never cuts the outline off."""
    inset = (sw or 0) / 2.0 if stroke else 0
    return rect(x + inset, y + inset, w - 2 * inset, h - 2 * inset, fill, r, stroke, sw, opacity)


def circle(cx, cy, r, fill, stroke=None, sw=None, opacity=None):
    return "<circle %s/>" % _attrs(cx=cx, cy=cy, r=r, fill=fill, stroke=stroke,
                                   stroke_width=sw, opacity=opacity)


def ellipse(cx, cy, rx, ry, fill, stroke=None, sw=None, opacity=None):
    return "<ellipse %s/>" % _attrs(cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, stroke=stroke,
                                    stroke_width=sw, opacity=opacity)


def path(d, fill, stroke=None, sw=None, opacity=None, cap=None, join=None):
    return "<path %s/>" % _attrs(d=d, fill=fill, stroke=stroke, stroke_width=sw, opacity=opacity,
                                 stroke_linecap=cap, stroke_linejoin=join)


def line(x1, y1, x2, y2, stroke, sw, cap="round"):
    return "<line %s/>" % _attrs(x1=x1, y1=y1, x2=x2, y2=y2, stroke=stroke, stroke_width=sw,
                                 stroke_linecap=cap)


def polygon(points, fill, stroke=None, sw=None, opacity=None, join="round"):
    pts = " ".join("%s,%s" % (_num(float(x)), _num(float(y))) for x, y in points)
    return "<polygon %s/>" % _attrs(points=pts, fill=fill, stroke=stroke, stroke_width=sw,
                                    opacity=opacity, stroke_linejoin=join if stroke else None)


def text(x, y, s, size, fill=INK, anchor="middle", weight="bold"):
    """Text whose baseline sits at y; anchored at x (middle by default)."""
    s = s.replace("&", "&amp;").replace("<", "&lt;")
    return "<text %s>%s</text>" % (_attrs(x=x, y=y, font_family=FONT, font_size=size,
                                          font_weight=weight, fill=fill, text_anchor=anchor), s)


def group(transform, *body, opacity=None):
    return "<g %s>%s</g>" % (_attrs(transform=transform, opacity=opacity), "".join(body))


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def star(cx, cy, r_out, fill, stroke=None, sw=None, r_in=None, n=5):
    return polygon(star_points(cx, cy, r_out, r_in or r_out * 0.45, n), fill, stroke, sw)


def simple_shape(kind, fill, size, stroke=INK, sw=5):
    """A circle, square, triangle or star filling a size x size box."""
    c = size / 2
    pad = round(size / 18)
    if kind == "circle":
        return circle(c, c, c - pad, fill, stroke, sw)
    if kind == "square":
        return rect(pad + 2, pad + 2, size - 2 * pad - 4, size - 2 * pad - 4, fill, 6, stroke, sw)
    if kind == "triangle":
        return polygon([(c, pad), (size - pad, size - pad - 4), (pad, size - pad - 4)], fill, stroke, sw)
    return star(c, c + pad / 2, c - pad, fill, stroke, sw)


def lighten(colour, amount):
    """Mixes a colour with white; amount 0 keeps it, 1 gives white."""
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    mix = lambda c: int(round(c + (255 - c) * amount))
    return "#%02x%02x%02x" % (mix(r), mix(g), mix(b))


def darken(colour, amount):
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    mix = lambda c: int(round(c * (1 - amount)))
    return "#%02x%02x%02x" % (mix(r), mix(g), mix(b))
