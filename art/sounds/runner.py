"""The runner: its crashes and pick-ups, and a breathless chase in D on Plumo's motif."""

from pathlib import Path

from kit.sound import foley
from kit.sound.band import play_loop
from kit.sound.foley import BELL, CHINA, MARIMBA, WOOD, chime, strike
from kit.sound.mastering import write_effects, write_loop
from kit.sound.score import Backing, Drums, Piece, Player, Section, Tune
from kit.sound.signals import layer, mix, series

TRUMPET = Player(program=59, volume=100, pan=0.15)
GLOCKENSPIEL = Player(program=9, volume=84, pan=-0.25)
ORGAN = Player(program=17, volume=56, pan=-0.35)
BASS = Player(program=33, volume=84)
KIT = Player(program=None, volume=84)

A_CHORDS = "D | G | A7 | D | Bm | G | A7 | D"
A_TUNE = """
    F#4 A4 . E5 D5 . A4 . | B4 . D5 B4 G4 . B4 . | C#5 . E5 C#5 A4 B4 C#5 . | D5 . F#5 . D5 - . . |
    F#4 B4 . F#5 E5 . D5 . | G5 . D5 B4 G4 . B4 . | A4 C#5 E5 G5 F#5 . E5 . | D5 . A4 . D5 - . .
"""
B_CHORDS = "G | A | F#m | Bm | Em | A | Em | A7"
B_TUNE = """
    D5 - - B4 - - G5 - | E5 - - C#5 - - A5 - | F#5 - - C#5 - - A4 - | B4 C#5 D5 E5 F#5 - . . |
    G5 - - E5 - - B4 - | A5 - - E5 - - C#5 - | B4 . E5 . G5 . B5 .  | A5 G5 F#5 E5 C#5 . A4 .
"""
DRIVE = [
    Backing(BASS, "1 . 8 . 1 5 8 5", "E2"),
    Backing(ORGAN, ". x . x . x . x", "A3"),
    Drums(KIT, "kick shake tick shake kick kick tick shake"),
]
SECTIONS = [
    Section(A_CHORDS, [Tune(TRUMPET, A_TUNE), *DRIVE]),
    Section(B_CHORDS, [Tune(GLOCKENSPIEL, B_TUNE), Tune(TRUMPET, B_TUNE), *DRIVE]),
    Section(A_CHORDS, [Tune(TRUMPET, A_TUNE), Tune(GLOCKENSPIEL, A_TUNE), *DRIVE]),
]


def effects():
    sounds = {
        "life": chime(BELL, "D5 F#5 A5 D6", 0.06, 0.4),
        "gloves": mix((0, foley.thump(170, 0.14)), (0.12, foley.thump(210, 0.14)), (0.24, chime(BELL, "A5 A5", 0.12, 0.5))),
        "game_over": chime(MARIMBA, "A5 F#5 D5 A4 D5", 0.15, 0.5),
    }
    for number in (1, 2):
        clatter = series(0.07, [strike((WOOD, CHINA)[number - 1], 760 - 90 * i, 0.14) * 0.7 ** i for i in range(4)])
        sounds[f"crash_{number}"] = layer(foley.thump(140, 0.22), 0.6 * clatter)
    return sounds


def build(out: Path):
    write_effects(out / "Sounds/Runner", effects())
    write_loop(out / "Music/runner.ogg", play_loop(Piece(152, SECTIONS)))
