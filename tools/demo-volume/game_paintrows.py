"""Painting by frames (Print_Jump) on rows of picture cards with a small
palette beside them: frame 1 shows the picture white, frame k + 2 in palette
colour k. The cards carry no words; the colour a picture wants is the one it
has in life."""

import art as A
import pictures as pic
from svg import doc, rect


def paint_rows(title, backdrop, palette, pictures, intro, at, size=150, palette_at=(1080, 120)):
    """palette = [(name, colour)]; pictures = [(drawing taking a fill, colour name)];
    at = the top left of each card."""
    return {"kind": "paint_rows", "title": title, "backdrop": backdrop, "palette": palette,
            "pictures": pictures, "intro": intro, "at": at, "size": size,
            "palette_at": palette_at}


def paint_rows_screen(m, task):
    palette, size = task["palette"], task["size"]
    names = [name for name, _ in palette]
    inner = size * 0.78
    answer = []
    for i, (drawing, colour_name) in enumerate(task["pictures"]):
        def face(fill):
            return A.card(pic.scaled(drawing(fill), inner, (size - inner) / 2, (size - inner) / 2),
                          size, size)
        frames = [m.art("paint%d_blank" % i, face(pic.WHITE))]
        frames += [m.art("paint%d_%s" % (i, name), face(colour)) for name, colour in palette]
        x, y = task["at"][i]
        m.root.place(10 + i, symbol=m.states("Paint%d" % i, frames), name="btn%d" % i, x=x, y=y)
        answer.append(names.index(colour_name) + 2)
    px, py = task["palette_at"]
    m.root.place(2, art=m.art("palette_panel", doc(160, 40 + 160 * len(palette),
                                                   rect(0, 0, 160, 40 + 160 * len(palette), "#ffffff",
                                                        30, opacity=0.7))),
                 x=px - 20, y=py - 20, mouse=False)
    for k, (word, colour) in enumerate(palette):
        plain = m.art("pot%d" % k, A.pot(colour, False))
        chosen = m.art("pot%d_on" % k, A.pot(colour, True))
        m.root.place(50 + k, symbol=m.states("Pot%d" % k, [plain, chosen]), name="color%d" % k,
                     x=px, y=py + k * 160)
    return {"answer": answer}


KINDS = {"paint_rows": paint_rows_screen}
