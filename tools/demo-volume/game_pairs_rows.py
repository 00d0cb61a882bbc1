"""Pairing screens: two columns of picture cards joined by lines drawn from
card to card. The whole card takes the pointer (a line starts wherever the
child presses it), so the cards carry no handle-like dots.

- `pairs`: each left card has its partner in the right column, shown in
  `right_order`; with `pencil`, the pencil (picker `color0`) opens the task.
"""

import art as A
import pictures as pic
from game_kit import PENCIL, pair_answer, tool_button
from svg import rect


def pairs(title, backdrop, pairs_, right_order, intro, pencil=False, size=110, gap=26):
    """pairs_[i] = (left drawing, right drawing), each a function drawing a 100 box."""
    return {"kind": "pairs_rows", "title": title, "backdrop": backdrop, "pairs": pairs_,
            "right_order": right_order, "intro": intro, "pencil": pencil, "size": size,
            "gap": gap}


def pairs_screen(m, task):
    pairs_, order, size, gap = task["pairs"], task["right_order"], task["size"], task["gap"]
    n = len(pairs_)
    # Cards shrink to fit between the title and the button bar, never touching.
    card = min(size + 20, int(500 / n) - gap)
    step = card + gap
    top = 90 + (500 - n * step + gap) / 2
    left_x, right_x = 330, 950 - card

    def place(depth, name, drawing, x, y, art_id):
        face = pic.scaled(drawing(), card - 24, 12, 12)
        sym = m.states(art_id.capitalize(), [m.art(art_id, A.card(face, card, card, border="#f0b27a"))])
        m.root.place(depth, symbol=sym, name=name, x=x, y=y)

    for i, (left, _) in enumerate(pairs_):
        place(10 + i, "btn%d" % i, left, left_x, top + i * step, "left%d" % i)
    for j, p in enumerate(order):
        place(10 + n + j, "btn%d" % (n + j), pairs_[p][1], right_x, top + j * step, "right%d" % j)
    answer = pair_answer(order)
    if task["pencil"]:
        tool_button(m, "pencil", PENCIL, 60, 240)
    return {"answer": answer}


def swatch(colour):
    """A blob of paint, for joining things to their colour."""
    return lambda: rect(14, 14, 72, 72, colour, 30) + pic.scaled(pic.paint_pot(colour), 60, 20, 20)


def multi(title, backdrop, left, right, intro):
    """left = [(drawing, [indices into right])], an empty list meaning the card
    joins nothing; right = [drawing]. The pencil opens the task; a left card may
    be joined to several right cards."""
    return {"kind": "multi", "title": title, "backdrop": backdrop, "left": left, "right": right,
            "intro": intro}


def multi_screen(m, task):
    left, right = task["left"], task["right"]
    nl = len(left)

    def column(items, x, depth, first, tag):
        n = len(items)
        card = min(130, int(500 / n) - 24)
        step = card + 24
        top = 90 + (500 - n * step + 24) / 2
        for i, drawing in enumerate(items):
            face = pic.scaled(drawing(), card - 24, 12, 12)
            sym = m.states("%s%d" % (tag, i), [m.art("%s%d" % (tag.lower(), i), A.card(face, card, card,
                                                                                      border="#f0b27a"))])
            m.root.place(depth + i, symbol=sym, name="btn%d" % (first + i), x=x, y=top + i * step)

    column([d for d, _ in left], 330, 10, 0, "Multi_left")
    column(right, 820, 20, nl, "Multi_right")
    answer = [[nl + r for r in partners] or [-2] for _, partners in left]
    for r in range(len(right)):
        answer.append([i for i, (_, partners) in enumerate(left) if r in partners] or [-2])
    tool_button(m, "pencil", PENCIL, 60, 240)
    return {"answer": answer}


KINDS = {"pairs_rows": pairs_screen, "multi": multi_screen}
