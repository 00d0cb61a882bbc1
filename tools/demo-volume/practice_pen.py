"""Practice screens of pen colouring: the child picks up the pen, dips it in a
pot and taps the parts of a picture. Pot k is colour k; frame k of a part
shows it in colour k, so colour 1 is white, the part's first look. Every
frame of a part carries a label, the right one "dui", so the judgement never
depends on a label inherited from an earlier frame."""

import pictures as pic
from movie import Timeline
from svg import INK, circle, doc, inset_rect, path, polygon, rect, star


def pen_symbol(m, colours):
    """The pen, one frame per colour; its tip is its origin, where it paints."""
    tl = Timeline(len(colours))
    for k, colour in enumerate(colours, start=1):
        # Drawn 4 in from the left and 6 down, so the tip's outline and the
        # round end are not cut at the art's edge; the offset keeps the tip on the origin.
        body = (polygon([(4, 66), (20, 46), (28, 54)], colour, INK, 3)
                + path("M24 50 L64 10", "none", "#f5b041", 16, cap="round")
                + path("M24 50 L64 10", "none", INK, 2))
        tl.place(1, art=m.art("pen%d" % k, doc(74, 70, body), x=-4, y=-66), frm=k, to=k)
    tl.stop_on_first()
    return m.symbol("Pen", tl)


def pots(m, colours, x, y, dy):
    for k, colour in enumerate(colours, start=1):
        art = m.art("pot%d" % k, doc(90, 84, inset_rect(90, 84, "#fdfefe", 18, INK, 3)
                                     + pic.scaled(pic.paint_pot(colour), 76, 7, 4)))
        m.root.place(40 + k, symbol=m.states("Pot%d" % k, [art]), name="a%d" % k, x=x, y=y + (k - 1) * dy)


def part(m, name, depth, colours, right, shape, w, h, x, y):
    """A part of the picture: frame k in colour k, labelled; the right colour "dui"."""
    tl = Timeline(len(colours))
    for k, colour in enumerate(colours, start=1):
        tl.place(1, art=m.art("%s_%d" % (name, k), doc(w, h, shape(colour))), frm=k, to=k)
        tl.labels["dui" if k == right else "c%d" % k] = k
    tl.stop_on_first()
    m.root.place(depth, symbol=m.symbol(name.capitalize() + "Part", tl), name=name, x=x, y=y)


def pen_and_tray(m, colours, x=40, y=120):
    """The tray `kuang` puts the pen down; the pen lies on it at home."""
    tray = m.art("tray", doc(140, 200, inset_rect(140, 200, "#d6eaf8", 22, INK, 4)
                             + rect(20, 150, 100, 30, "#aed6f1", 10)))
    m.root.place(30, symbol=m.states("Tray", [tray]), name="kuang", x=x, y=y)
    m.root.place(70, symbol=pen_symbol(m, colours), name="pen", x=x + 40, y=y + 130)


WHITE = "#ffffff"


def dress_the_child(m):
    """Set 11: colour the child's hat, shirt and trousers like the little picture."""
    colours = [WHITE, "#e74c3c", "#3498db"]
    right = {"b1": 2, "b2": 3, "b3": 2}  # hat red, shirt blue, trousers red
    pen_and_tray(m, colours)
    pots(m, colours, 1140, 150, 110)
    # The model to copy, ringed, and a second small picture beside it.
    model = (circle(60, 40, 22, "#f5cba7", INK, 3) + polygon([(34, 24), (86, 24), (60, 3)], "#e74c3c", INK, 3)
             + rect(32, 62, 56, 50, "#3498db", 8, INK, 3) + rect(36, 112, 48, 40, "#e74c3c", 6, INK, 3))
    m.root.place(20, symbol=m.states("Model", [m.art("model", doc(120, 160, model))]), name="mc1",
                 x=920, y=140, mouse=False)
    m.root.place(21, symbol=m.states("Smile", [m.art("smile", doc(80, 80, pic.scaled(pic.sun("#f1c40f"), 80)))]),
                 name="mc2", x=940, y=360, mouse=False)
    m.root.place(22, symbol=m.states("Ring", [m.art("ring", doc(180, 220, pic.ring(90, 110, 84)))]),
                 name="quan", x=890, y=110, mouse=False)
    m.root.place(10, art=m.art("face", doc(150, 150, circle(75, 75, 62, "#f5cba7", INK, 5)
                                       + circle(55, 68, 7, INK) + circle(95, 68, 7, INK)
                                       + path("M52 98 Q75 118 98 98", "none", INK, 5, cap="round"))),
                 x=465, y=135, mouse=False)
    part(m, "b1", 11, colours, right["b1"], lambda c: polygon([(8, 66), (172, 66), (90, 4)], c, INK, 5),
         180, 72, 450, 80)
    part(m, "b2", 12, colours, right["b2"], lambda c: rect(5, 5, 230, 140, c, 26, INK, 5), 240, 150, 420, 280)
    part(m, "b3", 13, colours, right["b3"], lambda c: rect(5, 5, 170, 130, c, 18, INK, 5), 180, 140, 450, 432)
    return {}


def colour_the_band(m):
    """Set 15: colour the drum, its sticks and the trumpet as you like (no check)."""
    colours = [WHITE, "#e74c3c", "#f1c40f", "#2ecc71", "#3498db", "#9b59b6"]
    pen_and_tray(m, colours)
    pots(m, colours, 1150, 88, 86)
    part(m, "b1", 11, colours, 0, lambda c: rect(5, 5, 290, 170, c, 30, INK, 5), 300, 180, 300, 300)
    part(m, "b2", 12, colours, 0, lambda c: path("M12 12 L128 188", "none", c, 22, cap="round")
         + path("M12 12 L128 188", "none", INK, 3), 140, 200, 300, 90)
    part(m, "b3", 13, colours, 0, lambda c: path("M128 12 L12 188", "none", c, 22, cap="round")
         + path("M128 12 L12 188", "none", INK, 3), 140, 200, 460, 90)
    part(m, "b4", 14, colours, 0, lambda c: polygon([(3, 60), (177, 4), (177, 156), (3, 100)], c, INK, 5),
         180, 160, 700, 300)
    m.root.place(60, symbol=m.states("Prize", [m.art("prize", doc(110, 110, star(55, 58, 50, "#f1c40f",
                                                                                "#d68910", 4)))]),
                 name="jiangli", x=900, y=100, mouse=False)
    return {}
