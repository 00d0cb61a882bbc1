"""The starter volume an author copies (`tadpole --new-volume DIR`): the
launcher, offering its one lesson; that lesson's menu, story, exploration,
sticker scene and practice task, as the demo's lesson 1 has them, and a chain
of four games that shows one of each common mechanic; the six feedback movies,
each with its sound, and the shared sounds. Games the lesson's own set
does not have borrow another row (`params.borrow`, by set and kind or by the
row's name), as an author's lesson would.
"""

import games
import lessons as L
from svg import INK, doc
from svg import text as svg_text

# game<k> of the starter's chain: (lesson of the demo volume, its game index,
# the row it plays when that is not the starter lesson's own).
CHAIN = [
    (1, 0, None),                              # linking pairs
    (1, 1, None),                              # painting with a palette
    (2, 0, {"set": 2, "kind": "game1"}),       # toggling pictures
    (2, 2, "link-after-picker"),               # linking behind a colour picker, by its row's name
]


def lessons(all_lessons):
    """Only the first lesson."""
    return all_lessons[:1]


def games_plan(folder):
    """The starter lesson's game movies and intro texts, replacing the demo's."""
    movies, texts = {}, {}
    for i, (lesson, index, borrow) in enumerate(CHAIN):
        task = games.GAMES[lesson][index]
        movie = games.game_movie(i, len(CHAIN), task)
        if borrow:
            movie.params = dict(movie.params, borrow=borrow)
        movies["%s/game%d.movie" % (folder, i + 1)] = movie
        texts["%s/Sounds/Game%d_Intro.mp3" % (folder, i + 1)] = task["intro"]
    return movies, texts


def offer_only(launcher, lessons):
    """The launcher offers the lessons the volume holds: the pads of the
    others and both page buttons (one page holds them all) are hidden, and
    their numbers and ripples left out."""
    held = {lesson["number"] for lesson in lessons}
    hidden = {"btn%d" % (n - 1) for n in range(1, 11) if n not in held} | {"btnPage0", "btnPage1"}
    ripples = {"mc%d" % (n - 1) for n in range(1, 11) if n not in held}
    placements = []
    for p in launcher.root.placements:
        if p.get("name") in ripples:
            continue
        if p.get("name") in hidden:
            p["visible"] = False
        placements.append(p)
    launcher.root.placements = placements
    page_art = launcher.symbols["PageArt"]["timeline"]
    page_art["placements"] = [p for p in page_art["placements"]
                              if not (p.get("art", "").startswith("number") and int(p["art"][6:]) not in held)
                              and p.get("art") not in ("heading11", "pageShown")]
    # The heading says what the page holds.
    shown = sorted(held)
    what = "lesson %d" % shown[0] if len(shown) == 1 else "lessons %d\u2013%d" % (shown[0], shown[-1])
    launcher.arts["heading1"] = {"svg": doc(700, 60, svg_text(350, 46, "Volume %d \u00b7 %s" % (L.VOLUME, what), 40, INK))}
    used = {p.get("art") for s in launcher.symbols.values() for p in s["timeline"].get("placements", [])}
    used |= {p.get("art") for p in launcher.root.placements}
    launcher.arts = {k: v for k, v in launcher.arts.items() if k in used}
