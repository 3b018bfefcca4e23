"""The ways in which plants grow.

Each draws a ripe plant about 0.75 m high, calling `bear(at, size, lean)` wherever a fruit belongs; the main fruit
comes first. The same habit, smaller and with unripe fruit, is the half-grown plant.
"""
from models.farm.forms import blossom, fan, rosette, stem, tendril


def seedling(mesh, foliage, width):
    """About 0.2 m high."""
    top = (0.03 * foliage.droop, 0, 0.11)
    stem(mesh, foliage, [(0, 0, 0), (-0.015, 0, 0.06), top], 0.013)
    fan(mesh, foliage, top, 0.16, width, (-58, 58))
    fan(mesh, foliage, top, 0.1, width * 0.6, (4,))


def tubers(mesh, foliage, bear):
    bear((0, -0.13, -0.01), 0.2, 6)
    bear((-0.27, 0.02, -0.01), 0.125, -20)
    bear((0.27, 0.02, -0.01), 0.135, 18)
    stem(mesh, foliage, [(0, 0.06, 0), (0, 0.06, 0.5)], 0.02)
    rosette(mesh, foliage, 5, 0.27, 0.16, 0.085, (0, 0.08, 0.24), 90)
    fan(mesh, foliage, (0, 0.06, 0.36), 0.36, 0.085, (-62, 62, -28, 28, 0))
    if not foliage.droop:
        blossom(mesh, (-0.13, -0.02, 0.6), 0.06, "white")
        blossom(mesh, (0.15, -0.02, 0.53), 0.05, "white")


def root(mesh, foliage, bear):
    bear((0, 0, -0.1), 0.265, 0)
    fan(mesh, foliage, (0, 0, 0.38), 0.39, 0.065, (-66, 66, -32, 32, 0))
    rosette(mesh, foliage, 2, 0.16, 0.2, 0.055, (0, 0, 0.39), 90)


def staked(mesh, foliage, bear):
    bear((0.02, -0.13, 0.08), 0.16, 0)
    bear((-0.2, -0.03, 0.36), 0.115, -12)
    bear((0.2, -0.03, 0.42), 0.105, 14)
    mesh.box((0, 0.05, 0.34), (0.035, 0.035, 0.7), "honey", 0.01)
    stem(mesh, foliage, [(0, 0, 0), (0.1, 0, 0.2), (-0.1, 0, 0.4), (0, 0, 0.6)], 0.018)
    for side, z in ((-1, 0.53), (1, 0.58)):
        stem(mesh, foliage, [(0, 0, z - 0.1), (side * 0.12, 0, z + 0.1), (side * 0.22, -0.03, z)], 0.011)
    fan(mesh, foliage, (0, 0.02, 0.14), 0.34, 0.08, (-68, 68))
    rosette(mesh, foliage, 3, 0.2, 0.1, 0.07, (0, 0.03, 0.34), 90)
    fan(mesh, foliage, (0, 0, 0.57), 0.2, 0.055)


def berries(mesh, foliage, bear):
    bear((0, -0.16, 0.04), 0.185, 0)
    for side, z in ((-1, 0.24), (1, 0.32)):
        bear((side * 0.29, -0.05, z), 0.115, -side * 12)
        stem(mesh, foliage, [(0, 0, 0), (side * 0.08, 0, z + 0.5), (side * 0.25, -0.05, z + 0.22)], 0.011)
    rosette(mesh, foliage, 4, 0.33, 0.1, 0.1, start=0)
    fan(mesh, foliage, (0, 0.05, 0), 0.62, 0.11, (-28, 28, 0))
    if not foliage.droop:
        blossom(mesh, (0, 0.03, 0.66), 0.085, "white")


def stalk(mesh, foliage, bear):
    bear((0, -0.04, 0.2), 0.25, 0)
    stem(mesh, foliage, [(0, 0, 0), (0, 0, 0.26)], 0.035)
    rosette(mesh, foliage, 4, 0.36, 0.2, 0.06, (0, 0, 0.03), 15)
    fan(mesh, foliage, (0, 0.07, 0.1), 0.62, 0.06, (-36, 36, -16, 16))


def vine(mesh, foliage, bear):
    bear((0, -0.02, 0), 0.3, 0)
    rosette(mesh, foliage, 6, 0.43, 0.05, 0.11, start=0)
    fan(mesh, foliage, (0, 0.16, 0.08), 0.62, 0.13, (-42, 42, 12))
    if not foliage.droop:
        tendril(mesh, foliage, (-0.28, -0.08, 0.02), 0.26, -1)
        blossom(mesh, (0.33, -0.2, 0.12), 0.075, "butter")


def spiky(mesh, foliage, bear):
    bear((0, 0, 0.08), 0.27, 0)
    stem(mesh, foliage, [(0, 0, 0), (0, 0, 0.25)], 0.035)
    rosette(mesh, foliage, 7, 0.4, 0.12, 0.06, start=12)
    fan(mesh, foliage, (0, 0.08, 0), 0.52, 0.055, (-50, 50, -32, 32))
