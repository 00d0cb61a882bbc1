"""The game screens: each lesson's game chain as data (one entry per screen,
game1 first) and one function per kind of game screen that draws its
elements and returns its params.

To add a screen, add an entry to a lesson's chain in GAMES with a `kind` that
GAME_KINDS knows; to add a new kind of screen, write one function here and
register it in GAME_KINDS.
"""

import art as A
import game_borrow
import game_fill
import game_link
import game_slots
import games_set17
import games_set18
import games_set19
import games_set20
import game_board
import game_cards
import game_dashed_slots
import game_tint
import games_set12
import games_set13
import games_set14
import games_set15
import games_set16
import pictures as pic
from colours import BLUE, BROWN, GREEN, RED, SKY, YELLOW
from frame import chain_buttons, screen_title, standard_buttons
from movie import Movie, text
from svg import INK, circle, doc, ellipse, line, path, polygon, rect
from svg import text as svg_text

import games_set08
import games_set09
import games_set10
import games_set11
from game_countmarks import count_marks_screen
from game_drag import drag_screen
from game_marks import marks_screen
from game_paintrows import paint_rows_screen
from game_pairs import pairs_screen
from game_rival import rival_screen


def link(title, backdrop, pairs, right_order, intro):
    """A linking screen: pairs[i] = (left picture, right picture); the right
    column shows the partners in right_order (indices into pairs)."""
    return {"kind": "link", "title": title, "backdrop": backdrop, "pairs": pairs,
            "right_order": right_order, "intro": intro}


def paint(title, backdrop, palette, pictures, intro):
    """A painting screen: palette = [(name, colour)]; pictures = [(word, drawing, colour name)]."""
    return {"kind": "paint", "title": title, "backdrop": backdrop, "palette": palette,
            "pictures": pictures, "intro": intro}


def grid(title, backdrop, palette, letters, rows, intro):
    """A 5 x 5 grid to paint: rows are strings of letters, each naming a palette
    colour through `letters` ('.' = leave white)."""
    return {"kind": "grid", "title": title, "backdrop": backdrop, "palette": palette,
            "letters": letters, "rows": rows, "intro": intro}


FOUR_COLOURS = [("red", RED), ("yellow", YELLOW), ("green", GREEN), ("blue", BLUE)]

LESSON1_GAMES = [
    link("Who eats what?", "meadow",
         [(("cat", pic.cat), ("fish", pic.fish)),
          (("dog", pic.dog), ("bone", pic.bone)),
          (("rabbit", pic.rabbit), ("carrot", pic.carrot)),
          (("monkey", pic.monkey), ("banana", pic.banana)),
          (("mouse", pic.mouse), ("cheese", pic.cheese))],
         [3, 0, 4, 1, 2],
         "Join each animal to its food, then press the tick."),
    paint("Paint the pictures", "sky", FOUR_COLOURS,
          [("sun", pic.sun, "yellow"), ("apple", pic.apple, "red"),
           ("leaf", pic.leaf, "green"), ("raindrop", pic.raindrop, "blue")],
          "Pick a colour, then paint each picture. The sun is yellow!"),
    paint("Colour the animals", "beach", FOUR_COLOURS,
          [("frog", pic.frog, "green"), ("whale", pic.whale, "blue"),
           ("chick", pic.chick, "yellow"), ("ladybird", pic.ladybird, "red")],
          "Pick a colour, then paint each animal in its own colour."),
    grid("Paint a flower", "garden",
         [("red", RED), ("yellow", YELLOW), ("green", GREEN), ("sky", SKY), ("brown", BROWN)],
         {"r": "red", "y": "yellow", "g": "green", "s": "sky", "b": "brown"},
         ["srrrs",
          "rryrr",
          "srrrs",
          "sggss",
          "bbbbb"],
         "Look at the little flower. Paint the squares the same way, then press the tick."),
]

def coloured(drawing, fill):
    """A picture that takes a colour, drawn in that colour."""
    return lambda: drawing(fill)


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


