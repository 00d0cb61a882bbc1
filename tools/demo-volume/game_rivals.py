"""Two wands and a basket game on one screen: the red wand (`color0`) marks
the `btn` pictures, the blue wand (`Color0`) the `Btn` pictures (tapping one
wand puts the other away), and the `BTn` pieces are dragged freely into the
`area` baskets, as many into each as the dots on it show. Keys: `ans` and
`Ans` (frame per picture), `ANs` (count per basket).
"""

import art as A
import pictures as pic
from game_kit import RIVAL_WANDS, WAND
from movie import text
from svg import INK, circle, doc, path, rect


def rivals(title, backdrop, first, second, piece, baskets, intro, extras=()):
    """first, second = [(drawing, marked?)]; piece = drawing of the dragged
    pieces; baskets = [count per basket]; extras = pictures named btn<n> after
    the first group's, which no wand changes."""
    return {"kind": "rivals", "title": title, "backdrop": backdrop, "first": first, "second": second,
            "piece": piece, "baskets": baskets, "intro": intro, "extras": list(extras)}


def _wand_button(m, name, colour, x, y, depth):
    sym = m.states(name + "Wand", [m.art(name + "_wand", A.round_button(colour, WAND, 100))])
    m.root.place(depth, symbol=sym, name=name, x=x, y=y)


def _toggle_card(m, art_id, drawing, colour):
    face = pic.scaled(drawing(), 90, 15, 15)
    plain = m.art(art_id, A.card(face, 120, 120, border=colour))
    marked = m.art(art_id + "_on", A.card(face + pic.ring(60, 60, 52), 120, 120, border="#ff9f1a"))
    return m.states(art_id.capitalize(), [plain, marked])


def rivals_screen(m, task):
    first, second, baskets = task["first"], task["second"], task["baskets"]
    # The two groups, each beside its wand, on a tinted panel of the wand's colour.
    first_width = 130 + 140 * (len(first) + len(task["extras"]))
    red, blue = RIVAL_WANDS
    groups = [("btn", "color0", red, first, 40), ("Btn", "Color0", blue, second, first_width + 70)]
    for g, (prefix, picker, colour, pictures, x0) in enumerate(groups):
        width = first_width if g == 0 else 130 + 140 * len(pictures)
        m.root.place(2 + g, art=m.art("panel%d" % g, doc(width, 170, rect(0, 0, width, 170, colour, 26,
                                                                        opacity=0.25))),
                     x=x0, y=96, mouse=False)
        _wand_button(m, picker, colour, x0 + 15, 128, 70 + g)
        for i, (drawing, _) in enumerate(pictures):
            m.root.place(10 + 10 * g + i, symbol=_toggle_card(m, "%s%d" % (prefix.lower() + str(g), i), drawing, colour),
                         name="%s%d" % (prefix, i), x=x0 + 130 + 140 * i, y=121)
    for k, drawing in enumerate(task["extras"]):
        # Only the first pictures belong to the red wand; these just stand there.
        art = m.art("extra%d" % k, doc(110, 110, pic.scaled(drawing(), 100, 5, 5)))
        m.root.place(30 + k, symbol=m.states("Extra%d" % k, [art]), name="btn%d" % (len(first) + k),
                     x=40 + 130 + 140 * (len(first) + k), y=126, mouse=False)
    # Baskets along the bottom, each with its dots; pieces on a shelf at the left.
    n = len(baskets)
    for j, count in enumerate(baskets):
        dots = "".join(circle(100 - (count - 1) * 14 + 28 * d, 30, 10, INK) for d in range(count))
        body = (rect(3, 3, 194, 194, "#fdebd0", 30, "#a0522d", 6) + rect(40, 8, 120, 44, "#ffffff", 22)
                + (dots if count else path("M80 30 L120 30", "none", INK, 6, cap="round")))
        m.root.place(40 + j, symbol=m.states("Basket%d" % j, [m.art("basket%d" % j, doc(200, 200, body))]),
                     name="area%d" % j, x=430 + j * 250, y=300 if n < 3 else 290)
    for i in range(n):  # as many pieces as baskets
        art = m.art("piece", doc(80, 80, pic.scaled(task["piece"](), 76, 2, 2)))
        m.root.place(60 + i, symbol=m.states("Piece", [art]), name="BTn%d" % i, x=70 + (i % 2) * 110,
                     y=320 + (i // 2) * 110)
    m.root.place(5, text=text("drag me", 22, INK, "center", 200, 28), x=60, y=290, mouse=False)
    return {"ans": [2 if marked else 1 for _, marked in first],
            "Ans": [2 if marked else 1 for _, marked in second],
            "ANs": list(baskets)}


KINDS = {"rivals": rivals_screen}
