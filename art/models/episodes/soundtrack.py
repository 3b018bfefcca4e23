"""A cartoon's sound: its tune under Plumo's voice and the foley, each levelled as the game levels them, then mixed.

Cues are (time, sound name or samples, pan from -1 to 1). Names are Plumo's own sounds, those its clips' beats use.
"""
import numpy as np
from scipy import ndimage, signal

from kit.sound.band import play_loop
from kit.sound.score import Backing, Drums, Piece, Player, Section, Tune
from kit.sound.mastering import (EFFECT_LOUDNESS, EFFECT_WINDOW, GENTLE_DECIBELS, K_WEIGHTING, MUSIC_LOUDNESS,
                                 PEAK_LIMIT, loudness)
from kit.sound.signals import gain, samples
from sounds import plumo_foley, plumo_voice

MUSIC_UNDER = -10.0  # As the game's mixer takes music down under the effects.
TARGET = -18.0  # The whole mix, in LUFS as a player measures it: a little louder than the game, as videos are.
HEADROOM = 3.0  # Decibels kept clear of the peak limit, for what the AAC encoder adds to the peaks.
LOOK_AHEAD = 0.01  # Seconds over which the limiter takes the level down before a peak, and up again after it.
HOLD = 0.05  # Seconds it stays down after one, so that a run of peaks does not make it flutter.
OVERSAMPLING = 4  # Peaks are found between the samples too, where the player's filter puts them.
GENTLE = {"step", "pat", "swish", "snore", "sigh", "chew", "sniff"}


def plumo_sounds():
    """Plumo's voice and the noises of its body and toys, by name."""
    voice = plumo_voice.happy() | plumo_voice.wondering() | plumo_voice.unhappy() | plumo_voice.sleepy()
    return voice | plumo_voice.cheeky() | plumo_foley.eating() | plumo_foley.moving() | plumo_foley.playing()


def beats_of(clip, offset=0.0):
    """The cues that Plumo's clip marks, centred."""
    return [(beat["time"] + offset, beat["name"], 0.0) for beat in clip.beats]


def mix(seconds, piece, cues, extra=None):
    """Stereo samples, exactly `seconds` long. `extra` names sounds of the episode's own props."""
    library = plumo_sounds() | (extra or {})
    length = samples(seconds)
    music = play_loop(piece)[:length]
    music = np.pad(music, ((0, length - len(music)), (0, 0)))
    track = music * gain(MUSIC_LOUDNESS + MUSIC_UNDER - loudness(music))
    for time, sound, pan in cues:
        name = sound if isinstance(sound, str) else None
        effect = np.asarray(library[name] if name else sound, float)
        target = EFFECT_LOUDNESS + (GENTLE_DECIBELS if name in GENTLE else 0)
        effect = effect * gain(target - loudness(effect, EFFECT_WINDOW))
        start = samples(time)
        effect = effect[: max(0, length - start)]
        left, right = np.cos((pan + 1) * np.pi / 4), np.sin((pan + 1) * np.pi / 4)
        track[start : start + len(effect)] += np.outer(effect, (left, right)) * np.sqrt(2)
    return _levelled(track * _envelope(length, 0.01, 0.8)[:, None])


def _envelope(length, attack, release):
    """Rounds off the ends, the last of the reverb included."""
    ramp = np.ones(length)
    ramp[: samples(attack)] = np.linspace(0, 1, samples(attack))
    ramp[-samples(release) :] = np.linspace(1, 0, samples(release)) ** 2
    return ramp


def _levelled(track):
    """Brings the mix to TARGET, and under the ceiling the few sharp peaks (a bonk, a pop) that would otherwise hold
    the whole mix down. Limiting lowers the loudness a little, so it is levelled again until it settles."""
    for _ in range(4):
        track = _limited(track * gain(TARGET - integrated_loudness(track)))
    return track


def integrated_loudness(track):
    """In LUFS over 0.4 s blocks, without the near-silent ones, as the players' loudness meters measure a programme."""
    weighted = signal.sosfilt(K_WEIGHTING, track, axis=0)
    power = (weighted**2).sum(axis=1)
    block, step = samples(0.4), samples(0.1)
    running = np.concatenate([[0], np.cumsum(power)])
    blocks = (running[block::step] - running[:-block:step][: len(running[block::step])]) / block
    lufs = -0.691 + 10 * np.log10(np.maximum(blocks, 1e-12))
    kept = blocks[lufs > -70]
    relative = -0.691 + 10 * np.log10(kept.mean()) - 10
    return -0.691 + 10 * np.log10(kept[-0.691 + 10 * np.log10(kept) > relative].mean())


def _limited(track):
    """A look-ahead limiter: the gain falls smoothly over LOOK_AHEAD before each peak above the ceiling, holds, and
    rises again. The gain at a peak is the mean of minima that each reach that peak, so it is never above its due."""
    peaks = np.abs(signal.resample_poly(track, OVERSAMPLING, 1, axis=0)).max(axis=1)
    peaks = peaks[: len(track) * OVERSAMPLING].reshape(len(track), OVERSAMPLING).max(axis=1)
    due = np.minimum(1, gain(PEAK_LIMIT - HEADROOM) / np.maximum(peaks, 1e-9))
    ahead, hold = samples(LOOK_AHEAD), samples(HOLD)
    # The least due from HOLD before each sample to LOOK_AHEAD after it, then the mean of the last LOOK_AHEAD of those.
    lowest = ndimage.minimum_filter1d(due, ahead + hold + 1, origin=(ahead + hold) // 2 - ahead, mode="nearest")
    smooth = ndimage.uniform_filter1d(lowest, ahead + 1, origin=ahead - (ahead + 1) // 2, mode="nearest")
    return track * smooth[:, None]


def tune(tempo, chords, melody, lead=Player(program=12, volume=118, pan=0.15), swing=0.2):
    """A little band in C under `melody`: bells doubling it, plucked chords, bass and a soft kit."""
    bells = Player(program=9, volume=70, pan=-0.3)
    band = [
        Tune(lead, melody),
        Tune(bells, melody),
        Backing(Player(program=24, volume=70, pan=-0.4), ". . x . . . x .", "G3"),
        Backing(Player(program=32, volume=86), "1 - . . 5 - . .", "E2"),
        Drums(Player(program=None, volume=74), "kick . shake . rim . shake shake"),
    ]
    return Piece(tempo, [Section(chords, band)], swing=swing)
