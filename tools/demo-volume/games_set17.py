"""Lesson 17's games: find the water animals, colour a sky picture, find the
red things, paint four pictures, find the two that are the same."""

import pictures as pic
from colours import BLUE, GREEN, RED, YELLOW
from game_fill import ANY, BLANK, fill
from svg import circle, ellipse

PRIMARY = [("red", "#ff0000"), ("yellow", "#ffff00"), ("blue", "#0000ff"), ("green", "#00ff00")]


def _cloud(f, s, w):
    return (ellipse(130, 95, 120, 50, f, s, w) + circle(85, 70, 50, f, s, w)
            + circle(165, 60, 55, f, s, w))


GAMES = [
    {"kind": "toggle", "title": "Who lives in the water?", "backdrop": "river",
     "pictures": [(pic.fish, True), (pic.cat, False), (lambda: pic.whale(BLUE), True), (pic.dog, False),
                  (pic.tadpole, True), (pic.monkey, False), (lambda: pic.frog(GREEN), True),
                  (pic.rabbit, False)],
     "intro": "Tap the magic wand, then tap every animal that lives in the water."},
    fill("Colour the sky", "sky", PRIMARY,
         [(lambda f, s, w: circle(100, 100, 90, f, s, w), 160, 110, 200, 200, "yellow"),
          (lambda f, s, w: ellipse(90, 110, 80, 100, f, s, w), 450, 150, 180, 220, ANY),
          (_cloud, 140, 360, 260, 150, BLANK)],
         "Paint the sun yellow and the balloon any colour you like, and leave the cloud white."),
    {"kind": "toggle", "title": "Find the red things", "backdrop": "garden",
     "pictures": [(lambda: pic.apple(RED), True), (lambda: pic.leaf(GREEN), False),
                  (lambda: pic.ladybird(RED), True), (pic.banana, False),
                  (lambda: pic.chick(YELLOW), False), (lambda: pic.raindrop(BLUE), False)],
     "intro": "Tap the magic wand, then tap everything that is red."},
    {"kind": "paint", "title": "Paint the pictures", "backdrop": "beach",
     "palette": [("red", RED), ("yellow", YELLOW), ("green", GREEN), ("blue", BLUE)],
     "pictures": [("fish", pic.fish, "blue"), ("chick", pic.chick, "yellow"),
                  ("leaf", pic.leaf, "green"), ("ladybird", pic.ladybird, "red")],
     "intro": "Pick a colour, then paint each picture in its own colour."},
    {"kind": "toggle", "title": "Which two are the same?", "backdrop": "meadow",
     "pictures": [(pic.mouse, True), (pic.cat, False), (pic.mouse, True)],
     "intro": "Tap the magic wand, then tap the two pictures that are the same."},
]
