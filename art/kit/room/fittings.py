"""What every room is made of. Things for a wall go inside its `Room.along` block, and face -Y from y = 0."""
import numpy as np

from kit import outlines
from kit.maths import around, ease, xyz
from kit.palette import blend
from kit.shapes import lathe

WALL_HEIGHT = 5.2
DADO_HEIGHT = 0.92
DOOR_RADIUS, DOOR_SPRING = 0.53, 1.62
DOOR_SIGN = (0, -0.17, 1.52)  # The middle of the face of a door's round sign, which is 0.33 in radius.
FLAG_COLOURS = ("teal", "butter", "bloom", "coral", "sky")


def floor(surface, corners):
    """Fills the convex outline of the walls, whose (x, y) corners run from left to right."""
    surface.add([(x, y, 0) for x, y in corners], "white", [list(range(len(corners)))[::-1]])


def wall(room, length, paper, panelling="mint", trim="cream"):
    """Wallpaper above boards of the colour `panelling`, with a rail and a skirting board."""
    half = length / 2
    paper.panel(-half, half, DADO_HEIGHT, WALL_HEIGHT, "white")
    edges = np.linspace(-half, half, round(length / 0.32) + 1)
    x = np.r_[np.add.outer(edges[:-1], (0, 0.025, edges[1] - edges[0] - 0.025)).ravel(), half]
    is_groove = np.arange(len(x)) % 3 == 0
    boards = xyz(x, np.where(is_groove, -0.01, -0.025), np.array([[0], [DADO_HEIGHT]]))
    room.still.add(boards, blend(panelling, "ink", 0.28 * is_groove), wrap=False)
    moulding(room.still, length, DADO_HEIGHT, 0.12, trim)
    moulding(room.still, length, 0.08, 0.22, trim)


def moulding(mesh, length, z, height, colour, depth=0.085):
    """A round-edged strip along a whole wall."""
    y = -depth * np.array([0, 0.6, 0.9, 1, 1, 0.9, 0.6, 0])
    rise = height / 2 * np.array([-1, -1, -0.8, -0.45, 0.45, 0.8, 1, 1])
    mesh.add(xyz(np.array([-length, length]) / 2, y[:, None], z + rise[:, None]), colour, wrap=False)


def door(room, name, colour, knob_side=1):
    """An arched door about x = 0 with the hot spot `name`. Put a picture of where it leads at DOOR_SIGN."""
    mesh = room.still
    x, z = outlines.arch(DOOR_RADIUS, 0, DOOR_SPRING, 13)
    mesh.badge((0, -0.1, 1), (x, z - 1), colour)
    mesh.rod(xyz(x * 1.04, -0.09, z * 1.01), 0.09, "cream", 10)
    mesh.badge((0, -0.13, DOOR_SIGN[2]), outlines.disc(0.33, n=28), "cream", 0.04)
    mesh.ring((0, -0.16, DOOR_SIGN[2]), 0.34, 0.028, blend(colour, "white", 0.35), (90, 0, 0), 28)
    mesh.badge((0, -0.13, 0.5), outlines.rounded_rectangle(0.62, 0.56, 0.1), blend(colour, "white", 0.25), 0.04)
    mesh.ball((knob_side * 0.34, -0.21, 0.98), 0.075, "butter")
    room.hot_spot(name, (0, -0.1, 1.12), (1.24, 0.24, 2.24))


def window(room, radius, sill, spring, low_sky="#C9F0FF", high_sky="#7CCBF7"):
    """An arched window about x = 0. Paint its view into `room.glow`, between y = -0.03 and y = -0.08."""
    x, z = outlines.arch(radius, sill, spring)
    half = len(x) // 2 + 1
    pane = xyz(np.outer(x[:half], (-1, 1)), -0.02, z[:half, None])
    room.glow.add(pane, blend(low_sky, high_sky, (pane[..., 2] - sill) / (spring + radius - sill)), wrap=False)
    room.still.rod(xyz(x, -0.08, z), 0.08, "cream", 10)
    room.still.rod([(0, -0.11, sill), (0, -0.11, spring + radius)], 0.03, "cream")
    room.still.rod([(-radius, -0.11, spring), (radius, -0.11, spring)], 0.03, "cream")
    room.still.box((0, -0.13, sill - 0.03), (2 * radius + 0.4, 0.32, 0.13), "cream", 0.06)


