"""Answers to a tap on the head, the body, the arms or the legs."""
from models.pet.acting import clip, pose
from models.pet.clips.poses import BEAM, CROUCH, DELIGHT, ON_HIP, ON_TUMMY, RAISED, SPREAD, TA_DA


def _groove(side):
    """A hip thrown to one side, with the paw of that side in the air."""
    up, down = ("hand_l", "hand_r") if side > 0 else ("hand_r", "hand_l")
    kick = "r" if side > 0 else "l"
    return pose(DELIGHT, {up: (0.7, -0.2, 0.85), down: (0.3, -0.38, 0.36), f"foot_{kick}": (0.07, -0.05, 0.07),
                          f"toe_{kick}": (-25, -15, 0)},
                shift=(side * 0.08, 0, 0), hips=(0, -side * 9, side * 12), head=(-4, -side * 5, 0),
                brush=(0.68 + side * 0.1, 0.4, 0.42))


@clip(3.5)
def dance(act):
    act.key(0.14, head_squash=0.16, squash=0.08, squeeze=1, ears=0.8, hands=SPREAD)
    act.key(0.34, BEAM, squash=-0.04, hands=SPREAD)
    for step, side in enumerate((1, -1, 1, -1)):
        time = 0.62 + 0.36 * step
        act.key(time - 0.06, _groove(side))
        act.then(time + 0.07)
        act.pulse(time - 0.17, 0.24, squash=0.09)
        act.beat("step", time - 0.15)
    act.key(1.98, CROUCH, BEAM, turn=(0, 0, -28))
    act.key(2.52, DELIGHT, turn=(0, 0, 360), hands=SPREAD)
    act.hop(2.06, 2.52, 0.26)
    act.key(2.72, TA_DA, turn=(0, 0, 360), wink=1, head=(-4, 9, 0), foot_l=(0.08, -0.08, 0.04), toe_l=(-35, 0, 10))
    act.then(3.08, head=(-4, 11, 0))
    act.end(turn=(0, 0, 360))
    act.beat("boing", 0.08)
    act.beat("hum_tune", 0.45)
    act.beat("swish", 2.1)
    act.beat("land", 2.52)
    act.beat("yay", 2.66)


@clip(2.2)
def giggle(act):
    act.key(0.1, wide=1, oh=1, belly=-0.14, shift=(0, 0.05, 0), chest=(9, 0, 0), head=(-6, 0, 0), hands=SPREAD, ears=-1, wilt=-0.7)
    act.key(0.34, DELIGHT, hands=ON_TUMMY, chest=(9, 5, 0), head=(5, 8, 8), squash=0.07)
    act.key(0.8, DELIGHT, hands=ON_TUMMY, hips=(-5, -5, 0), chest=(-7, 0, 0), head=(-12, -7, -6), squash=-0.03,
            foot_l=(0.02, -0.09, 0.1), toe_l=(-40, 0, 0))
    act.key(1.25, DELIGHT, squeeze=1, hands=ON_TUMMY, hips=(0, 5, 0), chest=(4, 2, 0), head=(-5, 9, 8),
            foot_r=(0.02, -0.09, 0.1), toe_r=(-40, 0, 0))
    act.key(1.7, BEAM, hand_l=ON_TUMMY, hand_r=(0.3, -0.42, 0.6), head=(0, -6, 0))
    act.shake(0.28, 1.65, 8, squash=0.035, belly=0.04, head=(2.5, 0, 0), grin=0.2)
    act.shake(0.3, 1.8, 5, brush=(0.1, 0, 0), brush_turn=(0, 14, 0))
    act.beat("giggle", 0.22, 0.98)


