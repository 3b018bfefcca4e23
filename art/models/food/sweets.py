"""Cakes and treats."""
import numpy as np

from kit import shapes
from kit.maths import around, ease, xyz
from kit.palette import blend
from models.food import produce
from models.food.forms import (CHOCOLATE, CRUST, DOUGH, ICING, RED, ROUND, YELLOW, ball, cherry, patty, puddle, sausage,
                               slab, sprinkle, sunflower, swirl, turned)


def cupcake(mesh):
    mesh.add(turned([(0, 0), (0.52, 0), (0.58, 0.1), (0.8, 0.75), (0.7, 0.8)], 16, 0.08), "teal")
    ball(mesh, (0, 0, 0.82), (0.84, 0.84, 0.22), CRUST)
    swirl(mesh, 1.08, 0.78, 0.62, ICING)
    cherry(mesh, (0, 0, 1.98))


def cookie(mesh):
    with mesh.at(rot=(52, 0, 14)):
        patty(mesh, 0, 1, 0.3, CRUST, "#F0B562")
        for index, (x, y) in enumerate(0.78 * sunflower(10)):
            ball(mesh, (x, y, 0.3), (0.14, 0.11, 0.08), CHOCOLATE, (0, 0, index * 50), 0.7)


def pancakes(mesh):
    for level in range(4):
        with mesh.at((0.04 * (-1) ** level, 0, 0)):
            patty(mesh, level * 0.23, 1 - 0.02 * level, 0.24, "#FFDC94", CRUST)
    puddle(mesh, 0.89, 1.04, "#C4661C", 7, 0.22)
    mesh.box((0, 0, 1.06), (0.46, 0.46, 0.2), "#FFE66E", 0.08, (0, 0, 30))
    for x, y in ((0.5, -0.2), (-0.48, -0.15), (0.42, 0.12)):
        ball(mesh, (x, y, 1.07), 0.13, "#5B62D6")


def lollipop(mesh):
    with mesh.at(rot=(-12, 20, 0)):
        sausage(mesh, [(0, 0, 0), (0, 0, 1)], 0.07, "cream")
        t = np.linspace(0.04, 1, 30)
        for index, colour in enumerate(("#FF5C9A", "cream", "teal", YELLOW)):
            angle = t * 3 * np.pi + index * np.pi / 2
            sausage(mesh, xyz(0.68 * t * np.cos(angle), -0.04, 1.5 + 0.68 * t * np.sin(angle)), 0.085, colour)
        mesh.ring((0, 0, 1.5), 0.69, 0.13, "#FF5C9A", (90, 0, 0), ROUND, 16)
        ball(mesh, (0, 0.04, 1.5), (0.7, 0.1, 0.7), "cream")
        for side in (-1, 1):
            ball(mesh, (side * 0.2, -0.08, 0.56), (0.2, 0.07, 0.13), "bloom", (0, side * 15, 0))
        ball(mesh, (0, -0.12, 0.57), 0.085, "plum")


def donut(mesh):
    with mesh.at(rot=(38, 0, 12)):
        mesh.ring((0, 0, 0), 0.65, 0.36, "#F0B05A", n=ROUND, sides=20)
        angle = around(96)
        over = np.linspace(0.12 + 0.2 * np.sin(8 * angle), np.full(96, 2.9), 16)
        reach = 0.65 + 0.385 * np.cos(over)
        mesh.add(xyz(reach * np.cos(angle), reach * np.sin(angle), 0.39 * np.sin(over)), "#FF70A6")
        offsets = 0.2 * np.sin(np.arange(24) * 2.2)
        sprinkle(mesh, xyz((0.67 + offsets) * np.cos(around(24)), (0.67 + offsets) * np.sin(around(24)),
                           np.sqrt(0.16 - offsets ** 2)))


