"""The closet with the toilet. The origin of the current block is the middle of its threshold."""
import numpy as np

from kit import outlines
from kit.materials import material
from kit.maths import xyz
from kit.mesh import Mesh
from kit.palette import blend
from kit.room import fittings
from models.rooms import decor, fixtures

DOOR_RADIUS, DOOR_SPRING = 0.68, 1.5
DOOR_COLOUR = "#FF9FB8"
INSIDE = [(-0.8, 0.02), (-0.8, 2.4), (1.75, 2.4), (1.75, 0.02)]


def closet(room, paper, tiles):
    x, z = outlines.arch(DOOR_RADIUS, 0, DOOR_SPRING)
    room.still.rod(xyz(x * 1.04, -0.02, z * 1.01), 0.09, "cream", 10)
    paper.add([xyz(x, 0, z)[::-1][1:-1], xyz(x, 0, fittings.WALL_HEIGHT)[::-1][1:-1]], "white", wrap=False)
    room.prop("toiletDoor", door(), (DOOR_RADIUS, -0.06, 0), moves=True, look=material("Paint", gloss=0.2),
              collider="box")
    for wall in zip(INSIDE[1:], INSIDE[2:]):
        with room.along(*wall) as length:
            tiles.panel(-length / 2, length / 2, 0, 1.2, "white")
            room.still.panel(-length / 2, length / 2, 1.2, 2.7, "#FFE9A8")
            fittings.moulding(room.still, length, 1.2, 0.1, "cream", 0.06)
    with room.at((0.7, 1.95, 0)) as mesh:
        toilet(mesh)
        decor.framed(mesh, (0, 0.44, 1.72), 0.45, "teal", outlines.star(0.15), "coral")
    room.lamp((0.4, 0.7, 1.6), 46, "#FFF0DC", 0.3)


def door():
    """Its hinge is the origin."""
    mesh = Mesh()
    x, z = outlines.arch(DOOR_RADIUS, 0, DOOR_SPRING)
    for heading in (0, 180):
        with mesh.at((-DOOR_RADIUS, 0, 0), (0, 0, heading)):
            mesh.badge((0, 0, 1), (x, z - 1), DOOR_COLOUR, 0.045)
            mesh.badge((0, -0.045, 0.52), outlines.rounded_rectangle(0.84, 0.6, 0.12), blend(DOOR_COLOUR, "white", 0.25))
            mesh.decal((0, -0.078, 0.54), outlines.heart(0.13), "cream")
            mesh.ball((0.48 if heading else -0.48, -0.11, 1), 0.08, "butter")
    with mesh.at((-DOOR_RADIUS, -0.045, 1.5)):
        mesh.badge((0, 0, 0), outlines.disc(0.36, n=28), "cream")
        mesh.ring((0, -0.03, 0), 0.37, 0.028, blend(DOOR_COLOUR, "white", 0.35), (90, 0, 0), 28)
        x, z = outlines.arch(0.17, -0.02, 0, 11)
        mesh.badge((0.02, -0.04, -0.04), (x, -0.75 * z), "blue", 0.025)
        mesh.badge((0, -0.03, -0.18), outlines.rounded_rectangle(0.2, 0.12, 0.04), "blue", 0.02)
        mesh.badge((-0.11, -0.03, 0.12), outlines.rounded_rectangle(0.15, 0.24, 0.04), "blue", 0.025)
        mesh.box((0.02, -0.06, -0.005), (0.41, 0.04, 0.05), "sky", 0.02)
    return mesh


def toilet(mesh):
    mesh.lathe((0, -0.1, 0), [(0.24, 0), (0.22, 0.06), (0.17, 0.16), (0.3, 0.3), (0.35, 0.46), (0.25, 0.46)], "white")
    mesh.lathe((0, -0.1, 0), [(0.26, 0.46), (0, 0.44)], "sky")
    mesh.ring((0, -0.1, 0.5), 0.29, 0.065, "teal", sides=8)
    mesh.box((0, 0.32, 0.78), (0.7, 0.26, 0.7), "white", 0.1)
    mesh.box((0, 0.32, 1.13), (0.76, 0.3, 0.09), "teal", 0.04)
    decor.smile(mesh, (0, 0.18, 0.86), 0.2)
    mesh.lathe((-0.16, 0.3, 1.17), [(0.09, 0), (0.09, 0.17), (0.03, 0.17), (0.03, 0.1)], "rose", 12)
    fixtures.potted_plant(mesh, (0.2, 0.3, 1.17), 0.3, "butter")
