"""Lesson 15's games: big pictures joined to their little ones, animals
taken home, the biggest apple (set 3's game2 row, borrowed), and a bead
necklace to colour."""

import game_tint as T
import pictures as pic
from colours import RED, YELLOW
from game_cards import marks, pairs
from game_dashed_slots import slots
from svg import doc, ellipse, path

sun = lambda: pic.sun(YELLOW)  # noqa: E731
whale = lambda: pic.whale("#5dade2")  # noqa: E731
chick = lambda: pic.chick(YELLOW)  # noqa: E731
fish = lambda: pic.fish("#e67e22")  # noqa: E731
apple = lambda: pic.apple(RED)  # noqa: E731

_BIG = [sun, pic.dog, whale, pic.mouse]
_SMALL = [pic.mouse, whale, sun, pic.dog]  # the little ones, in another order

POND = doc(200, 170, ellipse(100, 85, 97, 70, "#5dade2", "#2e86c1", 5))
NEST = doc(200, 170, ellipse(100, 105, 97, 55, "#ca6f1e", "#873600", 5),
           path("M30 90 q35 25 70 0 q35 25 70 0", "none", "#f0b27a", 5, cap="round"))
BURROW = doc(200, 170, path("M6 166 Q100 -40 194 166 Z", "#a04000", "#6e2c00", 5),
             ellipse(100, 130, 56, 36, "#4a2300"))


def bead(i):
    import math
    a = math.radians(200 - i * 20)
    return (T.disc(70), int(580 + 380 * math.cos(a)), int(210 - 260 * math.sin(a) + 150))


_BEADS = [0, 1, T.LEAVE, 3, 2, T.LEAVE, 0, 1, T.LEAVE, 3, 2, T.LEAVE]

GAMES = [
    pairs("Big and little", "sky",
          [(d, 200 + i * 240, 96, 170) for i, d in enumerate(_BIG)]
          + [(d, 235 + j * 240, 430, 100) for j, d in enumerate(_SMALL)],
          [6, 7, 5, 4, 3, 2, 0, 1],
          "Join each big picture to its little one."),
    slots("Take them home", "meadow", 120,
          [(chick, 260, 440), (pic.rabbit, 580, 440), (fish, 900, 440)],
          [(240, 150, 2), (580, 150, 0), (920, 150, 1)],
          "Take each animal home: the fish to the pond, the chick to its nest and the rabbit to its hole.",
          scenery=[(POND, 200, 120), (NEST, 540, 120), (BURROW, 880, 120)]),
    marks("The biggest apple", "garden",
          [(apple, False, 330, 300, 130), (apple, True, 520, 200, 230), (apple, False, 810, 260, 170)],
          "Tap the magic wand, then tap the biggest apple.", picker=(60, 200),
          borrow={"set": 3, "kind": "game2"}),
    T.tint("Colour the necklace", "beach", [0xFF0000, 0xFFFF00, 0x00FFFF, 0x00FF00],
           [(shape, x, y, e) for (shape, x, y), e in zip([bead(i) for i in range(12)], _BEADS)],
           "Colour the beads like the little necklace and leave the white beads white.",
           hint=(20, 96), hint_scale=0.22),
]
