"""On the bed. Plumo lies on its right side, with its head to screen left."""
from models.pet.acting import clip, pose
from models.pet.clips.poses import BEAM, CROUCH, HANGING, ON_EYE, SPREAD, YAWN

SITTING = pose(shift=(0, 0, -0.1), feet=(0.05, -0.3, 0.07), toes=(-65, 0, 15))
ASLEEP = pose(shut=1, move=(0.08, 0, -0.14), turn=(0, -68, 0), squash=0.08, head=(0, 6, 0), ears=0.7, wilt=0.6, plume=(0, -18, 0),
              hand_l=(0.14, -0.44, 0.42), hand_r=(0.12, -0.44, 0.46), foot_l=(-0.04, -0.17, 0.01), foot_r=(-0.03, -0.15, 0),
              toes=(-20, 0, 0), brush=(0.44, 0.1, 0.02), brush_turn=(12, 8, 0))


@clip(3.6, end=ASLEEP)
def go_to_sleep(act):
    act.key(0.25, shut=0.6, pout=1, worry=0.6, squash=0.07, hands=HANGING, head=(7, 0, 0), ears=0.8)
    act.key(0.8, YAWN)
    act.then(1.25, head=(-16, -5, 0), squash=-0.11)
    act.key(1.68, SITTING, shut=0.65, pout=0.6, oh=0.4, worry=0.6, hands=(0.45, -0.25, 0.3), ears=1, wilt=0.7, head=(6, 0, 0))
    act.then(2.0, hips=(0, 6, 0), head=(8, 9, 0), shut=0.8)
    act.key(2.35, SITTING, shut=1, move=(0.02, 0, 0), turn=(0, -22, 0), hands=(0.2, -0.42, 0.45), ears=1, wilt=0.5)
    act.key(2.68, ASLEEP, move=(0.08, 0, -0.18), turn=(0, -73, 0), foot_l=(0.1, -0.2, 0.1))
    act.key(2.95, ASLEEP, move=(0.08, 0, -0.12), turn=(0, -66, 0), grin=0.25)
    act.pulse(1.72, 0.3, squash=0.12)
    act.shake(2.9, 3.55, 2, head=(0, 0, 6), hips=(0, 0, 3))
    act.beat("yawn", 0.3)
    act.beat("land", 1.66)
    act.beat("flop", 2.62)


@clip(7.2, loop=ASLEEP)
def sleep(act):
    for start in (0, 3.6):
        act.then(start + 1.5, belly=0.11, squash=0.055, head=(-4, 8, 0), oh=0.7, wilt=0.3, brows=0.5)
        act.then(start + 2.4, belly=0.02, squash=0.085, head=(1, 6, 0), oh=0.25, pout=0.5, wilt=0.8, brows=0)
        act.key(start + 3.3, ASLEEP)
        act.beat("snore", start + 0.6)
    act.shake(2.9, 3.4, 2, ear_l=0.6)
    act.shake(6.0, 6.9, 3, toe_l=(16, 0, 0), foot_l=(0, 0.025, 0))
    act.sway(2, brush_turn=(0, 8, 0))


@clip(2.9, start=ASLEEP)
def wake_up(act):
    act.then(0.25, shut=0.55, ear_l=-0.6, head=(0, 14, 0), pout=0.5)
    act.then(0.38, turn=(0, -73, 0))
    act.key(0.75, SITTING, shut=0.6, pout=0.6, oh=0.4, worry=0.6, turn=(0, 6, 0), hands=(0.48, -0.25, 0.35), ears=0.8, wilt=0.7)
    act.key(1.0, SITTING, shut=1, pout=0.6, oh=0.4, worry=0.6, hands=ON_EYE, head=(8, 0, 0), ears=0.8, wilt=0.7)
    act.key(1.45, SITTING, YAWN)
    act.then(1.7, head=(-15, -5, 0), squash=-0.11)
    act.key(1.95, SITTING, CROUCH, wide=0.5)
    act.key(2.25, BEAM, hands=SPREAD, wilt=-0.6)
    act.then(2.55, head=(-3, 6, 0))
    act.hop(2.02, 2.36, 0.18)
    act.shake(0.9, 1.25, 2, hands=(0.03, 0, 0.015))
    act.beat("yawn", 0.7)
    act.beat("boing", 2.02)
    act.beat("land", 2.36)
