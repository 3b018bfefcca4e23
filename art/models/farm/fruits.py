"""What the plants bear, named after their ids. Each stands on the origin and is about 2 across.

`skin` is its (dark, light) colours, and `fine` multiplies its segments for a close picture.
"""
import numpy as np

from kit import outlines, shapes
from kit.maths import around, ease, xyz
from kit.palette import blend, rgb
from models.farm import forms
from models.farm.forms import FRESH, spun
from models.food.forms import GOLDEN_ANGLE, smooth

RAINBOW = ("#A05CF0", "#3FA8FF", "#3FD8B0", "#7ADC48", "#FFDC30", "#FF9428", "#FF4868", "#FF7AC0")
BERRY = [(0, 0), (0.3, 0.13), (0.7, 0.7), (0.88, 1.25), (0.6, 1.65), (0, 1.72)]


def add_skinned(mesh, grid, skin):
    height = grid[..., 2]
    mesh.add(grid, blend(*skin, ease(height.min(), height.max(), height)))


def calyx(mesh, z, reach, fine):
    forms.rosette(mesh, FRESH, 5, reach, 0.06, 0.2, (0, 0, z), rings=4 * fine)
    mesh.rod([(0, 0, z - 0.1), (0.02, 0, z + 0.25), (0.1, 0, z + 0.42), (0.1, 0, z + 0.44)], (0.1, 0.08, 0.08, 0),
             FRESH.base, 5 * fine)


