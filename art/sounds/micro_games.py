"""The living room's micro games: a suction-cup blaster, its target, and tennis with a referee."""

from pathlib import Path

from kit.sound import foley
from kit.sound.foley import SKIN, WOOD, strike
from kit.sound.mastering import write_effects
from kit.sound.signals import layer, mix, series, wave

# The pea in a referee's whistle spins this many times a second, fluttering the tone.
PEA_TRILL = 28


def shoot():
    """A cork-like pop as the spring lets go, and the puff of air behind the dart."""
    pop = foley.blip(0.07, (820, 430, 300))
    air = foley.swoosh(0.22, (2200, 1300), level=(0, 1, 0.3, 0), width=0.7)
    return mix((0, 0.5 * foley.thump(210, 0.1)), (0.006, pop), (0.012, 0.55 * air))


def hit():
    """Thwock: the rubber cup slaps the board, seals with a pop, and the dart quivers."""
    slap = foley.puff(0.03, 1700)
    seal = foley.blip(0.11, (560, 300, 240))
    board = strike(WOOD, 185, 0.22)
    quiver = foley.spring(0.32, (125, 115))
    return mix((0, 0.5 * slap), (0.003, seal), (0.003, 0.6 * board), (0.05, 0.18 * quiver))


def pea_whistle(seconds, pitch):
    """One blow, rising a little as the breath arrives and fluttered by the spinning pea."""
    breath = (pitch * 0.94, pitch, pitch, pitch * 0.98)
    return foley.whistle(seconds, breath, vibrato=0.15) * (0.75 + 0.25 * wave(seconds, PEA_TRILL))


def whistle():
    """A short toot and a longer one, pitched lower and rounder than a real referee's."""
    return series(0.17, [0.8 * pea_whistle(0.12, 1650), pea_whistle(0.42, 1650)])


def bounce(pitch, body):
    """A light, hollow ball: its shell rings at `pitch`, over as much thud as `body` says."""
    shell = strike(SKIN, pitch, 0.2)
    thud = foley.thump(pitch / 4, 0.2)
    tick = foley.puff(0.012, 3800)
    return layer(shell, body * thud, 0.25 * tick)


def effects():
    sounds = {"shoot": shoot(), "hit": hit(), "whistle": whistle()}
    for number, (pitch, body) in enumerate(((880, 0.45), (1080, 0.35), (1320, 0.25)), 1):
        sounds[f"bounce_{number}"] = bounce(pitch, body)
    return sounds


def build(out: Path):
    write_effects(out / "Sounds/MicroGames", effects())
