"""Frights from the spooky decorations. Each ends with Plumo feeling better."""
from models.pet.acting import clip, pose
from models.pet.clips.poses import BEAM, DELIGHT, ON_CHEEK, RAISED, SPREAD

FRIGHT = pose(wide=1, wail=1, worry=0.8, ears=-1, wilt=-1.1, hands=RAISED, brush=(0.86, 0.45, 0.62), brush_turn=(0, -8, 0))


def _tremble(act, start, end):
    act.shake(start, end, round((end - start) * 7.5), shift=(0.013, 0, 0), head=(0, 1.5, 0), ears=0.2, brush=(0.025, 0, 0))


@clip(2.9)
def scared_spider(act):
    """Looks up, and ducks."""
    ducking = pose(squash=0.13, hands=(0.24, -0.48, 0.6), squeeze=1, wobble=1, ears=1.3, wilt=1, toes=(0, 0, -25),
                   feet=(-0.04, 0, 0), brush=(0.58, 0.1, 0.16), brush_turn=(15, -10, 0))
    act.key(0.3, head=(-20, 4, 0), gaze_z=1, oh=1, brows=1)
    act.then(0.5, head=(-23, 5, 0))
    act.key(0.65, FRIGHT, head=(-22, 0, 0), gaze_z=1, squash=-0.14)
    act.key(0.92, ducking, head=(8, 0, 0))
    act.then(1.5)
    act.then(1.8, wide=0.3, wobble=1, worry=1, gaze_z=1, head=(-12, -6, 0), squash=0.12)
    act.then(2.05)
    act.key(2.4, oh=0.7, shut=1, hand_l=(0.12, -0.42, 0.45), squash=0.05, ears=0.5)
    _tremble(act, 0.9, 2.0)
    act.beat("huh", 0.15)
    act.beat("eek", 0.6)
    act.beat("whimper", 1.0)
    act.beat("phew", 2.2)


@clip(2.6)
def scared_up(act):
    """Leaps from something high up, and runs on the air."""
    act.key(0.2, head=(-14, 0, 16), gaze_x=0.8, gaze_z=0.9, pout=1, squash=0.04)
    act.key(0.45, FRIGHT, head=(-14, -6, 10), gaze_z=0.8, gaze_x=0.6, hips=(0, -6, 0))
    act.then(0.95)
    act.key(1.2, wide=1, wobble=1, worry=1, hands=ON_CHEEK, ears=1, gaze_z=0.8, gaze_x=0.7, head=(-8, -7, 6), squash=0.06, sweat=1)
    act.then(1.75)
    act.key(2.1, DELIGHT, worry=1, hand_r=(0.55, 0.05, 0.95), head=(3, -8, 0))
    act.hop(0.35, 1.02, 0.45)
    act.shake(0.4, 1.0, 3, foot_l=(0, 0.1, 0.07), foot_r=(0, -0.1, -0.07), hand_l=(0, 0, -0.1), hand_r=(0, 0, 0.1))
    _tremble(act, 1.15, 1.85)
    act.beat("eek", 0.33)
    act.beat("land", 1.02)
    act.beat("giggle", 1.9)


@clip(2.8)
def scared_down(act):
    """Shrinks from something on the floor, and lands on its bottom."""
    toppled = pose(shift=(0, 0, -0.1), move=(0, 0.15, 0), feet=(0.07, -0.3, 0.1), toes=(-70, 0, 15), hips=(-10, 0, 0))
    act.key(0.25, head=(15, 0, 10), chest=(6, 0, 0), gaze_z=-1, gaze_x=0.5, oh=0.5)
    act.key(0.48, FRIGHT, head=(12, 0, 6), gaze_z=-1, foot_l=(0.05, -0.15, 0.16), toe_l=(-50, 0, 0), hips=(-8, -5, 0))
    act.key(0.85, FRIGHT, toppled, squeeze=1, hands=SPREAD)
    act.key(1.1, toppled, wide=1, wobble=1, worry=1, hands=(0.15, -0.5, 0.6), head=(18, 0, 6), gaze_z=-0.8, ears=1, wilt=0.6)
    act.then(1.55)
    act.key(1.8, toppled, DELIGHT, hands=(0.5, -0.1, 0.25), head=(2, 7, 0))
    act.then(2.05)
    act.key(2.4, BEAM, hands=SPREAD)
    act.hop(0.4, 0.85, 0.26)
    act.hop(2.12, 2.42, 0.14)
    _tremble(act, 1.05, 1.65)
    act.shake(1.7, 2.1, 2, toes=(18, 0, 0), squash=0.025)
    act.beat("gasp", 0.38)
    act.beat("flop", 0.85)
    act.beat("giggle", 1.7)
    act.beat("land", 2.42)


@clip(3.0)
def scared_flags(act):
    """Looks about for the noise, hides its eyes, and peeks."""
    wary = pose(wide=1, wobble=1, worry=1, hands=(0.25, -0.42, 0.5), gaze_z=0.7, squash=0.05, ears=-0.7)
    hiding = pose(hands=(0.23, -0.47, 0.97), squeeze=1, wobble=1, head=(10, 0, 0), squash=0.09, ears=1, wilt=1, feet=(-0.05, 0, 0), toes=(0, 0, -25))
    act.key(0.14, FRIGHT, oh=1, squash=-0.11, hands=SPREAD)
    act.key(0.36, wary, head=(-11, 0, -24), gaze_x=-1)
    act.then(0.55)
    act.key(0.72, wary, head=(-11, 0, 24), gaze_x=1)
    act.then(0.92)
    act.key(1.15, hiding)
    act.then(1.7)
    act.then(1.92, wink=1, oh=0.5, hand_r=(0.4, -0.42, 0.66), head=(0, -7, 0))
    act.then(2.2)
    act.key(2.55, DELIGHT, hands=SPREAD, head=(-4, 5, 0))
    _tremble(act, 1.1, 1.9)
    act.beat("gasp", 0.05)
    act.beat("whimper", 1.05)
    act.beat("giggle", 2.35)
