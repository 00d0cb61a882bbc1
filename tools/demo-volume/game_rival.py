"""Two wands that take turns and a counting drag on one screen: the red wand
(`color0`) marks the `btn` cards, the blue wand (`Color0`) the `Btn` cards,
and the `BTn` pictures are dragged into the areas `area0` ... (counted, not
snapped). Each wand's marks are ringed in its own colour.
"""

from game_kit import RIVAL_WANDS
from game_marks import place_marks, place_wand
from movie import text
from svg import INK, doc

RED_WAND, BLUE_WAND = RIVAL_WANDS


def rival(title, backdrop, red, blue, movers, areas, intro):
    """red, blue = (pictures [(drawing, marked?)], card tops-left, size);
    movers = (drawing, size, [top-left], [area each ends in]);
    areas = [(x, y, w, h, svg body drawn in a w x h box)]."""
    return {"kind": "rival", "title": title, "backdrop": backdrop, "red": red, "blue": blue,
            "movers": movers, "areas": areas, "intro": intro}


def rival_screen(m, task):
    params = {}
    for (name, prefix, key, colour, wand_at), (pictures, at, size) in zip(
            [("color0", "btn", "ans", RED_WAND, (30, 100)),
             ("Color0", "Btn", "Ans", BLUE_WAND, (30, 340))],
            [task["red"], task["blue"]]):
        place_wand(m, name, *wand_at, colour=colour, depth=70 if prefix == "btn" else 72)
        params[key] = place_marks(m, prefix, pictures, at, size, colour,
                                  depth=10 if prefix == "btn" else 20)
    for i, (x, y, w, h, body) in enumerate(task["areas"]):
        m.root.place(4 + i, symbol=m.states("Area%d" % i, [m.art("area%d" % i, doc(w, h, body))]),
                     name="area%d" % i, x=x, y=y, mouse=False)
    drawing, size, starts, ends = task["movers"]
    for i, (x, y) in enumerate(starts):
        art = m.art("mover%d" % i, doc(size, size, drawing()))
        m.root.place(30 + i, symbol=m.states("Mover%d" % i, [art]), name="BTn%d" % i, x=x, y=y)
    params["ANs"] = [sum(1 for e in ends if e == a) for a in range(len(task["areas"]))]
    m.root.place(79, text=text("drag", 22, INK, "center", 120, 28), x=starts[0][0] - 10,
                 y=starts[0][1] - 30, mouse=False)
    return params


KINDS = {"rival": rival_screen}
