"""Checks written movies against docs/content-format.md, as strictly as the
player does, so a generator mistake fails the build instead of showing an
empty screen. Errors read like the player's: `FILE: /json/pointer: what`.
"""

import json
import os
import re
import sys

import artcheck

TOP = {"format", "stage", "class", "params", "sounds", "art", "symbols", "timeline"}
STAGE = {"width", "height", "fps", "background"}
ART = {"file", "svg", "x", "y"}
SYMBOL = {"class", "timeline"}
TIMELINE = {"frames", "labels", "actions", "placements"}
PLACEMENT = {"depth", "from", "to", "symbol", "art", "text", "name", "x", "y", "scaleX", "scaleY",
             "rotation", "alpha", "visible", "tint", "glow", "mouseEnabled", "keys"}
TRANSFORM_NUM = {"x", "y", "scaleX", "scaleY", "rotation", "alpha"}
KEY = {"frame", "tween"} | TRANSFORM_NUM | {"visible"}
TEXT = {"text", "font", "size", "color", "align", "width", "height"}
GLOW = {"color", "alpha", "blurX", "blurY", "strength", "quality", "inner", "knockout"}


class MovieError(Exception):
    pass


def _num(v):
    return isinstance(v, (int, float)) and not isinstance(v, bool)


def _int(v):
    return isinstance(v, int) and not isinstance(v, bool)


def _colour(v):
    if isinstance(v, str):
        return re.fullmatch(r"#[0-9A-Fa-f]{6}", v) is not None
    return _int(v) and 0 <= v <= 0xFFFFFF


