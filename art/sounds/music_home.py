"""The living room: a skipping tune in C. Its first bar is Plumo's motif (degrees 3 5 9 8 5)."""

from pathlib import Path

from kit.sound.band import play_loop
from kit.sound.mastering import write_loop
from kit.sound.score import Backing, Drums, Piece, Player, Section, Tune

MARIMBA = Player(program=12, volume=120, pan=0.1)
CLARINET = Player(program=71, volume=80, pan=-0.1)
SECOND_CLARINET = Player(program=71, volume=58, pan=-0.25)
BELLS = Player(program=9, volume=92, pan=0.4)
GUITAR = Player(program=24, volume=72, pan=-0.4)
PLUCKS = Player(program=45, volume=70, pan=0.35)
BASS = Player(program=32, volume=88)
KIT = Player(program=None, volume=92)

A_CHORDS = "C | Am | F | G | C | F Fm | C G7 | C"
A_TUNE = """
    E5 G5 D6 -  C6  - G5 - | A5 .  A5 G5 E5  - .  . | F5 A5 E6 -  D6 -  A5 -  | B5 . B5 A5 G5 - . . |
    E5 G5 D6 -  C6  - G5 - | A5 C6 A5 F5 Ab5 - F5 - | E5 G5 .  E5 D5 F5 .  B4 | C5 - .  G4 C5 . . .
"""
A_ANSWER = """
    G4 - - - E4 - - - | C4 - - - . E4 G4 E4 | A4 - - - F4 - - - | D4 - - - . D4 F4 D4 |
    E4 - - - G4 - - - | F4 - - - C4 - - -   | G4 - - - F4 - - - | E4 - - - . .  .  .
"""
B_CHORDS = "F | G | Em | Am | Dm | Em A7 | D7 | G7"
B_TUNE = """
    A4 - -  C5 F5 - E5 F5 | G5 - D5 - -   - .  . | G4  - -   B4 E5 - D5 E5 | C5 - A4 - -  - . . |
    F5 - E5 D5 A5 - F5 -  | G5 - E5 - C#5 - E5 - | F#5 . F#5 E5 D5 . A4 C5 | B4 - D5 - G5 . . .
"""
REST_CHORDS = "Am | F | Dm7 | G7"
REST_TUNE = "C5 E5 B5 - A5 - E5 - | . . . . . . . . | F5 A5 E6 - D6 - A5 - | G5 - . . . . . ."

SKIP = [
    Backing(GUITAR, ". . x . . . x x", "G3"),
    Backing(BASS, "1 - . . 5 - . . | 1 - . . 1 - 5 .", "E2"),
    Drums(KIT, "kick . shake shake kick . rim shake | kick . shake shake kick . tick tock"),
]
STROLL = [
    Backing(PLUCKS, "1 . 5 3 8 . 5 .", "G3"),
    Backing(GUITAR, "x - - - x - - -", "G3"),
    Backing(BASS, "1 - - 5 1 - 3 -", "E2"),
    Drums(KIT, "kick . shake . . . shake shake"),
]

SECTIONS = [
    Section(A_CHORDS, [Tune(MARIMBA, A_TUNE), *SKIP]),
    Section(B_CHORDS, [Tune(CLARINET, B_TUNE), *STROLL]),
    Section(
        A_CHORDS, [Tune(MARIMBA, A_TUNE), Tune(BELLS, A_TUNE), Tune(SECOND_CLARINET, A_ANSWER), *SKIP]
    ),
    Section(REST_CHORDS, [Tune(MARIMBA, REST_TUNE, octave=-1), Tune(BELLS, REST_TUNE), *STROLL]),
]


def build(out: Path):
    write_loop(out / "Music/home.ogg", play_loop(Piece(112, SECTIONS, swing=0.26)))
