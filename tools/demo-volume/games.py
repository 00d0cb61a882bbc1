"""The game screens: every lesson's chain (GAMES) and every kind of screen
(GAME_KINDS), put together into the game movies.

The imports run one way only: this module reads the lessons' chains
(`games_setNN.py`) and the screen modules (`game_*.py`); a chain imports the
screen modules whose constructors it uses; a screen module imports drawing
helpers and `game_kit.py`, never this module or a chain. Only build.py and
starter.py import this module.

To add a screen, add an entry to its lesson's chain. To add a kind of screen,
write its screen module with a `KINDS` table and list it in SCREEN_MODULES.
"""

import art as A
import game_basic
import game_board
import game_cards
import game_colour
import game_countmarks
import game_dashed_slots
import game_drag
import game_fill
import game_link
import game_marks
import game_paintrows
import game_pairs
import game_pairs_rows
import game_rival
import game_rivals
import game_shapes
import game_slots
import game_tint
import games_set01
import games_set02
import games_set03
import games_set04
import games_set05
import games_set06
import games_set07
import games_set08
import games_set09
import games_set10
import games_set11
import games_set12
import games_set13
import games_set14
import games_set15
import games_set16
import games_set17
import games_set18
import games_set19
import games_set20
from frame import chain_buttons, screen_title, standard_buttons
from movie import Movie

# Lesson number -> its game chain (game1, game2, ... in order).
GAMES = {
    1: games_set01.GAMES,
    2: games_set02.GAMES,
    3: games_set03.GAMES,
    4: games_set04.GAMES,
    5: games_set05.GAMES,
    6: games_set06.GAMES,
    7: games_set07.GAMES,
    8: games_set08.GAMES,
    9: games_set09.GAMES,
    10: games_set10.GAMES,
    11: games_set11.GAMES,
    12: games_set12.GAMES,
    13: games_set13.GAMES,
    14: games_set14.GAMES,
    15: games_set15.GAMES,
    16: games_set16.GAMES,
    17: games_set17.GAMES,
    18: games_set18.GAMES,
    19: games_set19.GAMES,
    20: games_set20.GAMES,
}

# The modules that build screens, each with a table KINDS: the task's `kind` ->
# a function that places the elements on the movie's root and returns the
# screen's params.
SCREEN_MODULES = [game_basic, game_marks, game_countmarks, game_rival, game_cards, game_pairs,
                  game_pairs_rows, game_link, game_paintrows, game_fill, game_tint, game_colour,
                  game_drag, game_slots, game_dashed_slots, game_shapes, game_rivals, game_board]


def _kinds(modules):
    kinds = {}
    for module in modules:
        for kind, screen in module.KINDS.items():
            if kind in kinds:
                raise ValueError("game kind %r is built twice (again in %s)" % (kind, module.__name__))
            kinds[kind] = screen
    return kinds


GAME_KINDS = _kinds(SCREEN_MODULES)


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
