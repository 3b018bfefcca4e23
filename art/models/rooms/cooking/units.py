"""The kitchen's furniture. Each piece stands on the origin of the current block."""
import numpy as np

from kit import outlines
from kit.maths import around, xyz
from kit.palette import blend
from models.rooms import decor, fixtures

WORKTOP = 0.95
TABLE_TOP = 0.66
SCALLOPS = 30


def cupboards(mesh, doors):
    width = doors * 0.6
    mesh.box((0, 0, 0.46), (width, 0.6, 0.88), "coral", 0.06)
    mesh.box((0, -0.02, WORKTOP - 0.05), (width + 0.06, 0.68, 0.1), "cream", 0.045)
    for x in (np.arange(doors) - (doors - 1) / 2) * 0.6:
        mesh.badge((x, -0.3, 0.34), outlines.rounded_rectangle(0.5, 0.46, 0.08), "salmon", 0.04)
        mesh.badge((x, -0.3, 0.71), outlines.rounded_rectangle(0.5, 0.19, 0.06), "salmon", 0.04)
        mesh.decal((x, -0.343, 0.35), outlines.heart(0.09), "cream")
        mesh.ball((x, -0.36, 0.71), 0.04, "butter", n=8)


def stove(room):
    mesh = room.still
    mesh.box((0, 0, 0.5), (1.02, 0.72, 0.92), "cream", 0.13)
    mesh.box((0, 0, WORKTOP), (1.04, 0.72, 0.08), "teal", 0.04)
    mesh.badge((0, -0.36, 0.4), outlines.rounded_rectangle(0.82, 0.52, 0.13), "teal", 0.04)
    x, z = outlines.rounded_rectangle(0.62, 0.3, 0.1)
    room.glow.add(xyz(np.outer((1, 0), x), -0.405, np.outer((1, 0), z) + 0.37), blend("orange", "lamp", [[0], [1]]))
    room.glow.decal((0, -0.41, 0.31), outlines.arch(0.17, 0, 0) * [[1], [0.7]], "wood")
    room.glow.decal((0, -0.415, 0.3), outlines.rounded_rectangle(0.42, 0.05, 0.02), "cocoa")
    mesh.box((0, -0.44, 0.6), (0.56, 0.05, 0.05), "butter", 0.024)
    for x, colour in zip((-0.3, -0.1, 0.1, 0.3), ("coral", "butter", "sky", "bloom")):
        mesh.ball((x, -0.37, 0.78), (0.055, 0.04, 0.055), colour, n=10)
    with mesh.at((-0.2, -0.05, WORKTOP + 0.04)):
        stew_pot(mesh)
    with mesh.at((0.29, -0.08, WORKTOP + 0.04)):
        kettle(mesh)


def stew_pot(mesh):
    mesh.lathe((0, 0, 0), [(0.16, 0), (0.21, 0.05), (0.21, 0.24)], "cherry", 16)
    mesh.lathe((0, 0, 0.23), [(0.21, 0), (0.23, 0.02), (0.17, 0.07), (0, 0.1)], "cream", 16)
    mesh.ball((0, 0, 0.35), 0.04, "butter", n=8)
    for x in (-0.11, 0, 0.11):
        mesh.ball((x, -np.sqrt(0.205 ** 2 - x * x), 0.13), (0.03, 0.014, 0.03), "white", n=8)
    for side in (-1, 1):
        mesh.ring((side * 0.23, 0, 0.18), 0.045, 0.016, "cream", n=8, sides=4)


def kettle(mesh):
    mesh.ball((0, 0, 0.11), (0.15, 0.15, 0.13), "butter", n=14)
    mesh.ring((0, 0, 0.23), 0.1, 0.018, "teal", (90, 0, 0), 14)
    mesh.rod([(0.1, 0, 0.08), (0.19, 0, 0.13), (0.22, 0, 0.22)], (0.05, 0.032, 0.022), "butter")


