"""Plays a Piece on the General MIDI sound bank, through fluidsynth."""

import struct
import subprocess
import tempfile
from pathlib import Path

import numpy as np

from kit.sound.signals import RATE, low_pass, samples

SOUND_BANK = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
SETTINGS = (
    "synth.reverb.room-size=0.55", "synth.reverb.damp=0.5", "synth.reverb.level=0.6",
    "synth.reverb.width=0.9", "synth.chorus.active=0",
)
RING_OUT = 5.0
BREATH_BETWEEN_NOTES = 0.03
WARMTH_CUTOFF = 8500

# At MIDI's default tempo of two beats a second, this makes a tick one millisecond.
TICKS_PER_BEAT = 500
DRUM_CHANNEL = 9
NOTE_OFF, NOTE_ON, CONTROL, PROGRAM = 0x80, 0x90, 0xB0, 0xC0
VOLUME, PAN, REVERB = 7, 10, 91
END_OF_TRACK = (0xFF, 0x2F, 0)


def play_loop(piece):
    """The piece in stereo, with what rings on after its end folded onto its start."""
    sound = _play(piece)
    length = samples(piece.seconds())
    loop, tail = sound[:length], sound[length:]
    loop[: len(tail)] += tail
    return loop


def play_jingle(piece, seconds):
    """The piece in mono, dying away to last just `seconds`."""
    sound = _play(piece)[: samples(seconds)].mean(axis=1)
    return sound * np.minimum(np.linspace(4, 0, len(sound)), 1)


def _play(piece):
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "piece.mid"), Path(folder, "piece.raw")
        midi.write_bytes(_midi_file(_events(piece)))
        command = ["fluidsynth", "-niq", "-r", str(RATE), "-T", "raw", "-O", "float", "-F", raw]
        for setting in SETTINGS:
            command += ["-o", setting]
        subprocess.run([*command, SOUND_BANK, midi], check=True)
        return low_pass(np.fromfile(raw, np.float32).reshape(-1, 2), WARMTH_CUTOFF)


def _events(piece):
    """(time, MIDI message) pairs in playing order."""
    notes = list(piece.notes())
    channels = _channels(dict.fromkeys(note.player for note in notes))
    events = [
        (0, message) for player, channel in channels.items() for message in _set_up(player, channel)
    ]
    touch = np.random.default_rng(0)
    for note in notes:
        channel = channels[note.player]
        velocity = int(68 + 18 * note.stress + touch.integers(-4, 5))
        events.append((note.start, (NOTE_ON | channel, note.key, velocity)))
        events.append((note.end - BREATH_BETWEEN_NOTES, (NOTE_OFF | channel, note.key, 0)))
    events.append((piece.seconds() + RING_OUT, END_OF_TRACK))
    return sorted(events, key=lambda event: event[0])


def _channels(players):
    free = (channel for channel in range(16) if channel != DRUM_CHANNEL)
    return {player: DRUM_CHANNEL if player.program is None else next(free) for player in players}


def _set_up(player, channel):
    return (
        (PROGRAM | channel, player.program or 0),
        (CONTROL | channel, VOLUME, player.volume),
        (CONTROL | channel, PAN, round(64 + 63 * player.pan)),
        (CONTROL | channel, REVERB, 60),
    )


def _midi_file(events):
    track = bytearray()
    last_tick = 0
    for time, message in events:
        tick = round(time * 2 * TICKS_PER_BEAT)
        track += _variable_length(tick - last_tick) + bytes(message)
        last_tick = tick
    header = struct.pack(">4sIHHH", b"MThd", 6, 0, 1, TICKS_PER_BEAT)
    return header + struct.pack(">4sI", b"MTrk", len(track)) + track


def _variable_length(number):
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.insert(0, number & 0x7F | 0x80)
    return bytes(groups)
