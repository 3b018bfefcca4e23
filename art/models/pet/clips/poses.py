"""Poses and paw places that several clips share."""
from models.pet.acting import pose

# Places for a paw.
HANGING = (0.47, -0.13, 0.27)
ON_HIP = (0.42, -0.12, 0.3)
ON_TUMMY = (0.2, -0.42, 0.32)
AT_CHEST = (0.11, -0.42, 0.45)
ON_CHEEK = (0.42, -0.34, 0.72)
ON_EYE = (0.25, -0.47, 0.88)
BEHIND = (0.36, 0.24, 0.33)
SPREAD = (0.66, -0.14, 0.55)
RAISED = (0.69, -0.18, 0.8)

CROUCH = pose(squash=0.1, chest=(8, 0, 0), head=(6, 0, 0), hands=(0.5, 0.05, 0.33), ears=0.3)
DELIGHT = pose(grin=1, joy=1, ears=-0.3, wilt=-0.2)
BEAM = pose(grin=0.8, smile=1, ears=-0.3)
TA_DA = pose(BEAM, hands=RAISED, squash=-0.05, chest=(-5, 0, 0), head=(-5, 0, 0), wilt=-0.4)
GLUM = pose(frown=1, sad=1, hands=HANGING, squash=0.035, chest=(3, 0, 0), head=(2, 0, 0), ears=1, wilt=0.8,
            brush=(0.68, 0.36, 0.14), brush_turn=(0, 44, 0))
YAWN = pose(gape=1, shut=1, worry=1, hands=(0.66, -0.08, 0.88), squash=-0.08, chest=(-6, 0, 0), head=(-13, 4, 0),
            head_squash=-0.04, ears=0.6, brush=(0.84, 0.4, 0.36))
HOLDING_ON = pose(wobble=1, worry=1.2, hand_l=(0.11, -0.42, 0.28), hand_r=(0.12, -0.42, 0.32), feet=(-0.03, 0, 0),
                  toes=(0, 0, -32), squash=0.04, shift=(0, 0.03, 0.04), chest=(2, 0, 0), head=(-4, 0, 0), ears=0.7)

# The corners of a two-way blend: (towards screen right, up).
DIRECTIONS = {"center": (0, 0), "left": (-1, 0), "right": (1, 0), "up": (0, 1), "down": (0, -1)}
