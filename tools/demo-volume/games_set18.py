"""Lesson 18's games: sort by colour, colour the cherries, feed the pets,
match pictures, paint two pictures, water and land animals."""

import pictures as pic
from colours import BLUE, GREEN, RED, YELLOW
from game_slots import list_slots, slots, typed_slots
from game_fill import fill, paint_v3
from svg import circle, ellipse, path


def pot(colour):
    return lambda: pic.paint_pot(colour)


def faint(drawing):
    """A faint picture: the place a piece belongs."""
    return lambda: '<g opacity="0.35">%s</g>' % drawing()


def ball(colour):
    return lambda: (circle(50, 50, 40, colour, "#2c3e50", 3.5)
                    + path("M14 40 Q50 60 86 40", "none", "#ffffff", 6, cap="round"))


def bowl(drawing):
    """A pet's bowl with the pet looking over it."""
    return lambda: (pic.scaled(drawing(), 70, 15, 0)
                    + path("M8 62 L92 62 L80 94 L20 94 Z", "#c0392b", "#2c3e50", 3.5))


GAMES = [
    typed_slots("Red or yellow?", "garden",
                [(lambda: pic.apple(RED), 0, 820, 110), (lambda: pic.chick(YELLOW), 1, 980, 110),
                 (pic.banana, 1, 820, 270), (lambda: pic.ladybird(RED), 0, 980, 270),
                 (lambda: pic.sun(YELLOW), 1, 900, 430)],
                [(pot(YELLOW), 120, 200, 1), (pot(RED), 290, 200, 0), (pot(YELLOW), 460, 200, 1),
                 (pot(RED), 200, 430, 0), (pot(YELLOW), 370, 430, 1)],
                "Drag the red things to the red pots and the yellow things to the yellow pots."),
    fill("Colour the cherries", "meadow", [("red", "#ff0000"), ("green", "#00ff00")],
         [(lambda f, s, w: circle(80, 80, 72, f, s, w), 230, 300, 160, 160, "red"),
          (lambda f, s, w: circle(80, 80, 72, f, s, w), 470, 320, 160, 160, "red"),
          (lambda f, s, w: ellipse(110, 60, 100, 48, f, s, w), 380, 110, 220, 120, "green")],
         "Paint the two cherries red and the leaf green.",
         decor=(path("M80 200 Q150 80 230 60 M320 210 Q280 100 230 60", "none", "#6e4b2a", 8, cap="round"),
                230, 110, 400, 220)),
    list_slots("Feed the pets", "meadow",
               [(pic.bone, 760, 120), (pic.fish, 920, 120), (lambda: pic.fish("#5dade2"), 1080, 120),
                (ball(RED), 760, 300), (ball(BLUE), 920, 300), (ball(YELLOW), 1080, 300)],
               [(bowl(pic.dog), 140, 300, [0]), (bowl(pic.cat), 330, 300, [1, 2]),
                (bowl(pic.cat), 520, 300, [1, 2])],
               "Give the dog its bone and each cat a fish."),
    slots("Match the pictures", "beach",
          [(lambda: pic.whale(BLUE), 900, 200), (lambda: pic.frog(GREEN), 1060, 200)],
          [(faint(lambda: pic.frog(GREEN)), 250, 260, 1), (faint(lambda: pic.whale(BLUE)), 520, 260, 0)],
          "Drag each animal to the box with its picture."),
    paint_v3("Paint the leaf and the drop", "sky", [("green", GREEN), ("blue", BLUE)],
             [("leaf", pic.leaf, "green"), ("raindrop", pic.raindrop, "blue")],
             "Pick a colour, then paint the leaf green and the raindrop blue."),
    list_slots("Water or land?", "river",
               [(pic.cat, 800, 110), (pic.fish, 960, 110), (pic.dog, 800, 280),
                (lambda: pic.whale(BLUE), 960, 280), (pic.rabbit, 800, 450), (lambda: pic.frog(GREEN), 960, 450)],
               [(lambda: pic.raindrop(BLUE), 120 + 170 * k, 190, [1, 3, 5]) for k in range(3)]
               + [(lambda: pic.leaf(GREEN), 120 + 170 * k, 450, [0, 2, 4]) for k in range(3)],
               "Put the water animals by the drops and the land animals by the leaves."),
]
