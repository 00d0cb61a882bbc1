"""Lesson 6 (lesson set 6), "In the garden": join flowers to their bees
(a borrowed row), copy a tulip mosaic, two wands and carrot baskets, join
each animal to its home."""

import pictures as pic
from colours import GREEN, RED, YELLOW
from game_colour import mosaic
from game_kit import borrowed, coloured
from game_pairs_rows import pairs
from game_rivals import rivals
from svg import INK, circle, ellipse, path


def flower(petals):
    def draw():
        body = path("M50 56 L50 96", "none", "#27ae60", 6)
        for k in range(6):
            import math
            a = math.radians(60 * k)
            body += circle(50 + 22 * math.cos(a), 38 + 22 * math.sin(a), 15, petals, INK, 3)
        return body + circle(50, 38, 12, "#f4d03f", INK, 3)
    return draw


def bee():
    return (ellipse(50, 55, 30, 22, "#f4d03f", INK, 3.5) + path("M42 35 L42 75 M58 35 L58 75", "none", INK, 7)
            + ellipse(40, 28, 14, 10, "#d6eaf8", INK, 2.5) + ellipse(62, 28, 14, 10, "#d6eaf8", INK, 2.5)
            + circle(78, 52, 4, INK))


def hole():
    return ellipse(50, 70, 42, 22, "#6e4b2a", INK, 3) + ellipse(50, 64, 30, 12, "#3e2a16")


def nest():
    return (ellipse(50, 66, 44, 22, "#a0522d", INK, 3) + ellipse(38, 52, 12, 14, "#fdfefe", INK, 2.5)
            + ellipse(60, 52, 12, 14, "#fdfefe", INK, 2.5))


def pond():
    return ellipse(50, 62, 46, 26, "#5dade2", INK, 3) + path("M28 62 q10 -8 20 0 q10 8 20 0", "none", "#ffffff", 3)


PALETTE = [("red", "#e60027"), ("green", "#66ff00"), ("pink", "#ff81ff"), ("white", "#ffffff")]

GAMES = [
    borrowed(4, "game2",
             pairs("Flowers and friends", "garden",
                   [(flower("#ec7063"), bee), (coloured(pic.leaf, GREEN), coloured(pic.ladybird, RED)),
                    (coloured(pic.sun, YELLOW), coloured(pic.raindrop, "#5dade2"))],
                   [1, 2, 0],
                   "Join the flower to the bee, the leaf to the ladybird and the sun to the rain.", size=120, gap=44)),
    mosaic("Copy the tulips", "meadow", PALETTE,
           {"r": "red", "p": "pink", "g": "green"},
           ["r.p.r.",
            "g.g.g.",
            "gggggg",
            "......"],
           "Paint the tulips and their stems like the little picture and leave the rest white."),
    rivals("Wands and carrots", "garden",
           [(flower("#e74c3c"), True), (flower("#f4d03f"), False)],
           [(flower("#5dade2"), True)],
           pic.carrot, [2, 1, 0],
           "Mark the red flower with the red wand and the blue flower with the blue wand, "
           "then put as many carrots in each basket as its dots.",
           extras=[bee, coloured(pic.ladybird, RED)]),
    pairs("Who lives where?", "river",
          [(pic.rabbit, hole), (coloured(pic.chick, YELLOW), nest), (pic.fish, pond)],
          [2, 0, 1],
          "Join each animal to its home.", size=120, gap=44),
]
