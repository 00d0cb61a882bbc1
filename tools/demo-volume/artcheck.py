"""Finds art cut off at its own edge: an outline or a point drawn a little past
the box of its SVG document is clipped when it is rasterised, so a border
loses its corners or a pencil its tip. Shapes well outside (a hill running off
a backdrop) are meant to be cut and are let be; so are curves, whose control
points say little about where they run. Whole-stage pictures are cut by the
stage anyway and are not checked.
"""

import math
import re
import xml.etree.ElementTree as ET

NS = "{http://www.w3.org/2000/svg}"
STAGE = (1280, 720)
SLACK = 0.75  # antialiasing: less than a pixel past the edge does not show
FAR = 0.15  # past the edge by more than this share of the box: meant to be cut


def _mul(a, b):
    return (a[0] * b[0] + a[2] * b[1], a[1] * b[0] + a[3] * b[1], a[0] * b[2] + a[2] * b[3],
            a[1] * b[2] + a[3] * b[3], a[0] * b[4] + a[2] * b[5] + a[4], a[1] * b[4] + a[3] * b[5] + a[5])


def _transform(text):
    m = (1, 0, 0, 1, 0, 0)
    for name, args in re.findall(r"(\w+)\s*\(([^)]*)\)", text or ""):
        v = [float(x) for x in re.split(r"[ ,]+", args.strip()) if x]
        if name == "translate":
            t = (1, 0, 0, 1, v[0], v[1] if len(v) > 1 else 0)
        elif name == "scale":
            t = (v[0], 0, 0, v[1] if len(v) > 1 else v[0], 0, 0)
        elif name == "rotate":
            a = math.radians(v[0])
            t = (math.cos(a), math.sin(a), -math.sin(a), math.cos(a), 0, 0)
            if len(v) == 3:
                t = _mul(_mul((1, 0, 0, 1, v[1], v[2]), t), (1, 0, 0, 1, -v[1], -v[2]))
        elif name == "matrix":
            t = tuple(v)
        else:
            continue
        m = _mul(m, t)
    return m


def _num(e, k, default=0.0):
    try:
        return float(e.get(k, default))
    except ValueError:
        return default


def _straight_path(d):
    """The corners of a path of straight segments, or None when it curves."""
    if re.search(r"[^MmLlHhVvZz0-9.,\s-]", d):
        return None
    pts, x, y = [], 0.0, 0.0
    for cmd, args in re.findall(r"([MmLlHhVvZz])([^MmLlHhVvZz]*)", d):
        v = [float(n) for n in re.findall(r"-?\d*\.?\d+", args)]
        if cmd in "Zz":
            continue
        if cmd in "Hh":
            for n in v:
                x = n if cmd == "H" else x + n
                pts.append((x, y))
        elif cmd in "Vv":
            for n in v:
                y = n if cmd == "V" else y + n
                pts.append((x, y))
        else:
            for i in range(0, len(v) - 1, 2):
                x, y = (v[i], v[i + 1]) if cmd.isupper() else (x + v[i], y + v[i + 1])
                pts.append((x, y))
    return pts


def _points(e, tag):
    if tag == "rect":
        x, y, w, h = _num(e, "x"), _num(e, "y"), _num(e, "width"), _num(e, "height")
        return [(x, y), (x + w, y), (x, y + h), (x + w, y + h)]
    if tag in ("circle", "ellipse"):
        cx, cy = _num(e, "cx"), _num(e, "cy")
        rx = _num(e, "r") if tag == "circle" else _num(e, "rx")
        ry = _num(e, "r") if tag == "circle" else _num(e, "ry")
        return [(cx + rx * math.cos(a * math.pi / 16), cy + ry * math.sin(a * math.pi / 16)) for a in range(32)]
    if tag in ("polygon", "polyline"):
        v = [float(n) for n in re.split(r"[ ,]+", e.get("points", "").strip()) if n]
        return list(zip(v[::2], v[1::2]))
    if tag == "line":
        return [(_num(e, "x1"), _num(e, "y1")), (_num(e, "x2"), _num(e, "y2"))]
    if tag == "path":
        return _straight_path(e.get("d", ""))
    return None


def _across(pts, half):
    """The corners of a stroke with butt ends along straight segments."""
    out = []
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        length = math.hypot(x1 - x0, y1 - y0) or 1
        nx, ny = -(y1 - y0) / length * half, (x1 - x0) / length * half
        out += [(x0 + nx, y0 + ny), (x0 - nx, y0 - ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny)]
    return out or pts


def _shapes(e, m, out):
    m = _mul(m, _transform(e.get("transform")))
    tag = e.tag.replace(NS, "")
    if e.get("opacity") == "0" or tag in ("defs", "text"):
        return
    pts = _points(e, tag)
    if pts:
        stroked = e.get("stroke") not in (None, "none")
        half = _num(e, "stroke-width", 1) / 2 if stroked else 0
        if half and tag in ("line", "path") and e.get("stroke-linecap", "butt") == "butt":
            # A butt end stops at its point: the stroke spreads across the
            # segments only, which is what a stem ending at the edge needs.
            pts = _across(pts, half)
            half = 0
        scale = math.sqrt(abs(m[0] * m[3] - m[1] * m[2]))
        out.append((tag, [(m[0] * x + m[2] * y + m[4], m[1] * x + m[3] * y + m[5]) for x, y in pts],
                    half * scale))
    for child in e:
        _shapes(child, m, out)


def problems(svg):
    """What is cut off in one SVG document: a list of sentences."""
    root = ET.fromstring(svg)
    w, h = float(root.get("width")), float(root.get("height"))
    if (w, h) == STAGE:
        return []
    shapes = []
    for child in root:
        _shapes(child, (1, 0, 0, 1, 0, 0), shapes)
    found = []
    for tag, pts, half in shapes:
        xs, ys = [p[0] for p in pts], [p[1] for p in pts]
        if max(xs) < 0 or max(ys) < 0 or min(xs) > w or min(ys) > h:
            continue  # wholly outside: not drawn, nothing to cut
        past = max(-(min(xs) - half), max(xs) + half - w, -(min(ys) - half), max(ys) + half - h)
        if SLACK < past < FAR * max(w, h):
            found.append("a %s reaches %.1f px past the edge of its %gx%g box and is cut off" % (tag, past, w, h))
    return found
