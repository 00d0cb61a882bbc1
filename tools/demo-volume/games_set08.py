"""Lesson 8's games: two wands that take turns with frogs to move, marking the
swimmers, painting (a row borrowed from lesson set 1), and mothers with
their babies."""

import pictures as pic
from colours import BLUE, GREEN, RED, YELLOW
from game_kit import coloured
from game_marks import marks, rows
from game_pairs import pairs
from game_rival import rival
from svg import circle, ellipse, rect


def _baby(drawing):
    """The same animal, small, at the bottom of its box."""
    return lambda: pic.scaled(drawing(), 70, 15, 28)


POND = (ellipse(260, 130, 254, 124, "#5dade2", "#ffffff", 6)
        + ellipse(120, 90, 40, 22, "#58b368") + ellipse(380, 170, 46, 24, "#58b368"))
ROCK = rect(4, 4, 512, 182, "#e5c07b", 40, "#ffffff", 6) + circle(90, 60, 22, "#c9a45c") \
    + circle(420, 130, 30, "#c9a45c")

GAMES = [
    rival("Two magic wands", "sky",
          ([(coloured(pic.apple, RED), True), (coloured(pic.ladybird, RED), True),
            (coloured(pic.leaf, GREEN), False)], rows(3, 3, 180, 100, 165, 0), 140),
          ([(coloured(pic.whale, BLUE), True)], [(180, 340)], 140),
          (lambda: pic.scaled(pic.frog(GREEN), 110), 110, [(380, 380), (520, 380)], [0, 0]),
          [(720, 90, 520, 260, POND), (720, 380, 520, 190, ROCK)],
          "Mark the red things with the red wand and the whale with the blue wand, "
          "then help both frogs into the pond."),
    marks("Who can swim?", "beach",
          [(pic.fish, True), (pic.cat, False), (coloured(pic.whale, BLUE), True), (pic.dog, False),
           (coloured(pic.frog, GREEN), True), (pic.rabbit, False)],
          "Tap the magic wand, then tap every animal that can swim.",
          rows(6, 3, 330, 96, 220, 250), size=170, wand="#16a085", wand_at=(70, 230)),
    {"kind": "paint", "title": "Paint the pictures", "backdrop": "sky",
     "borrow": {"set": 1, "kind": "game2"},
     "palette": [("red", RED), ("yellow", YELLOW), ("green", GREEN), ("blue", BLUE)],
     "pictures": [("chick", pic.chick, "yellow"), ("apple", pic.apple, "red"),
                  ("raindrop", pic.raindrop, "blue"), ("frog", pic.frog, "green")],
     "intro": "Pick a colour, then paint each picture in its own colour."},
    pairs("Find the babies", "garden",
          [(pic.cat, _baby(pic.cat)), (coloured(pic.frog, GREEN), pic.tadpole),
           (pic.dog, _baby(pic.dog)), (coloured(pic.chick, YELLOW), _baby(coloured(pic.chick, YELLOW))),
           (pic.rabbit, _baby(pic.rabbit))],
          [3, 0, 4, 1, 2],
          "Join each mother to her baby, then press the tick."),
]
