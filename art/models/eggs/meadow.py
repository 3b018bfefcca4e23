"""Where the eggs fly: a picnic meadow on two levels, with a place for Plumo and a catapult in each corner."""
import numpy as np

from kit import outlines
from kit.maths import around, xyz
from kit.room.builder import Room
from kit.room.view import View

VIEW = View(at=(0, -12, 5.0), tilt=13.5, fov=52)
TERRACE_Y, TERRACE_HEIGHT = 2.7, 1.9
# Along the throw from a catapult to Plumo, and how far in front of Plumo the eggs come down.
THROW, REACH = 2.65, 0.65
CORNERS = {"TopLeft": (-1.9, TERRACE_Y, TERRACE_HEIGHT), "TopRight": (1.9, TERRACE_Y, TERRACE_HEIGHT),
           "BottomLeft": (-1.3, -0.5, 0), "BottomRight": (1.3, -0.5, 0)}
BLANKETS = ("rose", "sky", "butter", "lilac")


def build(out):
    room = Room("meadow", VIEW)
    chance = np.random.default_rng(3)
    sky(room.glow)
    ground(room.still)
    greenery(room.still, chance)
    for (name, place), colour in zip(CORNERS.items(), BLANKETS):
        corner(room, name, np.array(place, float), colour)
    room.daylight(sun=1.6, towards_sun=(-1.4, -2.2, 3.4))
    room.finish(out)


def sky(mesh):
    heights = np.linspace(-1, 12, 6)[:, None]
    tints = np.linspace((0.85, 0.92, 0.95), (0.16, 0.55, 0.93), 6) ** 1.2
    mesh.add(xyz(np.array([-24, 24]), 14, heights), tints[:, None], wrap=False)
    for x, z, size in ((-8.5, 4.6, 1), (-1.6, 4.3, 0.8), (5.5, 4.9, 1.1), (13, 4.2, 0.9), (-14, 6.5, 1.2), (1, 7, 1.3)):
        for dx, dz, radius in ((-0.8, 0, 0.5), (0, 0.2, 0.75), (0.85, 0, 0.55)):
            mesh.decal((x + dx * size, 13.8 - radius / 10, z + dz * size), outlines.disc(radius * size * 1.2, radius * size * 0.8), "white")


def ground(mesh):
    mesh.add(xyz(np.array([-12, 12]), np.array([[-6], [2]]), 0), "lime", wrap=False)
    mesh.box((0, TERRACE_Y + 1.4, TERRACE_HEIGHT / 2 - 0.2), (26, 5, TERRACE_HEIGHT), "#D9A06A", 0.3)
    mesh.box((0, TERRACE_Y + 1.4, TERRACE_HEIGHT - 0.15), (26, 5.3, 0.3), "lime", 0.14)
    for i, x in enumerate(np.arange(-10, 10.1, 0.62)):  # The turf hangs over the edge.
        mesh.ball((x, TERRACE_Y - 1.17, TERRACE_HEIGHT - 0.26), (0.4, 0.14, 0.2 + 0.06 * (i % 2)), "lime")
    for x, width, height, y, colour in ((-9, 7, 3.1, 11, "mint"), (8, 8, 2.9, 11.5, "mint"), (0, 6, 2.4, 9.5, "#B5E68C"),
                                        (-15, 6, 2.6, 9, "#B5E68C"), (15, 6, 2.7, 9, "#B5E68C")):
        mesh.ball((x, y, 0), (width, 1.5, height), colour, n=32)
    for x in np.arange(-11, 11.1, 0.55):
        mesh.badge((x, 6.2, TERRACE_HEIGHT), outlines.arch(0.15, 0, 0.55, 7), "cream", 0.05)
    mesh.box((0, 6.25, TERRACE_HEIGHT + 0.35), (23, 0.06, 0.1), "cream", 0.02)
    anthill_door(mesh)


