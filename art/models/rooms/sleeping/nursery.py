"""The bedroom's furniture and toys."""
import numpy as np

from kit import outlines
from kit.maths import xyz
from models.rooms import decor


def dresser(mesh):
    mesh.box((0, 0, 0.58), (1.2, 0.58, 0.9), "cream", 0.09)
    mesh.box((0, 0, 1.04), (1.3, 0.66, 0.08), "oak", 0.038)
    decor.legs(mesh, 0.46, 0.18, 0.15)
    for level, colour in enumerate(("mint", "butter", "rose")):
        z = 0.32 + level * 0.265
        mesh.badge((0, -0.285, z), outlines.rounded_rectangle(1.0, 0.225, 0.06), colour, 0.04)
        for side in (-1, 1):
            mesh.ball((side * 0.26, -0.345, z), 0.038, "white", n=8)
    with mesh.at((0.25, -0.05, 1.08), (0, 0, -10)):
        bunny(mesh)
    with mesh.at((-0.3, -0.08, 1.08)):
        alarm_clock(mesh)


def bunny(mesh):
    fur = "#FFE3EA"
    mesh.ball((0, 0, 0.13), (0.14, 0.12, 0.15), fur)
    mesh.ball((0, -0.01, 0.35), (0.16, 0.125, 0.13), fur, n=16, square=0.85)
    decor.smile(mesh, (0, -0.14, 0.345), 0.1)
    for side in (-1, 1):
        with mesh.at((side * 0.07, 0, 0.45), (0, side * 14, 0)):
            mesh.ball((0, 0, 0.12), (0.05, 0.03, 0.14), fur, n=10)
            mesh.ball((0, -0.02, 0.12), (0.026, 0.016, 0.095), "blush", n=8)
        mesh.ball((side * 0.1, -0.12, 0.05), (0.052, 0.07, 0.055), fur, n=8)
        mesh.ball((side * 0.14, -0.05, 0.17), (0.04, 0.045, 0.07), fur, (0, -side * 25, 0), 8)
        mesh.ball((side * 0.04, -0.11, 0.23), (0.042, 0.02, 0.03), "teal", n=6)


def alarm_clock(mesh):
    mesh.ball((0, 0, 0.17), (0.15, 0.07, 0.15), "coral", n=16)
    mesh.badge((0, -0.045, 0.17), outlines.disc(0.11), "white")
    for side in (-1, 1):
        mesh.ball((side * 0.1, 0, 0.32), (0.06, 0.05, 0.04), "butter", (0, side * 35, 0), 8)
        mesh.ball((side * 0.09, 0, 0.03), 0.03, "butter", n=6)
    for tip in ((0, -0.08, 0.255), (-0.05, -0.08, 0.14)):
        mesh.rod([(0, -0.08, 0.17), tip], 0.009, "ink", 4)


def slippers_and_books(mesh):
    for level, (colour, spin) in enumerate((("teal", 8), ("coral", -10), ("butter", 14))):
        with mesh.at((-0.1, 0.35, 0.03 + level * 0.1), (0, 0, spin)):
            mesh.box((0, 0, 0), (0.46, 0.33, 0.065), "white", 0.01)
            mesh.box((-0.24, 0, 0), (0.04, 0.36, 0.1), colour, 0.018)
            for z in (-0.04, 0.04):
                mesh.box((0, 0, z), (0.5, 0.36, 0.022), colour, 0.01)
    mesh.badge((-0.1, 0.35, 0.28), outlines.star(0.1), "white", 0.006, (-90, 0, 0))
    for side in (-1, 1):
        with mesh.at((0.16 + side * 0.06, -0.2 - side * 0.14, 0), (0, 0, -62 + side * 8)):
            mesh.ball((0, 0, 0.01), (0.1, 0.22, 0.03), "rose", square=0.8)
            mesh.ball((0, -0.09, 0.03), (0.1, 0.125, 0.08), "blush")
            mesh.ball((0, -0.13, 0.115), 0.042, "white", n=8)


def bean_bag(mesh, at, colour):
    sag = [(0.4, 0), (0.56, 0.1), (0.58, 0.24), (0.48, 0.4), (0.3, 0.46), (0, 0.4)]
    mesh.lathe(at, sag, colour, 24)
    with mesh.at(at):
        mesh.ball((0, 0.25, 0.5), (0.48, 0.26, 0.42), colour, (-12, 0, 0), 20, 0.85)
        mesh.badge((0, 0, 0.68), outlines.heart(0.22), "cream", 0.12, (-20, 10, 0))


def rocking_duck(mesh):
    """It looks to the left."""
    t = np.linspace(-1, 1, 9)
    for y in (-0.17, 0.17):
        mesh.rod(xyz(0.52 * t, y, 0.04 + 0.16 * t * t), 0.04, "coral", 6)
        for side in (-1, 1):
            mesh.ball((side * 0.52, y, 0.2), 0.055, "cream", n=8)
            mesh.rod([(side * 0.24, y, 0.08), (side * 0.14, y / 2, 0.35)], 0.03, "cream", 6)
        mesh.ball((0.06, y * 1.25, 0.5), (0.2, 0.05, 0.12), "orange", (0, -12, 0))
        mesh.ball((-0.34, y * 0.85, 0.87), 0.03, "ink", n=8)
    mesh.ball((0, 0, 0.48), (0.38, 0.23, 0.22), "butter", n=18)
    mesh.ball((0.34, 0, 0.6), (0.15, 0.09, 0.07), "butter", (0, -45, 0), 10)
    mesh.ball((-0.26, 0, 0.82), 0.185, "butter", n=16)
    mesh.ball((-0.46, 0, 0.79), (0.1, 0.09, 0.04), "orange", n=10)
