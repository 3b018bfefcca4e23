"""The kitchen: a pots-and-pans calypso in F, with Plumo's motif pushed off the beat."""

from pathlib import Path

from kit.sound.band import play_loop
from kit.sound.mastering import write_loop
from kit.sound.score import Backing, Drums, Piece, Player, Section, Tune

PANS = Player(program=114, volume=127, pan=0.15)
FLUTE = Player(program=73, volume=88, pan=-0.15)
MARIMBA = Player(program=12, volume=72, pan=0.4)
GUITAR = Player(program=24, volume=66, pan=-0.4)
BASS = Player(program=32, volume=80)
KIT = Player(program=None, volume=82)

A_CHORDS = "F | Bb | C7 | F | F | Gm | C7 | F"
A_TUNE = """
    A4 C5 . G5 - F5 C5 . | D5 D5 . F5 - D5 Bb4 . | G4 Bb4 . E5 - D5 C5 Bb4 | A4 . C5 . A4 - . . |
    A4 C5 . G5 - F5 C5 . | D5 D5 . G5 - A5 Bb5 . | G5 E5  . C5 - D5 E5 .   | F5 . F5 . F4 - . .
"""
B_CHORDS = "Bb | C | Am | Dm | Gm | Am D7 | G7 | C7"
B_TUNE = """
    F5 - - D5 - -  F5  G5 | E5 - - C5 -   - .  . | E5 - -  C5 - -  E5 G5 | F5 - -  D5 - -   .  . |
    D5 - - G5 - A5 Bb5 -  | A5 - - E5 F#5 - A5 - | G5 . G5 F5 . D5 B4 -  | C5 . E5 G5 . Bb5 G5 .
"""

GROOVE = [
    Backing(GUITAR, ". x . x . x x .", "A3"),
    Backing(BASS, "1 - . 3 5 - 1 .", "E2"),
    Drums(KIT, """
        kick shake shake conga kick shake bongo shake |
        kick shake tick  conga kick tock  bongo bongo
    """),
]
RIPPLE = Backing(MARIMBA, "1 . 5 8 . 5 3 .", "F3")

SECTIONS = [
    Section(A_CHORDS, [Tune(PANS, A_TUNE), *GROOVE]),
    Section(B_CHORDS, [Tune(FLUTE, B_TUNE), RIPPLE, *GROOVE]),
    Section(A_CHORDS, [Tune(PANS, A_TUNE), Tune(FLUTE, A_TUNE), RIPPLE, *GROOVE]),
]


def build(out: Path):
    write_loop(out / "Music/kitchen.ogg", play_loop(Piece(124, SECTIONS)))
