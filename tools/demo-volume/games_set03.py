"""Lesson 3 (lesson set 3), "Big and small": match big and little animals,
tap the big ones, build towers by counting, join animals to their food."""

import pictures as pic
from colours import GREEN, RED, YELLOW
from game_basic import toggle
from game_colour import columns
from game_kit import coloured
from game_pairs_rows import pairs


def small(drawing):
    return lambda: pic.scaled(drawing(), 52, 24, 40)


def big(drawing):
    return lambda: pic.scaled(drawing(), 100, 0, 0)


GAMES = [
    pairs("Big and little", "meadow",
          [(pic.cat, small(pic.cat)), (pic.dog, small(pic.dog)), (pic.rabbit, small(pic.rabbit)),
           (coloured(pic.frog, GREEN), small(coloured(pic.frog, GREEN))),
           (coloured(pic.chick, YELLOW), small(coloured(pic.chick, YELLOW)))],
          [2, 4, 0, 3, 1],
          "Tap the pencil, then join each big animal to its little one.", pencil=True),
    toggle("Tap the big ones", "beach",
           [(big(pic.fish), True), (small(pic.fish), False), (big(coloured(pic.whale, "#5dade2")), True)],
           "Tap the magic wand, then tap the big ones."),
    columns("Build the towers", "garden",
            [("red", "#e60027"), ("yellow", "#ffff00"), ("purple", "#8b00ff"), ("green", "#00ff00")], 5,
            [(coloured(pic.apple, RED), 3), (pic.fish, 5), (pic.carrot, 2), (pic.banana, 4)],
            "Count the pictures and paint that many blocks in the tower above them."),
    pairs("Who eats what?", "sky",
          [(pic.dog, pic.bone), (pic.monkey, pic.banana), (pic.mouse, pic.cheese), (pic.rabbit, pic.carrot),
           (pic.cat, pic.fish)],
          [1, 3, 0, 4, 2],
          "Tap the pencil, then join each animal to the food it likes.", pencil=True, size=80, gap=30),
]
