"""Forms that several foods share. A food stands on the origin and is about 2 across."""
import numpy as np
from scipy.interpolate import PchipInterpolator

from kit import shapes
from kit.maths import around, bezier, xyz
from kit.palette import blend

DOUGH, CRUST, CHOCOLATE, ICING = "#F7C878", "#DE9140", "#6E3B24", "#FF8FB8"
RED, GREEN, YELLOW = "#F0343E", "#4DB848", "#FFC928"
SPRINKLES = ("white", "butter", "sky", "lime", "bloom")
ROUND = 48  # Segments of anything round.
GOLDEN_ANGLE = 2.39996


def smooth(points, count=40):
    """A curve through `points`."""
    return PchipInterpolator(np.linspace(0, 1, len(points)), np.array(points, float))(np.linspace(0, 1, count))


def turned(profile, lobes=0, depth=0.0):
    """A grid spun from a smoothed profile, with `lobes` ribs that are `depth` of the radius deep."""
    segments = max(ROUND, lobes * 10)
    grid = shapes.lathe(smooth(profile), segments)
    grid[..., :2] *= (1 - depth + depth * abs(np.sin(lobes / 2 * around(segments))))[:, None]
    return grid


def ball(mesh, at, radii, colour, rot=(0, 0, 0), square=1.0):
    mesh.ball(at, radii, colour, rot, 24, square)


def sausage(mesh, points, radius, colour):
    """A smooth tube with round ends. `radius` is one number, or several that are spread along it."""
    path = smooth(points, max(24, 6 * len(points)))
    radii = smooth(np.broadcast_to(radius, max(2, np.size(radius))), len(path))
    mesh.rod(path, radii, colour, 16)
    for end in (0, -1):
        ball(mesh, path[end], radii[end], colour)


def patty(mesh, z, radius, height, colour, top=None):
    """A round-edged disc whose underside is at `z`."""
    angle = np.linspace(-np.pi / 2, np.pi / 2, 9)
    edge = np.c_[radius - height / 2 + height / 2 * np.cos(angle), height / 2 * (1 + np.sin(angle))]
    is_top = (np.arange(11) > 7)[:, None]
    mesh.lathe((0, 0, z), [(0, 0), *edge, (0, height)], blend(colour, top or colour, is_top), ROUND)


def puddle(mesh, z, radius, colour, lobes=7, drip=0.0, height=0.08):
    """A wavy layer, whose lobes hang down by `drip`."""
    angle = around(96)
    wave = 0.5 + 0.5 * np.sin(lobes * angle) * (0.75 + 0.25 * np.sin(2 * angle))
    reach, rise, droop = np.array([(0.9, 0, 1), (1, 0.15, 1), (1.01, 0.6, 0.8), (0.96, 0.95, 0.15), (0.8, 1, 0), (0, 1, 0)]).T
    radii = radius * np.outer(reach, 0.92 + 0.1 * wave)
    mesh.add(xyz(radii * np.cos(angle), radii * np.sin(angle), z + height * rise[:, None] - drip * np.outer(droop, wave)),
             colour)


def slab(mesh, corners, z, height, colour, side=None):
    """A soft-edged prism over the anticlockwise (x, y) `corners`."""
    outline = np.array(corners, float)
    for cut in (0.12, 0.25, 0.25):
        following = np.roll(outline, -1, 0)
        outline = np.stack([outline + cut * (following - outline), following + cut * (outline - following)], 1).reshape(-1, 2)
    middle = outline.mean(0)
    rings = [(0, 0), (0.94, 0), (0.99, 0.12), (1, 0.35), (1, 0.65), (0.99, 0.88), (0.94, 1), (0.88, 1), (0, 1)]
    grid = [xyz(*(middle + (outline - middle) * scale).T, z + height * rise) for scale, rise in rings]
    mesh.add(grid, blend(side or colour, colour, (np.arange(len(rings)) > 6)[:, None]))


def leaf(mesh, start, bend, tip, width, colour=GREEN, facing=(0, 1, 0.3)):
    t = np.linspace(0, 1, 16)
    girth = width * np.sin(np.pi * t ** 0.8).clip(0) ** 0.8
    mesh.add(shapes.tube(bezier([start, bend, tip], t), girth, 12, 0.25, facing), blend(colour, "lime", 0.5 * t[:, None]))


def calyx(mesh, z, reach, droop):
    """A star of leaves round a stalk."""
    for angle in around(6) + 0.3:
        out = reach * np.array([np.cos(angle), np.sin(angle), 0])
        leaf(mesh, (0, 0, z), out * 0.55 + (0, 0, z + 0.22), out + (0, 0, z - droop), 0.14, facing=(0, 0, 1))
    sausage(mesh, [(0, 0, z), (0.02, 0, z + 0.2), (0.12, 0, z + 0.36)], 0.07, GREEN)


def cherry(mesh, at):
    ball(mesh, at, 0.2, RED)
    sausage(mesh, np.add(at, [(0, 0, 0.15), (0.03, 0, 0.3), (0.14, 0, 0.42)]), 0.025, GREEN)


def swirl(mesh, z, radius, height, colour):
    """Piped cream."""
    t = np.linspace(0, 1, 30)
    reach = radius * 0.66 * (1 - t)
    path = xyz(reach * np.cos(t * 6 * np.pi + 1), reach * np.sin(t * 6 * np.pi + 1), z + height * t)
    sausage(mesh, path, (radius * 0.38, radius * 0.35, radius * 0.24), colour)
    ball(mesh, (0, 0, z), (radius * 0.85, radius * 0.85, height * 0.4), colour)


def sunflower(count):
    """Evenly scattered (x, y) points of the unit disc."""
    index = np.arange(count)
    return np.sqrt((index[:, None] + 0.5) / count) * np.c_[np.cos(index * GOLDEN_ANGLE), np.sin(index * GOLDEN_ANGLE)]


def sprinkle(mesh, places, colours=SPRINKLES):
    for index, at in enumerate(places):
        mesh.ball(at, (0.085, 0.036, 0.036), colours[index % len(colours)], (0, 0, index * 67), square=0.7)


def bowl(mesh, colour):
    """Its rim is 1 in radius, at z = 0.75."""
    mesh.add(turned([(0, 0), (0.45, 0), (0.48, 0.1), (0.8, 0.3), (0.97, 0.6), (1, 0.75)]), colour)
    mesh.ring((0, 0, 0.75), 0.98, 0.07, "cream", n=ROUND, sides=12)
    for angle in around(12):
        with mesh.at(rot=(0, 0, np.degrees(angle))):
            ball(mesh, (0, -0.885, 0.44), (0.08, 0.03, 0.08), "cream", (30, 0, 0))
