"""Lesson 1's games: animals joined to their food, two pictures to paint from
the pots, and a small flower to copy square by square."""

import pictures as pic
from colours import BLUE, BROWN, GREEN, RED, SKY, YELLOW
from game_basic import grid, link, paint

FOUR_COLOURS = [("red", RED), ("yellow", YELLOW), ("green", GREEN), ("blue", BLUE)]

GAMES = [
    link("Who eats what?", "meadow",
         [(("cat", pic.cat), ("fish", pic.fish)),
          (("dog", pic.dog), ("bone", pic.bone)),
          (("rabbit", pic.rabbit), ("carrot", pic.carrot)),
          (("monkey", pic.monkey), ("banana", pic.banana)),
          (("mouse", pic.mouse), ("cheese", pic.cheese))],
         [3, 0, 4, 1, 2],
         "Join each animal to its food, then press the tick."),
    paint("Paint the pictures", "sky", FOUR_COLOURS,
          [("sun", pic.sun, "yellow"), ("apple", pic.apple, "red"),
           ("leaf", pic.leaf, "green"), ("raindrop", pic.raindrop, "blue")],
          "Pick a colour, then paint each picture in its own colour."),
    paint("Colour the animals", "beach", FOUR_COLOURS,
          [("frog", pic.frog, "green"), ("whale", pic.whale, "blue"),
           ("chick", pic.chick, "yellow"), ("ladybird", pic.ladybird, "red")],
          "Pick a colour, then paint each animal in its own colour."),
    grid("Paint a flower", "garden",
         [("red", RED), ("yellow", YELLOW), ("green", GREEN), ("sky", SKY), ("brown", BROWN)],
         {"r": "red", "y": "yellow", "g": "green", "s": "sky", "b": "brown"},
         ["srs",
          "ryr",
          "sgs"],
         "Paint the squares like the little flower, then press the tick."),
]
