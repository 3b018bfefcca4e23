"""The living room's big pieces. Each stands on the origin of the current block."""
import numpy as np

from kit import outlines
from kit.maths import around
from kit.palette import blend
from models.rooms import decor

WARDROBE_HEIGHT = 2.06


def sofa(room):
    mesh = room.still
    mesh.box((0, 0, 0.3), (1.7, 0.85, 0.34), "coral", 0.12)
    mesh.box((0, 0.32, 0.76), (1.65, 0.3, 0.92), "coral", 0.15)
    decor.legs(mesh, 0.78, 0.3, 0.16)
    for side in (-1, 1):
        mesh.box((side * 0.84, -0.02, 0.48), (0.32, 0.92, 0.7), "coral", 0.155)
        mesh.ball((side * 0.345, -0.1, 0.53), (0.37, 0.39, 0.125), "salmon", n=20, square=0.5)
        mesh.ball((side * 0.345, 0.16, 0.92), (0.36, 0.13, 0.33), "salmon", (-10, 0, 0), 20, 0.55)
    # The cushions hint that the sofa is the way to bed.
    with mesh.at((-0.43, -0.07, 0.85), (-20, -12, 14)):
        mesh.ball((0, 0, 0), (0.24, 0.09, 0.23), "lilac", n=16, square=0.6)
        mesh.badge((0, -0.08, 0), outlines.disc(0.14), "lamp", 0.025)
        decor.smile(mesh, (0, -0.11, 0), 0.11, asleep=True)
    mesh.badge((0.42, 0.02, 0.86), outlines.star(0.28, depth=0.36), "butter", 0.14, (-20, 14, -10))
    room.hot_spot("sofa", (0, 0, 0.64), (2, 0.9, 1.28))


def standard_lamp(room):
    room.still.lathe((0, 0, 0), [(0.24, 0), (0.23, 0.05), (0.05, 0.12), (0.03, 0.2), (0.03, 1.52)], "wood", 14)
    room.still.ball((0, 0, 1.2), 0.06, "butter", n=10)
    shade = [(0.33, 1.5), (0.34, 1.54), (0.29, 1.72), (0.21, 1.96), (0.19, 1.98), (0, 1.98)]
    room.glow.lathe((0, 0, 0), shade, blend("#FFF4B4", "#FFAE62", np.array([0.5, 0.15, 0, 0.8, 1, 0.3])[:, None]), 24)
    for radius, z in ((0.335, 1.52), (0.2, 1.975)):
        room.still.ring((0, 0, z), radius, 0.022, "coral", sides=4)
    for angle in around(14):
        room.still.ball((0.335 * np.cos(angle), 0.335 * np.sin(angle), 1.46), 0.036, "coral", n=6)
    room.lamp((0, 0, 1.72), 3.5, "#FFD08A")
    room.hot_spot("lamp", (0, 0, 1.64), (0.7, 0.7, 0.8))


def wardrobe(room):
    mesh = room.still
    mesh.box((0, 0, 1.06), (1.36, 0.62, 1.86), "lilac", 0.12)
    mesh.box((0, -0.01, WARDROBE_HEIGHT - 0.07), (1.5, 0.72, 0.14), "cream", 0.065)
    decor.legs(mesh, 0.54, 0.2, 0.16)
    mesh.badge((0, -0.3, 0.37), outlines.rounded_rectangle(1.12, 0.27, 0.08), "bloom", 0.05)
    for side in (-1, 1):
        mesh.badge((side * 0.29, -0.3, 1.22), outlines.rounded_rectangle(0.55, 1.26, 0.12), "bloom", 0.05)
        mesh.badge((side * 0.3, -0.35, 1.42), outlines.disc(0.21, 0.27), "cream", 0.02)
        mesh.ball((side * 0.09, -0.38, 0.98), 0.05, "butter", n=10)
        mesh.ball((side * 0.28, -0.37, 0.37), 0.045, "butter", n=10)
    with mesh.at((-0.3, -0.37, 1.42)):
        mesh.badge((0, 0, -0.01), outlines.rounded_rectangle(0.18, 0.26, 0.03, 2), "coral", 0.025)
        for side in (-1, 1):
            mesh.badge((side * 0.1, 0, 0.06), outlines.rounded_rectangle(0.15, 0.09, 0.02, 1), "coral", 0.02,
                       (0, side * 35, 0))
        mesh.decal((0, -0.027, 0.125), outlines.disc(0.04, 0.03, 10), "cream")
        mesh.decal((0, -0.027, 0), outlines.star(0.055, n=4), "butter")
    with mesh.at((0.3, -0.37, 1.42), (0, 10, 0)):
        mesh.badge((0, 0, 0), outlines.arch(0.1, -0.07, 0.04, 9), "teal", 0.02)
        mesh.badge((0, -0.005, -0.08), outlines.disc(0.17, 0.04, 14), "teal", 0.03)
        mesh.badge((0, -0.005, -0.02), outlines.rounded_rectangle(0.21, 0.045, 0.01, 1), "butter", 0.022)
    hat_box(mesh, (0.34, 0, WARDROBE_HEIGHT))
    room.hot_spot("wardrobe", (0, 0, WARDROBE_HEIGHT / 2), (1.4, 0.7, WARDROBE_HEIGHT))


def hat_box(mesh, at):
    mesh.lathe(at, [(0.24, 0), (0.24, 0.22)], "mint", 18)
    mesh.lathe(at, [(0.24, 0.19), (0.265, 0.2), (0.265, 0.28), (0.24, 0.3), (0, 0.3)], "blush", 18)


def toy_chest(mesh):
    """With a toy rocket and a tower of rings on its lid."""
    mesh.box((0, 0, 0.3), (1.1, 0.52, 0.52), "sky", 0.08)
    mesh.box((0, 0, 0.56), (1.18, 0.6, 0.1), "cream", 0.045)
    decor.legs(mesh, 0.44, 0.17, 0.08)
    for x, colour in ((-0.32, "butter"), (0, "white"), (0.32, "blush")):
        mesh.badge((x, -0.26, 0.28), outlines.star(0.12), colour)
    with mesh.at((-0.28, 0, 0.61), (0, -6, 0)):
        mesh.lathe((0, 0, 0), [(0.07, 0.02), (0.115, 0.14), (0.115, 0.26), (0.09, 0.34)], "white", 14)
        mesh.lathe((0, 0, 0), [(0.095, 0.33), (0.055, 0.42), (0, 0.47)], "cherry", 14)
        mesh.ball((0, -0.1, 0.22), (0.052, 0.025, 0.052), "blue", n=10)
        for side in (-1, 1):
            mesh.ball((side * 0.13, 0, 0.08), (0.04, 0.025, 0.1), "cherry", (0, -side * 25, 0), 8)
    for level, colour in enumerate(("coral", "butter", "lime", "bloom")):
        mesh.ring((0.26, 0, 0.655 + level * 0.08), 0.135 - level * 0.028, 0.048, colour, n=14)
    mesh.ball((0.26, 0, 0.98), 0.055, "teal", n=10)
