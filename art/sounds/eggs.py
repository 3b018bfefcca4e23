"""The egg game: its catapults, eggs and ants, and a barnyard polka in G on Plumo's motif."""

from pathlib import Path

from kit.sound import foley
from kit.sound.band import play_loop
from kit.sound.foley import MARIMBA, WOOD, chime, strike
from kit.sound.mastering import write_effects, write_loop
from kit.sound.score import Backing, Drums, Piece, Player, Section, Tune
from kit.sound.signals import layer, mix, series

CLARINET = Player(program=71, volume=104, pan=0.15)
XYLOPHONE = Player(program=13, volume=96, pan=-0.2)
BANJO = Player(program=105, volume=58, pan=-0.4)
TUBA = Player(program=58, volume=82)
KIT = Player(program=None, volume=72)

A_CHORDS = "G | C | D7 | G | G | Am | D7 | G"
A_TUNE = """
    B4 . D5 . A5 G5 D5 . | E5 E5 G5 . E5 . C5 . | A4 B4 C5 D5 F#5 . D5 . | G5 . D5 . B4 - . . |
    B4 . D5 . A5 G5 D5 . | E5 E5 A5 . C6 . A5 . | F#5 . D5 . E5 . F#5 .  | G5 . G5 . G4 - . .
"""
B_CHORDS = "C | G | D7 | G | C | Em | A7 | D7"
B_TUNE = """
    E5 G5 E5 G5 C6 - G5 . | D5 G5 D5 G5 B5 - G5 . | A5 . F#5 . D5 . C5 .  | B4 C5 D5 E5 D5 - . . |
    E5 G5 E5 G5 C6 - G5 . | E5 G5 B5 . G5 . E5 .  | C#5 . E5 . A5 . G5 .  | F#5 . A5 . D5 - . .
"""
OOM_PAH = [
    Backing(TUBA, "1 . . . 5 . . .", "E2"),
    Backing(BANJO, ". . x . . . x x", "G3"),
    Drums(KIT, "kick . tick . kick . tock shake"),
]
SECTIONS = [
    Section(A_CHORDS, [Tune(CLARINET, A_TUNE), *OOM_PAH]),
    Section(B_CHORDS, [Tune(XYLOPHONE, B_TUNE), *OOM_PAH]),
    Section(A_CHORDS, [Tune(CLARINET, A_TUNE), Tune(XYLOPHONE, A_TUNE), *OOM_PAH]),
]


def effects():
    sounds = {
        "load": series(0.09, [strike(WOOD, 500 + 70 * notch, 0.08) for notch in range(6)]),
        "shoot": mix((0, foley.thump(190, 0.15)), (0.02, 0.6 * foley.spring(0.4, (180, 420)))),
        "hop": foley.blip(0.14, (380, 760)),
    }
    for number, notes in enumerate(("G5 D6", "A5 E6", "B5 G6"), 1):
        sounds[f"catch_{number}"] = mix((0, 0.6 * foley.thump(260, 0.1)), (0.02, chime(MARIMBA, notes, 0.07, 0.3)))
        sounds[f"crack_{number}"] = layer(foley.splat(0.35, seed=number), 0.6 * foley.crackle(0.12, 7, 2600, seed=number))
        sounds[f"ants_{number}"] = series(0.09, [foley.blip(0.08, (900 + 110 * number, 1400 - 90 * i)) for i in range(4)])
    return sounds


def build(out: Path):
    write_effects(out / "Sounds/Eggs", effects())
    write_loop(out / "Music/eggs.ogg", play_loop(Piece(136, SECTIONS)))
