"""The magic of crossing two seeds, in C major like the rest of the interface."""

from pathlib import Path

from kit.sound import foley
from kit.sound.foley import BELL, GLASS, chime
from kit.sound.mastering import write_effects
from kit.sound.signals import in_room, mix


def suck():
    """Something drawn up a pipe, and the plop as it goes in."""
    return mix(
        (0, 0.5 * foley.swoosh(0.75, (300, 700, 2200))),
        (0.1, 0.5 * foley.whistle(0.6, (392, 560, 1175))),
        (0.7, foley.bubble(420, 0.11)),
    )


def swirl():
    """A brew that bubbles ever higher."""
    return in_room(
        mix(
            (0, 0.3 * foley.swoosh(1.4, (300, 900, 600, 1800, 2800), level=(0, 0.6, 1, 0))),
            (0, 0.5 * foley.bubbles(1.3, 18, 300, 800, seed=3)),
            (0.1, 0.6 * chime(GLASS, "C5 D5 E5 G5 A5 C6 D6 E6 G6 A6", 0.12, 0.5)),
        ),
        seconds=0.6,
        wet=0.35,
    )


def flash():
    """A soft bang, then Plumo's motif on bells."""
    return in_room(
        mix(
            (0, 0.5 * foley.puff(0.4, (1800, 500))),
            (0, 0.5 * foley.thump(131, 0.3)),
            (0.05, chime(BELL, "E5 G5 D6 C6 G6", 0.11, 0.9)),
            (0.3, 0.35 * foley.twinkle(0.9, 14, seed=8)),
        ),
        seconds=0.7,
        wet=0.35,
    )


def build(out: Path):
    write_effects(out / "Sounds/Ui", {"suck": suck(), "swirl": swirl(), "flash": flash()})
