"""Screen builder for dragging pieces onto slots (btn0 ... onto area0 ...).
A slot is a dashed card, the same size as the pieces, showing a faint
picture of what belongs there (or nothing where the scene says it); a piece
dropped on it snaps onto it exactly."""

import art as A
import pictures as pic
from svg import doc, group, rect


def slots(title, backdrop, size, pieces, places, intro, scenery=(), lists=None):
    """pieces = [(drawing, x, y)]; places = [(x, y, what)], what being the
    piece's own drawing (shown faint on the slot), a piece index the scenery
    explains, or None for a slot that takes nothing. The key of slot j is
    that piece, or with `lists`
    (one list of pieces per slot) any one of those pieces. scenery =
    [(svg document, x, y)] drawn under the slots, never taking the pointer."""
    return {"kind": "dashed_slots", "title": title, "backdrop": backdrop, "size": size, "pieces": pieces,
            "places": places, "intro": intro, "scenery": scenery, "lists": lists}


def slots_screen(m, task):
    size = task["size"]
    for k, (svg, x, y) in enumerate(task["scenery"]):
        m.root.place(2 + k, art=m.art("scenery%d" % k, svg), x=x, y=y, mouse=False)
    drawings = [d for d, _, _ in task["pieces"]]
    answer = []
    for j, (x, y, faint) in enumerate(task["places"]):
        body = rect(4, 4, size - 8, size - 8, "#ffffff", 22, "#5d6d7e", 5, opacity=0.55)
        body += rect(4, 4, size - 8, size - 8, "none", 22, "#5d6d7e", 5).replace(
            "/>", " stroke-dasharray='16 10'/>")
        if callable(faint):
            body += group(None, pic.scaled(faint(), size - 44, 22, 22), opacity=0.3)
            answer.append(drawings.index(faint))
        else:  # the scenery around the slot tells which piece it takes
            answer.append(-1 if faint is None else faint)
        m.root.place(10 + j, symbol=m.states("Slot%d" % j, [m.art("slot%d" % j, doc(size, size, body))]),
                     name="area%d" % j, x=x, y=y)
    for i, (drawing, x, y) in enumerate(task["pieces"]):
        art = m.art("piece%d" % i, A.card(pic.scaled(drawing(), size - 36, 18, 18), size, size, border="#f0b27a"))
        m.root.place(30 + i, symbol=m.states("Piece%d" % i, [art]), name="btn%d" % i, x=x, y=y)
    if task["lists"] is not None:
        return {"lists": task["lists"]}
    return {"answer": answer}


KINDS = {"dashed_slots": slots_screen}
