"""The egg game's moving things: the catapult with its eggs, the ant that works it, and Plumo's basket."""
import numpy as np

from kit import nodes, outlines
from kit.export import export_glb
from kit.materials import material
from kit.maths import xyz
from kit.mesh import Mesh

AXLE_HEIGHT, ARM_LENGTH = 0.45, 0.85
LANDING = (0, -2.9, 0.02)


def build(out):
    for prop in (catapult, ant, basket):
        nodes.clear_scene()
        prop(material("Toy", gloss=0.45))
        export_glb(out / f"Eggs/{prop.__name__}.glb")


def egg(colour, band):
    mesh = Mesh()
    turn = np.linspace(0, np.pi, 11)
    profile = np.c_[0.2 * np.sin(turn) * (1 + 0.16 * np.cos(turn)), -0.26 * np.cos(turn)]
    mesh.lathe((0, 0, 0), profile, colour, 14)
    mesh.ring((0, 0, -0.03), 0.195, 0.028, band, n=14, sides=4)
    return mesh


def catapult(look):
    frame = Mesh()
    for side in (-1, 1):
        frame.box((side * 0.24, 0.1, 0.2), (0.11, 1.25, 0.14), "cocoa", 0.04)
        frame.box((side * 0.24, 0, 0.42), (0.1, 0.16, 0.5), "wood", 0.04)
        for y in (-0.36, 0.52):
            frame.ball((side * 0.34, y, 0.19), (0.06, 0.2, 0.2), "blue", n=14, square=0.8)
            frame.ball((side * 0.4, y, 0.19), 0.06, "butter", n=6)
    frame.rod([(-0.33, 0, AXLE_HEIGHT), (0.33, 0, AXLE_HEIGHT)], 0.06, "teal")
    frame.to_object("frame", look)

    arm = Mesh()
    arm.box((0, ARM_LENGTH / 2 - 0.2, 0), (0.12, ARM_LENGTH, 0.1), "butter", 0.04)
    arm.ball((0, -0.25, 0), 0.14, "plum", n=10)
    arm.lathe((0, ARM_LENGTH, -0.06), [(0, 0), (0.16, 0.03), (0.26, 0.18), (0.22, 0.19), (0, 0.08)], "teal", 14)
    arm.to_object("arm", look, (0, 0, AXLE_HEIGHT))

    carrier = nodes.empty("flight", (0, ARM_LENGTH, AXLE_HEIGHT + 0.26))
    egg("white", "blush").to_object("chickenEgg", look, parent=carrier, hidden=1)
    egg("#FFC21F", "cream").to_object("goldenEgg", material("Gold", gloss=1), parent=carrier, hidden=1)

    target = Mesh()
    target.ring((0, 0, 0.03), 0.42, 0.06, "cherry", n=20, sides=4)
    target.to_object("target", look, np.add(LANDING, (0, 0.25, 0)), hidden=1)
    splat = Mesh()
    splat.badge((0, 0, 0), outlines.star(0.5, 7, 0.3, 4), "white", 0.04, (-90, 0, 0))
    splat.ball((0, 0, 0.05), (0.18, 0.18, 0.11), "orange", n=10)
    splat.to_object("splat", look, LANDING, hidden=1)


def ant(look):
    mesh = Mesh()
    mesh.ball((0, 0.14, 0.2), (0.15, 0.2, 0.15), "cherry", n=10)
    mesh.ball((0, 0, 0.33), (0.1, 0.1, 0.13), "coral", n=8)
    mesh.ball((0, -0.02, 0.58), (0.2, 0.18, 0.18), "coral", n=12)
    smile = np.linspace(-1, 1, 5)
    mesh.rod(xyz(0.06 * smile, -0.19, 0.5 + 0.025 * smile ** 2), 0.012, "berry", 4)
    for side in (-1, 1):
        mesh.ball((side * 0.08, -0.16, 0.61), (0.06, 0.04, 0.07), "white", n=8)
        mesh.ball((side * 0.075, -0.19, 0.61), 0.033, "ink", n=6)
        mesh.rod([(side * 0.07, 0, 0.73), (side * 0.1, 0, 0.86), (side * 0.17, -0.03, 0.92)], 0.014, "berry", 4)
        mesh.ball((side * 0.18, -0.03, 0.93), 0.04, "butter", n=6)
        mesh.rod([(side * 0.06, 0, 0.24), (side * 0.1, -0.03, 0.03)], 0.025, "berry", 4)
        mesh.ball((side * 0.11, -0.06, 0.03), (0.055, 0.08, 0.04), "berry", n=6)
    body = mesh.to_object("body", look)
    for side, name in ((-1, "armR"), (1, "armL")):
        arm = Mesh()
        arm.rod([(0, 0, 0), (side * 0.16, -0.02, -0.1)], 0.022, "berry", 4)
        arm.ball((side * 0.18, -0.02, -0.11), 0.045, "cream", n=6)
        arm.to_object(name, look, (side * 0.08, 0, 0.39), parent=body)


def basket(look):
    mesh = Mesh()
    mesh.lathe((0, 0, 0), [(0, 0), (0.24, 0), (0.35, 0.22), (0.3, 0.22), (0, 0.1)], "honey", 16)
    for height, radius, colour in ((0.05, 0.27, "wood"), (0.14, 0.315, "wood"), (0.24, 0.34, "cream")):
        mesh.ring((0, 0, height), radius, 0.04, colour, n=16, sides=5)
    mesh.badge((0, -0.34, 0.14), outlines.heart(0.09), "blush")
    mesh.to_object("nest", look)
