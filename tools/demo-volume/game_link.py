"""Linking screens drawn apart from lesson 1's: plain cards with space between
them and no dots (a line starts wherever the child presses on a card), in two
columns or two rows. Element `btn<i>` for the first side, `btn<n + j>` for the
second, which shows the partners in `order`."""

import art as A
import pictures as pic

CARD = 112


def pairs_link(title, backdrop, pairs, order, intro, rows=False):
    """pairs[i] = (first side's drawing, its partner's drawing)."""
    return {"kind": "pairs_link", "title": title, "backdrop": backdrop, "pairs": pairs,
            "order": order, "rows": rows, "intro": intro}


def _spot(rows, side, k, n):
    if rows:
        step = 170
        x0 = 640 - (step * (n - 1) + CARD) / 2
        return x0 + k * step, 120 if side == 0 else 400
    return (260 if side == 0 else 900), 92 + k * 126


def pairs_link_screen(m, task):
    pairs, order = task["pairs"], task["order"]
    n = len(pairs)
    cards = [(i, pairs[i][0], 0, i) for i in range(n)] + [(n + j, pairs[p][1], 1, j) for j, p in enumerate(order)]
    for index, drawing, side, k in cards:
        x, y = _spot(task["rows"], side, k, n)
        art = m.art("card%d" % index, A.card(pic.scaled(drawing(), 84, 14, 14), CARD, CARD, border="#f0b27a"))
        m.root.place(10 + index, symbol=m.states("Card%d" % index, [art]), name="btn%d" % index, x=x, y=y)
    answer = [0] * (2 * n)
    for j, p in enumerate(order):
        answer[p], answer[n + j] = n + j, p
    return {"answer": answer}


KINDS = {"pairs_link": pairs_link_screen}