def popcorn(mesh):
    grid = shapes.lathe([(0, 0), (0.52, 0), (0.55, 0.04), (0.78, 1.25)], 192)
    mesh.add(grid, blend(RED, "white", np.arange(192) // 12 % 2))
    mesh.ring((0, 0, 1.25), 0.78, 0.05, "white", n=ROUND, sides=10)
    ball(mesh, (0, 0, 1.25), (0.74, 0.74, 0.3), "lamp")
    chance = np.random.default_rng(2)
    for x, y in sunflower(26):
        for puff in chance.normal(0, 0.085, (4, 3)):
            ball(mesh, puff + (0.68 * x, 0.68 * y, 1.72 - 0.42 * (x * x + y * y)), 0.135,
                 blend("cream", YELLOW, chance.uniform(0, 0.7)))


def ice_cream(mesh):
    with mesh.at(rot=(0, 12, 0)):
        cone = shapes.lathe(np.linspace((0.03, 0), (0.52, 1.2), 80), 160)
        angle, z = around(160), cone[..., 2]
        lattice = np.maximum(np.sin(6 * angle + 18 * z), np.sin(6 * angle - 18 * z))
        mesh.add(cone, blend(DOUGH, "#C67A30", ease(0.75, 0.95, lattice)))
        for height, radius, colour in ((1.38, 0.58, "#7FE3BE"), (1.95, 0.5, ICING)):
            ball(mesh, (0, 0, height), (radius, radius, radius * 0.88), colour)
            for turn in around(11):
                ball(mesh, (radius * 0.88 * np.cos(turn), radius * 0.88 * np.sin(turn), height - 0.2), 0.16, colour)
        cherry(mesh, (0, 0, 2.5))


def jelly(mesh):
    for z, radius, colour in ((0, 1, "#35CC6A"), (0.42, 0.82, "#FFB020"), (0.84, 0.62, "#FA3C64")):
        profile = [(0, z), (radius, z), (radius, z + 0.15), (radius * 0.9, z + 0.42), (radius * 0.6, z + 0.5), (0, z + 0.5)]
        mesh.add(turned(profile, 10, 0.14), colour)
    swirl(mesh, 1.38, 0.32, 0.28, "cream")


def milkshake(mesh):
    mesh.add(turned([(0, 0), (0.45, 0.02), (0.4, 0.1), (0.13, 0.2), (0.15, 0.38), (0.3, 0.45)]), "sky")
    mesh.add(turned([(0.1, 0.35), (0.38, 0.5), (0.5, 1), (0.62, 1.5)], 10, 0.07), ICING)
    mesh.ring((0, 0, 1.5), 0.6, 0.06, "sky", n=ROUND, sides=10)
    swirl(mesh, 1.6, 0.56, 0.42, "cream")
    cherry(mesh, (-0.05, 0, 2.24))
    sausage(mesh, [(0.3, 0, 1.5), (0.42, 0, 2.0), (0.52, 0, 2.3), (0.85, 0, 2.38)], 0.065, "teal")


def cake(mesh):
    for level, colour in enumerate((CHOCOLATE, "cream", CHOCOLATE, ICING, CHOCOLATE)):
        patty(mesh, level * 0.17, 0.93, 0.24, colour)
    puddle(mesh, 0.88, 1.02, "cream", 11, 0.2, 0.14)
    for angle in around(8):
        with mesh.at((0.72 * np.cos(angle), 0.72 * np.sin(angle), 1.06)):
            swirl(mesh, 0, 0.19, 0.15, ICING)
    with mesh.at((0, 0, 0.95), scale=0.44):
        produce.strawberry(mesh)


def waffle(mesh):
    with mesh.at(rot=(36, 0, 0)), mesh.at(rot=(0, 0, 16)):
        slab(mesh, [(-0.9, -0.9), (0.9, -0.9), (0.9, 0.9), (-0.9, 0.9)], 0, 0.2, "#C97A2C", CRUST)
        for offset in np.linspace(-0.82, 0.82, 5):
            mesh.box((offset, 0, 0.2), (0.17, 1.8, 0.24), "#F5B95C", 0.08)
            mesh.box((0, offset, 0.202), (1.8, 0.17, 0.24), "#F5B95C", 0.08)
        swirl(mesh, 0.4, 0.42, 0.36, "cream")
        for x, y, colour in ((0.45, -0.3, RED), (-0.42, -0.28, "#5B62D6"), (0.2, -0.52, "#5B62D6"), (-0.5, 0.2, RED)):
            ball(mesh, (x, y, 0.42), 0.16, colour)


FOODS = (cupcake, cookie, pancakes, lollipop, donut, popcorn, ice_cream, jelly, milkshake, cake, waffle)
