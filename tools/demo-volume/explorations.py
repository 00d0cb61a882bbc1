"""The exploration family: each lesson's exploration screen (tanmi1), hot
spots a child wants to tap, each answering with movement and sound. The
elements of each lesson set follow its row (docs/variants.md); lesson 17
plays set 12's row. Lesson 18's pen-colouring exploration is not written yet.
"""

import practice_pen as P
import scenery as S
from frame import standard_buttons
from movie import Timeline, key
from svg import INK, circle, doc, inset_rect, path, rect

SOND = "Sounds/TanMi1_Sond.mp3"
BORROW = {17: 12}
NOT_YET = set()
PEN = 18  # the pen-colouring exploration
NO_INTRO = {1, 10, 11, 12}
SILENCE = {4, 8, 13, 14, 16, 19}  # btnIntro quietens everything


def _row_x(count, j, spacing, size):
    return 640 - (count - 1) * spacing / 2 + j * spacing - size / 2


def _cards(m, prefix, first, drawings, y=300, size=150, spacing=210):
    """Trigger cards prefix+first …, in a row; returns their centres."""
    centres = []
    for j, drawing in enumerate(drawings):
        name = "%s%d" % (prefix, first + j)
        x = _row_x(len(drawings), j, spacing, size)
        m.root.place(10 + j, symbol=S.still(m, "Card_" + name, S.card(m, "card_" + name, drawing, size)),
                     name=name, x=x, y=y)
        centres.append((x + size / 2, y + size / 2))
    return centres


def _jumpers(m, prefix, first, drawings, centres, depth=30, into=None):
    """Clips over the cards that jump when played, empty on frame 1."""
    for j, (drawing, (cx, cy)) in enumerate(zip(drawings, centres)):
        name = "%s%d" % (prefix, first + j)
        sym = S.jumper(m, "Jump_" + name, drawing, 140)
        (into or m.root).place(depth + j, symbol=sym, name=name, x=cx, y=cy - 10, mouse=False)


def _states(m, name, drawings, x=440, y=110, size=400):
    """A big picture in the middle that changes with its frame (frame 1: the
    first drawing, faded)."""
    arts = [m.art("%s_state%d" % (name, k),
                  doc(size, size, inset_rect(size, size, "#ffffff", 40, "#f5b041", 8, opacity=0.85),
                      S.pic.scaled(d(), size - 80, 40, 40)))
            for k, d in enumerate(drawings)]
    m.root.place(20, symbol=S.frames_clip(m, "States_" + name, arts), name=name, x=x, y=y, mouse=False)


