"""The block breaker's playroom: a big toy box on its side, with Plumo's tower at its open end.

It is modelled upright about the middle line of the field; the game lays it on its back under the camera.
"""
import numpy as np

from kit import outlines
from kit.maths import xyz
from kit.mesh import Mesh
from kit.room import fittings, patterns
from kit.room.builder import Room
from kit.room.view import View
from models.rooms import decor

VIEW = View(at=(-8.7, -9.6, 0), tilt=0, fov=77)
FAR_END, OPEN_END, HALF_HEIGHT = -14.7, -4.0, 3.15  # The inside of the box.
RAIL, FELT_Y, WALL_Y, FLOOR = 0.4, 0.2, 1.6, -3.85
PADDLE_X = -4.8  # On a wide screen. The tower moves with the paddle.
BEADS = ("butter", "cream", "sky", "cream", "lime", "cream")


def build(out):
    room = Room("playroom", VIEW)
    walls(room)
    toy_box(room)
    toys(room.still)
    mount = room.prop("tower", tower(), (PADDLE_X, 0, 0))
    room.anchor("petAnchor", (PADDLE_X + 1.75, -1.0, -1.5), (6, 0, -24), parent=mount)
    room.daylight(sun=1.5, towards_sun=(-1.0, -3.4, 2.2))
    room.finish(out)


def walls(room):
    boards = room.surface("floor", patterns.floorboards(), 5)
    dots = [(0.25, 0.25), (0.75, 0.75)]
    paper = room.surface("paper", patterns.printed(patterns.stripes("wall", "stripe"), outlines.heart(0.05), dots, "rose"), 2.2)
    boards.add(xyz(np.array([-22, 8]), np.array([[-2.5], [WALL_Y]]), FLOOR), "white", wrap=False)
    paper.panel(-22, 8, -1.6, 5.6, "white", WALL_Y)
    for x in np.arange(-21.6, 8, 0.8):
        room.still.box((x, WALL_Y, -2.7), (0.8, 0.14, 2.4), "mint", 0.025)
    for z, height in ((-1.5, 0.2), (FLOOR + 0.16, 0.34)):
        room.still.box((-7, WALL_Y - 0.08, z), (30, 0.2, height), "cream", 0.06)
    for x in (-21.5, -17.5, -3.2, 0.8):  # None behind the display.
        fittings.bunting(room.still, (x, WALL_Y - 0.1, 5.0), (x + 4, WALL_Y - 0.1, 5.0), 7, 0.3, 0.48)


def starry_felt():
    felt = patterns.printed(patterns.plain("#5A4BB4"), outlines.star(0.055), [(0.25, 0.25), (0.75, 0.75)], "#6A5CC6")
    return patterns.printed(felt, outlines.disc(0.014), [(0.75, 0.25), (0.25, 0.75)], "#8578DA")


def toy_box(room):
    mesh, middle, length = room.still, (FAR_END - RAIL + OPEN_END) / 2, OPEN_END - FAR_END + RAIL
    room.surface("felt", starry_felt(), 2.1).panel(FAR_END - 0.1, OPEN_END, -HALF_HEIGHT - 0.1, HALF_HEIGHT + 0.1, "white", FELT_Y)
    rail_z, end_x = HALF_HEIGHT + RAIL / 2, FAR_END - RAIL / 2
    mesh.box((end_x, 0.35, 0), (RAIL, 1.3, 2 * rail_z), "coral", 0.14)
    for i, z in enumerate(np.linspace(-2.6, 2.6, 9)):
        mesh.ball((end_x, -0.3, z), (0.1, 0.06, 0.1), BEADS[i % 6], n=10)
    for side in (-1, 1):
        mesh.box((middle, 0.35, side * rail_z), (length, 1.3, RAIL), "coral", 0.14)
        for i, x in enumerate(np.arange(FAR_END + 0.6, OPEN_END, 0.65)):
            mesh.ball((x, -0.3, side * rail_z), (0.1, 0.06, 0.1), BEADS[i % 6], n=10)
        mesh.box((end_x, 0.3, side * rail_z), (0.62, 1.4, 0.62), "butter", 0.18)
        mesh.badge((end_x, -0.4, side * rail_z), outlines.star(0.2), "cream", 0.05)
    for x in (-13.8, -10.7, -7.6):
        mesh.ball((x, 0.1, FLOOR + 0.18), (0.38, 0.38, 0.22), "butter", n=14)


