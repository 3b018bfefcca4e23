"""The colours of Plumo's coat. Each painter takes `Texels` and gives their linear colours."""
import numpy as np
from numpy import cos, pi
from scipy.ndimage import map_coordinates

from kit.maths import ease, mix
from kit.palette import blend, rgb
from models.pet.skeleton import HAND

_NOISE = np.random.default_rng(7).uniform(-1, 1, (48, 48, 48))
PAD = blend("blush", "peach", 0.18)
PEACH = blend("peach", "coral", 0.13)  # Warmer than the swatch, since the plush sheen pales it.


def _noise(points, frequency):
    return map_coordinates(_NOISE, (points * frequency + 500).T, order=1, mode="grid-wrap")


def _pile(points):
    """Short hairs lying downwards in small locks, from about -1 to 1."""
    combed = points + 0.006 * _noise(points, 23)[:, None]
    return 0.9 * _noise(combed, (210, 210, 55)) + 0.55 * _noise(combed, (80, 80, 30)) + 0.25 * _noise(points, 16)


def _furred(colour, points, depth=0.1):
    """Hair tips catch the light, and the gaps between them are a deeper shade of the same colour."""
    return colour.clip(1e-4, 1) ** (1 - depth * _pile(points))[:, None] * (1 + 0.25 * depth * _pile(points))[:, None]


def _oval(points, x, z, width, height):
    """1 on the outline of an oval, as seen from the front, on both sides of the body."""
    return np.hypot((abs(points[:, 0]) - x) / width, (points[:, 2] - z) / height)


def _plum(points):
    z = points[:, 2]
    return mix(blend("plum_deep", "plum", ease(-0.25, 0.3, z)), rgb("bloom"), 0.08 + ease(0.9, 1.5, z) * 0.55)


def _back_seam(colour, points):
    x, y, z = points.T
    stitches = ease(0.008, 0.004, abs(x)) * ease(-0.3, 0.1, cos(np.where(z > 1.15, z - y, z) * 110))
    colour = mix(colour, rgb("plum_deep"), ease(0.022, 0, abs(x)) * ease(0.05, 0.12, y) * 0.45)
    return mix(colour, rgb("lilac"), stitches * ease(0.08, 0.1, y) * ease(0.33, 0.35, z))


def plain(texels):
    return _furred(_plum(texels.points), texels.points)


def head(texels):
    points = texels.points
    front = ease(0, -0.1, points[:, 1])
    ragged = 0.03 * _pile(points)
    colour = mix(_plum(points), rgb("bloom"), ease(1.55, 0.9, _oval(points, 0.207, 0.96, 0.13, 0.148)) * front * 0.22)
    chin, bridge = _oval(points, 0.05, 0.7, 0.225, 0.132), _oval(points, 0, 0.775, 0.085, 0.108)
    muzzle = -np.log(np.exp(-7 * chin) + np.exp(-7 * bridge) + 1e-30) / 7
    colour = mix(colour, rgb("blush"), ease(1.2, 0.45, _oval(points, 0.355, 0.768, 0.088, 0.062) + ragged) * front * 0.95)
    colour = mix(colour, PEACH, ease(1.025, 0.975, muzzle + ragged) * front)
    for spot in ((0, 1.175, 0.024, 0.022), (0.062, 1.2, 0.016, 0.014)):
        colour = mix(colour, rgb("lilac"), ease(1.15, 0.85, _oval(points, *spot)) * front * 0.8)
    for freckle in ((0.33, 0.775), (0.37, 0.786), (0.358, 0.754)):
        colour = mix(colour, rgb("peach"), ease(1.3, 0.7, _oval(points, *freckle, 0.007, 0.007)) * front * 0.85)
    return _furred(_back_seam(colour, points), points)


def torso(texels):
    points = texels.points
    x, y, z = points.T
    patch = _oval(points, 0, 0.335, 0.262 - 0.16 * (z - 0.335), 0.178) + (y > 0)
    colour = mix(_plum(points), rgb("plum_deep"), ease(1.12, 1, patch) * 0.4)
    tummy = mix(PEACH, rgb("cream"), ease(0.8, 0, patch) * 0.3)
    stitches = ease(0.026, 0.012, abs(patch - 0.88)) * ease(-0.4, 0, cos(22 * np.arctan2(x * 0.8, z - 0.335)))
    colour = mix(colour, mix(tummy, blend("honey", "wood", 0.4), stitches), ease(1.015, 0.985, patch + 0.02 * _pile(points)))
    return _furred(_back_seam(colour, points), points)


def arm(texels):
    points = texels.points
    mitten = ease(HAND[0] - 0.2, HAND[0] + 0.02, abs(points[:, 0]))  # Pale, to stand out in front of the body.
    colour = _furred(mix(_plum(points), blend("bloom", "lilac", 0.2), mitten), points)
    palm = ease(0, -0.02, points[:, 1] - HAND[1])
    for x, z, size in ((-0.005, -0.006, 0.035), (0.056, -0.016, 0.0135), (0.044, 0.028, 0.0135), (0.03, -0.054, 0.0135)):
        colour = mix(colour, PAD, ease(1.1, 0.9, _oval(points, HAND[0] + x, HAND[2] + z, size, size)) * palm)
    return colour


def foot(texels):
    x, y, z = texels.points.T
    sole = ease(1.06, 0.94, np.hypot((abs(x) - 0.205) / 0.075, (y + 0.06) / 0.095)) * (z < 0.04)
    return mix(plain(texels), PAD, sole)


def toe(texels):
    colour = _furred(blend("plum", "bloom", 0.25 + 0.55 * texels.along), texels.points)
    return mix(colour, PAD, ease(0.016, 0.012, texels.points[:, 2]))


def ear(texels):
    colour = mix(_plum(texels.points), rgb("bloom"), ease(0.45, 0.65, texels.along) * 0.7)
    inside = blend("blush", "berry", ease(0.8, 1.1, texels.along) * 0.3)
    return _furred(mix(colour, inside, ease(0.66, 0.73, texels.along + 0.02 * _pile(texels.points))), texels.points)


def feather(texels):
    from_quill = abs(cos(2 * pi * texels.across))
    slant = texels.along - 0.11 * from_quill
    colour = mix(blend("teal_deep", "teal", ease(-0.05, 0.35, slant)), rgb("aqua"),
                 ease(0.45, 1.15, slant + 0.35 * from_quill ** 2) * 0.9)
    colour = mix(colour, rgb("teal_deep"), ease(0.05, 0.02, abs(slant - 0.66)) * 0.3)
    colour = mix(colour, blend("aqua", "teal", 0.3), ease(0.7, 0.84, slant) * 0.8)
    barbs = _noise(np.stack([slant * 70, texels.across * 4, 0 * slant], -1), 1)
    colour = colour * (1 + 0.2 * barbs * ease(0, 0.4, from_quill))[:, None]
    quill = ease(0.13, 0.07, from_quill + 0.08 * texels.along) * ease(0.92, 0.75, texels.along)
    return mix(colour, blend("aqua", "white", 0.3), quill)
