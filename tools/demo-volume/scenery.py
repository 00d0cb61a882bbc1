"""What the story, exploration and sticker screens share: each lesson's look
(backdrop, tint, its cast of pictures) and the small clips they are built
from (still pictures, pictures that jump and spin when played)."""

import art as A
import pictures as pic
from colours import BLUE, GREEN, RED, YELLOW
from movie import Movie, Timeline, key, text
from svg import INK, circle, doc, rect, star

W, H = A.W, A.H

BACKDROPS = ["meadow", "river", "sky", "garden", "beach"]
TINTS = ["#ffffff", "#fde2e4", "#e2f0cb", "#cde7f0", "#fff1c1", "#e8dff5", "#ffd6a5"]


def _fill(drawing, colour):
    return lambda: drawing(colour)


# Each lesson's cast, in the order its screens hand pictures out.
CASTS = [
    [pic.cat, pic.dog, pic.rabbit, pic.monkey, pic.mouse],
    [_fill(pic.frog, GREEN), pic.fish, _fill(pic.whale, BLUE), _fill(pic.chick, YELLOW), pic.tadpole],
    [_fill(pic.whale, BLUE), pic.mouse, pic.dog, _fill(pic.chick, YELLOW), pic.cat],
    [_fill(pic.apple, RED), pic.banana, pic.carrot, pic.cheese, pic.bone],
    [_fill(pic.sun, YELLOW), _fill(pic.raindrop, BLUE), _fill(pic.leaf, GREEN), _fill(pic.star_icon, "#f1c40f"),
     pic.lily_pad],
    [_fill(pic.ladybird, RED), _fill(pic.leaf, GREEN), _fill(pic.apple, RED), pic.rabbit, pic.carrot],
    [_fill(pic.apple, GREEN), pic.banana, _fill(pic.apple, RED), pic.cheese, pic.monkey],
    [pic.dog, pic.cat, _fill(pic.chick, YELLOW), pic.rabbit, pic.mouse],
    [pic.fish, _fill(pic.whale, "#5dade2"), _fill(pic.frog, GREEN), pic.tadpole, _fill(pic.fish, "#e67e22")],
    [_fill(pic.sun, YELLOW), _fill(pic.raindrop, BLUE), _fill(pic.star_icon, "#f5b041"), _fill(pic.leaf, GREEN),
     _fill(pic.raindrop, "#85c1e9")],
    [pic.monkey, pic.cat, pic.rabbit, pic.dog, pic.mouse],
    [_fill(pic.whale, BLUE), pic.mouse, _fill(pic.sun, YELLOW), _fill(pic.raindrop, BLUE), pic.cat],
    [_fill(pic.ladybird, RED), _fill(pic.frog, GREEN), pic.fish, _fill(pic.chick, YELLOW), pic.dog],
    [_fill(pic.paint_pot, RED), _fill(pic.paint_pot, BLUE), _fill(pic.paint_pot, YELLOW),
     _fill(pic.paint_pot, GREEN), _fill(pic.star_icon, "#af7ac5")],
    [_fill(pic.star_icon, "#f1c40f"), _fill(pic.chick, YELLOW), pic.cat, _fill(pic.frog, GREEN), pic.dog],
    [_fill(pic.leaf, "#e67e22"), _fill(pic.sun, YELLOW), _fill(pic.raindrop, BLUE), _fill(pic.leaf, GREEN),
     _fill(pic.apple, RED)],
    [_fill(pic.paint_pot, RED), _fill(pic.paint_pot, "#f39c12"), _fill(pic.paint_pot, YELLOW),
     _fill(pic.paint_pot, GREEN), _fill(pic.paint_pot, BLUE)],
    [pic.cat, pic.mouse, pic.cheese, pic.dog, pic.bone],
    [_fill(pic.ladybird, RED), _fill(pic.ladybird, "#f39c12"), _fill(pic.leaf, GREEN), _fill(pic.chick, YELLOW),
     _fill(pic.frog, GREEN)],
    [_fill(pic.star_icon, "#f1c40f"), _fill(pic.apple, RED), pic.banana, pic.monkey, _fill(pic.sun, YELLOW)],
]


# What the narration calls each lesson's cast, in the same order.
CAST_NAMES = [
    ["cat", "dog", "rabbit", "monkey", "mouse"],
    ["frog", "fish", "whale", "chick", "tadpole"],
    ["whale", "mouse", "dog", "chick", "cat"],
    ["apple", "banana", "carrot", "cheese", "bone"],
    ["sun", "raindrop", "leaf", "star", "lily pad"],
    ["ladybird", "leaf", "apple", "rabbit", "carrot"],
    ["green apple", "banana", "red apple", "cheese", "monkey"],
    ["dog", "cat", "chick", "rabbit", "mouse"],
    ["blue fish", "whale", "frog", "tadpole", "orange fish"],
    ["sun", "raindrop", "star", "leaf", "little raindrop"],
    ["monkey", "cat", "rabbit", "dog", "mouse"],
    ["whale", "mouse", "sun", "raindrop", "cat"],
    ["ladybird", "frog", "fish", "chick", "dog"],
    ["red pot", "blue pot", "yellow pot", "green pot", "purple star"],
    ["star", "chick", "cat", "frog", "dog"],
    ["orange leaf", "sun", "raindrop", "green leaf", "apple"],
    ["red pot", "orange pot", "yellow pot", "green pot", "blue pot"],
    ["cat", "mouse", "cheese", "dog", "bone"],
    ["red ladybird", "orange ladybird", "leaf", "chick", "frog"],
    ["star", "apple", "banana", "monkey", "sun"],
]


