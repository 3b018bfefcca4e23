"""The bedroom's lights."""
import numpy as np

from kit import outlines
from kit.maths import around
from kit.mesh import Mesh
from kit.palette import blend
from models.rooms import decor

TABLE_HEIGHT = 0.74


def bedside_pair(room, x, y):
    """Two lamps at +-`x`. Their hot spots are both `sleepButtons`, and `lampGlow` is their halos."""
    for side, colour in ((-1, "blush"), (1, "teal")):
        with room.at((side * x, y, 0), -side * 12):
            _bedside_lamp(room, colour)
    spots = [((side * x, y, TABLE_HEIGHT + 0.58), 0.85, "#FFD98F") for side in (-1, 1)]
    decor.halos(room, "lampGlow", spots, decor.halo_material(0))


def _bedside_lamp(room, colour):
    mesh = room.still
    mesh.box((0, 0, 0.42), (0.68, 0.54, 0.54), "cream", 0.08)
    mesh.box((0, 0, TABLE_HEIGHT - 0.04), (0.78, 0.62, 0.08), "oak", 0.038)
    decor.legs(mesh, 0.24, 0.17, 0.17)
    for z in (0.3, 0.54):
        mesh.badge((0, -0.265, z), outlines.rounded_rectangle(0.52, 0.2, 0.05), "sky", 0.035)
        mesh.ball((0, -0.32, z), 0.036, "butter", n=8)
    with room.at((0, 0, TABLE_HEIGHT)):
        foot = [(0.1, 0), (0.16, 0.06), (0.175, 0.14), (0.13, 0.23), (0.04, 0.29), (0.03, 0.4)]
        mesh.lathe((0, 0, 0), foot, colour, 18)
        shade = [(0.34, 0.38), (0.335, 0.46), (0.285, 0.62), (0.2, 0.75), (0.1, 0.81), (0, 0.82)]
        warmth = np.array([0.35, 0, 0.1, 0.6, 0.9, 1])[:, None]
        room.glow.lathe((0, 0, 0), shade, blend("#FFF6C4", "#FFBE6E", warmth), 24)
        room.glow.decal((0, -0.325, 0.58), outlines.star(0.075), "#FFB45C", (-19, 0, 0))
        mesh.ring((0, 0, 0.38), 0.34, 0.024, colour, n=24, sides=4)
        mesh.ball((0, 0, 0.85), 0.045, colour, n=8)
        for angle in around(14):
            mesh.ball((0.34 * np.cos(angle), 0.34 * np.sin(angle), 0.325), 0.03, "cream", n=6)
        room.lamp((0, 0, 0.6), 11, "#FFC985", 0.12)
        room.lamp((0, 0.7, 0.75), 17, "#FFC070", 0.3)
        room.hot_spot("sleepButtons", (0, 0, 0.42), (0.78, 0.7, 0.94))


def night_light(room):
    """A drowsy star on a cloud. `nightLightGlow`, hidden at first, is the same star lit up, with its halo."""
    for x, y, radius in ((-0.19, 0, 0.13), (0, -0.03, 0.17), (0.2, 0, 0.12)):
        room.still.ball((x, y, radius * 0.75), (radius * 1.15, radius, radius * 0.85), "white", n=14)
    middle = (0, 0, 0.46)
    node = room.prop("nightLight", _star("#FFE078", 1), middle, shadow=True, moves=True)
    lit = room.prop("nightLightGlow", _star("#FFF7BE", 1.04), np.add(middle, (0, -0.02, 0)), parent=node,
                    look=room.glow_material, hidden=1)
    decor.halos(room, "halo", [((0, 0.03, 0), 0.62, "#FFEFA8")], decor.halo_material(0), at=middle, parent=lit)


def _star(colour, scale):
    mesh = Mesh()
    with mesh.at(rot=(-8, 8, 0), scale=scale):
        mesh.badge((0, 0.05, 0), outlines.star(0.26, depth=0.38, n=8), colour, 0.12)
        decor.smile(mesh, (0, -0.074, 0), 0.125, asleep=True)
    return mesh
