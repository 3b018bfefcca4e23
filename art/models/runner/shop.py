"""Where the runner runs: a giant checkout belt in a toy grocer's. The belt's top is at z = 0.

From the front back: baskets of fruit at the foot of the counter, the belt, a low shelf of goods, and the shop's far
wall with tall windows and more shelves between them.
"""
import numpy as np

from kit import outlines
from kit.maths import xyz
from kit.mesh import Mesh
from kit.palette import blend
from kit.room import fittings
from kit.room.builder import Room
from kit.room.view import View

CENTRE = 6
VIEW = View(at=(CENTRE, -22, 6.4), tilt=8, fov=45)
LEFT, RIGHT, WALL_Y = -17, 28, 7
BACK_Y, FLOOR_Z = 17, -3
# Nothing yellow or purple on the near shelf, which would hide the coins or the pet.
GOODS = ("rose", "mint", "sky", "lime", "coral", "aqua")
# The slats repeat every three metres; the game slides them by a whole number of repeats and starts over.
SLAT_STEP = 1.5


def build(out):
    room = Room("shop", VIEW)
    chance = np.random.default_rng(8)
    back_wall(room, chance)
    floor(room.still)
    shelf_unit(room.still, chance)
    awning(room.still)
    counter(room.still)
    baskets(room.still, chance)
    slats().to_object("belt", room.glow_material)
    room.daylight(sun=1.35, towards_sun=(-1, -3.2, 2.4))
    room.lamp((CENTRE - 6, BACK_Y - 3, 9), 9000)
    room.lamp((CENTRE + 8, BACK_Y - 3, 9), 9000)
    room.finish(out, grade=haze)


# Goods: each stands on z = 0 about x = 0 and is about 1.2 wide.

def jar(mesh, colour):
    mesh.lathe((0, 0, 0), [(0.5, 0), (0.6, 0.15), (0.6, 1.15), (0.45, 1.35)], colour, 12)
    mesh.lathe((0, 0, 1.35), [(0.52, 0), (0.52, 0.25), (0, 0.27)], "cream", 12)
    mesh.decal((0, -0.62, 0.68), outlines.heart(0.26, 14), "cream")


def carton(mesh, colour):
    mesh.box((0, 0, 0.95), (1.15, 0.8, 1.9), colour, 0.08)
    mesh.decal((0, -0.42, 1.05), outlines.star(0.38, n=3), "cream")


def fruit_bowl(mesh, colour):
    mesh.lathe((0, 0, 0), [(0.4, 0), (0.72, 0.5), (0, 0.5)], "cream", 12)
    for x, z in ((-0.32, 0.7), (0.32, 0.7), (0, 1.15)):
        mesh.ball((x, 0, z), 0.34, colour, n=10)


def bottle(mesh, colour):
    mesh.lathe((0, 0, 0), [(0.36, 0), (0.4, 0.1), (0.4, 1.1), (0.16, 1.55), (0.16, 1.85), (0, 1.86)], colour, 12)
    mesh.lathe((0, 0, 1.8), [(0.19, 0), (0.19, 0.16), (0, 0.18)], "cream", 10)
    mesh.decal((0, -0.41, 0.6), outlines.rounded_rectangle(0.5, 0.42, 0.12), "cream")


def cans(mesh, colour):
    for x, z in ((-0.32, 0), (0.32, 0), (0, 0.72)):
        mesh.lathe((x, 0, z), [(0.3, 0), (0.32, 0.05), (0.32, 0.65), (0.28, 0.7), (0, 0.7)], colour, 10)
        mesh.decal((x, -0.33, z + 0.35), outlines.disc(0.14, n=10), "cream")


def cake(mesh, colour):
    mesh.lathe((0, 0, 0), [(0.3, 0), (0.12, 0.1), (0.12, 0.3), (0.62, 0.34), (0.62, 0.4), (0, 0.4)], "cream", 14)
    mesh.lathe((0, 0, 0.4), [(0.52, 0), (0.52, 0.55), (0.48, 0.6), (0, 0.6)], colour, 14)
    mesh.lathe((0, 0, 0.9), [(0.55, 0), (0.55, 0.14), (0.45, 0.2), (0, 0.22)], "cream", 14)
    for turn in np.linspace(-60, 60, 5):
        with mesh.at(rot=(0, 0, turn)):
            mesh.ball((0, -0.52, 0.86), (0.09, 0.06, 0.14), "cream", n=6)
    mesh.ball((0, 0, 1.2), 0.13, "cherry", n=8)


FAR_KINDS = (jar, carton, fruit_bowl, bottle, cans, cake)
# Cans and bottles come down the belt to be jumped, so the shelf just behind it keeps to other shapes.
NEAR_KINDS = (jar, carton, fruit_bowl, cake)


