"""The fanfare for a new cup, which peaks as the cup lands, and the ring of one that is set down."""

from pathlib import Path

from kit.sound import foley
from kit.sound.band import play_jingle
from kit.sound.mastering import write_effects
from kit.sound.score import Backing, Piece, Section, Tune
from kit.sound.signals import in_room
from sounds.interface import BELLS, HARP, HORN, PLUCKS


def fanfare():
    tune = "G4 G4 G4 E5 - - G5 - D6 - C6 - G5 - - - | E5+G5+C6 - - - - - - - - - . . . . . ."
    lines = [
        Tune(HORN, tune),
        Tune(BELLS, tune, octave=1),
        Backing(HARP, "1 3 5 8 1 3 5 8 1 3 5 8 x - - -", "G3"),
        Backing(PLUCKS, "1 - - 1+5 - - - - 1+5+8 - - - - - - -", "F2"),
    ]
    return play_jingle(Piece(250, [Section("C C G G | C", lines)], steps_per_bar=16), 3.2)


def build(out: Path):
    clink = in_room(foley.chime(foley.BELL, "C6 G6", 0.02, 0.5))
    write_effects(out / "Sounds/Ui", {"cup": fanfare(), "cup_clink": clink}, ("cup_clink",))
