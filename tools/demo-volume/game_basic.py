"""The first kinds of game screen (lesson sets 1 and 2): linking two columns
of cards, painting pictures from a palette of pots, a grid to paint like a
small picture, toggling pictures with the wand, a frog's crossing, matching
two rows behind the pencil, and join-the-dots pictures. Each kind has a small
constructor for its data and a screen function that places the elements and
returns the screen's params.
"""

import art as A
import pictures as pic
from game_kit import PENCIL, WAND, copy_grid, pair_answer, pot_palette, tool_button
from movie import text
from svg import INK, circle, doc, ellipse, line, path, polygon, rect
from svg import text as svg_text


def link(title, backdrop, pairs, right_order, intro):
    """A linking screen: pairs[i] = (left picture, right picture); the right
    column shows the partners in right_order (indices into pairs)."""
    return {"kind": "link", "title": title, "backdrop": backdrop, "pairs": pairs,
            "right_order": right_order, "intro": intro}


def paint(title, backdrop, palette, pictures, intro):
    """A painting screen: palette = [(name, colour)]; pictures = [(word, drawing, colour name)]."""
    return {"kind": "paint", "title": title, "backdrop": backdrop, "palette": palette,
            "pictures": pictures, "intro": intro}


# The grid's row (lesson set 1's game4) has 25 cells.
GRID_CELLS = 25


def grid(title, backdrop, palette, letters, rows, intro):
    """A grid of up to 5 x 5 cells to paint like the picture beside it: rows
    are strings of letters, each naming a palette colour through `letters`
    ('.' = leave white). The row's cells the picture does not use are hidden
    and must stay unpainted, so a small picture makes a small grid."""
    return {"kind": "grid", "title": title, "backdrop": backdrop, "palette": palette,
            "letters": letters, "rows": rows, "intro": intro}


def toggle(title, backdrop, pictures, intro):
    """Mark pictures with the wand: pictures = [(drawing, marked?)]; the key
    asks for every marked one on frame 2 and the others left on frame 1."""
    return {"kind": "toggle", "title": title, "backdrop": backdrop, "pictures": pictures,
            "intro": intro}


def crossing(title, backdrop, stones, intro):
    """A frog crosses on stones (top-left points) tapped in order."""
    return {"kind": "crossing", "title": title, "backdrop": backdrop, "stones": stones,
            "intro": intro}


def match(title, backdrop, drawings, bottom_order, intro):
    """Join each picture of the top row to the same picture in the bottom row,
    which shows them in bottom_order; opened by the pencil."""
    return {"kind": "match", "title": title, "backdrop": backdrop, "drawings": drawings,
            "bottom_order": bottom_order, "intro": intro}


def dots(title, backdrop, shapes, intro):
    """Two join-the-dots pictures of five dots each (centres), opened by one pencil."""
    return {"kind": "dots", "title": title, "backdrop": backdrop, "shapes": shapes,
            "intro": intro}


# Activity screens by kind. Each places its elements on m's root and returns
# the screen's params. Paint elements carry one frame past the last colour
# (palette size + 2 frames), showing the uncoloured picture again.

def link_screen(m, task):
    pairs, order = task["pairs"], task["right_order"]
    n = len(pairs)
    left_x, right_x, top, step = 300, 856, 84, 104
    for i, (left, _) in enumerate(pairs):
        sym = m.states("Left%d" % i, [m.art("left%d" % i, A.link_card(left[1], "right"))])
        m.root.place(10 + i, symbol=sym, name="btn%d" % i, x=left_x, y=top + i * step)
    for j, p in enumerate(order):
        right = pairs[p][1]
        sym = m.states("Right%d" % j, [m.art("right%d" % j, A.link_card(right[1], "left"))])
        m.root.place(10 + n + j, symbol=sym, name="btn%d" % (n + j), x=right_x, y=top + j * step)
    return {"answer": pair_answer(order)}


