"""Screens where the child drags pictures onto drawn places: counting areas,
classifying regions, slots. Each piece is a card with its picture; each place
is drawn filled, so a piece dropped anywhere on it lands on it. The places lie
under the pieces and do not take the pointer.
"""

import art as A
import pictures as pic
from movie import text
from svg import INK, doc


def drag(title, backdrop, places, pieces, params, intro, hint=None):
    """places = [(name, x, y, w, h, svg body in a w x h box)];
    pieces = [(name, drawing, size, x, y)], drawn on cards;
    params = the movie's keys, written for the picture;
    hint = optional (x, y, words) near the first piece ("drag")."""
    return {"kind": "drag", "title": title, "backdrop": backdrop, "places": places,
            "pieces": pieces, "params": params, "intro": intro, "hint": hint}


def drag_screen(m, task):
    for i, (name, x, y, w, h, body) in enumerate(task["places"]):
        sym = m.states("Place_" + name, [m.art("place_" + name, doc(w, h, body))])
        m.root.place(4 + i, symbol=sym, name=name, x=x, y=y, mouse=False)
    for i, (name, drawing, size, x, y) in enumerate(task["pieces"]):
        inner = size * 0.8
        face = pic.scaled(drawing(), inner, (size - inner) / 2, (size - inner) / 2)
        sym = m.states("Piece_" + name, [m.art("piece_" + name, A.card(face, size, size,
                                                                          border="#85c1e9"))])
        m.root.place(30 + i, symbol=sym, name=name, x=x, y=y)
    if task["hint"]:
        x, y, words = task["hint"]
        m.root.place(79, text=text(words, 22, INK, "center", 160, 28), x=x, y=y, mouse=False)
    return dict(task["params"])


KINDS = {"drag": drag_screen}
