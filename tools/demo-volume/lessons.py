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

# What each lesson's goal says after "Here is what we will learn."
GOALS = [
    "We will join animals to their food and paint pictures with colours.",
    "We will find the fish, help the frog across the river and join the dots.",
    "We will find big and little animals and build towers.",
    "We will count to five and colour pictures.",
    "We will find circles, squares and triangles.",
    "We will count carrots and find where each animal lives.",
    "We will sort fruit by its colour and count it.",
    "We will find who can swim and join mothers to their babies.",
    "We will look hard and find things by their colour.",
    "We will give each animal what it needs.",
    "We will find animals and paint pictures red and yellow.",
    "We will find pictures that are the same and paint a park.",
    "We will put things where they belong and mend the traffic light.",
    "We will find bugs and frogs and draw our own picture.",
    "We will find big and little things and colour a necklace.",
    "We will paint, put fish in a row and blow out candles.",
    "We will find colours and the animals that live in the water.",
    "We will sort things by their colour and feed the pets.",
    "We will join colours and find the animals that fly.",
    "We will paint a traffic light, a boat and a house.",
]

THEMES = ["#48c9b0", "#5dade2", "#af7ac5", "#f5b041", "#ec7063"]


def lessons():
    out = []
    for n in range(1, LESSON_COUNT + 1):
        out.append({
            "number": n,
            "set": n,
            "title": TITLES[n - 1],
            "theme": THEMES[(n - 1) % len(THEMES)],
            "goal": GOALS[n - 1],
        })
    return out
