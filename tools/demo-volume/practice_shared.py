"""Practice screens that run one shared mechanic: one function per screen,
each placing its elements on the movie's root and returning its params."""

import art as A
import pictures as pic
from colours import BLUE, GREEN, RED, YELLOW
from game_basic import link, link_screen
from game_kit import WAND, tool_button
from movie import Movie, Timeline, text  # noqa: F401 (Movie for practice.py)
from svg import INK, circle, doc, ellipse, group, inset_rect, path, polygon, rect, simple_shape


def centred(m, art_id, w, h, body):
    """An art whose origin is its centre, so a piece snapped onto a slot covers it."""
    return m.art(art_id, doc(w, h, body), x=-w / 2, y=-h / 2)


def piece(m, name, art_id, w, h, body, depth, x, y, frames=None):
    sym = m.states(name.capitalize() + "Sym", frames or [centred(m, art_id, w, h, body)])
    m.root.place(depth, symbol=sym, name=name, x=x, y=y)


def join_babies(m):
    """Set 2: join each animal to the same animal on the other side."""
    task = link("", "meadow",
                [(("cat", pic.cat), ("cat", pic.cat)), (("dog", pic.dog), ("dog", pic.dog)),
                 (("rabbit", pic.rabbit), ("rabbit", pic.rabbit)),
                 (("monkey", pic.monkey), ("monkey", pic.monkey)),
                 (("mouse", pic.mouse), ("mouse", pic.mouse))],
                [2, 4, 0, 1, 3], "")
    return link_screen(m, task)


def dot_card(n, colour):
    """A basket tag showing n dots: the count the child can see without reading."""
    body = inset_rect(240, 190, "#fdebd0", 26, "#a0522d", 6)
    body += path("M20 60 H220 L200 180 H40 Z", "#d35400", INK, 3)
    for k in range(n):
        body += circle(45 + k * 38, 30, 15, colour, INK, 2)
    return doc(240, 190, body)


def fill_baskets(m):
    """Set 3: put as many apples in each basket as it shows dots."""
    counts = [3, 4, 5, 3]
    for i, n in enumerate(counts):
        m.root.place(10 + i, symbol=m.states("Basket%d" % i, [m.art("basket%d" % n, dot_card(n, RED))]),
                     name="area%d" % i, x=60 + i * 300, y=330)
    apple = m.art("apple", doc(64, 64, pic.scaled(pic.apple(RED), 64)), x=-32, y=-32)
    sym = m.states("Apple", [apple])
    for k in range(15):
        m.root.place(30 + k, symbol=sym, name="btn%d" % k, x=120 + k * 70, y=170 + (k % 2) * 70)
    return {"answer": counts}


def fill_shapes(m):
    """Set 5: each shape into its hole; the star fits nowhere."""
    holes = ["circle", "square", "triangle"]
    for i, kind in enumerate(holes):
        slot = centred(m, "hole_" + kind, 150, 150, simple_shape(kind, "#566573", 150))
        m.root.place(10 + i, symbol=m.states("Hole%d" % i, [slot]), name="area%d" % i,
                     x=340 + i * 300, y=200)
    order = ["triangle", "star", "circle", "square"]  # pieces btn0 ... btn3
    colours = [YELLOW, "#ff8fab", RED, BLUE]
    for j, kind in enumerate(order):
        piece(m, "btn%d" % j, "piece_" + kind, 150, 150, simple_shape(kind, colours[j], 150), 30 + j,
              250 + j * 260, 460)
    return {"answer": [order.index(kind) for kind in holes]}


def number_card(m, name, depth, x, y, label_colour="#ffffff", box=False):
    """A card (or box) with its text child `txt`, which the mechanic writes."""
    w, h = (170, 170) if box else (120, 120)
    fill = "#fdfefe" if box else "#5dade2"
    look = centred(m, name + "_look", w, h, rect(4, 4, w - 8, h - 8, fill, 24, INK, 5))
    tl = Timeline()
    tl.place(1, art=look)
    tl.place(2, text=text("", 72, INK if box else label_colour, "center", w - 20, 90), name="txt",
             x=-(w - 20) / 2, y=-45, mouse=False)
    m.root.place(depth, symbol=m.symbol(name.capitalize() + "Card", tl), name=name, x=x, y=y)


def how_many(m, groups, labels):
    """Sets 7 and 8: count each group and drag its number into the box below it."""
    answer = []
    for b, (drawing, n) in enumerate(groups):
        x0 = 250 + b * 520 if len(groups) > 1 else 640
        for k in range(n):
            m.root.place(5 + b * 10 + k, art=m.art("count%d_%d" % (b, k), doc(90, 90, pic.scaled(drawing(), 90))),
                         x=x0 - n * 50 + k * 100, y=110, mouse=False)
        number_card(m, "area%d" % b, 40 + b, x0, 330, box=True)
        answer.append(str(n))
    for c in range(len(labels)):
        number_card(m, "btn%d" % c, 50 + c, 640 - (len(labels) - 1) * 80 + c * 160, 520)
    return {"labels": [str(v) for v in labels], "answer": answer}


