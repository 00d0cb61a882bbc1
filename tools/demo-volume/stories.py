"""The story family: each lesson's story screen (qingjing), a short animated
scene with narration. Lesson sets without a story class of their own borrow
the family that suits their content (BORROW)."""

import math

import scenery as S
from frame import FPS, standard_buttons
from movie import Timeline, key

# The lesson sets with a story class of their own, by family.
OWN = {1: "plain", 2: "plain", 4: "pieces", 6: "reveal", 8: "plain", 13: "plain", 19: "animation"}
# The others: the set whose story class they play.
BORROW = {3: 6, 5: 19, 7: 4, 9: 19, 10: 6, 11: 4, 12: 19, 14: 4, 15: 6, 16: 19, 17: 6, 18: 4, 20: 19}

# Each lesson's story, told in one sentence once the screen has said its task.
STORIES = [
    "The cat, the dog and their friends are going for a walk in the meadow.",
    "The frog and its friends are off to the river for a swim.",
    "The big whale and the little mouse have each found something.",
    "Five tasty things are ready for a picnic.",
    "The round sun loves to jump up high.",
    "The ladybird, the leaf and the apple have found something in the garden.",
    "The monkey has found lots of fruit for lunch.",
    "The farm animals are out for a walk.",
    "The little blue fish likes to jump out of the sea.",
    "The sun, the rain and the star each have a surprise.",
    "The animals are stretching their arms and legs.",
    "The big whale can jump up high.",
    "Everyone is on the move today.",
    "The paint pots are ready for a picture.",
    "The star, the chick and the cat have found some music.",
    "The orange leaf dances in the autumn wind.",
    "The paint pots have found the colours of the rainbow.",
    "The cat and the mouse are playing at home.",
    "The little ladybird likes to hop.",
    "The party star jumps for joy.",
]


def instruction(family, names):
    """What the child does on the story screen, in one sentence."""
    if family == "plain":
        return "Listen to the story and watch our friends go by."
    if family == "pieces":
        return "Drag the pictures anywhere you like."
    if family == "reveal":
        return "Tap %s to see what it found." % S.listed(names[:3], "or")
    return "Tap the green arrow to make the %s jump." % names[0]


TITLE = "Shared/Sounds/Qingjing_Title.mp3"


def _parade(m, cast):
    """Friends walking across the scene, round and round; the first is on the
    stage from the start, so the story never opens on an empty scene."""
    tl = Timeline(96)
    for i, drawing in enumerate(cast):
        art = S.picture(m, "walker%d" % i, drawing, 110)
        x0 = 160 - 230 * i
        tl.place(1 + i, art=art, to=96, x=x0, y=330 + 40 * (i % 2),
                 keys=[key(48, y=300 + 40 * (i % 2)), key(96, x=x0 + 1500, y=330 + 40 * (i % 2))])
    return m.symbol("Parade", tl)


def _teller(m, wait_ms):
    """Tells the story once, when the title and the task have been said."""
    frames = max(2, math.ceil(wait_ms * FPS / 1000.0))
    tl = Timeline(frames)
    tl.act(frames, {"sound": "story"})
    tl.act(frames, "stop")
    return m.symbol("Teller", tl)


def story_movie(lesson, wait_ms=1000):
    set_ = lesson["set"]
    played = set_ if set_ in OWN else BORROW[set_]
    family = OWN[played]
    m, look = S.screen_movie(lesson, "qingjing", played)
    cast = look["cast"]
    m.sounds = {"story": "Sounds/Qingjing_Story.mp3"}
    S.title(m, lesson["title"])
    m.root.place(5, symbol=_teller(m, wait_ms), name="teller", mouse=False)
    buttons = ["btnReturn", "btnIntro"]
    if family == "plain":
        m.root.place(10, symbol=_parade(m, cast), name="parade", mouse=False)
    elif family == "pieces":
        for i, drawing in enumerate(cast):
            sym = S.still(m, "Piece%d" % (i + 1), S.card(m, "piece%d" % (i + 1), drawing, 140))
            m.root.place(10 + i, symbol=sym, name="a%d" % (i + 1), x=170 + 200 * i, y=380 + 50 * (i % 2))
        buttons.append("btnRestart")
    elif family == "reveal":
        for i, drawing in enumerate(cast[:3]):
            n = i + 1
            trigger = S.still(m, "Friend%d" % n, S.card(m, "friend%d" % n, drawing, 140))
            m.root.place(10 + i, symbol=trigger, name="a%d" % n, x=90, y=100 + 165 * i)
            found = S.still(m, "Found%d" % n, S.bubble(m, "found%d" % n, cast[(i + 3) % len(cast)], 300))
            m.root.place(20 + i, symbol=found, name="b%d" % n, x=520, y=150, mouse=False)
        buttons.append("btnRestart")
    else:  # animation
        m.root.place(10, symbol=S.jumper(m, "Jumper", cast[0], 260, frames=36, empty_first=False),
                     name="mc", x=640, y=380, mouse=False)
        go = S.still(m, "GoButton", S.card(m, "go", S.jump_icon, 150, border="#27ae60"))
        m.root.place(20, symbol=go, name="a1", x=1000, y=420)
    standard_buttons(m, buttons)
    return m


def plan(lesson, folder):
    """The lesson's story movie and its sounds' texts, by path. The movie waits
    for the lengths of the title and the intro, which play first."""
    set_ = lesson["set"]
    family = OWN.get(set_) or OWN[BORROW[set_]]
    intro = folder + "/Sounds/Qingjing_Intro.mp3"
    texts = {
        folder + "/Sounds/Qingjing_Story.mp3": STORIES[lesson["number"] - 1],
        intro: instruction(family, S.look(lesson["number"])["names"]),
    }
    if family == "reveal":
        texts[folder + "/Sounds/Qingjing_Sd1.mp3"] = "Look what it found!"
    title = folder.split("/")[0] + "/" + TITLE
    pause_ms = 400  # a breath between the task and the story

    def movie(lengths):
        return story_movie(lesson, lengths[title] + lengths[intro] + pause_ms)
    return {folder + "/qingjing.movie": movie}, texts
