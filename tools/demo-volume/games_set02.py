"""Lesson 2's games: fish to find with the wand, the frog's crossing, the same
pictures to match behind the pencil, and two join-the-dots pictures."""

import pictures as pic
from colours import GREEN, RED, YELLOW
from game_basic import crossing, dots, match, toggle
from game_kit import coloured

GAMES = [
    toggle("Find the fish", "river",
           [(pic.fish, True), (coloured(pic.frog, GREEN), False), (pic.fish, True), (pic.cat, False),
            (coloured(pic.chick, YELLOW), False), (pic.fish, True), (pic.dog, False), (pic.fish, True),
            (coloured(pic.frog, GREEN), False), (pic.rabbit, False), (pic.fish, True), (pic.mouse, False)],
           "Tap the magic wand, then tap every fish in the river."),
    crossing("Help the frog across", "river",
             [(250, 420), (440, 330), (630, 430), (820, 330), (1010, 410)],
             "Tap the stones one after another to help the frog across the river."),
    match("Find the same picture", "meadow",
          [coloured(pic.apple, RED), coloured(pic.sun, YELLOW), coloured(pic.frog, GREEN), coloured(pic.leaf, GREEN), coloured(pic.ladybird, RED)],
          [2, 4, 0, 3, 1],
          "Tap the pencil, then join each picture on top to the same picture below."),
    dots("Join the dots", "sky",
         [[(200, 440), (200, 270), (330, 160), (460, 270), (460, 440)],
          [(720, 450), (810, 250), (900, 370), (1000, 190), (1110, 450)]],
         "Tap the pencil, then join the dots from one to five to draw a house and the mountains."),
]
