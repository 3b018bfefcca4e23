"""The noises of Plumo's body and toys. One sound is one beat of an animation."""

from pathlib import Path

from kit.sound import foley
from kit.sound.band import play_jingle
from kit.sound.mastering import write_effects
from kit.sound.score import Piece, Player, Section, Tune
from kit.sound.signals import in_room, layer, mix, series
from kit.sound.voice import say

TOY_TRUMPET = Player(program=56, volume=110)
FANFARE = Section("C", [Tune(TOY_TRUMPET, "E4 G4 D5 - C5 G4 C5 - - - - .")])


def eating():
    crunch = layer(foley.crackle(0.06, 7, 1900), 0.5 * foley.crackle(0.15, 10, 1500, seed=1))
    growl = foley.buzz(1.1, (38, 60, 42, 70, 32), (260, 420, 280, 480, 240), (0.2, 1, 0.5, 1, 0.1))
    return {
        "chomp": mix(
            (0, 0.6 * foley.thump(230, 0.12)),
            (0, crunch),
            (0.02, 0.4 * say("a m m", 0.2, (2, -2))),
        ),
        "chew": layer(
            0.5 * say("m y uh m", 0.2, (-3, -1, -4)), 0.4 * foley.crackle(0.12, 7, 1300, seed=3)
        ),
        "gulp": mix((0, foley.blip(0.14, (460, 240, 170))), (0.12, foley.bubble(260, 0.17))),
        "sniff": series(
            0.17, [foley.swoosh(0.13, (1700, top), (0.1, 1, 0.5), 0.4) for top in (2700, 3200)]
        ),
        "tummy_rumble": layer(growl, 0.35 * foley.bubbles(1.1, 9, 160, 380)),
    }


def moving():
    return {
        "boing": foley.spring(0.6, (170, 330, 400, 430)),
        "land": layer(foley.thump(140, 0.28), 0.3 * foley.puff(0.2, 900)),
        "step": foley.thump(240, 0.13),
        "pat": layer(0.7 * foley.thump(310, 0.13), 0.6 * foley.puff(0.08, 1200)),
        "swish": foley.swoosh(0.3, (600, 2200, 1100)),
        "flop": mix(
            (0, foley.thump(125, 0.3)),
            (0, 0.5 * foley.puff(0.45, (1100, 400))),
            (0.17, 0.45 * foley.thump(165, 0.2)),
        ),
    }


def playing():
    return {
        "drum": layer(foley.strike(foley.SKIN, 196, 0.35), 0.35 * foley.puff(0.09, 1800)),
        "trumpet": play_jingle(Piece(280, [FANFARE], steps_per_bar=12), 1.4),
        "slide_whistle_up": foley.whistle(0.6, (520, 760, 1560)),
        "slide_whistle_down": foley.whistle(0.7, (1560, 1000, 440)),
        "paint_stroke": layer(
            foley.swoosh(0.42, (1000, 2100, 1500), (0, 1, 0.7, 0)),
            0.1 * foley.bubbles(0.3, 5, 700, 1300),
        ),
        "splat": foley.splat(0.36),
        "sparkle": in_room(foley.twinkle(0.45, 9)),
    }


def build(out: Path):
    gentle = ("step", "pat", "chew", "sniff", "swish", "paint_stroke")
    write_effects(out / "Sounds/Plumo", eating() | moving() | playing(), gentle)
