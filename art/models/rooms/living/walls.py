"""What hangs on the living room's walls."""
import numpy as np

from kit import outlines
from kit.maths import around, xyz
from kit.palette import blend
from kit.room import fittings
from models.rooms import decor

SILL = 1.05


def sunny_window(room):
    fittings.window(room, 0.92, SILL, 1.86)
    view = room.glow
    for x, width, height, y, colour in ((0.5, 0.42, 0.34, -0.03, "lime"), (-0.55, 0.37, 0.28, -0.03, "lime"),
                                        (0, 0.85, 0.15, -0.04, "#74CC7E")):
        view.decal((x, y, SILL), outlines.arch(1, 0, 0) * [[width], [height]], colour)
    view.decal((-0.68, -0.045, 1.32), outlines.rounded_rectangle(0.04, 0.22, 0.01, 1), "wood")
    view.decal((-0.68, -0.05, 1.48), outlines.star(0.14, 7, 0.14, 4), "leaf")
    view.decal((0.44, -0.03, 2.24), outlines.star(0.29, 10, 0.2, 4), "#FFEE9C")
    view.decal((0.44, -0.04, 2.24), outlines.disc(0.19), "butter")
    decor.smile(view, (0.44, -0.05, 2.24), 0.14)
    decor.cloud(view, (-0.44, -0.04, 2.16), 0.29)
    decor.cloud(view, (0.62, -0.04, 1.58), 0.17)
    fittings.curtains(room.still, 1.38, 0.95, 3.05, "rose", 0.66)


def porthole(room, at):
    """A round window with a cloud in it."""
    with room.at(at) as mesh:
        x, z = outlines.disc(0.46, n=28)
        pane = xyz(np.outer((1, 0), x), -0.02, np.outer((1, 0), z))
        room.glow.add(pane, blend("#C9F0FF", "#7CCBF7", pane[..., 2] + 0.5))
        decor.cloud(room.glow, (0.08, -0.04, 0.12), 0.2)
        decor.cloud(room.glow, (-0.16, -0.04, -0.22), 0.13)
        mesh.ring((0, -0.06, 0), 0.48, 0.075, "cream", (90, 0, 0), 28, 8)


def book_shelf(mesh, at):
    decor.shelf(mesh, at, 0.85)
    decor.books(mesh, np.add(at, (-0.3, -0.14, 0)), 4)
    decor.cactus(mesh, np.add(at, (0.24, -0.15, 0)))


def clock(mesh, at):
    with mesh.at(at):
        mesh.badge((0, 0, 0), outlines.star(0.42, 12, 0.14, 4), "coral", 0.05)
        mesh.badge((0, -0.05, 0), outlines.disc(0.29, n=24), "cream")
        for angle in around(12):
            mesh.decal((0.235 * np.cos(angle), -0.084, 0.235 * np.sin(angle)), outlines.disc(0.018, n=6), "teal")
        for tip in ((-0.1, -0.09, 0.08), (0.13, -0.09, 0.14)):
            mesh.rod([(0, -0.09, 0), tip], 0.016, "plum_deep", 5)
        mesh.ball((0, -0.09, 0), 0.035, "butter", n=8)
