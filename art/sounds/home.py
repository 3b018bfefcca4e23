"""The furniture, water and toys of Plumo's house."""

from pathlib import Path

from kit.sound import foley
from kit.sound.foley import BELL, CHINA, GLASS, MARIMBA, WOOD, chime, strike, swoosh
from kit.sound.mastering import write_effects
from kit.sound.signals import faded, in_room, layer, mix, noise, samples, scatter, series
from kit.sound.voice import say

VARIANTS = (1, 2, 3)


def latch():
    return series(0.05, [0.7 * strike(WOOD, 950, 0.06), strike(WOOD, 680, 0.09)])


def furniture():
    creak = foley.buzz(0.42, (70, 130, 190), (700, 1000), (0.3, 1, 0.3))
    shut = layer(foley.thump(130, 0.26), 0.6 * strike(WOOD, 260, 0.16), 0.35 * latch())
    return {
        "door_open": in_room(mix((0, latch()), (0.12, 0.55 * creak)), 0.2),
        "door_close": in_room(mix((0, 0.2 * swoosh(0.2, (800, 400))), (0.14, shut)), 0.2),
        "lamp_click": series(0.06, [strike(WOOD, 1400, 0.06), strike(WOOD, 1000, 0.08)]),
    }


def kitchen():
    jars = scatter(0.2, 3, lambda random: strike(CHINA, random.uniform(1400, 2000), 0.2))
    cold_air = swoosh(0.55, (900, 2400), (0.6, 1, 0.3, 0))
    wobble = [strike(CHINA, 1180, 0.3) * level for level in (1, 0.4, 0.2)]
    return {
        "fridge_open": mix((0, foley.bubble(170, 0.15)), (0.03, 0.3 * cold_air), (0.15, jars / 4)),
        "fridge_close": mix((0, foley.thump(120, 0.3)), (0.04, jars / 6)),
        "plate": layer(series(0.07, wobble), 0.5 * foley.thump(280, 0.09)),
        "food_pick": layer(foley.bubble(380, 0.14), 0.2 * foley.puff(0.06, 1500)),
    }


def shower():
    """Level almost from end to end, so that it can be played again and again."""
    spray = noise(3, 2600, width=1.3) + 0.4 * noise(3, 700, seed=1)
    water = layer(spray, 0.3 * foley.bubbles(3, 130, 700, 2000))
    return faded(water[: samples(3)], 0.03, 0.03)


def bathroom():
    swirl = swoosh(2.0, (700, 1500, 900, 1200, 600, 350), (0.2, 1, 0.9, 0.6, 0), width=1.0)
    glugs = series(0.15, [foley.bubble(pitch, 0.14) for pitch in (280, 230, 190, 340)])
    sounds = {
        "flush": mix(
            (0, 0.5 * latch()),
            (0.1, swirl),
            (0.3, 0.35 * foley.bubbles(1.4, 30, 250, 700)),
            (1.7, 0.55 * glugs),
        ),
        "shower": shower(),
        "bubble_pop": layer(foley.bubble(720, 0.08), 0.25 * foley.puff(0.02, 2500)),
        "squeak": series(
            0.19,
            [foley.buzz(0.16, (900, 1400, 1300), 1700), foley.buzz(0.2, (1350, 1200, 850), 1500)],
        ),
    }
    for variant in VARIANTS:
        sounds[f"foam_{variant}"] = foam(variant)
        sounds[f"brush_{variant}"] = rub(1900 + 250 * variant, 0.15, variant)
    return sounds


def foam(seed):
    squish = swoosh(0.42, (800, 1400 + 200 * seed, 1000), seed=seed)
    fizz = foley.crackle(0.4, 22, 3200, seed)
    return layer(0.7 * squish, 0.2 * fizz, 0.45 * foley.bubbles(0.36, 8, 600, 1500, seed))


def rub(centre, stroke, seed):
    """A stroke there and a stroke back, each `stroke` seconds long."""
    there = swoosh(stroke, (centre * 0.8, centre * 1.3), seed=seed)
    back = swoosh(stroke, (centre, centre * 0.65), seed=seed + 10)
    grain = foley.crackle(stroke * 1.7, 18, centre, seed)
    return layer(series(stroke, [there, 0.85 * back]), 0.18 * grain)


def spooky():
    """Mock scares, of the kind that end in a giggle."""
    ghost = say("w u u o u u", 1.0, (-3, 4, 0, 6, -2), vibrato=1.3)
    bones = chime(MARIMBA, "A4 C5 Eb5 F#5 A5 F#5 Eb5 C5", 0.055, 0.16)
    shiver = say("w o a w a w a u", 0.75, (2, 9, 8, 6, 2), vibrato=1.5)
    return {
        "spooky_1": in_room(ghost, 0.4, wet=0.35),
        "spooky_2": in_room(mix((0, bones), (0.48, 0.7 * say("u i i", 0.28, (6, 15, 14))))),
        "spooky_3": in_room(layer(0.6 * foley.spring(0.4, (150, 260)), shiver)),
    }


def toys():
    tumble = ((0, 620), (0.11, 830), (0.19, 520), (0.33, 740), (0.41, 930), (0.46, 660))
    stardust = chime(GLASS, "E5 G5 D6 C6 G6 E6 C7 G6 E6 D6 C6", 0.085, 0.7)
    sounds = {
        "paint_splash": mix((0, foley.splat(0.5, seed=4)), (0.1, 0.5 * foley.splat(0.4, seed=7))),
        "garland": layer(0.5 * foley.crackle(0.5, 20, 1800), chime(BELL, "C6 E6 D6 G6", 0.11, 0.4)),
        "ball_bounce": layer(foley.thump(170, 0.22), 0.3 * strike(foley.SKIN, 470, 0.25)),
        "leaves": layer(swoosh(0.75, 2400, (0, 1, 0.4, 0.8, 0)), foley.crackle(0.6, 36, 2800) / 2),
        "blocks": mix(*((start, strike(WOOD, pitch, 0.12) * (1 - start)) for start, pitch in tumble)),
        "magic": in_room(
            mix((0, 0.6 * foley.bubbles(0.3, 5, 300, 700)), (0.2, stardust)), 0.6, wet=0.4
        ),
    }
    for variant in VARIANTS:
        sounds[f"scratch_{variant}"] = rub(1000 + 200 * variant, 0.16 + 0.02 * variant, variant)
    return sounds


def build(out: Path):
    rubbing = [f"{name}_{variant}" for name in ("foam", "brush", "scratch") for variant in VARIANTS]
    gentle = ("shower", "leaves", "lamp_click", "bubble_pop", *rubbing)
    sounds = furniture() | kitchen() | bathroom() | spooky() | toys()
    write_effects(out / "Sounds/Home", sounds, gentle)
