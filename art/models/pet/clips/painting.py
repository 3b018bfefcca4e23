"""At the easel, painting with its tail. The teal dip is off, so that the tuft shows the paint that the game gives it."""
from models.pet.acting import clip, pose
from models.pet.clips.poses import BEAM, CROUCH, DELIGHT, ON_HIP, ON_TUMMY, SPREAD, TA_DA

STUDIO = pose(easel=1, brush_paint=0)
PAINTING = pose(STUDIO, daub=1, tongue=0.8, gaze_x=1, brows=0.3, head=(2, 5, 26), chest=(0, 0, 8), hand_r=ON_HIP,
                hand_l=ON_TUMMY, brush=(0.8, -0.14, 0.58), brush_turn=(0, 38, 50))


@clip(1.7, end=PAINTING)
def paint_start(act):
    act.key(0.18, CROUCH, pout=1, gaze_z=0.8, brush_paint=0)
    act.key(0.42, BEAM, wide=1, squash=-0.08, hand_r=(0.66, -0.2, 0.88), brush=(0.66, 0.2, 0.7), wilt=-0.9, brush_paint=0)
    act.key(0.68, STUDIO, DELIGHT, easel=1.15, hand_l=(0.7, -0.2, 0.6), head=(-4, 4, 16), brush=(0.68, 0.1, 0.6))
    act.key(0.85, STUDIO, BEAM, hand_l=(0.68, -0.2, 0.55), head=(0, 4, 22), gaze_x=1, brush=(0.68, 0.0, 0.6))
    act.key(1.15, PAINTING, daub=0, brush=(0.7, -0.25, 0.6), brush_turn=(0, 0, 30))
    act.shake(0.4, 0.9, 2, brush_turn=(0, 22, 0))
    act.beat("ooh", 0.25)
    act.beat("sparkle", 0.55)
    act.beat("paint_stroke", 1.3)


@clip(3.2, loop=PAINTING)
def paint_loop(act):
    act.then(1.5, head=(3, 9, 28))
    act.then(1.9, pout=1, half=0.8, head=(-4, -9, 20), hips=(0, -5, 0), brush=(0.74, -0.26, 0.58), brush_turn=(0, 15, 50))
    act.then(2.15)
    act.key(2.4, PAINTING, BEAM)
    act.then(2.95)
    act.shake(0, 1.6, 3, brush=(0.1, -0.05, 0), hips=(0, 3, 4), head=(0, 3, 0), daub=0.04)
    act.shake(0, 1.6, 3, 0.25, brush=(0, 0, 0.11), gaze_z=0.5, squash=-0.015)
    act.shake(2.35, 3.15, 3, brush=(0.03, 0.05, 0.05), squash=0.02, daub=0.05)
    act.beat("paint_stroke", 0.1, 0.63, 1.16, 2.4, 2.75)


@clip(2.0, start=PAINTING)
def paint_finish(act):
    finished = pose(STUDIO, daub=1)
    act.key(0.38, finished, cross=0.6, grin=0.6, hips=(0, -5, 22), head=(2, 0, -18), squash=0.1, hands=(0.3, -0.4, 0.45),
            brush=(0.6, 0.5, 0.72), brush_turn=(-55, 0, 0))
    act.key(0.6, finished, DELIGHT, hips=(0, 5, -22), head=(-6, 0, 18), squash=-0.08, hands=SPREAD,
            brush=(0.78, -0.1, 0.8), brush_turn=(70, 0, 0))
    act.then(0.85, brush=(0.78, -0.15, 0.62), squash=0)
    act.key(1.2, finished, TA_DA, wink=1, head=(-4, 8, 0))
    act.then(1.45, easel=1.1)
    act.then(1.65, easel=0, daub=0)
    act.add(((act.times - 0.58) / 0.25).clip(0) * (act.times < 0.85), splash=1)
    act.beat("swish", 0.45)
    act.beat("splat", 0.62)
    act.beat("giggle", 1.05)