def paint_screen(m, task):
    palette = task["palette"]
    names = [name for name, _ in palette]
    answer = []
    for i, (word, drawing, colour_name) in enumerate(task["pictures"]):
        frames = [m.art("pic%d_blank" % i, A.paint_card(drawing, pic.WHITE, word))]
        frames += [m.art("pic%d_%s" % (i, name), A.paint_card(drawing, colour, word)) for name, colour in palette]
        sym = m.states("Picture%d" % i, frames + frames[:1])
        m.root.place(10 + i, symbol=sym, name="btn%d" % i, x=70 + i * 290, y=96)
        answer.append(names.index(colour_name) + 2)
    count = len(palette)
    width = 150 * count
    m.root.place(2, art=m.art("palette_panel", doc(width + 40, 164, rect(0, 0, width + 40, 164, "#ffffff", 30,
                                                                      opacity=0.7))),
                 x=640 - width / 2 - 20, y=382, mouse=False)
    pot_palette(m, palette, 640 - width / 2 + 15, 402, 150, 0)
    return {"answer": answer}


def grid_screen(m, task):
    palette = task["palette"]
    rows, cols = len(task["rows"]), len(task["rows"][0])
    # The cells and the picture to copy as large as the space allows: the
    # picture beside the grid, half its size, so the two read as one shape.
    step = min(150, 470 // max(rows, cols))
    cell = step - 8
    gx, gy = 660 - cols * step / 2, 100 + (480 - rows * step) / 2
    blank = m.art("cell_blank", A.grid_cell("#ffffff", cell))
    frames = [blank] + [m.art("cell_" + name, A.grid_cell(colour, cell)) for name, colour in palette]
    sym = m.states("Cell", frames + frames[:1])
    answer, picture = copy_grid(m, sym, task, gx, gy, step, 1, lambda k: k + 2)
    for idx in range(len(answer), GRID_CELLS):
        m.root.place(10 + idx, symbol=sym, name="btnA%d" % idx, x=gx, y=gy, visible=False)
        answer.append(1)
    model = A.hint_grid(picture, step // 2)
    side = (step // 2) * cols + 16
    m.root.place(3, art=m.art("hint", model), x=max(30, gx - 40 - side), y=gy + (rows * step - side) / 2,
                 mouse=False)
    m.root.place(4, text=text("Copy me!", 28, INK, "center", side, 40), x=max(30, gx - 40 - side),
                 y=gy + (rows * step - side) / 2 - 46, mouse=False)
    pot_palette(m, palette, 1060, 86, 0, 100, scale=0.82)
    return {"answer": answer}


def toggle_screen(m, task):
    answer = []
    for i, (drawing, marked) in enumerate(task["pictures"]):
        face = pic.scaled(drawing(), 110, 20, 20)
        plain = m.art("toggle%d" % i, A.card(face, 150, 150))
        ring = m.art("toggle%d_on" % i, A.card(face + pic.ring(75, 75, 64) + star_badge(), 150, 150,
                                               border="#ff9f1a"))
        sym = m.states("Toggle%d" % i, [plain, ring])
        # A short row is centred on the stage; full rows start right of the wand.
        in_row = min(6, len(task["pictures"]) - (i // 6) * 6)
        left = max(200, 640 - (in_row * 170 - 20) / 2)
        m.root.place(10 + i, symbol=sym, name="btn%d" % i, x=left + (i % 6) * 170,
                     y=120 + (i // 6) * 220 + (i % 2) * 40)
        answer.append(2 if marked else 1)
    tool_button(m, "wand", WAND, 40, 260, pressed_look=True)
    return {"answer": answer}


def star_badge():
    return polygon([(124, 8), (129, 21), (143, 22), (132, 31), (136, 45), (124, 37), (112, 45),
                    (116, 31), (105, 22), (119, 21)], "#ffe066", INK, 2)


def crossing_screen(m, task):
    stones = task["stones"]
    m.root.place(2, art=m.art("banks", doc(A.W, A.H, rect(0, 250, 150, 330, "#7dcea0", 30),
                                             rect(1130, 250, 150, 330, "#7dcea0", 30))), mouse=False)
    start = (40, 380)
    points = [start] + stones
    for i in range(len(stones)):
        (x1, y1), (x2, y2) = points[i], points[i + 1]
        hop = path("M%d %d Q%d %d %d %d" % (x1 + 55, y1 + 20, (x1 + x2) / 2 + 55, min(y1, y2) - 90, x2 + 55,
                                            y2 + 20), "none", "#ffffff", 7, cap="round")
        m.root.place(20 + i, symbol=m.states("Hop%d" % (i + 1), [m.art("hop%d" % (i + 1), doc(A.W, A.H, hop))]),
                     name="line%d" % (i + 1), mouse=False)
    for i, (x, y) in enumerate(stones):
        stone = m.art("stone%d" % i, doc(110, 70, ellipse(55, 38, 53, 30, "#95a5a6", INK, 4),
                                          ellipse(45, 28, 22, 9, "#bdc3c7")))
        m.root.place(30 + i, symbol=m.states("Stone%d" % (i + 1), [stone]), name="btn%d" % (i + 1), x=x, y=y)
    frog = m.art("frog_mover", doc(110, 100, pic.scaled(pic.frog("#58d68d"), 90, 10, 0)), y=-60)
    m.root.place(60, symbol=m.states("Mover", [frog]), name="mctu", x=start[0], y=start[1], mouse=False)
    return {}


def match_screen(m, task):
    drawings, order = task["drawings"], task["bottom_order"]
    n = len(drawings)
    for i, drawing in enumerate(drawings):
        sym = m.states("Top%d" % i, [m.art("top%d" % i, A.card(pic.scaled(drawing(), 100, 15, 15), 130, 130))])
        m.root.place(10 + i, symbol=sym, name="btn%d" % i, x=270 + i * 170, y=110)
    for j, p in enumerate(order):
        sym = m.states("Bottom%d" % j, [m.art("bottom%d" % j, A.card(pic.scaled(drawings[p](), 100, 15, 15),
                                                                      130, 130))])
        m.root.place(10 + n + j, symbol=sym, name="btn%d" % (n + j), x=270 + j * 170, y=430)
    answer = pair_answer(order)
    tool_button(m, "pencil", PENCIL, 40, 260)
    return {"answer": answer}


def dots_screen(m, task):
    for s, (dot, segment) in enumerate([("btn", "line"), ("Btn", "Line")]):
        points = task["shapes"][s]
        guide = " ".join("%s%d %d" % ("M" if k == 0 else "L", x, y) for k, (x, y) in enumerate(points))
        m.root.place(2 + s, art=m.art("guide%d" % s, doc(A.W, A.H, path(guide, "none", "#ffffff", 6,
                                                                         opacity=0.6))), mouse=False)
        for k in range(len(points) - 1):
            (x1, y1), (x2, y2) = points[k], points[k + 1]
            art = m.art("%s%d" % (segment, k), doc(A.W, A.H, line(x1, y1, x2, y2, "#e67e22", 12)))
            m.root.place(10 + 10 * s + k, symbol=m.states(segment.capitalize() + "%d_%d" % (s, k), [art]),
                         name="%s%d" % (segment, k), mouse=False)
        for k, (x, y) in enumerate(points):
            art = m.art("dot%d_%d" % (s, k), doc(64, 64, circle(32, 32, 29, "#3498db", "#ffffff", 4),
                                                 svg_text(32, 43, str(k + 1), 30, "#ffffff")))
            m.root.place(40 + 10 * s + k, symbol=m.states("Dot%d_%d" % (s, k), [art]), name="%s%d" % (dot, k),
                         x=x - 32, y=y - 32)
    tool_button(m, "pencil", PENCIL, 40, 150)
    return {}


KINDS = {"link": link_screen, "paint": paint_screen, "grid": grid_screen, "toggle": toggle_screen,
         "crossing": crossing_screen, "match": match_screen, "dots": dots_screen}
