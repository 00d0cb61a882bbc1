"""Narration synthesised at build time: espeak-ng speaks to a wav file, lame
turns it into an mp3. A manifest beside the sounds remembers what each file
says, so a rebuild only speaks the texts that are new or changed.
"""

import concurrent.futures
import json
import os
import shutil
import subprocess
import tempfile

from movie import write_json

VOICE = ["-v", "en", "-s", "150"]
MP3 = ["--quiet", "-b", "64"]
MANIFEST = ".sounds.json"
WORKERS = 8


class SoundError(Exception):
    pass


def check_tools():
    missing = [t for t in ("espeak-ng", "lame") if shutil.which(t) is None]
    if missing:
        raise SoundError("cannot synthesise the narration: %s not found; install the Debian packages "
                         "espeak-ng and lame (apt-get install espeak-ng lame)" % " and ".join(missing))


def _speak(out_file, words):
    folder = os.path.dirname(out_file)
    os.makedirs(folder, exist_ok=True)
    with tempfile.TemporaryDirectory(prefix=".speak-", dir=folder) as tmp:
        wav = os.path.join(tmp, "speech.wav")
        mp3 = os.path.join(tmp, "speech.mp3")
        for cmd in (["espeak-ng"] + VOICE + ["-w", wav, words], ["lame"] + MP3 + [wav, mp3]):
            run = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
            if run.returncode != 0:
                raise SoundError("%s failed for %s: %s" % (cmd[0], out_file, run.stderr.strip()))
        os.replace(mp3, out_file)


def synthesise(out_dir, texts):
    """texts: relative mp3 path -> words. Returns how many files were spoken."""
    check_tools()
    manifest_file = os.path.join(out_dir, MANIFEST)
    try:
        with open(manifest_file, encoding="utf-8") as f:
            done = json.load(f)
    except (OSError, ValueError):
        done = {}
    recipe = " ".join(VOICE + MP3)
    todo = {rel: words for rel, words in texts.items()
            if done.get(rel) != [recipe, words] or not os.path.isfile(os.path.join(out_dir, rel))}
    with concurrent.futures.ThreadPoolExecutor(max_workers=WORKERS) as pool:
        jobs = {pool.submit(_speak, os.path.join(out_dir, rel), words): rel for rel, words in todo.items()}
        errors = []
        for job in concurrent.futures.as_completed(jobs):
            rel = jobs[job]
            try:
                job.result()
                done[rel] = [recipe, texts[rel]]
            except Exception as e:  # report every failure, not only the first
                done.pop(rel, None)
                errors.append(str(e))
    write_json(manifest_file, done)
    if errors:
        raise SoundError("\n".join(sorted(errors)))
    return len(todo)
