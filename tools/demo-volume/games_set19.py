"""Lesson 19's games: join the same colours, join animals to their food, find
what flies, and a borrowed picture match."""

import pictures as pic
from colours import BLUE, GREEN, RED, YELLOW
from game_borrow import borrowed
from game_drag import slots


def c(drawing, colour):
    return lambda: drawing(colour)


def faint(drawing):
    return lambda: '<g opacity="0.35">%s</g>' % drawing()


GAMES = [
    {"kind": "link", "title": "Same colour", "backdrop": "sky",
     "pairs": [(("apple", c(pic.apple, RED)), ("ladybird", c(pic.ladybird, RED))),
               (("sun", c(pic.sun, YELLOW)), ("chick", c(pic.chick, YELLOW))),
               (("leaf", c(pic.leaf, GREEN)), ("frog", c(pic.frog, GREEN))),
               (("drop", c(pic.raindrop, BLUE)), ("whale", c(pic.whale, BLUE)))],
     "right_order": [2, 3, 1, 0],
     "intro": "Join each picture to the one of the same colour, then press the tick."},
    {"kind": "link", "title": "Who eats what?", "backdrop": "garden",
     "pairs": [(("mouse", pic.mouse), ("cheese", pic.cheese)),
               (("monkey", pic.monkey), ("banana", pic.banana)),
               (("rabbit", pic.rabbit), ("carrot", pic.carrot)),
               (("dog", pic.dog), ("bone", pic.bone))],
     "right_order": [1, 3, 0, 2],
     "intro": "Join each animal to the food it likes."},
    {"kind": "toggle", "title": "Who can fly?", "backdrop": "sky",
     "pictures": [(pic.cat, False), (c(pic.chick, YELLOW), True), (pic.fish, False),
                  (c(pic.ladybird, RED), True), (pic.dog, False)],
     "intro": "Tap the magic wand. Then tap the animals that can fly."},
    # No row of its own: it plays lesson set 18's picture match.
    borrowed(18, "game4",
             slots("Match the pictures", "meadow",
                   [(pic.rabbit, 300, 400), (pic.monkey, 480, 400)],
                   [(faint(pic.monkey), 640, 210, 1), (faint(pic.rabbit), 900, 210, 0)],
                   "Drag the rabbit and the monkey to the boxes with their pictures.")),
]
