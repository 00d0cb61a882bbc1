"""The story family: each lesson's story screen (qingjing), a short animated
scene with narration. Lesson sets without a story class of their own borrow
the family that suits their content (BORROW)."""

import scenery as S
from frame import standard_buttons
from movie import Timeline, key

# The lesson sets with a story class of their own, by family.
OWN = {1: "plain", 2: "plain", 4: "pieces", 6: "reveal", 8: "plain", 13: "plain", 19: "animation"}
# The others: the set whose story class they play.
BORROW = {3: 6, 5: 19, 7: 4, 9: 19, 10: 6, 11: 4, 12: 19, 14: 4, 15: 6, 16: 19, 17: 6, 18: 4, 20: 19}

TELLING = {
    "plain": "Here is our story about %s. Watch our friends go by!",
    "pieces": "Here is our story about %s. Drag our friends anywhere you like.",
    "reveal": "Here is our story about %s. Tap a friend to see what it found.",
    "animation": "Here is our story about %s. Tap the big button to make our friend jump!",
}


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


def _teller(m):
    """Tells the story once, a second after the screen opens (after the title)."""
    tl = Timeline(24)
    tl.act(24, {"sound": "story"})
    tl.act(24, "stop")
    return m.symbol("Teller", tl)


def story_movie(lesson):
    set_ = lesson["set"]
    played = set_ if set_ in OWN else BORROW[set_]
    family = OWN[played]
    m, look = S.screen_movie(lesson, "qingjing", played)
    cast = look["cast"]
    m.sounds = {"story": "Sounds/Qingjing_Story.mp3"}
    S.title(m, lesson["title"])
    m.root.place(5, symbol=_teller(m), name="teller", mouse=False)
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
    """The lesson's story movie and its sounds' texts, by path."""
    set_ = lesson["set"]
    family = OWN.get(set_) or OWN[BORROW[set_]]
    texts = {
        folder + "/Sounds/Qingjing_Story.mp3": TELLING[family] % lesson["title"].lower(),
        folder + "/Sounds/Qingjing_Intro.mp3": "This is the story of %s." % lesson["title"].lower(),
    }
    if family == "reveal":
        texts[folder + "/Sounds/Qingjing_Sd1.mp3"] = "Look what our friend found!"
    return {folder + "/qingjing.movie": story_movie(lesson)}, texts
