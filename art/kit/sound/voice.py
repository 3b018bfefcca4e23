"""Plumo's voice: a soft glottal tone and breath, shaped by a small mouth that moves."""

from typing import NamedTuple

import numpy as np

from kit.sound.signals import (
    clock, curve, faded, noise, phase_of, resonance, transposed, unit, wave,
)

RESTING_PITCH = 392.0
HIGHEST_HARMONIC = 7000.0
FORMANT_WIDTHS = (300, 380, 520)
FORMANT_STRENGTHS = (1.0, 0.9, 0.45)
VIBRATO_RATE = (5.8, 7.0)


class Mouth(NamedTuple):
    """Three formants, and how much tone and how much air come out."""

    first: float
    second: float
    third: float
    tone: float = 1.0
    air: float = 0.04


MOUTHS = {
    "a": Mouth(1100, 1700, 3500),
    "e": Mouth(720, 2550, 3600),
    "i": Mouth(450, 3100, 3900, tone=0.85),
    "o": Mouth(700, 1120, 3400),
    "u": Mouth(470, 950, 3200, tone=0.85),
    "uh": Mouth(850, 1550, 3400),
    "w": Mouth(390, 760, 3100, tone=0.45),
    "y": Mouth(380, 3200, 4000, tone=0.5),
    "l": Mouth(430, 1600, 3600, tone=0.5),
    "m": Mouth(330, 1250, 2800, tone=0.45, air=0.005),
    "n": Mouth(350, 2000, 3200, tone=0.45, air=0.005),
    "h": Mouth(950, 1900, 3500, tone=0.03, air=0.3),
    "f": Mouth(600, 2400, 4000, tone=0.0, air=0.25),
    "p": Mouth(330, 850, 2800, tone=0.0, air=0.0),
}


def say(mouths, seconds, pitch, level=(1, 0.7), vibrato=0.2, breath=0.0, growl=0.0):
    """One unbroken utterance.

    `mouths` names shapes from MOUTHS, such as "y a a i". They, `pitch` (semitones above the
    resting pitch) and `level` are each spread evenly over the time. `vibrato` is in semitones;
    `breath` and `growl` run from 0 to 1.
    """
    mouth = Mouth(*curve(seconds, [MOUTHS[name] for name in mouths.split()]).T)
    tone = _through_mouth(_intonation(seconds, pitch, vibrato), mouth)
    tone *= 1 + growl * wave(seconds, (48, 36))
    air = _air(seconds, mouth)
    sound = tone * mouth.tone * (1 - breath) + air * (mouth.air + 0.5 * breath * mouth.tone)
    return faded(unit(sound * curve(seconds, level)), 0.012, min(0.09, seconds / 3))


def _intonation(seconds, pitch, vibrato):
    """The pitch of every sample: the tune, a vibrato that grows, and a live throat's wander."""
    growth = np.minimum(clock(seconds) / 0.35, 1)
    wander = np.random.default_rng(1).normal(0, 0.07, int(seconds * 45) + 2)
    semitones = curve(seconds, pitch) + curve(seconds, wander)
    return transposed(RESTING_PITCH, semitones + vibrato * growth * wave(seconds, VIBRATO_RATE))


def _through_mouth(pitch, mouth):
    """Sums the glottis's harmonics, keeping the power level as they slide across the formants."""
    phase = phase_of(pitch)
    tone = np.zeros_like(pitch)
    power = np.zeros_like(pitch)
    for n in range(1, int(HIGHEST_HARMONIC / pitch.min()) + 1):
        frequency = n * pitch
        formants = zip(mouth[:3], FORMANT_WIDTHS, FORMANT_STRENGTHS)
        passed = sum(
            strength * resonance(frequency, centre, width) for centre, width, strength in formants
        )
        chest = 0.2 if n == 1 else 0.0
        audible = np.clip(1 - (frequency / HIGHEST_HARMONIC) ** 2, 0, 1)
        amplitude = (passed + chest) * audible * n**-0.8 * np.where(n > 1, mouth.tone, 1)
        tone += amplitude * np.sin(n * phase + 0.4 * n * n)
        power += amplitude**2
    return tone / np.sqrt(power)


def _air(seconds, mouth):
    formants = enumerate(zip(mouth[:3], (1.0, 0.8, 0.4)))
    return sum(
        strength * noise(seconds, centres[::256], width=0.3, seed=seed)
        for seed, (centres, strength) in formants
    )
