"""The bathroom: a bobbing waltz in G, where Plumo's motif floats up like a bubble."""

from pathlib import Path

from kit.sound.band import play_loop
from kit.sound.mastering import write_loop
from kit.sound.score import Backing, Drums, Piece, Player, Section, Tune

VIBRAPHONE = Player(program=11, volume=127, pan=0.1)
OCARINA = Player(program=79, volume=76, pan=-0.1)
PLUCKS = Player(program=45, volume=52, pan=-0.4)
HARP = Player(program=46, volume=57, pan=0.4)
BASS = Player(program=32, volume=76)
KIT = Player(program=None, volume=80)

A_CHORDS = "G | G | C | G | Am | D7 | Bm | D7 | G | G7 | C | Cm | G | D7 | G | G"
A_TUNE = """
    B4 D5 A5 - G5 - | D5  - - - . . | C5 E5 B5 - A5 - | G5  - -  - .   . |
    E5 .  A5 . E5 . | F#5 - D5 - C5 - | B4 D5 F#5 - D5 - | A4 - - - . . |
    B4 D5 A5 - G5 - | F5  - - - D5 - | E5 G5 D6 - C6 - | G5 - - - Eb5 - |
    D5 .  G5 . B5 . | A5  - F#5 - A5 - | G5 - - - D5 - | G4 - - - . .
"""
B_CHORDS = "Em | Bm | C | G | Am | Em | A7 | D | Em | Bm | C | G | Am | A7 | D | D7"
B_TUNE = """
    G5 - - - F#5 E5 | F#5 - D5 - B4 - | E5  - -  - D5 C5 | D5  - B4 - G4  - |
    A4 - C5 - E5 -  | G5  - -  - E5 - | C#5 - E5 - G5 -  | F#5 - -  - .   . |
    G5 - - - A5 B5  | F#5 - D5 - B4 - | E5  - -  - G5 A5 | D5  - B4 - D5  - |
    C5 - E5 - A5 -  | G5  - E5 - C#5 - | D5 - -  - -  -  | C5  . A4 . F#4 .
"""

WALTZ = [
    Backing(PLUCKS, ". . x . x .", "G3"),
    Backing(BASS, "1 - - . . . | 1 - - . 5 .", "E2"),
    Drums(KIT, """
        ting . shake . shake . | . . shake . tick . | . . shake . shake . | . . tick tock tick .
    """),
]

SECTIONS = [
    Section(A_CHORDS, [Tune(VIBRAPHONE, A_TUNE), *WALTZ]),
    Section(B_CHORDS, [Tune(OCARINA, B_TUNE), Backing(HARP, "1 3 5 8 5 3", "E3"), *WALTZ]),
]


def build(out: Path):
    write_loop(out / "Music/bathroom.ogg", play_loop(Piece(140, SECTIONS, steps_per_bar=6)))
