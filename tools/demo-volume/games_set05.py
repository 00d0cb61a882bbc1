"""Lesson 5 (lesson set 5), "Shapes": watch a house built from shapes, paint
blocks (with a rubber to take paint off), put shapes in their holes and
stars on the trees, paint blocks again."""

import pictures as pic
from colours import GREEN, RED, YELLOW
from game_colour import columns
from game_kit import coloured
from game_shapes import demo, slots
from svg import INK, circle, polygon, rect


def shape(kind, fill):
    def draw():
        if kind == "circle":
            return circle(50, 50, 40, fill, INK, 4)
        if kind == "square":
            return rect(12, 12, 76, 76, fill, 6, INK, 4)
        return polygon([(50, 8), (92, 86), (8, 86)], fill, INK, 4)
    return draw


GAMES = [
    demo("A house of shapes", "meadow",
         "Tap the green button and watch the shapes make a house."),
    columns("Shape towers", "sky",
            [("red", "#e60027"), ("yellow", "#ffff00"), ("blue", "#0000ff"), ("green", "#66ff00"),
             ("rubber", "#fefefb")], 4,
            [(shape("circle", RED), 2), (shape("square", "#3498db"), 4), (shape("triangle", YELLOW), 1),
             (shape("circle", GREEN), 3)],
            "Count the shapes and paint that many blocks above them.",
            eraser="rubber"),
    slots("Shapes and stars", "garden",
          "Drag each shape into its hole, then put one star on every tree."),
    columns("Count the animals", "beach",
            [("red", "#e60027"), ("yellow", "#ffff00"), ("blue", "#0000ff"), ("green", "#00ff00")], 3,
            [(coloured(pic.ladybird, RED), 1), (coloured(pic.ladybird, RED), 3),
             (coloured(pic.chick, YELLOW), 2), (coloured(pic.frog, GREEN), 0)],
            "Count the animals on each card and paint that many blocks above it."),
]
