"""Practice screens of sorting into bins: items `a1` … dragged onto bins
`b1` … . Item art is centred on its origin, so a shrunk item stays where it
was dropped."""

import pictures as pic
from colours import BLUE, GREEN, RED, YELLOW
from practice_shared import centred, dot_card
from svg import INK, doc, ellipse, rect


def item(m, n, art_id, drawing, size, x, y):
    sym = m.states("Item%d" % n, [centred(m, art_id, size, size, pic.scaled(drawing, size))])
    m.root.place(40 + n, symbol=sym, name="a%d" % n, x=x, y=y)


def basket(colour):
    return doc(280, 220, rect(4, 40, 272, 176, colour, 30, INK, 6) + ellipse(140, 44, 136, 30, "#fdfefe", INK, 5))


def sort_by_colour(m):
    """Set 1: the red, yellow and green things into the basket of their colour."""
    bins = [RED, YELLOW, GREEN]
    for k, colour in enumerate(bins, start=1):
        m.root.place(10 + k, symbol=m.states("Bin%d" % k, [m.art("bin%d" % k, basket(colour))]), name="b%d" % k,
                     x=80 + (k - 1) * 410, y=340)
    things = [(pic.apple(RED), 1), (pic.sun(YELLOW), 2), (pic.leaf(GREEN), 3), (pic.chick(YELLOW), 2),
              (pic.frog(GREEN), 3), (pic.ladybird(RED), 1)]
    for n, (drawing, _) in enumerate(things, start=1):
        item(m, n, "thing%d" % n, drawing, 110, 180 + (n - 1) * 180, 190)
    return {"answer": [[n for n, (_, b) in enumerate(things, start=1) if b == k] for k in (1, 2, 3)]}


def fish_in_ponds(m):
    """Set 4: as many fish in each pond as it shows dots; a fish gets small in the water."""
    counts = [5, 3, 2]
    for k, n in enumerate(counts, start=1):
        m.root.place(10 + k, symbol=m.states("Pond%d" % k, [m.art("pond%d" % n, dot_card(n, BLUE))]),
                     name="b%d" % k, x=100 + (k - 1) * 380, y=330)
    for n in range(1, 11):
        item(m, n, "fish", pic.fish(BLUE), 90, 110 + (n - 1) * 118, 170 + (n % 2) * 40)
    return {"answer": counts}


def flowers_in_pot(m):
    """Set 6: two of the three carrots into the basket with two dots."""
    m.root.place(11, symbol=m.states("Pot", [m.art("pot2", dot_card(2, RED))]), name="b1", x=720, y=280)
    for n in range(1, 4):
        item(m, n, "carrot", pic.carrot(), 130, 220 + (n - 1) * 160, 300)
    return {"answer": [2]}
