"""What the player washes Plumo with."""
import numpy as np

from kit import outlines
from kit.maths import around, bezier
from kit.mesh import Mesh
from models.rooms import decor

SHOWER_TILT = 34  # Towards the camera, so that its holes show.


def sponge():
    """A plump star with a crown of foam, about its middle."""
    mesh = Mesh()
    x, z = outlines.star(0.27, 5, 0.27, 8)
    for heading in (0, 180):
        with mesh.at(rot=(0, 0, heading)):
            swell = ((1, 0), (0.96, -0.05), (0.84, -0.09), (0.6, -0.11), (0, -0.115))
            mesh.add([np.c_[x * scale, np.full_like(x, y), z * scale] for scale, y in swell], "#FFC93F")
    decor.smile(mesh, (0, -0.12, 0), 0.125)
    for angle in around(5):
        mesh.ball((-0.185 * np.sin(angle), -0.094, 0.185 * np.cos(angle)), (0.02, 0.012, 0.02), "#F09A2E", n=8)
    for at, radius in (((0.13, -0.03, 0.19), 0.065), ((0.21, -0.03, 0.17), 0.048), ((0.18, -0.03, 0.27), 0.036)):
        mesh.ball(at, radius, "white")
    return mesh


def tooth_brush():
    """Its origin is among the bristles, and its handle runs to the right."""
    mesh = Mesh()
    spine = bezier([(-0.1, 0, -0.07), (0.15, 0, -0.09), (0.3, 0, -0.02), (0.56, 0, -0.08)], np.linspace(0, 1, 12))
    mesh.rod(spine, (0.03, 0.032, 0.03, 0.028, 0.03, 0.042, 0.054, 0.06, 0.062, 0.06, 0.056, 0.05), "cherry", 12)
    mesh.ball(spine[-1], 0.051, "cherry")
    for index in (7, 8, 9):
        mesh.ring(spine[index], 0.056, 0.013, "cream", (0, 90, 0), 12, 4)
    mesh.box((0, 0, -0.072), (0.27, 0.09, 0.065), "cherry", 0.03)
    for index, x in enumerate(np.linspace(-0.09, 0.09, 5)):
        mesh.box((x, 0, 0), (0.046, 0.07, 0.11), ("white", "sky")[index % 2], 0.015)
    for index, x in enumerate((-0.07, 0, 0.07)):
        mesh.ball((x, 0, 0.075), (0.055, 0.04, 0.038), ("teal", "aqua")[index % 2], (0, -25, 0))
    mesh.ball((0.115, 0, 0.11), (0.04, 0.02, 0.016), "teal", (0, -50, 0), 8)
    return mesh


def shower():
    """A flower on a hose from the ceiling. The water leaves at its origin."""
    mesh = Mesh()
    mesh.rod(bezier([(0, 0.05, 0.1), (0, 0.2, 0.4), (0, 0.2, 1.8)], np.linspace(0, 1, 8)), 0.04, "teal")
    with mesh.at(rot=(-SHOWER_TILT, 0, 0)):
        mesh.lathe((0, 0, 0), [(0, -0.02), (0.2, -0.01), (0.24, 0.03)], "#FFF0A0")
        mesh.lathe((0, 0, 0), [(0.24, 0.03), (0.2, 0.11), (0.07, 0.18), (0.04, 0.24)], "teal")
        for angle in around(10):
            mesh.ball((0.3 * np.cos(angle), 0.3 * np.sin(angle), 0.02), (0.13, 0.095, 0.035),
                      "#FFC2DA", (0, 0, np.degrees(angle)), 10)
            for reach in (0.08, 0.16):
                mesh.ball((reach * np.cos(angle), reach * np.sin(angle), -0.015), 0.014, "teal_deep", n=6)
    return mesh
