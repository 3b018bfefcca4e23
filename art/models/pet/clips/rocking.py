"""The guitar show: two performances, each a lead-in, a loop that the game ends whenever its riff does, and a lead-out.

The riff is the music, so the loops keep their voice to themselves and only the lead-ins and lead-outs cheer.
"""
import numpy as np

from models.pet import guitar
from models.pet.acting import clip, pose
from models.pet.clips.poses import BEAM, CROUCH, DELIGHT, RAISED, SPREAD, TA_DA
from models.pet.skeleton import mirrored


def _right_paw(place):
    """A place for the right paw, written as for the left."""
    return tuple(mirrored(place, -1))


# The guitar rides on the chest as the paws do, so that they stay on it: the right one strums, the left holds the neck.
STRUM = _right_paw(guitar.point(0.12, 0, 0.07))
STRUCK = _right_paw(guitar.point(0.1, -0.13, 0.07))  # Just past the strings, at the end of a stroke down.
FRET = tuple(guitar.point(0.4, -0.02, 0.02))
HIGH_STRUM = (0.28, -0.5, 0.78)

PLAYING = pose(guitar=1, hand_r=STRUM, hand_l=FRET)
GROOVE = pose(PLAYING, DELIGHT, squash=0.04, chest=(5, 0, 0), head=(7, 4, -6), feet=(0.03, 0, 0), toes=(0, 0, 8))
ROCK = pose(PLAYING, teeth=0.8, squeeze=1, squash=0.07, shift=(-0.03, 0.02, 0), hips=(-3, -4, 0), chest=(-8, -10, 0),
            head=(-8, 3, 8), feet=(0.11, -0.02, 0), toes=(0, 0, 22), wilt=-0.5, ears=-0.5)


def _on_beats(act, count):
    """1 on each of `count` beats through the clip, falling quickly to 0 between them."""
    return (0.5 + 0.5 * np.cos(2 * np.pi * count * act.times / act.seconds)) ** 3


@clip(1.2, end=GROOVE)
def guitar_1_start(act):
    """The guitar pops up in front of it, and it grabs it and lands the first strum."""
    act.key(0.16, CROUCH, oh=0.8, wide=0.6, gaze_z=-0.8, head=(12, 0, 0), hands=(0.3, -0.42, 0.4))
    act.key(0.36, wide=1, oh=1, guitar=1.25, hands=SPREAD, squash=-0.07, wilt=-0.9, ears=-1)
    act.key(0.56, PLAYING, BEAM, guitar=0.95, gaze_z=-0.6, head=(10, 0, -4), squash=0.06)
    act.key(0.72, PLAYING, BEAM, hand_r=HIGH_STRUM, squash=-0.05, head=(-4, 3, 0), brows=0.8)
    act.key(0.86, GROOVE, squash=0.12, head=(5, 4, -6), hand_r=STRUCK)
    act.beat("swish", 0.3)
    act.beat("yay", 0.8)


@clip(2.4, loop=GROOVE)
def guitar_1(act):
    """Bounces on the beat, strumming, head-banging and tapping a foot; eyes shut in the groove, then a wink."""
    on_beat = _on_beats(act, 4)
    act.add(on_beat, squash=0.05, head=(9, 0, 0))
    act.add(1 - on_beat, move=(0, 0, 0.04), toe_r=(-28, 0, 0), foot_r=(0, 0, 0.03))
    act.sway(8, 0.25, hand_r=(0, 0, 0.075), wrist_r=12)
    act.sway(2, hips=(0, 4, 5), shift=(0.025, 0, 0), head=(0, 0, 6), brush=(0.08, 0, 0.03))
    act.sway(4, 0.1, plume=(0, 6, 0))
    act.then(0.9)
    act.key(1.15, GROOVE, smile=1, grin=0.9, gaze_x=-0.3, head=(2, -5, 8))
    act.then(1.55, wink=1, head=(2, -9, 10))
    act.then(1.9)
    act.key(2.15, GROOVE)


