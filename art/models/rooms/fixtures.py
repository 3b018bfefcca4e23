"""What the kitchen and the bathroom share. Things for a wall face -Y from y = 0."""
import numpy as np

from kit import outlines
from kit.maths import xyz
from kit.palette import blend
from kit.room import fittings


def tiled_wall(room, left, right, paper, tiles, height, trim):
    """Wallpaper above tiles that reach `height`, from x = `left` to `right`."""
    tiles.panel(left, right, 0, height, "white")
    paper.panel(left, right, height, fittings.WALL_HEIGHT, "white")
    with room.at(((left + right) / 2, 0, 0)) as mesh:
        fittings.moulding(mesh, right - left, height, 0.1, trim, 0.06)
        fittings.moulding(mesh, right - left, 0.07, 0.2, trim)


def living_room_door(room, colour, knob_side):
    """With a sofa on its sign."""
    fittings.door(room, "livingroomDoor", colour, knob_side)
    with room.at(fittings.DOOR_SIGN) as mesh:
        mesh.badge((0, 0, 0.04), outlines.rounded_rectangle(0.38, 0.26, 0.08), "coral", 0.02)
        mesh.badge((0, -0.02, -0.08), outlines.rounded_rectangle(0.42, 0.11, 0.04), "cherry", 0.02)
        for side in (-1, 1):
            mesh.badge((side * 0.085, -0.02, 0.05), outlines.rounded_rectangle(0.15, 0.15, 0.05), "rose", 0.015)
            mesh.badge((side * 0.21, -0.03, -0.04), outlines.rounded_rectangle(0.1, 0.2, 0.045), "coral", 0.03)
            mesh.badge((side * 0.16, 0, -0.16), outlines.disc(0.025, 0.035, 8), "cocoa", 0.02)


def loft(mesh, at, sections, colour):
    """A skin over upright rounded rectangles (width, height, corner, y), from the back to the front, then inwards."""
    rings = []
    for width, height, corner, y in sections:
        x, z = outlines.rounded_rectangle(width, height, corner, 6)
        rings.append(xyz(x, y, z))
    mesh.add(np.add(rings, at), colour)


def towel(mesh, at, width, length, colour):
    """Striped, and folded over a rail that runs along X through `at`."""
    drop = length * np.array([-1, -0.97, -0.86, -0.85, -0.76, -0.75, -0.4, 0])
    z = np.r_[drop, 0.035, 0.05, 0.035, -0.05][:, None]
    y = np.r_[-0.035, [-0.055] * 7, -0.035, 0, 0.035, 0.05][:, None]
    across = np.linspace(-0.5, 0.5, 9)
    folds = 0.014 * np.cos(across * 4 * np.pi) * z / length
    is_stripe = np.isin(np.arange(len(z)), (3, 4))[:, None]
    mesh.add(xyz(width * across, y + folds, z) + at, blend(colour, "white", 0.9 * is_stripe), wrap=False)


def stool(mesh, radius, height, colour):
    """Round, with a padded top at `height`."""
    seat = [(0, -0.13), (radius - 0.04, -0.13), (radius, -0.1), (radius + 0.01, -0.06), (radius - 0.01, -0.02),
            (radius - 0.06, 0), (0, 0)]
    mesh.lathe((0, 0, height), seat, colour, 28)
    mesh.ring((0, 0, height - 0.125), radius - 0.02, 0.028, "cream", n=28)
    for x, y in ((-1, -1), (1, -1), (-1, 1), (1, 1)):
        foot = radius * np.array([x, y, 0])
        mesh.rod([foot * 0.62, foot * 0.48 + (0, 0, height - 0.1)], (0.04, 0.06), "honey", 10)


def jar(mesh, at, height, colour, lid="cream"):
    mesh.lathe(at, [(0.07, 0), (0.09, 0.03), (0.09, height - 0.04), (0.06, height)], colour, 12)
    mesh.ball(np.add(at, (0, 0, height + 0.01)), (0.08, 0.08, 0.032), lid, n=10, square=0.6)
    mesh.decal(np.add(at, (0, -0.093, height * 0.48)), outlines.heart(0.045, 12), "cream")


def potted_plant(mesh, at, size, pot):
    """About `size` high."""
    with mesh.at(at, scale=size):
        mesh.lathe((0, 0, 0), [(0.14, 0), (0.2, 0.26), (0.23, 0.27), (0.23, 0.34), (0.19, 0.35), (0, 0.32)], pot, 16)
        for index, lean in enumerate((-52, 50, -24, 26, 0)):
            with mesh.at((0, 0.04 - 0.02 * index, 0.28), (8 * (index % 3 - 1), lean, 0)):
                mesh.ball((0, 0, 0.36), (0.11, 0.035, 0.27 + 0.02 * index), ("leaf", "lime")[index // 2 % 2], n=10)
