"""Lesson 16's games: a sun and a leaf to paint, a kite in the sky, fish
from small to big, the red candles to blow out, and a train to colour."""

import game_tint as T
import pictures as pic
from colours import GREEN, RED, YELLOW
from game_cards import frames, marks
from game_dashed_slots import slots
from svg import INK, circle, doc, ellipse, path, rect


def fish(size):
    return lambda: pic.scaled(pic.fish("#e67e22"), size, (100 - size) / 2, (100 - size) / 2)


small, middle, big = fish(40), fish(70), fish(100)


def candle(colour, lit):
    flame = (path("M50 2 Q72 24 50 36 Q28 24 50 2 Z", "#f39c12", "#d35400", 2)
             + ellipse(50, 24, 7, 10, "#fff3b0")) if lit else path("M50 32 q-8 -12 0 -26", "none", "#95a5a6", 4)
    return lambda: (flame + rect(34, 38, 32, 58, colour, 5, INK, 3)
                    + path("M34 54 L66 46 M34 72 L66 64 M34 90 L66 82", "none", "#ffffff", 4))


# The engine, the couplings and the wheels under the five wagons.
TRAIN = doc(1280, 720,
            rect(90, 300, 150, 110, "#7f8c8d", 14, INK, 5), rect(110, 240, 70, 64, "#95a5a6", 10, INK, 5),
            rect(200, 250, 26, 52, "#566573", 4, INK, 4),
            "".join(rect(235 + i * 175, 345, 20, 12, INK) for i in range(5)),
            "".join(circle(x, 420, 22, "#2c3e50", "#ffffff", 4)
                    for i in range(5) for x in (250 + i * 175 + 35, 250 + i * 175 + 115)),
            circle(130, 420, 24, "#2c3e50", "#ffffff", 4), circle(205, 420, 24, "#2c3e50", "#ffffff", 4),
            rect(0, 444, 1120, 8, "#6e2c00"))

_CANDLES = ["red", "blue", "blue", "red", "blue", "red", "red", "blue"]
_SHADE = {"red": "#e74c3c", "blue": "#3498db"}

GAMES = [
    frames("Paint the sun and the leaf", "sky",
           [("red", RED), ("yellow", YELLOW), ("green", GREEN)],
           [(pic.sun, "yellow", 200, 150), (pic.leaf, "green", 560, 150)],
           "Pick a colour, then paint the sun yellow and the leaf green."),
    T.tint("A kite in the sky", "garden", [0xE60027, 0xFFFF00, 0x0000FF],
           [(T.kite(200, 280), 480, 110, 0), (T.star5(130), 250, 330, 1), (T.cloud(220), 780, 170, T.LEAVE)],
           "Paint a red kite and a yellow star like the little picture and leave the cloud white.",
           hint=(40, 110), hint_scale=0.22),
    slots("Small to big", "river", 130,
          [(big, 300, 430), (small, 560, 430), (middle, 820, 430)],
          [(330, 150, small), (560, 150, middle), (790, 150, big)],
          "Put the fish in a row from the smallest to the biggest."),
    marks("Blow out the red candles", "garden",
          [((candle(_SHADE[c], True), candle(_SHADE[c], False)), c == "red", 215 + i * 128, 200 + 40 * (i % 2), 118)
           for i, c in enumerate(_CANDLES)],
          "Tap the magic wand, then tap the red candles to blow them out.", default=2, picker=(60, 380)),
    T.tint("Colour the train", "meadow", [0xE60027, 0x0000FF],
           [(T.box(150, 110, 14), 250 + i * 175, 300, e) for i, e in enumerate([0, 1, 0, 1, T.LEAVE])],
           "Colour the wagons red, blue, red and blue like the little train and leave the last one white.",
           hint=(420, 140), hint_scale=0.3, pots=(1140, 200, 0, 140), scenery=TRAIN),
]
