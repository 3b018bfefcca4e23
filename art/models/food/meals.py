"""Savoury dishes."""
import numpy as np

from kit import shapes
from kit.maths import ease, xyz
from kit.palette import blend
from models.food.forms import (CRUST, DOUGH, GREEN, RED, ROUND, YELLOW, ball, bowl, leaf, patty, puddle,
                               sausage, slab, sprinkle, sunflower, turned)

BUN, LETTUCE, MEAT = "#EFA548", "#74D040", "#84452A"


def fried_egg(mesh):
    """On toast."""
    with mesh.at(rot=(28, 0, 0)), mesh.at(rot=(0, 0, 14)):
        slab(mesh, [(-0.95, -0.95), (0.95, -0.95), (0.95, 0.95), (-0.95, 0.95)], 0, 0.24, DOUGH, "#C4762E")
        puddle(mesh, 0.24, 0.86, "white", 5, height=0.12)
        ball(mesh, (0.05, 0, 0.36), (0.37, 0.37, 0.26), "#FFAE12")
        sprinkle(mesh, [(-0.5, -0.2, 0.38), (-0.3, -0.5, 0.38), (0.55, 0.3, 0.38)], [GREEN])


def cheese(mesh):
    with mesh.at(rot=(8, 0, -8)):
        slab(mesh, [(-1.25, -0.5), (1, -0.5), (1.05, 0.3), (0.7, 1.1)], 0, 0.95, "#FFD84A", "#FFC226")
        for x, z, radius in ((-0.5, 0.55, 0.15), (0, 0.3, 0.12), (0.45, 0.58, 0.19), (0.68, 0.24, 0.08)):
            ball(mesh, (x, -0.495, z), (radius, 0.02, radius), "#DE8A10")
        for x, y, radius in ((-0.25, -0.15, 0.13), (0.5, 0.4, 0.2), (0.55, -0.15, 0.1)):
            ball(mesh, (x, y, 0.945), (radius, radius, 0.02), "#E89C14")


def sandwich(mesh):
    corners = np.array([(-1.2, 0.5), (0.1, -1.05), (1.2, 0.5)])
    slab(mesh, corners, 0, 0.28, "#FFE9BC", CRUST)
    for z, colour, grow in ((0.27, "#FF9A9E", 1.02), (0.39, YELLOW, 1.08), (0.49, RED, 0.98)):
        slab(mesh, corners * grow, z, 0.13, colour)
    for start, end in zip(corners, corners[1:]):
        for index, (x, y) in enumerate(np.linspace(start, end, 9)[1:-1]):
            ball(mesh, (x * 0.92, y * 0.92, 0.66), (0.2, 0.2, 0.06), LETTUCE, (10, 18 * (-1) ** index, 0))
    slab(mesh, corners, 0.7, 0.28, "#FFE9BC", CRUST)
    sausage(mesh, [(0, 0, 0.9), (0.05, 0, 1.5)], 0.03, "wood")
    ball(mesh, (0.03, 0, 1.25), (0.15, 0.15, 0.18), GREEN)


def pretzel(mesh):
    half = np.array([(-0.6, -0.2, 0.25), (-0.2, -0.16, 0.68), (0.12, -0.08, 1.15), (0.5, 0, 1.48), (0.92, 0, 1.25),
                     (1, 0, 0.75), (0.65, 0, 0.25)])
    other = half * (-1, 1, 1) + np.outer((0, 0.2, 0.2, 0, 0, 0, 0), (0, 1, 0))
    path = np.r_[half, [(0, 0, 0.05)], other[::-1]]
    with mesh.at(rot=(-15, 0, 0)):
        sausage(mesh, path, (0.13, 0.17, 0.21, 0.17, 0.13), "#C8702A")
        for index, at in enumerate(np.r_[path[3:-3], (path[3:-4] + path[4:-3]) * 0.515]):
            mesh.box(at + (0, -0.17, 0.03), (0.07, 0.06, 0.06), "white", 0.02, (0, index * 40, 0))


def soup(mesh):
    bowl(mesh, "teal")
    patty(mesh, 0.6, 0.96, 0.13, "#FF8A28")
    for index, (x, y) in enumerate(0.72 * sunflower(11)):
        ball(mesh, (x, y, 0.74), (0.12, 0.12, 0.06), (LETTUCE, "cream", RED)[index % 3], square=0.8)
    sausage(mesh, [(0.4, 0.3, 0.7), (0.7, 0.45, 1.1), (1, 0.55, 1.4)], (0.05, 0.1), YELLOW)
    for x in (-0.4, 0.05):
        sausage(mesh, [(x, 0.3, 1.05), (x + 0.09, 0.3, 1.2), (x - 0.05, 0.3, 1.4), (x + 0.04, 0.3, 1.58)], (0.07, 0.03), "white")


def hot_dog(mesh):
    with mesh.at(rot=(22, -14, 18)):
        for y in (-0.3, 0.3):
            sausage(mesh, [(-0.68, y, 0.3), (0.68, y, 0.3)], 0.33, BUN)
        sausage(mesh, [(-1, 0, 0.62), (0, 0, 0.56), (1, 0, 0.62)], 0.24, "#DB4A34")
        x = np.linspace(-0.85, 0.85, 25)
        sausage(mesh, xyz(x, 0.11 * np.sin(x * 13) - 0.03, 0.8 + 0.06 * x * x), 0.055, YELLOW)


