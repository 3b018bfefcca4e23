"""The greenhouse: a glass dome full of leaves, with the crossing machine between two pots."""
import numpy as np

from kit import outlines
from kit.maths import around, bezier, ease, xyz
from kit.palette import blend
from kit.room import fittings, patterns
from kit.room.builder import Room
from kit.room.view import View
from models.rooms.gardening import machine, nature

VIEW = View(at=(0, -5.4, 2.25), tilt=12, fov=56)
BAYS = [(5.2 * np.cos(angle), 3.6 * np.sin(angle)) for angle in np.radians((180, 153, 131, 113, 97.5, 82.5, 67, 49, 27, 0))]
CORNERS = [(-5.4, -3.5), *BAYS, (5.4, -3.5)]
SILL, EAVES = 0.75, 2.6
POT_X, POT_HEIGHT = 1.6, 0.5
MACHINE_Y = 0.4
FRAME = "#FFFDF6"
JUNGLE = (("#1E9670", "#6FDCA0"), nature.GREEN_CROWN, nature.LIME_CROWN)
POT_COLOURS = ("coral", "butter", "sky", "bloom", "blush")


def build(out):
    room = Room("greenhouse", VIEW)
    fittings.floor(room.surface("floor", patterns.tiles("#FFE6C4", "#F9BE9C", "#E8C8A4"), 1.2), CORNERS)
    paint_the_garden(room.glow)
    for index, bay in enumerate(zip(BAYS, BAYS[1:])):
        with room.along(*bay) as length:
            glazed_bay(room, length)
            flower_bench(room.still, length, index)
    dome(room.still)
    fill_with_leaves(room)
    with room.still.at((0, 0.1, 0), scale=(1, 0.52, 1)):
        fittings.round_rug(room.still, 2.55, ("teal", "cream", "butter", "#C5EFE0"), 30)
    with room.at((0, MACHINE_Y, 0.03)):
        machine.crossing_machine(room, POT_X)
    for side, colour in ((-1, "coral"), (1, "blue")):
        with room.at((side * POT_X, -0.1, 0.03)) as mesh:
            machine.crossing_pot(mesh, POT_HEIGHT, colour)
            room.anchor("gardenBeds", (0, 0, POT_HEIGHT))
    room.anchor("petAnchor", (2.85, 1.55, 0), (0, 0, -22))
    room.daylight(ambient=(0.66, 0.66, 0.7), sun=1.45, towards_sun=(-1.5, -2.2, 3.2), colour="#FFF4DC")
    room.finish(out, grade=let_the_light_in)


def paint_the_garden(glow):
    nature.sky(glow, 10, 1.2)
    nature.sun(glow, (-1.72, 9.5, 2.12), 0.31)
    for x, z, size in ((-7.5, 2.6, 0.7), (-4.6, 2.5, 0.55), (3.3, 2.3, 0.7), (7.6, 2.9, 0.7), (1, 4.4, 0.8)):
        nature.cloud(glow, (x, 9.3, z), size)
    for x, z in ((-7.5, 1.3), (0.5, 0.9), (8, 1.3)):
        nature.far_hill(glow, (x, 9 + x * 0.01, z), 7, 1.2, "#D2F4DC", "#B0E6C4")
    for x in (-11, -3.5, 4.5, 12):
        nature.far_hill(glow, (x, 8 + x * 0.01, 0.6), 6, 1, "#A8E29C", "#C8F0A8")


def glazed_bay(room, length):
    mesh, half = room.still, length / 2
    mesh.panel(-half, half, 0, SILL, "#58CDBE")
    fittings.moulding(mesh, length, SILL, 0.12, FRAME, 0.12)
    fittings.moulding(mesh, length, 0.07, 0.14, FRAME)
    arch = np.linspace(0, np.pi, 13)
    mesh.rod(xyz(half * np.cos(arch), 0, EAVES - 0.65 + 0.6 * np.sin(arch)), 0.035, FRAME, 6)
    mesh.rod([(0, 0, SILL), (0, 0, EAVES)], 0.02, FRAME, 6)
    mesh.rod([(-half, 0, EAVES - 0.65), (half, 0, EAVES - 0.65)], 0.02, FRAME, 6)
    for x, z, width in ((-0.62, 1.62, 0.05), (-0.42, 1.56, 0.02), (0.45, 2.18, 0.035)):
        room.glow.decal((x * half, 0.04, z), outlines.rounded_rectangle(width, 0.3, width / 2, 1), "#F4FDFF", (0, 35, 0))


def dome(mesh):
    t = np.linspace(0, 1, 8)
    ribs = np.array([bezier([(x, y, EAVES), (x * 0.95, y * 0.95, 4), (0, 0, 4.7)], t) for x, y in BAYS])
    for (x, y), rib in zip(BAYS, ribs):
        mesh.rod([(x, y, 0), *rib], 0.06, FRAME)
        mesh.ball((x, y, EAVES), 0.11, "butter", n=10)
    for level, radius in ((0, 0.055), (2, 0.03)):
        mesh.rod(ribs[:, level], radius, FRAME)