@clip(2.9)
def belly_drum(act):
    lifted = (0.47, -0.42, 0.6)
    proud = pose(belly=0.16, hips=(-6, 0, 0), shift=(0, -0.03, 0), head=(11, 0, 0), gaze_z=-0.9, tongue=0.8, brows=0.6)
    act.key(0.16, squash=0.07, belly=-0.08, head=(10, 0, 0), gaze_z=-1, oh=0.7)
    act.key(0.4, proud, hands=lifted)
    hits = (0.56, 0.8, 1.03, 1.2, 1.36, 1.53)
    for index, time in enumerate(hits):
        side = (1, -1)[index % 2]
        down, up = ("hand_l", "hand_r")[::side]
        mood = DELIGHT if index > 1 else {}
        act.key(time, proud, mood, {down: (0.16, -0.42, 0.33), up: lifted}, chest=(0, side * 4, -side * 7),
                head=(8 - index * 2, side * 7, 0))
        act.pulse(time + 0.03, 0.16, belly=-0.09, squash=0.04)
    act.key(1.82, proud, TA_DA, hands=(0.62, -0.3, 0.8), squash=-0.09)
    act.key(1.98, proud, puff=1, wide=1, gaze_z=0, head=(0, 0, 0), hands=ON_TUMMY, squash=0.14, wilt=-0.8)
    act.key(2.35, DELIGHT, hands=SPREAD, belly=0.05, head=(-5, 6, 0))
    act.shake(1.98, 2.55, 4, belly=0.09)
    act.shake(0.4, 2.4, 5, brush=(0.08, 0, 0.03))
    act.beat("drum", *hits, 1.96)
    act.beat("laugh", 2.15)


@clip(2.7)
def tease(act):
    antlers = pose(hands=(0.62, -0.2, 0.88), tongue=1, chest=(7, 0, 0), head=(-7, 0, 0), ears=-0.6)
    act.key(0.22, half=1, gaze_x=0.9, head=(3, -5, -20), chest=(-3, 0, -10), hands=(0.2, -0.4, 0.46), squash=0.06)
    act.then(0.42, head=(4, -6, -23), squash=0.09)
    act.key(0.62, antlers, squeeze=1, squash=-0.06)
    act.key(1.0, antlers, wink=1, head=(-5, 11, 5), hips=(0, 5, 0), foot_r=(0.08, 0, 0.09), toe_r=(0, -25, 0))
    act.key(1.4, antlers, squeeze=1, head=(-5, -11, -5), hips=(0, -5, 0), foot_l=(0.08, 0, 0.09), toe_l=(0, -25, 0))
    act.key(1.7, antlers, wide=0.7)
    act.key(1.98, DELIGHT, hands=(0.2, -0.5, 0.6), head=(5, 7, 8), squash=0.05)
    act.then(2.3, head=(2, 5, 5))
    act.shake(0.6, 1.75, 6, wrists=35, hands=(0.03, -0.03, 0), ears=0.4, tongue=0.12)
    act.shake(0.6, 1.8, 4, brush=(0.12, 0, 0), brush_turn=(0, 18, 0))
    act.shake(1.9, 2.45, 3, squash=0.03)
    act.beat("raspberry", 0.6, 1.25)
    act.beat("giggle", 1.9)


@clip(3.5)
def trumpet(act):
    playing = pose(trumpet=1, hand_l=ON_HIP, hand_r=(0.08, -0.58, 0.64), head=(-4, 0, -26),
                   chest=(0, 0, -10), pout=1, gaze_x=0.6)
    blowing = pose(playing, puff=1, joy=1)
    act.key(0.25, hand_r=(0.36, 0.25, 0.36), chest=(3, -5, -16), head=(4, -4, 8), gaze_x=0.4, gaze_z=0.6, tongue=0.7)
    act.key(0.45, playing, trumpet=0, wide=0.6)
    act.then(0.58, trumpet=1.2)
    act.key(0.8, playing, squash=-0.07, belly=0.14, head=(-10, 0, -26), wide=1, brows=0.6)
    act.key(1.0, blowing, squash=0.05, hips=(0, -5, 0))
    act.key(1.35, blowing, hips=(0, 5, 0), foot_r=(0, -0.07, 0.07), toe_r=(-30, 0, 0))
    act.key(1.65, blowing, hips=(0, -5, 0), squash=0.07, head=(6, 0, -26))
    act.key(1.95, blowing, squeeze=1, squash=-0.11, chest=(-8, 0, -10), head=(-20, 0, -26), trumpet=1.25, wilt=-1, ears=-1,
            foot_l=(0.06, 0.1, 0.1), toe_l=(40, 0, 0), brush=(0.7, 0.4, 0.55))
    act.then(2.4, head=(-23, 0, -26))
    act.key(2.6, playing, squash=0.05)
    act.key(2.74, BEAM, hands=(0.4, -0.42, 0.56), head=(0, 0, -8))
    act.key(3.05, TA_DA, hands=SPREAD, head=(-3, 8, 0))
    for time in (1.0, 1.25, 1.5):
        act.pulse(time + 0.05, 0.22, trumpet=0.16, head_squash=0.05, wilt=-0.6)
    act.shake(1.95, 2.45, 4, head=(0, 2, 0), trumpet=0.05)
    act.beat("swish", 0.45)
    act.beat("trumpet", 0.98)
    act.beat("sparkle", 2.7)