def look(number):
    """The lesson's backdrop, tint, cast (five drawings) and the cast's names."""
    i = number - 1
    return {"backdrop": BACKDROPS[i % len(BACKDROPS)], "tint": TINTS[i % len(TINTS)], "cast": CASTS[i],
            "names": CAST_NAMES[i]}


def listed(names, last="and"):
    """ "the cat, the dog and the rabbit" (or "... or the rabbit") """
    names = ["the " + n for n in names]
    return names[0] if len(names) == 1 else ", ".join(names[:-1]) + " %s " % last + names[-1]


def screen_movie(lesson, cls, played):
    """A screen movie of class `cls` on the lesson's backdrop, naming the
    lesson set whose row it plays when that is not its own; with its look."""
    look_ = look(lesson["number"])
    m = Movie(cls=cls)
    if played != lesson["set"]:
        m.params = {"borrow": {"set": played, "kind": cls}}
    backdrop(m, look_)
    return m, look_


def backdrop(m, lesson_look):
    """The opaque backdrop at depth 1 (it takes the pointer, so clicks beside an
    element stop at the screen) and the lesson's tint over it."""
    m.root.place(1, art=m.art("backdrop", A.backdrop(lesson_look["backdrop"])))
    if lesson_look["tint"] != "#ffffff":
        m.root.place(2, art=m.art("tint", doc(W, H, rect(0, 0, W, H, lesson_look["tint"], opacity=0.35))),
                     mouse=False)


def title(m, words, depth=80):
    m.root.place(depth, text=text(words, 38, INK, "center", 620, 56), x=330, y=16, mouse=False)


def picture(m, art_id, drawing, size, centred=False):
    """An art of one drawing at `size` pixels; centred on its origin when asked."""
    off = -size / 2 if centred else 0
    return m.art(art_id, doc(size, size, pic.scaled(drawing(), size)), x=off, y=off)


def card(m, art_id, drawing, size=150, border="#f0b27a"):
    """A white card with the drawing: the whole card takes the pointer."""
    return m.art(art_id, A.card(pic.scaled(drawing(), size - 40, 20, 20), size, size, border=border))


def still(m, sym_id, art_id):
    return m.states(sym_id, [art_id])


SPARKLE = "".join(star(60 + 42 * dx, 60 + 42 * dy, 14, "#ffe066", "#ffffff", 2)
                  for dx, dy in ((-1, -1), (1, -1), (-1, 1), (1, 1)))


def jumper(m, sym_id, drawing, size, frames=24, empty_first=True):
    """A clip that holds still on frame 1 (showing nothing, or the drawing) and,
    played from frame 2, jumps, spins and sparkles, then stops on its last
    frame. Its origin is the drawing's centre."""
    if m.has_symbol(sym_id):
        return sym_id
    body = picture(m, sym_id + "_art", drawing, size, centred=True)
    sparkle = m.art(sym_id + "_sparkle", doc(120, 120, SPARKLE), x=-60, y=-60)
    tl = Timeline(frames)
    tl.stop_on_first()
    tl.act(frames, "stop")
    half = frames // 2
    if not empty_first:
        tl.place(1, art=body)
    tl.place(2, art=body, frm=2, to=frames,
             keys=[key(half, y=-110, rotation=180, scaleX=1.35, scaleY=1.35),
                   key(frames, y=0, rotation=360, scaleX=1, scaleY=1)])
    tl.place(3, art=sparkle, frm=2, to=frames, scaleX=0.4, scaleY=0.4,
             keys=[key(half, scaleX=2.4, scaleY=2.4, rotation=90), key(frames, scaleX=0.2, scaleY=0.2, alpha=0)])
    return m.symbol(sym_id, tl)


def frames_clip(m, sym_id, arts):
    """A clip showing one art per frame, held on frame 1."""
    return m.states(sym_id, arts)


def bubble(m, art_id, drawing, size=150):
    """A speech bubble holding a drawing: what a hot spot shows."""
    return m.art(art_id, doc(size, size + 30,
                             rect(4, 4, size - 8, size - 8, "#ffffff", 30, "#f5b041", 6),
                             "<polygon points='%d,%d %d,%d %d,%d' fill='#f5b041'/>"
                             % (size / 2 - 16, size - 6, size / 2 + 16, size - 6, size / 2, size + 26),
                             pic.scaled(drawing(), size - 40, 20, 16)))


def glow_ring(cx, cy, r):
    return circle(cx, cy, r, "none", "#ffffff", 6, opacity=0.8)


def jump_icon():
    """A springy arrow: press me and something jumps."""
    return ("<path d='M20 80 Q50 10 80 80' fill='none' stroke='#27ae60' stroke-width='10' stroke-linecap='round'/>"
            + "<polygon points='62,28 88,34 74,56' fill='#27ae60'/>")
