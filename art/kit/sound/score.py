"""Arrangements: who plays what in each section of a piece. The text is described in notation.py."""

from dataclasses import dataclass
from typing import NamedTuple

from kit.sound.notation import bars_of, chord_keys, key_of, steps_of

DRUM_KEYS = {
    "kick": 36, "rim": 37, "tap": 54, "bongo": 60, "conga": 63, "shake": 70, "tick": 76,
    "tock": 77, "ting": 81,
}


class Player(NamedTuple):
    """A General MIDI program (from 0; None for drums), volume (0 to 127) and pan (-1 to 1)."""

    program: int | None
    volume: int
    pan: float = 0.0


@dataclass
class Tune:
    """Notes written out for every bar, moved by `octave` octaves."""

    player: Player
    line: str
    octave: int = 0

    def bars(self, count):
        bars = bars_of(self.line)
        if len(bars) != count:
            raise ValueError(f"{len(bars)} bars of tune over {count} bars of chords: {self.line}")
        return bars

    def keys(self, symbol, _chord):
        return [key_of(symbol) + 12 * self.octave]


@dataclass
class Pattern:
    """A line that repeats through its section."""

    player: Player
    line: str

    def bars(self, count):
        bars = bars_of(self.line)
        return [bars[index % len(bars)] for index in range(count)]


@dataclass
class Backing(Pattern):
    """Follows the chords with degrees 1, 3, 5, 8 and "x" (all of them), from `lowest` up."""

    lowest: str

    def keys(self, symbol, chord):
        return chord_keys(chord, symbol, key_of(self.lowest))


class Drums(Pattern):
    """A pattern of names from DRUM_KEYS."""

    def keys(self, symbol, _chord):
        return [DRUM_KEYS[symbol]]


class Section(NamedTuple):
    """`chords` has a bar for every bar of the section; chords within a bar share it equally."""

    chords: str
    lines: list


class Note(NamedTuple):
    """`start` and `end` are in seconds; `stress` runs from 0 to 1."""

    player: Player
    key: int
    start: float
    end: float
    stress: float


@dataclass
class Piece:
    """`tempo` is beats a minute, and a beat is two steps. `swing` delays the second, in steps."""

    tempo: float
    sections: list
    steps_per_bar: int = 8
    swing: float = 0.0

    def seconds(self):
        bars = sum(len(bars_of(section.chords)) for section in self.sections)
        return self._time_of(bars * self.steps_per_bar)

    def notes(self):
        first_step = 0
        for section in self.sections:
            chords = bars_of(section.chords)
            for line in section.lines:
                yield from self._notes_of(line, chords, first_step)
            first_step += len(chords) * self.steps_per_bar

    def _notes_of(self, line, chords, first_step):
        for step in steps_of(line.bars(len(chords)), self.steps_per_bar):
            bar, place = divmod(step.start, self.steps_per_bar)
            chord = chords[bar][place * len(chords[bar]) // self.steps_per_bar]
            start = self._time_of(first_step + step.start)
            end = self._time_of(first_step + step.start + step.length)
            stress = 1.0 if place == 0 else 0.6 if place % 2 == 0 else 0.2
            for key in line.keys(step.symbol, chord):
                yield Note(line.player, key, start, end, stress)

    def _time_of(self, step):
        return (step + self.swing * (step % 2)) * 30 / self.tempo
