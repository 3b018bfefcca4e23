"""The bath and what goes with it. Each piece stands on the origin of the current block."""
import numpy as np

from kit import outlines
from kit.maths import around, bezier, xyz
from kit.palette import blend, rgb
from models.rooms import decor, fixtures

RIM = 0.8


def tub(mesh):
    angle = around(36)
    x, y = (np.sign(wave) * abs(wave) ** 0.7 for wave in (np.cos(angle), np.sin(angle)))
    profile = [(-0.4, 0.12, "coral"), (-0.2, 0.16, "coral"), (-0.09, 0.3, "coral"), (-0.04, 0.5, "coral"),
               (-0.02, 0.68, "salmon"), (-0.02, 0.69, "white"), (0.04, 0.7, "white"), (0.065, 0.75, "white"),
               (0.04, RIM, "white"), (-0.04, RIM + 0.01, "white"), (-0.09, 0.74, "white"), (-0.1, 0.735, "aqua"),
               (-0.48, 0.735, "aqua")]
    mesh.add([xyz((0.92 + grow) * x, (0.48 + grow) * y, z) for grow, z, _ in profile],
             np.array([rgb(colour) for _, _, colour in profile])[:, None])
    for foot_x, foot_y in ((-0.58, -0.26), (0.58, -0.26), (-0.58, 0.26), (0.58, 0.26)):
        mesh.ball((foot_x, foot_y, 0.1), (0.11, 0.1, 0.12), "butter", n=10)
    chance = np.random.default_rng(3)
    for along in np.linspace(-0.74, 0.74, 9):
        for across in (-0.24, 0.2):
            radius = chance.uniform(0.11, 0.19)
            mesh.ball((along, across + chance.uniform(-0.05, 0.05), RIM + 0.08 * (across > 0) - 0.03), radius,
                      blend("white", "sky", chance.uniform(0, 0.2)))
    for star_x, colour in ((-0.4, "cream"), (-0.05, "butter")):
        mesh.badge((star_x, -0.425, 0.47), outlines.star(0.1), colour, 0.04, (12, 0, 0))
    fixtures.towel(mesh, (0.38, -0.51, RIM - 0.02), 0.4, 0.48, "butter")
    with mesh.at((-0.15, -0.12, RIM + 0.24), (0, -8, 0)):
        narwhal(mesh)


def narwhal(mesh):
    """A bath toy with a striped horn."""
    mesh.ball((0, 0, 0), (0.23, 0.18, 0.18), "bloom", n=16)
    mesh.rod(bezier([(-0.1, 0, -0.04), (-0.34, 0, -0.08), (-0.34, 0, 0.14)], np.linspace(0, 1, 6)),
             np.linspace(0.13, 0.035, 6), "bloom")
    for side in (-1, 1):
        mesh.ball((-0.34 + side * 0.06, 0, 0.17), (0.08, 0.03, 0.045), "bloom", (0, -side * 30, 0), 8)
    heights = np.linspace(0, 0.22, 6)
    mesh.lathe((0.08, -0.02, 0.15), np.c_[0.05 - heights * 0.22, heights],
               blend("butter", "white", np.arange(6)[:, None] % 2), 8, (0, 22, 0))
    decor.smile(mesh, (0.05, -0.185, 0.02), 0.12)


def bubbles(room, spots):
    """Soap bubbles in the air, from (position, radius)."""
    x, z = outlines.disc(1, n=18)
    reach = np.array([1, 0.9, 0.7, 0])[:, None]
    shades = np.array([rgb(colour) for colour in ("white", "#EBDDFF", "#D2F2FF", "#C4EEFA")])[:, None]
    for at, radius in spots:
        with room.at(at, scale=radius):
            room.glow.add(xyz(reach * x, 0, reach * z), shades)
            room.glow.decal((-0.35, -0.05, 0.38), outlines.disc(0.24, 0.14, 8), "white", (0, -40, 0))


def mirror(room):
    """Hangs on a wall, in a frame of pearls."""
    x, z = outlines.disc(0.42, n=28)
    glass = xyz(np.outer((1, 0), x), -0.03, np.outer((1, 0), z))
    room.glow.add(glass, blend("#C9C8F8", "#E6FAFF", glass[..., 2] - glass[..., 0] * 0.2 + 0.5))
    for offset, width, length in ((-0.08, 0.09, 0.56), (0.1, 0.04, 0.44)):
        room.glow.decal((offset, -0.04, -offset * 0.6), outlines.rounded_rectangle(width, length, 0.02), "white", (0, 35, 0))
    room.still.ring((0, -0.04, 0), 0.43, 0.04, "butter", (90, 0, 0), 28)
    for angle in around(18):
        room.still.ball((0.5 * np.cos(angle), -0.04, 0.5 * np.sin(angle)), 0.075, "butter", n=10)


def basin(mesh):
    mesh.lathe((0, 0, 0), [(0.22, 0), (0.2, 0.06), (0.11, 0.16), (0.12, 0.62), (0.32, 0.72), (0.4, 0.88), (0.38, 0.93),
                           (0.32, 0.92), (0, 0.8)], "white")
    mesh.ring((0, 0, 0.91), 0.37, 0.04, "rose")
    mesh.rod(bezier([(0, 0.3, 0.9), (0, 0.32, 1.3), (0, 0.1, 1.25), (0, 0.1, 1.08)], np.linspace(0, 1, 8)), 0.035, "butter")
    for side, colour in ((-1, "cherry"), (1, "blue")):
        mesh.ball((side * 0.17, 0.27, 0.99), 0.055, colour, n=8)


def bottles(mesh, at, colours):
    for index, colour in enumerate(colours):
        height = 0.2 + 0.07 * (index % 2)
        with mesh.at(np.add(at, (index * 0.19, 0, 0))):
            mesh.ball((0, 0, height / 2), (0.078, 0.06, height / 2), colour, square=0.65)
            mesh.ball((0, 0, height + 0.02), (0.035, 0.035, 0.04), "white", n=8, square=0.6)
            mesh.decal((0, -0.063, height / 2), outlines.drop(0.04, 10), "white")


def folded_towels(mesh, at, colours):
    for level, colour in enumerate(colours):
        mesh.box(np.add(at, (0.015 * (level % 2), 0, 0.05 + level * 0.1)), (0.44, 0.25, 0.1), colour, 0.048)


def fish(mesh, at, colour, facing=1):
    """A sticker for a wall."""
    with mesh.at(at, scale=(facing, 1, 1)):
        mesh.badge((-0.16, 0, 0), outlines.heart(0.1, 14), blend(colour, "white", 0.3), 0.015, (0, -90, 0))
        mesh.badge((0, 0, 0), outlines.disc(0.14, 0.1, 16), colour)
        mesh.decal((0.07, -0.033, 0.02), outlines.disc(0.018, n=8), "ink")
