"""What lies about on the floor. The ball, the plant and the blocks move when tapped, about a pivot under them."""
import numpy as np

from kit import outlines
from kit.maths import bezier
from kit.mesh import Mesh
from kit.shapes import blob, tube


def ball(room):
    mesh, radius = Mesh(), 0.22
    sphere = blob((0, 0, 0), radius, n=24)
    with mesh.at((0, 0, radius), (50, 30, 0)):
        for gore, colour in enumerate(("coral", "cream", "blue", "cream", "butter", "cream")):
            mesh.add(sphere[:, np.arange(gore * 4, gore * 4 + 5) % 24], colour, wrap=False)
        mesh.ball((0, 0, radius - 0.012), (0.055, 0.055, 0.018), "white", n=10)
    _decoration(room, "ball", mesh)


def plant(room):
    mesh = Mesh()
    pot = [(0.18, 0), (0.27, 0.15), (0.28, 0.35), (0.315, 0.37), (0.32, 0.44), (0.28, 0.47), (0.25, 0.4)]
    mesh.lathe((0, 0, 0), pot, "coral")
    mesh.lathe((0, 0, 0), [(0.27, 0.41), (0, 0.43)], "cocoa", 12)
    mesh.badge((0, -0.262, 0.23), outlines.heart(0.08, 16), "cream", 0.03)
    t = np.linspace(0, 1, 11)
    girth = 0.13 * np.sin(np.pi * t ** 2.2).clip(0) ** 0.7 + 0.014 * (1 - t)
    for leaf in range(8):
        angle, reach, top = leaf * 2.4, 0.14 + leaf * 0.055, 1.36 - leaf * 0.075
        outwards = reach * np.array([np.cos(angle), 0.6 * np.sin(angle), 0])
        spine = bezier([(0, 0, 0.4), outwards * 0.2 + (0, 0, top - 0.12), outwards + (0, 0, top)], t ** 0.8)
        mesh.add(tube(spine, girth, 6, 0.24, (0, 1, 0)), ("leaf", "lime")[leaf % 2])
    _decoration(room, "plant", mesh)


def blocks(room):
    mesh, size = Mesh(), 0.26
    for x, level, spin, colour, emblem in ((-0.15, 0, 12, "blue", outlines.star(0.085, n=4)),
                                           (0.15, 0, -10, "butter", outlines.disc(0.07, n=12)),
                                           (0, 1, 4, "blush", outlines.heart(0.08, 16))):
        with mesh.at((x, 0, size * (level + 0.5)), (0, 0, spin)):
            mesh.box((0, 0, 0), (size, size, size), colour, 0.045)
            mesh.badge((0, -size / 2, 0), emblem, "white", 0.012)
    _decoration(room, "blocks", mesh)


def train(mesh):
    """A wooden engine and one wagon, heading right."""
    for x, colour in ((0.24, "cherry"), (-0.3, "lime")):
        mesh.box((x, 0, 0.11), (0.46, 0.22, 0.08), colour, 0.024)
        for offset in (-0.13, 0.13):
            mesh.badge((x + offset, -0.11, 0.07), outlines.disc(0.07, n=14), "butter", 0.035)
            mesh.decal((x + offset, -0.148, 0.07), outlines.disc(0.025, n=8), "coral")
    mesh.rod([(-0.1, 0, 0.11), (0.04, 0, 0.11)], 0.015, "cream", 4)
    mesh.ball((0.31, 0, 0.22), (0.16, 0.09, 0.09), "teal", square=0.7)
    mesh.lathe((0.37, 0, 0.29), [(0.03, 0), (0.055, 0.1), (0.04, 0.12), (0, 0.12)], "butter", 10)
    mesh.box((0.12, 0, 0.26), (0.19, 0.2, 0.24), "blue", 0.024)
    mesh.box((0.12, 0, 0.39), (0.25, 0.25, 0.045), "cherry", 0.02)
    mesh.decal((0.12, -0.103, 0.29), outlines.rounded_rectangle(0.1, 0.09, 0.02, 2), "cream")
    for x, colour in ((-0.4, "bloom"), (-0.2, "blush")):
        mesh.ball((x, 0, 0.235), 0.09, colour)


def drawing(mesh):
    """A sheet of paper with a flower on it, and crayons."""
    with mesh.at(rot=(-90, 0, 12)):
        mesh.badge((0, 0, 0), outlines.rounded_rectangle(0.56, 0.44, 0.03, 1), "white", 0.008)
        mesh.decal((0, -0.011, 0), outlines.star(0.16, 6, 0.3), "coral")
        mesh.decal((0, -0.014, 0), outlines.disc(0.06, n=12), "butter")
    crayon = [(0, -0.11), (0.026, -0.11), (0.026, 0.07), (0, 0.13)]
    for x, y, heading, colour in ((0.42, 0.06, 25, "teal"), (0.5, -0.1, 60, "plum"), (-0.4, -0.12, -50, "cherry")):
        mesh.lathe((x, y, 0.026), crayon, colour, 8, (90, 0, heading))


def _decoration(room, name, mesh):
    room.prop(name, mesh, shadow=True, moves=True, collider="box")
