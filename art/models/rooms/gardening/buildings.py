"""The farm's buildings and what stands about its yard. Each stands on the origin and faces -Y."""
import numpy as np

from kit import outlines, shapes
from kit.maths import around, xyz
from kit.palette import blend

BARN_RED = "#F4524F"
GABLE = np.array([(-1.15, 1.1), (-0.8, 1.75), (0, 2.12), (0.8, 1.75), (1.15, 1.1)])
BARN_DEPTH = 1.7


def beam(mesh, start, end, y, width, depth, colour):
    """A plank between two (x, z) points."""
    run, rise = np.subtract(end, start)
    x, z = np.add(start, end) / 2
    mesh.box((x, y, z), (np.hypot(run, rise) + width * 0.6, depth, width), colour, 0.025,
             (0, -np.degrees(np.arctan2(rise, run)), 0))


def barn(mesh):
    mesh.box((0, BARN_DEPTH / 2 + 0.03, 0.5), (2.2, BARN_DEPTH, 1.3), BARN_RED)
    edges = np.linspace(-1.1, 1.1, 12)
    for index, (left, right) in enumerate(zip(edges, edges[1:])):
        x = np.array([left, left + 0.02, right - 0.02, right])
        board = xyz(x, np.array([0.01, -0.01, -0.01, 0.01]), np.outer((0, 1), np.interp(x, *GABLE.T)))
        mesh.add(board, blend(BARN_RED, "coral", 0.25 * (index % 2)), wrap=False)
    for start, end in zip(GABLE * (1.08, 1), GABLE[1:] * (1.08, 1)):
        beam(mesh, start + (0, 0.05), end + (0, 0.05), BARN_DEPTH / 2, 0.12, BARN_DEPTH + 0.2, "#B8476B")
        beam(mesh, start, end, -0.12, 0.15, 0.14, "cream")
    for side in (-1, 1):
        beam(mesh, (side * 1.08, 0), (side * 1.08, 1.15), -0.02, 0.11, 0.1, "cream")
        beam(mesh, (side * 0.52, 0), (side * 0.52, 1.02), -0.05, 0.1, 0.1, "cream")
        beam(mesh, (side * 0.47, 0.08), (-side * 0.47, 0.96), -0.04 + side * 0.005, 0.08, 0.06, "cream")
    beam(mesh, (-0.56, 1.04), (0.56, 1.04), -0.06, 0.11, 0.11, "cream")
    mesh.panel(-0.5, 0.5, 0, 1, "#D63C4C", -0.02)
    mesh.badge((0, -0.01, 1.52), outlines.disc(0.22), "butter")
    mesh.ring((0, -0.04, 1.52), 0.24, 0.045, "cream", (90, 0, 0))
    mesh.badge((0, -0.04, 1.53), outlines.heart(0.13), "cherry")


def silo(mesh):
    mesh.lathe((0, 0, 0), [(0.46, -0.2), (0.46, 1.55)], "#EAF0FF")
    for z in (0.45, 1, 1.55):
        mesh.ring((0, 0, z), 0.46, 0.04, "sky")
    mesh.ball((0, 0, 1.56), (0.49, 0.49, 0.44), "blue", n=20)
    mesh.ball((0, 0, 2.04), 0.08, "butter", n=8)
    mesh.badge((0, -0.45, 1.27), outlines.star(0.15), "butter")


def windmill(mesh):
    mesh.lathe((0, 0, 0), [(0.55, -0.3), (0.34, 1.25)], "cream", 14)
    mesh.lathe((0, 0, 1.2), [(0.3, 0), (0.47, 0.02), (0.34, 0.3), (0, 0.58)], "plum", 14)
    mesh.badge((0, -0.5, 0.15), outlines.arch(0.15, -0.2, 0.15, 7), "teal")
    mesh.ball((0, -0.58, 1.25), 0.1, "butter", n=8)
    for index, colour in enumerate(("coral", "white") * 2):
        with mesh.at((0, -0.55, 1.25), (0, 30 + 90 * index, 0)):
            mesh.box((0, 0, 0.42), (0.05, 0.05, 0.9), "wood", 0.01)
            mesh.box((0.13, 0, 0.58), (0.26, 0.03, 0.58), colour, 0.02)


def fence(mesh, left, right):
    for z in (0.18, 0.42):
        mesh.box(((left + right) / 2, 0.03, z), (right - left, 0.04, 0.07), "#F6E2C4", 0.015)
    for index, x in enumerate(np.linspace(left, right, round((right - left) / 0.29) + 1)):
        mesh.badge((x, 0, 0.3), outlines.arch(0.075, -0.32, 0.24 + 0.05 * (index % 2), 5), "#FFFAF0", 0.04)


def hay_bale(mesh, at, heading):
    with mesh.at(at, (0, 0, heading)):
        mesh.box((0, 0, 0.19), (0.7, 0.42, 0.4), "#FFD45E", 0.1)
        for x in (-0.17, 0.17):
            mesh.box((x, 0, 0.19), (0.04, 0.44, 0.42), "orange", 0.02)


def hen(mesh, at, size, facing=1, colour="white"):
    """Seen from the side; `facing` is 1 for right and -1 for left."""
    with mesh.at(at, scale=(size * facing, size, size)):
        mesh.ball((0, 0, 0.42), (0.46, 0.36, 0.36), colour)
        mesh.ball((0.26, 0, 0.84), 0.26, colour)
        mesh.ball((-0.44, 0, 0.66), (0.13, 0.1, 0.26), colour, (0, -30, 0), 8)
        mesh.ball((-0.05, -0.32, 0.45), (0.26, 0.08, 0.16), blend(colour, "honey", 0.45), (0, 15, 0), 8)
        mesh.ball((0.54, -0.04, 0.82), (0.12, 0.07, 0.06), "orange", n=6)
        mesh.ball((0.33, -0.23, 0.9), 0.045, "ink", n=6)
        for x in (0.16, 0.3):
            mesh.ball((x, 0, 1.12), (0.08, 0.05, 0.11), "cherry", n=6)
            mesh.rod([(x - 0.25, 0, -0.02), (x - 0.25, 0, 0.15)], 0.03, "orange", 4)


def pond(mesh):
    water = shapes.lathe([(1, 0.02), (0.8, 0.02), (0, 0.02)], 24) * (1, 0.75, 1)
    mesh.add(water, blend("#9BE2FF", "#55B4F5", np.array([[0], [0.7], [1]])))
    for index, angle in enumerate(around(18)):
        stone = blend("cream", "lilac", 0.2 * (index % 3))
        mesh.ball((np.cos(angle), 0.75 * np.sin(angle), 0.02), (0.19, 0.15, 0.08 + 0.02 * (index % 2)), stone, n=8)
    hen(mesh, (0.15, 0, -0.04), 0.36, -1, "butter")
    mesh.ball((-0.45, -0.15, 0.02), (0.17, 0.17, 0.015), "leaf", n=10)
