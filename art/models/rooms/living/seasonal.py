"""Friendly Halloween props. They can all be hidden, so none leaves a shadow in the room's own light."""
import numpy as np

from kit import outlines
from kit.maths import around, bezier, xyz
from kit.mesh import Mesh
from kit.palette import blend
from kit.room import fittings
from kit.shapes import blob
from models.rooms import decor

THREAD_LENGTH = 3.0  # Long enough to stay out of the picture when the spider drops.


def pumpkin(room, name, parent, radius, on_floor=False):
    mesh = Mesh()
    lobes = abs(np.sin(4 * around(32) + np.pi / 2))
    body = blob((0, 0, 0), (1.12, 1.05, 0.88), n=32, square=0.9)[::2]
    body[..., :2] *= (0.9 + 0.1 * lobes)[:, None]
    with mesh.at((0, 0, radius * 0.86), scale=radius):
        mesh.add(body, blend("#F5762B", "#FFA842", lobes))
        mesh.rod(bezier([(0, 0, 0.75), (0, 0, 1.2), (0.25, 0, 1.28)], np.linspace(0, 1, 5)), [0.2, 0.14, 0.12, 0.11, 0],
                 "leaf", 6)
        mesh.ball((-0.33, -0.1, 0.92), (0.3, 0.18, 0.07), "lime", (0, 15, 20), 8)
        for side in (-1, 1):
            mesh.ball((side * 0.38, -0.93, 0.24), (0.14, 0.08, 0.18), "ink", n=10)
            mesh.ball((side * 0.38 - 0.04, -1.0, 0.31), 0.05, "white", n=6)
            mesh.ball((side * 0.68, -0.85, -0.04), (0.16, 0.06, 0.1), "blush", (0, 0, side * 30), 8)
        x, z = outlines.arch(0.27, -0.04, 0, 9)
        mesh.badge((0, -0.98, -0.08), (x, -z), "berry", 0.09)
        mesh.box((0.08, -1.07, -0.09), (0.12, 0.03, 0.11), "white", 0.01)
    node = room.prop(name, mesh, parent=parent, moves=True, collider="box")
    if on_floor:
        room.soft_shadow(node.parent, (0, 0, 0), (radius * 1.7, radius * 1.6))


def spider(room, parent):
    """A round, woolly one in yellow boots. Its pivot is its middle."""
    mesh = Mesh()
    mesh.ball((0, 0, 0), (0.18, 0.16, 0.165), "#6A4BB5", n=16)
    t = np.linspace(0, 1, 6)
    for side in (-1, 1):
        mesh.ball((side * 0.065, -0.135, 0.03), (0.056, 0.035, 0.064), "white", n=10)
        mesh.ball((side * 0.058, -0.164, 0.025), (0.03, 0.014, 0.036), "ink", n=8)
        mesh.ball((side * 0.115, -0.115, -0.05), (0.03, 0.015, 0.02), "blush", n=6)
        for x, z in ((0.33, 0.08), (0.34, -0.04), (0.29, -0.15), (0.19, -0.23)):
            mesh.rod(bezier([(side * 0.1, 0, z / 3), (side * x * 0.85, 0, z / 2 + 0.12), (side * x, 0, z)], t), 0.018,
                     "#6A4BB5", 4)
            mesh.ball((side * x, 0, z), 0.032, "butter", n=6)
    arc = np.linspace(-1, 1, 5)
    mesh.rod(xyz(0.04 * arc, -0.148, 0.02 * arc ** 2 - 0.075), 0.009, "white", 4)
    node = room.prop("spider", mesh, parent=parent, moves=True, collider="box")
    thread = Mesh()
    thread.rod([(0, 0, 0.15), (0, 0, THREAD_LENGTH)], 0.008, "white", 4)
    room.prop("thread", thread, parent=node, look=room.glow_material)


def flags(room, parent, at):
    """Bunting with a little ghost in the middle. It swings about the line between its ends."""
    mesh = Mesh()
    fittings.bunting(mesh, (-0.78, 0, 0), (0.72, -0.1, 0), 5, 0.2, 0.29, ("orange", "plum", "lime", "plum", "orange"))
    x, z = outlines.arch(0.12, -0.13, 0.03, 11)
    hem = np.linspace(-0.12, 0.12, 13)[1:-1]
    mesh.badge((-0.03, -0.08, -0.34), (np.r_[x, hem], np.r_[z, -0.13 - 0.04 * abs(np.sin((hem + 0.12) * 39))]), "white")
    decor.smile(mesh, (-0.03, -0.114, -0.31), 0.1)
    room.prop("flags", mesh, at, parent=parent, moves=True, collider="box")
