"""A toy electric guitar for Plumo, slung across its tummy with the neck rising to screen right.

It is drawn in a frame of its own, with the neck along +X, the face towards -Y and the middle of the body at the origin,
then laid at `PLACE` on Plumo.
"""
import numpy as np
from scipy.interpolate import CubicSpline

from kit.maths import turn, unit, xyz
from kit.palette import blend
from kit.shapes import lathe, rounded_box, tube
from models.pet.patch import Patch, closed

PLACE = np.array([-0.2, -0.49, 0.37])
SIZE = 1.2
LIE = turn(0, -24, 8)  # The neck rises 24 degrees and leans back a little, as a player holds it.
DEPTH = 0.034  # Half the body's thickness.
ROUNDING = 0.55  # How far in from the edge the rounding of a rim begins, as a share of the depth.
FACE = -DEPTH

# (X, Z) outlines, anticlockwise, smoothed by a closed spline.
BODY = [(-0.21, 0), (-0.175, -0.12), (-0.07, -0.17), (0.03, -0.14), (0.12, -0.14), (0.195, -0.14), (0.238, -0.11),
        (0.225, -0.07), (0.16, -0.035), (0.125, 0), (0.16, 0.04), (0.2, 0.065), (0.192, 0.11), (0.13, 0.128),
        (0.06, 0.125), (-0.04, 0.165), (-0.16, 0.135)]
GUARD = [(-0.16, -0.02), (-0.12, -0.115), (-0.03, -0.135), (0.07, -0.1), (0.13, -0.075), (0.12, -0.035), (0.05, 0.0),
         (0.035, 0.07), (-0.06, 0.09), (-0.14, 0.06)]
HEAD = [(0.49, -0.03), (0.6, -0.03), (0.655, 0.0), (0.64, 0.045), (0.565, 0.05), (0.5, 0.035), (0.48, 0.0)]

NECK_START, NUT = 0.15, 0.5
FRETS = (0.29, 0.35, 0.405, 0.455)
STRINGS = (-0.013, 0, 0.013)
BRIDGE = -0.1
STRING_HEIGHT = -0.042


def _laid(points):
    """From the guitar's frame to Plumo's."""
    return points * SIZE @ LIE + PLACE


def point(along, across=0.0, lift=0.0):
    """Where a point of the guitar is on Plumo: `along` the neck, `across` it, and `lift` out from the strings."""
    return _laid(np.array([along, STRING_HEIGHT - lift, across]))


def _smooth(points, count):
    """`count` points round a closed spline through `points`, and their outward normals."""
    points = np.array([*points, points[0]], float)
    spline = CubicSpline(np.arange(len(points)), points, bc_type="periodic")
    t = np.linspace(0, len(points) - 1, count, endpoint=False)
    along = unit(spline(t, 1))
    return spline(t), np.c_[along[:, 1], -along[:, 0]]


def _slab(outline, depth, count, rim=7, centre=None):
    """A flat shape with a rim rounded in `rim` rings, its face at -`depth` in (X, depth, Z)."""
    edge, outwards = _smooth(outline, count)
    middle = np.broadcast_to(edge.mean(0) if centre is None else centre, edge.shape)
    bend = np.radians(np.linspace(-90, 90, rim))[:, None, None]
    insets = ROUNDING * depth * np.r_[1.4, 1 - np.cos(bend.ravel()), 1.4]
    # The rings just inside the rim keep the faces flat up to it.
    rings = np.stack([middle, *(edge - outwards * insets[:, None, None]), middle])
    heights = np.r_[depth, depth, -depth * np.sin(bend.ravel()), -depth, -depth]
    return xyz(rings[..., 0], heights[:, None], rings[..., 1])


def _on_face(grid, lift=0.0):
    """Moves what is drawn about the origin out onto the body's face."""
    return grid + (0, FACE - lift, 0)


def _face():
    """The guard, the pickups, the bridge and two knobs."""
    parts = [(_on_face(_slab(GUARD, 0.005, 28, rim=3), 0.002), "aqua")]
    for along in (-0.015, 0.075):
        parts.append((_on_face(rounded_box((0.036, 0.014, 0.07), 0.008, 1), 0.01) + (along, 0, 0), "ink"))
    parts.append((_on_face(rounded_box((0.028, 0.016, 0.072), 0.008, 1), 0.008) + (BRIDGE, 0, 0), "silver"))
    for along, across in ((-0.115, -0.095), (-0.05, -0.11)):
        knob = lathe([(0.017, 0), (0.017, 0.016), (0.011, 0.022), (0, 0.023)], 8) @ turn(90, 0, 0)
        parts.append((_on_face(knob, 0.006) + (along, 0, across), "coral"))
    return parts


def _neck():
    """The neck and its fingerboard, frets, head and pegs."""
    middle, length = (NECK_START + NUT) / 2, NUT - NECK_START
    parts = [(rounded_box((length + 0.03, 0.032, 0.058), 0.014, 1) + (middle, -0.008, 0), "honey"),
             (rounded_box((length - 0.01, 0.01, 0.062), 0.004, 1) + (middle + 0.01, -0.026, 0), "cocoa")]
    for place in FRETS:
        parts.append((tube(xyz(place, -0.031, [-0.031, 0.031]), 0.004, 4), "silver"))
    parts.append((_slab(HEAD, 0.014, 18, rim=3) + (0, -0.01, 0), blend("coral", "berry", 0.12)))
    for along in (0.52, 0.565, 0.61):
        peg = lathe([(0.011, 0), (0.011, 0.02), (0.017, 0.026), (0.017, 0.038), (0.01, 0.044), (0, 0.045)], 6)
        parts.append((peg + (along, -0.01, 0.032 + 0.25 * (along - 0.52)), "white"))
    return parts


def _strings():
    return [(tube(xyz([BRIDGE, NUT], STRING_HEIGHT, across), 0.0028, 4), "white") for across in STRINGS]


def guitar():
    """A butter body with an aqua guard and a coral head, in Plumo's model space."""
    parts = [(_slab(BODY, DEPTH, 36, centre=(0, 0)), "butter"), *_face(), *_neck(), *_strings()]
    return [Patch(_laid(closed(grid)), "Gloss", colour=colour) for grid, colour in parts]
