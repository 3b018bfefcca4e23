"""Fruit and vegetables."""
import numpy as np

from kit import shapes
from kit.maths import around, ease, xyz
from kit.palette import blend
from models.food.forms import (CHOCOLATE, GOLDEN_ANGLE, GREEN, RED, YELLOW, ball, calyx, leaf, sausage, smooth, turned)


def apple(mesh):
    grid = turned([(0, 0.12), (0.35, 0), (0.78, 0.4), (0.97, 1.05), (0.8, 1.55), (0.4, 1.7), (0, 1.5)])
    mesh.add(grid, blend(RED, "#FF8A3C", 0.7 * ease(0.8, 0, grid[..., 2])))
    sausage(mesh, [(0, 0, 1.5), (-0.02, 0, 1.8), (-0.12, 0, 2.05)], (0.05, 0.075), "cocoa")
    leaf(mesh, (0, 0, 1.7), (0.25, -0.1, 2.1), (0.8, -0.1, 2.05), 0.2)


def banana(mesh):
    for y, tip in ((0.3, (-1.05, 0.3, 1.15)), (-0.15, (-0.95, -0.3, 0.4))):
        path = smooth([(0.75, 0, 1.55), (0.72, y / 2, 1 + y / 2), (0.35, y, 0.5 + y * 0.7), (-0.3, y, 0.3 + y * 1.1), tip])
        t = np.linspace(0, 1, len(path))
        mesh.rod(path, 0.07 + 0.23 * np.sin(np.pi * t).clip(0) ** 0.6, blend("#FFD72E", "lime", ease(0.2, 0, t)[:, None]), 16)
        ball(mesh, tip, 0.085, "cocoa")
    sausage(mesh, [(0.75, 0, 1.5), (0.73, 0, 1.78)], 0.11, "cocoa")


def potato(mesh):
    for at, size, lean in (((-0.15, 0.3, 0.75), 1, -24), ((0.6, -0.45, 0.36), 0.55, 10)):
        with mesh.at(at, (0, lean, 0), size):
            grid = shapes.blob((0, 0, 0), (1, 0.66, 0.66), n=40, square=0.9)
            grid[..., 2] += 0.06 * np.sin(grid[..., 0] * 4.5) * grid[..., 2]
            mesh.add(grid, blend("#C98B4A", "#EBB872", ease(-0.6, 0.6, grid[..., 2])))
            for x, z in ((-0.55, 0.15), (-0.1, 0.42), (0.1, -0.05), (0.55, 0.25), (-0.3, -0.2)):
                y = -0.69 * np.sqrt(1 - x * x - (z / 0.7) ** 2)
                ball(mesh, (x, y, z), (0.07, 0.04, 0.04), "cocoa")


def carrot(mesh):
    with mesh.at(rot=(0, 42, 0)):
        grid = turned([(0, 0), (0.12, 0.1), (0.3, 0.7), (0.45, 1.4), (0.42, 1.75), (0, 1.88)])
        mesh.add(grid, blend("#FF8420", "#E05E12", ease(0.75, 1, np.sin(grid[..., 2] * 17)) * ease(1.7, 1.4, grid[..., 2])))
        for x in (-0.55, 0.55, 0):
            leaf(mesh, (0, 0, 1.75), (x * 0.3, 0, 2.3), (x, 0, 2.75 - abs(x) * 0.3), 0.2)


def tomato(mesh):
    mesh.add(turned([(0, 0), (0.6, 0.1), (1, 0.7), (0.85, 1.3), (0.4, 1.5), (0, 1.4)], 6, 0.04), "#FA4028")
    calyx(mesh, 1.47, 0.75, 0.02)


def strawberry(mesh):
    profile = [(0, 0), (0.3, 0.13), (0.7, 0.7), (0.86, 1.25), (0.6, 1.65), (0, 1.72)]
    with mesh.at(rot=(0, 18, 0)):
        mesh.add(turned(profile), "#F5305A")
        for index, (radius, z) in enumerate(smooth(profile, 80)[12:62]):
            angle = index * GOLDEN_ANGLE
            ball(mesh, (radius * np.cos(angle), radius * np.sin(angle), z), (0.035, 0.035, 0.06), "lamp")
        calyx(mesh, 1.72, 0.85, 0.12)


def corn(mesh):
    with mesh.at(rot=(0, 28, 0)):
        for radius, z in smooth([(0.3, 0.3), (0.4, 0.75), (0.39, 1.2), (0.3, 1.7), (0.08, 2.1)], 12):
            for angle in around(12):
                ball(mesh, (radius * np.cos(angle), radius * np.sin(angle), z), (0.115, 0.115, 0.1), YELLOW, square=0.8)
        for side in (-1, 1):
            leaf(mesh, (0, -0.2, 0), (side * 0.45, -0.75, 0.5), (side * 0.85, -0.2, 1.55), 0.33)
        ball(mesh, (0, 0, 0.25), (0.4, 0.4, 0.35), GREEN)


def pumpkin(mesh):
    grid = turned([(0, 0), (0.7, 0.08), (1.08, 0.7), (0.9, 1.3), (0.45, 1.48), (0, 1.3)], 10, 0.13)
    mesh.add(grid, blend("#E86410", "#FF9420", abs(np.sin(5 * around(grid.shape[1])))))
    sausage(mesh, [(0, 0, 1.3), (0.02, 0, 1.65), (0.2, 0, 1.85)], (0.17, 0.1), "#4E9440")
    leaf(mesh, (0, -0.1, 1.5), (-0.4, -0.3, 1.85), (-0.85, -0.4, 1.5), 0.2)


def watermelon(mesh):
    """A slice, resting on its rind."""
    angle = np.linspace(np.pi, 2 * np.pi, 33)
    with mesh.at((0, 0, 1.15), (0, -14, 14)):
        for inner, outer, colour in ((0, 0.9, "#FF4560"), (0.9, 1.01, "#EFFBC8"), (1.01, 1.15, "#2FA04A")):
            section = [(inner, -0.22), (outer, -0.22), (outer, 0.22), (inner, 0.22)]
            grid = np.array([xyz(reach * np.cos(angle), y, reach * np.sin(angle)) for reach, y in section]).swapaxes(0, 1)
            mesh.add(grid, colour)
            for end in (0, -1):
                mesh.add(grid[end], colour, [[0, 1, 2, 3]])
        for reach, count in ((0.36, 3), (0.68, 5)):
            for turn in np.linspace(-62, 62, count):
                with mesh.at(rot=(0, turn, 0)):
                    ball(mesh, (0, -0.22, -reach), (0.045, 0.03, 0.08), CHOCOLATE)


def pineapple(mesh):
    ball(mesh, (0, 0, 0.8), (0.66, 0.66, 0.8), "#D98A1E", square=0.85)
    for row, (radius, z) in enumerate(smooth([(0.4, 0.16), (0.6, 0.55), (0.6, 1.05), (0.34, 1.45)], 7)):
        for angle in around(11) + row * np.pi / 11:
            ball(mesh, (radius * np.cos(angle), radius * np.sin(angle), z), 0.175, blend("#FFAE22", YELLOW, row / 6))
    for x, y, top in ((-0.7, 0, 1.95), (0.7, 0, 1.95), (-0.42, -0.1, 2.3), (0.42, -0.1, 2.3), (0, 0, 2.5), (0, -0.45, 2.1)):
        leaf(mesh, (0, y / 3, 1.45), (x * 0.3, y / 2, top - 0.1), (x, y, top), 0.16, "#2FA04A")


FOODS = (apple, banana, potato, carrot, tomato, strawberry, corn, pumpkin, watermelon, pineapple)