def spaghetti(mesh):
    bowl(mesh, "blue")
    ball(mesh, (0, 0, 0.75), (0.85, 0.85, 0.42), "#E8B040")
    angle = np.linspace(0, 2 * np.pi, 16)
    for strand in range(9):
        reach = 0.86 - 0.05 * strand + 0.05 * np.sin(3 * angle + strand * 2)
        z = 0.82 + 0.045 * strand + 0.05 * np.sin(2 * angle + strand * 2.4)
        sausage(mesh, xyz(reach * np.cos(angle), reach * np.sin(angle), z), 0.06, "#FFDB70")
    puddle(mesh, 1.2, 0.56, RED, 6, 0.1, 0.12)
    for x, y in ((-0.27, -0.15), (0.25, -0.18), (0, 0.2)):
        ball(mesh, (x, y, 1.44), 0.21, MEAT)
    leaf(mesh, (0, -0.1, 1.55), (0.1, -0.1, 1.85), (0.45, -0.1, 1.9), 0.13)


def pizza(mesh):
    with mesh.at(rot=(42, 0, -20)):
        corners = np.array([(0, -1.45), (0.95, 0.7), (0, 0.9), (-0.95, 0.7)])
        slab(mesh, corners, 0, 0.14, DOUGH)
        slab(mesh, corners * 0.97, 0.1, 0.09, RED)
        slab(mesh, corners * 0.9 - (0, 0.08), 0.15, 0.09, "#FFD650")
        sausage(mesh, [(-0.82, 0.66, 0.17), (0, 0.85, 0.17), (0.82, 0.66, 0.17)], 0.19, BUN)
        for x, y in ((-0.35, 0.3), (0.33, 0.18), (-0.02, -0.42)):
            ball(mesh, (x, y, 0.25), (0.21, 0.21, 0.05), "#E03A34", square=0.85)
        sprinkle(mesh, [(0.03, 0.48, 0.26), (-0.25, -0.1, 0.26), (0.2, -0.16, 0.26), (0, -0.85, 0.26)], [GREEN])


def burger(mesh):
    patty(mesh, 0, 0.9, 0.3, BUN)
    patty(mesh, 0.28, 0.97, 0.28, MEAT)
    puddle(mesh, 0.55, 1.02, YELLOW, 4, 0.17, 0.07)
    patty(mesh, 0.61, 0.9, 0.15, RED)
    puddle(mesh, 0.78, 1.06, LETTUCE, 13, 0.1)
    ball(mesh, (0, 0, 0.97), (0.94, 0.94, 0.14), BUN)
    rise = np.linspace(0, np.pi / 2, 14)
    mesh.lathe((0, 0, 0.97), np.c_[0.94 * np.cos(rise), 0.62 * np.sin(rise)], BUN, ROUND)
    sprinkle(mesh, [(0.94 * x, 0.94 * y, 0.97 + 0.62 * np.sqrt(1 - x * x - y * y)) for x, y in 0.8 * sunflower(16)], ["cream"])


def taco(mesh):
    with mesh.at(rot=(0, 0, 24)):
        angle, reach = np.linspace(0, np.pi, 33), np.linspace(0, 1, 10)[:, None]
        x, z = 1.1 * reach * np.cos(angle), 1.1 * reach * np.sin(angle)
        for side in (-1, 1):
            shell = xyz(x, side * 0.36 * np.sqrt(z.clip(0)), z)
            mesh.add(shell, blend("#F5B53C", "#FFD566", ease(0, 1, z)), wrap=False)
            mesh.rod(shell[-1], 0.04, "#F5B53C")
        for index, turn in enumerate(np.linspace(0.35, np.pi - 0.35, 9)):
            out = np.array([np.cos(turn), 0, np.sin(turn)])
            ball(mesh, out * 0.98, (0.2, 0.13, 0.2), MEAT)
            ball(mesh, out * 1.12 + (0, 0.13, 0), (0.22, 0.12, 0.2), LETTUCE, (20, index * 40, 0))
            ball(mesh, out * 1.14 - (0, 0.12, 0), 0.125, (RED, "cream")[index % 2], (0, index * 30, 20), 0.6)
        for spot_x, spot_z in ((-0.5, 0.4), (0.1, 0.75), (0.55, 0.35), (-0.05, 0.3), (-0.35, 0.8)):
            ball(mesh, (spot_x, -0.36 * np.sqrt(spot_z), spot_z), (0.04, 0.015, 0.04), CRUST)


def sushi(mesh):
    for at, filling in (((0, 0.3, 0.55), LETTUCE), ((-0.56, -0.2, 0), "#FF7A4A"), ((0.56, -0.2, 0), "#FF5C7A")):
        with mesh.at(at, (10, 0, 0)):
            mesh.add(turned([(0, 0), (0.5, 0), (0.54, 0.1), (0.54, 0.55), (0.5, 0.62), (0, 0.6)]), "#255544")
            for x, y in 0.42 * sunflower(46):
                mesh.add(shapes.blob((x, y, 0.63), (0.095, 0.06, 0.06), (0, 0, x * 900)), "white")
            ball(mesh, (0, 0, 0.67), (0.21, 0.21, 0.08), filling, square=0.7)


FOODS = (fried_egg, cheese, sandwich, pretzel, soup, hot_dog, spaghetti, pizza, burger, taco, sushi)
