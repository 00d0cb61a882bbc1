"""Lesson 14's games: ladybirds on the leaves, frogs in the pond, a board to
draw on, and two pictures to draw by joining the dots."""

import pictures as pic
from colours import GREEN, RED
from game_basic import dots
from game_board import drawing
from game_cards import marks
from game_kit import borrowed

ladybird = lambda: pic.ladybird(RED)  # noqa: E731
leaf = lambda: pic.leaf(GREEN)  # noqa: E731
frog = lambda: pic.frog(GREEN)  # noqa: E731
fish = lambda: pic.fish("#e67e22")  # noqa: E731
whale = lambda: pic.whale("#5dade2")  # noqa: E731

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
    # Drawing by the dots, lesson set 2's join-the-dots row: the pencil, then
    # each dot in turn draws a crown and a zigzag.
    borrowed(2, "game4", dots(
        "Dot to dot", "sky",
        [[(260, 450), (260, 230), (400, 350), (540, 230), (540, 450)],
         [(720, 330), (820, 200), (920, 330), (1020, 200), (1120, 330)]],
        "Tap the pencil, then join the dots from one to five to draw a crown and a zigzag.")),
]
