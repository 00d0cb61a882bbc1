"""Lesson 14's games: ladybirds on the leaves, frogs in the pond, a board to
draw on, and a picture to rest with."""

import art as A
import pictures as pic
from colours import GREEN, RED
from game_board import drawing, picture
from game_cards import marks
from svg import circle, doc, group, path

ladybird = lambda: pic.ladybird(RED)  # noqa: E731
leaf = lambda: pic.leaf(GREEN)  # noqa: E731
frog = lambda: pic.frog(GREEN)  # noqa: E731
fish = lambda: pic.fish("#e67e22")  # noqa: E731
whale = lambda: pic.whale("#5dade2")  # noqa: E731

REST = doc(A.W, A.H,
           group("translate(560 150) scale(1.6)", pic.sun("#f7dc6f")),
           group("translate(240 330) scale(1.3)", pic.frog("#2ecc71")),
           group("translate(900 320) scale(1.2)", pic.chick("#f4d03f")),
           "".join(circle(120 + 150 * i, 560 + 20 * (i % 2), 10, c)
                   for i, c in enumerate(["#ff8fab", "#ffffff", "#f5b041"] * 3)),
           path("M820 240 q20 -20 40 0 M870 210 q20 -20 40 0", "none", "#5d6d7e", 5, cap="round"))

GAMES = [
    marks("Find the ladybirds", "garden",
          [(d, d is ladybird, x, y, 160) for d, (x, y) in
           zip([ladybird, leaf, ladybird, ladybird, leaf], [(260, 230), (450, 160), (640, 120), (830, 160), (1020, 230)])],
          "Tap the magic wand, then tap every ladybird.", picker=(60, 160)),
    marks("Frogs in the pond", "river",
          [(d, d is frog, x, y, 130) for d, (x, y) in
           zip([frog, fish, frog, whale, frog, fish, frog],
               [(260, 120), (430, 150), (600, 120), (770, 150), (345, 340), (515, 370), (685, 340)])],
          "Tap the magic wand, then tap every frog.", picker=(1000, 330)),
    drawing("Draw a picture", "sky",
            "Pick a colour and a line, then draw anything you like on the board."),
    picture("Time to rest", "sky", REST,
            "Look at the sun, the frog and the chick, and have a little rest."),
]
