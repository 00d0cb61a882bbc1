"""Practice screens of shape matching: each item `a<n>` goes onto the place of
its own kind. The places `b<n>` are instances of the same picture symbols
(`mc1` …), made invisible by the screen; the backdrop shows a grey shadow
where each one lies, so the child sees where things go."""

import pictures as pic
from colours import BLUE, GREEN, RED, YELLOW
from movie import Timeline
from svg import INK, doc, ellipse, path, rect

SHADOW = "#7f8c8d"


def kinds(m, drawings, size):
    """One symbol per kind, class mc1 … , centred on its origin; and its shadow art."""
    for k, drawing in enumerate(drawings, start=1):
        tl = Timeline()
        tl.place(1, art=m.art("kind%d" % k, doc(size, size, pic.scaled(drawing(None), size)),
                              x=-size / 2, y=-size / 2))
        m.symbol("Kind%d" % k, tl, cls="mc%d" % k)


def place_all(m, size, drawings, targets, items):
    """targets / items: [(kind, x, y)]; shadows drawn under the targets."""
    kinds(m, drawings, size)
    for n, (k, x, y) in enumerate(targets, start=1):
        m.root.place(5 + n, art=m.art("shadow%d" % k, doc(size, size, pic.scaled(drawings[k - 1](SHADOW), size)),
                                      x=-size / 2, y=-size / 2), x=x, y=y, mouse=False, alpha=0.55)
        m.root.place(20 + n, symbol="Kind%d" % k, name="b%d" % n, x=x, y=y)
    for n, (k, x, y) in enumerate(items, start=1):
        m.root.place(40 + n, symbol="Kind%d" % k, name="a%d" % n, x=x, y=y)


def tint(drawing, colour):
    return lambda fill: drawing(fill or colour)


def season_things(m):
    """Set 16: each picture onto its own shadow."""
    drawings = [tint(pic.sun, YELLOW), tint(pic.leaf, GREEN), tint(pic.raindrop, BLUE), tint(pic.apple, RED),
                tint(pic.chick, YELLOW)]
    targets = [(k, 200 + (k - 1) * 220, 220) for k in range(1, 6)]
    items = [(k, 200 + i * 220, 480) for i, k in enumerate([3, 5, 1, 4, 2])]
    place_all(m, 140, drawings, targets, items)
    return {}


def rainbow_things(m):
    """Set 17: the same task with the shadows in another order."""
    drawings = [tint(pic.whale, BLUE), tint(pic.frog, GREEN), tint(pic.ladybird, RED), tint(pic.sun, YELLOW),
                tint(pic.fish, "#e67e22")]
    targets = [(k, 200 + i * 220, 220) for i, k in enumerate([4, 1, 5, 2, 3])]
    items = [(k, 200 + i * 220, 480) for i, k in enumerate([1, 2, 3, 4, 5])]
    place_all(m, 140, drawings, targets, items)
    return {}


def cup(fill):
    return (path("M20 30 H80 L72 88 H28 Z", fill, INK, 3.5) + path("M80 42 Q98 46 94 62 Q90 74 76 72", "none", INK, 5)
            + ellipse(50, 30, 30, 6, fill, INK, 3))


def plate(fill):
    return ellipse(50, 60, 46, 26, fill, INK, 3.5) + ellipse(50, 58, 28, 14, "none", INK, 2)


def kitchen_shelf(m):
    """Set 18: cups onto the cup shadows, plates onto the plate shadows."""
    drawings = [lambda f: cup(f or "#e74c3c"), lambda f: plate(f or "#5dade2")]
    m.root.place(3, art=m.art("shelf", doc(1100, 24, rect(0, 0, 1100, 24, "#a0522d", 8))), x=90, y=290,
                 mouse=False)
    shelf = [1, 2, 1, 2, 1, 2, 1, 2, 1]
    targets = [(k, 160 + i * 120, 230) for i, k in enumerate(shelf)]
    mixed = [2, 1, 1, 2, 1, 2, 2, 1, 1]
    items = [(k, 160 + i * 120, 470) for i, k in enumerate(mixed)]
    place_all(m, 100, drawings, targets, items)
    return {}
