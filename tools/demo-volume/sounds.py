"""Sounds made at build time. Narration is spoken by the kindest synthetic
voice installed (VOICES, best first: festival's HTS voice slt, flite's slt,
espeak-ng); the few sounds that are not words (the click, the chime of a
cheer, the soft tone of "try again") are written as waves here. lame turns
each into an mp3. A manifest beside the sounds remembers what each file holds,
in which voice, and how long it plays, so a rebuild only makes what is new or
changed, and the movies that wait for a sound know its length.

A sound is given as its words (a string), or as a cue:
    CLICK                   the click of a button
    ("chime", WORDS)        a rising chime, then the words: a cheer
    ("soft", WORDS)         two soft falling notes, then the words: "try again"
"""

import array
import concurrent.futures
import json
import math
import os
import shutil
import subprocess
import tempfile
import wave

from movie import write_json

# Every mp3 at the rate the player mixes at, whatever rate the voice speaks in.
MP3 = ["--quiet", "-b", "64", "--resample", "44.1"]
# Bump when the waves made here change (the click, the cues, the trimming of
# speech): the manifest then makes every sound again.
WAVES = 2
MANIFEST = ".sounds.json"
WORKERS = 8
CLICK = ("click", "")


class SoundError(Exception):
    pass


def _festival_ready():
    return shutil.which("text2wave") is not None and os.path.isdir(
        "/usr/share/festival/voices/us/cmu_us_slt_arctic_hts")