def count_ducks(m):
    return how_many(m, [(lambda: pic.chick(YELLOW), 3)], [2, 3, 4, 5])


def count_two(m):
    return how_many(m, [(lambda: pic.apple(RED), 4), (lambda: pic.fish(BLUE), 2)], [1, 2, 3, 4, 5])


def tap_fish(m):
    """Set 9: the wand, then every fish; a tapped picture gets a ring (frame 1)."""
    pictures = [(pic.fish, True), (lambda: pic.whale(BLUE), False), (pic.fish, True),
                (lambda: pic.frog(GREEN), False), (lambda: pic.ladybird(RED), False), (pic.fish, True)]
    answer = []
    for i, (drawing, marked) in enumerate(pictures):
        face = pic.scaled(drawing(), 120, 20, 20)
        plain = m.art("sea%d" % i, A.card(face, 160, 160))
        ringed = m.art("sea%d_on" % i, A.card(face + pic.ring(80, 80, 68), 160, 160, border="#ff9f1a"))
        m.root.place(10 + i, symbol=m.states("Sea%d" % i, [ringed, plain]), name="btn%d" % i,
                     x=260 + (i % 3) * 280, y=110 + (i // 3) * 230)
        answer.append(1 if marked else 2)
    tool_button(m, "wand", WAND, 40, 260)
    return {"answer": answer}


def clouds_in_sky(m):
    """Set 10: the three clouds go onto the places in the sky; the grass places
    stay empty. The sky places are holes of deep blue, each with a dashed cloud
    in it; the grass places are patches of meadow with a flower, so the two
    differ in colour, in shape and in what they hold, not in an outline alone."""
    cloud = ellipse(80, 60, 70, 40, "#ffffff", INK, 4) + circle(55, 45, 30, "#ffffff") + circle(100, 40, 34, "#ffffff")
    ghost = (ellipse(80, 62, 58, 32, "#ffffff", opacity=0.35) + circle(60, 50, 24, "#ffffff", opacity=0.35)
             + circle(96, 46, 27, "#ffffff", opacity=0.35))
    sky_band = doc(A.W, A.H, rect(200, 86, 900, 152, "#5dade2", 40))
    meadow = doc(A.W, A.H, path("M0 420 Q320 380 640 410 T1280 400 V600 H0 Z", "#58d68d"),
                 "".join(path("M%d 600 l8 -22 l8 22" % x, "#45b36b") for x in range(10, A.W, 46)))
    m.root.place(3, art=m.art("sky_band", sky_band), mouse=False)
    m.root.place(4, art=m.art("meadow", meadow), mouse=False)
    for i in range(6):
        if i < 3:
            body = (ellipse(80, 60, 74, 46, "#2e86c1", "#ffffff", 5).replace("/>", " stroke-dasharray='14 9'/>")
                    + ghost)
        else:
            body = (ellipse(80, 60, 74, 46, "#1e8449", "#145a32", 4, opacity=0.55)
                    + group("translate(56 28)", pic.scaled(pic.flower("#f1948a"), 48)))
        slot = centred(m, "place%d" % i, 160, 120, body)
        m.root.place(10 + i, symbol=m.states("Place%d" % i, [slot]), name="area%d" % i,
                     x=400 + (i % 3) * 250 if i < 3 else 300 + (i % 3) * 340, y=162 if i < 3 else 490)
    for j in range(3):
        piece(m, "btn%d" % j, "cloud", 160, 120, cloud, 30 + j, 110, 150 + j * 150)
    return {"answer": [[0, 1, 2], [0, 1, 2], [0, 1, 2], [], [], []]}


def hoop(colour):
    return doc(300, 300, circle(150, 150, 140, colour, INK, 5, opacity=0.45))


def sort_colours(m):
    """Set 12: each picture into the hoop of its colour."""
    hoops = [RED, YELLOW, GREEN]
    for k, colour in enumerate(hoops):
        m.root.place(10 + k, symbol=m.states("Hoop%d" % k, [m.art("hoop%d" % k, hoop(colour))]),
                     name="area%d" % k, x=90 + k * 380, y=90)
    pictures = [(pic.apple, RED, 0), (pic.leaf, GREEN, 2), (pic.sun, YELLOW, 1),
                (pic.ladybird, RED, 0), (pic.chick, YELLOW, 1), (pic.frog, GREEN, 2)]
    for i, (drawing, colour, _) in enumerate(pictures):
        piece(m, "btn%d" % i, "sort%d" % i, 100, 100, pic.scaled(drawing(colour), 100), 30 + i,
              240 + i * 150, 480)
    return {"answer": [where for _, _, where in pictures]}


def drawing_board(m):
    """Set 13: free drawing: a white board, four colours and four pen sizes."""
    m.root.place(5, symbol=m.states("Board", [m.art("board", doc(900, 460, inset_rect(900, 460, "#ffffff", 24,
                                                                                "#95a5a6", 5)))]),
                 name="mcBoard", x=190, y=110)
    palette = Timeline()
    for k, colour in enumerate(["#ff0000", "#ffff00", "#0066ff", "#00ff00"]):
        look = m.states("Colour%d" % k, [m.art("colour%d" % k, doc(80, 80, circle(40, 40, 34, colour, INK, 4))),
                                         m.art("colour%d_on" % k, doc(80, 80, circle(40, 40, 34, colour, INK, 4)
                                                                      + pic.ring(40, 40, 36, "#ff9f1a", 6)))])
        palette.place(1 + k, symbol=look, name="btnC%d" % k, y=k * 100)
    m.root.place(20, symbol=m.symbol("ColourBoard", palette), name="mcColorBoard", x=1120, y=120)
    sizes = Timeline()
    for k, r in enumerate([5, 7, 10, 15]):
        dot = circle(40, 40, r * 1.5, INK)
        look = m.states("Size%d" % k, [m.art("size%d" % k, doc(80, 80, rect(2, 2, 76, 76, "#fdfefe", 16, INK, 3) + dot)),
                                       m.art("size%d_on" % k, doc(80, 80, rect(3, 3, 74, 74, "#fff3b0", 16,
                                                                               "#ff9f1a", 6) + dot))])
        sizes.place(1 + k, symbol=look, name="btnL%d" % (k + 1), y=k * 100)
    m.root.place(21, symbol=m.symbol("Sizes", sizes), name="region", x=70, y=120)
    pen = m.art("pen", doc(60, 60, polygon([(0, 0), (18, 6), (6, 18)], INK) + path("M12 12 L53 53", "none", "#f5b041",
                                                                                     10, cap="round")))
    m.root.place(60, symbol=m.states("Pen", [pen]), name="mcPen", x=-100, y=-100, mouse=False)
    return {}


def bug_shadow(drawing):
    return pic.scaled(drawing("#2c3e50"), 120, 15, 15)


def bugs_home(m):
    """Set 19: each little animal onto its own shadow."""
    animals = [lambda c: pic.ladybird(c), lambda c: pic.frog(c), lambda c: pic.chick(c), lambda c: pic.fish(c)]
    colours = [RED, GREEN, YELLOW, BLUE]
    for i, drawing in enumerate(animals):
        slot = centred(m, "shadow%d" % i, 150, 150, rect(2, 2, 146, 146, "#fdfefe", 20, "#95a5a6", 4)
                       + bug_shadow(drawing))
        m.root.place(10 + i, symbol=m.states("Shadow%d" % i, [slot]), name="area%d" % i, x=250 + i * 260, y=200)
    order = [2, 0, 3, 1]  # piece j shows animal order[j]
    for j, a in enumerate(order):
        piece(m, "btn%d" % j, "bug%d" % a, 150, 150, pic.scaled(animals[a](colours[a]), 120, 15, 15), 30 + j,
              250 + j * 260, 470)
    return {"answer": [order.index(i) for i in range(4)]}


BALLOON = "M60 10 Q110 10 110 70 Q110 130 60 150 Q10 130 10 70 Q10 10 60 10 Z"


def colour_balloons(m):
    """Set 20: paint each balloon the colour of its ribbon."""
    palette = [("red", "#ff0000"), ("yellow", "#ffff00"), ("blue", "#00ffff")]
    wanted = [0, 1, 2, 1, 0, 2]
    for i, k in enumerate(wanted):
        x = 170 + i * 160
        ribbon = path("M60 150 Q40 190 60 230", "none", palette[k][1], 10, cap="round")
        m.root.place(10 + i, art=m.art("ribbon%d" % i, doc(120, 240, ribbon + path("M60 150 Q40 190 60 230", "none",
                                                                                   INK, 2))), x=x, y=120, mouse=False)
        body = m.art("balloon", doc(120, 160, path(BALLOON, "#ffffff")))
        m.root.place(20 + i, symbol=m.states("Balloon", [body]), name="btnA%d" % i, x=x, y=120)
        m.root.place(30 + i, art=m.art("balloon_line", doc(120, 160, path(BALLOON, "none", INK, 4)
                                                           + ellipse(40, 50, 10, 18, "#ffffff", opacity=0.6))),
                     x=x, y=120, mouse=False)
    for k, (word, colour) in enumerate(palette):
        # Frame 2 shows the pot chosen.
        sym = m.states("Paint%d" % k, [m.art("paint%d" % k, A.pot(colour, False)),
                                       m.art("paint%d_on" % k, A.pot(colour, True))])
        m.root.place(50 + k, symbol=sym, name="btnC%d" % k, x=430 + k * 150, y=410)
    return {"answer": wanted}
