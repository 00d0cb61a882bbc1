"""Drag-into-slots screens: pieces `btn<i>` (cards with a picture) that the
child drags onto slots `area<j>`. Each slot shows what belongs in it with a
picture beside it (a dog above its bowl, a basket's fruit sign), so the task
reads without words.

Three key forms, one per mechanic:
- `slots`: each slot names the piece it must hold (the row's `answer`);
- `typed_slots`: each piece has a type and each slot asks for one (`types`, `answer`);
- `list_slots`: each slot lists the pieces of which one must sit on it (`lists`);
  pieces in no list can go anywhere.
"""

import art as A
import pictures as pic
from svg import doc, rect

PIECE = 120  # a piece card; a slot is the same size plus a margin drawn round it


def slots(title, backdrop, pieces, places, intro):
    """pieces = [(drawing, x, y)]; places = [(sign drawing, x, y, piece index)]."""
    return {"kind": "slots", "title": title, "backdrop": backdrop, "pieces": pieces,
            "places": places, "intro": intro}


def typed_slots(title, backdrop, pieces, places, intro):
    """pieces = [(drawing, type, x, y)]; places = [(sign drawing, x, y, type)]."""
    return {"kind": "typed_slots", "title": title, "backdrop": backdrop, "pieces": pieces,
            "places": places, "intro": intro}


def list_slots(title, backdrop, pieces, places, intro):
    """pieces = [(drawing, x, y)]; places = [(sign drawing, x, y, [piece indices])]."""
    return {"kind": "list_slots", "title": title, "backdrop": backdrop, "pieces": pieces,
            "places": places, "intro": intro}


def _piece_art(drawing):
    return A.card(pic.scaled(drawing(), 90, 15, 15), PIECE, PIECE, border="#f0b27a")


def _place_pieces(m, pieces):
    for i, (drawing, x, y) in enumerate(pieces):
        m.root.place(40 + i, symbol=m.states("Piece%d" % i, [m.art("piece%d" % i, _piece_art(drawing))]),
                     name="btn%d" % i, x=x, y=y)


def _place_slots(m, places):
    """A dashed tray per slot with its sign above it; the tray's box is the
    piece's, so a snapped piece covers it exactly."""
    for j, (sign, x, y) in enumerate(places):
        tray = doc(PIECE, PIECE, rect(2, 2, PIECE - 4, PIECE - 4, "#ffffff", 18, "#5d6d7e", 4, opacity=0.55),
                   '<rect x="10" y="10" width="100" height="100" rx="14" fill="none" stroke="#5d6d7e" '
                   'stroke-width="3" stroke-dasharray="10 8"/>')
        m.root.place(10 + j, symbol=m.states("Tray%d" % j, [m.art("tray%d" % j, tray)]), name="area%d" % j,
                     x=x, y=y)
        badge = doc(80, 80, rect(2, 2, 76, 76, "#fef9e7", 40, "#f5b041", 3), pic.scaled(sign(), 60, 10, 10))
        m.root.place(25 + j, art=m.art("sign%d" % j, badge), x=x + 20, y=y - 86, mouse=False)


def slots_screen(m, task):
    _place_slots(m, [(s, x, y) for s, x, y, _ in task["places"]])
    _place_pieces(m, task["pieces"])
    return {"answer": [p for _, _, _, p in task["places"]]}


def typed_slots_screen(m, task):
    _place_slots(m, [(s, x, y) for s, x, y, _ in task["places"]])
    _place_pieces(m, [(d, x, y) for d, _, x, y in task["pieces"]])
    return {"types": [t for _, t, _, _ in task["pieces"]], "answer": [t for _, _, _, t in task["places"]]}


def list_slots_screen(m, task):
    _place_slots(m, [(s, x, y) for s, x, y, _ in task["places"]])
    _place_pieces(m, task["pieces"])
    return {"lists": [lst for _, _, _, lst in task["places"]]}


KINDS = {"slots": slots_screen, "typed_slots": typed_slots_screen, "list_slots": list_slots_screen}
