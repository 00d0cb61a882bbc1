"""Colour-fill screens: cells and pictures tinted solid in the colour of the
palette tile btnC<k> last chosen (the player tints the whole element, so each
picture's outline is drawn again on top of it, off for the pointer).

- `columns`: towers of cells, one per column; the card under a column shows
  how many cells to paint, in any colour. Key: the count per column.
- `colour_key`: pictures each painted in its own colour (or any colour, or
  left white). Key: the palette index per picture, -1 any, -2 left white.
"""

import art as A
import pictures as pic
from game_kit import copy_grid
from movie import text
from svg import INK, doc, group, inset_rect, rect


def columns(title, backdrop, palette, rows, towers, intro, counter=None, eraser=None):
    """towers = [(drawing, n)]: paint n cells of the column above the card that
    shows n drawings. palette = [(word, "#rrggbb")]; `eraser` names the palette
    entry that paints a cell back to white, drawn as a rubber."""
    return {"kind": "columns", "title": title, "backdrop": backdrop, "palette": palette,
            "rows": rows, "towers": towers, "intro": intro, "eraser": eraser}


def colour_key(title, backdrop, palette, pictures, intro):
    """pictures = [(drawing, colour word, x, y, size)]; the word "any" takes any
    colour and "white" must stay unpainted."""
    return {"kind": "colour_key", "title": title, "backdrop": backdrop, "palette": palette,
            "pictures": pictures, "intro": intro}


def _eraser_icon():
    return (group("rotate(-30 50 50)", rect(18, 34, 64, 32, "#ff8fab", 8, INK, 3.5),
                  rect(18, 34, 22, 32, "#ffffff", 6, INK, 3.5)))


def _palette_tiles(m, palette, x, y0, step, eraser=None):
    """Palette btnC0 ...: a tile in a light shade of its colour; frame 2 ringed."""
    for k, (word, colour) in enumerate(palette):
        frames = []
        for chosen in (False, True):
            if word == eraser:
                body = inset_rect(120, 124, "#fdfefe", 24, "#bfc9ca", 3)
                if chosen:
                    body += pic.ring(60, 60, 54)
                frames.append(m.art("tile%d%s" % (k, "_on" if chosen else ""),
                                    doc(120, 124, body, pic.scaled(_eraser_icon(), 96, 12, 12))))
            else:
                frames.append(m.art("tile%d%s" % (k, "_on" if chosen else ""), A.pot(colour, chosen)))
        # Tiles shrink a little where five must fit, so they never touch.
        scale = 0.8 if step >= 118 else 0.72
        m.root.place(50 + k, symbol=m.states("Tile%d" % k, frames), name="btnC%d" % k,
                     x=x + (0.8 - scale) * 60, y=y0 + k * step, scaleX=scale, scaleY=scale)


def _count_card(drawing, n, w=150, h=120):
    """n small drawings on a card, in rows of three."""
    body = rect(3, 3, w - 6, h - 6, "#ffffff", 16, "#f0b27a", 4)
    size = 40
    for i in range(n):
        row, col = divmod(i, 3)
        in_row = min(3, n - row * 3)
        x = (w - in_row * (size + 4)) / 2 + col * (size + 4)
        body += pic.scaled(drawing(), size, x, 12 + row * (size + 8))
    return doc(w, h, body)


