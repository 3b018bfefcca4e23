"""The guitar show's set on the living room's rug: two toy amplifiers beside Plumo and stage lights in front."""
import numpy as np

from kit import nodes, outlines
from kit.export import export_glb
from kit.materials import material
from kit.mesh import Mesh
from models.rooms.living_room import RUG_TOP
from models.toys.forms import FACING_FRONT, SIDES, block, puck, spot, stick

AMPLIFIER_X, AMPLIFIER_Y = 1.3, 0.25
LIGHTS = ((-0.95, -0.95, "blush"), (-0.35, -1.1, "butter"), (0.35, -1.1, "aqua"), (0.95, -0.95, "bloom"))


def build(out):
    nodes.clear_scene()
    mesh = Mesh()
    for side in SIDES:
        with mesh.at((side * AMPLIFIER_X, AMPLIFIER_Y, RUG_TOP), (0, 0, -side * 14)):
            amplifier(mesh)
    for x, y, colour in LIGHTS:
        with mesh.at((x, y, RUG_TOP), (0, 0, np.degrees(np.arctan2(x, -y)) * 0.8)):
            stage_light(mesh, colour)
    mesh.to_object("guitar", material("Toy", gloss=0.45))
    export_glb(out / "MicroGames/stage.glb")


def amplifier(mesh):
    """A speaker cabinet standing on its origin, its grille facing -Y."""
    block(mesh, (0, 0, 0.34), (0.56, 0.4, 0.64), "plum", 0.07, steps=2)
    mesh.badge((0, -0.2, 0.3), outlines.rounded_rectangle(0.46, 0.46, 0.08, 2), "ink", 0.02)
    for z, radius in ((0.2, 0.13), (0.44, 0.09)):
        puck(mesh, (0, -0.22, z), radius, 0.03, "bloom", FACING_FRONT, 18)
        spot(mesh, (0, -0.237, z), radius * 0.4, "plum_deep", n=12)
    for x in (-0.16, 0, 0.16):
        mesh.ball((x, -0.18, 0.62), 0.025, "butter", n=6)


def stage_light(mesh, colour):
    """A little floor can tipped up towards Plumo, with a glowing lens."""
    stick(mesh, [(0, 0, 0), (0, 0, 0.08)], 0.05, "ink", 8)
    with mesh.at((0, 0, 0.14), (-35, 0, 0)):
        mesh.lathe((0, 0, 0), [(0.05, -0.08), (0.08, -0.06), (0.09, 0.06), (0.08, 0.08), (0, 0.08)], "night", 12,
                   (-90, 0, 0))
        mesh.decal((0, 0.081, 0), outlines.disc(0.07, n=12), colour, (0, 0, 180))
