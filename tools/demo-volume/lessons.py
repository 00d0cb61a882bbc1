"""The volume's lessons as data: one row per lesson, and for the lessons that
have activity movies, one entry per screen of the game chain.

To add a screen, add an entry to a lesson's `games` list with a `kind` that
screens.GAME_KINDS knows; to add a new kind of screen, write one function in
screens.py and register it there.
"""

import pictures as pic

VOLUME = 2
LESSON_COUNT = 20

RED = "#e74c3c"
YELLOW = "#f1c40f"
GREEN = "#2ecc71"
BLUE = "#3498db"
SKY = "#85c1e9"
BROWN = "#a0522d"
WHITE = "#ffffff"


def link(title, backdrop, pairs, right_order, intro):
    """A linking screen: pairs[i] = (left picture, right picture); the right
    column shows the partners in right_order (indices into pairs)."""
    return {"kind": "link", "title": title, "backdrop": backdrop, "pairs": pairs,
            "right_order": right_order, "intro": intro}


def paint(title, backdrop, palette, pictures, intro):
    """A painting screen: palette = [(name, colour)]; pictures = [(word, drawing, colour name)]."""
    return {"kind": "paint", "title": title, "backdrop": backdrop, "palette": palette,
            "pictures": pictures, "intro": intro}


def grid(title, backdrop, palette, letters, rows, intro):
    """A 5 x 5 grid to paint: rows are strings of letters, each naming a palette
    colour through `letters` ('.' = leave white)."""
    return {"kind": "grid", "title": title, "backdrop": backdrop, "palette": palette,
            "letters": letters, "rows": rows, "intro": intro}


FOUR_COLOURS = [("red", RED), ("yellow", YELLOW), ("green", GREEN), ("blue", BLUE)]

LESSON1_GAMES = [
    link("Who eats what?", "meadow",
         [(("cat", pic.cat), ("fish", pic.fish)),
          (("dog", pic.dog), ("bone", pic.bone)),
          (("rabbit", pic.rabbit), ("carrot", pic.carrot)),
          (("monkey", pic.monkey), ("banana", pic.banana)),
          (("mouse", pic.mouse), ("cheese", pic.cheese))],
         [3, 0, 4, 1, 2],
         "Join each animal to its food, then press the tick."),
    paint("Paint the pictures", "sky", FOUR_COLOURS,
          [("sun", pic.sun, "yellow"), ("apple", pic.apple, "red"),
           ("leaf", pic.leaf, "green"), ("raindrop", pic.raindrop, "blue")],
          "Pick a colour, then paint each picture. The sun is yellow!"),
    paint("Colour the animals", "beach", FOUR_COLOURS,
          [("frog", pic.frog, "green"), ("whale", pic.whale, "blue"),
           ("chick", pic.chick, "yellow"), ("ladybird", pic.ladybird, "red")],
          "Pick a colour, then paint each animal in its own colour."),
    grid("Paint a flower", "garden",
         [("red", RED), ("yellow", YELLOW), ("green", GREEN), ("sky", SKY), ("brown", BROWN)],
         {"r": "red", "y": "yellow", "g": "green", "s": "sky", "b": "brown"},
         ["srrrs",
          "rryrr",
          "srrrs",
          "sggss",
          "bbbbb"],
         "Look at the little flower. Paint the squares the same way, then press the tick."),
]

TITLES = [
    "Animals and colours", "Over the river", "Big and small", "Count to five", "Shapes",
    "In the garden", "Fruit", "On the farm", "Under the sea", "The weather",
    "My body", "Opposites", "Things that go", "Let's draw", "Music",
    "Four seasons", "Rainbow", "At home", "Little bugs", "Party time",
]

# Lesson number -> its game chain (game1, game2, ... in order).
GAMES = {
    1: LESSON1_GAMES,
}

GOALS = {
    1: "We will join animals to their food and paint pictures with colours.",
}

THEMES = ["#48c9b0", "#5dade2", "#af7ac5", "#f5b041", "#ec7063"]


def lessons():
    out = []
    for n in range(1, LESSON_COUNT + 1):
        out.append({
            "number": n,
            "set": n,
            "title": TITLES[n - 1],
            "theme": THEMES[(n - 1) % len(THEMES)],
            "goal": GOALS.get(n, "We will learn about %s." % TITLES[n - 1].lower()),
            "games": GAMES.get(n, []),
        })
    return out
