"""Lesson 9's games: four hunts with the magic wand, each a different size of
card and a different thing to find."""

import pictures as pic
from colours import BLUE, GREEN, RED, YELLOW
from game_marks import marks, rows


def _c(drawing, fill):
    return lambda: drawing(fill)


GAMES = [
    marks("Red apples", "meadow",
          [(_c(pic.apple, RED), True), (_c(pic.apple, GREEN), False), (_c(pic.apple, RED), True),
           (_c(pic.apple, GREEN), False), (_c(pic.apple, GREEN), False), (_c(pic.apple, RED), True)],
          "Tap the magic wand, then tap every red apple.",
          rows(6, 3, 360, 90, 210, 240, stagger=30), size=160, wand="#c0392b", wand_at=(80, 220)),
    marks("Find the ladybirds", "garden",
          [(_c(pic.ladybird, RED), True), (_c(pic.leaf, GREEN), False), (_c(pic.leaf, GREEN), False),
           (_c(pic.ladybird, RED), True), (_c(pic.leaf, GREEN), False), (_c(pic.leaf, GREEN), False),
           (_c(pic.ladybird, RED), True), (_c(pic.leaf, GREEN), False), (_c(pic.ladybird, RED), True),
           (_c(pic.leaf, GREEN), False)],
          "Tap the magic wand, then tap every ladybird.",
          rows(10, 5, 250, 110, 170, 250, stagger=40), size=125, wand="#27ae60", wand_at=(60, 240)),
    marks("Yellow things", "sky",
          [(_c(pic.sun, YELLOW), True), (_c(pic.fish, BLUE), False), (pic.banana, True),
           (_c(pic.apple, RED), False), (_c(pic.chick, YELLOW), True), (_c(pic.frog, GREEN), False),
           (pic.cheese, True), (_c(pic.whale, BLUE), False)],
          "Tap the magic wand, then tap everything that is yellow.",
          rows(8, 4, 300, 100, 200, 230), size=140, wand="#f39c12", wand_at=(70, 230)),
    marks("Where are the rabbits?", "garden",
          [(pic.rabbit, True), (pic.cat, False), (pic.rabbit, True), (pic.dog, False)],
          "Tap the magic wand, then tap the two rabbits.",
          rows(4, 4, 250, 200, 250, 0), size=200, wand="#8e44ad", wand_at=(60, 250)),
]