def columns_screen(m, task):
    rows, towers = task["rows"], task["towers"]
    n_cols = len(towers)
    cell, gap, col_step = 62, 8, 190
    top = 96 + (5 - rows) * (cell + gap)  # short towers stand on the same ground
    left = 560 - (n_cols * col_step) / 2
    ground = 96 + 5 * (cell + gap)
    m.root.place(2, art=m.art("tower_panel", doc(n_cols * col_step + 20, ground - top + 24,
                                                 rect(0, 0, n_cols * col_step + 20, ground - top + 24,
                                                      "#5d6d7e", 24, opacity=0.55))),
                 x=left - 10, y=top - 12, mouse=False)
    cell_art = m.art("cell", doc(cell, cell, rect(0, 0, cell, cell, "#ffffff", 10)))
    sym = m.states("Cell", [cell_art])
    for j, (drawing, n) in enumerate(towers):
        x = left + j * col_step + (col_step - cell) / 2
        for i in range(rows):
            # Position 0 is the bottom cell, so a tower grows upwards.
            y = ground - (i + 1) * (cell + gap)
            m.root.place(10 + j * rows + i, symbol=sym, name="btn%d" % (j * rows + i), x=x, y=y)
        m.root.place(3 + j, art=m.art("count%d" % j, _count_card(drawing, n)),
                     x=left + j * col_step + (col_step - 150) / 2, y=ground + 20, mouse=False)
    _palette_tiles(m, task["palette"], 1110, 86, 118 if len(task["palette"]) <= 4 else 100,
                   task.get("eraser"))
    return {"answer": [n for _, n in towers]}


def colour_key_screen(m, task):
    palette = task["palette"]
    words = [w for w, _ in palette]
    answer = []
    for i, (drawing, colour, x, y, size) in enumerate(task["pictures"]):
        region = m.art("shape%d" % i, doc(size, size, pic.scaled(drawing(pic.WHITE), size)))
        m.root.place(10 + i, symbol=m.states("Shape%d" % i, [region]), name="btnA%d" % i, x=x, y=y)
        m.root.place(30 + i, art=m.art("outline%d" % i, doc(size, size, pic.scaled(drawing("none"), size))),
                     x=x, y=y, mouse=False)
        if colour == "any":
            answer.append(-1)
            hint = doc(64, 40, inset_rect(64, 40, "#ffffff", 14, INK, 2),
                       "".join(rect(6 + 13 * k, 12, 11, 16, c, 3) for k, (_, c) in enumerate(palette[:4])))
        elif colour == "white":
            answer.append(-2)
            hint = doc(64, 40, inset_rect(64, 40, "#ffffff", 14, INK, 2))
        else:
            answer.append(words.index(colour))
            hint = doc(64, 40, inset_rect(64, 40, dict(palette)[colour], 14, INK, 2))
        # A swatch beside each picture shows its colour to a child who cannot read.
        m.root.place(40 + i, art=m.art("hint%d" % i, hint), x=x + (size - 64) / 2, y=y + size + 6,
                     mouse=False)
    _palette_tiles(m, palette, 1110, 86, 118 if len(palette) <= 4 else 100)
    return {"answer": answer}


def mosaic(title, backdrop, palette, letters, rows, intro):
    """A grid of tiles to paint like the small picture beside it: rows are
    strings of letters naming palette words through `letters`, '.' = leave white."""
    return {"kind": "mosaic", "title": title, "backdrop": backdrop, "palette": palette,
            "letters": letters, "rows": rows, "intro": intro}


def mosaic_screen(m, task):
    palette, rows = task["palette"], task["rows"]
    cell, step = 78, 86
    gx, gy = 1060 - len(rows[0]) * step - 60, 100
    tile = m.states("Tile", [m.art("tile", doc(cell, cell, rect(0, 0, cell, cell, "#ffffff", 10)))])
    m.root.place(2, art=m.art("mosaic_panel", doc(len(rows[0]) * step + 20, len(rows) * step + 20,
                                                  rect(0, 0, len(rows[0]) * step + 20, len(rows) * step + 20,
                                                       "#7f8c8d", 18, opacity=0.6))),
                 x=gx - 14, y=gy - 14, mouse=False)
    answer, picture = copy_grid(m, tile, task, gx, gy, step, -2, lambda k: k)
    hint = A.hint_grid(picture, 30)
    m.root.place(3, art=m.art("mosaic_hint", hint), x=50, y=190, mouse=False)
    m.root.place(4, text=text("Copy me!", 28, INK, "center", 200, 40), x=50, y=140, mouse=False)
    _palette_tiles(m, palette, 1110, 86, 118)
    return {"answer": answer}


KINDS = {"columns": columns_screen, "colour_key": colour_key_screen, "mosaic": mosaic_screen}