@clip(2.9)
def splits(act):
    legs_out = pose(feet=(0.36, -0.1, 0.06), toes=(-70, -10, 55))
    down = pose(legs_out, shift=(0, 0, -0.1))
    act.key(0.15, head=(14, 0, 0), gaze_z=-1, oh=0.8, hands=SPREAD)
    act.key(0.42, CROUCH, cross=0.7, tongue=0.6)
    act.key(0.62, BEAM, hands=RAISED, feet=(-0.03, 0, -0.03))
    act.key(0.82, DELIGHT, legs_out, hands=RAISED, feet=(0.33, -0.1, 0.2))
    act.key(1.04, down, wide=1, oh=1, hands=RAISED)
    act.key(1.16, down, squeeze=1, teeth=0.7, hands=SPREAD)
    act.key(1.45, TA_DA, down, wink=1, head=(-5, 8, 0), chest=(-4, 5, 0))
    act.key(1.9, TA_DA, down, joy=1, head=(-5, -8, 0), chest=(-4, -5, 0))
    act.key(2.1, down, puff=1, squeeze=1, hands=(0.5, -0.25, 0.25), chest=(7, 0, 0))
    act.key(2.4, BEAM, hands=SPREAD)
    act.hop(0.5, 1.04, 0.42)
    act.hop(2.16, 2.48, 0.15)
    act.shake(1.35, 2.0, 3, toes=(14, 0, 0), wrists=25)
    act.beat("hup", 0.45)
    act.beat("slide_whistle_down", 0.72)
    act.beat("flop", 1.04)
    act.beat("yay", 1.35)
    act.beat("boing", 2.16)
    act.beat("land", 2.48)


@clip(2.6)
def jump(act):
    act.key(0.14, wide=0.8, oh=0.8, head=(10, 0, 0), gaze_z=-1)
    act.key(0.36, BEAM, hands=SPREAD)
    act.key(0.58, BEAM, hands=(0.55, -0.1, 0.42))
    act.key(0.84, CROUCH, squash=0.17, squeeze=1, puff=0.6)
    act.key(1.02, BEAM, hands=RAISED, head=(-10, 0, 0), feet=(-0.03, 0.02, -0.05))
    act.key(1.3, DELIGHT, hands=(0.74, -0.16, 0.74), feet=(0.17, -0.1, 0.1), toes=(-65, -25, 15), head=(-8, 0, 0),
            brush=(0.75, 0.35, 0.5))
    act.key(1.6, BEAM, wide=0.6, hands=RAISED, head=(6, 0, 0))
    act.key(1.8, grin=0.6, squeeze=1, hands=(0.6, -0.2, 0.36), chest=(7, 0, 0))
    act.key(2.1, DELIGHT, hands=ON_HIP, head=(-5, -7, 0), squash=-0.03)
    act.hop(0.24, 0.54, 0.12)
    act.hop(0.94, 1.66, 0.6)
    act.beat("boing", 0.24, 0.94)
    act.beat("wheee", 1.0)
    act.beat("land", 0.54, 1.66)
