"""Eyes, lashes and brows. Each set of dials becomes a morph target.

There are no lids to leave a rim: the eye is a patch on the fur, and closing it folds the patch away under the lashes.
"""
from dataclasses import dataclass

import numpy as np
from numpy import cos, pi, sin

from kit.maths import ease, mix
from kit.palette import blend, rgb
from kit.shapes import tube
from models.pet.face import ON_HEAD, on_face
from models.pet.patch import Patch, closed
from models.pet.skeleton import SIDES

EYE_X, EYE_Z, EYE_WIDTH, EYE_HEIGHT = 0.207, 0.96, 0.13, 0.148
PICTURE_REACH = 1.25  # The eye's picture spans this many eye radii each way.
TO_LIGHT = (0, -0.8, 0.6)  # Serves as the eyes' normal, so that their whites never turn grey.
COLUMNS = np.linspace(pi, 0, 21)
ROWS = np.linspace(0, 1, 13)[:, None]


@dataclass(frozen=True)
class Eye:
    """Heights are in eye radii, except those of the brow, which are metres."""

    top: float = 0.95
    low: float = -1.0
    slant: float = 0  # The upper lid's outer end up.
    size: float = 1
    squeezed: bool = False
    gaze: tuple = (0, 0)
    brow: float = 0
    brow_slant: float = 0  # The outer end up.


def _both(**dials):
    return Eye(**dials), Eye(**dials)


JOY = Eye(top=0.42, low=0.42, brow=0.005)

# Name: (left eye, right eye). The weights of these add up to 1 at most.
LIDS = {
    "half": _both(top=0.24, low=-0.94, slant=-0.16, brow=-0.008, brow_slant=-0.012),
    "shut": _both(top=-0.5, low=-0.5, brow=-0.035, brow_slant=-0.01),
    "joy": (JOY, JOY),
    "wink": (JOY, Eye(low=-0.85, brow=0.02)),
    "smile": _both(low=-0.66, brow=0.012),
    "sad": _both(top=0.66, low=-0.88, slant=-0.42, brow=-0.008, brow_slant=-0.055),
    "cross": _both(top=0.48, low=-0.85, slant=0.42, brow=-0.055, brow_slant=0.05),
    "wide": _both(top=1.0, size=1.13, brow=0.03, brow_slant=-0.015),
    "squeeze": _both(squeezed=True, brow=-0.045, brow_slant=-0.03),
}
# These add to any of the lids, with weights from -1 to 1.
GAZES = {"gaze_x": _both(gaze=(0.3, 0)), "gaze_z": _both(gaze=(0, 0.27))}
BROWS = {"brows": _both(brow=0.035), "worry": _both(brow_slant=-0.045)}


def _on_eye(eye, side, u, v, lift):
    return on_face(side * EYE_X + u * EYE_WIDTH * eye.size, EYE_Z + v * EYE_HEIGHT * eye.size, lift)


def _lid_lines(eye, side):
    """(u, upper v, lower v) of the opening, for each column."""
    u, height = cos(COLUMNS), sin(COLUMNS).clip(0)
    if eye.squeezed:
        spread = 0.5 * ((side * u + 1) / 2) ** 0.8
        return u * 0.8, spread - 0.05, -spread * 0.8 - 0.05

    def line(level):
        return level * height ** (1.8 - 0.8 * min(1, abs(level) / 0.9) ** 2)

    top = np.minimum(line(eye.top) + eye.slant * side * u * height, height)
    return u, top, np.minimum(line(eye.low), top)


def _eyeball(eye, side):
    rest_u, rest_top, rest_low = _lid_lines(Eye(), side)
    rest_v = rest_low + (rest_top - rest_low) * ROWS
    u, top, low = _lid_lines(eye, side)
    low = top if eye.squeezed else low
    v = np.clip(rest_v, low, top)
    v[0], v[-1] = low, top
    inside = (1 - (rest_u ** 2 + (2 * ROWS - 1) ** 2 * sin(COLUMNS) ** 2) ** 2).clip(0)
    dome = 0.014 * ((v - low) * (top - v)).clip(0)
    points = _on_eye(eye, side, u + eye.gaze[0] * inside, v + eye.gaze[1] * inside, 0.005 + dome)
    picture = np.stack(np.broadcast_arrays(rest_u + side * 0.1, 0.02 - rest_v), -1)
    shade = blend("white", "lilac", ease(0.25, 1.0, rest_v + 0.3 * rest_u ** 2) * 0.7)
    return Patch(points, "Eye", ON_HEAD, shade, np.broadcast_to(TO_LIGHT, points.shape),
                 uv=0.5 + picture / (2 * PICTURE_REACH))


def _stroke(path, radius, colour):
    return Patch(closed(tube(path, radius, 4, 0.6, (0, 1, 0))), "Matte", ON_HEAD, colour)


def _lashes(eye, side):
    u, top, low = _lid_lines(eye, side)
    taper = sin(COLUMNS).clip(0)
    upper = 0.003 + 0.0115 * taper ** 0.5 * (1 + 0.3 * side * cos(COLUMNS))
    lower = np.full_like(upper, 0.0036)
    if eye.squeezed:
        upper = lower = 0.004 + 0.011 * taper ** 0.3
    return [_stroke(_on_eye(eye, side, u, top, 0.01), upper, "ink"),
            _stroke(_on_eye(eye, side, u, low, 0.007), lower, "ink")]


def _brow(eye, side):
    t = -cos(np.linspace(0, pi, 9))
    height = 1.172 + eye.brow - 0.015 * t * t + (eye.brow_slant - 0.008) * t * 0.6
    return _stroke(on_face(side * (0.195 + 0.056 * t), height, 0.007), 0.002 + 0.016 * (1 - t * t) ** 0.35,
                   rgb("plum_deep") * 0.4)


def eyes(pair=_both()):
    patches = []
    for eye, (side, _) in zip(pair, SIDES):
        patches += [_eyeball(eye, side), *_lashes(eye, side), _brow(eye, side)]
    return patches


def eye_picture(size=384):
    """Linear colours of one eye, top row first."""
    steps = np.linspace(-PICTURE_REACH, PICTURE_REACH, size)
    u, v = np.meshgrid(steps, -steps)
    radius = np.hypot(u, v * 1.04) / 1.08
    rays = 0.92 + 0.08 * cos(26 * np.arctan2(u, v))
    iris = blend("ink", "teal_deep", ease(0.7, 0.1, v))
    iris = mix(iris, blend("teal", "aqua", ease(-0.3, -0.8, v)), ease(0.15, -0.65, v) * rays)
    pupil = ease(0.57, 0.55, np.hypot(u, v * 1.04 - 0.05))
    iris = mix(iris, rgb("ink") * 0.35, np.maximum(pupil, ease(0.66, 0.76, radius)))
    picture = mix(iris, rgb("white"), ease(0.76, 0.775, radius))
    for across, up, reach in ((-0.27, 0.3, 0.24), (0.33, -0.28, 0.105)):
        glint = ease(reach + 0.01, reach - 0.01, np.hypot(u - across, (v - up) * 1.13))
        picture = mix(picture, rgb("white"), glint)
    return picture