LESSON2_GAMES = [
    toggle("Find the fish", "river",
           [(pic.fish, True), (coloured(pic.frog, GREEN), False), (pic.fish, True), (pic.cat, False),
            (coloured(pic.chick, YELLOW), False), (pic.fish, True), (pic.dog, False), (pic.fish, True),
            (coloured(pic.frog, GREEN), False), (pic.rabbit, False), (pic.fish, True), (pic.mouse, False)],
           "Tap the magic wand, then tap every fish in the river."),
    crossing("Help the frog across", "river",
             [(250, 420), (440, 330), (630, 430), (820, 330), (1010, 410)],
             "Tap the stones one after another to help the frog cross the river."),
    match("Find the same picture", "meadow",
          [coloured(pic.apple, RED), coloured(pic.sun, YELLOW), coloured(pic.frog, GREEN), coloured(pic.leaf, GREEN), coloured(pic.ladybird, RED)],
          [2, 4, 0, 3, 1],
          "Tap the pencil. Then join each picture on top to the same picture below."),
    dots("Join the dots", "sky",
         [[(200, 440), (200, 270), (330, 160), (460, 270), (460, 440)],
          [(720, 450), (810, 250), (900, 370), (1000, 190), (1110, 450)]],
         "Tap the pencil. Join the dots from one to five to draw a house and the mountains."),
]

import game_colour  # noqa: E402
import game_pairs_rows  # noqa: E402
import game_rivals  # noqa: E402
import game_shapes  # noqa: E402
import games_set03  # noqa: E402
import games_set04  # noqa: E402
import games_set05  # noqa: E402
import games_set06  # noqa: E402
import games_set07  # noqa: E402

# Lesson number -> its game chain (game1, game2, ... in order).
GAMES = {
    1: LESSON1_GAMES,
    2: LESSON2_GAMES,
    3: games_set03.GAMES,
    4: games_set04.GAMES,
    5: games_set05.GAMES,
    6: games_set06.GAMES,
    7: games_set07.GAMES,
    8: games_set08.GAMES,
    9: games_set09.GAMES,
    10: games_set10.GAMES,
    11: games_set11.GAMES,
    17: games_set17.GAMES,
    18: games_set18.GAMES,
    19: games_set19.GAMES,
    20: games_set20.GAMES,
    12: games_set12.GAMES,
    13: games_set13.GAMES,
    14: games_set14.GAMES,
    15: games_set15.GAMES,
    16: games_set16.GAMES,
}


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
    answer = [0] * (2 * n)
    for j, p in enumerate(order):
        answer[p] = n + j
        answer[n + j] = p
    return {"answer": answer}


def _palette(m, colours, x0, y0, dx, dy, words=True, scale=1.0, depth=50):
    for k, (word, colour) in enumerate(colours):
        plain = m.art("pot%d" % k, A.pot(colour, False, word if words else None))
        chosen = m.art("pot%d_on" % k, A.pot(colour, True, word if words else None))
        sym = m.states("Pot%d" % k, [plain, chosen])
        m.root.place(depth + k, symbol=sym, name="color%d" % k, x=x0 + k * dx, y=y0 + k * dy,
                     scaleX=scale, scaleY=scale)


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
    m.root.place(2, art=m.art("palette_panel", doc(width + 40, 190, rect(0, 0, width + 40, 190, "#ffffff", 30,
                                                                      opacity=0.7))),
                 x=640 - width / 2 - 20, y=382, mouse=False)
    _palette(m, palette, 640 - width / 2 + 15, 400, 150, 0)
    return {"answer": answer}


def copy_grid(m, sym, task, gx, gy, step, blank, entry):
    """Places the cells btnA0 ... of a picture to copy, row by row; returns the
    key (`blank` for '.', else entry(palette index)) and the picture's colours."""
    palette, letters, rows = task["palette"], task["letters"], task["rows"]
    names = [name for name, _ in palette]
    colours = dict(palette)
    answer, picture = [], []
    for r, row in enumerate(rows):
        picture.append([])
        for c, letter in enumerate(row):
            idx = r * len(row) + c
            m.root.place(10 + idx, symbol=sym, name="btnA%d" % idx, x=gx + c * step, y=gy + r * step)
            if letter == ".":
                answer.append(blank)
                picture[-1].append("#ffffff")
            else:
                answer.append(entry(names.index(letters[letter])))
                picture[-1].append(colours[letters[letter]])
    return answer, picture


def grid_screen(m, task):
    palette = task["palette"]
    cell, step, gx, gy = 88, 92, 420, 96
    blank = m.art("cell_blank", A.grid_cell("#ffffff", cell))
    frames = [blank] + [m.art("cell_" + name, A.grid_cell(colour, cell)) for name, colour in palette]
    sym = m.states("Cell", frames + frames[:1])
    answer, picture = copy_grid(m, sym, task, gx, gy, step, 1, lambda k: k + 2)
    m.root.place(3, art=m.art("hint", A.hint_grid(picture)), x=90, y=200, mouse=False)
    m.root.place(4, text=text("Copy me!", 28, INK, "center", 190, 40), x=90, y=150, mouse=False)
    _palette(m, palette, 990, 92, 0, 102, words=False, scale=0.82)
    return {"answer": answer}