@clip(1.3, start=GROOVE)
def guitar_1_end(act):
    """One last strum from high up, and the guitar is gone with a wink."""
    act.key(0.22, PLAYING, BEAM, wide=0.7, hand_r=HIGH_STRUM, squash=-0.08, head=(-6, 0, 0), chest=(-4, 0, 0),
            wilt=-0.6)
    act.key(0.38, GROOVE, squash=0.13, hand_r=STRUCK, head=(0, 0, 0), chest=(3, 0, 0))
    act.then(0.55, guitar=1.15)
    act.key(0.82, TA_DA, wink=1, head=(-4, 8, 0), guitar=0)
    act.then(1.05, head=(-4, 10, 0))
    act.beat("sparkle", 0.62)
    act.beat("giggle", 0.85)


@clip(1.5, end=ROCK)
def guitar_2_start(act):
    """A spin in the air, and the guitar is there as it lands."""
    spun = (0, 0, 360)
    act.key(0.2, CROUCH, half=1, pout=0.6, brows=0.6, gaze_x=0.6, hand_r=(0.45, -0.3, 0.75), head=(4, 6, 10))
    act.key(0.5, DELIGHT, hands=SPREAD, turn=(0, 0, 200), feet=(0.02, 0.04, 0.05), toes=(30, 0, 0))
    act.key(0.74, PLAYING, DELIGHT, turn=spun, guitar=1.2, hand_r=HIGH_STRUM, wilt=-0.8)
    act.key(0.92, ROCK, turn=spun, squash=0.18, hand_r=STRUCK, head=(4, -6, 8))
    act.key(1.15, ROCK, turn=spun, wink=1, head=(-6, -9, 10))
    act.end(turn=spun)
    act.hop(0.3, 0.85, 0.28)
    act.beat("hup", 0.24)
    act.beat("swish", 0.62)
    act.beat("land", 0.85)
    act.beat("yay", 1.0)


@clip(3.0, loop=ROCK)
def guitar_2(act):
    """Leans back and shreds with its eyes screwed shut, then jumps and lands on a big strum with a wink."""
    act.then(0.95, head=(-12, 6, -8))
    act.key(1.2, ROCK, CROUCH, wide=0.7, grin=0.6, head=(6, 0, 0), hand_r=HIGH_STRUM)
    act.then(1.3, joy=1, grin=1)
    act.key(1.55, ROCK, joy=1, grin=1, hand_r=(0.55, -0.3, 1.0), feet=(0.16, -0.06, 0.08), toes=(-30, 0, 30),
            chest=(-14, 0, 0), head=(-14, 0, 0), wilt=-1)
    act.key(1.86, ROCK, joy=1, grin=1, squash=0.16, hand_r=STRUCK, head=(5, 0, 0), chest=(6, 0, 0))
    act.key(2.2, ROCK, wink=1, grin=1, head=(-6, 9, -8))
    act.then(2.55, head=(-8, 10, -6))
    act.hop(1.3, 1.8, 0.26)
    act.shake(0.05, 1.1, 11, hand_r=(0, 0, 0.045), wrist_r=10)
    act.shake(0.05, 1.1, 3, head=(0, 7, 0), plume=(0, 12, 0))
    act.shake(2.0, 2.95, 5, hand_r=(0, 0, 0.06), head=(5, 0, 0))
    act.sway(3, brush=(0.08, 0, 0.04), brush_turn=(0, 12, 0))
    act.beat("land", 1.8)


@clip(1.5, start=ROCK)
def guitar_2_end(act):
    """Winds up on tiptoe for a big final strum, and throws its paws up as the guitar goes."""
    act.key(0.28, ROCK, wide=1, oh=0.6, hand_r=(0.45, -0.25, 1.02), squash=-0.12, chest=(-14, 0, 0), head=(-12, 0, 0),
            wilt=-1, ears=-1)
    act.then(0.38, hand_r=(0.5, -0.2, 1.06))
    act.key(0.5, ROCK, squash=0.18, hand_r=STRUCK, chest=(3, 0, 0), head=(-2, 0, 0), belly=0.1)
    act.then(0.72, guitar=1.15, squash=0.1)
    act.key(1.0, TA_DA, DELIGHT, hands=RAISED, guitar=0)
    act.then(1.25, head=(-6, -6, 0))
    act.beat("swish", 0.4)
    act.beat("sparkle", 0.85)
    act.beat("yay", 0.62)
