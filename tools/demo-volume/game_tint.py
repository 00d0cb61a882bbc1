"""Screen builder for painting by tint: regions btnA0 ... are plain white
silhouettes that take the chosen colour whole, with their outline and
details drawn above them (the pointer passes through to the region). A small
coloured picture shows the child what to copy: a rainbow where any colour
will do, white where the region must stay unpainted."""

import art as A
from movie import text
from svg import INK, circle, doc, ellipse, group, inset_rect, path, polygon, rect

ANY, LEAVE = -1, -2


def tint(title, backdrop, palette, regions, intro, hint=(60, 130), hint_scale=0.3, pots=(1110, 100, 0, 120),
         scenery=None):
    """palette = colours (ints, palette order); regions = [(shape, x, y, entry)],
    entry a palette index, ANY or LEAVE. pots = x, y, dx, dy of btnC0 ...;
    scenery: an SVG document of the stage's size drawn over the regions
    (wheels, strings), never taking the pointer."""
    return {"kind": "tint", "title": title, "backdrop": backdrop, "palette": palette, "regions": regions,
            "intro": intro, "hint": hint, "hint_scale": hint_scale, "pots": pots, "scenery": scenery}


def hexed(colour):
    return "#%06x" % colour


# Shapes: (width, height, body(fill, stroke, sw)), drawn with top left at 0, 0.

def disc(d):
    return (d, d, lambda f, s, w: circle(d / 2, d / 2, d / 2 - 4, f, s, w))


def egg(wd, ht):
    return (wd, ht, lambda f, s, w: ellipse(wd / 2, ht / 2, wd / 2 - 4, ht / 2 - 4, f, s, w))


def balloon(wd=90):
    ht = wd * 1.25
    return (wd, ht, lambda f, s, w: ellipse(wd / 2, ht * 0.42, wd / 2 - 4, ht * 0.42 - 4, f, s, w)
            + polygon([(wd / 2, ht * 0.82), (wd / 2 - 9, ht - 4), (wd / 2 + 9, ht - 4)], f, s, w))


def cloud(wd=160):
    k = wd / 160.0
    return (wd, 100 * k, lambda f, s, w: group(
        "scale(%s)" % k, path("M30 88 A22 22 0 0 1 26 46 A28 28 0 0 1 76 30 A24 24 0 0 1 122 40 "
                              "A25 25 0 0 1 134 88 Z", f, s, w / k if w else None)))


def star5(d):
    from svg import star_points
    return (d, d, lambda f, s, w: polygon(star_points(d / 2, d / 2 + 3, d / 2 - 4, d / 4 - 2), f, s, w))


def box(wd, ht, r=12):
    return (wd, ht, lambda f, s, w: rect(3, 3, wd - 6, ht - 6, f, r, s, w))


def roof(wd, ht):
    return (wd, ht, lambda f, s, w: polygon([(4, ht - 4), (wd / 2, 4), (wd - 4, ht - 4)], f, s, w))


def kite(wd, ht):
    return (wd, ht, lambda f, s, w: polygon([(wd / 2, 4), (wd - 4, ht * 0.4), (wd / 2, ht - 4), (4, ht * 0.4)],
                                            f, s, w))


def leaf(wd, ht):
    return (wd, ht, lambda f, s, w: path("M%.0f %.0f Q%.0f %.0f %.0f 4 Q%.0f %.0f %.0f %.0f Z" % (
        wd / 2, ht - 4, -wd * 0.2, ht * 0.45, wd / 2, wd * 1.2, ht * 0.45, wd / 2, ht - 4), f, s, w))


def tint_screen(m, task):
    palette, regions = task["palette"], task["regions"]
    hint_body = ""
    rainbow = ("<defs><linearGradient id='any' x1='0' y1='0' x2='1' y2='1'>"
               + "".join("<stop offset='%.2f' stop-color='%s'/>" % (k / max(len(palette) - 1, 1), hexed(c))
                         for k, c in enumerate(palette)) + "</linearGradient></defs>")
    for i, ((wd, ht, body), x, y, entry) in enumerate(regions):
        silhouette = m.art("region%d" % i, doc(wd, ht, body("#ffffff", None, None)))
        m.root.place(10 + i, symbol=m.states("Region%d" % i, [silhouette]), name="btnA%d" % i, x=x, y=y)
        outline = m.art("region%d_line" % i, doc(wd, ht, body("none", INK, 5)))
        m.root.place(30 + i, art=outline, x=x, y=y, mouse=False)
        fill = "url(#any)" if entry == ANY else "#ffffff" if entry == LEAVE else hexed(palette[entry])
        hint_body += group("translate(%s %s)" % (x, y), body(fill, INK, 6))
    if task["scenery"]:
        m.root.place(5, art=m.art("scenery", task["scenery"]), mouse=False)
    s = task["hint_scale"]
    hx, hy = task["hint"]
    xs = [x + wd for (wd, _, _), x, _, _ in regions]
    ys = [y + ht for (_, ht, _), _, y, _ in regions]
    x0 = min(x for _, x, _, _ in regions) - 20
    y0 = min(y for _, _, y, _ in regions) - 20
    w, h = (max(xs) - x0 + 20) * s, (max(ys) - y0 + 20) * s
    m.root.place(3, art=m.art("hint", doc(w + 16, h + 16, rainbow, inset_rect(w + 16, h + 16, "#ffffff", 16, "#7f8c8d", 3),
                                          group("translate(8 8) scale(%s) translate(%s %s)" % (s, -x0, -y0),
                                                hint_body))),
                 x=hx, y=hy, mouse=False)
    m.root.place(4, text=text("Copy me!", 26, INK, "center", w + 16, 36), x=hx, y=hy - 40, mouse=False)
    px, py, dx, dy = task["pots"]
    for k, colour in enumerate(palette):
        c = hexed(colour)
        sym = m.states("Pot%d" % k, [m.art("pot%d" % k, A.pot(c, False)), m.art("pot%d_on" % k, A.pot(c, True))])
        m.root.place(50 + k, symbol=sym, name="btnC%d" % k, x=px + k * dx, y=py + k * dy, scaleX=0.85, scaleY=0.85)
    return {"answer": [entry for _, _, _, entry in regions]}


KINDS = {"tint": tint_screen}
