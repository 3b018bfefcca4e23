"""Small furnishings that the living room and the bedroom share. Things for a wall face -Y from y = 0."""
import numpy as np

from kit import outlines
from kit.materials import material, texture
from kit.maths import ease, xyz
from kit.mesh import Mesh
from kit.room import fittings

BOOK_COLOURS = ("teal", "coral", "butter", "bloom", "sky", "blush", "lime")
CORNICE_HEIGHT = 3.62


def cornice(mesh, length, colour):
    """A scalloped band high on a wall, for the squarer screens that see so far up."""
    count = round(length / 0.46)
    radius = length / count / 2
    angle = np.linspace(np.pi, 2 * np.pi, 9)
    for x in (np.arange(count) * 2 + 1) * radius - length / 2:
        mesh.decal((x, -0.025, CORNICE_HEIGHT), (radius * np.cos(angle), radius * np.sin(angle)), colour)
    fittings.moulding(mesh, length, CORNICE_HEIGHT + 0.04, 0.14, "cream")


def smile(mesh, at, size, asleep=False):
    """Two eyes, two cheeks and a mouth, flat and about twice `size` across."""
    arc = np.linspace(-1, 1, 6)
    curve = xyz(arc, 0, arc ** 2 - 0.5)
    with mesh.at(at, scale=size):
        mesh.rod(curve * (0.22, 0, 0.14) + (0, 0, -0.2), 0.05, "ink", 4)
        for side in (-1, 1):
            mesh.decal((side * 0.8, 0, -0.16), outlines.disc(0.2, 0.13, 10), "blush")
            if asleep:
                mesh.rod(curve * (0.2, 0, 0.14) + (side * 0.5, 0, 0.16), 0.05, "ink", 4)
            else:
                mesh.decal((side * 0.46, 0, 0.16), outlines.disc(0.11, 0.16, 10), "ink")


def cloud(mesh, at, size, colour="white"):
    """Flat, and about twice `size` across."""
    with mesh.at(at, scale=size):
        mesh.decal((0, 0, 0), outlines.rounded_rectangle(2, 0.6, 0.3, 4), colour)
        mesh.decal((-0.25, -0.004, 0.28), outlines.disc(0.48), colour)
        mesh.decal((0.36, -0.008, 0.2), outlines.disc(0.36), colour)


def books(mesh, at, count, first_colour=0):
    """A row that stands on `at` and runs to the right."""
    for index in range(count):
        height = 0.36 - 0.045 * (index * 2 % 3)
        middle = np.add(at, (index * 0.105, 0, height / 2))
        mesh.box(middle, (0.1, 0.22, height), BOOK_COLOURS[(first_colour + index) % len(BOOK_COLOURS)], 0.02)
        mesh.decal(middle + (0, -0.113, height * 0.2), outlines.rounded_rectangle(0.055, 0.05, 0.01, 1), "cream")


def shelf(mesh, at, width, colour="cream"):
    """`at` is the middle of its top's back edge."""
    mesh.box(np.add(at, (0, -0.14, -0.035)), (width, 0.3, 0.07), colour, 0.03)
    for side in (-1, 1):
        mesh.ball(np.add(at, (side * width * 0.34, 0, -0.07)), (0.03, 0.18, 0.14), colour, n=8)


def cactus(mesh, at):
    with mesh.at(at):
        mesh.lathe((0, 0, 0), [(0.07, 0), (0.11, 0.13), (0.12, 0.16), (0, 0.16)], "sky", 14)
        mesh.ball((0, 0, 0.26), (0.105, 0.1, 0.14), "leaf")
        mesh.ball((0.11, 0, 0.3), (0.04, 0.04, 0.06), "leaf", (0, 35, 0), 8)
        mesh.badge((-0.02, -0.04, 0.4), outlines.star(0.055, depth=0.3, n=4), "blush")


def flower(mesh, at, radius, colour, heart="butter"):
    mesh.badge(at, outlines.star(radius, 6, 0.3), colour, 0.015)
    mesh.badge(np.add(at, (0, -0.015, 0)), outlines.disc(radius * 0.36, n=12), heart, 0.015)


def framed(mesh, at, size, frame, outline, colour):
    """A picture of one shape."""
    fittings.picture_frame(mesh, at, size, size * 1.12, frame)
    mesh.badge(np.add(at, (0, -0.035, 0)), outline, colour, 0.025)


def legs(mesh, half_width, half_depth, height, colour="wood"):
    for x, y in ((-1, -1), (1, -1), (-1, 1), (1, 1)):
        mesh.lathe((x * half_width, y * half_depth, 0), [(0.04, 0), (0.07, height)], colour, 8)


def halo_material(core):
    """A round glow in the vertex colour, solid out to `core` of its radius."""
    reach = np.hypot(*np.meshgrid(*[np.linspace(-1, 1, 64)] * 2))
    alpha = np.maximum(ease(core + 0.07, core, reach), 0.6 * (1 - reach).clip(0) ** 1.3)
    return material("Halo", "unlit", texture("halo", np.dstack([np.ones((64, 64, 3)), alpha])), alpha=1.0)


def halos(room, name, spots, look, **options):
    """One node of glows that face -Y, from (position, radius, colour). `options` go to Room.prop."""
    mesh = Mesh()
    for (x, y, z), radius, colour in spots:
        mesh.panel(x - radius, x + radius, z - radius, z + radius, colour, y)
    node = room.prop(name, mesh, look=look, **options)
    node.data.uv_layers.new().data.foreach_set("uv", (0, 0, 1, 0, 1, 1, 0, 1) * len(spots))
    return node
