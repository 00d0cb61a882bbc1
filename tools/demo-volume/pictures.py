"""Flat pictures drawn in a 100 x 100 box (SVG body markup, no document).

Paintable pictures take the fill of their main area, so the same drawing
serves the uncoloured outline (white fill) and each painted frame. Details
(eyes, beaks, stems) keep their own colours so the picture stays readable
before it is painted.
"""

import math

from svg import INK, circle, ellipse, group, line, path, polygon, rect, star

OUTLINE = 3.5
WHITE = "#ffffff"


def scaled(body, size, x=0, y=0):
    """The 100-unit drawing scaled to `size` units with its top left at x, y."""
    return group("translate(%s %s) scale(%s)" % (x, y, size / 100.0), body)


def _eyes(y, dx=12, cx=50, r=5):
    return circle(cx - dx, y, r, INK) + circle(cx + dx, y, r, INK) + \
        circle(cx - dx + 1.5, y - 1.5, 1.6, WHITE) + circle(cx + dx + 1.5, y - 1.5, 1.6, WHITE)


def _smile(cx, y, w=10):
    return path("M%s %s Q%s %s %s %s" % (cx - w, y, cx, y + w * 0.9, cx + w, y), "none", INK, 3, cap="round")


# Animals (linking game, left column)

def cat():
    return (polygon([(18, 40), (24, 8), (46, 28)], "#f39c12", INK, OUTLINE)
            + polygon([(82, 40), (76, 8), (54, 28)], "#f39c12", INK, OUTLINE)
            + polygon([(25, 30), (27, 16), (38, 27)], "#f8c9a0")
            + polygon([(75, 30), (73, 16), (62, 27)], "#f8c9a0")
            + ellipse(50, 56, 36, 32, "#f39c12", INK, OUTLINE)
            + _eyes(50, 13) + polygon([(45, 60), (55, 60), (50, 66)], "#e8747c")
            + line(30, 64, 8, 60, INK, 2) + line(30, 69, 8, 72, INK, 2)
            + line(70, 64, 92, 60, INK, 2) + line(70, 69, 92, 72, INK, 2)
            + _smile(50, 70, 6))


def flower(fill):
    """A daisy on a short stem: petals in `fill` round a yellow heart."""
    petals = "".join(circle(50 + 20 * math.cos(a * math.pi / 3), 40 + 20 * math.sin(a * math.pi / 3), 14, fill, INK,
                            2.5) for a in range(6))
    return (path("M50 56 V96", "none", "#1e8449", 6) + petals + circle(50, 40, 11, "#f4d03f", INK, 2.5))


def car(fill="#e74c3c"):
    return (path("M10 66 L14 46 Q18 40 26 40 L34 40 L44 24 Q48 20 54 20 L70 20 Q76 20 80 26 L88 40 Q92 42 92 48"
                 " L92 66 Z", fill, INK, OUTLINE)
            + path("M48 40 L55 28 L68 28 L74 40 Z", "#d6eaf8", INK, 2.5)
            + circle(30, 68, 12, INK) + circle(30, 68, 5, "#bdc3c7")
            + circle(74, 68, 12, INK) + circle(74, 68, 5, "#bdc3c7"))


def note(fill="#8e44ad"):
    """Two joined music notes."""
    return (ellipse(30, 76, 14, 10, fill, INK, 2.5) + ellipse(72, 66, 14, 10, fill, INK, 2.5)
            + rect(41, 20, 6, 58, INK) + rect(83, 12, 6, 56, INK)
            + polygon([(41, 20), (89, 12), (89, 26), (41, 34)], INK))


def rainbow():
    bands = ["#e74c3c", "#f39c12", "#f1c40f", "#2ecc71", "#3498db", "#8e44ad"]
    return "".join(path("M%d 80 A%d %d 0 0 1 %d 80" % (8 + 6 * k, 42 - 6 * k, 42 - 6 * k, 92 - 6 * k), "none", c, 6)
                   for k, c in enumerate(bands))


