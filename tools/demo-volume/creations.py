"""The creation family: each lesson's sticker scene (tanmi2). `btnMenu`, which
shows three of the lesson's stickers, opens a panel of stickers down the
right-hand side; a press on one hangs a copy on the finger. The number of stickers is the lesson set's (SOURCES); lessons 10
and 15 play the sticker book of sets 12 and 20."""

import art as A
import pictures as pic
import scenery as S
from colours import BLUE, GREEN, RED, YELLOW
from frame import standard_buttons
from movie import Timeline
from svg import doc, group, inset_rect, path, polygon, rect

SOURCES = {1: 6, 2: 20, 3: 10, 4: 15, 5: 10, 6: 8, 7: 9, 8: 11, 9: 5, 11: 5, 12: 12, 13: 7, 14: 2, 16: 5,
           17: 5, 18: 2, 19: 8, 20: 10}
BORROW = {10: 12, 15: 20}

EXTRA = [lambda: pic.sun(YELLOW), lambda: pic.star_icon("#f1c40f"), lambda: pic.leaf(GREEN),
         lambda: pic.apple(RED), lambda: pic.raindrop(BLUE), lambda: pic.ladybird(RED), lambda: pic.chick(YELLOW),
         pic.fish, lambda: pic.frog(GREEN), pic.carrot, pic.banana, pic.cheese, pic.bone, pic.rabbit, pic.cat,
         pic.dog, pic.mouse, pic.monkey, lambda: pic.whale(BLUE), pic.lily_pad]

# The panel stands on the stage's right, inside it and above the bottom bar,
# with every sticker in view (two columns, or three for a big book), so it
# never has to scroll.
PANEL_RIGHT, PANEL_TOP, PANEL_BOTTOM, COVER_H, STICKER = 1268, 12, 588, 600, 84
# A turning arrow round a tilted card: what the rotate button does to a
# sticker, told apart from the restart button's circular arrow.
TURN = (rect(30, 30, 32, 32, "#ffffff", 6, opacity=0.95).replace("<rect ", "<rect transform='rotate(20 46 46)' ")
        + path("M18 40 A28 28 0 0 1 62 18", "none", "#ffffff", 7, cap="round")
        + polygon([(58, 8), (74, 20), (56, 28)], "#ffffff"))


def _stickers(number, count):
    cast = S.look(number)["cast"]
    pool = cast + [d for d in EXTRA if d not in cast]
    return [pool[i % len(pool)] for i in range(count)]


def _grid(count):
    """Columns, row height and the size stickers show at in the panel."""
    columns = 2 if count <= 12 else 3
    rows = (count + columns - 1) // columns
    row = min(100, (PANEL_BOTTOM - PANEL_TOP - 16) // rows)
    return columns, row, min(STICKER, row - 10)


def _panel(m, drawings):
    columns, row, shown = _grid(len(drawings))
    width = 16 + columns * (shown + 12)
    height = PANEL_BOTTOM - PANEL_TOP
    panel_x = PANEL_RIGHT - width
    panel = Timeline()
    bg_art = m.art("panel_bg", doc(width, height, inset_rect(width, height, "#fdf2e9", 24, "#f5b041", 5)))
    panel.place(1, symbol=S.still(m, "PanelBg", bg_art), name="bg", y=PANEL_TOP)
    for i, drawing in enumerate(drawings):
        art = m.art("sticker%d" % i, doc(STICKER, STICKER, pic.scaled(drawing(), STICKER)))
        sym = m.symbol("Sticker%d" % i, Timeline().to_json() | {"placements": [{"depth": 1, "art": art}]},
                       cls="Sticker%d" % i)
        # Shown smaller in a big book; a copy takes the sticker's own size.
        scale = shown / float(STICKER)
        panel.place(10 + i, symbol=sym, name="btn%d" % i, x=14 + (shown + 12) * (i % columns),
                    y=PANEL_TOP + 10 + row * (i // columns) + (row - shown) / 2, scaleX=scale, scaleY=scale)
    cover = m.art("cover", doc(width, COVER_H, rect(0, 0, width, COVER_H, "#ffffff", opacity=0)))
    m.root.place(40, symbol=S.still(m, "Cover", cover), name="mcCover", x=panel_x, y=0, mouse=False)
    frame_art = m.art("menu_frame", doc(width + 8, height + 8, inset_rect(width + 8, height + 8, "none", 28,
                                                                          "#e67e22", 5)))
    m.root.place(41, symbol=S.still(m, "MenuFrame", frame_art), name="menu", x=panel_x - 4, y=PANEL_TOP - 4,
                 mouse=False)
    m.root.place(42, symbol=m.symbol("Panel", panel), name="panelHost", x=panel_x, y=0)


def _book_icon(drawings):
    """The sticker button's face: three of the lesson's stickers fanned on a
    sheet, so the child sees where the stickers are before anything opens."""
    sheet = rect(18, 20, 56, 56, "#ffffff", 10, "#fce4ec", 3)
    faces = "".join(group("translate(%d %d) rotate(%d 17 17)" % (x, y, r), pic.scaled(d(), 34))
                    for d, (x, y, r) in zip(drawings, [(12, 14, -14), (46, 14, 12), (29, 44, 0)]))
    return sheet + faces


def creation_movie(lesson):
    number, set_ = lesson["number"], lesson["set"]
    played = BORROW.get(set_, set_)
    m, _ = S.screen_movie(lesson, "tanmi2", played)
    S.title(m, "Make your own picture!")
    m.root.place(20, symbol=m.empty_clip("Scene"), name="host")
    stickers = _stickers(number, SOURCES[played])
    _panel(m, stickers)
    m.root.place(60, symbol=S.still(m, "MenuButton", m.art("menu_button",
                                                           A.round_button("#e84393", _book_icon(stickers), 104))),
                 name="btnMenu", x=930, y=604)
    m.root.place(61, symbol=S.still(m, "RotateButton", m.art("rotate_button", A.round_button("#00a8a8", TURN))),
                 name="btnRotate", x=820, y=612)
    standard_buttons(m, ["btnReturn", "btnIntro", "btnRestart", "btnPrev"])
    return m


def plan(lesson, folder):
    """The lesson's sticker scene and its intro text, by path."""
    texts = {folder + "/Sounds/TanMi2_Intro.mp3":
             "Tap the pink sticker button, then drag stickers onto the picture."}
    return {folder + "/tanmi2.movie": creation_movie(lesson)}, texts
