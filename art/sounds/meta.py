"""The daily bonus, the fortune wheel, the task boards and a link's bonus, in C major like the rest of the interface."""

from pathlib import Path

from kit.sound import foley
from kit.sound.foley import BELL, CHINA, GLASS, WOOD, chime, strike
from kit.sound.mastering import write_effects
from kit.sound.signals import curve, faded, in_room, layer, low_pass, mix, noise, series, wave
from sounds.interface import HORN, MALLETS, jingle

# A thin plastic flap: bright, quick modes and nothing low, so that it stays light when it repeats.
PLASTIC = ((1, 1, 1), (1.62, 0.5, 0.55), (2.83, 0.3, 0.35), (4.1, 0.12, 0.2))

# How far the wheel turns in its first second, in peg passes a second, which the whirr flutters with.
WHIRR_RATE = (5, 14, 12, 8)


def tick():
    """The pointer flicked by a peg: a snap and a short clack, over in 45 ms."""
    snap = foley.puff(0.008, 5200, seed=3)
    clack = strike(PLASTIC, 2300, 0.04)
    # Above this the snap only hisses, which grows shrill when it repeats fast.
    return low_pass(mix((0, 0.5 * snap), (0.002, clack)), 9000)


def spin():
    """The push and the whirr of the disc as it gathers speed."""
    seconds = 1.1
    air = noise(seconds, (500, 1100, 1500, 1300), width=0.9, seed=2)
    flutter = 0.65 + 0.35 * wave(seconds, WHIRR_RATE)
    whirr = faded(air * flutter * curve(seconds, (0, 1, 0.85, 0.5, 0)), 0.03, 0.1)
    push = strike(WOOD, 620, 0.08)
    return mix((0, 0.4 * push), (0.02, whirr))


def coins(count, seed):
    """A little cascade of coins onto a heap."""
    pitches = (1900, 2250, 1700, 2100, 2400, 1800)
    return series(0.05, [strike(CHINA, pitches[(index + seed) % 6], 0.14) * 0.85**index for index in range(count)])


def prize():
    """A run up to the motif and a held chord, with sparkles over it."""
    line = "G4 C5 E5 G5 E5 G5 D6 - C6 - G5 - C6+E6 - - -"
    tune = jingle(300, "C C G C", MALLETS, line, 2.2)
    return layer(tune, 0.3 * in_room(foley.twinkle(1.2, 9, seed=3)))


def bonus_claim():
    """Coins tumble out, then the motif rings on bells and glass."""
    bells = chime(BELL, "E6 G6 D7 C7 G6", 0.085, 0.6)
    return in_room(
        mix((0, 0.55 * coins(6, 0)), (0.18, bells), (0.45, 0.25 * chime(GLASS, "C7 E7", 0.05, 0.6)),
            (0.3, 0.3 * foley.twinkle(0.8, 7, seed=8))),
        0.3,
        wet=0.3,
    )


def chest_open():
    """The old lid creaks up, then the treasure inside glimmers with the motif."""
    creak = foley.buzz(0.5, (90, 150, 210, 180), (800, 1200), (0.3, 1, 0.7, 0.2))
    knock = layer(strike(WOOD, 330, 0.12), 0.4 * strike(WOOD, 520, 0.08))
    shimmer = chime(GLASS, "E6 G6 D7 C7 G6", 0.08, 0.5)
    return in_room(
        mix((0, 0.5 * knock), (0.04, 0.45 * creak), (0.45, shimmer), (0.4, 0.35 * foley.twinkle(0.6, 8, seed=4))),
        0.3,
        wet=0.35,
    )


def task_reward():
    """The motif on a horn and bells, landing on a bright chord."""
    return jingle(400, "C G C C", HORN, "E5 G5 D6 C6 G5 . C6+E6 - - - - - - - - -", 1.2)


def link_bonus():
    """A surprise: a horn runs up into the motif and holds a bright chord, while sparkles and coins rain over it."""
    line = "G4 C5 E5 G5 D6 - C6 - G5 - C6+E6+G6 - - - - -"
    fanfare = jingle(280, "C G C C", HORN, line, 2.4)
    return mix(
        (0, fanfare),
        (0.15, 0.3 * in_room(foley.twinkle(1.6, 10, seed=5))),
        (1.0, 0.4 * coins(6, 2)),
    )


def build(out: Path):
    sounds = {
        "wheel_tick": tick(),
        "wheel_spin": spin(),
        "wheel_prize": prize(),
        "bonus_claim": bonus_claim(),
        "chest_open": chest_open(),
        "task_reward": task_reward(),
        "link_bonus": link_bonus(),
    }
    write_effects(out / "Sounds/Meta", sounds, gentle=("wheel_tick", "wheel_spin"))
