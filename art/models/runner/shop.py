"""Where the runner runs: a giant checkout belt in front of a toy grocer's shelves. The belt's top is at z = 0."""
import numpy as np

from kit import outlines
from kit.maths import xyz
from kit.mesh import Mesh
from kit.palette import blend
from kit.room.builder import Room
from kit.room.view import View

CENTRE = 5.5
VIEW = View(at=(CENTRE, -24, 7.2), tilt=9, fov=50)
LEFT, RIGHT, WALL_Y = -17, 28, 7
# Nothing yellow or purple, which would hide the coins or the pet.
GOODS = ("rose", "mint", "sky", "lime")
# The slats repeat every three metres; the game slides them by a whole number of repeats and starts over.
SLAT_STEP = 1.5


def build(out):
    room = Room("shop", VIEW)
    chance = np.random.default_rng(8)
    wall(room.still)
    for z in (0.4, 3.5):
        shelf(room.still, z, chance)
    awning(room.still)
    counter(room.still)
    slats().to_object("belt", room.glow_material)
    room.daylight(sun=1.4, towards_sun=(-1, -3.2, 2.4))
    room.finish(out, grade=haze)


def wall(mesh):
    for i, x in enumerate(np.arange(LEFT, RIGHT, 1.5)):
        mesh.panel(x, x + 1.5, -3, 17, ("wall", "stripe")[i % 2], WALL_Y)
    mesh.add(xyz(np.array([LEFT, RIGHT]), np.array([[-12], [WALL_Y]]), -3), "honey", wrap=False)


def jar(mesh, colour):
    mesh.lathe((0, 0, 0), [(0.5, 0), (0.6, 0.15), (0.6, 1.15), (0.45, 1.35)], colour, 12)
    mesh.lathe((0, 0, 1.35), [(0.52, 0), (0.52, 0.25), (0, 0.27)], "cream", 12)
    mesh.decal((0, -0.62, 0.68), outlines.heart(0.26, 14), "cream")


def carton(mesh, colour):
    mesh.box((0, 0, 0.95), (1.15, 0.8, 1.9), colour, 0.05)
    mesh.decal((0, -0.42, 1.05), outlines.star(0.38, n=3), "cream")


def fruit_bowl(mesh, colour):
    mesh.lathe((0, 0, 0), [(0.4, 0), (0.72, 0.5), (0, 0.5)], "cream", 12)
    for x, z in ((-0.32, 0.7), (0.32, 0.7), (0, 1.15)):
        mesh.ball((x, 0, z), 0.34, colour, n=10)


def shelf(mesh, z, chance):
    mesh.box(((LEFT + RIGHT) / 2, WALL_Y - 0.8, z - 0.18), (RIGHT - LEFT, 1.6, 0.36), "cream", 0.12)
    for x in np.arange(LEFT + 1, RIGHT - 4, 4.9):
        thing, colour = (jar, carton, fruit_bowl)[chance.integers(3)], GOODS[chance.integers(len(GOODS))]
        for place in range(3):
            with mesh.at((x + 1.5 * place, WALL_Y - 0.8, z)):
                thing(mesh, colour)


def awning(mesh):
    for i, x in enumerate(np.arange(LEFT, RIGHT, 1.8)):
        colour = ("rose", "cream")[i % 2]
        mesh.add(xyz(np.array([x, x + 1.8]), np.array([[WALL_Y - 2.4], [WALL_Y]]), np.array([[8.4], [11.2]])), colour, wrap=False)
        mesh.badge((x + 0.9, WALL_Y - 2.38, 8.4), outlines.disc(0.9, 0.75, 14), colour, 0.06)
        mesh.decal((x + 0.9, WALL_Y - 0.05, 13 + i % 2), outlines.star(0.45, n=3), GOODS[i % len(GOODS)])


def counter(mesh):
    middle, length = (LEFT + RIGHT) / 2, RIGHT - LEFT
    mesh.box((middle, 0, -1.6), (length, 4.6, 3.1), "mint", 0.05)
    for y in (-2.25, 2.25):
        mesh.box((middle, y, -0.1), (length, 0.55, 0.55), "cream", 0.2)
    for i, x in enumerate(np.arange(LEFT, RIGHT, 2.4)):
        mesh.badge((x, -2.3, -1.4), outlines.disc(0.72, n=16), "teal", 0.12)
        mesh.badge((x, -2.42, -1.4), outlines.star(0.42, n=3), ("butter", "cream")[i % 2], 0.08)
        for y in np.arange(-12, -3, 2.4):
            mesh.decal((x + 1.2 * (y // 2.4 % 2), y, -2.99), outlines.rounded_rectangle(1.1, 1.1, 0.2), "wall", (-90, 0, 0))


def slats():
    mesh = Mesh()
    for i, x in enumerate(np.arange(LEFT, RIGHT + 15, SLAT_STEP)):
        mesh.add(xyz(np.array([x, x + SLAT_STEP]), np.array([[-2], [2]]), -0.01), ("#8F7BD0", "#7D68C2")[i % 2], wrap=False)
    return mesh


def haze(light, position):
    """Flattens the light on the shelves, so that what is on the belt stands out from them."""
    return blend(light, np.full_like(light, 1.15), 0.45 * (position[..., 1] > 3))
