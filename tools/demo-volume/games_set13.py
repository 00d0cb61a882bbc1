"""Lesson 13's games: animals onto their shadows, fish into the pond and
chicks into the nest, food onto each animal's plate, a traffic light to
put together."""

import pictures as pic
from colours import GREEN, RED, YELLOW
from game_dashed_slots import slots
from svg import INK, circle, doc, ellipse, inset_rect, path, rect

frog = lambda: pic.frog(GREEN)  # noqa: E731
blue_fish = lambda: pic.fish("#3498db")  # noqa: E731
orange_fish = lambda: pic.fish("#e67e22")  # noqa: E731
chick = lambda: pic.chick(YELLOW)  # noqa: E731
pale_chick = lambda: pic.chick("#f9e79f")  # noqa: E731


def light(colour):
    return lambda: circle(50, 50, 42, colour, INK, 4)


red, amber, green = light(RED), light(YELLOW), light(GREEN)

_ANIMALS = [pic.cat, pic.dog, pic.rabbit, pic.monkey, pic.mouse, frog]
_SHADOWS = [pic.rabbit, frog, pic.cat, pic.mouse, pic.dog, pic.monkey]

POND = doc(440, 250, ellipse(220, 125, 216, 121, "#5dade2", "#2e86c1", 6),
           path("M90 200 q30 -14 60 0 M280 60 q30 -14 60 0", "none", "#d6eaf8", 5, cap="round"))
NEST = doc(440, 250, ellipse(220, 150, 216, 96, "#ca6f1e", "#873600", 6),
           "".join(path("M%d 120 q40 30 80 0" % x, "none", "#f0b27a", 6, cap="round") for x in range(40, 360, 70)))
POLE = doc(180, 500, rect(70, 410, 40, 90, "#566573"), inset_rect(180, 420, "#2c3e50", 30, "#17202a", 6))

GAMES = [
    slots("Find the shadows", "meadow", 130,
          [(d, x, 420) for d, x in zip(_ANIMALS, [250, 420, 590, 760, 930, 1100])],
          [(x, 120, d) for d, x in zip(_SHADOWS, [200, 370, 540, 710, 880, 1050])],
          "Drag each animal onto its shadow."),
    slots("Fish and chicks", "garden", 120,
          [(blue_fish, 300, 440), (chick, 500, 440), (orange_fish, 700, 440), (pale_chick, 900, 440)],
          [(205 + 80, 150, None), (205 + 240, 150, None), (735 + 80, 150, None), (735 + 240, 150, None)],
          "Put the fish in the pond and the chicks in the nest.",
          scenery=[(POND, 205, 100), (NEST, 735, 100)],
          lists=[[0, 2], [0, 2], [1, 3], [1, 3]]),
    slots("Dinner time", "beach", 120,
          [(d, x, 440) for d, x in zip([pic.banana, pic.fish, pic.carrot, pic.bone], [250, 480, 710, 940])],
          [(x + 25, 240, piece) for x, piece in zip([200, 440, 680, 920], [1, 3, 2, 0])],
          "Drag each animal's food onto its plate.",
          scenery=[(doc(130, 130, pic.scaled(a(), 130)), x + 20, 96) for a, x in
                   zip([pic.cat, pic.dog, pic.rabbit, pic.monkey], [200, 440, 680, 920])]),
    slots("Traffic light", "sky", 110,
          [(green, 900, 130), (red, 900, 290), (amber, 1060, 210)],
          [(585, 110, red), (585, 240, amber), (585, 370, green)],
          "Put the lights back: red at the top, yellow in the middle and green at the bottom.",
          scenery=[(POLE, 550, 90)]),
]