def curtains(mesh, reach, bottom, top, colour, width=0.7, trim="butter"):
    """A pair that hangs from a pole and is tied back to x = +-`reach`."""
    across, up = np.meshgrid(np.linspace(0, 1, 25), np.linspace(0, 1, 13))
    spread = width * (0.34 + 0.66 * ease(0.2, 1, up) + 0.16 * ease(0.28, 0, up))
    folds = np.sin(across * 6 * np.pi)
    cloth = xyz(spread * across - reach, -0.24 - 0.04 * folds * spread / width - 0.04 * np.sin(np.pi * across),
                bottom + (top - bottom) * up)
    mesh.rod([(-reach - 0.1, -0.16, top - 0.05), (reach + 0.1, -0.16, top - 0.05)], 0.04, "wood")
    for side in (1, -1):
        with mesh.at(scale=(side, 1, 1)):
            mesh.add(cloth, blend(colour, "white", 0.07 * (1 + folds)), wrap=False)
            mesh.ball((width * 0.18 - reach, -0.25, bottom + (top - bottom) * 0.26), (width * 0.24, 0.13, 0.05), trim,
                      square=0.7)
            mesh.ball((-reach - 0.15, -0.16, top - 0.05), 0.09, trim)


def swag(start, end, sag, t):
    """Points at `t`, 0..1, of a string that hangs between two points."""
    return np.add(start, np.outer(t, np.subtract(end, start))) - np.outer(4 * sag * t * (1 - t), (0, 0, 1))


def bunting(mesh, start, end, count, sag=0.2, size=0.26, colours=FLAG_COLOURS):
    mesh.rod(swag(start, end, sag, np.linspace(0, 1, 11)), 0.013, "cream", 4)
    pennant = size * np.array([[0.48, -0.48, -0.46, -0.05, 0.05, 0.46], [0.33, 0.33, 0.24, -0.68, -0.68, 0.24]])
    t = (np.arange(count) + 0.5) / count
    for index, (at, ahead) in enumerate(zip(swag(start, end, sag, t), swag(start, end, sag, t + 0.01))):
        x, _, z = ahead - at
        with mesh.at(at, (0, -np.degrees(np.arctan2(z, x)), 0)):
            mesh.badge((0, 0, -0.33 * size), pennant, colours[index % len(colours)], 0.02)


def picture_frame(mesh, at, width, height, colour, canvas="cream"):
    """Whatever it shows goes at y = -0.04 from `at`."""
    x, z = outlines.rounded_rectangle(width, height, 0.07, 2)
    mesh.badge(at, (x, z), canvas, 0.035)
    loop = np.r_[0:len(x), 0:2]
    mesh.rod(xyz(x[loop], -0.04, z[loop]) + at, 0.04, colour, 6)


def round_rug(mesh, radius, colours, scallops=26):
    """A scalloped hem in the first of `colours`, then bands of the others; the last fills the middle."""
    segments = scallops * 5
    edges = [radius * (0.86 - 0.085 * band) for band in range(len(colours) - 1)] + [0]
    hem = lathe([(radius, 0), (radius - 0.01, 0.022), (radius - 0.04, 0.03), (edges[0] - 0.02, 0.03)], segments)
    hem[:3, :, :2] *= 1 + 0.05 * abs(np.sin(scallops / 2 * around(segments)))[:, None]
    mesh.add(hem, colours[0])
    for outer, inner, colour in zip(edges, edges[1:], colours[1:]):
        mesh.lathe((0, 0, 0), [(outer, 0.032), (inner, 0.032)], colour, 56)
