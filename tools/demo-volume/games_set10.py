"""Lesson 10's games: seven screens of dragging and marking, from one chick
to a whole farmyard."""

import pictures as pic
from colours import BLUE, GREEN, RED, YELLOW
from game_countmarks import count_marks
from game_drag import drag
from game_marks import marks
from svg import INK, circle, ellipse, group, path, polygon, rect, text


def _c(drawing, fill):
    return lambda: drawing(fill)


def nest(w, h):
    return (ellipse(w / 2, h / 2, w / 2 - 4, h / 2 - 4, "#b9770e", "#ffffff", 5)
            + ellipse(w / 2, h / 2 - 6, w / 2 - 30, h / 2 - 30, "#7e5109"))


def water(w, h):
    return (ellipse(w / 2, h / 2, w / 2 - 4, h / 2 - 4, "#5dade2", "#ffffff", 5)
            + path("M%d %d q30 -14 60 0" % (w / 2 - 30, h / 2), "none", "#d6eaf8", 5, cap="round"))


def bowl(w, h, fill):
    return (rect(4, 4, w - 8, h - 8, "#ffffff", 30, fill, 6)
            + ellipse(w / 2, h - 50, w / 2 - 30, 30, fill))


def basket(w, h, dots):
    body = rect(4, 4, w - 8, h - 8, "#f5cba7", 30, "#a04000", 6)
    body += "".join(rect(20 + 36 * i, 24, 20, h - 48, "#e59866", 8) for i in range(int((w - 30) / 36)))
    body += "".join(circle(w / 2 - (dots - 1) * 20 + 40 * d, h - 30, 14, "#e74c3c", "#ffffff", 3)
                    for d in range(dots))
    return body


def house(w, h, roof, resident):
    """A house with a pale picture of who lives there in its window."""
    return (rect(4, 4, w - 8, h - 8, "#fdebd0", 24, "#ffffff", 5)
            + polygon([(20, 80), (w / 2, 16), (w - 20, 80)], roof)
            + rect(30, 80, w - 60, h - 100, "#fad7a0", 6)
            + group("translate(%s 84)" % (w / 2 - 45), pic.scaled(resident(), 90), opacity=0.45))


def fish_bowl(w, h):
    """A bowl of water with the dashed outline of one fish: room for one."""
    r = min(w, h) / 2 - 24
    place = pic.scaled(pic.fish("none"), 120, w / 2 - 60, h / 2 - 50)
    place = place.replace("stroke='%s'" % INK, "stroke='#2e86c1' stroke-dasharray='9 7'")
    return (rect(4, 4, w - 8, h - 8, "#ffffff", 30, "#5dade2", 6)
            + circle(w / 2, h / 2 + 10, r, "#d6eaf8", "#5dade2", 6)
            + rect(w / 2 - 70, h / 2 - 40 - 20, 140, 14, "#85c1e9", 7)
            + place
            + "".join(circle(w / 2 - 50 + 25 * i, h - 46, 9, "#a6acaf") for i in range(5)))


def cat_dish(w, h):
    """The cat asleep beside a dish already full of its own food: it needs no fish."""
    full = (ellipse(w / 2, h - 56, w / 2 - 40, 26, "#d35400", INK, 4)
            + "".join(circle(w / 2 - 60 + 20 * k, h - 66 + 6 * (k % 2), 9, "#a04000") for k in range(7)))
    snore = text(w - 62, 64, "z", 30, "#5d6d7e") + text(w - 36, 40, "z", 22, "#5d6d7e")
    return (rect(4, 4, w - 8, h - 8, "#ffffff", 30, "#f5b041", 6) + full
            + pic.scaled(pic.sleeping_cat(), 140, w / 2 - 80, 30) + snore)


GAMES = [
    drag("Into the nest", "meadow",
         [("area0", 720, 320, 420, 230, water(420, 230)), ("area1", 720, 90, 420, 200, nest(420, 200))],
         [("btn0", _c(pic.chick, YELLOW), 130, 250, 260)],
         {"answer": [0, 1]},
         "Drag the little chick into its nest.", hint=(235, 226, "drag")),
    drag("One fish for the bowl", "beach",
         [("area0", 560, 100, 300, 260, fish_bowl(300, 260)),
          ("area1", 920, 100, 300, 260, cat_dish(300, 260))],
         [("btn0", _c(pic.fish, BLUE), 120, 120, 160), ("btn1", _c(pic.fish, BLUE), 120, 280, 330)],
         {"answer": [0, -2], "alternatives": [[-2, 0]]},
         "Put one fish in the fish bowl and give none to the cat."),
    count_marks("Count and mark", "sky",
                [([_c(pic.apple, RED)] * 4, 2, "ans"), ([_c(pic.apple, GREEN)] * 3, 1, "Ans")],
                "Tap the wand, then mark two red apples and one green apple."),
    drag("A bone for the dog", "garden",
         [("area0", 700, 120, 420, 380, bowl(420, 380, "#c68642") + pic.scaled(pic.dog(), 160, 130, 20))],
         [("btn0", pic.bone, 140, 220, 260)],
         {"answer": [0]},
         "Drag the bone to the dog.", hint=(210, 226, "drag")),
    marks("Find the star", "sky",
          [(pic.star_icon, True)],
          "Tap the magic wand, then tap the star.",
          [(520, 150)], size=280, wand="#f1c40f", wand_at=(160, 230)),
    drag("A chick for each nest", "meadow",
         [("area0", 660, 90, 260, 200, nest(260, 200)), ("area1", 960, 300, 260, 200, nest(260, 200))],
         [("btn0", _c(pic.chick, YELLOW), 120, 140, 200), ("btn1", _c(pic.chick, YELLOW), 120, 320, 330)],
         {"answer": [0, 1], "alternatives": [[1, 0]]},
         "Put one chick in each nest."),
    drag("On the farm", "garden",
         [("area0", 40, 90, 300, 210, basket(300, 210, 3)),
          ("area1", 370, 90, 300, 210, basket(300, 210, 1)),
          ("area2", 720, 90, 240, 220, house(240, 220, "#a04000", pic.dog)),
          ("area3", 1000, 90, 240, 220, house(240, 220, "#c0392b", _c(pic.chick, YELLOW)))],
         [("Btn0", _c(pic.apple, RED), 100, 60, 400), ("Btn1", _c(pic.apple, RED), 100, 180, 400),
          ("Btn2", _c(pic.apple, RED), 100, 300, 400), ("Btn3", _c(pic.apple, RED), 100, 420, 400),
          ("btn0", pic.dog, 110, 690, 390), ("btn1", _c(pic.chick, YELLOW), 110, 820, 390),
          ("btn2", pic.cat, 110, 950, 390), ("btn3", pic.rabbit, 110, 1080, 390)],
         {"answer": [-1, -1, 0, 1], "lists": [[], [], [0], [1]], "counts": [3, 1]},
         "Put as many apples in each basket as its dots, then take the dog and the chick to their houses."),
]
