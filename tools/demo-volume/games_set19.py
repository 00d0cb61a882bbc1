"""Lesson 19's games: join the same colours, join animals to their food, find
what flies, and a borrowed picture match."""

import pictures as pic
from colours import BLUE, GREEN, RED, YELLOW
from game_kit import borrowed
from game_link import pairs_link
from game_slots import slots


def c(drawing, colour):
    return lambda: drawing(colour)


def faint(drawing):
    return lambda: '<g opacity="0.35">%s</g>' % drawing()


GAMES = [
    pairs_link("Same colour", "sky",
               [(c(pic.apple, RED), c(pic.ladybird, RED)), (c(pic.sun, YELLOW), c(pic.chick, YELLOW)),
                (c(pic.leaf, GREEN), c(pic.frog, GREEN)), (c(pic.raindrop, BLUE), c(pic.whale, BLUE))],
               [2, 3, 1, 0],
               "Join each picture to the one of the same colour, then press the tick."),
    pairs_link("Who eats what?", "garden",
               [(pic.mouse, pic.cheese), (pic.monkey, pic.banana), (pic.rabbit, pic.carrot), (pic.dog, pic.bone)],
               [1, 3, 0, 2],
               "Join each animal on top to the food it likes below.", rows=True),
    {"kind": "toggle", "title": "Who can fly?", "backdrop": "sky",
     "pictures": [(pic.cat, False), (c(pic.chick, YELLOW), True), (pic.fish, False),
                  (c(pic.ladybird, RED), True), (pic.dog, False)],
     "intro": "Tap the magic wand, then tap the animals that can fly."},
    # No row of its own: it plays lesson set 13's picture match, the last game
    # of its chain (set 18's would bring a next button to a game5 this lesson
    # does not have).
    borrowed(13, "game4",
             slots("Match the pictures", "meadow",
                   [(pic.rabbit, 240, 400), (pic.monkey, 420, 400), (pic.dog, 600, 400)],
                   [(faint(pic.monkey), 560, 210, 1), (faint(pic.dog), 780, 210, 2),
                    (faint(pic.rabbit), 1000, 210, 0)],
                   "Drag the rabbit, the monkey and the dog to the boxes with their pictures.")),
]
