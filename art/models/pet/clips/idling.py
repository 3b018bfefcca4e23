"""What Plumo does when left alone."""
from models.pet.acting import clip, pose
from models.pet.clips.poses import BEAM, BEHIND, CROUCH, DELIGHT, GLUM, HANGING, ON_CHEEK, ON_EYE, ON_HIP, RAISED, SPREAD


@clip(10.4)
def idle(act):
    act.then(1.5)
    act.then(1.65, gaze_x=-0.9)
    act.then(2.1, head=(0, -3, -15), chest=(0, 0, -4), shift=(-0.02, 0, 0), ear_r=-0.5, brows=0.4)
    act.then(3.1, head=(-2, -5, -17), gaze_z=0.2)
    act.then(3.25, gaze_x=0.2, gaze_z=0)
    act.key(3.8, head=(0, 2, 1))
    act.key(4.7, head=(0, 8, 2), shift=(0.015, 0, 0), smile=0.8, grin=0.45, brows=0.3, hands=(0.55, -0.17, 0.4))
    act.then(5.6, head=(-1, 9, 3))
    act.key(6.3, head=(0, 2, 0))
    act.then(6.7)
    act.then(6.85, gaze_x=0.9, gaze_z=0.6)
    act.then(7.3, head=(-7, 2, 14), chest=(0, 0, 4), shift=(0.02, 0, 0), oh=0.35, brows=0.7, ear_l=-0.5)
    act.then(8.2, head=(-8, 4, 16))
    act.then(8.35, gaze_x=-0.1, gaze_z=0)
    act.key(9.0, head=(1, -2, -1))
    act.blink(0.9, 3.3, 6.1, 8.4, 8.8)
    act.sway(4, hands=(0.012, 0, 0.018), head=(-1.2, 0, 0))
    act.sway(5, brush=(0.06, -0.04, 0.02), brush_turn=(0, 11, 0))
    act.sway(3, hips=(0, 1.5, 0), chest=(0, -1, 0), plume=(0, 5, 0))
    act.shake(0.3, 0.7, 2, ear_l=0.4)
    act.shake(9.3, 9.7, 2, ear_r=0.4)


@clip(7.0, loop=GLUM)
def idle_sad(act):
    act.then(0.9)
    act.then(1.7, squash=-0.025, head=(-5, 0, 0), chest=(0, 0, 0), belly=0.06, wilt=0.6, frown=0.5, oh=0.5)
    act.key(2.6, GLUM, squash=0.08, head=(9, 0, 0), shut=1, worry=1, wilt=1.15)
    act.then(3.1)
    act.key(3.6, GLUM, head=(5, -6, -12), gaze_x=-0.6, foot_r=(0.02, -0.08, 0.02), toe_r=(15, 0, 0))
    act.then(4.8, head=(6, -7, -14))
    act.key(5.4, GLUM, head=(1, 7, 2), wobble=0.7, frown=0.3)
    act.then(6.2, head=(2, 8, 2))
    act.shake(3.6, 4.9, 2, foot_r=(0.02, 0.06, 0))
    act.shake(5.4, 6.3, 5, wobble=0.25)
    act.sway(2, brush=(0.03, -0.04, 0))
    act.blink(0.6, 4.9, 6.6, seconds=0.4)
    act.beat("sigh", 1.7)


@clip(2.5)
def sad_short(act):
    act.key(0.25, wobble=1, worry=1, squash=-0.04, head=(-5, 0, 0), ears=0.3)
    act.key(0.7, GLUM, head=(8, 0, 0), squash=0.08)
    act.key(1.15, GLUM, wail=0.7, head=(-2, 8, 0), hands=(0.1, -0.42, 0.4), tear=1)
    act.then(1.7, head=(0, 9, 0), wobble=0.6, frown=0.4, tear=1.2)
    act.key(2.0, GLUM, hand_l=ON_EYE, shut=1, worry=1, head=(8, 6, 0))
    act.shake(1.0, 1.8, 4, squash=0.015, head=(1.5, 0, 0))
    act.beat("whimper", 0.7)
    act.beat("sniff", 1.85)


