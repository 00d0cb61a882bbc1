"""Lesson 20's games: a traffic light, find the fruit, a boat, a house."""

import pictures as pic
from colours import GREEN, RED
from game_fill import fill
from svg import circle, inset_rect, polygon, rect


def disc(f, s, w):
    return circle(70, 70, 62, f, s, w)


def box(w, h):
    return lambda f, s, sw: rect(4, 4, w - 8, h - 8, f, 10, s, sw)


def tri(points):
    return lambda f, s, w: polygon(points, f, s, w)


GAMES = [
    fill("The traffic light", "garden", [("red", "#ff0000"), ("yellow", "#ffff00"), ("green", "#00ff00")],
         [(disc, 330, 110, 140, 140, "red"), (disc, 330, 265, 140, 140, "yellow"),
          (disc, 330, 420, 140, 140, "green")],
         "Paint the traffic light red on top, yellow in the middle and green at the bottom.",
         decor=(rect(0, 0, 180, 480, "#34495e", 30) + rect(70, 480, 40, 40, "#34495e"), 310, 95, 180, 520)),
    {"kind": "toggle", "title": "Find the fruit", "backdrop": "meadow",
     "pictures": [(lambda: pic.apple(RED), True), (pic.bone, False), (pic.banana, True),
                  (pic.fish, False), (pic.cheese, False), (lambda: pic.apple(GREEN), True)],
     "intro": "Tap the magic wand, then tap every fruit."},
    fill("Paint the boat", "beach", [("red", "#e60027"), ("yellow", "#ffff00"), ("blue", "#2f79fd")],
         [(tri([(6, 214), (150, 6), (150, 214)]), 250, 110, 160, 220, "red"),
          (tri([(4, 4), (76, 26), (4, 50)]), 420, 90, 80, 54, "yellow"),
          (tri([(4, 4), (396, 4), (330, 96), (70, 96)]), 160, 340, 400, 100, "blue")],
         "Paint a red sail, a yellow flag and a blue boat.",
         decor=(rect(0, 0, 10, 250, "#6e4b2a"), 410, 90, 10, 250)),
    fill("Paint the house", "garden", [("red", "#e60027"), ("yellow", "#ffff00"), ("blue", "#00e7fe")],
         [(tri([(6, 150), (200, 6), (394, 150)]), 160, 100, 400, 156, "red"),
          (box(90, 150), 320, 400, 90, 150, "red"),
          (box(90, 80), 200, 300, 90, 80, "blue"),
          (box(90, 80), 430, 300, 90, 80, "blue"),
          (disc, 620, 110, 140, 140, "yellow"),
          (lambda f, s, w: circle(40, 40, 34, f, s, w), 640, 440, 80, 80, "yellow")],
         "Paint the roof and the door red, the windows blue, and the sun and the flower yellow.",
         decor=(inset_rect(360, 300, "#e8c39e", 0, "#2c3e50", 4) + rect(496, 270, 8, 30, "#27ae60"),
                180, 250, 560, 300)),
]
