"""Building blocks. A sound is a numpy array of samples; times are seconds, frequencies hertz."""

import numpy as np
from scipy import interpolate, signal

RATE = 44100


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    """The time of every sample."""
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def transposed(frequency, semitones):
    return frequency * 2 ** (semitones / 12)


def curve(seconds, points):
    """A smooth line through evenly spaced points, without overshoot. One number stays level."""
    points = np.atleast_1d(np.asarray(points, dtype=float))
    if len(points) == 1:
        return np.repeat(points, samples(seconds), axis=0)
    line = interpolate.PchipInterpolator(np.linspace(0, seconds, len(points)), points)
    return line(clock(seconds))


def wave(seconds, frequency):
    """A sine between -1 and 1, for vibrato and flutter as well as for tones."""
    return np.sin(phase_of(curve(seconds, frequency)))


def phase_of(frequencies):
    return 2 * np.pi * np.cumsum(frequencies) / RATE


def harmonics(frequencies, strengths):
    """A tone that follows one frequency per sample, with the given strength for each harmonic."""
    phase = phase_of(frequencies)
    return sum(strength * np.sin(n * phase) for n, strength in enumerate(strengths, 1))


def faded(sound, attack, release):
    """The sound with rounded ends."""
    shaped = sound.copy()
    rise, fall = samples(attack), samples(release)
    shaped[:rise] *= np.sin(np.linspace(0, np.pi / 2, rise)) ** 2
    shaped[-fall:] *= np.cos(np.linspace(0, np.pi / 2, fall)) ** 2
    return shaped


def struck(seconds, attack=0.003):
    """The envelope of something hit: a quick rise, then a decay to silence."""
    return faded(np.exp(-5 * clock(seconds) / seconds), attack, seconds / 4)


def unit(sound):
    """The sound scaled to a peak of 1."""
    return sound / np.abs(sound).max()


def low_pass(sound, frequency):
    return signal.sosfilt(signal.butter(2, frequency, fs=RATE, output="sos"), sound, axis=0)


def resonance(frequency, centre, width):
    """How much of a frequency a resonator lets through: 1 at its centre."""
    return 1 / (1 + (2 * (frequency - centre) / width) ** 2)


def noise(seconds, centre, width=0.7, seed=0):
    """Seeded noise in a band `width` octaves wide, whose centre glides through the given points."""
    white = np.random.default_rng(seed).standard_normal(samples(seconds) + 512)
    bins, times, spectrum = signal.stft(white, RATE, nperseg=512, noverlap=384)
    centres = np.interp(times, clock(seconds), curve(seconds, centre))
    octaves = np.log2(np.maximum(bins, 1)[:, None] / centres)
    spectrum *= np.exp(-((octaves / width) ** 2)) / np.sqrt(centres)
    band = signal.istft(spectrum, RATE, nperseg=512, noverlap=384)[1][: samples(seconds)]
    return band / (3 * band.std())


def mix(*cues):
    """Lays (start time, sound) pairs over each other."""
    result = np.zeros(max(samples(start) + len(sound) for start, sound in cues))
    for start, sound in cues:
        result[samples(start) : samples(start) + len(sound)] += sound
    return result


def layer(*sounds):
    return mix(*((0, sound) for sound in sounds))


def series(interval, sounds):
    """Starts one of the sounds every `interval` seconds."""
    return mix(*((index * interval, sound) for index, sound in enumerate(sounds)))


def scatter(seconds, count, make, seed=0):
    """Sprinkles `count` grains over the time, each made by `make(random generator)`."""
    random = np.random.default_rng(seed)
    starts = (np.arange(count) + random.uniform(0, 0.9, count)) * seconds / count
    return mix(*((start, make(random) * random.uniform(0.4, 1)) for start in starts - starts[0]))


def in_room(sound, seconds=0.3, wet=0.2):
    """Adds a soft reverberation that lasts `seconds`."""
    echoes = noise(seconds, 1500, width=2.5) * struck(seconds, attack=0.015)
    return layer(sound, wet * signal.fftconvolve(sound, echoes / np.linalg.norm(echoes)))
