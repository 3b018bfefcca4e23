"""What Plumo does when left alone."""
from models.pet.acting import clip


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
