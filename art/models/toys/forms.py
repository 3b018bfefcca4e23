"""Thrifty forms that several toys share. A toy is modelled about 2 across, facing -Y, and sized afterwards."""
import numpy as np

from kit import outlines, shapes
from kit.maths import turn

FACING_FRONT = (90, 0, 0)  # Turns a form's Z axis towards -Y.
SIDES = (-1, 1)


def block(mesh, at, size, colour, bevel=0.05, rot=(0, 0, 0), steps=1):
    mesh.add(shapes.rounded_box(size, bevel, steps) @ turn(*rot) + at, colour)


def puck(mesh, at, radius, height, colour, rot=(0, 0, 0), n=16):
    """A soft-edged cylinder about `at`."""
    half, edge = height / 2, min(height, radius) * 0.28
    profile = [(0, -half), (radius - edge, -half), (radius, edge - half), (radius, half - edge), (radius - edge, half), (0, half)]
    mesh.lathe(at, profile, colour, n, rot)


def stick(mesh, points, radius, colour, n=8):
    """A tube with closed, rounded ends. `radius` is one number or one for each point."""
    points = np.array(points, float)
    radii = np.broadcast_to(radius, len(points))
    ends, outwards = points[[0, -1]], points[[0, -1]] - points[[1, -2]]
    outwards *= (radii[[0, -1]] / np.linalg.norm(outwards, axis=1))[:, None]
    shoulders, tips = ends + 0.6 * outwards, ends + 0.9 * outwards
    path = [tips[0], shoulders[0], *points, shoulders[1], tips[1]]
    mesh.rod(path, np.r_[0, 0.7 * radii[0], radii, 0.7 * radii[-1], 0], colour, n)


def spot(mesh, at, radius, colour, rot=(0, 0, 0), n=10):
    mesh.decal(at, outlines.disc(radius, n=n), colour, rot)


def eye(mesh, at, radius):
    """A dark bead with a glint."""
    mesh.ball(at, (radius, radius * 0.6, radius * 1.15), "ink", n=8)
    spot(mesh, np.add(at, np.multiply(radius, (-0.25, -0.62, 0.35))), radius * 0.33, "white", n=6)


def smile(mesh, at, width, wrap=0.0, thickness=0.025):
    """`at` is its lowest point. Its corners lie `wrap` further back, to follow a round face."""
    x = np.linspace(-1, 1, 7)
    mesh.rod(np.c_[x * width / 2, wrap * x * x, 0.25 * width * x * x] + at, thickness, "ink", 4)


def flat_face(mesh, at, scale):
    """Eyes, cheeks and a smile for a flat surface; about 1 across before `scale`."""
    with mesh.at(at, scale=scale):
        for side in SIDES:
            spot(mesh, (side * 0.26, -0.02, 0.14), 0.09, "ink")
            spot(mesh, (side * 0.44, -0.02, -0.08), 0.1, "blush")
        smile(mesh, (0, -0.02, -0.17), 0.36, thickness=0.035)


def bow(mesh, at, size, colour):
    with mesh.at(at, scale=size):
        for side in SIDES:
            mesh.lathe((0, 0, 0), [(0.12, 0), (0.55, 0.85), (0, 1.05)], colour, 6, (0, side * 90, 0))
        mesh.ball((0, -0.1, 0), 0.32, colour, n=6)


def flowerpot(mesh, colour):
    """Its soil is at z = 0.62."""
    mesh.lathe((0, 0, 0), [(0, 0), (0.38, 0), (0.5, 0.5), (0.57, 0.5), (0.59, 0.66), (0.54, 0.7), (0.48, 0.62)], colour, 14)
    mesh.lathe((0, 0, 0.62), [(0.49, 0), (0, 0.02)], "cocoa", 14)


def painting(mesh, at, scale):
    """A sunny hill with a house, 1.6 by 1.2 before `scale`."""
    with mesh.at(at, scale=scale):
        mesh.panel(-0.8, 0.8, -0.6, 0.6, "sky")
        x = np.linspace(0.8, -0.8, 9)
        hill = np.array([np.r_[-0.8, 0.8, x], np.r_[-0.12, -0.12, 0.3 - 0.25 * x * x]])
        mesh.decal((0, -0.015, -0.48), hill, "leaf")
        mesh.decal((0.48, -0.015, 0.3), outlines.star(0.26, 9, 0.3, 2), "butter")
        mesh.panel(-0.45, 0.05, -0.35, 0.05, "cream", -0.03)
        mesh.panel(-0.28, -0.12, -0.35, -0.08, "cocoa", -0.045)
        mesh.decal((-0.2, -0.045, 0.14), [(-0.36, 0.36, 0), (-0.1, -0.1, 0.25)], "cherry")
        for flower_x, flower_z in ((0.3, -0.4), (0.55, -0.47), (-0.62, -0.48)):
            spot(mesh, (flower_x, -0.03, flower_z), 0.06, "white", n=6)
