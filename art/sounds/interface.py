"""Buttons, windows and rewards, all in C major so that they agree with each other."""

from pathlib import Path

from kit.sound import foley
from kit.sound.band import play_jingle
from kit.sound.foley import BELL, GLASS, MARIMBA, WOOD, chime
from kit.sound.mastering import write_effects
from kit.sound.score import Backing, Piece, Player, Section, Tune
from kit.sound.signals import in_room, layer, mix, series

BELLS = Player(program=9, volume=80)
MALLETS = Player(program=12, volume=120)
HORN = Player(program=56, volume=95)
HARP = Player(program=46, volume=90)
PLUCKS = Player(program=45, volume=85)


def controls():
    return {
        "tap": layer(foley.blip(0.11, (520, 760, 784)), 0.25 * foley.strike(WOOD, 1050, 0.04)),
        "back": layer(foley.blip(0.14, (660, 440, 392)), 0.2 * foley.strike(WOOD, 784, 0.04)),
        "key": foley.strike(WOOD, 880, 0.09),
        "toggle": chime(WOOD, "G5 C6", 0.055, 0.09),
        "window_open": layer(
            0.3 * foley.swoosh(0.22, (500, 1900)), chime(MARIMBA, "C5 G5 C6", 0.055, 0.28)
        ),
        "window_close": layer(
            0.3 * foley.swoosh(0.2, (1700, 450)), chime(MARIMBA, "G5 C5", 0.07, 0.24)
        ),
        "whoosh": foley.swoosh(0.5, (350, 1700, 600)),
        "denied": series(0.13, [foley.thump(262, 0.18), foley.thump(247, 0.24)]),
        "correct": in_room(chime(BELL, "G5 C6 E6", 0.08, 0.5)),
        "wrong": series(0.19, [foley.blip(0.26, (400, 392)), foley.blip(0.45, (340, 320, 270))]),
    }


def treasures():
    def clink(pitch):
        return foley.strike(foley.CHINA, pitch, 0.14)

    coins = series(0.045, [clink(pitch) for pitch in (1900, 2250, 1700, 2100)])
    return {
        "coin": mix((0, 0.6 * clink(1760)), (0.04, chime(BELL, "E6 G6", 0.035, 0.35))),
        "crystal": in_room(chime(GLASS, "G6 D7 C7", 0.07, 0.6), wet=0.35),
        "ticket": mix((0, foley.crackle(0.12, 10, 2400)), (0.12, chime(BELL, "A5 D6", 0.06, 0.3))),
        "purchase": in_room(mix((0, 0.6 * coins), (0.2, chime(BELL, "C6 E6 G6", 0.03, 0.7)))),
        "sparkle": in_room(foley.twinkle(0.3, 6, seed=5)),
        "xp": in_room(chime(MARIMBA, "E5 G5 D6", 0.045, 0.25), 0.2),
    }


def jingle(tempo, chords, lead, line, seconds):
    """One bar of sixteen quick steps, doubled by bells over a harp and plucked chords."""
    lines = [
        Tune(lead, line),
        Tune(BELLS, line, octave=1),
        Backing(HARP, "1 3 5 8 1 3 5 8 x - - - - - - -", "G3"),
        Backing(PLUCKS, "1 - - - 1 - - - 1+5+8 - - - - - - -", "F2"),
    ]
    return play_jingle(Piece(tempo, [Section(chords, lines)], steps_per_bar=16), seconds)


def jingles():
    return {
        "level_up": jingle(230, "F G C C", HORN, "A4 C5 F5 . B4 D5 G5 . E5+G5 - - - - - . .", 2.3),
        "reward": jingle(380, "F G C C", MALLETS, "C5 F5 A5 . D5 G5 B5 . G5+C6 - - - - - - -", 1.5),
        "logo": jingle(250, "C G C C", MALLETS, "E5 G5 D6 - C6 - G5 - C6+E6 - - - - - - -", 2.0),
    }


def build(out: Path):
    gentle = ("tap", "back", "key", "toggle", "whoosh", "xp", "sparkle")
    write_effects(out / "Sounds/Ui", controls() | treasures() | jingles(), gentle)
