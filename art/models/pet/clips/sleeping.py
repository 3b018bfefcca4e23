"""On the bed. Plumo lies on its right side, with its head to screen left."""
from models.pet.acting import clip, pose
from models.pet.clips.poses import BEAM, CROUCH, HANGING, SPREAD, YAWN

SITTING = pose(shift=(0, 0, -0.1), feet=(0.05, -0.3, 0.07), toes=(-65, 0, 15))
TAIL_BESIDE = pose(brush=(0.66, -0.15, 0.25), brush_turn=(25, 0, 0))
ASLEEP = pose(shut=1, move=(-0.12, 0, -0.15), turn=(0, -72, 0), squash=0.08, head=(0, 8, 0), ears=0.7, wilt=0.9,
              plume=(-25, 8, 0), hand_l=(0.2, -0.44, 0.42), hand_r=(0.16, -0.44, 0.47), foot_l=(-0.04, -0.17, 0.02),
              foot_r=(-0.04, -0.15, 0.02), toes=(-25, 0, 0), brush=(-0.06, -0.5, -0.2), brush_turn=(12, 8, 0))


@clip(3.6, end=ASLEEP)
def go_to_sleep(act):
    act.key(0.25, shut=0.6, pout=1, worry=0.6, squash=0.07, hands=HANGING, head=(7, 0, 0), ears=0.8)
    act.key(0.8, YAWN)
    act.then(1.25, head=(-16, -5, 0), squash=-0.11)
    act.key(1.68, SITTING, shut=0.65, pout=0.6, oh=0.4, worry=0.6, hands=(0.45, -0.25, 0.3), ears=1, wilt=0.7, head=(6, 0, 0))
    act.then(2.0, hips=(0, 6, 0), head=(8, 9, 0), shut=0.8)
    act.key(2.35, SITTING, TAIL_BESIDE, shut=1, move=(-0.05, 0, 0), turn=(0, -22, 0), hands=(0.2, -0.42, 0.45), ears=1)
    act.key(2.68, ASLEEP, move=(-0.13, 0, -0.18), turn=(0, -76, 0), foot_l=(0.1, -0.2, 0.1), brush=(0.5, -0.2, -0.15))
    act.key(2.95, ASLEEP, move=(-0.12, 0, -0.13), turn=(0, -70, 0), grin=0.25, brush=(0.16, -0.44, -0.24))
    act.pulse(1.72, 0.3, squash=0.12)
    act.shake(2.9, 3.55, 2, head=(0, 0, 6), hips=(0, 0, 3))
    act.beat("yawn", 0.3)
    act.beat("land", 1.66)
    act.beat("flop", 2.62)


@clip(7.2, loop=ASLEEP)
def sleep(act):
    for start in (0, 3.6):
        act.then(start + 1.5, belly=0.11, squash=0.055, head=(-4, 10, 0), oh=0.8, wilt=0.6, brows=0.5)
        act.then(start + 2.4, belly=0.02, squash=0.085, head=(1, 8, 0), oh=0.25, pout=0.3, wilt=1.1, brows=0)
        act.key(start + 3.3, ASLEEP)
        act.beat("snore", start + 0.6)
    act.shake(2.9, 3.4, 2, ear_l=0.6)
    act.shake(6.0, 6.9, 3, toe_l=(16, 0, 0), foot_l=(0, 0.025, 0))
    act.sway(2, brush_turn=(0, 8, 0))


@clip(1.9, start=ASLEEP)
def wake_up(act):
    act.then(0.16, shut=0.6, ear_l=-0.6, turn=(0, -76, 0), brush=(0.25, -0.3, -0.2))
    act.key(0.48, SITTING, TAIL_BESIDE, shut=0.7, oh=0.7, worry=0.6, turn=(0, 6, 0), hands=(0.48, -0.25, 0.4), ears=0.8)
    act.key(0.75, SITTING, YAWN)
    act.then(1.0, head=(-15, -5, 0), squash=-0.11)
    act.key(1.18, SITTING, CROUCH, wide=0.5)
    act.key(1.42, BEAM, hands=SPREAD, wilt=-0.6)
    act.then(1.64, head=(-3, 6, 0))
    act.hop(1.24, 1.54, 0.18)
    act.beat("yawn", 0.3)
    act.beat("boing", 1.24)
    act.beat("land", 1.54)
