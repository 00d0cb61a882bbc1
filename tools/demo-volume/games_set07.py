"""Lesson 7 (lesson set 7), "Fruit": two wands and fruit bowls, join each
fruit to its colour pot, wands and bowls again, paint the fruit (a borrowed
row)."""

import pictures as pic
from colours import RED
from game_colour import colour_key
from game_kit import borrowed, coloured
from game_pairs_rows import multi
from game_rivals import rivals
from svg import INK, circle, ellipse, path


def cherries():
    return (path("M30 70 Q40 20 64 14 M70 66 Q66 30 64 14", "none", "#27ae60", 4)
            + circle(30, 72, 16, "#c0392b", INK, 3) + circle(70, 68, 16, "#c0392b", INK, 3))


def grapes(fill="#8e44ad"):
    def draw():
        body = path("M50 8 L50 24", "none", "#27ae60", 5)
        for x, y in ((34, 32), (50, 32), (66, 32), (42, 50), (58, 50), (50, 68)):
            body += circle(x, y, 11, fill, INK, 2.5)
        return body
    return draw


def plum():
    return ellipse(50, 56, 32, 34, "#5b2c6f", INK, 3.5) + path("M50 22 Q56 10 66 10", "none", "#27ae60", 4)


def pot(colour):
    return lambda: pic.paint_pot(colour)


def pear(fill):
    return path("M50 14 Q62 14 62 36 Q86 58 74 82 Q50 98 26 82 Q14 58 38 36 Q38 14 50 14 Z", fill, INK, 3.5)


PALETTE = [("red", "#e60027"), ("yellow", "#ffff00"), ("pink", "#ff82ff"), ("green", "#00ff00")]

GAMES = [
    rivals("Wands and bowls", "meadow",
           [(coloured(pic.apple, RED), True)],
           [(grapes(), True), (pic.banana, False)],
           cherries, [1, 1],
           "Mark the apple with the red wand and the grapes with the blue wand, "
           "then put as many cherries in each bowl as its dots."),
    multi("Fruit and colours", "sky",
          [(pot("#e74c3c"), [0, 2]), (pot("#f1c40f"), [1]), (pot("#3498db"), [])],
          [coloured(pic.apple, RED), pic.banana, cherries],
          "Tap the pencil, then join each fruit to the pot of its colour."),
    rivals("Wands and bowls again", "beach",
           [(cherries, True)],
           [(plum, True)],
           grapes("#27ae60"), [0, 2],
           "Mark the cherries with the red wand and the plum with the blue wand, "
           "then put as many grapes in each bowl as its dots."),
    borrowed(4, "game3",
             colour_key("Paint the fruit", "garden", PALETTE,
                        [(pic.apple, "red", 120, 110, 170), (pear, "green", 360, 110, 170),
                         (lambda f: pic.scaled(path(
                             "M14 30 Q20 86 86 70 Q92 66 86 62 Q36 70 28 26 Q22 20 14 30 Z", f, INK, 3.5), 100),
                          "yellow", 600, 110, 170),
                         (pic.raindrop, "any", 240, 360, 150), (pear, "white", 560, 360, 150)],
                        "Paint each fruit the colour under it and keep the last pear white.")),
]