def flower_bench(mesh, length, bay):
    mesh.box((0, -0.3, 0.56), (length - 0.08, 0.45, 0.07), "honey", 0.025)
    for side in (-1, 1):
        mesh.box((side * length * 0.38, -0.42, 0.27), (0.07, 0.07, 0.54), "oak", 0.02)
    for index, x in enumerate(np.linspace(-0.31, 0.31, 3) * length):
        kind = bay * 3 + index
        with mesh.at((x, -0.32, 0.59)):
            flower_pot(mesh, 0.5, POT_COLOURS[kind % 5])
            nature.leafy_fan(mesh, (0, 0, 0.14), 0.36 + 0.14 * (kind % 2), JUNGLE[kind % 3])
            if kind % 2 == 0:
                for place in ((-0.11, -0.12, 0.42), (0.12, -0.12, 0.48), (0, -0.08, 0.6)):
                    nature.bloom(mesh, place, 0.1, nature.PETALS[1 + kind % 4])


def flower_pot(mesh, size, colour):
    profile = np.array([(0.17, 0), (0.24, 0.26), (0.28, 0.27), (0.28, 0.36), (0.23, 0.37), (0, 0.33)])
    mesh.lathe((0, 0, 0), profile * size, blend(colour, "cocoa", (np.arange(6) == 5)[:, None]), 14)


def hanging_basket(mesh, at, colour, petals):
    with mesh.at(at):
        mesh.lathe((0, 0, 0), [(0, -0.2), (0.17, -0.15), (0.25, 0)], colour, 14)
        nature.bush(mesh, (0, 0, -0.02), 0.3, nature.LIME_CROWN)
        for x in (-0.18, 0, 0.18):
            mesh.rod([(x, 0, 0), (0, 0, 0.7), (0, 0, 2)], 0.008, "cream", 4)
            nature.bloom(mesh, (x, -0.22, 0.16 - abs(x) * 0.4), 0.085, petals)
        for x, length in ((-0.24, 0.55), (0.22, 0.4)):
            ivy(mesh, xyz(x + 0.03 * np.sin(around(6)), -0.12, np.linspace(0, -length, 6)), 0.065)


def ivy(mesh, path, size):
    mesh.rod(path, 0.01, "leaf", 4)
    for index, at in enumerate(path):
        side = index % 2 * 2 - 1
        mesh.decal(at + (side * size * 0.6, -0.02 - 0.01 * side, 0), outlines.heart(size, 10),
                   ("#4CBC68", "#8ADB74", "#62C870")[index % 3], (-15, -side * 40, 0))


def fill_with_leaves(room):
    mesh = room.still
    for x, y, size, colour, kind in ((-2.95, 1.2, 1.2, "butter", 0), (-4.2, 0.9, 1.9, "bloom", 1), (4.1, 1.2, 1.9, "coral", 0),
                                     (-3.2, -0.7, 0.9, "sky", 2), (3.15, -0.55, 0.95, "butter", 1)):
        with mesh.at((x, y, 0)):
            flower_pot(mesh, size * 0.8, colour)
            nature.leafy_fan(mesh, (0, 0.05, size * 0.24), size, JUNGLE[kind], 0.14)
    for side, petals in ((-1, "blush"), (1, "butter")):
        nature.bush(mesh, (side * 2.4, -1.3, 0), 0.45, blossom=petals)
        nature.leafy_fan(mesh, (side * 2.7, -1.05, 0), 0.75, JUNGLE[0], 0.15)
        nature.toadstool(mesh, (side * 1.9, -1.25, 0), 0.2, "cherry" if side < 0 else "bloom")
        hanging_basket(mesh, (side * 2.75, 1.6, 2.35), POT_COLOURS[side + 1], petals)
    for (x, y), (next_x, next_y) in zip(BAYS, BAYS[1:]):
        swag = fittings.swag((x, y - 0.15, EAVES + 0.1), (next_x, next_y - 0.15, EAVES + 0.1), 0.16, np.linspace(0, 1, 12))
        ivy(mesh, swag, 0.11)
        nature.bloom(mesh, swag[5] + (0.05, -0.08, 0), 0.12, "blush")
    nature.butterfly(room.glow, (-2.3, 0.3, 1.75), 0.085, "orange", -20)
    nature.butterfly(room.glow, (1.05, 0.9, 1.5), 0.07, "blush", 25)


def let_the_light_in(light, position):
    x, y, z = np.moveaxis(position, -1, 0)
    edge = np.maximum(ease(-0.6, -2.4, y), ease(2.8, 5, abs(x))) * ease(0.8, 0, z)
    # Light comes through the glass behind things too, which the bake's one sun cannot show.
    light = blend(light, (1.12, 1.1, 1.04), 0.12 + 0.33 * ease(1.2, 2.8, y))
    return light * blend((1, 1, 1), (0.8, 0.8, 0.84), edge)
