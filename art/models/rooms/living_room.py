"""The living room: a bay of walls round the rug. It is wider than one view, and its wings are reached by turning."""
import numpy as np

from kit import outlines
from kit.maths import ease
from kit.palette import blend
from kit.room import fittings, patterns, signs
from kit.room.builder import Room
from kit.room.view import View
from models.rooms import decor
from models.rooms.living import furniture, garland, machines, pastimes, seasonal, toys, walls

VIEW = View(at=(0, -4.9, 1.9), tilt=10, fov=60, turn=20, nod=2)
CORNERS = [(-6.6, -4), (-6.2, -0.6), (-4.55, 2.75), (-3, 3.9), (3, 3.9), (4.55, 2.75), (6.2, -0.6), (6.6, -4)]
WALLS = list(zip(CORNERS, CORNERS[1:]))
LEFT_WING, KITCHEN_WALL, BACK_WALL, BATHROOM_WALL, RIGHT_WING = WALLS[1:6]
RUG_TOP = 0.032


def build(out):
    room = Room("living_room", VIEW)
    build_shell(room)
    halloween = room.anchor("halloween")
    furnish_back_wall(room, halloween)
    furnish_left_wing(room, halloween)
    furnish_right_wing(room)
    furnish_floor(room, halloween)
    room.anchor("petAnchor", (0, 0, RUG_TOP))
    room.anchor("petDisabledAnchor", (0, -12, 0))
    room.anchor("handAnchor", (0.1, -0.45, 0.45))
    room.daylight(ambient=(0.66, 0.68, 0.76), sun=1.3, towards_sun=(-0.9, -3.2, 2.8))
    for at, watts in (((0, 2.0, 2.7), 10), ((-3.6, -0.3, 2.4), 36), ((3.6, -0.3, 2.4), 20)):
        room.lamp(at, watts, "#F4F8FF", 0.6)
    room.finish(out, grade=dim_the_edges, lightmap_size=1024)


def build_shell(room):
    boards = room.surface("floor", patterns.floorboards(), 3.4)
    paper = room.surface("wallpaper", wallpaper(), 1.24)
    fittings.floor(boards, CORNERS)
    for wall in WALLS:
        with room.along(*wall) as length:
            fittings.wall(room, length, paper)
            decor.cornice(room.still, length, "mint")
    for wall, name, colour, sign, knob_side in ((KITCHEN_WALL, "kitchenDoor", "lime", signs.kitchen, -1),
                                                (BATHROOM_WALL, "bathroomDoor", "sky", signs.bathroom, 1)):
        with room.along(*wall):
            fittings.door(room, name, colour, knob_side)
            with room.at(fittings.DOOR_SIGN) as mesh:
                sign(mesh)


def wallpaper():
    paper = patterns.stripes("#FFE6BC", "#FFD6A4")
    return patterns.printed(paper, outlines.star(0.03, 5, 0.35), [(0.25, 0.1), (0.25, 0.6), (0.75, 0.35), (0.75, 0.85)],
                            "cream")


def furnish_back_wall(room, halloween):
    with room.along(*BACK_WALL):
        walls.sunny_window(room)
        decor.framed(room.still, (-1.95, 0, 1.74), 0.46, "teal", outlines.heart(0.14), "coral")
        walls.book_shelf(room.still, (2.42, 0, 1.7))
        seasonal.flags(room, halloween, (-2.2, -0.14, 2.64))
        garland.hang(room, (1.42, -0.3, 2.64), (3.0, -0.16, 2.64))
    with room.at((-1.72, 2.95, 0), 6, 0.88):
        furniture.sofa(room)
    with room.at((-2.74, 3.42, 0)):
        furniture.standard_lamp(room)
    with room.at((1.8, 3.25, 0), -8, 0.94):
        machines.television(room)


def furnish_left_wing(room, halloween):
    with room.along(*LEFT_WING):
        with room.at((0.72, -0.38, 0)):
            furniture.wardrobe(room)
            with room.at((-0.36, -0.08, furniture.WARDROBE_HEIGHT), -25):
                seasonal.pumpkin(room, "pumpkinTop", halloween, 0.25)
        walls.porthole(room, (-1.45, 0, 1.85))
        with room.at((-0.75, -0.75, 0), scale=0.9):
            toys.plant(room)
        with room.at((-0.62, -0.6, 1.78), -14):
            seasonal.spider(room, halloween)
        with room.still.at((0.3, -1.45, 0), scale=(1, 0.68, 1)):
            fittings.round_rug(room.still, 0.85, ("rose", "cream", "lilac"), 16)


def furnish_right_wing(room):
    with room.along(*RIGHT_WING):
        pastimes.notice_board(room, (-1.1, -0.01, 1.72))
        with room.at((-1.08, -0.36, 0)):
            furniture.toy_chest(room.still)
        with room.at((0.48, -0.5, 0), 8):
            machines.arcade_cabinet(room)
        walls.clock(room.still, (1.6, 0, 1.95))
        with room.still.at((0.6, -1.6, 0), scale=(1, 0.72, 1)):
            fittings.round_rug(room.still, 0.75, ("sky", "cream", "butter"), 16)
    with room.at((3.25, -0.35, 0), -35):
        toys.blocks(room)
    with room.at((2.95, -1.4, 0), -35) as mesh:
        toys.drawing(mesh)


def furnish_floor(room, halloween):
    with room.still.at((0, 0.3, 0), scale=(1, 0.9, 1)):
        fittings.round_rug(room.still, 1.5, ("mint", "cream", "rose", "butter", "wall"))
    with room.at((1.5, 1.72, 0), -10):
        machines.console(room)
    with room.at((2.02, 0.42, 0), -24, 0.72):
        pastimes.easel(room)
    with room.at((-2.12, 0.42, 0), 20, 0.84):
        pastimes.wheel_basket(room)
    with room.at((-3.15, -1.15, 0), 28) as mesh:
        toys.train(mesh)
    with room.at((-1.32, 1.5, 0)):
        toys.ball(room)
    with room.at((-1.55, -0.82, 0), 18):
        seasonal.pumpkin(room, "pumpkinBottom", halloween, 0.17, on_floor=True)


def dim_the_edges(light, position):
    x, y, z = np.moveaxis(position, -1, 0)
    edge = np.maximum(ease(0.2, -3, y + 0.12 * abs(x)), ease(2.9, 5, z))
    return light * blend((1, 1, 1), (0.8, 0.72, 0.78), edge)
