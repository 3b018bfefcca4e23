"""Flat cartoon signs that spell out a need for a child who cannot read: thought bubbles and wisps of smell."""
import numpy as np
from numpy import cos, pi, sin

from kit.maths import xyz
from kit.palette import blend
from models.pet.patch import Patch

WISH_SOURCE = np.array([-0.45, -0.3, 1.15])
BUBBLE = np.array([-0.86, -0.3, 1.45])
LAYER = 0.008


def _ribbon(left, right, colour, layer, origin=BUBBLE):
    """The area between two lines of (x, z) points; `layer` 0 is the furthest back."""
    x, z = np.moveaxis(np.stack(np.broadcast_arrays(left, right), 1), -1, 0)
    return Patch(xyz(x, -LAYER * layer, z) + origin, "Sign", colour=colour)


def _oval(centre, radii, colour, layer, corners=14, lobes=0, square=1.0):
    angle = np.linspace(0, 2 * pi, corners + 1)
    outline = np.c_[cos(angle), sin(angle)].round(9)
    outline = np.sign(outline) * abs(outline) ** square * (1 + 0.13 * abs(sin(lobes * angle / 2)))[:, None]
    return _ribbon(centre, outline * radii + centre, colour, layer)


def _bubble():
    patches = []
    for colour, rim, layer in (("outline", 0.014, 0), ("cream", 0, 1)):
        patches += [_oval((0, 0), np.array([0.25, 0.215]) + rim, colour, layer, 64, lobes=8),
                    _oval((0.16, -0.3), 0.042 + rim, colour, layer, 16),
                    _oval((0.26, -0.37), 0.022 + rim, colour, layer, 12)]
    return patches


def wish_for_food():
    return [*_bubble(),
            _oval((0, 0.115), (0.012, 0.045), "cocoa", 2, 6),
            _oval((0.058, 0.135), (0.052, 0.026), "leaf", 2, 8),
            _oval((-0.042, -0.03), (0.1, 0.128), "cherry", 3, 22),
            _oval((0.042, -0.03), (0.1, 0.128), "cherry", 3, 22),
            _oval((-0.07, 0.02), (0.02, 0.036), "rose", 4, 8)]


def wish_for_sleep():
    return [*_bubble(),
            _oval((0, 0), (0.21, 0.185), "night", 2, 28),
            _oval((-0.02, -0.005), 0.135, "butter", 3, 26),
            _oval((0.045, 0.035), 0.11, "night", 4, 26),
            _oval((0.08, 0.04), 0.055, "cream", 5, 8, square=3.5)]


def wish_for_toilet():
    half_turn = np.linspace(pi, 2 * pi, 9)
    bowl = np.c_[0.01 + 0.135 * cos(half_turn), -0.01 + 0.1 * sin(half_turn)]
    return [*_bubble(),
            _oval((-0.085, 0.07), (0.052, 0.09), "blue", 2, square=0.3),
            _oval((-0.005, -0.125), (0.075, 0.04), "blue", 2, square=0.4),
            _ribbon((0.01, -0.01), bowl, "blue", 2),
            _oval((0.015, 0), (0.148, 0.02), "night", 3, square=0.4),
            _oval((-0.085, 0.155), (0.064, 0.016), "night", 3, square=0.4),
            _oval((-0.085, 0.1), (0.022, 0.011), "white", 3, 8)]


def stink():
    t = np.linspace(0, 1, 25)
    half_width = np.c_[0.03 * sin(pi * t).clip(0) ** 0.6, 0 * t]
    wisps = []
    for x, z, lean in ((0.62, 0.85, 0.1), (0.8, 0.68, 0.16), (-0.62, 0.9, -0.1), (-0.8, 0.66, -0.16)):
        path = np.c_[x + lean * t + 0.04 * sin(4 * pi * t), z + 0.5 * t]
        for layer, (colour, girth) in enumerate((("#47701F", 1.5), (blend("#9CC93F", "lime", t[:, None]), 1))):
            wisps.append(_ribbon(path - half_width * girth, path + half_width * girth, colour, layer, (0, -0.1, 0)))
    return wisps
