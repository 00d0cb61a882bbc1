"""The movies around the activity screens: the launcher, a lesson menu and
the feedback animations.

Elements that code finds by name are clips (symbols) whose art sits with its
top left at the element's origin. Inside the feedback animations the moving
parts are centred on their origin instead, so that they grow and turn about
their middle.
"""

import math

import art as A
import pictures as pic
from frame import FPS, H, W
from movie import Movie, Timeline, key, text
from svg import INK, circle, doc, ellipse, group, inset_rect, path, polygon, rect, star
from svg import text as svg_text


# Lesson menu

ENTRIES = [("a1", "Story", A.icon_story, "#e74c3c"), ("a2", "Explore", A.icon_explore, "#3498db"),
           ("a3", "Games", A.icon_games, "#27ae60"), ("a4", "Practice", A.icon_practice, "#f39c12")]


def menu_movie(lesson):
    m = Movie()
    r = m.root
    r.place(1, art=m.art("backdrop", A.theme_backdrop(lesson["theme"])))
    badge = doc(130, 130, circle(65, 65, 60, "#ffffff", lesson["theme"], 8),
                svg_text(65, 88, str(lesson["number"]), 64, INK))
    r.place(2, art=m.art("badge", badge), x=300, y=34, mouse=False)
    r.place(3, text=text("Lesson %d" % lesson["number"], 56, INK, "left", 600, 70), x=450, y=36, mouse=False)
    r.place(4, text=text(lesson["title"], 34, "#1b2631", "left", 700, 46), x=454, y=108, mouse=False)
    for i, (name, word, icon, colour) in enumerate(ENTRIES):
        sym = m.states("Entry%d" % (i + 1), [m.art(name, A.entry_card(icon(), word, colour))])
        r.place(10 + i, symbol=sym, name=name, x=90 + i * 280, y=220)
    r.place(20, symbol=m.states("BackButton", [m.art("back", A.round_button("#e67e22", A.ICONS["home"], 96))]),
            name="btnBack", x=28, y=28)
    r.place(21, symbol=m.states("Goal", [m.art("goal", A.goal_badge())]), name="mubiao", x=1110, y=540)
    host = m.empty_clip("Host")
    holder = Timeline()
    holder.place(1, symbol=host, name="host")
    r.place(100, symbol=m.symbol("Container", holder), name="container")
    return m


# Home screen