def _flite_ready():
    if shutil.which("flite") is None:
        return False
    run = subprocess.run(["flite", "-lv"], stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    return " slt" in run.stdout


# name, Debian packages, whether it is installed, the command that speaks WORDS into WAV.
VOICES = [
    ("festival slt-hts", "festival festvox-us-slt-hts", _festival_ready,
     lambda words, wav: (["text2wave", "-eval", "(voice_cmu_us_slt_arctic_hts)", "-o", wav], words)),
    ("flite slt", "flite", _flite_ready,
     lambda words, wav: (["flite", "-voice", "slt", "-t", words, "-o", wav], None)),
    ("espeak-ng en", "espeak-ng", lambda: shutil.which("espeak-ng") is not None,
     lambda words, wav: (["espeak-ng", "-v", "en", "-s", "150", "-w", wav, words], None)),
]


def voice():
    """The voice this build speaks with: (name, command builder)."""
    for name, _, ready, command in VOICES:
        if ready():
            return name, command
    return None, None


def check_tools():
    name, _ = voice()
    missing = ([] if name else ["a voice"]) + (["lame"] if shutil.which("lame") is None else [])
    if missing:
        best = "festival festvox-us-slt-hts"
        raise SoundError("cannot make the sounds: %s not found; install the Debian packages %s and lame "
                         "(apt-get install %s lame)" % (" and ".join(missing), best, best))


# Waves

def _read(path):
    with wave.open(path, "rb") as w:
        if w.getsampwidth() != 2:
            raise SoundError("%s: the voice wrote %d-byte samples, 2 are needed" % (path, w.getsampwidth()))
        rate, channels = w.getframerate(), w.getnchannels()
        samples = array.array("h", w.readframes(w.getnframes()))
    return rate, samples[::channels] if channels > 1 else samples


def _write(path, rate, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(samples.tobytes())


def _trimmed(rate, samples, lead_ms=30, tail_ms=120):
    """Speech without the long silences voices put before and after it, so a
    title's end and the intro after it sit close."""
    peak = max((abs(s) for s in samples), default=0)
    quiet = max(peak // 40, 1)
    first = next((i for i, s in enumerate(samples) if abs(s) > quiet), 0)
    last = next((i for i in range(len(samples) - 1, -1, -1) if abs(samples[i]) > quiet), len(samples) - 1)
    start = max(0, first - rate * lead_ms // 1000)
    end = min(len(samples), last + rate * tail_ms // 1000)
    return samples[start:end]


def _notes(rate, notes, level):
    """Notes (start s, frequency Hz, length s) as a bell: a few partials that
    die away."""
    length = max(start + dur for start, _, dur in notes) + 0.05
    out = [0.0] * int(rate * length)
    for start, freq, dur in notes:
        first = int(rate * start)
        for i in range(int(rate * dur)):
            t = i / rate
            # In over 8 ms, out over the last 30 ms: no step, so no click.
            env = min(1.0, t / 0.008, (dur - t) / 0.03) * math.exp(-4.0 * t / dur)
            v = (math.sin(2 * math.pi * freq * t) + 0.35 * math.sin(4 * math.pi * freq * t)
                 + 0.12 * math.sin(6 * math.pi * freq * t))
            out[first + i] += level * env * v
    return array.array("h", (int(max(-32767, min(32767, v * 32767))) for v in out))


def _click(rate):
    """A short wooden tick: a falling pitch that dies in 30 ms."""
    n = int(rate * 0.03)
    return array.array("h", (int(20000 * math.exp(-i / (rate * 0.004))
                                 * math.sin(2 * math.pi * (1800 - 20000 * i / rate) * i / rate))
                             for i in range(n)))


CHIME = [(0.0, 1046.5, 0.35), (0.09, 1318.5, 0.35), (0.18, 1568.0, 0.5)]  # C, E, G, rising
SOFT = [(0.0, 392.0, 0.4), (0.22, 329.6, 0.55)]  # G, E, falling, quietly


def _make(out_file, sound, command):
    folder = os.path.dirname(out_file)
    os.makedirs(folder, exist_ok=True)
    kind, words = ("speech", sound) if isinstance(sound, str) else sound  # a cue is a pair
    with tempfile.TemporaryDirectory(prefix=".speak-", dir=folder) as tmp:
        wav = os.path.join(tmp, "sound.wav")
        mp3 = os.path.join(tmp, "sound.mp3")
        if kind == "click":
            rate, samples = 44100, _click(44100)
        else:
            cmd, stdin = command(words, wav)
            run = subprocess.run(cmd, input=stdin, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
            if run.returncode != 0 or not os.path.isfile(wav):
                raise SoundError("%s failed for %s: %s" % (cmd[0], out_file, run.stderr.strip()))
            rate, samples = _read(wav)
            samples = _trimmed(rate, samples)
            if kind in ("chime", "soft"):
                cue = _notes(rate, CHIME, 0.2) if kind == "chime" else _notes(rate, SOFT, 0.15)
                samples = cue + samples
        _write(wav, rate, samples)
        run = subprocess.run(["lame"] + MP3 + [wav, mp3], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                             text=True)
        if run.returncode != 0:
            raise SoundError("lame failed for %s: %s" % (out_file, run.stderr.strip()))
        os.replace(mp3, out_file)
    return round(1000.0 * len(samples) / rate)


def synthesise(out_dir, sounds):
    """sounds: relative mp3 path -> words or cue. Returns (how many files were
    made, milliseconds each sound plays by path)."""
    check_tools()
    name, command = voice()
    manifest_file = os.path.join(out_dir, MANIFEST)
    try:
        with open(manifest_file, encoding="utf-8") as f:
            done = json.load(f)
    except (OSError, ValueError):
        done = {}
    recipe = "%s; waves %d; %s" % (name, WAVES, " ".join(MP3))
    # As the manifest holds them: a cue as a list.
    sounds = {rel: s if isinstance(s, str) else list(s) for rel, s in sounds.items()}

    def said(rel):
        entry = done.get(rel)
        return (isinstance(entry, list) and len(entry) == 3 and entry[:2] == [recipe, sounds[rel]]
                and os.path.isfile(os.path.join(out_dir, rel)))

    todo = [rel for rel in sounds if not said(rel)]
    errors = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=WORKERS) as pool:
        jobs = {pool.submit(_make, os.path.join(out_dir, rel), sounds[rel], command): rel for rel in todo}
        for job in concurrent.futures.as_completed(jobs):
            rel = jobs[job]
            try:
                done[rel] = [recipe, sounds[rel], job.result()]
            except Exception as e:  # report every failure, not only the first
                done.pop(rel, None)
                errors.append(str(e))
    write_json(manifest_file, done)
    if errors:
        raise SoundError("\n".join(sorted(errors)))
    return len(todo), {rel: done[rel][2] for rel in sounds}
