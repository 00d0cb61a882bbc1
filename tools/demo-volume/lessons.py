"""The volume's lessons as data: one row per lesson (number, lesson set,
title, theme, goal). The activity screens of each lesson come from the screen
families (games.py, stories.py, explorations.py, creations.py, practice.py).
"""

VOLUME = 2
LESSON_COUNT = 20

TITLES = [
    "Animals and colours", "Over the river", "Big and small", "Count to five", "Shapes",
    "In the garden", "Fruit", "On the farm", "Under the sea", "The weather",
    "My body", "Opposites", "Things that go", "Let's draw", "Music",
    "Four seasons", "Rainbow", "At home", "Little bugs", "Party time",
]

GOALS = {
    1: "We will join animals to their food and paint pictures with colours.",
    2: "We will find the fish, help the frog across the river and join the dots.",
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
        })
    return out
