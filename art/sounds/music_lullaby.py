"""The bedroom: Plumo's motif slowed to a music box in E flat, over a rocking harp."""

from pathlib import Path

from kit.sound.band import play_loop
from kit.sound.mastering import write_loop
from kit.sound.score import Backing, Drums, Piece, Player, Section, Tune

MUSIC_BOX = Player(program=10, volume=127, pan=0.15)
CELESTA = Player(program=8, volume=127, pan=-0.1)
HARP = Player(program=46, volume=72, pan=-0.35)
STRINGS = Player(program=49, volume=36, pan=0.3)
BASS = Player(program=32, volume=78)
KIT = Player(program=None, volume=75)

A_CHORDS = "Eb | Gm | Ab | Bb | Eb | Ab | Bb7 | Eb"
A_TUNE = """
    G4 Bb4 F5 - Eb5 - | Bb4 - - - -   -  | Ab4 C5 G5  - F5 - | D5  - - - Bb4 - |
    G4 Bb4 F5 - Eb5 - | C5  - - - Eb5 C5 | Bb4 -  Ab4 - D5 - | Eb5 - - - -   -
"""
B_CHORDS = "Cm | Gm | Ab | Eb | Fm | Cm | Abm | Bb7"
B_TUNE = """
    G5 - -   F5 Eb5 - | D5 - Bb4 - -  - | Eb5 - - F5 Ab5 - | G5 - - - -   - |
    F5 - Ab5 -  C5  - | Eb5 - -  D5 C5 - | Cb5 - Eb5 - Ab5 - | F5 - D5 - Bb4 -
"""

CRADLE = [
    Backing(HARP, "1 5 8 5 3 5", "C3"),
    Backing(STRINGS, "x - - - - -", "G3"),
    Backing(BASS, "1 - - - - -", "Eb2"),
    Drums(KIT, "ting . . . . . | . . . . shake . | . . . . . . | . . . . shake ."),
]

SECTIONS = [
    Section(A_CHORDS, [Tune(MUSIC_BOX, A_TUNE, octave=1), *CRADLE]),
    Section(B_CHORDS, [Tune(CELESTA, B_TUNE), *CRADLE]),
]


def build(out: Path):
    write_loop(out / "Music/lullaby.ogg", play_loop(Piece(68, SECTIONS, steps_per_bar=6)))
