"""Watching food, eating it and turning it down."""
from models.pet.acting import clip, pose
from models.pet.clips.poses import AT_CHEST, BEAM, DELIGHT, DIRECTIONS, ON_TUMMY, SPREAD


def _watch_food(direction, right, up):
    """All five share their timing, so that they blend."""
    eager = pose(gape=0.85, grin=0.15, wide=0.35, brows=0.5, ears=-0.6, wilt=-0.3, hands=(0.42, -0.38, 0.46 + 0.07 * up),
                 gaze_x=right, gaze_z=up, head=(-4 - 15 * up, 3 * right, 20 * right), chest=(-4 * up, 3 * right, 7 * right),
                 shift=(0.03 * right, 0, 0), squash=-0.04 * up)

    @clip(1.6, f"look_{direction}", loop=eager)
    def watch(act):
        act.sway(4, squash=0.016, gape=0.05)
        act.sway(4, 0.2, hands=(0, 0, 0.025))
        act.sway(4, brush=(0.11, 0, 0), brush_turn=(0, 14, 0))


for _direction, (_right, _up) in DIRECTIONS.items():
    _watch_food(_direction, _right, _up)

_PEERING = pose(hands=AT_CHEST, grin=0.6, brows=0.7, gaze_x=-1, head=(-3, -5, -22), chest=(0, -4, -8), ears=-0.6)


@clip(3.6, loop=_PEERING)
def look_fridge(act):
    act.then(0.7, head=(-11, -7, -26), gaze_z=0.7, oh=0.8, shift=(-0.03, 0, 0.04), feet=(0, 0, 0.035), toes=(18, 0, 0))
    act.then(1.3, head=(-12, -9, -27))
    act.key(1.8, _PEERING, head=(7, -8, -25), gaze_z=-0.6, tongue=1, squash=0.04, hand_l=ON_TUMMY)
    act.then(2.6, head=(6, -3, -23))
    act.key(3.0, _PEERING, BEAM)
    act.shake(1.8, 2.8, 2, hand_l=(0.05, 0, 0.03), tongue=0.2)
    act.sway(7, brush=(0.09, 0, 0), brush_turn=(0, 12, 0))
    act.blink(1.5, 3.3)


@clip(2.6, start=pose(gape=0.85, wide=0.35, hands=(0.42, -0.38, 0.46), ears=-0.6))
def eat(act):
    act.key(0.14, gape=1, wide=0.7, head=(-12, 0, 0), squash=-0.06, hands=(0.45, -0.42, 0.58), ears=-0.8)
    act.key(0.28, puff=1, squeeze=1, head=(8, 0, 0), chest=(5, 0, 0), squash=0.08, head_squash=0.08, hands=(0.25, -0.48, 0.55))
    act.key(0.55, puff=0.5, joy=1, head=(0, 6, 0), hands=(0.4, -0.33, 0.44))
    act.then(0.9, head=(0, -6, 0))
    act.then(1.22, head=(2, 3, 0))
    act.key(1.42, pout=1, shut=1, head=(-13, 0, 0), squash=-0.09, head_squash=-0.06, hands=SPREAD)
    act.key(1.62, wide=0.5, pout=0.4, squash=0.08, belly=0.2, head=(6, 0, 0), hands=(0.45, -0.35, 0.42))
    act.key(1.85, DELIGHT, tongue=1, hands=ON_TUMMY, belly=0.1, head=(-5, 7, 0), hips=(-4, 0, 0))
    act.then(2.25, head=(-4, -5, 0), grin=0.7)
    act.shake(0.45, 1.3, 3, puff=-0.5, oh=0.55, head_squash=-0.055, ears=-0.3, hands=(0, 0, 0.03))
    act.shake(1.8, 2.3, 2, hands=(0.02, -0.05, 0.02), belly=0.03)
    act.shake(0.4, 2.3, 5, brush=(0.09, 0, 0))
    act.beat("chomp", 0.22)
    act.beat("chew", 0.55, 0.83, 1.11)
    act.beat("gulp", 1.42)
    act.beat("yum", 1.75)
    act.beat("pat", 1.98, 2.22)


@clip(3.0)
def overfed(act):
    stuffed = pose(belly=0.38, hands=(0.33, -0.36, 0.33), hips=(-7, 0, 0), feet=(0.04, 0, 0), squash=0.05, ears=0.7, wilt=0.5)
    act.key(0.15, wide=0.8, pout=1, head=(10, 0, 0), gaze_z=-1, hands=SPREAD)
    act.key(0.5, stuffed, sad=0.8, wobble=1, worry=1, head=(12, 0, 0))
    act.then(0.95, head=(8, 6, 0))
    act.key(1.3, stuffed, puff=1, wide=1, squash=-0.06, belly=0.18, head=(6, 0, 0), wilt=-0.5)
    act.key(1.48, stuffed, gape=0.8, squeeze=1, belly=0.12, head=(-6, 0, 0), head_squash=-0.06, wilt=-1, ears=-1)
    act.then(1.65)
    act.key(1.9, wide=0.6, pout=1, worry=1, belly=0.15, hands=(0.1, -0.53, 0.68), squash=0.06, ears=0.8)
    act.key(2.25, joy=1, worry=1, belly=0.12, hand_l=ON_TUMMY, hand_r=(0.56, -0.36, 0.7))
    act.then(2.6)
    act.shake(0.35, 1.1, 3, belly=0.05, hips=(0, 3, 0))
    act.shake(2.1, 2.75, 2, head=(0, 0, 14), hand_r=(0.06, 0, 0))
    act.pulse(0.95, 0.2, squash=-0.08)
    act.beat("hiccup", 0.88)
    act.beat("burp", 1.42)
    act.beat("uh_uh", 2.15)


@clip(1.9)
def refuse(act):
    act.key(0.14, pout=1, brows=0.8, squash=-0.05, head=(-5, 0, 0), hands=(0.55, -0.3, 0.5))
    act.key(0.32, frown=0.6, pout=0.4, shut=1, hands=(0.4, -0.46, 0.54), hips=(-4, 0, 0), head=(3, 0, 0), squash=0.04)
    act.then(1.0)
    act.key(1.25, pout=1, cross=0.55, gaze_x=1, hand_l=(0.0, -0.42, 0.42), hand_r=(0.0, -0.43, 0.33), head=(-8, -4, -20))
    act.then(1.52)
    act.shake(0.22, 1.1, 2.5, head=(0, 0, 24), chest=(0, 0, -5), hands=(0.12, 0, 0), brush=(-0.08, 0, 0))
    act.beat("uh_uh", 0.3)
