"""A cartoon's sound: its tune under Plumo's voice and the foley, each levelled as the game levels them, then mixed.

Cues are (time, sound name or samples, pan from -1 to 1). Names are Plumo's own sounds, those its clips' beats use.
"""
import numpy as np

from kit.sound.band import play_loop
from kit.sound.score import Backing, Drums, Piece, Player, Section, Tune
from kit.sound.mastering import EFFECT_LOUDNESS, EFFECT_WINDOW, GENTLE_DECIBELS, MUSIC_LOUDNESS, PEAK_LIMIT, loudness
from kit.sound.signals import gain, samples
from sounds import plumo_foley, plumo_voice

MUSIC_UNDER = -10.0  # As the game's mixer takes music down under the effects.
TARGET = -17.0  # The whole mix, in LUFS: a little louder than the game, as videos are.
HEADROOM = 1.0  # Decibels kept clear of the peak limit.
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
    """Brings the mix to TARGET, or as near as the peak allows."""
    wanted = gain(TARGET - loudness(track))
    ceiling = gain(PEAK_LIMIT - HEADROOM) / np.abs(track).max()
    return track * min(wanted, ceiling)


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
