"""The creation family: each lesson's sticker scene (tanmi2). `btnMenu` opens
a panel of stickers down the right-hand side; a press on one hangs a copy on
the finger. The number of stickers is the lesson set's (SOURCES); lessons 10
and 15 play the sticker book of sets 12 and 20."""

import art as A
import pictures as pic
import scenery as S
from colours import BLUE, GREEN, RED, YELLOW
from frame import standard_buttons
from movie import Timeline, text
from svg import INK, doc, path, polygon, rect, star

SOURCES = {1: 6, 2: 20, 3: 10, 4: 15, 5: 10, 6: 8, 7: 9, 8: 11, 9: 5, 11: 5, 12: 12, 13: 7, 14: 2, 16: 5,
           17: 5, 18: 2, 19: 8, 20: 10}
BORROW = {10: 12, 15: 20}

EXTRA = [lambda: pic.sun(YELLOW), lambda: pic.star_icon("#f1c40f"), lambda: pic.leaf(GREEN),
         lambda: pic.apple(RED), lambda: pic.raindrop(BLUE), lambda: pic.ladybird(RED), lambda: pic.chick(YELLOW),
         pic.fish, lambda: pic.frog(GREEN), pic.carrot, pic.banana, pic.cheese, pic.bone, pic.rabbit, pic.cat,
         pic.dog, pic.mouse, pic.monkey, lambda: pic.whale(BLUE), pic.lily_pad]

PANEL_X, COVER_H, STICKER, ROW = 1070, 600, 84, 100
BOOK = star(46, 46, 26, "#ffe066", "#ffffff", 3) + rect(22, 66, 48, 8, "#ffffff", 4)
TURN = (path("M30 60 A20 20 0 1 1 62 60", "none", "#ffffff", 9, cap="round")
        + polygon([(52, 66), (72, 56), (70, 78)], "#ffffff"))


def _stickers(number, count):
    cast = S.look(number)["cast"]
    pool = cast + [d for d in EXTRA if d not in cast]
    return [pool[i % len(pool)] for i in range(count)]


def _panel(m, drawings):
    rows = (len(drawings) + 1) // 2
    height = max(COVER_H - 20, 30 + ROW * rows)
    panel = Timeline()
    bg_art = m.art("panel_bg", doc(200, height, rect(0, 0, 200, height, "#fdf2e9", 24, "#f5b041", 5)))
    panel.place(1, symbol=S.still(m, "PanelBg", bg_art), name="bg")
    for i, drawing in enumerate(drawings):
        art = m.art("sticker%d" % i, doc(STICKER, STICKER, pic.scaled(drawing(), STICKER)))
        sym = m.symbol("Sticker%d" % i, Timeline().to_json() | {"placements": [{"depth": 1, "art": art}]},
                       cls="Sticker%d" % i)
        panel.place(10 + i, symbol=sym, name="btn%d" % i, x=12 + 96 * (i % 2), y=20 + ROW * (i // 2))
    cover = m.art("cover", doc(200, COVER_H, rect(0, 0, 200, COVER_H, "#ffffff", opacity=0)))
    m.root.place(40, symbol=S.still(m, "Cover", cover), name="mcCover", x=PANEL_X, y=0, mouse=False)
    frame_art = m.art("menu_frame", doc(220, COVER_H + 10, rect(3, 3, 214, COVER_H + 4, "none", 28, "#e67e22", 6)))
    m.root.place(41, symbol=S.still(m, "MenuFrame", frame_art), name="menu", x=PANEL_X - 10, y=-5, mouse=False)
    m.root.place(42, symbol=m.symbol("Panel", panel), name="panelHost", x=PANEL_X, y=0)
    # The bottom bar hides the panel's lower part and keeps presses there from it.
    bar = m.art("bar", doc(240, 130, rect(0, 0, 240, 130, "#b9e8d3", 20)))
    m.root.place(50, art=bar, x=PANEL_X - 20, y=COVER_H)


def creation_movie(lesson):
    number, set_ = lesson["number"], lesson["set"]
    played = BORROW.get(set_, set_)
    m, _ = S.screen_movie(lesson, "tanmi2", played)
    S.title(m, "Make your own picture!")
    m.root.place(20, symbol=m.empty_clip("Scene"), name="host")
    _panel(m, _stickers(number, SOURCES[played]))
    m.root.place(60, symbol=S.still(m, "MenuButton", m.art("menu_button", A.round_button("#e84393", BOOK, 104))),
                 name="btnMenu", x=930, y=604)
    m.root.place(61, symbol=S.still(m, "RotateButton", m.art("rotate_button", A.round_button("#00a8a8", TURN))),
                 name="btnRotate", x=820, y=612)
    m.root.place(62, text=text("stickers", 22, INK, "center", 130, 28), x=917, y=578, mouse=False)
    standard_buttons(m, ["btnReturn", "btnIntro", "btnRestart", "btnPrev"])
    return m


def plan(lesson, folder):
    """The lesson's sticker scene and its intro text, by path."""
    texts = {folder + "/Sounds/TanMi2_Intro.mp3":
             "Tap the pink star button, then drag stickers onto the picture."}
    return {folder + "/tanmi2.movie": creation_movie(lesson)}, texts