def stock(mesh, left, right, z, chance, colours=GOODS, y=0.0, kinds=FAR_KINDS, scale=1.0):
    """Fills a shelf board from `left` to `right` with little groups of different goods."""
    x, last = left + 0.8, None
    while x < right - 0.8:
        kind = kinds[chance.integers(len(kinds))]
        if kind is last:
            continue
        last, colour = kind, colours[chance.integers(len(colours))]
        count = int(chance.integers(2, 4))
        for place in range(count):
            if x > right - 0.8:
                break
            size = scale * chance.uniform(0.88, 1.08)
            with mesh.at((x, y + chance.uniform(-0.1, 0.1), z), scale=size):
                kind(mesh, colour)
            x += 1.35 * size
        x += chance.uniform(0.1, 0.5)


def back_wall(room, chance):
    mesh = room.still
    for i, x in enumerate(np.arange(LEFT - 12, RIGHT + 12, 1.5)):
        mesh.panel(x, x + 1.5, FLOOR_Z, 22, ("wall", "stripe")[i % 2], BACK_Y)
    # A mint dado round the foot of the wall, which the near shelf mostly hides.
    mesh.box(((LEFT + RIGHT) / 2, BACK_Y - 0.15, 0.4), (RIGHT - LEFT + 24, 0.3, 7), "mint", 0.1)
    mesh.box(((LEFT + RIGHT) / 2, BACK_Y - 0.35, 3.95), (RIGHT - LEFT + 24, 0.5, 0.4), "cream", 0.18)
    for number, x in enumerate(np.arange(LEFT - 4, RIGHT + 6, 13)):
        with room.at((x, BACK_Y, 0), scale=4):
            fittings.window(room, 0.62, 1.1, 2.2)
            view(room.glow, number)
        tall_shelf(room, x + 6.5, chance)


def view(glow, number):
    """Hills and a cloud behind a window's pane, in its own block's metres."""
    x = np.linspace(-0.62, 0.62, 13)
    hill = 1.4 + 0.14 * np.cos(3.2 * x + number) + 0.06 * np.sin(7 * x)
    glow.add(xyz(x, -0.035, np.stack([np.full_like(x, 1.1), hill])), blend("leaf", "lime", 0.5), wrap=False)
    glow.add(xyz(x, -0.036, np.stack([np.full_like(x, 1.1), hill - 0.16])), "leaf", wrap=False)
    for dx, dz, r in ((-0.12, 0, 0.11), (0.02, 0.04, 0.14), (0.16, 0, 0.1)):
        glow.ball((dx + 0.15 * (number % 2 - 0.5), -0.04, 2.3 + dz), (r, 0.004, r * 0.8), "white", n=10)


def tall_shelf(room, x, chance):
    """Shelves on the far wall between two windows: hazier goods, so they stay behind the game."""
    mesh, y, width = room.still, BACK_Y - 0.9, 6.6
    far = tuple(blend(colour, "wall", 0.35) for colour in ("rose", "mint", "sky", "butter", "lilac", "coral"))
    mesh.box((x, y + 0.3, 7.6), (width + 0.6, 1.2, 8), "oak", 0.2)
    mesh.box((x, y - 0.05, 7.6), (width - 0.2, 0.6, 7.4), blend("wall", "oak", 0.35), 0.1)
    mesh.lathe((x, y, 11.6), [(width / 2 + 0.3, 0), (width / 2 + 0.3, 0.25), (0, 0.3)], "oak", 16, rot=(90, 0, 0))
    for z in (5.3, 8.4):
        mesh.box((x, y - 0.35, z - 0.12), (width, 1.3, 0.26), "cream", 0.1)
        stock(mesh, x - width / 2, x + width / 2, z, chance, far, y - 0.35)


