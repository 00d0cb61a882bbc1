#!/usr/bin/env python3
"""Compares the voices the demo can speak with, without listening:

    python3 tools/demo-volume/voice_measures.py [OUT_DIR]

speaks one test sentence in every installed voice of sounds.VOICES and prints,
for each, the time per word, the pauses (silences of 60 ms or more inside the
speech, in order: those at the punctuation are the long ones) and the range of
its pitch. With sox installed it also writes OUT_DIR/voice-<name>.png, a
spectrogram to look at.
"""

import math
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import sounds  # noqa: E402

SENTENCE = "Tap a fish. Now tap the frog, then the duck. Well done, you found them all!"


def envelope(samples, rate, ms=10):
    step = rate * ms // 1000
    return [math.sqrt(sum(x * x for x in samples[i:i + step]) / step) for i in range(0, len(samples) - step, step)]


def pauses(env, ms=10, shortest=60):
    quiet = max(env) * 0.03
    first = next(i for i, v in enumerate(env) if v > quiet)
    last = len(env) - next(i for i, v in enumerate(reversed(env)) if v > quiet)
    runs, run = [], 0
    for v in env[first:last]:
        if v < quiet:
            run += 1
            continue
        if run * ms >= shortest:
            runs.append(run * ms)
        run = 0
    return (last - first) * ms, runs


def pitch(samples, rate):
    """Autocorrelation pitch of each voiced 40 ms stretch, in Hz."""
    out, win = [], int(rate * 0.04)
    for i in range(0, len(samples) - win, win):
        seg = samples[i:i + win]
        if sum(x * x for x in seg) / win < 300 ** 2:
            continue
        best, lag_at = 0, 0
        for lag in range(rate // 400, rate // 70, 2):
            c = sum(seg[j] * seg[j + lag] for j in range(0, win - lag, 4))
            if c > best:
                best, lag_at = c, lag
        if lag_at:
            out.append(rate / lag_at)
    return sorted(out)


def main(argv):
    out_dir = argv[1] if len(argv) > 1 else "."
    os.makedirs(out_dir, exist_ok=True)
    words = len(SENTENCE.split())
    for name, _, ready, command in sounds.VOICES:
        if not ready():
            print("%-18s not installed" % name)
            continue
        with tempfile.TemporaryDirectory() as tmp:
            wav = os.path.join(tmp, "v.wav")
            cmd, stdin = command(SENTENCE, wav)
            subprocess.run(cmd, input=stdin, text=True, check=True, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL)
            rate, samples = sounds._read(wav)
            speech, gaps = pauses(envelope(samples, rate))
            f0 = pitch(samples, rate)
            print("%-18s %4.0f ms a word; pauses %s ms; pitch %3.0f-%3.0f Hz (median %3.0f)"
                  % (name, speech / words, gaps, f0[len(f0) // 10], f0[len(f0) * 9 // 10], statistics.median(f0)))
            if shutil.which("sox"):
                png = os.path.join(out_dir, "voice-%s.png" % name.split()[0])
                subprocess.run(["sox", wav, "-n", "spectrogram", "-x", "800", "-y", "257", "-t",
                                "%s: %s" % (name, SENTENCE), "-o", png], check=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
