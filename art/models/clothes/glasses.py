"""Glasses: one frame that curves round the face, with rims of several shapes."""
import numpy as np

from kit import outlines
from kit.maths import bezier, xyz
from models.pet.eyes import EYE_X, EYE_Z

RIM = 0.02


def _before_eye(x, z, forward=0.0):
    """(x, z) is measured from the middle of the left eye."""
    return xyz(EYE_X + x, -0.48 + 0.85 * (EYE_X + x) ** 2 - forward, EYE_Z + z)


def _frame(glasses, outline, colour):
    glasses.material = "Shiny"
    rim = _before_eye(*outline)
    inner, outer = rim[rim[:, 0].argmin()], rim[rim[:, 0].argmax()]
    steps = np.linspace(0, 1, 8)
    for _ in glasses.on_both("head"):
        glasses.piping(rim, RIM, colour)
        glasses.rod(bezier([outer, (0.51, -0.25, 1.02), (0.5, -0.05, 1.02), (0.45, 0.08, 0.99)], steps), 0.015, colour)
    with glasses.on("head"):
        glasses.rod(bezier([inner, (0, inner[1] - 0.01, inner[2] + 0.03), inner * (-1, 1, 1)], steps), 0.016, colour)


def round_glasses(glasses):
    _frame(glasses, outlines.disc(0.168, 0.175, 28), "butter")


def sunglasses(glasses):
    outline = outlines.rounded_rectangle(0.34, 0.31, 0.12, 6)
    _frame(glasses, outline, "coral")
    size = np.linspace(1, 0, 5)[:, None]
    lens = _before_eye(size * outline[0], size * outline[1], 0.012 * (1 - size ** 2))
    for side in glasses.on_both("head"):
        glasses.add(lens, "#2B2660")
        glasses.add(lens[::-1] + (0, 0.004, 0), "#2B2660")
        for x, z, length in ((-0.05, 0.04, 0.07), (0.01, 0.02, 0.04)):
            glasses.ball(_before_eye(x * side, z, 0.014), (0.012, 0.006, length), "sky", (0, 30 * side, 18), 8)


def heart_glasses(glasses):
    angle = np.linspace(0, 2 * np.pi, 36, endpoint=False)
    plump = outlines.heart(0.21, 36) * 0.6 + 0.4 * 0.17 * np.array([-np.sin(angle), np.cos(angle)])
    _frame(glasses, plump * [[0.94], [1.12]] + [[0], [0.03]], "#FF5C93")


def star_glasses(glasses):
    _frame(glasses, outlines.star(0.215, 5, 0.3, 8) + [[0.012], [0]], "orange")