def house(fill="#f5b041"):
    return (polygon([(12, 46), (50, 12), (88, 46)], "#c0392b", INK, OUTLINE)
            + rect(20, 44, 60, 46, fill, 2, INK, OUTLINE)
            + rect(42, 62, 16, 28, "#8e5a2b", 2, INK, 2.5) + rect(26, 54, 12, 12, "#d6eaf8", 2, INK, 2))


def balloon(fill="#e74c3c"):
    return (path("M50 74 Q46 84 52 92 Q56 96 50 98", "none", INK, 2.5, cap="round")
            + ellipse(50, 40, 28, 34, fill, INK, OUTLINE) + polygon([(45, 76), (55, 76), (50, 70)], fill, INK, 2)
            + ellipse(40, 28, 6, 10, "#ffffff", opacity=0.5))


def sleeping_cat():
    """The cat with its eyes shut, full and content: it wants nothing now."""
    closed = "".join(path("M%s 50 Q%s 56 %s 50" % (x - 7, x, x + 7), "none", INK, 3, cap="round") for x in (37, 63))
    return (polygon([(18, 40), (24, 8), (46, 28)], "#f39c12", INK, OUTLINE)
            + polygon([(82, 40), (76, 8), (54, 28)], "#f39c12", INK, OUTLINE)
            + polygon([(25, 30), (27, 16), (38, 27)], "#f8c9a0")
            + polygon([(75, 30), (73, 16), (62, 27)], "#f8c9a0")
            + ellipse(50, 56, 36, 32, "#f39c12", INK, OUTLINE)
            + closed + polygon([(45, 60), (55, 60), (50, 66)], "#e8747c")
            + line(30, 64, 8, 60, INK, 2) + line(30, 69, 8, 72, INK, 2)
            + line(70, 64, 92, 60, INK, 2) + line(70, 69, 92, 72, INK, 2)
            + _smile(50, 70, 6))


def dog():
    return (ellipse(50, 55, 32, 33, "#c68642", INK, OUTLINE)
            + ellipse(19, 48, 12, 26, "#6d4c41", INK, OUTLINE)
            + ellipse(81, 48, 12, 26, "#6d4c41", INK, OUTLINE)
            + ellipse(50, 70, 17, 13, "#f1d3b3")
            + _eyes(46, 12) + ellipse(50, 63, 7, 5, INK)
            + path("M44 76 Q50 90 56 76 Z", "#e8747c", INK, 2))


def rabbit():
    return (ellipse(36, 24, 9, 22, "#ecf0f1", INK, OUTLINE) + ellipse(64, 24, 9, 22, "#ecf0f1", INK, OUTLINE)
            + ellipse(36, 24, 4, 15, "#f5b7c5") + ellipse(64, 24, 4, 15, "#f5b7c5")
            + ellipse(50, 64, 31, 28, "#ecf0f1", INK, OUTLINE)
            + _eyes(58, 12) + polygon([(46, 67), (54, 67), (50, 72)], "#e8747c")
            + rect(45, 75, 10, 9, WHITE, 2, INK, 2))


def monkey():
    return (circle(16, 50, 13, "#8d5524", INK, OUTLINE) + circle(84, 50, 13, "#8d5524", INK, OUTLINE)
            + circle(16, 50, 7, "#e0ac69") + circle(84, 50, 7, "#e0ac69")
            + circle(50, 50, 34, "#8d5524", INK, OUTLINE)
            + path("M26 52 Q28 30 50 42 Q72 30 74 52 Q76 82 50 84 Q24 82 26 52 Z", "#e0ac69")
            + _eyes(50, 11) + circle(46, 64, 2, INK) + circle(54, 64, 2, INK) + _smile(50, 70, 10))


def mouse():
    return (circle(22, 30, 18, "#95a5a6", INK, OUTLINE) + circle(78, 30, 18, "#95a5a6", INK, OUTLINE)
            + circle(22, 30, 10, "#f5b7c5") + circle(78, 30, 10, "#f5b7c5")
            + ellipse(50, 60, 30, 28, "#95a5a6", INK, OUTLINE)
            + _eyes(54, 11) + circle(50, 68, 5, "#e8747c")
            + line(38, 70, 14, 66, INK, 2) + line(62, 70, 86, 66, INK, 2))


# Foods (linking game, right column)

