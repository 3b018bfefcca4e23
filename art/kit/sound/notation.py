"""Music as text.

A line is bars parted by "|", and a bar is equal steps parted by spaces. A step is a note ("F#5",
"Bb3"; "C4" is middle C), several joined by "+", "-" to hold the last one or "." to rest.
"""

import re
from typing import NamedTuple

LETTERS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}

# Semitones above the root, by the degree that an accompaniment pattern names.
CHORDS = {
    "": {"1": 0, "3": 4, "5": 7, "8": 12},
    "m": {"1": 0, "3": 3, "5": 7, "8": 12},
    "7": {"1": 0, "3": 4, "5": 7, "8": 10},
    "m7": {"1": 0, "3": 3, "5": 7, "8": 10},
    "maj7": {"1": 0, "3": 4, "5": 7, "8": 11},
}


class Step(NamedTuple):
    """Something that sounds; `start` and `length` count steps."""

    start: int
    length: int
    symbol: str


def key_of(note):
    """The MIDI key number of a note name."""
    letter, accidental, octave = re.fullmatch(r"([A-G])([#b]?)(\d)", note).groups()
    return LETTERS[letter] + ACCIDENTALS[accidental] + 12 * (int(octave) + 1)


def frequency_of(note):
    return 440 * 2 ** ((key_of(note) - key_of("A4")) / 12)


def bars_of(line):
    return [bar.split() for bar in line.split("|")]


def steps_of(bars, steps_per_bar):
    """What sounds in the bars. Refuses a bar of the wrong length."""
    for bar in bars:
        if len(bar) != steps_per_bar:
            raise ValueError(f"'{' '.join(bar)}' is not {steps_per_bar} steps long")
    symbols = [symbol for bar in bars for symbol in bar]
    for start, symbol in enumerate(symbols):
        if symbol in ("-", "."):
            continue
        end = start + 1
        while end < len(symbols) and symbols[end] == "-":
            end += 1
        for single in symbol.split("+"):
            yield Step(start, end - start, single)


def chord_keys(chord, symbol, lowest):
    """The keys of a pattern's step over a chord such as "F#m7".

    A degree counts up from the first root at or above the key `lowest`. "x" is the whole chord,
    packed into the octave above `lowest` so that its voices move little from chord to chord.
    """
    letter, accidental, kind = re.fullmatch(r"([A-G])([#b]?)(.*)", chord).groups()
    root = LETTERS[letter] + ACCIDENTALS[accidental]
    if symbol == "x":
        return sorted({lowest + (root + tone - lowest) % 12 for tone in CHORDS[kind].values()})
    return [lowest + (root - lowest) % 12 + CHORDS[kind][symbol]]
