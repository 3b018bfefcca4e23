"""How Plumo asks for things. Each need has its own silhouette, pace and sign."""
from models.pet.acting import clip, pose
from models.pet.clips.poses import HANGING, HOLDING_ON, ON_EYE, ON_TUMMY, SPREAD, YAWN


def _show(act, sign, start, end):
    """Pops a sign up with a bounce and lets it breathe."""
    act.between(start, end, **{sign: 1})
    act.pulse(start + 0.17, 0.2, **{sign: 0.15})
    act.shake(start + 0.3, end - 0.15, 2, **{sign: 0.03})


@clip(2.8)
def hungry(act):
    act.key(0.18, wide=1, oh=0.8, hands=SPREAD, head=(12, 0, 0), gaze_z=-1, ears=-0.8, squash=-0.04)
    act.key(0.5, hands=ON_TUMMY, wobble=1, worry=1, gaze_z=-1, head=(12, 0, 0), belly=-0.12, ears=0.8, wilt=0.5, squash=0.05)
    act.then(1.1, head=(10, 5, 0))
    pointing = pose(gape=1, worry=1, head=(-9, 5, 0), hand_l=ON_TUMMY, hand_r=(0.29, -0.56, 0.66), squash=-0.04, ears=0.3)
    act.key(1.38, pointing)
    act.then(2.05, head=(-10, 7, 0))
    act.key(2.3, tongue=1, sad=0.7, hands=ON_TUMMY, head=(0, -6, 0), ears=0.6)
    act.then(2.48)
    act.shake(0.05, 1.1, 7, belly=0.07, shift=(0.008, 0, 0))
    act.shake(0.5, 2.6, 4, hand_l=(0.06, 0, 0))
    act.shake(0.5, 2.6, 4, 0.25, hand_l=(0, 0, 0.05))
    act.shake(1.38, 2.1, 2, hand_r=(0.07, 0, -0.015))
    _show(act, "wish_food", 0.5, 2.7)
    act.beat("tummy_rumble", 0.05)
    act.beat("aah", 1.3)


@clip(2.8)
def sleepy(act):
    drowsy = pose(shut=0.66, pout=0.6, oh=0.4, worry=0.7, hands=HANGING, ears=1, wilt=0.8, brush=(0.68, 0.38, 0.22), brush_turn=(0, 30, 0))
    act.key(0.25, drowsy, squash=0.05, head=(7, 0, 0))
    act.key(0.75, YAWN, hand_r=(0.16, -0.56, 0.62))
    act.then(1.15, head=(-16, 6, 0), squash=-0.1)
    act.key(1.55, drowsy, hand_l=ON_EYE, head=(7, 6, 0), squash=0.04, shut=1)
    act.then(1.9, shut=0.7)
    act.key(2.28, drowsy, shut=1, oh=0.4, head=(15, -15, 0), hips=(3, -7, 0), squash=0.06, wilt=1.2)
    act.key(2.45, wide=0.5, brows=1, oh=0.5, squash=-0.04, ears=-0.4)
    act.shake(1.5, 2.0, 2, hand_l=(0.035, 0, 0.02))
    act.shake(0.7, 1.25, 3, hand_r=(0, -0.035, 0))
    _show(act, "wish_sleep", 0.5, 2.7)
    act.beat("yawn", 0.3)
    act.beat("huh", 2.38)


@clip(2.8)
def need_toilet(act):
    act.key(0.14, wide=1, pout=1, squash=-0.09, ears=-1, wilt=-0.8, hands=SPREAD)
    act.key(0.4, HOLDING_ON)
    for index, side in enumerate((1, -1, 1, -1, 1)):
        lifted, time = "r" if side > 0 else "l", 0.68 + 0.36 * index
        act.key(time, HOLDING_ON, {f"foot_{lifted}": (0.1, 0.02, 0.11), f"toe_{lifted}": (25, -25, -35)},
                hips=(0, side * 8, side * 8), shift=(side * 0.04, 0.03, 0.04), head=(-3, -side * 4, side * 12), gaze_x=side * 0.8)
        act.pulse(time + 0.18, 0.2, squash=0.06)
        act.beat("step", time + 0.18)
    act.key(2.4, HOLDING_ON, sad=1)
    _show(act, "sweat", 0.45, 2.5)
    _show(act, "wish_toilet", 0.6, 2.65)
    act.beat("gasp", 0.05)
    act.beat("whimper", 0.7)


@clip(2.8)
def need_toilet_badly(act):
    bursting = pose(HOLDING_ON, puff=1, squeeze=1, wilt=-1, ears=-0.8, feet=(-0.14, 0, 0), foot_l=(-0.2, -0.1, 0.02),
                    brush=(0.55, 0.45, 0.6), brush_turn=(0, -15, 0))
    act.key(0.14, wide=1, wail=1, squash=-0.14, ears=-1, wilt=-1, hands=(0.68, -0.15, 0.7))
    act.key(0.4, bursting, squash=0.13)
    act.then(0.75, squash=0.06)
    act.then(0.95, wide=1, wail=1, head=(-7, 0, -16), gaze_x=-1)
    act.then(1.3, head=(-7, 0, 16), gaze_x=1)
    act.then(1.62, head=(-7, 0, -14), gaze_x=-1)
    act.key(1.95, bursting, wail=0.7, hips=(4, 0, 16), squash=0.12)
    act.then(2.45, hips=(4, 0, -14), squash=0.11)
    for start in (0.85, 1.2, 1.55):
        act.hop(start, start + 0.24, 0.13)
        act.beat("step", start + 0.24)
    act.shake(0.3, 2.6, 18, shift=(0.014, 0, 0), brush=(0.03, 0, 0))
    _show(act, "sweat", 0.3, 2.65)
    _show(act, "wish_toilet", 0.4, 2.7)
    act.beat("eek", 0.05)
    act.beat("strain", 0.45, 1.8)


@clip(2.8)
def smelly(act):
    act.key(0.3, pout=1, head=(-10, 0, -12), gaze_x=-0.7, brows=0.7)
    act.key(0.75, pout=1, half=1, hand_l=(0.66, -0.1, 0.86), head=(8, 8, 24), chest=(0, -6, 3), gaze_x=1)
    act.then(1.1, head=(10, 10, 28))
    act.key(1.27, wide=1, puff=1, hand_l=(0.7, -0.1, 0.7), squash=-0.11, wilt=-1, ears=-1, head=(-6, -6, 0))
    disgusted = pose(squeeze=1, wail=1, hand_r=(0.08, -0.54, 0.84), hand_l=(0.55, -0.36, 0.62), head=(0, -7, -6),
                     hips=(0, -5, 0), wilt=1.2, ears=1)
    act.key(1.6, disgusted)
    act.then(2.1)
    act.then(2.38, sad=1, tongue=0.8, head=(0, -6, -4))
    for time in (0.3, 0.8, 1.02):
        act.pulse(time, 0.2, head_squash=-0.04, head=(-4, 0, 0), pout=0.3)
        act.beat("sniff", time - 0.08)
    act.shake(1.55, 2.45, 4, hand_l=(0.11, 0.03, 0), wrist_l=25)
    _show(act, "stink", 0.15, 2.7)
    act.beat("eww", 1.45)
