"""A low, round nest of cushions about the origin. Only the pillow lies in the disc where Plumo sleeps."""
import numpy as np

from kit import outlines
from kit.maths import around, ease, turn
from kit.palette import blend
from kit.shapes import lathe

MATTRESS_TOP = 0.36
RADIUS = 1.3
PATCHES = ("rose", "cream", "mint", "lamp")


def nest(mesh):
    mesh.lathe((0, 0, 0), [(RADIUS - 0.1, 0.03), (RADIUS, 0.08), (RADIUS, 0.25)], "cream", 40)
    quilt(mesh)
    headboard(mesh)
    with mesh.at((-0.68, -0.02, MATTRESS_TOP + 0.05), (0, 14, -6)):
        mesh.ball((0, 0, 0), (0.32, 0.5, 0.12), "white", n=24, square=0.62)
        frill = lathe([(1.1, 0), (0.8, 0.02)], 72)
        frill = np.sign(frill) * abs(frill) ** (0.62, 0.62, 1) * (0.34, 0.51, 1)
        frill[0, :, :2] *= 1 + 0.08 * abs(np.sin(9 * around(72)))[:, None]
        mesh.add(frill, "sky")
        mesh.decal((0, 0, 0.122), outlines.star(0.15), "butter", (-90, 0, 0))
    mesh.badge((1.12, 0.55, MATTRESS_TOP + 0.2), outlines.star(0.25, depth=0.36), "butter", 0.13, (-18, 12, -42))


def quilt(mesh):
    """Padded wedges round a plain middle, each ending in a scallop that hangs over the side."""
    count, steps = 20, 6
    top = MATTRESS_TOP
    cloth = lathe([(RADIUS + 0.05, top - 0.15), (RADIUS + 0.065, top - 0.11), (RADIUS + 0.04, top - 0.05),
                   (RADIUS - 0.04, top - 0.015), (RADIUS - 0.2, top - 0.015), (0.86, top - 0.005)], count * steps)
    puff = abs(np.sin(around(count * steps) * count / 2)) ** 0.7
    cloth[0, :, 2] -= 0.1 * puff
    cloth[1:3, :, :2] *= 1 + 0.018 * puff[:, None]
    cloth[2:5, :, 2] += 0.025 * puff
    for wedge in range(count):
        columns = np.arange(wedge * steps, (wedge + 1) * steps + 1) % (count * steps)
        mesh.add(cloth[:, columns], PATCHES[wedge % len(PATCHES)], wrap=False)
    mesh.lathe((0, 0, top), [(0.87, 0), (0, 0)], "cream", 40)
    mesh.ring((0, 0, top - 0.003), 0.87, 0.018, "blush", n=40, sides=4)


def headboard(mesh):
    """Plump petals round the back, tallest in the middle."""
    for petal in range(-4, 5):
        height = 0.3 + 0.42 * ease(5, 0, abs(petal))
        heading = -petal * 17
        colour = blend("salmon", "peach", 0.15 + 0.6 * (petal % 2))
        with mesh.at(np.array([0, RADIUS + 0.05 - 0.03 * (petal % 2), 0.42]) @ turn(z=heading), (-8, 0, heading)):
            mesh.ball((0, 0, 0), (0.26, 0.14, height), colour, n=18, square=0.8)
            mesh.ball((0, -0.115, height * 0.55), (0.035, 0.025, 0.035), "cream", n=8)
