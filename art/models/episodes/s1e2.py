"""The Runaway Apple. An apple rolls away from Plumo across the kitchen floor; Plumo chases it, pounces and crunches."""
import numpy as np

from kit.materials import material
from kit.mesh import Mesh
from kit.sound import foley
from models.episodes import film, soundtrack
from models.episodes.props import sparkle_burst
from models.episodes.stage import Stage, key
from models.pet.acting import Clip, pose
from models.pet.clips.poses import AT_CHEST, BEAM, CROUCH, DELIGHT, RAISED, SPREAD, TA_DA
from models.pet.clips.running import RUNNING
from models.rooms.kitchen import PET_Y

SECONDS = 14
LANE = PET_Y + 1.05  # The clear floor between the stool and the cupboards.
START_X, CATCH_X = -1.9, 1.35
APPLE_RADIUS = 0.16  # Big enough to read on screen as it runs away.
HOLDING = pose(hands=AT_CHEST, chest=(6, 0, 0), head=(8, 0, 0), gaze_z=-0.6)
MELODY = """
    E5 G5 D6 - C6 - G5 - | E5 G5 D6 - C6 - G5 - | A5 B5 C6 A5 G5 E5 D5 C5 | D5 E5 F5 G5 A5 B5 C6 D6 |
    E6 - D6 C6 B5 - G5 - | A5 - F5 D5 B4 - G4 - | E5 G5 D6 - C6 - G5 - | C6 - - - . . . .
"""


def act():
    plumo = Clip("runaway_apple", SECONDS, start=pose(move=(START_X, 0, 0)), end=pose(TA_DA, move=(CATCH_X, 0, 0)))
    home, caught = (START_X, 0, 0), (CATCH_X, 0, 0)
    plumo.key(2.4, move=home, head=(10, 0, 8), gaze_x=0.5, gaze_z=-0.8)
    plumo.key(2.8, move=home, wide=1, oh=1, hands=SPREAD, ears=-1, wilt=-0.8, head=(4, 0, 10))
    plumo.key(3.2, BEAM, move=home, turn=(0, 0, 25), hand_r=(0.55, -0.45, 0.45))
    plumo.key(3.7, CROUCH, move=(START_X + 0.15, 0, 0), turn=(25, 0, 30), hand_r=(0.5, -0.7, 0.3), tongue=0.8)
    plumo.key(4.2, move=(START_X + 0.1, 0, 0), turn=(0, 0, 40), frown=1, wide=0.6, brows=0.6, gaze_x=1, head=(0, 0, 20))
    plumo.key(4.6, RUNNING, move=(START_X + 0.15, 0, 0), turn=(0, 0, 70), grin=0, smile=0, puff=1, cross=0.6)
    plumo.key(7.1, RUNNING, move=(CATCH_X - 0.55, 0, 0), turn=(0, 0, 70), puff=1, cross=0.6)
    plumo.key(7.45, CROUCH, move=(CATCH_X - 0.5, 0, 0), turn=(0, 0, 60), wide=1, grin=1)
    plumo.key(7.8, DELIGHT, move=(CATCH_X - 0.2, 0, 0), turn=(0, 0, 40), hands=RAISED, squash=-0.12)
    plumo.key(8.2, HOLDING, move=caught, squeeze=1, grin=1, squash=0.12)
    plumo.key(8.9, HOLDING, move=caught, smile=1, grin=0.6)
    plumo.key(9.3, HOLDING, move=caught, gape=1, shut=0.3, head=(-8, 0, 0))
    plumo.key(9.55, HOLDING, move=caught, puff=1, joy=1, head=(10, 0, 0))
    plumo.key(10.4, HOLDING, move=caught, puff=0.7, joy=1, head=(6, 6, 0))
    plumo.key(11.2, DELIGHT, move=caught, hands=SPREAD, head=(-5, -6, 0))
    plumo.key(11.8, TA_DA, move=caught, wink=1, head=(-5, 8, 0))
    plumo.end(move=caught)
    plumo.walk(4.6, 7.1, 10, stride=0.19, waddle=9)
    plumo.hop(7.5, 8.15, 0.32)
    plumo.shake(9.6, 10.8, 6, head=(3, 0, 0), puff=0.2, belly=0.04)
    plumo.shake(11.2, 12.6, 3, brush=(0.12, 0, 0), brush_turn=(0, 16, 0))
    plumo.blink(2.2, 5.6, 12.4)
    plumo.beat("gasp", 2.75)
    plumo.beat("hup", 3.6)
    plumo.beat("huh", 4.15)
    plumo.beat("boing", 7.5)
    plumo.beat("land", 8.15)
    plumo.beat("chomp", 9.5)
    plumo.beat("chew", 9.85, 10.15, 10.45)
    plumo.beat("yum", 10.8)
    plumo.beat("sparkle", 11.8)
    return plumo


