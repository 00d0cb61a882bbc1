"""Colour-fill screens: regions `btnA<i>` tinted with the colour of the palette
tile `btnC<k>` last chosen, and the paint-by-frames screen whose palette is
`btnC<k>` too. A small "copy me" picture shows the colours to use; a region
that may take any colour shows rainbow stripes there, one that must stay
white shows white.
"""

import art as A
from movie import text
from svg import INK, doc, group, inset_rect, rect

ANY = -1    # key entry: any colour will do
BLANK = -2  # key entry: leave it white


def fill(title, backdrop, palette, regions, intro, decor=None, hint_scale=0.36):
    """palette = [(word, "#rrggbb")], exactly the row's colours in order;
    regions = [(shape, x, y, w, h, colour word or ANY or BLANK)] where
    shape(fill, stroke, width) draws the region in its w x h box; decor =
    (svg body, x, y, w, h) drawn under the regions and in the hint."""
    return {"kind": "fill", "title": title, "backdrop": backdrop, "palette": palette,
            "regions": regions, "intro": intro, "decor": decor, "hint_scale": hint_scale}


def _rainbow(w, h):
    stripe = h / 4.0
    return "".join(rect(0, i * stripe, w, stripe + 1, c)
                   for i, c in enumerate(["#e74c3c", "#f1c40f", "#2ecc71", "#3498db"]))


def _palette_tiles(m, palette, x0, y0, columns=2, scale=0.8):
    for k, (word, colour) in enumerate(palette):
        sym = m.states("Tile%d" % k, [m.art("tile%d" % k, A.pot(colour, False)),
                                      m.art("tile%d_on" % k, A.pot(colour, True))])
        m.root.place(50 + k, symbol=sym, name="btnC%d" % k, x=x0 + (k % columns) * 110,
                     y=y0 + (k // columns) * 110, scaleX=scale, scaleY=scale)


def fill_screen(m, task):
    palette, regions = task["palette"], task["regions"]
    words = [w for w, _ in palette]
    answer = []
    left, top = min(r[1] for r in regions), min(r[2] for r in regions)
    right = max(r[1] + r[3] for r in regions)
    bottom = max(r[2] + r[4] for r in regions)
    s = task["hint_scale"]
    hint = ""
    if task["decor"]:
        body, x, y, w, h = task["decor"]
        m.root.place(2, art=m.art("decor", doc(w, h, body)), x=x, y=y, mouse=False)
        left, top = min(left, x), min(top, y)
        right, bottom = max(right, x + w), max(bottom, y + h)
        hint += group("translate(%s %s)" % (x - left, y - top), body)
    for i, (shape, x, y, w, h, colour) in enumerate(regions):
        region = m.art("region%d" % i, doc(w, h, shape("#ffffff", None, None)))
        m.root.place(10 + i, symbol=m.states("Region%d" % i, [region]), name="btnA%d" % i, x=x, y=y)
        # The outline stays ink-coloured above the tinted region.
        m.root.place(30 + i, art=m.art("outline%d" % i, doc(w, h, shape("none", INK, 4))), x=x, y=y,
                     mouse=False)
        if colour == ANY:
            answer.append(ANY)
            body = ("<defs><clipPath id='c%d'>%s</clipPath></defs>" % (i, shape("#000", None, None))
                    + "<g clip-path='url(#c%d)'>%s</g>" % (i, _rainbow(w, h)) + shape("none", INK, 4))
        elif colour == BLANK:
            answer.append(BLANK)
            body = shape("#ffffff", INK, 4)
        else:
            answer.append(words.index(colour))
            body = shape(dict(palette)[colour], INK, 4)
        hint += group("translate(%s %s)" % (x - left, y - top), body)
    hw, hh = (right - left) * s + 24, (bottom - top) * s + 24
    m.root.place(3, art=m.art("hint", doc(hw, hh, inset_rect(hw, hh, "#ffffff", 16, "#7f8c8d", 3),
                                          group("translate(12 12) scale(%s)" % s, hint))),
                 x=1240 - hw, y=90, mouse=False)
    m.root.place(4, text=text("Copy me!", 26, INK, "center", hw, 36), x=1240 - hw, y=90 + hh + 4,
                 mouse=False)
    _palette_tiles(m, palette, 1240 - 2 * 110 + 14, 90 + hh + 50)
    return {"answer": answer}


def paint_v3(title, backdrop, palette, pictures, intro):
    """Paint by frames with the palette `btnC0` …: pictures = [(word, drawing, colour word)]."""
    return {"kind": "paint_v3", "title": title, "backdrop": backdrop, "palette": palette,
            "pictures": pictures, "intro": intro}


def paint_v3_screen(m, task):
    palette = task["palette"]
    names = [n for n, _ in palette]
    answer = []
    for i, (word, drawing, colour) in enumerate(task["pictures"]):
        frames = [m.art("pic%d_blank" % i, A.paint_card(drawing, "#ffffff", word))]
        frames += [m.art("pic%d_%s" % (i, n), A.paint_card(drawing, c, word)) for n, c in palette]
        m.root.place(10 + i, symbol=m.states("Picture%d" % i, frames + frames[:1]), name="btn%d" % i,
                     x=200 + i * 300, y=150)
        answer.append(names.index(colour) + 2)
    for k, (word, colour) in enumerate(palette):
        sym = m.states("Pot%d" % k, [m.art("pot%d" % k, A.pot(colour, False)),
                                     m.art("pot%d_on" % k, A.pot(colour, True))])
        m.root.place(50 + k, symbol=sym, name="btnC%d" % k, x=900, y=110 + k * 200)
    return {"answer": answer}


KINDS = {"fill": fill_screen, "paint_v3": paint_v3_screen}
