"""The head and the mouth. Each set of mouth dials becomes a morph target."""
from dataclasses import dataclass

import numpy as np
from numpy import cos, pi, sin

from kit.maths import ease, unit, xyz
from kit.palette import blend, rgb
from kit.shapes import blob
from models.pet import coat
from models.pet.clay import HEAD
from models.pet.patch import Patch, closed

ON_HEAD = {"head": 1}
THROAT = np.array([0, 0, 0.745])

# Rings as (angle away from the lips, height above the skin).
GULLET_RINGS = [(0.02, -0.19), (0.07, -0.14), (0.06, -0.08), (0.012, -0.04), (0, -0.018)]
LIP_RINGS = [(0.006, -0.009), (0.017, -0.003), (0.036, -0.001)]
SKIN_RINGS = [(angle, 0) for angle in 0.068 + (pi - 0.068) * np.linspace(0, 1, 31) ** 1.35]
SEGMENTS = 64
SEAM_RING = 27


@dataclass(frozen=True)
class Mouth:
    """Widths and heights are angles seen from the throat, in radians."""

    wide: float = 0.37
    gape: float = 0.018  # How far the lower lip drops.
    lift: float = 0  # How far the upper lip rises.
    curl: float = 0.135  # Corners up.
    wobble: float = 0
    upper_teeth: float = 0
    lower_teeth: float = 0
    puff: float = 0
    tongue: float = 0


MOUTHS = {
    "grin": Mouth(wide=0.39, gape=0.25, lift=0.02, curl=0.125, upper_teeth=1),
    "gape": Mouth(wide=0.33, gape=0.36, lift=0.075, curl=0.01, upper_teeth=1),
    "teeth": Mouth(wide=0.49, gape=0.23, lift=0.07, curl=0.07, upper_teeth=2, lower_teeth=1.7),
    "oh": Mouth(wide=0.125, gape=0.16, lift=0.06, curl=-0.02),
    "frown": Mouth(wide=0.26, gape=0.022, curl=-0.125),
    "wail": Mouth(wide=0.29, gape=0.17, lift=0.06, curl=-0.125, upper_teeth=0.8),
    "pout": Mouth(wide=0.13, gape=0.026, curl=-0.06),
    "wobble": Mouth(wide=0.34, gape=0.024, curl=-0.045, wobble=0.022),
    "puff": Mouth(wide=0.17, gape=0.022, curl=0.015, puff=1),
    "tongue": Mouth(wide=0.31, gape=0.09, lift=0.01, curl=0.085, tongue=1),
}


def on_face(x, z, lift=0.0):
    """The point of the face that is seen at (x, z) from straight ahead."""
    return HEAD.surface(xyz(x, -0.05, z), np.array([0, -1, 0]), lift)


def _skin(mouth, angle, spread, depth):
    """The head is spun in rings from the lips, so they stay a clean edge whatever their shape."""
    rest = Mouth()
    near, far = ease(0.5, 0, spread), ease(1.5, 0, spread)
    # Skin that is stretched gives way close to the lips, so that the muzzle keeps its outline; skin that is pushed cannot.
    corners = ease(0.075 + 0.4 * ease(0, -0.7, sin(angle)), 0, spread)
    pursed = corners if mouth.wide < rest.wide else near
    across = (rest.wide * far + (mouth.wide - rest.wide) * pursed + spread) * cos(angle)
    smile = rest.curl * far * (cos(angle) ** 2 - 0.3) + (mouth.curl - rest.curl) * (corners * cos(angle) ** 2 - 0.3 * near)
    opening = np.where(sin(angle) < 0, -mouth.gape * far, mouth.lift * near) * abs(sin(angle)) ** 0.85
    wobble = mouth.wobble * ease(0.15, 0, spread) * cos(3 * pi * cos(angle))
    up = smile + opening + wobble + spread * sin(angle)
    reach = np.hypot(across, up)
    direction = xyz(across * np.sinc(reach / pi), -cos(reach), up * np.sinc(reach / pi))
    points = HEAD.surface(THROAT, direction, depth)
    jaw = ease(0.78, 0.6, points[..., 2]) * ease(0.05, -0.25, points[..., 1])
    points[..., 2] -= mouth.gape * 0.13 * jaw
    return points + mouth.puff * _puffed_cheeks(points)


def _puffed_cheeks(points):
    side = np.sign(points[..., 0])
    nearness = ease(0.38, 0.02, np.linalg.norm(points - xyz(side * 0.37, -0.29, 0.7), axis=-1))
    under_eyes = ease(0.9, 0.74, points[..., 2] - 0.6 * (abs(points[..., 0]) - 0.33).clip(0))
    return unit(points - xyz(side * 0.17, -0.12, 0.76)) * (0.09 * nearness * under_eyes)[..., None]


