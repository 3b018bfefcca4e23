"""Everything Plumo says. Pitches are semitones above its resting voice."""

from pathlib import Path

from kit.sound import foley
from kit.sound.mastering import write_effects
from kit.sound.signals import curve, layer, mix, series, wave
from kit.sound.voice import say


def chuckles(mouths, pitches, interval):
    """Quick syllables that each flick up and fall, running out of breath."""
    syllables = [
        say(mouths, interval * 0.88, (pitch - 1, pitch + 1, pitch - 2), breath=0.12) * 0.92**index
        for index, pitch in enumerate(pitches)
    ]
    return series(interval, syllables)


def happy():
    return {
        "giggle": chuckles("h i i e", (7, 10, 9, 7, 5, 8), 0.115),
        "laugh": mix(
            (0, chuckles("h a a a", (5, 8, 7, 5, 3), 0.165)),
            (0.83, 0.8 * say("h a a uh", 0.42, (4, 6, 2, -1), (1, 1, 0.3), breath=0.2)),
        ),
        "hello": say("h e e l o o o u", 0.7, (2, 5, 7, 2, 0, 3, 8), (0.8, 1, 1, 0.6)),
        "yay": say("y e a a e i", 0.75, (1, 8, 10, 10, 9, 6), vibrato=0.45),
        "wheee": say("w i i i i i i", 1.15, (0, 9, 13, 14, 12, 7), (0.8, 1, 1, 0.4), vibrato=0.5),
        "ooh": say("w u o o u", 0.8, (-2, 1, 7, 6, 2), (0.6, 1, 0.6), vibrato=0.3),
        "yum": say("n y a uh m m m m", 0.85, (0, 5, 6, 1, 3, 7, 2), (0.7, 0.7, 1, 0.8)),
        "aah": say("uh a a a a", 0.85, (2, 4, 3, 1, -1), (0.8, 1, 0.5), breath=0.15),
        "hum_tune": hum_tune(),
    }


def hum_tune():
    """The motif that the music shares."""
    notes = ((0, 0.2, -3), (0.2, 0.2, 0), (0.4, 0.4, 7), (0.8, 0.3, 5), (1.1, 0.49, 0))
    hums = [
        (start, say("m m", seconds, (pitch - 1, *[pitch] * 5), vibrato=0.3))
        for start, seconds, pitch in notes
    ]
    return mix(*hums)


def wondering():
    return {
        "huh": say("h uh uh uh", 0.34, (-1, -1, 2, 9), (0.8, 1)),
        "hmm": say("m m", 0.75, (0, 1, -2, -3, 2), (0.7, 1, 0.8)),
        "gasp": say("h a a", 0.32, (3, 8, 13), (0.4, 1, 0.8), breath=0.75),
        "eek": say("i i i", 0.3, (9, 17, 18, 16), vibrato=0.6),
        "phew": say("f f y u u u", 0.85, (8, 8, 7, 0, -4), (0.8, 1, 0.3), breath=0.45),
    }


def unhappy():
    sob = say("m u u m", 0.3, (5, 8, 4), vibrato=0.7, breath=0.1)
    long_sob = say("m u u u m", 0.65, (5, 9, 6, 3, 1), (1, 0.9, 0.4), vibrato=1.0, breath=0.1)
    return {
        "sigh": say("h a a uh u", 1.1, (3, 2, -2, -5, -7), (0.7, 1, 0.6, 0.15), breath=0.55),
        "whimper": mix((0, 0.8 * sob), (0.37, long_sob)),
        "uh_uh": series(0.24, [say("uh uh", 0.16, (3, 4, 3)), say("uh uh m", 0.26, (0, -2, -4))]),
        "eww": say("i i y u u w", 0.8, (3, 6, 4, -1, -4, -3), vibrato=0.5, growl=0.25),
        "strain": say("m n n i n", 1.0, (-3, 0, 1, 3, 5), (0.5, 0.8, 1), vibrato=0.4, growl=0.55),
    }


def sleepy():
    stretch = say(
        "h uh a a a o u m", 1.3, (-2, 3, 8, 7, 1, -4, -6), (0.4, 1, 0.9, 0.5), breath=0.3
    )
    breath_in = foley.buzz(0.7, (30, 42), (450, 700), level=(0.1, 1, 0.6))
    breath_out = say("f u u u", 0.7, (10, 9, 5, 2), (0.8, 1, 0.2), breath=0.5)
    return {
        "yawn": mix((0, stretch), (1.35, 0.4 * say("m a m", 0.2, (-2, -1, -3)))),
        "snore": mix(
            (0, breath_in), (0, foley.swoosh(0.7, (700, 1200)) / 4), (0.85, 0.4 * breath_out)
        ),
    }


def cheeky():
    flutter = 0.6 + 0.4 * wave(0.7, (34, 27))
    lips = foley.buzz(0.7, (130, 150, 120, 90), (800, 1100, 600)) * flutter
    spray = foley.swoosh(0.7, 2200, (0.6, 1, 0.3)) * flutter * curve(0.7, (0.25, 0.1))
    burp = say("p o a o u p", 0.42, (-15, -12, -15, -19), growl=0.8)
    calls = [foley.whistle(0.2, (1100, 1500, 1570)), foley.whistle(0.5, (1320, 1300, 1900, 2090))]
    return {
        "hup": say("h uh uh p", 0.2, (1, 4, 9), (1, 1)),
        "hiccup": mix((0, 0.4 * foley.bubble(300)), (0.03, say("h i i p", 0.16, (6, 13, 18)))),
        "raspberry": layer(lips, spray, 0.15 * say("u u", 0.7, (-2, 0, -5))),
        "burp": mix((0, burp), (0.4, 0.4 * foley.bubble(480))),
        "whistle": series(0.26, calls),
    }


def build(out: Path):
    sounds = happy() | wondering() | unhappy() | sleepy() | cheeky()
    write_effects(out / "Sounds/Plumo", sounds, gentle=("snore", "sigh", "whistle"))