def _labelled(m, name, labels, drawings, x=640, y=160, seg=14):
    """A clip with one short jump per label; each stops at its end."""
    tl = Timeline(1 + seg * len(labels))
    tl.stop_on_first()
    tl.labels = {label: 2 + seg * j for j, label in enumerate(labels)}
    for j, drawing in enumerate(drawings):
        start, end = 2 + seg * j, 1 + seg * (j + 1)
        art = S.picture(m, "%s_seg%d" % (name, j), drawing, 200, centred=True)
        tl.place(1 + j, art=art, frm=start, to=end, y=80,
                 keys=[key(start + seg // 2, y=-40, rotation=180, scaleX=1.3, scaleY=1.3),
                       key(end, y=80, rotation=360, scaleX=1, scaleY=1)])
        tl.act(end, "stop")
    m.root.place(20, symbol=m.symbol("Labelled_" + name, tl), name=name, x=x, y=y, mouse=False)


def _pairs(m, cast, prefix, count, target="b", into=None):
    drawings = cast[:count]
    centres = _cards(m, prefix, 1, drawings)
    if into:
        holder = Timeline()
        _jumpers(m, target, 1, drawings, centres, into=holder)
        m.root.place(30, symbol=m.symbol("Holder", holder), name=into, mouse=False)
    else:
        _jumpers(m, target, 1, drawings, centres)


def _sunrise(m):
    """A sun that climbs over the sky and, at its 80th frame, turns the sky
    clip holding it to its second frame: a rainbow comes out."""
    sun = S.picture(m, "rising_sun", lambda: S.pic.sun("#f9d71c"), 90, centred=True)
    climb = Timeline(80)
    climb.place(1, art=sun, to=80, x=-60, y=200, keys=[key(80, x=180, y=40, rotation=90)])
    climb.act(80, {"parentGotoAndStop": 2})
    climb.act(80, "stop")
    rainbow = m.art("rainbow", doc(300, 150, "".join(
        "<path d='M%d 150 A%d %d 0 0 1 %d 150' fill='none' stroke='%s' stroke-width='14'/>"
        % (10 + 14 * k, 140 - 14 * k, 140 - 14 * k, 290 - 14 * k, c)
        for k, c in enumerate(["#e74c3c", "#f39c12", "#f1c40f", "#2ecc71", "#3498db"]))))
    sky = Timeline(2)
    sky.stop_on_first()
    sky.place(1, symbol=m.symbol("Climb", climb), name="sun", to=2)
    sky.place(2, art=rainbow, frm=2, to=2, y=40)
    m.root.place(5, symbol=m.symbol("Sky", sky), name="sky", x=60, y=80, mouse=False)


def _shows(m, cast, count):
    centres = _cards(m, "a", 1, cast[:count], y=380)
    for j, (cx, cy) in enumerate(centres):
        art = S.bubble(m, "secret%d" % (j + 1), cast[(j + 2) % len(cast)], 150)
        m.root.place(30 + j, symbol=S.still(m, "Secret%d" % (j + 1), art), name="b%d" % (j + 1),
                     x=cx - 75, y=cy - 300, mouse=False)


def _slots(m, cast):
    """Set 19: three friends to drag to their shadows; the key follows the art."""
    order = [2, 0, 1]  # slot i shows the shadow of piece order[i]
    for i, p in enumerate(order):
        art = m.art("slot%d" % i, doc(160, 160, rect(4, 4, 152, 152, "#ffffff", 24, "#7f8c8d", 5, opacity=0.5),
                                      "<g opacity='0.3'>%s</g>" % S.pic.scaled(cast[p](), 120, 20, 20)))
        m.root.place(10 + i, symbol=S.still(m, "Slot%d" % i, art), name="area%d" % i, x=300 + 260 * i, y=110)
    for p in range(3):
        sym = S.still(m, "Piece%d" % p, S.card(m, "piece%d" % p, cast[p], 140))
        m.root.place(20 + p, symbol=sym, name="btn%d" % p, x=320 + 260 * p, y=420)
    return {"answer": order}


def _layout(m, set_, cast):
    """Places the set's elements; returns (params, narration count, uses sond)."""
    if set_ in (12, 16, 13, 11):
        _pairs(m, cast, "d" if set_ == 11 else "a", {12: 3, 16: 2, 13: 4, 11: 2}[set_])
        return None, 0, True
    if set_ == 1:
        _pairs(m, cast, "a", 3, into="mc")
        _sunrise(m)
        return None, 0, True
    if set_ in (4, 8):
        _shows(m, cast, 5 if set_ == 4 else 2)
        return None, 0, set_ == 4
    if set_ == 2:
        centres = _cards(m, "btnT", 0, cast)
        _jumpers(m, "mc", 0, cast, centres)
        return None, 5, False
    if set_ == 9:
        _cards(m, "btnT", 0, [S.jump_icon], y=430)
        _jumpers(m, "mc", 0, cast[:3], [(340, 250), (640, 220), (940, 250)])
        return None, 1, False
    if set_ == 3:
        m.root.place(10, symbol=S.still(m, "Go", S.card(m, "go", S.jump_icon, 150, border="#27ae60")),
                     name="btnT0", x=980, y=420)
        m.root.place(20, symbol=S.jumper(m, "Big", cast[0], 300, frames=36, empty_first=False), name="mc",
                     x=560, y=360, mouse=False)
        return None, 0, False
    if set_ == 20:
        # A party, unlike the story's jumping star: bunting across the sky, the
        # monkey dancing, and a balloon button on the left that sets it off.
        m.root.place(5, art=m.art("bunting", _bunting()), mouse=False)
        m.root.place(10, symbol=S.still(m, "Go", S.card(m, "go", lambda: S.pic.balloon("#e74c3c"), 150,
                                                      border="#e84393")),
                     name="btn", x=140, y=400)
        m.root.place(20, symbol=S.jumper(m, "Big", cast[3], 300, frames=36, empty_first=False), name="mc",
                     x=720, y=370, mouse=False)
        return None, 0, False
    if set_ in (5, 10, 15):
        count = {5: 2, 10: 2, 15: 4}[set_]
        prefix, first = ("a", 1) if set_ == 10 else ("btnT", 0)
        _cards(m, prefix, first, cast[1:1 + count], y=420, size=120, spacing=170)
        _states(m, "mc", [cast[0]] + cast[1:1 + count], x=490, y=100, size=300)
        return None, count if set_ == 15 else 0, set_ == 10
    if set_ == 7:
        _cards(m, "btnT", 0, cast, y=440, size=130, spacing=190)
        _labelled(m, "mc", ["lb_%d" % i for i in range(5)], cast)
        return None, 1, False
    if set_ == 14:
        _cards(m, "a", 1, cast[:2], y=430)
        _labelled(m, "zhi", ["f1", "f2"], cast[:2])
        return None, 0, True
    if set_ == 6:
        centres = _cards(m, "a", 1, cast[:2])
        _jumpers(m, "b", 2, cast[1:2], centres[1:])
        return None, 2, False
    if set_ == 19:
        return _slots(m, cast), 0, False
    raise ValueError("no exploration layout for lesson set %d" % set_)


def _bunting():
    """Little flags on a string across the top of the stage."""
    flags = "".join(path("M%d %d l36 0 l-18 40 Z" % (x, 112 + 10 * ((x // 60) % 2)), c, INK, 2)
                    for x, c in zip(range(40, 1240, 60), ["#e74c3c", "#f1c40f", "#3498db", "#2ecc71", "#e84393"] * 5))
    return doc(S.W, S.H, path("M20 110 Q640 150 1260 110", "none", INK, 3), flags)


def _flower(colour):
    petals = "".join(circle(45 + 22 * dx, 45 + 22 * dy, 18, colour, INK, 3)
                     for dx, dy in ((0, -1), (1, 0), (0, 1), (-1, 0)))
    return petals + circle(45, 45, 14, "#f4d03f", INK, 3)


def _butterfly(colour):
    wings = (path("M45 45 C10 0 0 40 20 60 C30 70 40 60 45 45 Z", colour, INK, 3)
             + path("M45 45 C80 0 90 40 70 60 C60 70 50 60 45 45 Z", colour, INK, 3))
    return wings + rect(41, 30, 8, 40, INK, 4)


def pen_garden(m):
    """Set 18: a garden of eighteen flowers and butterflies, coloured with the pen."""
    colours = [P.WHITE, "#e74c3c", "#f1c40f", "#9b59b6"]
    P.pen_and_tray(m, colours, x=30, y=140)
    P.pots(m, colours, 1150, 110, 110)
    for i in range(18):
        row, col = divmod(i, 6)
        shape = _flower if (row + col) % 2 == 0 else _butterfly
        P.part(m, "b%d" % (i + 1), 10 + i, colours, 0, shape, 90, 90, 230 + col * 150, 110 + row * 150)


def exploration_movie(lesson):
    set_ = lesson["set"]
    played = BORROW.get(set_, set_)
    if played == PEN:
        m, _ = S.screen_movie(lesson, "tanmi1", played)
        S.title(m, "Colour the garden")
        pen_garden(m)
        standard_buttons(m, ["btnReturn", "btnIntro", "btnRestart", "btnNext"])
        return m, 0, False
    m, look = S.screen_movie(lesson, "tanmi1", played)
    S.title(m, "Tap and see!" if played != 19 else "Find the shadows")
    params, narrations, sond = _layout(m, played, look["cast"])
    if params:
        m.params = params
    if sond:
        m.sounds = {"sond": SOND}
    buttons = ["btnReturn"] + ([] if played in NO_INTRO else ["btnIntro"]) + ["btnRestart"]
    if played == 19:
        buttons.append("btnCheck")
    standard_buttons(m, buttons + ["btnNext"])
    return m, narrations, sond


SOUND_WORDS = ["Boing!", "Wheee!", "Hooray!", "Pop pop!", "Yippee!"]


def narration(played, names):
    """What the exploration of a lesson says: (its task in one sentence, the
    numbered narrations its hot spots play, in order). `names` are the cast's."""
    if played == 18:
        return "Pick up the pen, dip it in a pot and colour the flowers and the butterflies.", []
    if played == 19:
        return "Drag each friend onto its shadow, then press the tick.", []
    if played == 1:
        return "Tap %s to make them jump." % S.listed(names[:3]), []
    if played in (12, 16, 13, 11, 14):
        return "Tap each picture to make it jump.", []
    if played in (4, 8):
        return "Tap a picture to see its secret.", []
    if played == 2:
        return ("Tap each picture to make it jump.",
                ["Look, the %s is jumping!" % n for n in names])
    if played == 9:
        return ("Tap the green arrow to make %s jump." % S.listed(names[:3]),
                ["Look, they are all jumping!"])
    if played == 3:
        return "Tap the green arrow to make the %s jump." % names[0], []
    if played == 20:
        return "Tap the balloon to make the %s dance." % names[3], []
    if played in (5, 10):
        return "Tap a little picture to see it big.", []
    if played == 15:
        return "Tap a little picture to see it big.", ["This is the %s." % n for n in names[1:5]]
    if played == 7:
        return "Tap a picture to make it jump up high.", ["Up it goes!"]
    if played == 6:
        return ("Tap the %s and the %s." % (names[0], names[1]),
                ["This is the %s." % names[0], "Look, the %s is jumping!" % names[1]])
    raise ValueError("no exploration narration for lesson set %d" % played)


def plan(lesson, folder):
    """The lesson's exploration movie and its sounds' texts, by path."""
    if lesson["set"] in NOT_YET:
        return {}, {}
    movie, narrations, sond = exploration_movie(lesson)
    played = BORROW.get(lesson["set"], lesson["set"])
    task, numbered = narration(played, S.look(lesson["number"])["names"])
    if len(numbered) != narrations:
        raise ValueError("lesson %d's exploration plays %d narrations, %d are written"
                         % (lesson["number"], narrations, len(numbered)))
    texts = {folder + "/Sounds/TanMi1_Intro.mp3": task}
    for k, words in enumerate(numbered, 1):
        texts[folder + "/Sounds/TanMi1_Sd%d.mp3" % k] = words
    if sond:
        texts[folder + "/" + SOND] = SOUND_WORDS[lesson["number"] % len(SOUND_WORDS)]
    return {folder + "/tanmi1.movie": movie}, texts
