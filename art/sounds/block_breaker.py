"""The block breaker: toy blocks, tins and a pop gun, and a bouncy tune in F on Plumo's motif."""

from pathlib import Path

from kit.sound import foley
from kit.sound.band import play_loop
from kit.sound.foley import BELL, CHINA, MARIMBA, WOOD, chime, strike
from kit.sound.mastering import write_effects, write_loop
from kit.sound.score import Backing, Drums, Piece, Player, Section, Tune
from kit.sound.signals import layer, mix

STEEL_DRUM = Player(program=114, volume=84, pan=0.15)
VIBES = Player(program=11, volume=100, pan=-0.2)
GUITAR = Player(program=27, volume=58, pan=-0.4)
BASS = Player(program=33, volume=74)
KIT = Player(program=None, volume=60)

A_CHORDS = "F | Dm | Bb | C7 | F | Gm | C7 | F"
A_TUNE = """
    A4 . C5 G5 . F5 C5 . | D5 . F5 A5 . F5 D5 . | Bb4 . D5 F5 . G5 F5 D5 | E5 . C5 . G4 - . . |
    A4 . C5 G5 . F5 C5 . | D5 . G5 Bb5 . G5 D5 . | E5 . G5 E5 . C5 D5 E5 | F5 . C5 . F4 - . .
"""
B_CHORDS = "Bb | F | Gm | F | Bb | Am | G7 | C7"
B_TUNE = """
    F5 - . D5 F5 . Bb5 . | A5 - . F5 C5 - . . | Bb4 D5 G5 . Bb4 D5 G5 . | A5 G5 F5 . C5 - . . |
    F5 - . D5 F5 . Bb5 . | A5 - . E5 C5 - . . | B4 D5 G5 . F5 . D5 .    | E5 . G5 . C5 - . .
"""
BOUNCE = [
    Backing(BASS, "1 . . 5 . . 1 .", "E2"),
    Backing(GUITAR, ". x . x . x . x", "G3"),
    Drums(KIT, "kick shake tick kick . shake tock shake"),
]
SECTIONS = [
    Section(A_CHORDS, [Tune(STEEL_DRUM, A_TUNE), *BOUNCE]),
    Section(B_CHORDS, [Tune(VIBES, B_TUNE), *BOUNCE]),
    Section(A_CHORDS, [Tune(STEEL_DRUM, A_TUNE), Tune(VIBES, A_TUNE), *BOUNCE]),
]


def effects():
    sounds = {
        "launch": foley.blip(0.18, (300, 820)),
        "slide": foley.swoosh(0.35, (500, 700, 500)),
        "lost": foley.whistle(0.5, (760, 560, 260)),
        "bonus": foley.twinkle(0.35, 5),
        "pickup": chime(BELL, "F5 A5 C6 F6", 0.05, 0.35),
        "larger": foley.spring(0.45, (170, 430)),
        "smaller": foley.spring(0.45, (480, 190)),
        "canon": mix((0, strike(WOOD, 300, 0.1)), (0.1, strike(WOOD, 400, 0.1)), (0.2, foley.thump(170, 0.18))),
        "level": chime(MARIMBA, "A4 C5 G5 F5 C5", 0.11, 0.35),
    }
    for number, note in enumerate(("F5", "A5", "C6"), 1):
        sounds[f"bounce_{number}"] = layer(foley.thump(200 + 30 * number, 0.2), foley.bubble(320 + 45 * number, 0.2))
        sounds[f"wood_{number}"] = layer(chime(MARIMBA, note, 0, 0.3), 0.5 * strike(WOOD, 420 + 60 * number, 0.18))
        sounds[f"metal_{number}"] = strike(CHINA, 620 + 90 * number, 0.3)
        sounds[f"fire_{number}"] = layer(0.6 * foley.thump(150, 0.3), foley.puff(0.5, (1800, 700, 300), seed=number))
        sounds[f"shoot_{number}"] = layer(foley.blip(0.22, (560 + 60 * number, 190)), 0.4 * foley.puff(0.1, 1500, seed=number))
    return sounds


def build(out: Path):
    write_effects(out / "Sounds/BlockBreaker", effects())
    write_loop(out / "Music/block_breaker.ogg", play_loop(Piece(124, SECTIONS)))