def toys(mesh):
    """What wide screens see beside the box."""
    for x, z, colour, sign in ((-16.35, 0, "sky", outlines.star(0.3)), (-17.4, 0, "butter", outlines.heart(0.26)),
                               (-16.6, 1, "blush", outlines.disc(0.24)), (1.9, 0, "lilac", outlines.star(0.3))):
        mesh.box((x, 0.7, FLOOR + 0.48 + 0.96 * z), (0.96, 0.96, 0.96), colour, 0.12)
        mesh.badge((x, 0.22, FLOOR + 0.48 + 0.96 * z), sign, "cream", 0.04)
    for i, colour in enumerate(("coral", "orange", "butter", "lime", "sky")):
        mesh.ring((0.3, 0.4, FLOOR + 0.18 + 0.32 * i), 0.62 - 0.1 * i, 0.19, colour, sides=10)
    mesh.ball((0.3, 0.4, FLOOR + 1.8), 0.24, "bloom", n=16)
    for x, z, colour in ((-16.3, 1.0, "teal"), (-17.0, 1.9, "butter"), (-17.5, 0.6, "blush")):
        mesh.rod([(-16.6, 0.7, FLOOR + 1.9), (x, 0.8, z)], 0.014, "cream", 4)
        mesh.ball((x, 0.8, z), (0.48, 0.48, 0.58), colour, n=22)
    with mesh.at((1.2, WALL_Y, 1.3), scale=2.2):
        decor.framed(mesh, (0, 0, 0), 0.6, "teal", outlines.star(0.18), "butter")


def tower():
    """Its origin is level with the paddle. A lost ball rolls in behind it."""
    mesh = Mesh()
    with mesh.at((1.95, -0.45, 0)):
        mesh.box((0, 0.45, FLOOR / 2 + 1.05), (2.4, 1.0, 2.1 - FLOOR), "sky", 0.16)
        for x, z in ((-0.8, -2.3), (0.85, -2.6), (-0.85, -3.2), (0.8, 1.65), (-0.85, 1.5)):
            mesh.box((x, -0.05, z), (0.42, 0.08, 0.22), "#C6ECFF", 0.04)
        mesh.box((0, 0.4, 2.2), (2.6, 1.2, 0.34), "cream", 0.12)
        mesh.box((0, 0.5, 2.95), (2.4, 0.9, 1.4), "blush", 0.3)
        for x in np.linspace(-1.04, 1.04, 5):
            mesh.badge((x, -0.2, 2.1), outlines.disc(0.26, 0.3), "butter" if round(x / 0.52) % 2 else "coral", 0.05)
        mesh.badge((0, 0.04, 2.95), outlines.star(0.38), "butter", 0.1)
        for radius, base, spring, colour in ((0.92, -1.5, 0.4, "lamp"), (0.42, FLOOR, -3.05, "plum")):
            x, z = outlines.arch(radius, base, spring)
            mesh.badge((0, -0.05, 0), (x, z), colour, 0.02)
            mesh.rod(xyz(x, -0.08, z), 0.08, "cream")
        mesh.badge((0, -0.08, -3.1), outlines.heart(0.16), "blush")
        with mesh.at((-0.05, -0.35, -1.5), scale=(1, 0.75, 1)):
            mesh.lathe((0, 0, 0), [(0.2, -0.75), (0.8, -0.5), (1.0, -0.1)], "teal", 28)
            mesh.lathe((0, 0, 0), [(1.0, 0), (0, 0)], "#E9C9B4", 28)
            mesh.ring((0, 0, -0.06), 1.02, 0.1, "butter", n=28, sides=8)
    return mesh