def _laid_flat(points, facing):
    """A map of half the head that keeps distances from its middle."""
    x, y, z = np.moveaxis(unit(points - HEAD.centre), -1, 0)
    from_middle = np.arccos((facing * y).clip(-1, 1))
    return np.stack([-facing * x, z], -1) * (0.46 / np.sinc(from_middle / pi))[..., None]


def _head(mouth):
    spread, depth = np.array(GULLET_RINGS + LIP_RINGS + SKIN_RINGS).T[:, :, None]
    grid = _skin(mouth, np.linspace(2 * pi, 0, SEGMENTS + 1), spread, depth)
    grid[0] = grid[0].mean(0)
    # The lips move a long way and take their normals along, so those must not show any crease.
    normals = HEAD.normals(grid)
    lips = len(GULLET_RINGS)
    gullet, front, back = slice(0, lips), slice(lips - 1, SEAM_RING + 1), slice(SEAM_RING, None)
    tint = np.ones_like(grid[front])
    tint[0], tint[1], tint[2] = rgb("berry"), rgb("berry") * 1.3, (1, 0.8, 0.76)
    depth_shade = rgb("berry") * np.array([0.25, 0.35, 0.6, 0.8, 0.7])[:, None, None]
    return [
        Patch(grid[gullet], "Matte", ON_HEAD, depth_shade),
        Patch(grid[front], "Fur", ON_HEAD, tint, normals[front], flat=_laid_flat(grid[front], -1) * 1.3, paint=coat.head),
        Patch(grid[back], "Fur", ON_HEAD, normals=normals[back], flat=_laid_flat(grid[back], 1), paint=coat.head),
    ]


def _teeth(mouth, row, count, shown):
    """One row, 1 for the upper and -1 for the lower. Teeth that are not shown shrink behind the lip."""
    teeth = []
    height = 0.026 + 0.012 * max(shown - 1, 0)
    hidden = max(1 - shown, 0)
    for place in np.arange(count) - (count - 1) / 2:
        lip = _skin(mouth, np.array(row * (pi / 2 + place * 0.268)), 0, -0.03)
        centre = lip + (0, 0.02 * hidden, row * (0.014 - 0.014 * shown + 0.0012 * place ** 2))
        tilt = (90, place * (mouth.curl * 70 + (2 if row > 0 else mouth.gape * 25)), -place * row * 7)
        size = np.array([mouth.wide * 0.064, height, 0.009]) * (1 - 0.8 * hidden)
        teeth.append(Patch(closed(blob(centre, size, tilt, 10, 0.6)[1:]), "Teeth", ON_HEAD))
    return teeth


def _tongue(mouth):
    """Lies on the floor of the mouth, or hangs out over the lower lip."""
    ball = closed(blob((0, 0, 0), (1, 1, 1), (90, 0, 0), 14, 0.85))
    x, y, z = np.moveaxis(ball, -1, 0)
    groove = np.exp(-(x / 0.3) ** 2) * ease(0, 0.5, z) * ease(-0.95, -0.5, y)
    z = z - 0.3 * groove
    floor = _skin(mouth, np.array(-pi / 2), 0, -0.095) + (0, 0, mouth.gape * 0.07)
    floor += np.array([0, 0.1, -0.06]) * (mouth.gape < 0.05)
    inside = floor + xyz(x * mouth.wide * 0.27, y * 0.064, z * 0.038 + y * 0.02)
    lip = _skin(mouth, np.array(-pi / 2), 0, 0)
    bend = (1 - y) * 0.95
    outside = lip + xyz(x * 0.068, 0.012 - (0.05 + z * 0.018) * sin(bend), -0.038 + (0.056 + z * 0.018) * cos(bend))
    outside += xyz(0, 0.05 * ease(0.3, 1, y), -0.045 * ease(0, -1, y))
    points = outside if mouth.tongue else inside
    return Patch(points, "Gloss", ON_HEAD, blend("tongue", "berry", groove * 0.4))


def _nose():
    nose = closed(blob((0, 0, 0), (0.04, 0.028, 0.025), n=14))
    nose[..., 0] *= 1 + nose[..., 2] * 14
    colour = blend(rgb("berry") * 1.3, "blush", ease(0.008, 0.032, nose[..., 2]) * 0.6)
    return Patch(nose + on_face(0, 0.845, 0.006), "Gloss", ON_HEAD, colour)


def face(mouth=Mouth()):
    teeth = _teeth(mouth, 1, 6, mouth.upper_teeth) + _teeth(mouth, -1, 6, mouth.lower_teeth)
    return [*_head(mouth), *teeth, _tongue(mouth), _nose()]