def floor(mesh):
    mesh.add(xyz(np.array([LEFT - 14, RIGHT + 14]), np.array([[-14], [BACK_Y]]), FLOOR_Z), "oak", wrap=False)
    for i, y in enumerate(np.arange(-12, -3, 2.4)):
        for x in np.arange(LEFT - 14, RIGHT + 14, 2.4):
            mesh.decal((x + 1.2 * (i % 2), y, FLOOR_Z + 0.01), outlines.rounded_rectangle(2.25, 2.25, 0.3),
                       blend("oak", "honey", 0.6 * ((x // 2.4 + i) % 2)), (-90, 0, 0))


def shelf_unit(mesh, chance):
    """The near shelf: low, so the far wall shows over it. A board of goods with crates of fruit on top."""
    y, middle, length = WALL_Y - 0.8, (LEFT + RIGHT) / 2, RIGHT - LEFT
    for i, x in enumerate(np.arange(LEFT, RIGHT, 0.9)):
        mesh.panel(x, x + 0.9, 0, 2.7, blend("mint", "cream", (0.25, 0.42)[i % 2]), y + 0.6)
    for z in (0.4, 2.9):
        mesh.box((middle, y, z - 0.2), (length, 1.8, 0.4), "cream", 0.16)
        for i, x in enumerate(np.arange(LEFT + 2, RIGHT, 3.3)):
            mesh.badge((x, y - 0.92, z - 0.2), outlines.rounded_rectangle(0.7, 0.32, 0.1), GOODS[i % len(GOODS)], 0.03)
    for x in np.arange(LEFT, RIGHT + 1, 9):
        mesh.box((x, y, 1.5), (0.5, 2.0, 3.2), "oak", 0.2)
    stock(mesh, LEFT, RIGHT, 0.4, chance, tuple(blend(colour, "cream", 0.2) for colour in GOODS), kinds=NEAR_KINDS,
          scale=0.85)
    for i, x in enumerate(np.arange(LEFT + 2.5, RIGHT, 4.5)):
        crate(mesh, (x + chance.uniform(-0.6, 0.6), y + 0.2, 2.9), GOODS[(i * 5) % len(GOODS)], chance)


def crate(mesh, at, colour, chance):
    with mesh.at(at):
        mesh.box((0, 0, 0.55), (2.8, 1.5, 1.1), "wood", 0.12)
        for x in (-0.95, 0, 0.95):
            mesh.box((x, -0.77, 0.55), (0.8, 0.06, 0.82), "honey", 0.03)
        for x in np.linspace(-1.0, 1.0, 5):
            mesh.ball((x + chance.uniform(-0.1, 0.1), 0, 1.2 + chance.uniform(0, 0.15)), 0.36, colour, n=10)


def baskets(mesh, chance):
    """Round baskets of fruit at the foot of the counter, under the belt's edge."""
    for i, x in enumerate(np.arange(LEFT + 1, RIGHT, 5.2)):
        with mesh.at((x + chance.uniform(-0.5, 0.5), -4.6, FLOOR_Z)):
            mesh.lathe((0, 0, 0), [(0.9, 0), (1.15, 0.25), (1.35, 1.05), (1.2, 1.1), (0, 1.1)], "honey", 16)
            mesh.ring((0, 0, 1.08), 1.32, 0.1, "wood", n=20)
            colour = ("coral", "lime", "sky", "rose", "butter")[i % 5]
            for dx, dy, dz in ((-0.5, 0.1, 1.2), (0.45, 0, 1.22), (0, -0.35, 1.3), (0, 0.4, 1.45)):
                mesh.ball((dx, dy, dz), 0.42, colour, n=10)
            mesh.badge((0, -1.33, 0.6), outlines.heart(0.3, 14), "cream", 0.05, rot=(-12, 0, 0))


def awning(mesh):
    for i, x in enumerate(np.arange(LEFT, RIGHT, 1.8)):
        colour = ("rose", "cream")[i % 2]
        mesh.add(xyz(np.array([x, x + 1.8]), np.array([[-1.6], [0.4]]), np.array([[10.2], [12.6]])), colour, wrap=False)
        mesh.badge((x + 0.9, -1.58, 10.2), outlines.disc(0.9, 0.75, 14), colour, 0.06)


def counter(mesh):
    middle, length = (LEFT + RIGHT) / 2, RIGHT - LEFT
    mesh.box((middle, 0, -1.6), (length, 4.6, 3.1), "mint", 0.05)
    mesh.box((middle, -2.32, -2.85), (length, 0.2, 0.3), "teal", 0.08)
    for y in (-2.25, 2.25):
        mesh.box((middle, y, -0.1), (length, 0.55, 0.55), "cream", 0.2)
    for i, x in enumerate(np.arange(LEFT, RIGHT, 2.4)):
        mesh.badge((x, -2.3, -1.4), outlines.disc(0.72, n=16), "teal", 0.12)
        mesh.badge((x, -2.42, -1.4), outlines.star(0.42, n=3), ("butter", "cream")[i % 2], 0.08)


def slats():
    mesh = Mesh()
    for i, x in enumerate(np.arange(LEFT, RIGHT + 15, SLAT_STEP)):
        mesh.add(xyz(np.array([x, x + SLAT_STEP]), np.array([[-2], [2]]), -0.01), ("#7E8FC4", "#7282B8")[i % 2], wrap=False)
    return mesh


def haze(light, position):
    """Softens the light further back, so that what is on the belt stands out from the shop."""
    depth = np.clip((position[..., 1] - 3) / (BACK_Y - 3), 0, 1) * (position[..., 1] > 3)
    return blend(light, np.full_like(light, 1.15), 0.42 * (position[..., 1] > 3) + 0.18 * depth)
