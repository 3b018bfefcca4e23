"""Good Morning, Plumo! Plumo wakes in its nest, stretches far too far, tumbles out of bed and laughs it off."""
from models.episodes import film, soundtrack
from models.episodes.props import dizzy_stars, sparkle_burst
from models.episodes.stage import Stage
from models.pet.acting import Clip, pose
from models.pet.clips.poses import BEAM, CROUCH, DELIGHT, ON_TUMMY, RAISED, SPREAD, TA_DA, YAWN
from models.pet.clips.sleeping import ASLEEP, SITTING, TAIL_BESIDE
from models.rooms.sleeping.bed import MATTRESS_TOP

SECONDS = 16
FLOOR = (0, -1.55, -MATTRESS_TOP)  # Where Plumo lands, from its place on the mattress.
DAZED = pose(SITTING, move=FLOOR, half=1, wobble=1, worry=1, ears=0.8, wilt=0.6, hands=(0.5, -0.2, 0.3))
MELODY = """
    E5 G5 D6 - C6 - G5 - | A5 - G5 - E5 - . . | F5 A5 E6 - D6 - A5 - | B5 - . B5 G5 - . . |
    E5 G5 D6 - C6 - G5 - | A5 C6 A5 F5 E5 - D5 - | E5 G5 . E5 D5 F5 . B4 | C5 - - - . . . .
"""


def act():
    plumo = Clip("good_morning", SECONDS, start=ASLEEP, end=pose(TA_DA, move=FLOOR))
    plumo.key(2.9, ASLEEP)
    plumo.then(3.3, shut=0.6, ear_l=-0.6, turn=(0, -74, 0))
    plumo.key(4.0, SITTING, TAIL_BESIDE, shut=0.7, oh=0.7, worry=0.6, hands=(0.48, -0.25, 0.4), ears=0.8)
    plumo.key(4.7, SITTING, YAWN)
    plumo.then(5.4, head=(-16, -5, 0), squash=-0.12)
    plumo.key(6.0, CROUCH, shut=0.5, oh=0.5, hands=(0.5, -0.2, 0.4))
    plumo.key(6.6, TA_DA, hands=RAISED, squash=-0.17, head=(-14, 0, 0), joy=1, gape=0.6, feet=(0, 0, 0.05),
              toes=(-35, 0, 0), brush=(0.8, 0.4, 0.7))
    plumo.then(7.0, chest=(12, 0, 0), move=(0, -0.25, 0), wide=1, oh=1, grin=0, joy=0, hands=SPREAD)
    plumo.key(7.35, wide=1, oh=1, hands=SPREAD, move=(0, -0.9, 0.25), turn=(140, 0, 0), ears=-1, wilt=-1)
    plumo.key(7.7, squeeze=1, wail=1, hands=RAISED, move=(0, -1.45, -0.15), turn=(300, 0, 0))
    plumo.key(8.0, DAZED, turn=(360, 0, 0), squash=0.22)
    plumo.key(9.6, DAZED, turn=(360, 0, 0), squash=0.02)
    plumo.key(10.0, DELIGHT, SITTING, move=FLOOR, turn=(360, 0, 0), hands=ON_TUMMY, chest=(-6, 0, 0), head=(-8, 6, 0))
    plumo.key(10.9, DELIGHT, SITTING, move=FLOOR, turn=(360, 0, 0), hands=ON_TUMMY, head=(-6, -8, 0))
    plumo.key(11.3, CROUCH, BEAM, move=FLOOR, turn=(360, 0, 0))
    plumo.key(11.9, BEAM, move=FLOOR, turn=(360, 0, 0), hands=SPREAD, wilt=-0.6)
    plumo.key(12.5, TA_DA, move=FLOOR, turn=(360, 0, 0), hand_r=(0.75, -0.2, 0.95), wink=1, head=(-5, 8, 0))
    plumo.then(13.4, head=(-4, -6, 0))
    plumo.key(14.2, TA_DA, move=FLOOR, turn=(360, 0, 0), head=(-5, 5, 0))
    plumo.end(turn=(360, 0, 0))
    plumo.shake(0.2, 2.8, 2, belly=0.1, squash=0.03, head=(-3, 0, 0))
    plumo.shake(8.1, 9.6, 2.5, 0.25, head=(0, 9, 9), chest=(0, 4, 0))
    plumo.shake(8.1, 9.6, 2.5, head=(6, 0, 0))
    plumo.shake(10.0, 10.9, 7, squash=0.04, belly=0.05, grin=0.2)
    plumo.shake(12.5, 13.6, 4, wrist_r=40, hand_r=(0.05, 0, 0))
    plumo.hop(11.35, 11.85, 0.3)
    plumo.blink(4.4, 9.9, 13.8)
    plumo.beat("snore", 0.5, 2.4)
    plumo.beat("yawn", 4.6)
    plumo.beat("eek", 7.0)
    plumo.beat("flop", 8.0)
    plumo.beat("huh", 9.4)
    plumo.beat("laugh", 10.0)
    plumo.beat("boing", 11.35)
    plumo.beat("land", 11.85)
    plumo.beat("hello", 12.5)
    plumo.beat("sparkle", 12.6)
    return plumo


def build(out):
    stage = Stage("bedroom", SECONDS)
    plumo = act()
    stage.plumo(plumo, (0, 0, MATTRESS_TOP))
    stage.light(key_from=(-2.2, -3.5, 3.2), warmth="#FFE2C4")
    dizzy_stars(stage, 8.05, 9.7)
    sparkle_burst(stage, 12.6)
    stage.shot(0, (0.5, -5.2, 2.1), (0, 0, 0.7), 50, moves_to=((0.3, -4.6, 1.8), (0, 0, 0.75)))
    stage.shot(6.2, (2.8, -4.6, 1.5), (0, -0.8, 0.6), 58)
    # High enough to show the dizzy stars over the plume.
    stage.shot(8.3, (0.5, -4.9, 1.35), (0, -1.55, 0.8), 48, moves_to=((0.3, -4.5, 1.3), (0, -1.55, 0.82)))
    stage.shot(11.2, (-0.4, -5.9, 1.45), (0, -1.55, 0.72), 52)
    music = soundtrack.tune(120, "C | Am | F | G | C | F | G7 | C", MELODY)
    cues = soundtrack.beats_of(plumo)
    film.make(out, stage, "s1e1", "Good Morning, Plumo!", soundtrack.mix(SECONDS, music, cues), 12.9)
