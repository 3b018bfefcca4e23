"""In the bathroom: the sponge, the toothbrush and the trip to the toilet."""
from models.pet.acting import clip, pose
from models.pet.clips.poses import BEAM, CROUCH, DELIGHT, DIRECTIONS, HOLDING_ON, ON_HIP, ON_TUMMY, SPREAD

DOORSTEP = (1.85, 1.15, 0)
DOOR = (2.0, 1.6, 0)
INSIDE = (2.0, 2.6, 0)
TAIL_TUCKED = pose(brush=(0.3, 0.7, 0.62), brush_turn=(10, -10, 0))  # Or it would not fit through the door.


@clip(2.0)
def bubbles(act):
    act.key(0.15, wide=0.7, oh=1, squash=-0.07, hands=SPREAD, ears=-1)
    act.key(0.42, DELIGHT, hand_l=(0.68, -0.15, 0.8), hand_r=SPREAD, hips=(0, -5, 10), head=(-6, 10, 0), shift=(0.03, 0, 0))
    act.key(0.85, DELIGHT, hand_r=(0.68, -0.15, 0.8), hand_l=SPREAD, hips=(0, 5, -10), head=(-6, -10, 0), shift=(-0.03, 0, 0))
    act.key(1.25, DELIGHT, squeeze=1, hands=(0.5, -0.3, 0.5), squash=0.07, head=(3, 0, 0))
    act.key(1.62, BEAM, hands=SPREAD, head=(-3, 5, 0))
    act.shake(0.3, 1.2, 5, squash=0.025, grin=0.15, brush=(0.09, 0, 0))
    act.shake(1.1, 1.6, 3, hips=(0, 0, 12), head=(0, 0, -16))
    act.beat("giggle", 0.2, 1.0)


def _bare_teeth(direction, right, up):
    """The head moves little, so that the teeth stay under the brush."""
    baring = pose(teeth=1, smile=0.5, brows=0.7, hands=(0.53, -0.14, 0.38), chest=(3, 0, 3 * right), ears=-0.3,
                  head=(-7 - 8 * up, 3 * right, 11 * right), gaze_x=0.7 * right, gaze_z=0.6 * up - 0.3)

    @clip(2.4, f"teeth_{direction}", loop=baring)
    def bare(act):
        act.sway(2, hips=(0, 1.5, 0), chest=(0, -1.5, 0), hands=(0, 0, 0.02))
        act.sway(3, brush=(0.08, 0, 0), brush_turn=(0, 10, 0))
        act.blink(1.5)


for _direction, (_right, _up) in DIRECTIONS.items():
    _bare_teeth(_direction, _right, _up)


def _strut_back(act, start):
    """Leaves the toilet at `start` and is home 1.5 s later."""
    proud = pose(DELIGHT, TAIL_TUCKED, grin=0.5, chest=(-5, 0, 0), head=(-7, 0, 0), belly=0.05, hands=(0.53, -0.1, 0.38))
    act.key(start - 0.4, proud, move=INSIDE, turn=(0, 0, 360))
    act.then(start)
    act.then(start + 0.42, move=DOOR)
    act.then(start + 0.6, move=DOORSTEP, turn=(0, 0, 325))
    act.then(start + 1.3, move=(0.2, 0.12, 0), turn=(0, 0, 315), head=(-7, 0, 18))
    act.walk(start, start + 1.5, 7, 0.15, 6)
    act.end(turn=(0, 0, 360))


@clip(6.1)
def toilet(act):
    waddling = pose(HOLDING_ON, TAIL_TUCKED, feet=(-0.03, 0, 0), toes=(0, 0, -15))
    act.key(0.2, HOLDING_ON, head=(-5, 0, 28), gaze_x=1, turn=(0, 0, 25), squash=0.1)
    act.key(0.42, waddling, move=(0.25, 0.1, 0), turn=(0, 0, 112))
    act.then(1.2, move=DOORSTEP, turn=(0, 0, 140))
    act.then(1.38, move=DOOR, turn=(0, 0, 178))
    act.then(1.8, move=INSIDE, turn=(0, 0, 180))
    act.then(3.0)
    act.walk(0.22, 1.8, 9, 0.12, 9)
    _strut_back(act, 3.8)
    act.key(5.4, turn=(0, 0, 360), oh=0.7, shut=1, hands=ON_TUMMY, squash=0.08, ears=0.6)
    act.key(5.75, BEAM, turn=(0, 0, 360), hands=ON_HIP, squash=-0.04, head=(-4, 7, 0))
    act.beat("whistle", 2.1)
    act.beat("hum_tune", 3.75)
    act.beat("phew", 5.35)


@clip(5.3)
def toilet_rush(act):
    dashing = pose(TAIL_TUCKED, wail=1, wide=1, hands=(0.5, 0.2, 0.5), hips=(16, 0, 0), head=(-14, 0, 0), ears=1)
    act.key(0.16, CROUCH, wide=1, wail=1, move=(-0.14, -0.08, 0), turn=(0, -10, 55), wilt=-1)
    act.key(0.34, dashing, move=(0.3, 0.15, 0), turn=(0, 0, 115))
    act.then(0.68, move=DOORSTEP, turn=(0, 0, 145))
    act.then(0.77, move=DOOR, turn=(0, 0, 178))
    act.then(1.0, move=INSIDE, turn=(0, 0, 180))
    act.then(2.2)
    act.walk(0.16, 1.0, 7, 0.2, 4)
    _strut_back(act, 3.0)
    act.key(4.6, turn=(0, 0, 360), oh=0.8, shut=1, worry=1, hand_r=(0.36, -0.36, 0.98), head=(6, -10, 0), squash=0.07, ears=0.8)
    act.key(4.92, BEAM, turn=(0, 0, 360), hand_r=(0.68, -0.25, 0.82), head=(-4, 6, 0))
    act.beat("eek", 0.03)
    act.beat("swish", 0.3)
    act.beat("aah", 1.5)
    act.beat("phew", 4.5)
