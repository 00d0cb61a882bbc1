"""Builds content movies (format 1) as plain JSON-ready dicts.

A Movie collects art, symbols, sounds and a root Timeline; to_json() gives the
document in the form docs/content-format.md describes. Defaults are left out
of the output to keep the files short.
"""

import json
import os
import tempfile


def text(s, size=20, color="#000000", align="center", width=100, height=30, font=None):
    """A text object for a placement."""
    t = {"text": s, "size": size, "color": color, "align": align, "width": width, "height": height}
    if font:
        t["font"] = font
    return t


_TRANSFORM = ("x", "y", "scaleX", "scaleY", "rotation", "alpha", "visible")
_TRANSFORM_DEFAULTS = {"x": 0, "y": 0, "scaleX": 1, "scaleY": 1, "rotation": 0, "alpha": 1, "visible": True}


def key(frame, tween=True, **transform):
    """A transform key of a placement: the values in force from `frame` on."""
    k = {"frame": frame}
    if tween:
        k["tween"] = True
    for name, value in transform.items():
        if name not in _TRANSFORM:
            raise ValueError("not a transform value: " + name)
        k[name] = value
    return k


class Timeline:
    def __init__(self, frames=1):
        self.frames = frames
        self.labels = {}
        self.actions = {}
        self.placements = []

    def act(self, frame, action):
        self.actions.setdefault(str(frame), []).append(action)
        return self

    def stop_on_first(self):
        """Multi-frame clips that should hold still: timelines loop otherwise."""
        return self.act(1, "stop")

    def place(self, depth, symbol=None, art=None, text=None, name=None, frm=1, to=None,
              keys=None, mouse=True, tint=None, glow=None, **transform):
        p = {"depth": depth}
        if frm != 1:
            p["from"] = frm
        if to is not None and to != frm:
            p["to"] = to
        given = [k for k, v in (("symbol", symbol), ("art", art), ("text", text)) if v is not None]
        if len(given) != 1:
            raise ValueError("a placement places exactly one of symbol, art, text")
        p[given[0]] = {"symbol": symbol, "art": art, "text": text}[given[0]]
        if name:
            p["name"] = name
        for k, v in transform.items():
            if k not in _TRANSFORM:
                raise ValueError("not a transform value: " + k)
            if v != _TRANSFORM_DEFAULTS[k]:
                p[k] = v
        if tint is not None:
            p["tint"] = tint
        if glow is not None:
            p["glow"] = glow
        if not mouse:
            p["mouseEnabled"] = False
        if keys:
            p["keys"] = list(keys)
        self.placements.append(p)
        return p

    def to_json(self):
        t = {}
        if self.frames != 1:
            t["frames"] = self.frames
        if self.labels:
            t["labels"] = dict(self.labels)
        if self.actions:
            t["actions"] = dict(self.actions)
        t["placements"] = list(self.placements)
        return t


class Movie:
    def __init__(self, cls=None, params=None, stage=None, frames=1):
        self.cls = cls
        self.params = params
        self.stage = stage
        self.sounds = {}
        self.arts = {}
        self.symbols = {}
        self.root = Timeline(frames)

    def art(self, art_id, svg, x=0, y=0):
        """Adds an inline SVG art (once per id) and returns its id."""
        entry = {"svg": svg}
        if x:
            entry["x"] = x
        if y:
            entry["y"] = y
        old = self.arts.get(art_id)
        if old is not None and old != entry:
            raise ValueError("art id used twice for different art: " + art_id)
        self.arts[art_id] = entry
        return art_id

    def symbol(self, symbol_id, timeline, cls=None):
        if symbol_id in self.symbols:
            raise ValueError("symbol id used twice: " + symbol_id)
        s = {"timeline": timeline.to_json() if isinstance(timeline, Timeline) else timeline}
        if cls:
            s["class"] = cls
        self.symbols[symbol_id] = s
        return symbol_id

    def has_symbol(self, symbol_id):
        return symbol_id in self.symbols

    def empty_clip(self, symbol_id="Empty"):
        """A clip with nothing in it (containers, host areas)."""
        if symbol_id not in self.symbols:
            self.symbol(symbol_id, Timeline())
        return symbol_id

    def states(self, symbol_id, art_ids, extra=None):
        """A clip showing one art per frame, held on frame 1 when it has more.

        `extra` is a list of (depth, kwargs) placed on every frame above the art.
        """
        if symbol_id in self.symbols:
            return symbol_id
        tl = Timeline(len(art_ids))
        for frame, art_id in enumerate(art_ids, start=1):
            tl.place(1, art=art_id, frm=frame, to=frame)
        for depth, kw in extra or []:
            tl.place(depth, frm=1, to=len(art_ids), **kw)
        if len(art_ids) > 1:
            tl.stop_on_first()
        return self.symbol(symbol_id, tl)

    def to_json(self):
        m = {"format": 1}
        if self.stage:
            m["stage"] = self.stage
        if self.cls:
            m["class"] = self.cls
        if self.params is not None:
            m["params"] = self.params
        if self.sounds:
            m["sounds"] = dict(self.sounds)
        if self.arts:
            m["art"] = dict(self.arts)
        if self.symbols:
            m["symbols"] = dict(self.symbols)
        m["timeline"] = self.root.to_json()
        return m


def _compact(obj):
    return json.dumps(obj, ensure_ascii=False, separators=(", ", ": "))


def pretty_json(obj, indent=0):
    """JSON for an author to edit: one key a line, and a list of objects
    (placements, actions) one object a line. An object of plain values, or one
    inside a list, stays on its line, so a placement is one line and a
    checker's line number leads to it."""
    pad, inner = "  " * indent, "  " * (indent + 1)
    if isinstance(obj, dict) and obj and any(isinstance(v, (dict, list)) for v in obj.values()):
        body = ",\n".join(inner + json.dumps(k, ensure_ascii=False) + ": " + pretty_json(v, indent + 1)
                          for k, v in obj.items())
        return "{\n" + body + "\n" + pad + "}"
    if isinstance(obj, list) and obj and all(isinstance(v, dict) for v in obj):
        return "[\n" + ",\n".join(inner + _compact(v) for v in obj) + "\n" + pad + "]"
    return _compact(obj)


def write_json(path, obj, pretty=False):
    """Writes atomically, so a reader never sees half a file. `pretty` writes
    it for an author to edit (pretty_json); else it is as short as it can be."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    fd, tmp = tempfile.mkstemp(dir=os.path.dirname(path), prefix=".tmp-")
    try:
        with os.fdopen(fd, "w", encoding="utf-8") as f:
            if pretty:
                f.write(pretty_json(obj))
            else:
                json.dump(obj, f, ensure_ascii=False, separators=(",", ":"))
            f.write("\n")
        os.chmod(tmp, 0o644)
        os.replace(tmp, path)
    except BaseException:
        if os.path.exists(tmp):
            os.unlink(tmp)
        raise