def anthill_door(mesh):
    with mesh.at((0, TERRACE_Y - 1.12, 0)):
        x, z = outlines.arch(0.42, 0, 0.55)
        mesh.badge((0, 0, 0), (x, z), "teal", 0.05)
        mesh.rod(xyz(x, -0.04, z), 0.07, "cream")
        mesh.ball((0.22, -0.09, 0.42), 0.055, "butter")
        mesh.badge((0, -0.05, 0.68), outlines.heart(0.12), "blush")
        for side in (-1, 1):
            mesh.badge((side * 3.1, 0, 0.95), outlines.disc(0.24), "lamp")
            mesh.ring((side * 3.1, -0.03, 0.95), 0.25, 0.05, "cream", rot=(90, 0, 0))


def flower(mesh, at, colour, size):
    with mesh.at(at, (-25, 0, 0), size):
        mesh.rod([(0, 0, 0), (0, 0, 0.3)], 0.02, "leaf", 4)
        mesh.decal((0, -0.03, 0.34), outlines.star(0.15, 6, 0.35, 4), colour)
        mesh.decal((0, -0.04, 0.34), outlines.disc(0.05, n=8), "butter")


def toadstool(mesh, at, size):
    with mesh.at(at, scale=size):
        mesh.lathe((0, 0, 0), [(0.13, 0), (0.1, 0.3)], "cream", 10)
        mesh.lathe((0, 0, 0.25), [(0.1, 0), (0.33, 0.02), (0.3, 0.15), (0.17, 0.27), (0, 0.3)], "cherry", 14)
        for angle in around(6):
            mesh.ball((0.23 * np.cos(angle), 0.23 * np.sin(angle), 0.45), 0.05, "cream", n=6)


def tree(mesh, at, crown):
    with mesh.at(at):
        mesh.lathe((0, 0, 0), [(0.3, 0), (0.2, 0.4), (0.18, 1.5)], "wood", 10)
        for x, z, radius in ((-0.6, 1.8, 0.75), (0.6, 1.8, 0.75), (0, 2.4, 0.9)):
            mesh.ball((x, 0, z), radius, crown, n=28)
        for x, z in ((-0.75, 1.7), (0.1, 2.3), (0.7, 1.9)):
            mesh.ball((x, -0.8, z), 0.12, "cherry", n=8)


def greenery(mesh, chance):
    for side in (-1, 1):
        tree(mesh, (side * 7.6, 5.2, TERRACE_HEIGHT), "leaf" if side < 0 else "rose")
        toadstool(mesh, (side * 5.9, 1.0, 0), 1.7)
        toadstool(mesh, (side * 0.75, 1.15, 0), 0.7)
        for x, radius in ((4.2, 0.5), (4.9, 0.38), (7.2, 0.7), (8.1, 0.5)):
            mesh.ball((side * x, 1.3, 0.15), (radius * 1.2, radius * 0.7, radius), "leaf", n=14)
    for i in range(46):
        on_terrace = i % 3 == 0
        y = chance.uniform(4.2, 5.8) if on_terrace else chance.uniform(-5, -2.7)
        place = (chance.uniform(-8, 8), y, TERRACE_HEIGHT * on_terrace)
        flower(mesh, place, ("white", "blush", "bloom", "sky")[i % 4], chance.uniform(0.8, 1.2))
    for x in np.arange(-8.5, 8.6, 0.85):  # Pebbles in the bank.
        if abs(x) > 1:
            mesh.ball((x + chance.uniform(-0.2, 0.2), TERRACE_Y - 1.1, chance.uniform(0.35, 1.25)), (0.17, 0.05, 0.1), "honey", n=8)


def corner(room, name, place, colour):
    side = np.sign(place[0])
    for radius, paint, lift in ((1.0, "cream", 0.015), (0.88, colour, 0.025), (0.5, "cream", 0.035)):
        room.still.lathe(place + (0, -0.2, 0), [(radius, 0), (radius - 0.02, lift), (0, lift)], paint, 32)
    room.anchor(name, place + (0, 0, 0.04))
    catapult = place + (side * THROW, -REACH, 0)
    room.anchor("catapult" + name, catapult + (0, 0, 0.04), (0, 0, -side * 90))
    room.anchor("ants" + name, catapult + (side * 1.25, 0.5, 0), (0, 0, -side * 25))
    room.anchor("ants" + name, catapult + (-side * 1.05, -0.45, 0), (0, 0, side * 20))
    room.still.lathe(catapult, [(0.95, 0), (0.9, 0.03), (0, 0.03)], "#E8CD96", 20)
