"""Screens about shapes:

- `demo`: nothing to judge; tapping the play button (`btn0`) builds a house
  from shapes in the clip `mc` and shows the badge `mc0`.
- `slots`: shapes dragged into their holes and stars onto trees (Drag_FillV3):
  each shape has one hole, and the stars are interchangeable, one per tree,
  on either of its two places. Key: every right arrangement.
"""

import art as A
from movie import Timeline, key
from svg import INK, circle, doc, inset_rect, path, polygon, rect, simple_shape, star

SQUARE = "#3498db"
ROOF = "#e74c3c"
WINDOW = "#f1c40f"


def demo(title, backdrop, intro):
    return {"kind": "demo", "title": title, "backdrop": backdrop, "intro": intro}


def slots(title, backdrop, intro):
    return {"kind": "shape_slots", "title": title, "backdrop": backdrop, "intro": intro}


def demo_screen(m, task):
    outline = doc(420, 420, polygon([(30, 190), (210, 30), (390, 190)], "none", "#95a5a6", 6),
                  rect(70, 190, 280, 210, "none", "#95a5a6", 6), circle(210, 290, 50, "none", "#95a5a6", 6))
    body = m.art("house_body", doc(420, 420, rect(70, 190, 280, 210, SQUARE, 0, INK, 6)))
    roof = m.art("house_roof", doc(420, 420, polygon([(30, 190), (210, 30), (390, 190)], ROOF, INK, 6)))
    window = m.art("house_window", doc(420, 420, circle(210, 290, 50, WINDOW, INK, 6)))
    tl = Timeline(36)
    tl.place(1, art=m.art("house_outline", outline), to=36)
    # The square drops in, the roof lands on it, the window pops out.
    tl.place(2, art=body, frm=2, to=36, keys=[key(2, y=-300), key(10, y=0)])
    tl.place(3, art=roof, frm=12, to=36, keys=[key(12, y=-300), key(20, y=0)])
    tl.place(4, art=window, frm=22, to=36, keys=[key(22, scaleX=0.1, scaleY=0.1, x=189, y=261),
                                                  key(30, scaleX=1, scaleY=1, x=0, y=0)])
    tl.act(1, "stop").act(36, "stop")
    m.root.place(10, symbol=m.symbol("House", tl), name="mc", x=430, y=120, mouse=False)
    badge = doc(220, 220, star(110, 110, 100, "#ffe066", INK, 5))
    m.root.place(11, symbol=m.states("Badge", [m.art("badge", badge)]), name="mc0", x=900, y=140,
                 mouse=False)
    play = m.art("play", A.round_button("#27ae60", polygon([(34, 24), (72, 46), (34, 68)], "#ffffff"), 140))
    m.root.place(20, symbol=m.states("PlayButton", [play]), name="btn0", x=120, y=260)
    return {}


PIECE = 110
SLOT = 120


def slots_screen(m, task):
    shapes = [("circle", ROOF), ("square", SQUARE), ("triangle", WINDOW)]
    holes = [(420, 100), (590, 100), (760, 100)]
    trees = [420, 620, 820]
    for t, x in enumerate(trees):
        m.root.place(2 + t, art=m.art("tree%d" % t, doc(200, 330, polygon([(100, 8), (192, 298), (8, 298)],
                                                                           "#58d68d", "#1e8449", 5),
                                                     rect(84, 300, 32, 30, "#a0522d"))),
                     x=x - 40, y=258, mouse=False)
    area = 0
    for k, (x, y) in enumerate(holes):
        hole = doc(SLOT, SLOT, inset_rect(SLOT, SLOT, "#ffffff", 18, "#7f8c8d", 3, opacity=0.8),
                   '<g transform="translate(5 5)">' + simple_shape(shapes[k][0], "#d5dbdb", PIECE, stroke="#7f8c8d") + "</g>")
        m.root.place(10 + area, symbol=m.states("Hole%d" % k, [m.art("hole%d" % k, hole)]),
                     name="area%d" % area, x=x, y=y)
        area += 1
    place = doc(SLOT, SLOT, circle(SLOT / 2, SLOT / 2, 54, "#ffffff", "#f39c12", 4, opacity=0.55))
    for x in trees:
        for y in (300, 430):  # top and bottom place of each tree
            m.root.place(10 + area, symbol=m.states("Place", [m.art("place", place)]), name="area%d" % area,
                         x=x, y=y)
            area += 1
    pieces = shapes + [("star", "#f7dc6f")] * 3
    for i, (kind, fill) in enumerate(pieces):
        # Drawn 5 units in, so a piece snapped onto its hole sits in its middle.
        art = m.art("piece%d" % i, doc(PIECE, PIECE, simple_shape(kind, fill, PIECE)), x=(SLOT - PIECE) / 2, y=(SLOT - PIECE) / 2)
        m.root.place(30 + i, symbol=m.states("Piece%d" % i, [art]), name="btn%d" % i,
                     x=60 + (i % 2) * 150, y=100 + (i // 2) * 150)
    # Each tree holds one star, top or bottom: 2 x 2 x 2 right arrangements.
    stars = [3, 4, 5]
    answer = []
    for bits in range(8):
        lists = [[0], [1], [2]]
        for t in range(3):
            top = bits >> t & 1
            lists += [stars if top else [], [] if top else stars]
        answer.append(lists)
    return {"answer": answer}


KINDS = {"demo": demo_screen, "shape_slots": slots_screen}
