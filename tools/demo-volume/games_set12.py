"""Lesson 12's games: red apples to mark, animals to join to their food,
twins to join (two pictures have none), and a sunny park to paint."""

import game_tint as T
import pictures as pic
from colours import GREEN, RED
from game_cards import marks, pairs

red_apple = lambda: pic.apple(RED)  # noqa: E731
green_apple = lambda: pic.apple(GREEN)  # noqa: E731
leaf = lambda: pic.leaf(GREEN)  # noqa: E731

_TREE = [red_apple, leaf, green_apple, red_apple, red_apple, green_apple,
         leaf, red_apple, green_apple, leaf, red_apple, green_apple]
_SPOTS = [(230, 96), (390, 120), (550, 96), (710, 120), (870, 96), (1030, 120),
          (260, 290), (420, 320), (580, 290), (740, 320), (900, 290), (1060, 320)]

_FOOD = [pic.cat, pic.dog, pic.rabbit, pic.monkey, pic.bone, pic.banana, pic.fish, pic.carrot]

_TWINS = [lambda: pic.sun("#f1c40f"), lambda: pic.frog(GREEN), lambda: pic.whale("#3498db"), red_apple]

GAMES = [
    marks("Red apples", "meadow",
          [(d, d is red_apple, x, y, 130) for d, (x, y) in zip(_TREE, _SPOTS)],
          "Tap the magic wand, then tap every red apple.", picker=(40, 300)),
    pairs("Who eats what?", "garden",
          [(d, 230 + (i % 4) * 230, 110 if i < 4 else 410, 150) for i, d in enumerate(_FOOD)],
          [6, 4, 7, 5, 1, 3, 0, 2],
          "Tap the pencil, then join each animal to the food it likes.", pencil=(40, 250)),
    pairs("Find the twins", "sky",
          [(d, 330 if i < 4 else 820, 92 + (i % 4) * 124, 110) for i, d in
           enumerate(_TWINS + [lambda: pic.ladybird(RED), _TWINS[2], _TWINS[0], _TWINS[3]])],
          [6, -2, 5, 7, -2, 2, 0, 3],
          "Tap the pencil, then join each picture to its twin.",
          pencil=(60, 250)),
    T.tint("Paint the park", "garden", [0xFF0000, 0xFFFF00, 0x0000FF, 0x00FF00],
           [(T.disc(120), 330, 96, 1), (T.cloud(170), 500, 110, T.LEAVE), (T.cloud(150), 720, 140, T.LEAVE),
            (T.egg(240, 190), 340, 260, 3), (T.disc(56), 390, 320, 0), (T.disc(56), 490, 360, 0),
            (T.egg(320, 110), 660, 460, 2), (T.balloon(80), 920, 120, T.ANY),
            (T.balloon(80), 1010, 250, T.ANY)],
          "Paint the park like the little picture and leave the clouds white.",
          hint=(40, 140), hint_scale=0.3),
]
