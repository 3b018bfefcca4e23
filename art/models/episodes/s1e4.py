"""The Bouncy Ball. Plumo's ball bounces back in ways it never expects: off its head, then up onto it to stay."""
import bpy
import numpy as np

from kit.materials import material
from kit.mesh import Mesh
from kit.shapes import blob
from kit.sound import foley
from models.episodes import film, soundtrack
from models.episodes.props import dizzy_stars, fly, sparkle_burst
from models.episodes.stage import Stage, key
from models.pet.acting import Clip, pose
from models.pet.clips.poses import AT_CHEST, BEAM, CROUCH, DELIGHT, RAISED, SPREAD, TA_DA
from models.rooms.living_room import RUG_TOP

SECONDS = 15
RADIUS = 0.2
HEAD_TOP = 1.22  # Where a ball meets Plumo's head.
BALANCED = 1.36  # Where it rests on the stretched-up head, on the flattened plume.
HOLD = (0, -0.5, 0.62)
BONK, LANDS = 5.0, 10.3
DAZED = pose(half=1, wobble=1, worry=1, ears=0.8, wilt=0.5, hands=(0.5, -0.2, 0.3), squash=0.06)
BALANCING = pose(BEAM, wilt=1.1, gaze_z=1, head=(-6, 0, 0), hands=SPREAD)
MELODY = """
    E5 G5 D6 - C6 - G5 - | G5 . G5 A5 G5 E5 C5 - | E5 G5 D6 - C6 - G5 - | A5 . A5 B5 A5 F5 D5 - |
    C6 . C6 B5 A5 . G5 . | F5 . E5 D5 E5 - . . | E5 G5 D6 - C6 - G5 - | C6 - - - . . . .
"""


def act():
    plumo = Clip("bouncy_ball", SECONDS, start=pose(hands=AT_CHEST), end=pose(TA_DA, BALANCING, hands=RAISED))
    plumo.key(2.4, BEAM, hands=AT_CHEST, head=(6, 0, 0))
    plumo.key(2.9, CROUCH, hands=(0.35, 0.1, 1.05), chest=(-14, 0, 0), head=(-10, 0, 0), squeeze=1, tongue=0.8)
    plumo.key(3.35, DELIGHT, hands=(0.5, -0.55, 0.85), chest=(16, 0, 0), head=(4, 0, 0), squash=-0.08)
    plumo.key(4.0, BEAM, hands=SPREAD, gaze_z=0.4, head=(-4, 0, 0))
    plumo.key(4.7, wide=1, oh=1, hands=SPREAD, head=(-3, 0, 0), ears=-1, wilt=-1)
    plumo.key(BONK + 0.08, squeeze=1, wail=1, squash=0.25, head_squash=0.15, hands=RAISED)
    plumo.key(BONK + 0.4, DAZED)
    plumo.key(6.6, DAZED)
    plumo.key(7.0, frown=1, cross=0.8, brows=0.3, hands=(0.55, -0.3, 0.3), chest=(6, 0, 0), gaze_z=-0.7, gaze_x=0.4)
    plumo.key(7.5, CROUCH, frown=1, cross=0.8, foot_r=(0, 0.15, 0.05), hips=(0, 0, -10))
    plumo.key(7.75, DELIGHT, foot_r=(0.05, -0.3, 0.25), toe_r=(-40, 0, 0), hands=SPREAD, squash=-0.06)
    plumo.key(8.2, BEAM, gaze_x=1, head=(0, 0, 25))
    plumo.key(9.0, wide=1, oh=1, gaze_x=1, head=(0, 0, 30), hands=SPREAD, ears=-1)
    plumo.key(9.7, squeeze=1, wobble=1, worry=1, hands=(0.25, -0.45, 0.9), squash=0.06, ears=0.8)
    plumo.key(LANDS, squeeze=1, wobble=1, squash=0.14, hands=(0.3, -0.45, 0.95), wilt=1.1)
    plumo.key(10.9, BALANCING, wide=0.6, oh=0.5)
    plumo.key(11.5, TA_DA, BALANCING, hands=RAISED)
    plumo.then(12.6, hips=(0, 4, 0), chest=(0, -4, 0))
    plumo.key(13.4, TA_DA, BALANCING, hands=RAISED, hips=(0, -4, 0))
    plumo.shake(BONK + 0.4, 6.6, 2.5, 0.25, head=(0, 9, 9), chest=(0, 4, 0))
    plumo.shake(BONK + 0.4, 6.6, 2.5, head=(6, 0, 0))
    plumo.shake(10.9, 13.0, 4, shift=(0.025, 0, 0), hands=(0, 0, 0.06))
    plumo.blink(2.2, 8.4, 14.0)
    plumo.beat("hup", 3.3)
    plumo.beat("gasp", 4.7)
    plumo.beat("eek", BONK)
    plumo.beat("uh_uh", 7.0)
    plumo.beat("swish", 7.7)
    plumo.beat("huh", 9.0)
    plumo.beat("ooh", 10.7)
    plumo.beat("yay", 11.4)
    plumo.beat("sparkle", 11.6)
    plumo.beat("giggle", 12.4)
    return plumo


