"""Things to roll, stack and throw."""
import numpy as np

from kit import outlines, shapes
from kit.maths import xyz
from models.toys.forms import FACING_FRONT, SIDES, block, eye, puck, smile, spot, stick

RAINBOW = ("cherry", "orange", "butter", "leaf", "blue")


def ball(mesh):
    globe = shapes.blob((0, 0, 0), 1, n=30)
    with mesh.at(rot=(42, 24, 0)):
        for gore, colour in enumerate(("cherry", "white", "blue", "butter", "white", "leaf")):
            mesh.add(np.roll(globe, -5 * gore, 1)[:, :6], colour, wrap=False)
        for side in SIDES:
            mesh.ball((0, 0, side * 0.97), (0.24, 0.24, 0.05), "cherry", n=10)


def car(mesh):
    with mesh.at(rot=(0, 0, 15)):
        block(mesh, (0, 0, 0.52), (2, 1, 0.56), "cherry", 0.22, steps=2)
        block(mesh, (0.15, 0, 0.95), (1.2, 0.88, 0.76), "cherry", 0.2, steps=2)
        block(mesh, (0.15, 0, 1), (1.23, 0.56, 0.3), "sky", 0.03)
        for side in SIDES:
            with mesh.at(scale=(1, side, 1)):
                for x in (-0.07, 0.37):
                    mesh.decal((x, -0.45, 1), outlines.rounded_rectangle(0.36, 0.3, 0.08, 2), "sky")
                for x in (-0.58, 0.58):
                    puck(mesh, (x, -0.46, 0.3), 0.3, 0.22, "ink", FACING_FRONT, 12)
                    spot(mesh, (x, -0.58, 0.3), 0.15, "butter")
                mesh.decal((0, -0.51, 0.54), outlines.star(0.15, n=2), "cream")
                mesh.ball((-0.96, -0.27, 0.6), (0.08, 0.13, 0.13), "lamp", n=8)
        stick(mesh, [(-1, -0.38, 0.33), (-1, 0.38, 0.33)], 0.08, "silver", 6)


def ship(mesh):
    hull = [(0, 0), (0.6, 0), (0.85, 0.2), (1, 0.52), (0, 0.52)]
    with mesh.at(scale=(1.05, 0.48, 1)):
        mesh.lathe((0, 0, 0), hull[:-1], "blue")
        mesh.lathe((0, 0, 0), hull[-2:], "honey")
        mesh.ring((0, 0, 0.52), 1, 0.07, "cream")
    stick(mesh, [(0, 0, 0.5), (0, 0, 2.1)], 0.05, "wood")
    for side in SIDES:
        with mesh.at(scale=(1, side, 1)):
            mesh.badge((0.35, 0, 1.05), [(-0.28, 0.6, 0.25, -0.28), (-0.33, -0.33, 0.3, 0.85)], "cream", 0.06)
            mesh.badge((-0.3, 0, 1), [(-0.6, 0.22, 0.22), (-0.28, -0.28, 0.75)], "coral", 0.06)
            mesh.badge((0.15, 0, 2.03), [(-0.12, 0.3, -0.12), (-0.12, 0, 0.12)], "cherry")
            mesh.decal((0.38, -0.07, 1.08), outlines.star(0.2, n=2), "orange")
    for x, y in ((-0.42, -0.39), (0, -0.43), (0.42, -0.39)):
        mesh.ring((x, y, 0.28), 0.09, 0.035, "butter", (105, 0, x * 30), 8, 4)


def cubes(mesh):
    stack = (((-0.52, 0, 0.48), -6, "cherry", outlines.star(0.3, n=4)),
             ((0.52, 0, 0.48), 8, "blue", outlines.heart(0.3, 16)),
             ((0, 0, 1.44), -12, "leaf", outlines.disc(0.25, n=14)))
    for at, heading, colour, emblem in stack:
        with mesh.at(at, (0, 0, heading)):
            block(mesh, (0, 0, 0), (0.96, 0.96, 0.96), colour, 0.1, steps=2)
            for rot in ((0, 0, 0), (0, 0, 90), (0, 0, -90), (-90, 0, 0)):
                with mesh.at(rot=rot):
                    mesh.decal((0, -0.49, 0), outlines.rounded_rectangle(0.72, 0.72, 0.1, 2), "cream")
                    mesh.decal((0, -0.5, 0), emblem, colour)


def stacking_rings(mesh):
    z = 0
    for index, colour in enumerate(RAINBOW):
        thickness = 0.21 - 0.015 * index
        mesh.ring((0, 0, z + thickness), 0.62 - 0.11 * index, thickness, colour, n=14)
        z += thickness * 1.65
    mesh.rod([(0, 0, 0), (0, 0, z + 0.1)], 0.12, "honey")
    mesh.ball((0, 0, z + 0.25), 0.24, "plum")


