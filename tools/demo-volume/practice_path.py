"""The stepping-stone path: a frog crosses the pond in nine steps; of the
three lily pads of each step the right one `a<k>` carries a yellow flower,
the others `b<k>`, `c<k>` are plain. The end picture `huaban` is a bud that
opens when the frog gets home."""

import pictures as pic
from movie import Timeline
from svg import INK, circle, doc, ellipse, path, star

RIGHT_ROW = [1, 0, 2, 2, 1, 0, 1, 2, 0]  # which of the three rows holds each step's flower


def pad(flower):
    body = pic.scaled(pic.lily_pad(), 96, 2, 2)
    if flower:
        body += star(50, 50, 22, "#f1c40f", INK, 3, n=6) + circle(50, 50, 8, "#e67e22")
    return doc(100, 100, body)


def frog_path(m):
    plain = m.states("Pad", [m.art("pad", pad(False))])
    flower = m.states("FlowerPad", [m.art("pad_flower", pad(True))])
    for k in range(1, 10):
        x = 120 + (k - 1) * 112
        rows = ["b", "c"]
        for r in range(3):
            if r == RIGHT_ROW[k - 1]:
                name, sym = "a%d" % k, flower
            else:
                name, sym = "%s%d" % (rows.pop(0), k), plain
            m.root.place(10 + k * 3 + r, symbol=sym, name=name, x=x, y=262 + r * 105)
    bud = m.art("bud", doc(130, 180, path("M65 180 V80", "none", "#27ae60", 8)
                           + ellipse(65, 70, 26, 40, "#ff8fab", INK, 4)))
    bloom = m.art("bloom", doc(130, 180, path("M65 180 V80", "none", "#27ae60", 8)
                             + star(65, 66, 60, "#ff8fab", INK, 4, n=8) + circle(65, 66, 22, "#f1c40f", INK, 3)
                             + pic.scaled(pic.frog("#58d68d"), 50, 40, 40)))
    tl = Timeline(2)
    tl.place(1, art=bud, frm=1, to=1)
    tl.place(1, art=bloom, frm=2, to=2)
    tl.stop_on_first()
    m.root.place(60, symbol=m.symbol("EndPicture", tl), name="huaban", x=1130, y=280, mouse=False)
    frog = m.art("frog", doc(100, 100, pic.scaled(pic.frog("#58d68d"), 80, 10, 0)), y=-30)
    m.root.place(70, symbol=m.states("Figure", [frog]), name="mc", x=10, y=367, mouse=False)
    return {}