LESSON_SLOTS = [(165 + 200 * (i % 5), 170 + 230 * (i // 5)) for i in range(10)]
ASIDE_SLOTS = [(1320 + 60 * i, 20) for i in range(4)]  # btn10 ... btn13: off the stage, inert


PAGE_BUTTONS = [(480, 630), (660, 630)]

# Each lesson's topic, as a picture on its pad.
TOPICS = {1: pic.cat, 2: lambda: pic.frog("#58d68d"), 3: lambda: pic.whale("#3498db"),
          4: lambda: pic.apple("#e74c3c"), 5: pic.star_icon, 6: lambda: pic.flower("#f1948a"), 7: pic.banana,
          8: lambda: pic.chick("#f4d03f"), 9: pic.fish, 10: lambda: pic.sun("#f4d03f"), 11: pic.monkey,
          12: pic.mouse, 13: pic.car, 14: lambda: pic.paint_pot("#e74c3c"), 15: pic.note,
          16: lambda: pic.leaf("#e67e22"), 17: pic.rainbow, 18: pic.house, 19: lambda: pic.ladybird("#e74c3c"),
          20: pic.balloon}


def _page(m, tl, frame, first, volume, depth=1):
    """One page of the page art: its heading, the numbers on the pads, and a
    glow behind the page button of the page shown."""
    px, py = PAGE_BUTTONS[first // 10]
    glow = m.art("pageShown", doc(164, 88, rect(4, 4, 156, 80, "#ffffff", 40, "#f4d03f", 6, opacity=0.85)))
    tl.place(depth + 20, art=glow, x=px - 12, y=py - 12, frm=frame, mouse=False)
    heading = m.art("heading%d" % first, doc(700, 60, svg_text(350, 46, "Volume %d \u00b7 lessons %d\u2013%d"
                                                              % (volume, first, first + 9), 40, INK)))
    tl.place(depth, art=heading, x=290, y=48, frm=frame, mouse=False)
    for i, (x, y) in enumerate(LESSON_SLOTS):
        n = first + i
        # The number under the lesson's topic picture, so a child who cannot
        # read numbers yet finds a lesson again by its picture.
        topic = TOPICS.get(n)
        badge = (circle(75, 48, 33, "#ffffff", "#2e7d32", 3) + pic.scaled(topic(), 50, 50, 23)) if topic else ""
        number = m.art("number%d" % n, doc(150, 150, badge, svg_text(70, 130 if topic else 98, str(n), 48, "#ffffff")
                                            .replace("<text ", "<text stroke='#1e6b35' stroke-width='6' "
                                                     "paint-order='stroke' ")))
        tl.place(depth + 1 + i, art=number, x=x, y=y, frm=frame, mouse=False)


def launcher_movie(lessons, volume):
    m = Movie(cls="Index", stage={"width": W, "height": H, "fps": FPS, "background": "#2e86c1"})
    r = m.root
    r.place(1, art=m.art("pond", A.pond_backdrop()), mouse=False)
    # Water rings under the pads: a decoration, not a score (nothing is kept).
    ripple = m.states("Ripple", [m.art("ripple", doc(44, 20, ellipse(22, 10, 20, 8, "none", "#d6eaf8", 2.5)
                                                     + ellipse(22, 10, 11, 4, "none", "#d6eaf8", 2)))])
    pads = [m.art("pad%d" % k, doc(150, 150, pic.scaled(pic.lily_pad(c), 150))) for k, c in
            enumerate(("#58b368", "#45a35a"))]
    slots = LESSON_SLOTS + ASIDE_SLOTS
    for i, (x, y) in enumerate(slots):
        r.place(10 + i, symbol=ripple, name="mc%d" % i, x=x + 53, y=y + 146)
        sym = m.states("Pad%d" % (i % 2), [pads[i % 2]])
        r.place(30 + i, symbol=sym, name="btn%d" % i, x=x, y=y)
    menu = Timeline(22)
    menu.stop_on_first()
    _page(m, menu, 2, 1, volume)
    _page(m, menu, 22, 11, volume)
    r.place(50, symbol=m.symbol("PageArt", menu), name="mcMenu", mouse=False)
    for i, (x, y) in enumerate(PAGE_BUTTONS):
        # The button shows the lessons its page holds. The player writes the
        # volume and page ("2-1") into txt; that means nothing to a child, so
        # the field stays hidden.
        page = Timeline()
        page.place(1, art=m.art("page%d" % i, doc(140, 64, rect(2, 6, 136, 56, "#1a5276", 28),
                                                 rect(2, 2, 136, 56, "#f4d03f", 28, "#ffffff", 4),
                                                 svg_text(70, 43, "%d–%d" % (10 * i + 1, 10 * i + 10), 30,
                                                          INK))))
        page.place(2, text=text("Page", 30, INK, "center", 140, 44), name="txt", y=8, mouse=False, visible=False)
        r.place(60 + i, symbol=m.symbol("PageButton%d" % i, page), name="btnPage%d" % i, x=x, y=y)
    r.place(62, symbol=m.states("ExitButton", [m.art("exit", A.round_button("#e74c3c", A.ICONS["close"], 80))]),
            name="btnExit", x=1180, y=16)
    r.place(70, symbol=m.empty_clip("Lessons"), name="lesContainer")
    logo = doc(200, 70, inset_rect(200, 70, "#ffffff", 35, "#2e86c1", 4),
               pic.scaled(pic.tadpole(), 60, 10, 5), svg_text(128, 46, "Tadpole", 30, "#2e86c1"))
    r.place(80, symbol=m.states("Logo", [m.art("logo", logo)]), name="mcLogo", x=1064, y=10)
    r.place(90, symbol=_intro2(m, volume), name="mcIntro2", visible=False)
    r.place(100, symbol=_intro1(m, volume), name="mcIntro1")
    return m


def _intro1(m, volume):
    """The title card: a tadpole swims across while it shows."""
    card = doc(W, H, A.vgrad("t", "#1b4f72", "#2e86c1"), rect(0, 0, W, H, "url(#t)"),
               svg_text(640, 330, "Tadpole", 120, "#ffffff"),
               svg_text(640, 410, "Volume %d" % volume, 44, "#aed6f1"))
    tl = Timeline(24)
    tl.place(1, art=m.art("intro_card", card), to=24)
    swimmer = m.states("Swimmer", [m.art("swimmer", doc(160, 160, pic.scaled(pic.tadpole("#f9e79f"), 160)),
                                         x=-80, y=-80)])
    tl.place(2, symbol=swimmer, x=240, y=540, to=24,
             keys=[key(12, x=640, y=520, rotation=-8), key(24, x=1040, y=540, rotation=0)])
    return m.symbol("Intro1", tl)


def _intro2(m, volume):
    """The second intro variant: a cloud with the volume number and a close button."""
    inner = Timeline()
    inner.place(1, text=text(str(volume), 72, "#2e86c1", "center", 200, 90), name="txt")
    cloud = Timeline()
    cloud.place(1, art=m.art("cloud", doc(420, 240, ellipse(210, 140, 200, 90, "#ffffff"),
                                          circle(140, 100, 80, "#ffffff"), circle(270, 100, 95, "#ffffff"))))
    cloud.place(2, symbol=m.symbol("CloudText", inner), name="mc", x=110, y=90)
    tl = Timeline()
    tl.place(1, art=m.art("intro2_bg", doc(W, H, rect(0, 0, W, H, "#85c1e9"))))
    tl.place(2, symbol=m.symbol("Cloud", cloud), name="mcCloud", x=430, y=220)
    tl.place(3, symbol=m.states("CloseButton", [m.art("close", A.round_button("#e74c3c", A.ICONS["close"], 80))]),
             name="btn", x=1160, y=40)
    return m.symbol("Intro2", tl)


# Feedback animations: each plays once from frame 1 to its last frame; the
# player removes it when the last frame shows.

def _centred(m, art_id, size, body):
    return m.art(art_id, doc(size, size, body), x=-size / 2, y=-size / 2)


def _words(tl, depth, words, frames, start, colour="#ffffff", y=500):
    tl.place(depth, text=text(words, 56, colour, "center", 600, 76), x=340, y=y, to=frames, alpha=0,
             keys=[key(start, tween=False, alpha=0), key(start + 6, alpha=1)])


def _words_panel(m, tl, depth, frames, colour):
    tl.place(depth, art=m.art("panel", doc(600, 90, inset_rect(600, 90, colour, 45, "#ffffff", 5))),
             x=340, y=493, to=frames, alpha=0, keys=[key(8, tween=False, alpha=0), key(14, alpha=1)])


def cheer_star(m, n, words):
    tl = m.root
    tl.frames = n
    burst = _centred(m, "burst", 400, "".join(
        path("M200 200 L%s Z" % pt, "#fff3b0", opacity=0.9) for pt in _burst_points(200, 200, 200, 12)))
    tl.place(1, art=burst, x=640, y=320, to=n, scaleX=0.3, scaleY=0.3,
             keys=[key(20, scaleX=1.3, scaleY=1.3, rotation=30), key(n, scaleX=1.4, scaleY=1.4, rotation=40)])
    big = _centred(m, "star", 260, star(130, 136, 124, "#f1c40f", "#d68910", 6)
                   + circle(100, 120, 10, INK) + circle(160, 120, 10, INK)
                   + path("M104 156 Q130 180 156 156", "none", INK, 7, cap="round"))
    tl.place(2, art=big, x=640, y=320, to=n, scaleX=0.1, scaleY=0.1, rotation=-120,
             keys=[key(12, scaleX=1.2, scaleY=1.2, rotation=8), key(18, scaleX=0.95, scaleY=0.95, rotation=0),
                   key(24, scaleX=1.05, scaleY=1.05), key(n, scaleX=1, scaleY=1)])
    _words_panel(m, tl, 3, n, "#27ae60")
    _words(tl, 4, words, n, 8)


def _burst_points(cx, cy, r, n):
    out = []
    for i in range(n):
        a, b = math.radians(i * 360.0 / n - 6), math.radians(i * 360.0 / n + 6)
        out.append("%.1f %.1f L%.1f %.1f" % (cx + r * math.cos(a), cy + r * math.sin(a),
                                             cx + r * math.cos(b), cy + r * math.sin(b)))
    return out


def cheer_confetti(m, n, words):
    tl = m.root
    tl.frames = n
    colours = ["#e74c3c", "#f1c40f", "#2ecc71", "#3498db", "#9b59b6", "#e67e22"]
    for i in range(18):
        c = colours[i % len(colours)]
        body = rect(4, 10, 32, 20, c, 4) if i % 2 else circle(20, 20, 14, c)
        piece = _centred(m, "bit%d" % i, 40, body)
        a = math.radians(i * 20 + 5)
        dist = 230 + 40 * (i % 3)
        tx, ty = 640 + dist * math.cos(a), 330 + dist * 0.8 * math.sin(a)
        tl.place(1 + i, art=piece, x=640, y=330, to=n, scaleX=0.4, scaleY=0.4,
                 keys=[key(16, x=round(tx), y=round(ty), scaleX=1.2, scaleY=1.2, rotation=200),
                       key(n, x=round(tx), y=round(ty + 60), rotation=360, alpha=0.2)])
    popper = _centred(m, "smile", 220, circle(110, 110, 100, "#f9e79f", "#f1c40f", 8)
                      + circle(78, 92, 11, INK) + circle(142, 92, 11, INK)
                      + path("M66 128 Q110 176 154 128 Z", "#e74c3c", INK, 5, join="round"))
    tl.place(30, art=popper, x=640, y=320, to=n, scaleX=0.2, scaleY=0.2,
             keys=[key(10, scaleX=1.1, scaleY=1.1), key(16, scaleX=1, scaleY=1)])
    _words_panel(m, tl, 31, n, "#8e44ad")
    _words(tl, 32, words, n, 8)


def cheer_sun(m, n, words):
    tl = m.root
    tl.frames = n
    rays = "".join(polygon([(160 + 150 * math.cos(a), 160 + 150 * math.sin(a)),
                            (160 + 96 * math.cos(a - 0.2), 160 + 96 * math.sin(a - 0.2)),
                            (160 + 96 * math.cos(a + 0.2), 160 + 96 * math.sin(a + 0.2))], "#f39c12")
                   for a in (math.radians(i * 30) for i in range(12)))
    tl.place(1, art=_centred(m, "rays", 320, rays), x=640, y=300, to=n, scaleX=0.3, scaleY=0.3,
             keys=[key(10, scaleX=1, scaleY=1, rotation=30), key(n, scaleX=1.05, scaleY=1.05, rotation=120)])
    face = _centred(m, "face", 200, circle(100, 100, 96, "#f7dc6f", "#f39c12", 6)
                    + path("M60 84 Q72 70 84 84 M116 84 Q128 70 140 84", "none", INK, 8, cap="round")
                    + circle(56, 118, 12, "#f5b7b1") + circle(144, 118, 12, "#f5b7b1")
                    + path("M64 120 Q100 162 136 120", "none", INK, 8, cap="round"))
    tl.place(2, art=face, x=640, y=300, to=n, scaleX=0.2, scaleY=0.2,
             keys=[key(10, scaleX=1.15, scaleY=1.15), key(16, scaleX=1, scaleY=1), key(24, scaleX=1.06, scaleY=1.06),
                   key(n, scaleX=1, scaleY=1)])
    _words_panel(m, tl, 3, n, "#e67e22")
    _words(tl, 4, words, n, 8)


def cheer_thumb(m, n, words):
    tl = m.root
    tl.frames = n
    hand = _centred(m, "thumb", 240,
                    rect(62, 100, 40, 110, "#3498db", 8, INK, 4)
                    + path("M100 110 L118 40 Q126 14 146 26 Q156 34 150 60 L142 104 L192 104 Q214 106 210 130 "
                           "L198 196 Q194 212 176 212 L100 212 Z", "#f5cba7", INK, 5, join="round")
                    + path("M150 140 H200 M150 170 H196", "none", INK, 4, cap="round"))
    tl.place(3, art=hand, x=640, y=600, to=n, rotation=-20, alpha=0.3,
             keys=[key(10, y=320, rotation=0, alpha=1), key(14, scaleX=1.15, scaleY=1.15),
                   key(18, scaleX=1, scaleY=1), key(24, rotation=-6), key(30, rotation=4), key(n, rotation=0)])
    for i, (dx, dy) in enumerate(((-170, -110), (170, -120), (-200, 40), (200, 30))):
        sparkle = _centred(m, "sparkle%d" % i, 60, star(30, 30, 28, "#f1c40f", None, None, 10, 4))
        tl.place(10 + i, art=sparkle, x=640 + dx, y=320 + dy, to=n, scaleX=0.2, scaleY=0.2, alpha=0,
                 keys=[key(10 + 2 * i, tween=False, alpha=1),
                       key(18 + 2 * i, scaleX=1.2, scaleY=1.2, rotation=90), key(n, scaleX=0.8, scaleY=0.8)])
    _words_panel(m, tl, 20, n, "#2980b9")
    _words(tl, 21, words, n, 8)


def fail_cloud(m, n, words):
    tl = m.root
    tl.frames = n
    cloud = _centred(m, "cloud", 300, ellipse(150, 170, 130, 70, "#ecf0f1", "#95a5a6", 5)
                     + circle(100, 140, 60, "#ecf0f1") + circle(180, 120, 74, "#ecf0f1")
                     + ellipse(150, 180, 124, 58, "#ecf0f1")
                     + circle(118, 150, 9, INK) + circle(182, 150, 9, INK)
                     + path("M126 186 Q150 198 174 186", "none", INK, 6, cap="round"))
    tl.place(1, art=cloud, x=640, y=320, to=n, alpha=0,
             keys=[key(6, alpha=1), key(12, x=600, rotation=-5), key(18, x=680, rotation=5),
                   key(24, x=620, rotation=-3), key(n, x=640, rotation=0)])
    _words_panel(m, tl, 2, n, "#5d6d7e")
    _words(tl, 3, words, n, 8)


def fail_owl(m, n, words):
    tl = m.root
    tl.frames = n
    owl = _centred(m, "owl", 260, ellipse(130, 150, 90, 100, "#a0522d", INK, 5)
                   + ellipse(130, 170, 56, 64, "#f5deb3")
                   + polygon([(52, 70), (70, 20), (96, 60)], "#a0522d", INK, 4)
                   + polygon([(208, 70), (190, 20), (164, 60)], "#a0522d", INK, 4)
                   + circle(98, 110, 30, "#ffffff", INK, 4) + circle(162, 110, 30, "#ffffff", INK, 4)
                   + circle(104, 114, 12, INK) + circle(156, 114, 12, INK)
                   + polygon([(120, 136), (140, 136), (130, 154)], "#f39c12", INK, 3))
    tl.place(1, art=owl, x=640, y=330, to=n, scaleX=0.6, scaleY=0.6,
             keys=[key(6, scaleX=1, scaleY=1), key(12, rotation=-12), key(18, rotation=10),
                   key(24, rotation=-6), key(n, rotation=0)])
    arrow = _centred(m, "again", 90, circle(45, 45, 42, "#9b59b6")
                     + group("translate(-1 -1)", A.ICONS["restart"]))
    tl.place(2, art=arrow, x=820, y=220, to=n, alpha=0,
             keys=[key(8, tween=False, alpha=0), key(12, alpha=1), key(n, rotation=-360)])
    _words_panel(m, tl, 3, n, "#5d6d7e")
    _words(tl, 4, words, n, 8)


# name -> (animation, its frames, the words it shows and says, its sound).
# The cheers chime before their words, the fails play two soft notes: a
# child who cannot read still hears which it was.
FEEDBACK = {
    "dui1": (cheer_star, 36, "Great!", "Cheer1", "chime"),
    "dui2": (cheer_confetti, 40, "Well done!", "Cheer2", "chime"),
    "dui3": (cheer_sun, 36, "Super!", "Cheer3", "chime"),
    "dui4": (cheer_thumb, 36, "Yes! You did it!", "Cheer4", "chime"),
    "cuo1": (fail_cloud, 30, "Try again!", "Fail1", "soft"),
    "cuo2": (fail_owl, 30, "Have another go!", "Fail2", "soft"),
}


def feedback_sound(name):
    """The mp3 (in the shared sound folder) that the feedback movie plays."""
    return FEEDBACK[name][3]


def feedback_cue(name):
    _, _, words, _, cue = FEEDBACK[name]
    return (cue, words)


def feedback_plan(name, shared):
    """The feedback movie, as a function of the sounds' lengths: it plays its
    sound from frame 1 and lasts until the sound has ended, since the player
    removes the movie (and stops its sound) on its last frame."""
    draw, frames, words, sound, _ = FEEDBACK[name]

    def make(lengths):
        ms = lengths["%s/Sounds/%s.mp3" % (shared, sound)]
        n = max(frames, math.ceil(ms * FPS / 1000.0) + 3)
        m = Movie()
        m.sounds = {"cue": "../Sounds/%s.mp3" % sound}
        draw(m, n, words)
        # Its words are the only ones heard: whatever was being said stops.
        m.root.act(1, "stopAllSounds")
        m.root.act(1, {"sound": "cue"})
        return m
    return make
