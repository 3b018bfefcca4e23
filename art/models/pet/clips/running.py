"""On the runner's belt. The game lifts Plumo for the leap, so these clips stay on the ground."""
from models.pet.acting import clip, pose
from models.pet.clips.poses import BEAM, CROUCH, DELIGHT, RAISED, SPREAD

RUNNING = pose(BEAM, chest=(9, 0, 0), head=(-9, 0, 0), hands=(0.5, -0.2, 0.44), feet=(0, 0, 0.06), plume=(-14, 0, 0),
               brush=(0.3, 0.85, 0.5), brush_turn=(-40, 0, 0))


@clip(0.4, loop=RUNNING)
def run(act):
    act.sway(1, foot_l=(0, 0.19, 0), foot_r=(0, -0.19, 0), toe_l=(30, 0, 0), toe_r=(-30, 0, 0),
             hand_l=(0, -0.2, 0.05), hand_r=(0, 0.2, -0.05), hips=(0, 0, 7), chest=(0, 0, -10))
    act.sway(1, 0.25, foot_l=(0, 0, -0.06), foot_r=(0, 0, 0.06), brush=(0.1, 0, 0))
    act.sway(2, 0.25, squash=0.04, plume=(7, 0, 0), ears=0.25)


@clip(1.0, start=RUNNING, end=RUNNING)
def leap(act):
    act.key(0.1, RUNNING, hands=RAISED, squash=-0.14, feet=(0, 0.08, -0.04), head=(-14, 0, 0))
    act.key(0.45, RUNNING, DELIGHT, hands=(0.74, -0.16, 0.74), foot_l=(0.04, -0.22, 0.14), foot_r=(0.04, 0.2, 0.12),
            toe_l=(-55, 0, 0), toe_r=(45, 0, 0))
    act.key(0.78, RUNNING, oh=0.8, wide=0.6, hands=RAISED, squash=-0.07, head=(8, 0, 0))
    act.key(0.92, RUNNING, CROUCH, squash=0.18, feet=(0, 0, 0))
    act.beat("boing", 0.02)
    act.beat("land", 0.9)


@clip(0.9, start=RUNNING, end=RUNNING)
def stumble(act):
    act.key(0.1, RUNNING, oh=1, squeeze=1, hands=SPREAD, chest=(-16, 0, 0), head=(-14, 8, 0), squash=0.14, wilt=-0.8)
    act.key(0.5, RUNNING, wobble=1, wide=0.8, hands=RAISED, chest=(14, 0, 0), ears=0.8)
    act.shake(0.1, 0.85, 3, foot_l=(0, 0.18, 0), foot_r=(0, -0.18, 0), head=(0, 10, 0), hands=(0, 0.12, 0))
    act.beat("eek", 0.02)


@clip(0.5, start=RUNNING, end=RUNNING)
def punch(act):
    act.key(0.07, RUNNING, hand_r=(0.5, 0.15, 0.5), chest=(0, 0, -18), squash=0.06)
    act.key(0.17, RUNNING, grin=1, hand_r=(0.3, -0.72, 0.55), chest=(14, 0, 30), head=(-12, 0, -22), squash=-0.04)
    act.then(0.3)
    act.shake(0, 0.5, 1.25, foot_l=(0, 0.17, 0), foot_r=(0, -0.17, 0))
    act.beat("swish", 0.06)
    act.beat("hup", 0.08)
