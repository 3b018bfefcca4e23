"""The moon and stars, outside the window and hanging from the ceiling."""
import numpy as np

from kit import outlines
from kit.maths import xyz
from kit.palette import blend
from kit.room import fittings
from models.rooms import decor

SILL = 1.15
STARS = ((-0.2, 2.68, 0.06), (0.3, 2.62, 0.085), (0.72, 2.35, 0.1), (0.4, 2.2, 0.05), (0.85, 1.78, 0.07),
         (-0.88, 1.8, 0.08), (0.52, 1.7, 0.045), (-0.55, 1.66, 0.05), (0.14, 2.36, 0.04), (-0.95, 2.15, 0.04))


def window(room):
    fittings.window(room, 1.12, SILL, 1.95, "#4F62C8", "#1F2670")
    sky = room.glow
    for x, width, height, colour in ((-0.6, 0.52, 0.3, "#2F6A9A"), (0.55, 0.57, 0.24, "#2A5A8F")):
        sky.decal((x, -0.03, SILL), outlines.arch(1, 0, 0) * [[width], [height]], colour)
    for x, z, radius in STARS:
        sky.decal((x, -0.03, z), outlines.star(radius, n=4), "#FFF1A8", (0, x * 40, 0))
    moon(sky, (-0.54, -0.03, 2.34))
    fittings.curtains(room.still, 1.62, 1.0, 3.3, "rose", 0.66)


def moon(sky, at):
    with sky.at(at):
        for layer, (radius, glow) in enumerate(((0.38, 0.06), (0.32, 0.18))):
            sky.decal((0, -0.004 * layer, 0), outlines.disc(radius, n=28), blend("#36439C", "lamp", glow))
        sky.decal((0, -0.01, 0), outlines.disc(0.26, n=28), "#FFF3BC")
        for x, z, radius in ((-0.11, 0.16, 0.04), (0.13, 0.15, 0.026), (0.09, -0.17, 0.032)):
            sky.decal((x, -0.014, z), outlines.disc(radius, n=10), "#F5DC92")
        decor.smile(sky, (0, -0.02, -0.01), 0.19, asleep=True)


def mobile(mesh, at, side):
    """A cloud with stars dangling from it; `side`, 1 or -1, mirrors it."""
    with mesh.at(at, scale=(side, 1, 1)):
        mesh.rod([(0, 0, 0), (0, 0, 2.6)], 0.008, "cream", 4)
        for x, z, radius in ((-0.23, -0.02, 0.13), (0, 0.04, 0.19), (0.23, -0.02, 0.14)):
            mesh.ball((x, 0, z), (radius * 1.15, 0.1, radius * 0.9), "white", n=14)
        for x, drop, colour in ((-0.25, 0.34, "butter"), (0, 0.5, "blush"), (0.25, 0.38, "aqua")):
            mesh.rod(xyz(x, 0, np.array([0, -drop])), 0.007, "cream", 4)
            mesh.badge((x, 0.015, -drop), outlines.star(0.095), colour, 0.04)
