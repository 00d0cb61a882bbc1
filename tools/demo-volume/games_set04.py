"""Lesson 4 (lesson set 4), "Count to five": find the twos, join equal
numbers, colour the pictures, paint as many blocks as you count."""

import pictures as pic
from colours import GREEN, RED, YELLOW
from game_basic import toggle
from game_colour import colour_key, columns
from game_kit import borrowed, coloured
from game_pairs_rows import pairs
from svg import INK, path


def several(drawing, n):
    """n small drawings in the middle of one 100 box, in rows of two."""
    def draw():
        body = ""
        top = (100 - ((n + 1) // 2) * 46) / 2 + 1  # the rows centred, like the columns
        for i in range(n):
            row, col = divmod(i, 2)
            in_row = min(2, n - row * 2)
            x = (100 - in_row * 46) / 2 + col * 46
            body += pic.scaled(drawing(), 44, x, top + row * 46)
        return body
    return draw


def cloud(fill):
    return path("M22 70 Q4 70 8 54 Q10 40 26 42 Q28 22 48 24 Q62 12 74 30 Q94 30 92 50 Q98 70 78 70 Z",
                fill, INK, 3.5)


PALETTE = [("red", "#e60027"), ("yellow", "#ffff00"), ("pink", "#ff82ff"), ("green", "#00ff00")]

GAMES = [
    borrowed(3, "game2",
             toggle("Find the twos", "river",
                    [(several(pic.fish, 2), True), (several(pic.fish, 3), False), (several(pic.fish, 2), True)],
                    "Tap the magic wand, then tap the cards with two fish.")),
    pairs("Join the same number", "meadow",
          [(several(coloured(pic.apple, RED), 1), several(coloured(pic.leaf, GREEN), 1)),
           (several(coloured(pic.apple, RED), 2), several(coloured(pic.leaf, GREEN), 2)),
           (several(coloured(pic.apple, RED), 3), several(coloured(pic.leaf, GREEN), 3))],
          [2, 0, 1],
          "Join each card of apples to the card with as many leaves.", size=130, gap=40),
    colour_key("Colour the pictures", "sky", PALETTE,
               [(pic.apple, "red", 120, 110, 170), (pic.chick, "yellow", 360, 110, 170),
                (pic.frog, "green", 600, 110, 170), (pic.whale, "any", 240, 360, 150),
                (cloud, "white", 560, 360, 150)],
               "Paint each picture the colour under it and keep the cloud white."),
    columns("Count and paint", "garden",
            [("red", "#e60027"), ("yellow", "#ffff00"), ("pink", "#ff99cc"), ("green", "#00ff00")], 5,
            [(coloured(pic.ladybird, RED), 4), (coloured(pic.chick, YELLOW), 2), (pic.fish, 5)],
            "Count the animals and paint that many blocks above them."),
]