class _Checker:
    def __init__(self, file, root_dir, doc):
        self.file = file
        self.folder = os.path.dirname(file)
        self.root_dir = os.path.realpath(root_dir)
        self.doc = doc

    def fail(self, where, what):
        raise MovieError("%s: %s: %s" % (self.file, where or "/", what))

    def keys(self, obj, allowed, where):
        if not isinstance(obj, dict):
            self.fail(where, "expected an object")
        for k in obj:
            if k not in allowed:
                self.fail(where + "/" + k, "unknown key")

    def inside_root(self, rel, where):
        full = os.path.realpath(os.path.join(self.folder, rel))
        if not (full == self.root_dir or full.startswith(self.root_dir + os.sep)):
            self.fail(where, "path leaves the content root: " + rel)
        if not os.path.isfile(full):
            self.fail(where, "no such file: " + rel)

    def run(self):
        d = self.doc
        self.keys(d, TOP, "")
        if d.get("format") != 1 or not _int(d.get("format")):
            self.fail("/format", "must be 1")
        if "stage" in d:
            s = d["stage"]
            self.keys(s, STAGE, "/stage")
            for k in ("width", "height"):
                if k in s and not (_num(s[k]) and s[k] > 0):
                    self.fail("/stage/" + k, "must be a number > 0")
            if "fps" in s and not (_num(s["fps"]) and 0 < s["fps"] <= 120):
                self.fail("/stage/fps", "must be > 0 and <= 120")
            if "background" in s and not _colour(s["background"]):
                self.fail("/stage/background", "not a colour")
        if "class" in d and not isinstance(d["class"], str):
            self.fail("/class", "expected a string")
        self.sounds = d.get("sounds", {})
        self.keys(self.sounds, set(self.sounds), "/sounds")
        for name, rel in self.sounds.items():
            if not isinstance(rel, str) or not rel.endswith(".mp3"):
                self.fail("/sounds/" + name, "expected an mp3 path")
            self.inside_root(rel, "/sounds/" + name)
        self.arts = d.get("art", {})
        if not isinstance(self.arts, dict):
            self.fail("/art", "expected an object")
        for aid, a in self.arts.items():
            w = "/art/" + aid
            self.keys(a, ART, w)
            if ("file" in a) == ("svg" in a):
                self.fail(w, "needs exactly one of file, svg")
            if "svg" in a and not (isinstance(a["svg"], str) and "<svg" in a["svg"]):
                self.fail(w + "/svg", "not an SVG document")
            if "file" in a:
                self.inside_root(a["file"], w + "/file")
            for k in ("x", "y"):
                if k in a and not _num(a[k]):
                    self.fail(w + "/" + k, "expected a number")
        self.symbols = d.get("symbols", {})
        if not isinstance(self.symbols, dict):
            self.fail("/symbols", "expected an object")
        for sid, s in self.symbols.items():
            w = "/symbols/" + sid
            self.keys(s, SYMBOL, w)
            if "timeline" not in s:
                self.fail(w, "missing timeline")
            if "class" in s and not isinstance(s["class"], str):
                self.fail(w + "/class", "expected a string")
            self.timeline(s["timeline"], w + "/timeline")
        if "timeline" not in d:
            self.fail("", "missing timeline")
        self.timeline(d["timeline"], "/timeline")
        self.no_cycles()

    def warn_inherited_right_label(self, labels, frames, where):
        """A region judged by the label "dui" is judged on an unlabelled frame by
        the label before it: say so, as that is rarely what the author meant."""
        if "dui" not in labels:
            return
        labelled = set(labels.values())
        unlabelled = [f for f in range(1, frames + 1) if f not in labelled]
        inherits = [f for f in unlabelled if max((g for g in labelled if g < f), default=0) == labels["dui"]]
        if inherits:
            sys.stderr.write("%s: %s/labels: frame %d has no label and is judged by \"dui\" before it\n"
                             % (self.file, where, inherits[0]))

    def timeline(self, t, where):
        self.keys(t, TIMELINE, where)
        frames = t.get("frames", 1)
        if not (_int(frames) and frames >= 1):
            self.fail(where + "/frames", "must be an integer >= 1")
        labels = t.get("labels", {})
        self.keys(labels, set(labels), where + "/labels")
        for lb, f in labels.items():
            if not (_int(f) and 1 <= f <= frames):
                self.fail(where + "/labels/" + lb, "frame out of range")
        self.warn_inherited_right_label(labels, frames, where)
        actions = t.get("actions", {})
        self.keys(actions, set(actions), where + "/actions")
        for fr, lst in actions.items():
            w = where + "/actions/" + fr
            if not (fr.isdigit() and 1 <= int(fr) <= frames):
                self.fail(w, "frame out of range")
            if not isinstance(lst, list):
                self.fail(w, "expected a list")
            for i, a in enumerate(lst):
                self.action(a, labels, frames, "%s/%d" % (w, i))
        spans = {}
        for i, p in enumerate(t.get("placements", [])):
            w = "%s/placements/%d" % (where, i)
            self.placement(p, frames, w)
            spans.setdefault(p["depth"], []).append((p.get("from", 1), p.get("to", p.get("from", 1)), w))
        for depth, lst in spans.items():
            lst.sort()
            for (a0, a1, _), (b0, b1, wb) in zip(lst, lst[1:]):
                if b0 <= a1:
                    self.fail(wb + "/depth", "overlaps another placement at depth %d" % depth)

    def action(self, a, labels, frames, where):
        if a in ("stop", "play", "stopAllSounds"):
            return
        if not isinstance(a, dict) or len(a) != 1:
            self.fail(where, "not an action")
        (k, v), = a.items()
        if k in ("gotoAndStop", "gotoAndPlay"):
            if _int(v):
                if not 1 <= v <= frames:
                    self.fail(where + "/" + k, "frame out of range")
            elif not (isinstance(v, str) and v in labels):
                self.fail(where + "/" + k, "unknown label")
        elif k == "parentGotoAndStop":
            if not (_int(v) and v >= 1):
                self.fail(where + "/" + k, "expected a frame number")
        elif k == "sound":
            if v not in self.sounds:
                self.fail(where + "/sound", "unknown sound " + str(v))
        elif k == "trace":
            if not isinstance(v, str):
                self.fail(where + "/trace", "expected a string")
        else:
            self.fail(where, "unknown action " + k)

    def placement(self, p, frames, where):
        self.keys(p, PLACEMENT, where)
        if not (_int(p.get("depth")) and p["depth"] >= 0):
            self.fail(where + "/depth", "required, an integer >= 0")
        f0 = p.get("from", 1)
        f1 = p.get("to", f0)
        if not (_int(f0) and _int(f1) and 1 <= f0 <= f1 <= frames):
            self.fail(where, "span %r..%r outside 1..%d" % (f0, f1, frames))
        kinds = [k for k in ("symbol", "art", "text") if k in p]
        if len(kinds) != 1:
            self.fail(where, "needs exactly one of symbol, art, text")
        if "symbol" in p and p["symbol"] not in self.symbols:
            self.fail(where + "/symbol", "unknown symbol " + str(p["symbol"]))
        if "art" in p and p["art"] not in self.arts:
            self.fail(where + "/art", "unknown art " + str(p["art"]))
        if "text" in p:
            t = p["text"]
            self.keys(t, TEXT, where + "/text")
            if not isinstance(t.get("text", ""), str):
                self.fail(where + "/text/text", "expected a string")
            if "color" in t and not _colour(t["color"]):
                self.fail(where + "/text/color", "not a colour")
            if t.get("align", "left") not in ("left", "center", "right"):
                self.fail(where + "/text/align", "left, center or right")
        if "name" in p and not isinstance(p["name"], str):
            self.fail(where + "/name", "expected a string")
        for k in TRANSFORM_NUM:
            if k in p and not _num(p[k]):
                self.fail(where + "/" + k, "expected a number")
        for k in ("visible", "mouseEnabled"):
            if k in p and not isinstance(p[k], bool):
                self.fail(where + "/" + k, "expected true or false")
        if "tint" in p and not _colour(p["tint"]):
            self.fail(where + "/tint", "not a colour")
        if "glow" in p:
            self.keys(p["glow"], GLOW, where + "/glow")
        last = f0 - 1
        for i, k in enumerate(p.get("keys", [])):
            w = "%s/keys/%d" % (where, i)
            self.keys(k, KEY, w)
            fr = k.get("frame")
            if not (_int(fr) and f0 <= fr <= f1):
                self.fail(w + "/frame", "outside the placement's span")
            if fr <= last:
                self.fail(w + "/frame", "keys must come in frame order")
            last = fr
            for n in TRANSFORM_NUM:
                if n in k and not _num(k[n]):
                    self.fail(w + "/" + n, "expected a number")

    def no_cycles(self):
        state = {}

        def visit(sid, trail):
            if state.get(sid) == "done":
                return
            if state.get(sid) == "busy":
                self.fail("/symbols/" + sid, "places itself: " + " > ".join(trail + [sid]))
            state[sid] = "busy"
            for p in self.symbols[sid]["timeline"].get("placements", []):
                if "symbol" in p:
                    visit(p["symbol"], trail + [sid])
            state[sid] = "done"

        for sid in self.symbols:
            visit(sid, [])


def check_doc(doc, file, root_dir):
    """Checks a movie document that is (or will be) the file `file`, and that
    none of its art is cut off at its own edge (artcheck)."""
    _Checker(file, root_dir, doc).run()
    for art_id, art in sorted(doc.get("art", {}).items()):
        if "svg" in art:
            for problem in artcheck.problems(art["svg"]):
                raise MovieError("%s: /art/%s: %s" % (file, art_id, problem))


def check_file(file, root_dir):
    with open(file, encoding="utf-8") as f:
        try:
            doc = json.load(f)
        except json.JSONDecodeError as e:
            raise MovieError("%s: line %d, column %d: %s" % (file, e.lineno, e.colno, e.msg))
    check_doc(doc, file, root_dir)
    return doc


def check_tree(root_dir):
    """Checks every movie under root_dir; returns how many were checked."""
    count = 0
    for folder, _, files in os.walk(root_dir):
        for name in sorted(files):
            if name.endswith(".movie"):
                check_file(os.path.join(folder, name), root_dir)
                count += 1
    return count
