"""The screen builder for the drawing board, a screen without a judged task
(`mcBoard` with the pen `mcPen`, colours in `mcColorBoard`, thicknesses in
`region`). A screen with nothing at all to do has no builder: every screen
of the demo gives the child something to do."""

import pictures as pic
from movie import Timeline
from svg import INK, circle, doc, group, inset_rect, line, polygon, rect

PEN_COLOURS = ["#ff0000", "#ffff00", "#0066ff", "#00ff00"]  # the board's own palette
THICKNESS = [5, 7, 10, 15]


def drawing(title, backdrop, intro):
    return {"kind": "drawing", "title": title, "backdrop": backdrop, "intro": intro}


def _pen(colour):
    # The tip is the pen's origin, so the stroke starts under it.
    body = group("rotate(40)", rect(-9, -96, 18, 76, colour, 6, INK, 3),
                 polygon([(-9, -20), (9, -20), (0, 0)], "#f5cba7", INK, 2), circle(0, -3, 3, INK))
    return doc(80, 110, group("translate(6 104)", body))


def drawing_screen(m, task):
    bx, by, bw, bh = 180, 96, 840, 490
    board = m.art("board", doc(bw, bh, inset_rect(bw, bh, "#ffffff", 24, "#b9770e", 10)))
    m.root.place(10, symbol=m.states("Board", [board]), name="mcBoard", x=bx, y=by)
    tool = Timeline()
    for k, c in enumerate(PEN_COLOURS):
        sym = m.states("Swatch%d" % k, [m.art("swatch%d" % k, doc(96, 96, circle(48, 48, 40, c, "#ffffff", 5))),
                                         m.art("swatch%d_on" % k, doc(96, 96, circle(48, 48, 40, c, "#ffffff", 5)
                                                                      + pic.ring(48, 48, 44, "#ff9f1a", 8)))])
        tool.place(1 + k, symbol=sym, name="btnC%d" % k, y=k * 112)
    m.root.place(20, symbol=m.symbol("ColourBoard", tool), name="mcColorBoard", x=1060, y=96)
    sizes = Timeline()
    for k, w in enumerate(THICKNESS):
        plain = doc(110, 80, inset_rect(110, 80, "#ffffff", 16, "#aab7b8", 4), line(22, 40, 88, 40, INK, w))
        chosen = doc(110, 80, inset_rect(110, 80, "#fff3b0", 16, "#ff9f1a", 6), line(22, 40, 88, 40, INK, w))
        sym = m.states("Thick%d" % k, [m.art("thick%d" % k, plain), m.art("thick%d_on" % k, chosen)])
        sizes.place(1 + k, symbol=sym, name="btnL%d" % (k + 1), y=k * 100)
    m.root.place(21, symbol=m.symbol("Thicknesses", sizes), name="region", x=40, y=110)
    pens = [m.art("pen_black", _pen(INK), x=-6, y=-104)]
    pens += [m.art("pen%d" % k, _pen(c), x=-6, y=-104) for k, c in enumerate(PEN_COLOURS)]
    m.root.place(60, symbol=m.states("Pen", pens), name="mcPen", x=600, y=340, mouse=False)
    return {}


KINDS = {"drawing": drawing_screen}
