"""Levels sounds and writes them as Ogg Vorbis, failing on one that peaks too high or clicks."""

import subprocess

import numpy as np
from scipy import signal

from kit.sound.signals import RATE, faded, gain, samples

EFFECT_LOUDNESS = -20.0
MUSIC_LOUDNESS = -19.5
GENTLE_DECIBELS = -3.0
PEAK_LIMIT = -3.0
EDGE_LIMIT = 0.01

# About as long as the ear gathers loudness, so that a tap and a long call compare fairly.
EFFECT_WINDOW = 0.15
SHORTEST_EFFECT = 0.16

# The encoder smears a sharp attack backwards; this much silence keeps that off the first sample.
LEAD_IN = 0.004
RUMBLE_FILTER = signal.butter(2, 45, "highpass", fs=RATE, output="sos")

# The K-weighting of ITU-R BS.1770 at 44.1 kHz: a treble shelf, then a bass cut.
K_WEIGHTING = (
    (1.53084123, -2.65098000, 1.16907908, 1, -1.66365511, 0.71259543),
    (1, -2, 1, 1, -1.98916967, 0.98919904),
)


def loudness(sound, window=None):
    """In LUFS: of the loudest `window` seconds, or else of the whole sound."""
    weighted = signal.sosfilt(K_WEIGHTING, sound, axis=0).reshape(len(sound), -1)
    power = (weighted**2).sum(axis=1)
    span = samples(window) if window else len(power)
    return -0.691 + 10 * np.log10(signal.fftconvolve(power, np.ones(span) / span).max())


def write_effects(folder, sounds, gentle=()):
    """Writes each sound as NAME.ogg. Those named in `gentle` repeat a lot, so are a bit quieter."""
    for name, sound in sounds.items():
        target = EFFECT_LOUDNESS + (GENTLE_DECIBELS if name in gentle else 0)
        _write_effect(folder / f"{name}.ogg", sound, target)


def write_loop(path, loop):
    # Filtering two rounds and keeping the second leaves the filter's state whole at the seam.
    loop = signal.sosfilt(RUMBLE_FILTER, np.concatenate([loop, loop]), axis=0)[len(loop) :]
    heard = _encode(path, loop * gain(MUSIC_LOUDNESS - loudness(loop)), quality=3)
    if len(heard) != len(loop) or np.abs(heard[0] - heard[-1]).max() > EDGE_LIMIT:
        raise ValueError(f"{path.name} clicks where it loops")


def decode(path, channels):
    """The file as a player hears it, one column for each channel."""
    raw = subprocess.run(["oggdec", "-QR", "-o", "-", path], check=True, capture_output=True)
    return np.frombuffer(raw.stdout, "<i2").reshape(-1, channels) / 32768


def _write_effect(path, sound, target):
    silence = max(samples(SHORTEST_EFFECT) - len(sound), 0)
    sound = faded(signal.sosfilt(RUMBLE_FILTER, np.pad(sound, (0, silence))), 0.002, 0.015)
    sound = np.pad(sound, (samples(LEAD_IN), 0))
    heard = _encode(path, sound * gain(target - loudness(sound, EFFECT_WINDOW)), quality=5)
    if np.abs(heard[[0, -1]]).max() > EDGE_LIMIT:
        raise ValueError(f"{path.name} starts or ends with a click")


def _encode(path, sound, quality):
    """Writes the file and returns what it decodes to."""
    _check_peak(path, sound)
    channels = 1 if sound.ndim == 1 else sound.shape[1]
    path.parent.mkdir(parents=True, exist_ok=True)
    # Without a fixed serial number, no two builds would give the same bytes.
    command = ["oggenc", "-Qr", "--serial=1", f"-C{channels}", f"-R{RATE}", f"-q{quality}"]
    pcm = np.round(sound * 32767).astype("<i2").tobytes()
    subprocess.run([*command, "-o", path, "-"], input=pcm, check=True)
    heard = decode(path, channels)
    _check_peak(path, heard)
    return heard


def _check_peak(path, sound):
    peak = 20 * np.log10(np.abs(sound).max())
    if not peak < PEAK_LIMIT:
        raise ValueError(f"{path.name} peaks at {peak:.1f} dBFS; the limit is {PEAK_LIMIT}")
