"""The bedroom on a moonlit evening. Plumo stands on the nest's mattress and curls up there, head to the left."""
import numpy as np

from kit import outlines
from kit.maths import ease
from kit.palette import blend
from kit.room import fittings, patterns, signs
from kit.room.builder import Room
from kit.room.view import View
from models.rooms import decor
from models.rooms.sleeping import bed, lamps, night_sky, nursery

VIEW = View(at=(0, -5.1, 2.3), tilt=12.5, fov=60, turn=8, nod=1.5)
CORNERS = [(-5.8, -4), (-5.5, -0.2), (-4.3, 2.0), (-2.7, 3.0), (2.7, 3.0), (4.3, 2.0), (5.5, -0.2), (5.8, -4)]
WALLS = list(zip(CORNERS, CORNERS[1:]))
LEFT_WING, DOOR_WALL, BACK_WALL, DRESSER_WALL, RIGHT_WING = WALLS[1:6]


def build(out):
    room = Room("bedroom", VIEW)
    build_shell(room)
    furnish_walls(room)
    with room.still.at((0, -0.05, 0), scale=(1.08, 0.92, 1)):
        fittings.round_rug(room.still, 1.95, ("#7FB2EE", "cream", "butter", "sky"), 32)
    bed.nest(room.still)
    lamps.bedside_pair(room, 1.95, 1.5)
    with room.at((1.85, -0.5, 0.03), -20, 0.9):
        lamps.night_light(room)
    with room.at((-1.8, -0.72, 0.03), 15, 0.85):
        nursery.slippers_and_books(room.still)
    room.anchor("petAnchor", (0, 0, bed.MATTRESS_TOP))
    room.anchor("dreamAnchor", (0, 0, 1.9))
    room.anchor("handAnchor", (1.9, 1.15, 1.25))
    room.daylight(ambient=(0.46, 0.46, 0.6), sun=0.85, towards_sun=(0.5, -3, 2.6), colour="#FFE8D2")
    room.lamp((0, -1.5, 2.3), 44, "#FFE6C8", 0.6)
    room.finish(out, grade=dusk_at_the_edges)


def build_shell(room):
    boards = room.surface("floor", patterns.floorboards("#EFBC8C", "#E6AE80", "#BD8460"), 3.4)
    paper = room.surface("wallpaper", wallpaper(), 1.3)
    fittings.floor(boards, CORNERS)
    for wall in WALLS:
        with room.along(*wall) as length:
            fittings.wall(room, length, paper, "#8CE0E2")
            decor.cornice(room.still, length, "lamp")


def wallpaper():
    paper = patterns.stripes("#8DB6F0", "#80A8EA")
    paper = patterns.printed(paper, outlines.star(0.045), [(0.25, 0.25), (0.75, 0.75)], "lamp")
    return patterns.printed(paper, outlines.disc(0.012), [(0.25, 0.75), (0.75, 0.25), (0, 0), (0.5, 0.5)], "cream")


def furnish_walls(room):
    with room.along(*BACK_WALL):
        night_sky.window(room)
        for side in (-1, 1):
            night_sky.mobile(room.still, (side * 2.2, -0.3, 2.52), side)
    with room.along(*DOOR_WALL):
        with room.at((0.05, 0, 0)):
            fittings.door(room, "kitchenDoor", "lime", -1)
            with room.at(fittings.DOOR_SIGN) as mesh:
                signs.kitchen(mesh)
    with room.along(*DRESSER_WALL):
        with room.at((0.05, -0.36, 0)) as mesh:
            nursery.dresser(mesh)
        decor.shelf(room.still, (0, 0, 1.95), 1.05)
        decor.books(room.still, (-0.4, -0.14, 1.95), 5, 3)
        decor.cactus(room.still, (0.32, -0.15, 1.95))
    with room.along(*LEFT_WING):
        decor.framed(room.still, (0.55, 0, 1.85), 0.55, "butter", outlines.heart(0.16), "blush")
        nursery.bean_bag(room.still, (0.1, -0.7, 0), "rose")
    with room.along(*RIGHT_WING):
        decor.framed(room.still, (-0.55, 0, 1.85), 0.55, "blush", outlines.star(0.18), "butter")
        with room.at((-0.08, -0.72, 0), 15) as mesh:
            nursery.rocking_duck(mesh)


def dusk_at_the_edges(light, position):
    x, y, z = np.moveaxis(position, -1, 0)
    reach = np.sqrt((x * 0.8) ** 2 + (np.minimum(y, 0) * 1.5) ** 2 + (np.maximum(z - 1, 0) * 1.1) ** 2)
    return light * blend((1, 1, 1), (0.76, 0.74, 0.94), ease(2, 4.4, reach))