def apple():
    fruit = Mesh()
    fruit.ball((0, 0, 0), (APPLE_RADIUS, APPLE_RADIUS, APPLE_RADIUS * 0.95), "cherry", n=16, square=0.92)
    fruit.rod([(0, 0, APPLE_RADIUS * 0.8), (0.01, 0, APPLE_RADIUS * 1.3)], 0.012, "cocoa")
    fruit.ball((0.04, 0, APPLE_RADIUS * 1.2), (0.05, 0.018, 0.025), "leaf", rot=(0, -25, 0))
    return fruit


def roll(node, path):
    """Keys the apple along (time, x) with a spin that matches the distance it travels."""
    keys = [(time, (x, LANE - 0.28, APPLE_RADIUS)) for time, x in path]
    key(node, "location", keys)
    key(node, "rotation_euler", [(time, (0, (x - path[0][1]) / APPLE_RADIUS, 0)) for time, x in path])


def build(out):
    stage = Stage("kitchen", SECONDS)
    plumo = act()
    stage.plumo(plumo, (0, LANE, 0))
    stage.light(key_from=(-1.5, -4.0, 3.0))
    fruit = stage.prop("apple", apple(), material("apple", "lit", gloss=0.5))
    roll(fruit, [(0, START_X + 0.55), (3.55, START_X + 0.55), (4.3, START_X + 1.3), (6.9, CATCH_X + 0.15),
                 (7.3, CATCH_X + 0.3), (7.9, CATCH_X + 0.3)])
    held = (CATCH_X, LANE - 0.45, 0.62)
    key(fruit, "location", [(8.2, held), (10.4, held)])
    key(fruit, "scale", [(9.45, (1, 1, 1)), (9.55, (0.8, 0.7, 0.8)), (10.4, (0.6, 0.5, 0.6)), (10.6, (0, 0, 0))])
    sparkle_burst(stage, 11.8)
    stage.shot(0, (-1.2, PET_Y - 3.9, 1.9), (START_X + 0.3, LANE, 0.55), 50)
    # The chase looks steeply down from close over the table's far side, so that the apple is big on screen and the
    # floor it runs over shows clear of the stool.
    chase_to = ((1.15, PET_Y - 1.9, 3.4), (1.15, LANE, 0.45))
    stage.shot(4.4, (-1.1, PET_Y - 1.9, 3.4), (-1.1, LANE, 0.45), 58, moves_to=chase_to)
    stage.shot(8.0, (CATCH_X - 0.2, PET_Y - 3.2, 1.65), (CATCH_X, LANE, 0.8), 46)  # Room over the plume to burst in.
    music = soundtrack.tune(132, "C | C | F | G | Em | Dm G7 | C | C", MELODY, swing=0.1)
    rolls = [(time, foley.bubbles(0.5, 4, 300, 500, seed=index), np.clip(x / 2, -1, 1))
             for index, (time, x) in enumerate(((3.55, -1), (5.2, 0), (6.6, 1)))]
    cues = soundtrack.beats_of(plumo) + rolls + [(7.25, foley.thump(300, 0.15), 0.7)]
    film.make(out, stage, "s1e2", "The Runaway Apple", soundtrack.mix(SECONDS, music, cues), 8.9)
