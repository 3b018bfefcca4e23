"""The greenhouse: Plumo's motif on tiptoe in F, with a raised fourth for wonder, over dripping plucks."""

from pathlib import Path

from kit.sound.band import play_loop
from kit.sound.mastering import write_loop
from kit.sound.score import Backing, Drums, Piece, Player, Section, Tune

CELESTA = Player(program=8, volume=127, pan=0.1)
FLUTE = Player(program=73, volume=78, pan=-0.1)
KALIMBA = Player(program=108, volume=74, pan=-0.4)
HARP = Player(program=46, volume=70, pan=0.35)
CHOIR = Player(program=89, volume=42)
PLUCKS = Player(program=45, volume=80)
KIT = Player(program=None, volume=66)

A_CHORDS = "F | G | F | G | Dm | Am | Bb C | F"
A_TUNE = """
    A4 C5 G5 - F5 - C5 - | B4 - D5 . G5 - .  .  | A4 C5 G5 -  F5 - A5 - | G5 - D5 B4 D5 - . . |
    F5 -  A5 . D5 - E5 F5 | E5 - C5 . A4 - B4 C5 | D5 -  F5 D5 E5 - G5 E5 | F5 - -  -  .  . . .
"""
B_CHORDS = "Bbmaj7 | Am7 | Dbmaj7 | F | Gm7 | Am7 | Db Eb | C7"
B_TUNE = """
    D5 - F5 - A5 - - G5 | E5 - - - C5 - . . | F5  - Ab5 - C6 - -   Bb5 | A5 - - - F5  - . . |
    G5 - F5 - D5 - - F5 | E5 - G5 - A5 - . . | Ab5 - F5  - G5 - Bb5 -   | G5 - E5 - C5 - . .
"""

DRIPS = [
    Backing(KALIMBA, ". 5 8 . 3 . 8 5", "F3"),
    Backing(PLUCKS, "1 . . 5 . . 1 .", "F2"),
    Backing(CHOIR, "x - - - x - - -", "A3"),
    Drums(KIT, "ting . . tick . . tock . | . . shake . . tick . shake"),
]
RIPPLES = Backing(HARP, "1 3 5 8 5 3 5 8", "F3")

SECTIONS = [
    Section(A_CHORDS, [Tune(CELESTA, A_TUNE), *DRIPS]),
    Section(B_CHORDS, [Tune(FLUTE, B_TUNE), RIPPLES, *DRIPS[1:]]),
    Section(A_CHORDS, [Tune(CELESTA, A_TUNE, octave=1), Tune(FLUTE, A_TUNE), *DRIPS]),
]


def build(out: Path):
    write_loop(out / "Music/greenhouse.ogg", play_loop(Piece(96, SECTIONS)))
