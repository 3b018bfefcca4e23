"""Things to do that the game can hide, so that none of them leaves a shadow in the room's own light."""
import numpy as np

from kit import outlines
from kit.maths import around, xyz
from kit.mesh import Mesh
from kit.palette import blend
from kit.room import fittings
from models.rooms import decor

WHEEL_COLOURS = ("coral", "butter", "teal", "bloom", "blush", "lime", "blue", "orange")


def easel(room):
    mesh = Mesh()
    for side in (-1, 1):
        mesh.box((side * 0.27, 0, 0.72), (0.08, 0.07, 1.5), "wood", 0.024, (-9, -side * 9, 0))
    mesh.box((0, 0.36, 0.68), (0.07, 0.07, 1.42), "wood", 0.024, (20, 0, 0))
    mesh.box((0, -0.12, 0.54), (0.92, 0.22, 0.07), "wood", 0.03)
    with mesh.at((0, -0.04, 0.96), (-8, 0, 0)):
        mesh.box((0, 0, 0), (0.8, 0.06, 0.76), "white", 0.028)
        t = np.linspace(0, 1, 6)
        mesh.rod(xyz(0.04 * np.sin(t * 3), -0.032, -0.3 + 0.3 * t), 0.018, "leaf", 4)
        mesh.badge((0.13, -0.03, -0.18), outlines.disc(0.09, 0.04, 10), "leaf", 0.012, (0, -25, 0))
        decor.flower(mesh, (0, -0.04, 0.1), 0.21, "blush")
        mesh.decal((-0.28, -0.033, 0.26), outlines.star(0.065, n=4), "sky")
    for x, colour in ((-0.34, "teal"), (-0.2, "butter"), (0.33, "plum")):
        mesh.lathe((x, -0.17, 0.57), [(0.05, 0), (0.058, 0.09), (0.04, 0.105), (0, 0.11)], colour, 10)
    node = room.prop("malbert", mesh, collider="box")
    room.soft_shadow(node, (0, 0.18, 0), (0.7, 0.62))


def wheel_basket(room):
    """A picnic basket that holds a little prize wheel."""
    mesh = Mesh()
    height = np.linspace(0, 1, 7)
    weave = np.add.outer(np.arange(7), np.arange(24) // 2) % 2
    with mesh.at(scale=(1, 0.72, 1)):
        mesh.lathe((0, 0, 0), np.c_[0.24 + 0.11 * height ** 0.55, 0.3 * height], blend("wood", "#F7CF8E", weave), 24)
        mesh.ring((0, 0, 0.31), 0.35, 0.04, "oak", n=24)
        mesh.lathe((0, 0, 0.3), [(0.34, 0), (0.2, 0.04), (0, 0.04)], "rose", 16)
    for side in (-1, 1):
        mesh.ball((side * 0.085, -0.28, 0.24), (0.085, 0.03, 0.06), "teal", (0, -side * 15, 0), 10)
    mesh.ball((0, -0.3, 0.23), 0.038, "aqua", n=8)
    for x, y, tilt in ((-0.22, -0.1, -20), (0.22, -0.11, 25)):
        mesh.badge((x, y, 0.39), outlines.disc(0.075, n=12), "butter", 0.03, (-15, 0, tilt))
    with mesh.at((0, 0.03, 0.68), (-8, 0, 0)):
        prize_wheel(mesh, 0.33)
    node = room.prop("fortuneWheelBacket", mesh, collider="box")
    room.soft_shadow(node, (0, 0.03, 0), (0.56, 0.46))


def prize_wheel(mesh, radius):
    step = 2 * np.pi / len(WHEEL_COLOURS)
    for start, colour in zip(around(len(WHEEL_COLOURS)) + step / 2, WHEEL_COLOURS):
        angle, reach = np.linspace(start, start + step, 4), np.array([[radius], [0]])
        mesh.add(xyz(reach * np.cos(angle), -0.01, reach * np.sin(angle)), colour, wrap=False)
        mesh.ball((radius * np.cos(start), -0.035, radius * np.sin(start)), 0.022, "butter", n=6)
    mesh.decal((0, 0.01, 0), outlines.disc(radius), "cream", (0, 0, 180))
    mesh.ring((0, 0, 0), radius, 0.036, "cream", (90, 0, 0), 28)
    mesh.badge((0, -0.01, 0), outlines.disc(0.1, n=14), "cream")
    mesh.badge((0, -0.04, 0), outlines.star(0.08, n=4), "orange", 0.02)
    mesh.badge((0, -0.04, radius + 0.01), outlines.drop(0.075, 12), "cherry", 0.03, (0, 180, 0))


def notice_board(room, at):
    """A cork board with pinned notes, ticked off with stars."""
    mesh = Mesh()
    fittings.picture_frame(mesh, (0, 0, 0), 1.12, 0.84, "teal", "#DDA46E")
    for x, z, lean, paper, pin in ((-0.33, 0.04, -6, "white", "cherry"), (0, -0.06, 3, "lamp", "blue"),
                                   (0.33, 0.06, 7, "#DDF7EC", "plum")):
        with mesh.at((x, -0.037, z), (0, lean, 0)):
            mesh.badge((0, 0, 0), outlines.rounded_rectangle(0.28, 0.44, 0.025, 1), paper, 0.012)
            mesh.ball((0, -0.025, 0.2), 0.03, pin, n=8)
            for row in (0.09, -0.02, -0.13):
                mesh.decal((-0.075, -0.015, row), outlines.star(0.04, n=2), "orange")
                mesh.decal((0.04, -0.015, row), outlines.rounded_rectangle(0.13, 0.024, 0.01, 1), "lilac")
    mesh.badge((0, -0.06, 0.45), outlines.star(0.13), "butter", 0.05)
    room.prop("noticeBoard", mesh, at, collider="box")
