"""Pair linking (Link_Single) on two rows of picture cards: a card of the top
row is joined to the card of the bottom row it belongs with. The cards carry
no dots: a line starts wherever the child taps a card.
"""

import art as A
import pictures as pic
from game_kit import pair_answer


def pairs(title, backdrop, pairs_, bottom_order, intro, size=130, top=100, bottom=420):
    """pairs_[i] = (top drawing, bottom drawing); the bottom row shows the
    partners in bottom_order (indices into pairs_)."""
    return {"kind": "pairs", "title": title, "backdrop": backdrop, "pairs": pairs_,
            "bottom_order": bottom_order, "intro": intro, "size": size, "top": top,
            "bottom": bottom}


def pairs_screen(m, task):
    pairs_, order, size = task["pairs"], task["bottom_order"], task["size"]
    n = len(pairs_)
    step = size + 50
    x0 = (1280 - (n * size + (n - 1) * 50)) / 2
    inner = size * 0.76

    def card(sym_id, drawing, i, y, depth):
        face = pic.scaled(drawing(), inner, (size - inner) / 2, (size - inner) / 2)
        sym = m.states(sym_id, [m.art(sym_id.lower(), A.card(face, size, size, border="#f0b27a"))])
        m.root.place(depth, symbol=sym, name="btn%d" % i, x=x0 + (i % n) * step, y=y)

    for i, (top, _) in enumerate(pairs_):
        card("Top%d" % i, top, i, task["top"], 10 + i)
    for j, p in enumerate(order):
        card("Bottom%d" % j, pairs_[p][1], n + j, task["bottom"], 10 + n + j)
    return {"answer": pair_answer(order)}


KINDS = {"pairs": pairs_screen}
