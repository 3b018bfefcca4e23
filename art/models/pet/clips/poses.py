"""Poses and paw places that several clips share."""
from models.pet.acting import pose

# Places for a paw.
HANGING = (0.47, -0.13, 0.27)
ON_HIP = (0.42, -0.12, 0.3)
ON_TUMMY = (0.2, -0.42, 0.32)
AT_CHEST = (0.11, -0.42, 0.45)
AT_MOUTH = (0.11, -0.52, 0.67)
ON_CHEEK = (0.42, -0.34, 0.72)
ON_EYE = (0.22, -0.47, 0.92)
BEHIND = (0.36, 0.24, 0.33)
SPREAD = (0.66, -0.14, 0.55)
RAISED = (0.69, -0.18, 0.8)

CROUCH = pose(squash=0.1, chest=(8, 0, 0), head=(6, 0, 0), hands=(0.5, 0.05, 0.33), ears=0.3)
DELIGHT = pose(grin=1, joy=1, ears=-0.3, wilt=-0.2)
BEAM = pose(grin=0.8, smile=1, ears=-0.3)
TA_DA = pose(BEAM, hands=RAISED, squash=-0.05, chest=(-5, 0, 0), head=(-5, 0, 0), wilt=-0.4)
GLUM = pose(frown=1, sad=1, hands=HANGING, squash=0.035, chest=(5, 0, 0), head=(6, 0, 0), ears=1, wilt=0.9,
            brush=(0.66, 0.34, 0.16), brush_turn=(0, 48, 0))
