#!/usr/bin/env python3
"""Synthesises the game's sound effects into data/Sounds (16-bit mono WAV, 44.1 kHz).

Every sound is made here from sine, square and noise generators with simple envelopes: no
sample comes from anywhere else. The output is the same on every run (the noise is seeded),
so the committed files change only when this script does. Run it after changing it:

    tools/make-sounds.py [OUTPUT_FOLDER]
"""
import math
import os
import random
import struct
import sys
import wave

RATE = 44100


def tone(freq, length, shape="sine", volume=0.5, freq_end=None):
    """A tone from freq to freq_end (a glide when they differ), `length` seconds."""
    freq_end = freq if freq_end is None else freq_end
    n = int(RATE * length)
    out, phase = [], 0.0
    for i in range(n):
        f = freq + (freq_end - freq) * i / max(1, n - 1)
        phase += 2 * math.pi * f / RATE
        if shape == "square":
            v = 1.0 if math.sin(phase) >= 0 else -1.0
            v *= 0.5  # squares sound much louder than sines
        elif shape == "triangle":
            v = 2 / math.pi * math.asin(math.sin(phase))
        else:
            v = math.sin(phase)
        out.append(v * volume)
    return out


def noise(length, volume=0.5, seed=1, smooth=0.0):
    rnd = random.Random(seed)
    out, last = [], 0.0
    for _ in range(int(RATE * length)):
        last = smooth * last + (1 - smooth) * rnd.uniform(-1, 1)
        out.append(last * volume)
    return out


def envelope(samples, attack=0.005, release=None):
    """A short attack and an exponential fall to silence, so no sound clicks."""
    n = len(samples)
    a = max(1, int(RATE * attack))
    r = n if release is None else max(1, int(RATE * release))
    out = []
    for i, v in enumerate(samples):
        g = min(1.0, i / a)
        g *= math.exp(-4.0 * max(0, i - (n - r)) / r) if release is not None else math.exp(-4.0 * i / n)
        out.append(v * g)
    # The last few milliseconds fade to zero whatever the shape.
    tail = min(n, int(RATE * 0.004))
    for k in range(tail):
        out[n - 1 - k] *= k / tail
    return out


def mix(*parts):
    n = max(len(p) for p in parts)
    return [sum(p[i] for p in parts if i < len(p)) for i in range(n)]


def seq(*parts, gap=0.0):
    out = []
    for p in parts:
        out += p + [0.0] * int(RATE * gap)
    return out


def arpeggio(freqs, step, shape="triangle", volume=0.45):
    return seq(*[envelope(tone(f, step, shape, volume)) for f in freqs])


def sounds():
    c5, e5, g5, c6, e6, g6 = 523.25, 659.25, 783.99, 1046.5, 1318.5, 1568.0
    return {
        "Shift": envelope(tone(1400, 0.025, "square", 0.25)),
        "Turn": envelope(tone(900, 0.045, "triangle", 0.4, 1300)),
        "Land": envelope(mix(tone(140, 0.09, "sine", 0.6, 90), noise(0.03, 0.15, seed=2, smooth=0.6))),
        "Drop": envelope(tone(1200, 0.12, "triangle", 0.4, 250)),
        "Rows1": arpeggio([c5, e5], 0.07),
        "Rows2": arpeggio([c5, e5, g5], 0.07),
        "Rows3": arpeggio([c5, e5, g5, c6], 0.07),
        "Rows4": arpeggio([c5, e5, g5, c6, e6, g6], 0.065, "square", 0.35),
        "BombGained": envelope(mix(tone(1760, 0.15, "sine", 0.35), tone(2637, 0.15, "sine", 0.2))),
        "BombExploded": envelope(mix(noise(0.45, 0.7, seed=3, smooth=0.85), tone(80, 0.45, "sine", 0.5, 40)),
                                 attack=0.002),
        "LevelUp": arpeggio([g5, c6, e6, g6, c6 * 2], 0.08, "square", 0.3),
        "LifeLost": envelope(seq(tone(440, 0.12, "triangle", 0.45), tone(330, 0.2, "triangle", 0.45))),
        "Crushed": envelope(mix(noise(0.35, 0.5, seed=4, smooth=0.5), tone(300, 0.35, "square", 0.3, 60)),
                            attack=0.002),
        "GameOver": seq(*[envelope(tone(f, 0.22, "triangle", 0.45)) for f in (g5, 622.25, 587.33)],
                        envelope(tone(554.37, 0.6, "triangle", 0.45, 500))),
        "NewBest": seq(arpeggio([c5, e5, g5, c6], 0.09, "square", 0.3),
                       envelope(mix(tone(c6, 0.5, "triangle", 0.35), tone(e6, 0.5, "triangle", 0.25)))),
    }


def write(path, samples):
    peak = max(1e-9, max(abs(v) for v in samples))
    gain = min(1.0, 0.9 / peak)  # never clips
    frames = b"".join(struct.pack("<h", int(round(v * gain * 32767))) for v in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "data", "Sounds")
    os.makedirs(folder, exist_ok=True)
    for name, samples in sounds().items():
        write(os.path.join(folder, name + ".wav"), samples)


if __name__ == "__main__":
    main()
