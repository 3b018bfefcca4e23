"""The farm: its soil, leaves, water and tools, and an easy stroll in D on Plumo's motif."""

from pathlib import Path

from kit.sound import foley
from kit.sound.band import play_loop
from kit.sound.foley import BELL, CHINA, GLASS, MARIMBA, WOOD, chime, strike
from kit.sound.mastering import write_effects, write_loop
from kit.sound.score import Backing, Drums, Piece, Player, Section, Tune
from kit.sound.signals import faded, layer, mix, noise, samples, series

OCARINA = Player(program=79, volume=92, pan=0.1)
MALLETS = Player(program=12, volume=112, pan=-0.15)
GUITAR = Player(program=24, volume=76, pan=-0.35)
BASS = Player(program=32, volume=90)
KIT = Player(program=None, volume=64)

A_CHORDS = "D | G | D | A | D | G | Em A7 | D"
A_TUNE = """
    F#4 A4 E5 - D5 - A4 - | B4 - D5 B4 G4 - . . | F#4 A4 E5 - D5  - F#5 - | E5 - C#5 B4 A4 - . . |
    F#4 A4 E5 - D5 - A4 - | B4 - D5 -  G5 - . . | G5  F#5 E5 - C#5 - E5 -  | D5 - -   -  .  . . .
"""
B_CHORDS = "G | D | Em | Bm | G | D | E7 | A7"
B_TUNE = """
    B4 . B4 D5 G5 - F#5 E5 | F#5 - D5 - A4 - . . | G4  . B4 . E5 - D5  C#5 | D5  - B4 - F#4 - . . |
    B4 . B4 D5 G5 - A5  G5 | F#5 - A5 - D5 - . . | G#4 . B4 . E5 - F#5 E5  | C#5 - B4 - A4  - . .
"""

STROLL = [
    Backing(GUITAR, ". x . x . x 5 x", "A3"),
    Backing(BASS, "1 - . . 5 - . .", "D2"),
    Drums(KIT, "tock . shake . tick . shake shake"),
]

SECTIONS = [
    Section(A_CHORDS, [Tune(MALLETS, A_TUNE), *STROLL]),
    Section(B_CHORDS, [Tune(OCARINA, B_TUNE), *STROLL]),
    Section(A_CHORDS, [Tune(OCARINA, A_TUNE), Tune(MALLETS, A_TUNE, octave=1), *STROLL]),
]

# How long a tool falls before it lands, in seconds.
FALL = 0.45


def rustle(seconds, seed):
    return layer(foley.crackle(seconds, 22, 3000, seed=seed), 0.4 * foley.swoosh(seconds, (2000, 3400), seed=seed))


def watering():
    """Level from end to end, because it loops while the can is held."""
    water = layer(0.6 * noise(3, 3000, width=1.0), foley.bubbles(3, 190, 600, 1700))
    return faded(water[: samples(3)], 0.02, 0.02)


def fall(landing):
    return mix((0, 0.3 * foley.whistle(FALL, (1300, 550))), (FALL, landing), (FALL + 0.35, 0.4 * landing))


def effects():
    pop = layer(foley.blip(0.14, (260, 900)), 0.7 * foley.thump(130, 0.15))
    return {
        "sow": mix((0, foley.thump(150, 0.14)), (0, 0.4 * foley.puff(0.2, 900)), (0.12, chime(MARIMBA, "D5 A5", 0.09, 0.3))),
        "stretch": foley.buzz(0.35, (70, 110, 170), 900),
        "pull_out": mix((0, pop), (0.04, 0.5 * rustle(0.35, seed=1))),
        "dig_out": mix((0, pop), (0.03, 0.4 * rustle(0.3, seed=2)), (0.12, 0.7 * chime(BELL, "F#5 A5 D6", 0.07, 0.5))),
        "to_basket": mix((0, foley.thump(170, 0.16)), (0, 0.4 * rustle(0.25, seed=3)), (0.1, chime(MARIMBA, "A5 D6", 0.08, 0.3))),
        "weeds": layer(series(0.11, [foley.spring(0.22, (pitch, pitch * 0.7)) for pitch in (330, 280, 220)]), 0.3 * rustle(0.4, seed=4)),
        "grown": layer(chime(BELL, "D5 F#5 A5 E6 D6", 0.09, 0.8), 0.3 * foley.twinkle(0.9, 8)),
        "potion": mix((0, foley.bubbles(0.4, 9, 350, 900)), (0.25, 0.7 * chime(GLASS, "A5 D6 F#6", 0.07, 0.6))),
        "watering": watering(),
        "sprinkle": series(0.11, [foley.puff(0.12, 3600, seed=seed) for seed in range(5)]),
        "can_fall": fall(layer(strike(CHINA, 420, 0.35), foley.thump(140, 0.15))),
        "basket_fall": fall(layer(0.6 * strike(WOOD, 240, 0.2), foley.thump(120, 0.18))),
    }


def build(out: Path):
    write_effects(out / "Sounds/Farm", effects(), gentle=("stretch", "watering", "sprinkle"))
    write_loop(out / "Music/farm.ogg", play_loop(Piece(104, SECTIONS, swing=0.2)))
