"""Two groups of cards in one row, marked with one wand (Click_Switch_CountV2
twice): each group sits on a panel whose dots say how many of its cards to
mark; which ones does not matter."""

from game_marks import place_marks, place_wand
from svg import circle, doc, inset_rect


def count_marks(title, backdrop, groups, intro, size=130, wand="#d35400"):
    """groups = [(drawings, how many to mark, key field)], in row order; `wand`
    is the colour the marks ring in."""
    return {"kind": "count_marks", "title": title, "backdrop": backdrop, "groups": groups,
            "intro": intro, "size": size, "wand": wand}


def count_marks_screen(m, task):
    place_wand(m, "color0", 40, 86, size=100)
    size, gap = task["size"], 20
    params, x = {}, 40
    at, pictures = [], []
    for g, (drawings, need, field) in enumerate(task["groups"]):
        width = len(drawings) * (size + gap) + gap
        dots = "".join(circle(width / 2 - (need - 1) * 22 + 44 * d, 34, 15, "#e74c3c", "#ffffff", 3)
                       for d in range(need))
        m.root.place(2 + g, art=m.art("panel%d" % g, doc(width, 250, inset_rect(width, 250, "#ffffff", 26,
                                                                           "#f5cba7", 6, opacity=0.85),
                                                          dots)), x=x, y=240, mouse=False)
        for k, drawing in enumerate(drawings):
            at.append((x + gap + k * (size + gap), 330))
            pictures.append((drawing, False))
        params[field] = need
        x += width + 40
    place_marks(m, "btn", pictures, at, size, task["wand"])
    return params


KINDS = {"count_marks": count_marks_screen}
