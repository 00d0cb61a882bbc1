#!/usr/bin/env python3
"""Writes the demo content volume that the player opens by default.

    python3 tools/demo-volume/build.py [--starter] OUT_DIR

With --starter it writes the starter volume instead (see starter.py).

OUT_DIR/index.movie is written last, after every other movie, lesson file and
sound is in place and every movie has passed the format checks, so its
presence means the volume is complete. Exits non-zero with a message on any
failure.
"""

import os
import sys

sys.dont_write_bytecode = True  # keep the source folder free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import creations  # noqa: E402
import explorations  # noqa: E402
import games  # noqa: E402
import lessons as L  # noqa: E402
import practice  # noqa: E402
import screens  # noqa: E402
import stories  # noqa: E402
import sounds  # noqa: E402
import starter  # noqa: E402
import validate  # noqa: E402
from movie import write_json  # noqa: E402

SHARED_SOUNDS = {
    "Game_Title": "Games!",
    "Qingjing_Title": "Story time!",
    "TanMi_Title": "Let's explore!",
    "Baobao_Title": "Practice time!",
    "Sd_DJ": sounds.CLICK,
    "Sd_Mubiao": "Here is what we will learn.",
}

# The volume's settings (docs/content-format.md): every screen speaks its task
# when it opens, so a child who cannot read needs no tap to hear it.
VOLUME_SETTINGS = {"format": 1, "introOnOpen": True}

# Each screen family writes its own movies and intro texts for a lesson.
FAMILIES = [games, stories, explorations, creations, practice]


def volume_dir():
    return "Volume%d" % L.VOLUME


def lesson_dir(n):
    return "%s/lession%d" % (volume_dir(), n)


def plan(lessons, starter_games=False):
    """Everything the volume holds: (movies by path, sounds by mp3 path, json
    files by path). A movie that waits for a sound is a function of the sounds'
    lengths (milliseconds by path), made once they are known."""
    movies, texts, files = {}, {}, {}
    shared = volume_dir() + "/Shared"
    files[volume_dir() + "/volume.json"] = VOLUME_SETTINGS
    for name in screens.FEEDBACK:
        movies["%s/Swfs/%s.movie" % (shared, name)] = screens.feedback_plan(name, shared)
        texts["%s/Sounds/%s.mp3" % (shared, screens.feedback_sound(name))] = screens.feedback_cue(name)
    for name, words in SHARED_SOUNDS.items():
        texts["%s/Sounds/%s.mp3" % (shared, name)] = words
    for lesson in lessons:
        folder = lesson_dir(lesson["number"])
        files[folder + "/lesson.json"] = {"format": 1, "set": lesson["set"]}
        movies[folder + "/caidan.movie"] = screens.menu_movie(lesson)
        texts[folder + "/Sounds/Caidan_Intro.mp3"] = "Tap a card to choose what to do."
        texts[folder + "/Sounds/Caidan_Mubiao.mp3"] = lesson["goal"]
        for family in FAMILIES:
            family_movies, family_texts = family.plan(lesson, folder)
            if starter_games and family is games:
                family_movies, family_texts = starter.games_plan(folder)
            movies.update(family_movies)
            texts.update(family_texts)
    return movies, texts, files


def build(out_dir, is_starter=False):
    sounds.check_tools()
    os.makedirs(out_dir, exist_ok=True)
    index_file = os.path.join(out_dir, "index.movie")
    if os.path.exists(index_file):
        os.unlink(index_file)  # a build that fails half way must not look complete
    lessons = starter.lessons(L.lessons()) if is_starter else L.lessons()
    movies, texts, files = plan(lessons, starter_games=is_starter)
    # The starter is for authors to edit: written one key or placement a line.
    for rel, doc in files.items():
        write_json(os.path.join(out_dir, rel), doc, pretty=is_starter)
    spoken, lengths = sounds.synthesise(out_dir, texts)
    for rel, movie in movies.items():
        if callable(movie):
            movie = movie(lengths)
        write_json(os.path.join(out_dir, rel), movie.to_json(), pretty=is_starter)
    checked = validate.check_tree(out_dir)
    launcher = screens.launcher_movie(lessons, L.VOLUME)
    if is_starter:
        starter.offer_only(launcher, lessons)
    index = launcher.to_json()
    validate.check_doc(index, index_file, out_dir)
    write_json(index_file, index, pretty=is_starter)
    print("%s volume: %d movies, %d sounds (%d spoken) in %s" % ("starter" if is_starter else "demo", checked + 1, len(texts), spoken, out_dir))


def main(argv):
    args = argv[1:]
    is_starter = bool(args) and args[0] == "--starter"
    if is_starter:
        args = args[1:]
    if len(args) != 1 or args[0].startswith("-"):
        sys.stderr.write("usage: build.py [--starter] OUT_DIR\n")
        return 2
    try:
        build(os.path.abspath(args[0]), is_starter)
    except (sounds.SoundError, validate.MovieError, OSError, ValueError) as e:
        sys.stderr.write("demo volume: %s\n" % e)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