def pips(mesh, profile, count, size, colour, fine):
    for index, (radius, z) in enumerate(smooth(profile, round(count * 1.6))[count // 4:][:count]):
        with mesh.at(rot=(0, 0, np.degrees(index * GOLDEN_ANGLE))):
            mesh.ball((radius, 0, z), (size * 0.6, size, size * 1.6), colour, n=4 * fine)


def potato(mesh, skin, fine=1):
    grid = shapes.blob((0, 0, 0), (1, 0.72, 0.72), n=12 * fine, square=0.9)
    grid[..., 2] += 0.07 * np.sin(grid[..., 0] * 4.5) * grid[..., 2] + 0.7
    add_skinned(mesh, grid, skin)
    for x, z in ((-0.65, 0.2), (0.05, 0.55), (0.65, 0.25), (-0.4, -0.35)):
        y = -0.74 * np.sqrt(1 - x * x - (z / 0.76) ** 2)
        mesh.ball((x, y, z + 0.7), (0.08, 0.05, 0.05), blend(skin[0], "ink", 0.6), n=4 * fine)


def carrot(mesh, skin, fine=1):
    grid = spun([(0, 0), (0.18, 0.12), (0.4, 0.7), (0.58, 1.4), (0.52, 1.8), (0, 1.95)], 18 * fine, 12 * fine)
    groove = ease(0.6, 1, np.sin(grid[..., 2] * 15)) * ease(1.7, 1.4, grid[..., 2])
    mesh.add(grid, blend(skin[1], skin[0], np.maximum(groove, ease(1.2, -0.6, grid[..., 2]))))


def tomato(mesh, skin, fine=1):
    add_skinned(mesh, spun([(0, 0), (0.6, 0.1), (1, 0.7), (0.85, 1.3), (0.4, 1.52), (0, 1.45)], 9 * fine, 12 * fine), skin)
    calyx(mesh, 1.5, 0.7, fine)


def strawberry(mesh, skin, fine=1):
    add_skinned(mesh, spun(BERRY, 9 * fine, 10 * fine), skin)
    pips(mesh, BERRY, 14 * fine, 0.075 - 0.01 * fine, "lamp", fine)
    calyx(mesh, 1.7, 0.85, fine)


def corn(mesh, skin, fine=1):
    """`skin` may have any number of colours, from the bottom row of kernels to the top."""
    rows = smooth([(0.3, 0.3), (0.42, 0.75), (0.41, 1.2), (0.32, 1.7), (0.1, 2.05)], 8)
    colours = smooth([rgb(colour) for colour in skin], len(rows))
    for (radius, z), colour in zip(rows, colours):
        for angle in around(8 if radius > 0.2 else 3):
            at = (0.88 * radius * np.cos(angle), 0.88 * radius * np.sin(angle), z)
            mesh.ball(at, (0.19, 0.19, 0.17), colour, n=6 * fine)
    for side in (-1, 1):
        with mesh.at((0, -0.32, 0), (10, side * 32, 0)), mesh.at(rot=(0, 0, 90)):
            forms.leaf(mesh, FRESH, 0.2, 1.5, 0.27, 7 * fine)
    mesh.ball((0, 0, 0.2), (0.42, 0.42, 0.3), FRESH.base, n=8 * fine)


def pumpkin(mesh, skin, fine=1):
    grid = spun([(0, 0), (0.7, 0.08), (1.08, 0.7), (0.9, 1.3), (0.45, 1.48), (0, 1.3)], 11 * fine, 40 * fine, 10, 0.12)
    mesh.add(grid, blend(*skin, abs(np.sin(5 * around(grid.shape[1])))))
    mesh.rod([(0, 0, 1.3), (0.02, 0, 1.65), (0.18, 0, 1.85), (0.2, 0, 1.87)], (0.19, 0.13, 0.12, 0), "#4E9440")


def watermelon(mesh, skin, fine=1):
    grid = shapes.lathe(np.c_[np.sin(np.linspace(0, np.pi, 13 * fine)), -np.cos(np.linspace(0, np.pi, 13 * fine))], 40 * fine)
    stripe = np.sin(10 * around(grid.shape[1]) + 0.9 * np.sin(grid[..., 2] * 9))
    mesh.add(grid * (1.05, 1, 0.92) + (0, 0, 0.9), blend(*skin, ease(-0.5, 0.5, stripe)))
    forms.tendril(mesh, FRESH, (0, 0, 1.78), 0.55)


def pineapple(mesh, skin, fine=1):
    mesh.ball((0, 0, 0.8), (0.66, 0.66, 0.8), blend(skin[0], "cocoa", 0.4), n=10, square=0.85)
    for row, (radius, z) in enumerate(smooth([(0.42, 0.2), (0.58, 0.58), (0.57, 1.02), (0.34, 1.4)], 5)):
        for angle in around(9) + row * np.pi / 9:
            mesh.ball((radius * np.cos(angle), radius * np.sin(angle), z), 0.22, blend(*skin, row / 4), n=6 * fine)
    forms.rosette(mesh, FRESH, 5, 0.65, 0.5, 0.17, (0, 0, 1.5), rings=5 * fine)
    forms.fan(mesh, FRESH, (0, 0, 1.5), 1, 0.16, (-24, 24, 0))


def pomato(mesh, skin, fine=1):
    """A potato in a tomato's cap."""
    potato(mesh, ("#C98B4A", "#F2C27C"), fine)
    cap = spun([(0.9, 0.95), (1, 1.1), (0.8, 1.5), (0.4, 1.68), (0, 1.65)], 6 * fine, 14 * fine) * (1.02, 0.8, 1)
    cap[..., 2] -= 0.1 * ease(1.3, 0.95, cap[..., 2]) * np.cos(7 * around(cap.shape[1]))
    add_skinned(mesh, cap, skin)
    calyx(mesh, 1.68, 0.65, fine)


def carroberry(mesh, skin, fine=1):
    profile = [(0, 0), (0.18, 0.12), (0.45, 0.7), (0.72, 1.4), (0.6, 1.8), (0, 1.95)]
    add_skinned(mesh, spun(profile, 12 * fine, 14 * fine), skin)
    pips(mesh, profile, 30, 0.05, "lamp", fine)
    calyx(mesh, 1.93, 0.75, fine)


def rainbow_corn(mesh, skin, fine=1):
    corn(mesh, skin, fine)
    forms.star(mesh, (0, 0, 2.35), 0.24, "butter", 12, 2 * fine)


def lantern_pumpkin(mesh, skin, fine=1):
    """Its light shines out through stars and a smile."""
    pumpkin(mesh, skin, fine)
    arc = np.linspace(np.pi, 2 * np.pi, 9)
    for heading in (0, 180):
        with mesh.at(rot=(0, 0, heading)):
            mesh.badge((0, -1, 0.5), (0.36 * np.cos(arc), 0.28 * np.sin(arc) + 0.08), "#FFF27A", 0.09, (8, 0, 0))
            for side in (-1, 1):
                mesh.badge((side * 0.38, -0.92, 0.92), outlines.star(0.25, n=4), "#FFF27A", 0.1, (-12, 0, side * 20))
    mesh.ring((0, 0, 1.75), 0.42, 0.06, "butter", (90, 0, 0), 14 * fine, 4 * fine)


def strawmelon(mesh, skin, fine=1):
    with mesh.at(scale=(1.25, 1.2, 1.1)):
        grid = spun(BERRY, 14 * fine, 32 * fine)
        stripe = np.sin(8 * around(grid.shape[1]) + 0.9 * np.sin(grid[..., 2] * 9))
        rind = blend("#14803C", "#8ADC58", ease(-0.5, 0.5, stripe))
        mesh.add(grid, blend(blend(rind, "#F4FFD8", ease(0.5, 0.62, grid[..., 2])), skin[1], ease(0.66, 0.8, grid[..., 2])))
        pips(mesh, BERRY[2:5], 22, 0.05, "ink", fine)
        calyx(mesh, 1.7, 0.8, fine)


def star_pineapple(mesh, skin, fine=1):
    forms.star(mesh, (0, 0, 0.75), 1.1, blend(*skin, np.array([[1], [1], [0], [1], [1]])), n=6 * fine)
    for angle in around(5):
        for y in (-0.27, 0.27):
            mesh.ball((0.68 * np.sin(angle), y, 0.75 + 0.68 * np.cos(angle)), (0.12, 0.07, 0.12), skin[0], n=6 * fine)
    forms.face(mesh, (0, -0.42, 0.78), 0.42)
    forms.fan(mesh, FRESH, (0, 0, 1.65), 0.9, 0.15, (-62, 62, -30, 30, 0))


def genetic_fail(mesh, skin, fine=1):
    """A muddled, lumpy turnip that does not mind at all."""
    grid = spun([(0, 0), (0.7, 0.12), (0.95, 0.6), (0.72, 1.2), (0.4, 1.65), (0, 1.85)], 12 * fine, 16 * fine)
    grid[..., 0] += 0.12 * np.sin(grid[..., 2] * 3.5)
    add_skinned(mesh, grid, skin)
    for x, z, radius, glance in ((-0.3, 1.12, 0.3, 0.08), (0.32, 1.02, 0.21, -0.06)):
        mesh.ball((x, -0.68, z), radius, "white", n=10 * fine)
        mesh.ball((x + glance, -0.68 - radius * 0.8, z + glance), radius * 0.42, "ink", n=8 * fine)
    x = np.linspace(-0.4, 0.45, 9)
    mesh.rod(xyz(x, 0.45 * (x - 0.1) ** 2 - 0.96, 0.6 + 0.05 * np.sin(x * 15)), 0.04, "ink", 4 * fine)
    mesh.ball((0.18, -0.96, 0.45), (0.13, 0.06, 0.16), "tongue", n=8 * fine)
    for wart in ((-0.68, -0.4, 0.45), (0.8, -0.4, 0.75), (0.3, 0.8, 0.6)):
        mesh.ball(wart, 0.15, "lime", n=6 * fine)
    for side in (-1, 1):
        forms.tendril(mesh, FRESH, (0, 0, 1.75), 0.75 + 0.15 * side, side)
