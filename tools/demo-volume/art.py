"""Whole SVG documents shared by the screens: backdrops, buttons, cards,
paint pots and menu icons. Everything is drawn with its top left at 0, 0.
"""

import pictures as pic
from svg import (INK, circle, darken, doc, ellipse, group, inset_rect, lighten, line, path, polygon, rect,
                 star, text)

W, H = 1280, 720


def vgrad(gid, top, bottom):
    return ("<defs><linearGradient id='%s' x1='0' y1='0' x2='0' y2='1'>"
            "<stop offset='0' stop-color='%s'/><stop offset='1' stop-color='%s'/>"
            "</linearGradient></defs>" % (gid, top, bottom))


def _cloud(x, y, s=1.0):
    return group("translate(%s %s) scale(%s)" % (x, y, s),
                 ellipse(0, 0, 60, 30, "#ffffff"), circle(-28, -14, 28, "#ffffff"),
                 circle(18, -24, 36, "#ffffff"), ellipse(0, 8, 70, 22, "#ffffff"))


def _screen_frame():
    """The title banner and the bar behind the standard buttons."""
    return (rect(330, 10, 620, 66, "#ffffff", 33, opacity=0.88)
            + rect(0, 600, W, 120, "#ffffff", 0, opacity=0.35))


def backdrop(kind):
    """A full-stage, opaque background; one look per game screen."""
    if kind == "meadow":
        body = (vgrad("g", "#a9dcff", "#e8f7ff") + rect(0, 0, W, H, "url(#g)")
                + circle(110, 110, 60, "#ffe066") + _cloud(1050, 130, 0.9) + _cloud(760, 90, 0.6)
                + ellipse(250, 760, 520, 260, "#8fd16a") + ellipse(1050, 780, 560, 280, "#6cbf4b")
                + "".join(circle(80 + 140 * i, 640 + 30 * (i % 3), 7, c)
                          for i, c in enumerate(["#ff8fab", "#ffffff", "#ffd43b"] * 3)))
    elif kind == "sky":
        body = (vgrad("g", "#d6eaf8", "#fdfefe") + rect(0, 0, W, H, "url(#g)")
                + _cloud(140, 480, 0.9) + _cloud(1140, 420, 1.1) + _cloud(640, 560, 0.7)
                + path("M-40 720 A680 520 0 0 1 1320 720", "none", "#f5b7b1", 26, opacity=0.45)
                + path("M-14 720 A654 494 0 0 1 1294 720", "none", "#f9e79f", 26, opacity=0.45)
                + path("M12 720 A628 468 0 0 1 1268 720", "none", "#abebc6", 26, opacity=0.45))
    elif kind == "beach":
        body = (vgrad("g", "#aee4ff", "#e3f6ff") + rect(0, 0, W, 420, "url(#g)")
                + rect(0, 380, W, 200, "#4fb3e8")
                + "".join(path("M%d 400 q40 -18 80 0" % x, "none", "#ffffff", 5, cap="round", opacity=0.6)
                          for x in range(20, W, 160))
                + rect(0, 540, W, 180, "#f7dc9c") + circle(1222, 48, 40, "#ffe066")
                + "".join(circle(60 + 190 * i, 580 + 20 * (i % 2), 6, "#e8c07a") for i in range(7)))
    elif kind == "garden":
        body = (rect(0, 0, W, H, "#fdebd0")
                + "".join(circle(40 + 120 * (i % 11), 40 + 120 * (i // 11) + 60 * (i % 2), 16, "#fad7a0")
                          for i in range(66))
                + rect(0, 560, W, 160, "#82e0aa")
                + "".join(path("M%d 560 l10 -28 l10 28" % x, "#58d68d") for x in range(0, W, 40)))
    elif kind == "river":
        body = (vgrad("g", "#b3e5fc", "#e1f5fe") + rect(0, 0, W, 250, "url(#g)")
                + rect(0, 250, W, 330, "#4fa3e0")
                + "".join(path("M%d %d q30 -14 60 0" % (x, 300 + 70 * (x // 160 % 4)), "none", "#d6eaf8", 5,
                               cap="round", opacity=0.7) for x in range(40, W, 160))
                + rect(0, 580, W, 140, "#7dcea0") + _cloud(1000, 110, 0.8))
    else:
        raise ValueError("unknown backdrop " + kind)
    return doc(W, H, body, _screen_frame())


def theme_backdrop(colour):
    """The lesson menu's background in the lesson's colour."""
    return doc(W, H, vgrad("g", lighten(colour, 0.55), lighten(colour, 0.15)), rect(0, 0, W, H, "url(#g)"),
               "".join(circle(90 + 230 * i, 680 - 40 * (i % 3), 60 + 20 * (i % 2), "#ffffff", opacity=0.18)
                       for i in range(6)),
               circle(1180, 560, 140, "#ffffff", opacity=0.12), circle(80, 90, 100, "#ffffff", opacity=0.15))


def pond_backdrop():
    """The home screen: a pond seen from above."""
    ripples = "".join(ellipse(x, y, 70, 24, "none", "#ffffff", 3, opacity=0.35)
                      for x, y in ((90, 150), (1200, 300), (640, 680), (120, 560), (1150, 640)))
    reeds = "".join(path("M%d 720 Q%d 560 %d 470" % (x, x + 10, x + 24), "none", "#2e8b57", 9, cap="round")
                    for x in (20, 44, 1230, 1252))
    return doc(W, H, vgrad("g", "#7fd1e6", "#2e86c1"), rect(0, 0, W, H, "url(#g)"), ripples, reeds,
               rect(290, 40, 700, 76, "#ffffff", 38, opacity=0.85))


def round_button(colour, icon, size=92, ring=None):
    r = size / 2.0
    return doc(size, size + 4,
               circle(r, r + 4, r - 2, darken(colour, 0.25)),
               circle(r, r, r - 2, colour, "#ffffff", 4),
               group("scale(%s)" % (size / 92.0), icon),
               circle(r, r, r - 6, "none", ring, 7) if ring else "")


ICONS = {
    "home": polygon([(46, 18), (18, 46), (74, 46)], "#ffffff") + rect(28, 44, 36, 28, "#ffffff")
    + rect(41, 54, 11, 18, "#e67e22"),
    "back": path("M20 44 L44 22 L44 34 Q74 34 74 58 Q74 76 52 76 L40 76 L40 64 L52 64 Q62 64 62 57 "
                 "Q62 47 44 47 L44 60 Z", "#ffffff"),
    "speaker": polygon([(20, 38), (32, 38), (50, 22), (50, 70), (32, 54), (20, 54)], "#ffffff"),
    "waves1": path("M58 36 Q66 46 58 56", "none", "#ffffff", 5, cap="round"),
    "waves2": path("M58 36 Q66 46 58 56 M66 28 Q80 46 66 64", "none", "#ffffff", 5, cap="round"),
    "restart": path("M66 46 A20 20 0 1 1 56 28", "none", "#ffffff", 9, cap="round")
    + polygon([(48, 16), (68, 26), (50, 40)], "#ffffff"),
    "check": path("M24 48 L40 64 L70 30", "none", "#ffffff", 12, cap="round", join="round"),
    "next": path("M20 38 H46 V22 L74 46 L46 70 V54 H20 Z", "#ffffff"),
    "prev": path("M72 38 H46 V22 L18 46 L46 70 V54 H72 Z", "#ffffff"),
    "close": path("M30 30 L62 62 M62 30 L30 62", "none", "#ffffff", 10, cap="round"),
}


def card(body, w, h, border="#d5dbdb"):
    """A white card with a picture: the whole card takes the pointer."""
    return doc(w, h, rect(3, 3, w - 6, h - 6, "#ffffff", 20, border, 5), body)


def link_card(drawing, dot_side, dot_colour="#e74c3c"):
    """A 124 x 104 card with a linking dot on the inner side."""
    cx = 20 if dot_side == "left" else 0
    dot_x = 12 if dot_side == "left" else 112
    return doc(124, 104,
               rect(cx + 2, 2, 100, 100, "#ffffff", 18, "#f0b27a", 4),
               pic.scaled(drawing(), 80, cx + 12, 12),
               circle(dot_x, 52, 10, dot_colour, "#ffffff", 3))


def paint_card(drawing, fill, word):
    return card(pic.scaled(drawing(fill), 176, 22, 12) + text(110, 232, word, 28), 220, 250)


def pot(colour, chosen):
    """A palette pot on a tile in its own light colour: the tile takes the
    pointer, so a click between the pot's outlines still picks it."""
    h = 124
    body = rect(0, 0, 120, h, lighten(colour, 0.8), 24)
    if chosen:
        body += circle(60, 60, 56, lighten("#ff9f1a", 0.6))
    body += pic.scaled(pic.paint_pot(colour), 96, 12, 12)
    if chosen:
        body += pic.ring(60, 60, 54)
    return doc(120, h, body)


def grid_cell(fill, size=88):
    return doc(size, size, rect(2, 2, size - 4, size - 4, fill, 10, "#7f8c8d", 4))


def hint_grid(colours, cell=34):
    """The small picture to copy: one square per cell in the very colour of its
    pot (white where left blank), outlined like the cells it is copied into."""
    n = len(colours[0])
    side = cell * n + 16
    body = inset_rect(side, side, "#ffffff", 14, "#7f8c8d", 3)
    for r, row in enumerate(colours):
        for c, fill in enumerate(row):
            body += rect(9 + c * cell, 9 + r * cell, cell - 4, cell - 4, fill, 4, "#7f8c8d", 1.5)
    return doc(side, side, body)


# Menu icons (each in a 100 x 100 box)

def icon_story():
    return (path("M50 26 Q30 14 8 20 L8 82 Q30 76 50 88 Z", "#ffffff", INK, 3.5)
            + path("M50 26 Q70 14 92 20 L92 82 Q70 76 50 88 Z", "#ffffff", INK, 3.5)
            + path("M16 34 Q30 30 42 36 M16 46 Q30 42 42 48 M16 58 Q30 54 42 60 "
                   "M58 36 Q70 30 84 34 M58 48 Q70 42 84 46 M58 60 Q70 54 84 58", "none", "#85929e", 3)
            + rect(46, 26, 8, 62, "#e74c3c"))


def icon_explore():
    return (circle(42, 42, 28, "#d6eaf8", INK, 7) + path("M62 62 L88 88", "none", INK, 13, cap="round")
            + path("M30 34 Q34 26 42 24", "none", "#ffffff", 5, cap="round"))


def icon_games():
    return (rect(10, 36, 80, 44, "#5dade2", 22, INK, 3.5) + rect(24, 54, 18, 6, "#ffffff", 2)
            + rect(30, 48, 6, 18, "#ffffff", 2) + circle(64, 52, 6, "#f1c40f") + circle(76, 62, 6, "#e74c3c")
            + star(50, 18, 14, "#f1c40f", INK, 2))


def icon_practice():
    return group("rotate(-40 50 50)",
                 rect(38, 12, 24, 58, "#f5b041", 3, INK, 3.5), polygon([(38, 70), (62, 70), (50, 92)],
                                                                       "#fae5d3", INK, 3.5),
                 polygon([(45, 84), (55, 84), (50, 92)], INK), rect(38, 4, 24, 12, "#ec7063", 3, INK, 3.5))


def icon_goal():
    return (circle(50, 50, 44, "#e74c3c", INK, 3) + circle(50, 50, 32, "#ffffff") + circle(50, 50, 20, "#e74c3c")
            + circle(50, 50, 8, "#ffffff") + line(50, 50, 90, 10, INK, 5) + polygon([(84, 4), (98, 2), (96, 16)],
                                                                                      "#f1c40f", INK, 2))


def entry_card(icon, word, colour):
    return doc(240, 290,
               rect(4, 8, 232, 278, darken(colour, 0.3), 28),
               rect(4, 4, 232, 274, "#ffffff", 28, colour, 6),
               rect(10, 10, 220, 60, lighten(colour, 0.6), 22),
               pic.scaled(icon, 150, 45, 40), text(120, 252, word, 36))


def goal_badge():
    return doc(140, 164, circle(70, 70, 66, "#ffffff", "#e74c3c", 5), pic.scaled(icon_goal(), 100, 20, 20),
               rect(20, 128, 100, 34, "#e74c3c", 17), text(70, 154, "Goal", 24, "#ffffff"))
