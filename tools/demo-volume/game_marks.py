"""Screens where the child marks pictures with a wand (Click_SwitchV2): the
wand is the picker `color0` (or `Color0`), tapped once before the pictures
answer. Every wand looks the same (game_kit); a marked picture shows a ring
and a star in the screen's mark colour, or, on a screen with two wands, in
its wand's colour, so the child sees what is marked and by which wand.
"""

import art as A
import pictures as pic
from game_kit import PICKER_COLOUR, WAND, tool_button
from svg import darken, star


def marks(title, backdrop, pictures, intro, at, size=150, wand="#8e44ad", wand_at=(40, 250)):
    """pictures = [(drawing, marked?)]; at = the top left of each card; `wand`
    is the colour the marks ring in (the wand itself always looks the same)."""
    return {"kind": "marks", "title": title, "backdrop": backdrop, "pictures": pictures,
            "intro": intro, "at": at, "size": size, "wand": wand, "wand_at": wand_at}


def rows(count, per_row, x0, y0, dx, dy, stagger=0):
    """Top lefts of `count` cards, `per_row` a row; odd cards shift down by `stagger`."""
    return [(x0 + (i % per_row) * dx, y0 + (i // per_row) * dy + (i % 2) * stagger)
            for i in range(count)]


def place_wand(m, name, x, y, colour=PICKER_COLOUR, depth=70, size=110):
    """The wand the child taps first, with a "tap me" under it."""
    tool_button(m, name + "_wand", WAND, x, y, picker=name, colour=colour, size=size, depth=depth)


def place_marks(m, prefix, pictures, at, size, colour, depth=10):
    """Mark cards `prefix0` ...: frame 1 plain, frame 2 ringed in `colour`; returns the key."""
    answer = []
    inner = size * 0.72
    for i, (drawing, marked) in enumerate(pictures):
        face = pic.scaled(drawing(), inner, (size - inner) / 2, (size - inner) / 2)
        plain = m.art("%s_mark%d" % (prefix, i), A.card(face, size, size))
        ringed = m.art("%s_mark%d_on" % (prefix, i),
                       A.card(face + pic.ring(size / 2, size / 2, size * 0.43, colour, size * 0.06)
                              + star(size - 24, 24, 18, colour, "#ffffff", 3), size, size,
                              border=darken(colour, 0.1)))
        sym = m.states("%sMark%d" % (prefix, i), [plain, ringed])
        x, y = at[i]
        m.root.place(depth + i, symbol=sym, name="%s%d" % (prefix, i), x=x, y=y)
        answer.append(2 if marked else 1)
    return answer


def marks_screen(m, task):
    wx, wy = task["wand_at"]
    place_wand(m, "color0", wx, wy)
    key = place_marks(m, "btn", task["pictures"], task["at"], task["size"], task["wand"])
    return {"answer": key}


KINDS = {"marks": marks_screen}
