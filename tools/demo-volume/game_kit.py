"""What several kinds of game screen share: the pickers a child taps before a
task opens (the wand, the pencil), the palette of paint pots, a grid of cells
to copy, the key of a linking screen, and two helpers for lesson data.

One look for every picker: a purple round button with a white wand and a
yellow star (or a pencil); only the rival wands of one screen are red and
blue, their colour being what tells them apart. Pots carry no words: the pot
shows its colour, the same on every palette.

This module imports only drawing helpers, never a screen module or games.py,
so every family and every lesson's chain can import it.
"""

import art as A
from movie import text
from svg import INK, path, polygon, rect

# Every picker's button; rival wands take RIVAL_WANDS instead.
PICKER_COLOUR = "#8e44ad"
RIVAL_WANDS = ("#e74c3c", "#2e86c1")

WAND = (path("M24 70 L60 34", "none", "#ffffff", 9, cap="round")
        + polygon([(64, 14), (69, 27), (83, 28), (72, 37), (76, 51), (64, 43), (52, 51), (56, 37),
                   (45, 28), (59, 27)], "#ffe066"))
PENCIL = (polygon([(26, 66), (60, 32), (70, 42), (36, 76)], "#ffe066")
          + polygon([(26, 66), (36, 76), (20, 82)], "#34495e") + rect(58, 24, 14, 14, "#ff8fab"))


def coloured(drawing, fill):
    """A picture that takes a colour, drawn in that colour."""
    return lambda: drawing(fill)


def borrowed(row_set, row_kind, task):
    """A screen of any kind that plays another lesson set's row: `params.borrow` names the row."""
    return dict(task, borrow={"set": row_set, "kind": row_kind})


def tool_button(m, name, icon, x, y, pressed_look=False, picker="color0", colour=PICKER_COLOUR, size=110,
                depth=70):
    """A picker the child taps before the task opens (a wand, a pencil), with
    "tap me" under it for a grown-up reading along (the player makes it pulse
    until it is tapped). With a pressed look, its child `bg` shows a darker,
    sunken button while held."""
    up = m.art(name + "_tool", A.round_button(colour, icon, size))
    if pressed_look:
        down = m.art(name + "_tool_down", A.round_button("#5b2c6f", icon, size, ring="#ffe066"))
        bg = m.states(name.capitalize() + "ToolLook", [up, down])
        sym = m.symbol(name.capitalize() + "Tool", {"frames": 1, "placements": [
            {"depth": 1, "symbol": bg, "name": "bg"}]})
    else:
        sym = m.states(name.capitalize() + "Tool", [up])
    m.root.place(depth, symbol=sym, name=picker, x=x, y=y)
    m.root.place(depth + 1, text=text("tap me", 22, INK, "center", size + 20, 28), x=x - 10, y=y + size + 6,
                 mouse=False)


def pot_palette(m, colours, x0, y0, dx, dy, scale=1.0, depth=50):
    """Paint pots color0 ...: colours = [(word, colour)]; frame 2 is the chosen pot."""
    for k, (word, colour) in enumerate(colours):
        plain = m.art("pot%d" % k, A.pot(colour, False))
        chosen = m.art("pot%d_on" % k, A.pot(colour, True))
        sym = m.states("Pot%d" % k, [plain, chosen])
        m.root.place(depth + k, symbol=sym, name="color%d" % k, x=x0 + k * dx, y=y0 + k * dy,
                     scaleX=scale, scaleY=scale)


def copy_grid(m, sym, task, gx, gy, step, blank, entry):
    """Places the cells btnA0 ... of a picture to copy, row by row; returns the
    key (`blank` for '.', else entry(palette index)) and the picture's colours."""
    palette, letters, rows = task["palette"], task["letters"], task["rows"]
    names = [name for name, _ in palette]
    colours = dict(palette)
    answer, picture = [], []
    for r, row in enumerate(rows):
        picture.append([])
        for c, letter in enumerate(row):
            idx = r * len(row) + c
            m.root.place(10 + idx, symbol=sym, name="btnA%d" % idx, x=gx + c * step, y=gy + r * step)
            if letter == ".":
                answer.append(blank)
                picture[-1].append("#ffffff")
            else:
                answer.append(entry(names.index(letters[letter])))
                picture[-1].append(colours[letters[letter]])
    return answer, picture


def pair_answer(order):
    """The key of n cards linked to n partners shown in `order` (indices into the
    first n): each card names the element it is joined to, btn0 ... first."""
    n = len(order)
    answer = [0] * (2 * n)
    for j, p in enumerate(order):
        answer[p] = n + j
        answer[n + j] = p
    return answer