def nesting_doll(mesh, dress, shawl):
    mesh.lathe((0, 0, 0), [(0, 0), (0.4, 0), (0.56, 0.35), (0.56, 0.7), (0.42, 1.05)], dress, 12)
    mesh.lathe((0, 0, 0), [(0.53, 0.85), (0.4, 1.15), (0.42, 1.4), (0.3, 1.68), (0, 1.8)], shawl, 12)
    mesh.lathe((0, -0.44, 1.35), [(0.3, -0.25), (0.29, -0.03), (0.25, 0), (0, 0)], "peach", 12, FACING_FRONT)
    for side in SIDES:
        spot(mesh, (side * 0.11, -0.45, 1.41), 0.045, "ink", n=6)
        spot(mesh, (side * 0.17, -0.45, 1.3), 0.05, "blush", n=6)
    mesh.decal((0, -0.45, 1.25), [(-0.07, 0, 0.07), (0.02, -0.04, 0.02)], "berry")
    mesh.decal((0, -0.565, 0.5), outlines.star(0.26, 6, 0.35, 4), "cream")
    spot(mesh, (0, -0.58, 0.5), 0.09, shawl, n=8)


def dolls(mesh):
    for x, scale, dress, shawl in ((-0.65, 1, "cherry", "butter"), (0.33, 0.74, "blue", "coral"), (1.05, 0.52, "leaf", "bloom")):
        with mesh.at((x, 0, 0), scale=scale):
            nesting_doll(mesh, dress, shawl)


def darts(mesh):
    puck(mesh, (0, 0, 1), 1, 0.18, "blue", FACING_FRONT, 24)
    for index, radius in enumerate((0.87, 0.69, 0.51, 0.33, 0.16)):
        spot(mesh, (0, -0.1 - 0.008 * index, 1), radius, ("cherry", "cream")[index % 2], n=24)
    for at, rot, colour in (((0.05, -0.12, 1.05), (60, 0, 48), "butter"), ((-0.4, -0.12, 0.7), (80, 0, -40), "leaf")):
        with mesh.at(at, rot):
            mesh.lathe((0, 0, 0), [(0.02, 0), (0.09, 0.16), (0.09, 0.35), (0.04, 0.45), (0.03, 0.8), (0, 0.82)], "night", 8)
            for heading in (45, 135):
                block(mesh, (0, 0, 0.72), (0.3, 0.04, 0.3), colour, 0.02, (0, 45, heading))


def surprise_box(mesh):
    block(mesh, (0, 0, 0.45), (1, 1, 0.9), "teal", 0.07)
    block(mesh, (0, 0, 0.9), (0.84, 0.84, 0.02), "ink")
    block(mesh, (-0.72, 0, 1.25), (0.09, 1, 0.85), "coral", rot=(0, -32, 0))
    mesh.badge((0, -0.5, 0.45), outlines.star(0.34, n=4), "butter")
    mesh.rod([(0.5, 0, 0.45), (0.68, 0, 0.45), (0.7, 0, 0.7), (0.85, 0, 0.72)], 0.04, "silver", 5)
    mesh.ball((0.88, 0, 0.72), 0.1, "cherry", n=6)
    t = np.linspace(0, 1, 22)
    mesh.rod(xyz(0.18 * np.cos(t * 6 * np.pi) + 0.12 * t, 0.18 * np.sin(t * 6 * np.pi), 0.88 + 0.6 * t), 0.045, "butter", 4)
    with mesh.at((0.16, 0, 1.8), (0, 12, 0)):
        mesh.ball((0, 0, 0), 0.4, "peach")
        mesh.ball((0, -0.4, -0.02), 0.09, "cherry", n=8)
        smile(mesh, (0, -0.34, -0.21), 0.3, 0.01, 0.02)
        for side in SIDES:
            eye(mesh, (side * 0.16, -0.34, 0.1), 0.055)
        mesh.lathe((0, 0, 0.28), [(0.3, 0), (0, 0.52)], "plum", 10)
        mesh.ball((0, 0, 0.8), 0.1, "butter", n=6)


def star_and_moon(mesh):
    puck(mesh, (0, 0, 0.09), 0.55, 0.18, "night")
    t = np.linspace(0, 1, 15)
    angle = np.radians(65 + 255 * t)
    mesh.add(shapes.tube(xyz(0.72 * np.cos(angle), 0, 1.08 + 0.72 * np.sin(angle)), 0.33 * np.sin(np.pi * t), 10, 0.6), "butter")
    eye(mesh, (-0.7, -0.19, 1.12), 0.07)
    smile(mesh, (-0.58, -0.2, 0.82), 0.2)
    mesh.rod([(0, 0, 0.1), (0, 0, 0.35)], 0.08, "night")
    mesh.rod([(0.22, 0, 1.76), (0.3, 0, 1.4)], 0.02, "cream", 4)
    for side in SIDES:
        with mesh.at((0.3, 0, 1.08), scale=(1, side, 1)):
            mesh.badge((0, 0, 0), outlines.star(0.46), "orange", 0.1)
    for side in SIDES:
        spot(mesh, (0.3 + side * 0.1, -0.11, 1.12), 0.04, "ink")
    smile(mesh, (0.3, -0.11, 0.99), 0.15, thickness=0.016)


TOYS = {"BALL": ball, "CAR": car, "SHIP": ship, "KUBIKI": cubes, "PIRAMIDS": stacking_rings, "DOLLS": dolls,
        "DARTS": darts, "SURPRISE_BOX": surprise_box, "STAR_AND_MOON": star_and_moon}