def utensil_rail(mesh):
    """Hangs on a wall."""
    mesh.box((0, -0.04, 0), (0.95, 0.05, 0.05), "wood", 0.024)
    for x, radius, colour in ((-0.33, 0.06, "teal"), (-0.13, 0.05, "bloom"), (0.07, 0.06, "coral"), (0.32, 0.12, "blue")):
        mesh.rod([(x, -0.07, 0.02), (x, -0.05, -0.2)], 0.017, colour, 6)
        mesh.ball((x, -0.05, -0.25), (radius, 0.03, max(radius, 0.08)), colour)


def fruit_bowl(mesh, at):
    with mesh.at(at):
        mesh.lathe((0, 0, 0), [(0.1, 0), (0.08, 0.03), (0.18, 0.08), (0.23, 0.17), (0.2, 0.17), (0, 0.1)], "sky", 16)
        for x, y, z, colour in ((-0.11, 0, 0.2, "cherry"), (0.11, 0, 0.2, "orange"), (0, -0.09, 0.19, "lime"),
                                (0, 0.02, 0.29, "butter")):
            mesh.ball((x, y, z), 0.085, colour, n=10)


def table(mesh, cloth):
    """An oval under a scalloped cloth, whose top goes into the surface `cloth`."""
    edge = outlines.rounded_rectangle(2.2, 0.8, 0.34, 10)
    edge = np.c_[edge, edge[:, 0]]
    walked = np.r_[0, np.hypot(*np.diff(edge)).cumsum()]
    angle = around(SCALLOPS * 6)
    x, y = (np.interp(angle, walked / walked[-1] * 2 * np.pi, row / row.max()) for row in edge)

    def rim(grow, z):
        return xyz((1.1 + grow) * x, (0.4 + grow) * y, TABLE_TOP + z)

    cloth.add([rim(0, 0), rim(0, 0) * (0, 0, 1)], "white")
    scallop = abs(np.sin(angle * SCALLOPS / 2))
    mesh.add([rim(0.056, -0.16 - 0.06 * scallop), rim(0.05, -0.1)], "cream")
    mesh.add([rim(0.062, -0.12 - 0.06 * scallop), rim(0.055, -0.06), rim(0.035, -0.015), rim(0, 0)], "coral")
    for foot_x, foot_y in ((-0.85, -0.2), (0.85, -0.2), (-0.85, 0.2), (0.85, 0.2)):
        mesh.lathe((foot_x, foot_y, 0), [(0.05, 0), (0.09, 0.3), (0.07, TABLE_TOP - 0.05)], "cream", 10)


def plate(mesh, colour):
    mesh.lathe((0, 0, 0), [(0.17, 0), (0.25, 0.025), (0.262, 0.04), (0.25, 0.052), (0.205, 0.042)], colour, 32)
    mesh.lathe((0, 0, 0), [(0.205, 0.042), (0.17, 0.022), (0, 0.02)], "white", 32)


def groceries(mesh):
    """A basket with a loaf, a leek and carrots."""
    mesh.lathe((0, 0, 0), [(0.22, 0), (0.3, 0.34), (0, 0.3)], "honey", 16)
    for level in range(4):
        mesh.ring((0, 0, 0.05 + 0.095 * level), 0.225 + 0.024 * level, 0.04, ("oak", "honey")[level % 2], n=16, sides=5)
    mesh.ball((-0.13, 0.08, 0.5), (0.08, 0.07, 0.3), "#F2B868", (0, -18, 0))
    for x, y, colour in ((-0.1, -0.12, "cherry"), (0.08, -0.14, "lime"), (0.17, 0.02, "orange")):
        mesh.ball((x, y, 0.39), 0.1, colour, n=10)
    for lean in (0, 18, 36):
        mesh.ball((0.04 + lean * 0.004, 0.1, 0.54), (0.05, 0.03, 0.2), "leaf", (0, lean, 0), 8)


def jar_shelf(mesh, at, colours):
    decor.shelf(mesh, at, 0.23 * len(colours) + 0.08)
    for index, colour in enumerate(colours):
        x = (index - (len(colours) - 1) / 2) * 0.23
        fixtures.jar(mesh, np.add(at, (x, -0.15, 0)), 0.2 + 0.06 * (index % 2), colour)
