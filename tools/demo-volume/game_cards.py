"""Screen builders that place cards where a lesson's data says: marking
pictures with the wand, joining pairs (with or without the pencil) and
painting by frames. Each returns the screen's params."""

import art as A
import pictures as pic
from game_kit import PENCIL, WAND, pot_palette, tool_button
from svg import INK, polygon


def marks(title, backdrop, cards, intro, default=1, picker=(40, 250), borrow=None):
    """Pictures to mark once the wand was tapped. cards = [(drawing, marked?, x, y, size)].
    With default 2 the pictures start marked-looking (frame 2) and a tap
    turns them to frame 1."""
    return {"kind": "card_marks", "title": title, "backdrop": backdrop, "cards": cards, "intro": intro,
            "default": default, "picker": picker, "borrow": borrow}


def pairs(title, backdrop, cards, partners, intro, pencil=None):
    """Cards to join in pairs: cards = [(drawing, x, y, size)]; partners[i] the
    card i belongs with, -2 for one that belongs with none. With `pencil` (a
    position) the cards open once the pencil was tapped."""
    return {"kind": "card_pairs", "title": title, "backdrop": backdrop, "cards": cards,
            "partners": partners, "pencil": pencil, "intro": intro}


def frames(title, backdrop, palette, pictures, intro):
    """Paint-by-frames pictures btnA0 ...: palette = [(word, colour)];
    pictures = [(drawing taking a fill, colour word, x, y)]."""
    return {"kind": "card_frames", "title": title, "backdrop": backdrop, "palette": palette,
            "pictures": pictures, "intro": intro}


def _marked_look(face, size):
    return A.card(face + pic.ring(size / 2, size / 2, size / 2 - 12) + _badge(size), size, size,
                  border="#ff9f1a")


def _badge(size):
    s = size / 150.0
    pts = [(124, 8), (129, 21), (143, 22), (132, 31), (136, 45), (124, 37), (112, 45), (116, 31),
           (105, 22), (119, 21)]
    return polygon([(x * s, y * s) for x, y in pts], "#ffe066", INK, 2)


def marks_screen(m, task):
    answer = []
    for i, (drawing, marked, x, y, size) in enumerate(task["cards"]):
        if task["default"] == 1:
            face = pic.scaled(drawing(), size - 40, 20, 20)
            looks = [m.art("mark%d" % i, A.card(face, size, size)), m.art("mark%d_on" % i, _marked_look(face, size))]
            answer.append(2 if marked else 1)
        else:
            # drawing = (as it starts, as a tap leaves it): frame 2 first shown, frame 1 after a tap.
            start, tapped = drawing
            looks = [m.art("mark%d_tapped" % i, A.card(pic.scaled(tapped(), size - 40, 20, 20), size, size)),
                     m.art("mark%d" % i, A.card(pic.scaled(start(), size - 40, 20, 20), size, size))]
            answer.append(1 if marked else 2)
        m.root.place(10 + i, symbol=m.states("Mark%d" % i, looks), name="btn%d" % i, x=x, y=y)
    tool_button(m, "wand", WAND, task["picker"][0], task["picker"][1])
    return {"answer": answer}


def pairs_screen(m, task):
    for i, (drawing, x, y, size) in enumerate(task["cards"]):
        art = m.art("pair%d" % i, A.card(pic.scaled(drawing(), size - 30, 15, 15), size, size))
        m.root.place(10 + i, symbol=m.states("Pair%d" % i, [art]), name="btn%d" % i, x=x, y=y)
    if task["pencil"]:
        tool_button(m, "pencil", PENCIL, task["pencil"][0], task["pencil"][1])
    return {"answer": list(task["partners"])}


def frames_screen(m, task):
    palette = task["palette"]
    words = [w for w, _ in palette]
    answer = []
    for i, (drawing, word, x, y) in enumerate(task["pictures"]):
        looks = [m.art("fpic%d_blank" % i, A.card(pic.scaled(drawing(pic.WHITE), 230, 20, 20), 270, 270))]
        looks += [m.art("fpic%d_%s" % (i, w), A.card(pic.scaled(drawing(c), 230, 20, 20), 270, 270))
                  for w, c in palette]
        m.root.place(10 + i, symbol=m.states("FramePic%d" % i, looks + looks[:1]), name="btnA%d" % i, x=x, y=y)
        answer.append(words.index(word) + 2)
    pot_palette(m, palette, 1010, 110, 0, 160)
    return {"answer": answer}


KINDS = {"card_marks": marks_screen, "card_pairs": pairs_screen, "card_frames": frames_screen}
