"""Lesson 11's games: big cards to choose between, painting with two colours,
and two hunts with the magic wand."""

import pictures as pic
from colours import BLUE, GREEN, RED, YELLOW
from game_marks import marks, rows
from game_paintrows import paint_rows


def _c(drawing, fill):
    return lambda: drawing(fill)


GAMES = [
    marks("Who lives in the water?", "beach",
          [(pic.cat, False), (_c(pic.fish, BLUE), True)],
          "Tap the magic wand, then tap the one who lives in the water.",
          rows(2, 2, 380, 150, 340, 0), size=260, wand="#2980b9", wand_at=(110, 230)),
    paint_rows("Red and yellow", "sky", [("red", RED), ("yellow", YELLOW)],
               [(pic.apple, "red"), (pic.sun, "yellow"), (pic.ladybird, "red"), (pic.chick, "yellow"),
                (pic.chick, "yellow"), (pic.apple, "red"), (pic.sun, "yellow"), (pic.ladybird, "red")],
               "Pick red or yellow, then paint each picture in its own colour.",
               rows(8, 4, 170, 100, 210, 240), size=170, palette_at=(1060, 130)),
    marks("Green frogs", "river",
          [(_c(pic.frog, GREEN), True), (_c(pic.fish, BLUE), False), (_c(pic.frog, GREEN), True),
           (_c(pic.frog, GREEN), True), (_c(pic.whale, BLUE), False)],
          "Tap the magic wand, then tap every frog.",
          rows(5, 5, 230, 200, 200, 0, stagger=90), size=150, wand="#1e8449", wand_at=(50, 220)),
    marks("Who likes carrots?", "meadow",
          [(pic.monkey, False), (pic.rabbit, True), (pic.mouse, False), (pic.rabbit, True),
           (pic.dog, False), (pic.rabbit, True)],
          "Tap the magic wand, then tap every animal that eats carrots.",
          rows(6, 2, 700, 90, 200, 170), size=150, wand="#e67e22", wand_at=(200, 200)),
]
