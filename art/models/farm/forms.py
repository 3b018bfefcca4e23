"""Light forms for what grows in a bed. Plants are modelled facing -Y, in metres."""
from dataclasses import dataclass

import numpy as np

from kit import outlines, shapes
from kit.maths import around, bezier, xyz
from kit.palette import blend
from models.food.forms import smooth


@dataclass(frozen=True)
class Foliage:
    base: str
    tip: str
    droop: float = 0  # 1 bends the leaves over and lets their tips hang.


FRESH = Foliage("#1F9A48", "#86DC52")
WITHERED = Foliage("#8A6420", "#F5D45C", droop=0.7)
ENCHANTED = Foliage("#8A4BE0", "#6FF2E0")


def leaf(mesh, foliage, reach, height, width, rings=8):
    """Arches from the origin towards +X."""
    t = np.sin(np.linspace(0, np.pi / 2, rings)) * 0.4 + np.linspace(0, 0.6, rings)
    length = np.hypot(reach, height)
    tip = blend((reach, 0, height), (0.3 * length + 0.45 * reach, 0, 0.35 * height), foliage.droop)
    spine = bezier([(0, 0, 0), (reach * 0.35, 0, height * (0.8 + 0.6 * foliage.droop) + reach * 0.3), tip], t)
    girth = width * (1 - 0.1 * foliage.droop) * np.sin(np.pi * t ** 1.15).clip(0) ** 0.75
    blade = shapes.tube(spine, girth * 0.3, 4, 1 / 0.3, (0, 1, 0))
    is_rib = np.array([1, 0, 1, 0])
    mesh.add(blade, blend(foliage.base, foliage.tip, 0.72 * t[:, None] + 0.28 * is_rib))


def rosette(mesh, foliage, count, reach, height, width, at=(0, 0, 0), start=30, rings=7):
    for index in range(count):
        with mesh.at(at, (0, 0, start + 360 * index / count)):
            leaf(mesh, foliage, reach, height * (1 - 0.12 * (index % 2)), width, rings)


def fan(mesh, foliage, at, length, width, leans=(-48, 48, 0)):
    """Upright leaves that show their faces to the front."""
    for lean in leans:
        if foliage.droop:
            with mesh.at(at, (28, 0, 0), (np.copysign(1, lean), 1, 1)):
                leaf(mesh, foliage, length * (0.25 + abs(lean) / 130), length * (1.2 - abs(lean) / 75), width)
        else:
            with mesh.at(at, (0, lean, 0)), mesh.at(rot=(0, 0, 90)):
                leaf(mesh, foliage, length * 0.2, length * (1 - abs(lean) / 400), width)


def stem(mesh, foliage, controls, radius=0.014):
    mesh.rod(bezier(controls, np.linspace(0, 1, 6)), radius, blend(foliage.base, foliage.tip, 0.3), 5)


def tendril(mesh, foliage, at, size, side=1):
    t = np.linspace(0, 1, 14)
    angle, radius = t * 9, 0.36 * (1 - 0.8 * t)
    path = xyz(side * (0.36 - radius * np.cos(angle)), 0, 0.7 * np.minimum(t * 4, 1) + radius * np.sin(angle))
    mesh.rod(path * size + at, size * 0.05, foliage.tip, 4)


def blossom(mesh, at, radius, colour):
    with mesh.at(at, (-25, 0, 0)):
        mesh.badge((0, 0, 0), outlines.star(radius, 5, 0.4, 4), colour, radius * 0.2)
        mesh.ball((0, -radius * 0.2, 0), radius * 0.34, "orange", n=6)


def star(mesh, at, radius, colour, lean=0, n=2):
    """Plump on both sides."""
    x, z = outlines.star(radius, 5, 0.5, n)
    rings = ((0, 0.4), (1, 0), (0, -0.4)) if n == 2 else ((0, 0.4), (0.6, 0.3), (1, 0), (0.6, -0.3), (0, -0.4))
    with mesh.at(at, (0, lean, 0)):
        mesh.add(np.stack([xyz(x * reach, y * radius, z * reach) for reach, y in rings]), colour)


def spun(profile, rings, segments, lobes=0, depth=0.0):
    """A grid spun from a smoothed profile, with `lobes` ribs that are `depth` of the radius deep."""
    grid = shapes.lathe(smooth(profile, rings), segments)
    grid[..., :2] *= (1 - depth + depth * abs(np.sin(lobes / 2 * around(segments))))[:, None]
    return grid


def face(mesh, at, size):
    """A happy face that curves round a fruit, about twice `size` across."""
    arc = np.linspace(-1, 1, 5)
    with mesh.at(at, scale=size):
        mesh.rod(xyz(arc * 0.22, -0.03, 0.14 * arc ** 2 - 0.28), 0.055, "ink", 4)
        for side in (-1, 1):
            mesh.ball((side * 0.46, 0.03, 0.14), (0.15, 0.12, 0.21), "ink", n=8)
            mesh.decal((side * 0.46 - 0.04, -0.1, 0.22), outlines.disc(0.06, n=6), "white")
            mesh.decal((side * 0.76, 0.04, -0.2), outlines.disc(0.19, 0.13, 8), "#FF5C8A", (0, 0, side * 22))