@clip(4.2)
def bored_1(act):
    """Rocks on its heels and whistles, then checks whether anyone noticed."""
    whistling = pose(hands=BEHIND, oh=0.55, pout=0.45, gaze_z=0.9, brows=0.8, belly=0.05)
    act.key(0.3, half=1, pout=0.7, squash=0.05, hands=HANGING)
    act.key(0.7, whistling, head=(-9, -7, -14), gaze_x=-0.8)
    act.then(1.5, head=(-10, -9, -17))
    act.then(1.9, head=(-9, 8, 15), gaze_x=0.8)
    act.then(2.6, head=(-10, 9, 18))
    act.key(2.85, hands=BEHIND, half=1, pout=1, head=(0, 3, 17), gaze_x=-1)
    act.then(3.3)
    act.key(3.65, BEAM, hands=SPREAD, head=(0, -8, 0), head_squash=0.04)
    act.shake(0.6, 2.7, 3, hips=(-6, 0, 0), shift=(0, 0.03, 0.015), toes=(-14, 0, 0), brush=(0.1, 0, 0))
    act.blink(1.65)
    act.beat("whistle", 0.7, 1.85)
    act.beat("hmm", 2.85)


@clip(4.4)
def bored_2(act):
    """Spots its own tail, chases it, and gets dizzy."""
    twice_round = (0, 0, 720)
    act.key(0.4, brush=(0.78, 0.0, 0.5), gaze_x=1, brows=0.8, oh=0.5, ear_l=-1)
    act.then(0.7, head=(0, 4, 32), chest=(0, 0, 10))
    act.key(1.0, CROUCH, cross=0.8, tongue=1, gaze_x=1, head=(4, 4, 34), chest=(5, 0, 14), turn=(0, 0, -14), brush=(0.8, 0.05, 0.5))
    chasing = pose(BEAM, head=(0, 6, 32), chest=(4, 6, 16), hand_l=(0.68, -0.1, 0.5), hand_r=(0.1, -0.45, 0.5), brush=(0.85, 0.3, 0.42))
    act.key(1.3, chasing, turn=(0, 0, 90))
    act.then(2.25, turn=(0, 0, 640))
    act.key(2.55, wobble=1, worry=1, hands=SPREAD, turn=twice_round, ears=0.7, wilt=0.5)
    act.then(3.4, hands=ON_CHEEK)
    act.key(3.6, squeeze=1, puff=0.7, turn=twice_round)
    act.key(3.95, DELIGHT, turn=twice_round, head=(-3, 6, 0))
    act.end(turn=twice_round)
    act.shake(0.3, 0.95, 2, brush_turn=(0, 20, 0))
    act.walk(1.1, 2.4, 8, 0.1, 4)
    act.shake(2.45, 3.5, 2, hips=(0, 7, 0), head=(0, 10, 0), gaze_x=1)
    act.shake(2.45, 3.5, 2, 0.25, hips=(6, 0, 0), head=(8, 0, 0), gaze_z=1)
    act.shake(3.45, 3.85, 2, head=(0, 0, 20))
    act.beat("huh", 0.4)
    act.beat("wheee", 1.2)
    act.beat("ooh", 2.6)
    act.beat("giggle", 3.7)


@clip(4.2)
def bored_3(act):
    """Taps a foot, blows at its plume, then leans in and knocks for attention."""
    waiting = pose(hands=ON_HIP, half=1, pout=0.7, frown=0.3, shift=(-0.04, 0, 0), hips=(0, 4, 0), head=(0, -9, 0),
                   foot_l=(0.05, -0.06, 0.025), toe_l=(-14, 0, 12))
    act.key(0.35, waiting)
    act.then(1.2, plume=(45, 0, 0), wilt=0.5)
    act.then(1.5, puff=1, wide=0.3, gaze_z=1, plume=(62, 0, 0))
    act.then(1.75, oh=0.8, plume=(-35, 0, 0), wilt=-0.6, head=(-10, -3, 0))
    act.key(2.05, BEAM, gaze_z=0.8, squash=0.05)
    leaning = pose(wide=0.5, oh=0.5, brows=0.8, hips=(9, 0, 0), head=(-12, -8, 0), hand_l=BEHIND, hand_r=(0.58, -0.42, 0.76))
    act.key(2.45, leaning)
    act.then(3.05)
    act.key(3.3, BEAM, hand_r=RAISED, head=(-3, 8, 0))
    act.then(3.8)
    act.shake(0.35, 1.3, 3, toe_l=(14, 0, 0), foot_l=(0, 0, -0.02))
    act.shake(2.45, 3.05, 3, hand_r=(0, -0.08, -0.01))
    act.shake(3.25, 3.9, 2, hand_r=(0.07, 0, -0.06))
    act.beat("step", 0.45, 0.75, 1.07)
    act.beat("phew", 1.6)
    act.beat("pat", 2.52, 2.7, 2.9)
    act.beat("hello", 3.2)
