"""The game screens: each lesson's game chain as data (one entry per screen,
game1 first) and one function per kind of game screen that draws its
elements and returns its params.

To add a screen, add an entry to a lesson's chain in GAMES with a `kind` that
GAME_KINDS knows; to add a new kind of screen, write one function here and
register it in GAME_KINDS.
"""

import art as A
import pictures as pic
from colours import BLUE, BROWN, GREEN, RED, SKY, YELLOW
from frame import chain_buttons, screen_title, standard_buttons
from movie import Movie, text
from svg import INK, doc, rect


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

# Lesson number -> its game chain (game1, game2, ... in order).
GAMES = {
    1: LESSON1_GAMES,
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


def grid_screen(m, task):
    palette, letters, rows = task["palette"], task["letters"], task["rows"]
    names = [name for name, _ in palette]
    colours = dict(palette)
    cell, step, gx, gy = 88, 92, 420, 96
    blank = m.art("cell_blank", A.grid_cell("#ffffff", cell))
    frames = [blank] + [m.art("cell_" + name, A.grid_cell(colour, cell)) for name, colour in palette]
    sym = m.states("Cell", frames + frames[:1])
    answer = []
    picture = []
    for r, row in enumerate(rows):
        picture.append([])
        for c, letter in enumerate(row):
            idx = r * len(row) + c
            m.root.place(10 + idx, symbol=sym, name="btnA%d" % idx, x=gx + c * step, y=gy + r * step)
            if letter == ".":
                answer.append(1)
                picture[-1].append("#ffffff")
            else:
                answer.append(names.index(letters[letter]) + 2)
                picture[-1].append(colours[letters[letter]])
    m.root.place(3, art=m.art("hint", A.hint_grid(picture)), x=90, y=200, mouse=False)
    m.root.place(4, text=text("Copy me!", 28, INK, "center", 190, 40), x=90, y=150, mouse=False)
    _palette(m, palette, 990, 92, 0, 102, words=False, scale=0.82)
    return {"answer": answer}


GAME_KINDS = {"link": link_screen, "paint": paint_screen, "grid": grid_screen}


def game_movie(index, count, task):
    """Activity movie `game<index+1>` of a chain of `count` screens."""
    m = Movie(cls="game%d" % (index + 1))
    # The backdrop takes the pointer: a click beside an element must stop at the
    # screen, not fall through to the lesson menu's entries and home button below.
    m.root.place(1, art=m.art("backdrop", A.backdrop(task["backdrop"])))
    m.params = GAME_KINDS[task["kind"]](m, task)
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
