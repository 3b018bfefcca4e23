"""Plumo's guitar show: four short rock riffs, each in its own groove and opening on his motif.

A riff is played once while Plumo strums, so it starts on the beat and ends on a chord that rings
out and fades. Each riff's motif is degrees 3 5 9 8 5 of its key. The keys are C major and its
neighbours, G and F, so that a riff sits well over the living room's tune in C.
"""

from pathlib import Path

from kit.sound.band import play_jingle
from kit.sound.mastering import write_effects
from kit.sound.score import DRUM_KEYS, Backing, Pattern, Piece, Player, Section, Tune

# Overdriven (29), clean (27), palm-muted (28) and distorted (30) guitars, at volumes that keep the
# lead a few decibels over whatever backs it. A riff is heard in mono, so nobody is panned.
LEAD = Player(program=29, volume=104)
GROWL = Player(program=29, volume=80)
TWANG = Player(program=27, volume=112)
CHUGS = Player(program=28, volume=90)
POWER = Player(program=30, volume=62)
BOOGIE = Player(program=27, volume=66)
BASS = Player(program=34, volume=92)
KIT = Player(program=None, volume=127)

ROCK_KIT = DRUM_KEYS | {"snare": 38, "hat": 42, "crash": 49, "tom": 47, "floor": 43}


class RockDrums(Pattern):
    """A drum pattern that may also use a rock kit's snare, hi-hats, crash and toms."""

    def keys(self, symbol, _chord):
        return [ROCK_KIT[symbol]]


def riff(tempo, groove, ending, steps_per_bar=8, swing=0.0):
    """The groove's bars, then the ending's bar, over whose ringing chord the last quarter fades.

    Effects are levelled by their loudest moment, so each ending holds one lead note over one chord:
    a fuller last chord would stand out above the groove and leave the whole riff too quiet.
    """
    piece = Piece(tempo, [groove, ending], steps_per_bar, swing)
    return play_jingle(piece, piece.seconds())


def straight_eights():
    """C major: the motif on a crunchy guitar over palm-muted chugs."""
    groove = Section("C | F G", [
        Tune(LEAD, "E4 G4 D5 - C5 - G4 - | A4 . A4 C5 B4 . D5 ."),
        Backing(CHUGS, "1+5 1+5 1+5 1+5 1+5 1+5 1+5 1+5", "A2"),
        Backing(BASS, "1 1 1 1 1 1 1 1", "A1"),
        RockDrums(KIT, "kick+hat hat snare+hat hat kick+hat kick+hat snare+hat hat"),
    ])
    ending = Section("C", [
        Tune(LEAD, "C5 - - - - - - -"),
        Backing(POWER, "1+5+8 - - - - - - -", "A2"),
        Backing(BASS, "1 - - - - - - -", "A1"),
        RockDrums(KIT, "crash . . . . . . ."),
    ])
    return riff(150, groove, ending)


def shuffle():
    """G major: a boogie on the low strings, with the motif swung above it."""
    boogie = """
        G2+D3 G2+D3 G2+E3 G2+E3 G2+D3 G2+D3 G2+E3 G2+E3 |
        C3+G3 C3+G3 C3+A3 C3+A3 G2+D3 G2+D3 G2+E3 G2+E3
    """
    groove = Section("G | C G", [
        Tune(LEAD, "B4 D5 A5 - G5 - D5 . | E5 . G5 E5 D5 B4 G4 ."),
        Tune(BOOGIE, boogie),
        Tune(BASS, "G1 - B1 - D2 - E2 - | C2 - E2 - G1 - B1 -"),
        RockDrums(KIT, "kick+hat hat snare+hat hat kick+hat hat snare+hat snare"),
    ])
    ending = Section("G", [
        Tune(LEAD, "G5 - - - - - - -"),
        Tune(BOOGIE, "G2+D3+G3 - - - - - - -"),
        Tune(BASS, "G1 - - - - - - -"),
        RockDrums(KIT, "crash . . . . . . ."),
    ])
    return riff(132, groove, ending, swing=0.33)


def stomp():
    """F major: power chords on a three, three and two beat, and a lead that climbs to the last."""
    groove = Section("F | Bb C", [
        Tune(LEAD, "A4 - C5 - G5 - F5 - | C5 - - . D5 E5 F5 G5"),
        Backing(POWER, "1+5+8 - - 1+5+8 - - 1+5+8 -", "E2"),
        Backing(BASS, "1 - - 1 - - 1 -", "A1"),
        RockDrums(
            KIT,
            "kick+crash hat hat kick+hat snare+hat hat kick+hat hat | "
            "kick+hat hat hat kick+hat snare+hat hat snare snare",
        ),
    ])
    ending = Section("F", [
        Tune(LEAD, "A5 - - - - - - -"),
        Backing(POWER, "1+5+8 - - - - - - -", "E2"),
        Backing(BASS, "1 - - - - - - -", "A1"),
        RockDrums(KIT, "crash . . . . . . ."),
    ])
    return riff(126, groove, ending)


def gallop():
    """C major, high: each note of the motif gallops on a clean guitar, with a crunchy one below."""
    lead = """
        E5 - E5 E5 G5 - G5 G5 D6 - D6 D6 C6 - C6 C6 |
        G5 - G5 G5 A5 - A5 A5 B5 - B5 B5 D6 - D6 D6
    """
    groove = Section("C | C F G G", [
        Tune(TWANG, lead),
        Tune(GROWL, lead, octave=-1),
        Backing(BASS, "1 - 1 1 1 - 1 1 1 - 1 1 1 - 1 1", "A1"),
        RockDrums(KIT, "kick . hat hat snare . hat hat kick . hat hat snare . tom floor"),
    ])
    ending = Section("C", [
        Tune(TWANG, "C6 - - - - - - - - - - - - - - -"),
        Tune(GROWL, "C4+G4+C5 - - - - - - - - - - - - - - -"),
        Backing(BASS, "1 - - - - - - - - - - - - - - -", "A1"),
        RockDrums(KIT, "crash . . . . . . . . . . . . . . ."),
    ])
    # A step is a sixteenth and a beat two steps, so 288 beats a minute are 144 crotchets.
    return riff(288, groove, ending, steps_per_bar=16)


def build(out: Path):
    riffs = (straight_eights, shuffle, stomp, gallop)
    sounds = {f"riff_{number}": make() for number, make in enumerate(riffs, 1)}
    write_effects(out / "Sounds/MicroGames", sounds)