def beach_ball():
    mesh, sphere = Mesh(), blob((0, 0, 0), RADIUS, n=24)
    for gore, colour in enumerate(("coral", "cream", "blue", "cream", "butter", "cream")):
        mesh.add(sphere[:, np.arange(gore * 4, gore * 4 + 5) % 24], colour, wrap=False)
    mesh.ball((0, 0, RADIUS - 0.012), (0.05, 0.05, 0.016), "white", n=10)
    return mesh


def build(out):
    stage = Stage("living_room", SECONDS)
    bpy.data.objects["ball"].hide_render = True  # Plumo has taken the room's own ball to play with.
    plumo = act()
    stage.plumo(plumo, (0, 0, RUG_TOP))
    stage.light()
    ball = stage.prop("beachBall", beach_ball(), material("beachBall", "lit", gloss=0.6))
    floor = RUG_TOP + RADIUS
    fly(ball, [(0, HOLD, 0), (2.9, HOLD, 0), (2.9, (0.1, -0.05, 1.35), 0), (3.4, (0.1, -0.4, 1.1), 0),
               (4.0, (0.5, 2.8, 1.3), 0.5), (4.6, (0.3, 0.9, floor), 0.1), (BONK, (0.05, -0.25, HEAD_TOP), 0.3),
               (6.0, (0.9, -1.0, floor), 0.5), (6.6, (0.65, -0.75, floor), 0.15), (7.75, (0.35, -0.6, floor), 0),
               (8.4, (2.4, -0.9, floor), 0.4), (8.9, (3.0, 0.2, floor), 0.3), (9.6, (1.2, -0.3, floor), 0.6),
               (LANDS, (0, -0.05, BALANCED), 0.9), (10.9, (0, -0.05, BALANCED), 0)], spin=(200, 900, 300))
    # On the head it rides with Plumo's sway rather than keeping still in the room.
    key(ball, "location", [(10.9 + 0.25 * step, (0.025 * (-1) ** step, -0.05, BALANCED + 0.02)) for step in range(9)])
    dizzy_stars(stage, BONK + 0.3, 6.7)
    sparkle_burst(stage, 11.6)
    stage.shot(0, (0.2, -4.4, 1.6), (0, 0, 0.75), 52)
    stage.shot(3.2, (-1.2, -4.6, 1.7), (0.1, 0.6, 0.9), 62)
    stage.shot(BONK - 0.2, (0.3, -3.4, 1.35), (0, 0, 1.0), 50)  # The falling ball and the dizzy stars in frame.
    stage.shot(7.3, (0.2, -5.3, 1.7), (0.9, 0, 0.6), 62)
    stage.shot(10.0, (0.1, -4.0, 1.35), (0, 0, 0.95), 48, moves_to=((0.2, -3.5, 1.25), (0, 0, 0.95)))
    music = soundtrack.tune(124, "C | C | F | G | Am | F | G7 | C", MELODY, lead=soundtrack.Player(13, 118, 0.15))
    boings = [(time, foley.spring(0.4, (190, 340, 380)), pan) for time, pan in ((4.0, 0.2), (4.6, 0.1), (BONK, 0.0),
                                                                                 (6.0, 0.3), (8.4, 0.7), (8.9, 0.9),
                                                                                 (9.6, 0.4), (LANDS, 0.0))]
    cues = soundtrack.beats_of(plumo) + boings + [(7.75, foley.thump(200, 0.15), 0.2)]
    film.make(out, stage, "s1e4", "The Bouncy Ball", soundtrack.mix(SECONDS, music, cues), 11.9)
