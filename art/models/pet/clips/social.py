"""Plumo and the player: greeting, cheering, listening, talking back and showing off clothes."""
from models.pet.acting import clip, pose
from models.pet.clips.poses import BEAM, BEHIND, CROUCH, DELIGHT, ON_CHEEK, ON_HIP, RAISED, SPREAD, TA_DA

LISTENING = pose(hand_r=(0.6, -0.12, 0.93), hand_l=ON_HIP, head=(0, 9, 18), chest=(5, -4, 6), hips=(3, -3, 0), gaze_x=-0.8,
                 brows=0.9, oh=0.3, ear_r=-1.2, ear_l=0.2, wilt=-0.3)
TALKING = pose(smile=0.4, brows=0.4, grin=0.2, hands=(0.55, -0.25, 0.43))


@clip(2.2)
def wave(act):
    act.key(0.16, wide=0.6, oh=0.6, squash=0.07, ears=-0.8)
    act.key(0.42, BEAM, hand_r=(0.71, -0.22, 0.8), hand_l=ON_HIP, hips=(0, 4, 0), head=(-4, 8, 0), squash=-0.05,
            foot_r=(0.05, 0, 0.05), toe_r=(10, -18, 0))
    act.then(1.1, joy=1, grin=1)
    act.then(1.65, smile=1, head=(-3, 10, 0))
    act.shake(0.38, 1.75, 3.5, hand_r=(0.08, 0, -0.1), chest=(0, -2, 0), brush=(0.08, 0, 0))
    act.beat("hello", 0.3)


@clip(2.5)
def cheer(act):
    act.key(0.22, CROUCH, squeeze=1, grin=0.5, hands=(0.3, -0.4, 0.42))
    act.key(0.55, DELIGHT, hands=RAISED, hand_l=(0.68, -0.15, 0.95), feet=(0.08, 0.08, 0.06), head=(-9, -7, 0), hips=(0, -5, 0))
    act.key(0.9, BEAM, hands=(0.45, -0.3, 0.45))
    act.key(1.2, DELIGHT, hands=RAISED, hand_r=(0.68, -0.15, 0.95), feet=(0.08, 0.08, 0.06), head=(-9, 7, 0), hips=(0, 5, 0))
    act.key(1.55, BEAM, hands=(0.3, -0.48, 0.48))
    act.then(2.1, joy=1, head=(-3, -6, 0))
    act.hop(0.32, 0.8, 0.34)
    act.hop(0.98, 1.46, 0.34)
    act.shake(1.55, 2.2, 3, hands=(-0.2, -0.03, 0), squash=0.015)
    act.shake(0.3, 2.2, 6, brush=(0.1, 0, 0))
    act.beat("yay", 0.3)
    act.beat("land", 0.8, 1.46)
    act.beat("pat", 1.62, 1.82, 2.03)


@clip(3.0, loop=LISTENING)
def listen(act):
    act.pulse(0.8, 0.5, head=(6, 0, 0))
    act.pulse(1.3, 0.5, head=(5, 0, 0))
    act.pulse(2.2, 1.0, brows=0.4, oh=0.3, hips=(2, -2, 0))
    act.shake(1.9, 2.4, 2, ear_r=0.35)
    act.sway(2, brush=(0.04, 0, 0), brush_turn=(0, 8, 0))
    act.blink(1.05)


@clip(2.4, loop=TALKING)
def talk(act):
    act.then(0.5, hand_l=(0.64, -0.28, 0.58), head=(-3, 6, 5), chest=(0, 0, -5))
    act.key(1.1, TALKING, head=(2, 0, 0), brows=0)
    act.key(1.6, TALKING, hand_r=(0.64, -0.28, 0.58), head=(-3, -6, -5), chest=(0, 0, 5), brows=0.9)
    syllables = (("grin", 0.7), ("oh", 0.8), ("gape", 0.65), ("teeth", 0.5), ("grin", 0.8), ("gape", 0.5), ("oh", 0.8),
                 ("grin", 0.6), ("gape", 0.7), ("oh", 0.6))
    for index, (mouth, amount) in enumerate(syllables):
        act.pulse(0.12 + 0.24 * index, 0.24, head=(-3 * amount, 0, 0), squash=-0.018 * amount, **{mouth: amount})
    act.sway(3, brush=(0.07, 0, 0))
    act.blink(1.15)


@clip(2.8)
def try_on_1(act):
    """A twirl and a pose."""
    round_once = (0, 0, 360)
    act.key(0.25, oh=0.8, hands=SPREAD, head=(14, 0, 0), gaze_z=-1, brows=0.8)
    act.key(0.6, CROUCH, BEAM, turn=(0, 0, -30))
    act.key(1.0, DELIGHT, turn=(0, 0, 170), hands=SPREAD, shift=(0, 0, 0.04), foot_l=(0.05, 0.1, 0.13), toe_l=(50, 0, 0),
            foot_r=(-0.1, 0, 0.03), toe_r=(20, 0, 0))
    act.key(1.42, BEAM, turn=(0, 0, 370), hands=SPREAD, squash=0.08)
    act.key(1.7, TA_DA, turn=round_once, wink=1, hand_l=ON_HIP, shift=(0.05, 0, 0), hips=(0, -6, 0), head=(-4, 12, 0),
            foot_r=(0.07, -0.08, 0.04), toe_r=(-35, 0, 15))
    act.then(2.3, head=(-5, 14, 0))
    act.end(turn=round_once)
    act.beat("ooh", 0.1)
    act.beat("swish", 0.8)
    act.beat("sparkle", 1.65)


@clip(3.0)
def try_on_2(act):
    """Looks itself over from both sides, and is thrilled."""
    act.key(0.15, squash=0.06, wide=0.5)
    act.key(0.45, oh=0.7, brows=0.8, hand_l=(0.7, -0.15, 0.55), hand_r=BEHIND, hips=(0, -3, -16), head=(12, 6, 38), gaze_x=1, gaze_z=-0.8)
    act.then(0.8, head=(13, 8, 41))
    act.key(1.15, grin=0.5, brows=0.8, hand_r=(0.7, -0.15, 0.55), hand_l=BEHIND, hips=(0, 3, 16), head=(12, -6, -38), gaze_x=-1, gaze_z=-0.8)
    act.then(1.45, head=(13, -8, -41))
    act.key(1.72, wide=1, grin=1, hands=ON_CHEEK, squash=-0.07, ears=-1, wilt=-0.7)
    act.key(2.0, DELIGHT, hands=ON_CHEEK, foot_l=(0.06, 0.1, 0.1), toe_l=(45, 0, 0))
    act.then(2.55)
    act.shake(1.9, 2.7, 2, hips=(0, 4, 10), head=(0, 7, 0), brush=(0.1, 0, 0))
    act.beat("hmm", 0.4)
    act.beat("sparkle", 1.65)
    act.beat("giggle", 1.95)