def fish(fill="#3498db"):
    return (polygon([(70, 50), (94, 30), (94, 70)], fill, INK, OUTLINE)
            + ellipse(44, 50, 36, 24, fill, INK, OUTLINE)
            + circle(26, 45, 5, INK) + path("M52 34 Q60 50 52 66", "none", INK, 2.5, cap="round"))


def bone():
    return (rect(24, 40, 52, 20, "#fdf2d0", 4, INK, OUTLINE)
            + circle(20, 38, 11, "#fdf2d0", INK, OUTLINE) + circle(20, 62, 11, "#fdf2d0", INK, OUTLINE)
            + circle(80, 38, 11, "#fdf2d0", INK, OUTLINE) + circle(80, 62, 11, "#fdf2d0", INK, OUTLINE)
            + rect(24, 42, 52, 16, "#fdf2d0"))


def carrot():
    return (path("M38 14 Q30 2 44 8 Q50 0 54 10 Q66 2 62 16 Z", "#27ae60", INK, 2.5)
            + polygon([(30, 20), (70, 20), (50, 96)], "#e67e22", INK, OUTLINE)
            + line(40, 36, 50, 36, INK, 2) + line(52, 52, 60, 52, INK, 2) + line(44, 66, 52, 66, INK, 2))


def banana():
    return (path("M14 30 Q20 86 86 70 Q92 66 86 62 Q36 70 28 26 Q22 20 14 30 Z", "#f4d03f", INK, OUTLINE)
            + rect(16, 20, 9, 12, "#7d5a3c", 2))


def cheese():
    return (polygon([(10, 76), (90, 76), (90, 40), (10, 58)], "#f7c948", INK, OUTLINE)
            + polygon([(10, 58), (90, 40), (70, 26)], "#fbe28a", INK, OUTLINE)
            + circle(32, 66, 6, "#e0a800") + circle(60, 60, 8, "#e0a800") + circle(80, 68, 4, "#e0a800"))


# Paintable pictures: fill is the painted colour (white for the outline frame)

def sun(fill):
    rays = "".join(polygon([(50 + 46 * c, 50 + 46 * s), (50 + 30 * c2, 50 + 30 * s2), (50 + 30 * c3, 50 + 30 * s3)],
                           fill, INK, OUTLINE)
                   for c, s, c2, s2, c3, s3 in _ray_angles(8))
    return rays + circle(50, 50, 28, fill, INK, OUTLINE) + _eyes(44, 10, r=4) + _smile(50, 58, 9)


def _ray_angles(n):
    out = []
    for i in range(n):
        a = math.radians(i * 360.0 / n)
        b, c = a - 0.28, a + 0.28
        out.append((math.cos(a), math.sin(a), math.cos(b), math.sin(b), math.cos(c), math.sin(c)))
    return out


def apple(fill):
    return (path("M50 28 Q30 14 16 34 Q4 62 30 88 Q40 96 50 88 Q60 96 70 88 Q96 62 84 34 Q70 14 50 28 Z",
                 fill, INK, OUTLINE)
            + path("M50 30 Q48 16 56 6", "none", "#7d5a3c", 5, cap="round")
            + path("M30 44 Q28 54 32 62", "none", WHITE, 4, cap="round", opacity=0.7))


def leaf(fill):
    return (path("M12 88 Q10 22 88 12 Q90 80 12 88 Z", fill, INK, OUTLINE)
            + path("M14 86 Q44 54 78 22", "none", INK, 3, cap="round")
            + path("M36 64 L30 44 M52 48 L48 30 M40 60 L58 62 M56 44 L72 46", "none", INK, 2.5, cap="round"))


def raindrop(fill):
    return (path("M50 6 Q78 46 80 64 Q80 92 50 94 Q20 92 20 64 Q22 46 50 6 Z", fill, INK, OUTLINE)
            + _eyes(62, 10, r=4) + _smile(50, 74, 7))