def _tool_button(m, name, icon, x, y, colour="#8e44ad", pressed_look=False):
    """A picker the child taps before the task opens (a wand, a pencil). With a
    pressed look, its child `bg` shows a darker, sunken button while held."""
    up = m.art(name + "_tool", A.round_button(colour, icon, 110))
    if pressed_look:
        down = m.art(name + "_tool_down", A.round_button("#5b2c6f", icon, 110, ring="#ffe066"))
        bg = m.states(name.capitalize() + "ToolLook", [up, down])
        sym = m.symbol(name.capitalize() + "Tool", {"frames": 1, "placements": [
            {"depth": 1, "symbol": bg, "name": "bg"}]})
    else:
        sym = m.states(name.capitalize() + "Tool", [up])
    m.root.place(70, symbol=sym, name="color0", x=x, y=y)
    m.root.place(71, text=text("tap me", 22, INK, "center", 130, 28), x=x - 10, y=y + 116, mouse=False)


WAND = (path("M24 70 L60 34", "none", "#ffffff", 9, cap="round")
        + polygon([(64, 14), (69, 27), (83, 28), (72, 37), (76, 51), (64, 43), (52, 51), (56, 37),
                   (45, 28), (59, 27)], "#ffe066"))
PENCIL = (polygon([(26, 66), (60, 32), (70, 42), (36, 76)], "#ffe066")
          + polygon([(26, 66), (36, 76), (20, 82)], "#34495e") + rect(58, 24, 14, 14, "#ff8fab"))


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
    _tool_button(m, "wand", WAND, 40, 260, pressed_look=True)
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
    answer = [0] * (2 * n)
    for j, p in enumerate(order):
        answer[p] = n + j
        answer[n + j] = p
    _tool_button(m, "pencil", PENCIL, 40, 260)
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
    _tool_button(m, "pencil", PENCIL, 40, 150)
    return {}


GAME_KINDS = {"link": link_screen, "paint": paint_screen, "grid": grid_screen, "toggle": toggle_screen,
              "crossing": crossing_screen, "match": match_screen, "dots": dots_screen}
# Screen kinds of lesson sets 8 - 11.
GAME_KINDS.update({"marks": marks_screen, "rival": rival_screen, "pairs": pairs_screen,
                   "paint_rows": paint_rows_screen, "drag": drag_screen,
                   "count_marks": count_marks_screen})
GAME_KINDS.update(game_fill.KINDS)
GAME_KINDS.update(game_slots.KINDS)
GAME_KINDS.update(game_link.KINDS)
GAME_KINDS.update(game_borrow.KINDS)
for _builders in (game_cards, game_tint, game_dashed_slots, game_board):
    GAME_KINDS.update(_builders.KINDS)
GAME_KINDS.update(game_colour.KINDS)
GAME_KINDS.update(game_pairs_rows.KINDS)
GAME_KINDS.update(game_rivals.KINDS)
GAME_KINDS.update(game_shapes.KINDS)


def game_movie(index, count, task):
    """Activity movie `game<index+1>` of a chain of `count` screens."""
    m = Movie(cls="game%d" % (index + 1))
    # The backdrop takes the pointer: a click beside an element must stop at the
    # screen, not fall through to the lesson menu's entries and home button below.
    m.root.place(1, art=m.art("backdrop", A.backdrop(task["backdrop"])))
    m.params = GAME_KINDS[task["kind"]](m, task)
    if task.get("borrow"):  # a screen that plays another lesson set's row
        m.params["borrow"] = task["borrow"]
    screen_title(m, task["title"])
    standard_buttons(m, chain_buttons(index, count))
    return m


def plan(lesson, folder):
    """The lesson's game movies and their intro texts, by path."""
    movies, texts = {}, {}
    chain = GAMES.get(lesson["number"], [])
    for i, task in enumerate(chain):
        movies["%s/game%d.movie" % (folder, i + 1)] = game_movie(i, len(chain), task)
        texts["%s/Sounds/Game%d_Intro.mp3" % (folder, i + 1)] = task["intro"]
    return movies, texts
