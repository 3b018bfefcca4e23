"""Toy-box materials: wood, cloth, water, rubber and bells. Each sound peaks near 1."""

import numpy as np

from kit.sound.notation import frequency_of
from kit.sound.signals import (
    curve, faded, harmonics, layer, mix, noise, scatter, series, struck, transposed, unit, wave,
)

# The modes of a struck thing: (frequency ratio, strength, share of the ringing time).
WOOD = ((1, 1, 1), (2.4, 0.4, 0.5), (4.1, 0.18, 0.3))
MARIMBA = ((1, 1, 1), (4, 0.22, 0.3), (2, 0.08, 0.6))
BELL = ((1, 1, 1), (2, 0.25, 0.6), (3.01, 0.1, 0.35), (4.2, 0.04, 0.2))
GLASS = ((1, 1, 1), (1.004, 0.5, 1), (2.76, 0.14, 0.4))
CHINA = ((1, 1, 1), (1.58, 0.6, 0.8), (2.31, 0.4, 0.5), (3.4, 0.15, 0.3))
SKIN = ((1, 1, 1), (1.59, 0.5, 0.6), (2.14, 0.3, 0.4), (2.65, 0.15, 0.3))


def strike(material, frequency, seconds):
    modes = (
        strength * wave(seconds * share, frequency * ratio) * struck(seconds * share, 0.002)
        for ratio, strength, share in material
    )
    return unit(layer(*modes))


def chime(material, notes, interval, ring):
    """Strikes notes such as "C5 E5 G5" one after another."""
    return series(interval, [strike(material, frequency_of(note), ring) for note in notes.split()])


def twinkle(seconds, count, seed=0):
    """A sprinkle of tiny bells, pentatonic so that it suits any tune."""
    pitches = [frequency_of(note) for note in "G6 A6 C7 D7 E7 G7".split()]
    return scatter(seconds, count, lambda random: strike(GLASS, random.choice(pitches), 0.3), seed)


def blip(seconds, frequencies):
    """A round, plucked tone that glides."""
    return harmonics(curve(seconds, frequencies), (1, 0.15)) * struck(seconds)


def bubble(frequency, seconds=0.07):
    return blip(seconds, (frequency, frequency * 1.5, frequency * 2.3))


def bubbles(seconds, count, low, high, seed=0):
    return scatter(seconds, count, lambda random: bubble(random.uniform(low, high)), seed)


def puff(seconds, centre, seed=0):
    """A burst of noise that dies away."""
    return unit(noise(seconds, centre, width=1.0, seed=seed) * struck(seconds))


def thump(frequency, seconds):
    """Something padded hitting something solid."""
    pitch = curve(seconds, (frequency * 1.6, frequency, frequency * 0.85, frequency * 0.8))
    body = harmonics(pitch, (1, 0.45, 0.2)) * struck(seconds, 0.004)
    return unit(layer(body, 0.35 * puff(seconds / 2, frequency * 4)))


def swoosh(seconds, centre, level=(0, 1, 0), width=0.6, seed=0):
    """Moving air, water or bristles."""
    return faded(noise(seconds, centre, width, seed) * curve(seconds, level), 0.01, 0.02)


def crackle(seconds, count, centre, seed=0):
    """Many tiny snaps: crumbs, leaves, fizz."""

    def snap(random):
        return puff(0.025, centre * random.uniform(0.6, 1.5), seed=random.integers(1000))

    return scatter(seconds, count, snap, seed)


def whistle(seconds, frequencies, vibrato=0.2):
    pitch = transposed(curve(seconds, frequencies), vibrato * wave(seconds, 6.5))
    air = 0.1 * noise(seconds, frequencies, width=0.4)
    return faded(harmonics(pitch, (1, 0.07, 0.05)) + air, 0.025, 0.06)


def buzz(seconds, frequencies, brightness, level=(0.6, 1, 0.5)):
    """A train of pulses ringing around `brightness` hertz: lips, hinges, rubber, a tummy."""
    rattle = np.random.default_rng(2).normal(0, 0.5, int(seconds * 60) + 2)
    pitch = transposed(curve(seconds, frequencies), curve(seconds, rattle))
    centre = curve(seconds, brightness)
    count = int(4 * centre.max() / pitch.min())
    strengths = (np.exp(-1.5 * np.log2(n * pitch / centre) ** 2) for n in range(1, count + 1))
    return faded(unit(harmonics(pitch, strengths) * curve(seconds, level)), 0.015, 0.04)


def spring(seconds, frequencies):
    wobble = wave(seconds, (22, 13)) * curve(seconds, (4, 2, 0.6))
    pitch = transposed(curve(seconds, frequencies), wobble)
    return unit(harmonics(pitch, (1, 0.5, 0.25, 0.1)) * struck(seconds, 0.006) ** 0.6)


def splat(seconds, seed=0):
    slap = puff(seconds / 2, (2400, 900, 500), seed)
    drops = bubbles(seconds * 0.7, 7, 400, 1100, seed)
    return mix((0, slap), (0.015, 0.5 * thump(190, 0.16)), (0.04, 0.4 * drops))