def chick(fill):
    # The body's outline stops where the head begins, so an outline-only chick
    # has no line across its face; the eyes are dots with a shine.
    return (path("M30.07 43.32 A34 28 0 1 0 69.93 43.32", fill, INK, OUTLINE)
            + circle(50, 34, 22, fill, INK, OUTLINE)
            + polygon([(44, 38), (56, 38), (50, 48)], "#e67e22", INK, 2)
            + circle(42, 30, 3.5, INK) + circle(58, 30, 3.5, INK)
            + circle(43.3, 28.6, 1.3, WHITE) + circle(59.3, 28.6, 1.3, WHITE)
            + path("M30 62 Q40 74 52 64", "none", INK, 2.5, cap="round")
            + line(40, 92, 40, 97.5, "#e67e22", 4) + line(60, 92, 60, 97.5, "#e67e22", 4))


def ladybird(fill):
    return (circle(50, 24, 14, INK)
            + ellipse(50, 58, 38, 34, fill, INK, OUTLINE)
            + line(50, 26, 50, 92, INK, 3)
            + circle(34, 48, 6, INK) + circle(66, 48, 6, INK) + circle(32, 70, 5, INK) + circle(68, 70, 5, INK)
            + circle(44, 20, 2.5, WHITE) + circle(56, 20, 2.5, WHITE))


def frog(fill):
    # The eye bumps' outlines stop at the body, and the eyes have no ring of
    # their own: an outline-only frog then has no goggles.
    return (path("M19.46 38.03 A16 16 0 1 1 45.85 28.16", fill, INK, OUTLINE)
            + path("M54.15 28.16 A16 16 0 1 1 80.54 38.04", fill, INK, OUTLINE)
            + ellipse(50, 60, 42, 32, fill, INK, OUTLINE)
            + circle(30, 26, 9, WHITE) + circle(70, 26, 9, WHITE)
            + circle(31, 27, 4.5, INK) + circle(71, 27, 4.5, INK)
            + circle(32.6, 25.2, 1.5, WHITE) + circle(72.6, 25.2, 1.5, WHITE)
            + path("M26 62 Q50 84 74 62", "none", INK, 3, cap="round"))


def whale(fill):
    return (path("M50 20 Q46 8 38 10 M50 20 Q54 8 62 10", "none", "#5dade2", 4, cap="round")
            + path("M8 56 Q8 26 46 26 Q86 26 88 56 Q92 48 98 40 Q98 66 88 70 Q80 90 46 88 Q8 86 8 56 Z",
                   fill, INK, OUTLINE)
            + circle(28, 52, 4.5, INK) + path("M14 66 Q30 76 50 70", "none", INK, 2.5, cap="round"))


# Other small pictures

def tadpole(body="#2c3e50", size_eye=5):
    return (path("M50 42 Q64 34 74 44 Q84 54 98 40 Q92 62 76 60 Q64 58 52 60 Z", body)
            + circle(40, 50, 24, body) + circle(32, 44, size_eye + 2, WHITE) + circle(31, 44, size_eye - 1, INK)
            + path("M28 60 Q36 66 44 60", "none", WHITE, 2.5, cap="round"))


def lily_pad(fill="#58b368"):
    # The notch is a small cut at the lower right, clear of a two-digit number.
    return (path("M74 74 L78.9 87 A47 47 0 1 1 87 78.9 Z", fill, "#2e7d32", 3)
            + ellipse(36, 30, 18, 10, "#ffffff", opacity=0.18))


def paint_pot(fill):
    """A paint pot of one colour, about 100 x 100."""
    return (path("M18 36 Q50 -8 82 36", "none", INK, 3.5, cap="round")
            + ellipse(50, 34, 34, 10, fill, INK, OUTLINE)
            + path("M16 34 L22 86 Q50 96 78 86 L84 34 Q50 46 16 34 Z", "#dfe6e9", INK, OUTLINE)
            + path("M18 34 Q50 46 82 34 L81 46 Q66 58 60 50 Q54 64 46 52 Q36 60 19 46 Z", fill)
            + ellipse(50, 70, 20, 12, fill, INK, 2.5))


def ring(cx, cy, r, colour="#ff9f1a", width=9):
    return circle(cx, cy, r, "none", colour, width)


def star_icon(fill="#f1c40f"):
    return star(50, 52, 46, fill, "#d68910", 3)
