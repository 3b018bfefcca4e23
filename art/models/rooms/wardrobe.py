"""The dressing room: a podium before a mirror on the left, and a clothes rail where the list of clothes stands."""
import numpy as np

from kit import outlines
from kit.room import fittings, patterns
from kit.room.builder import Room
from kit.room.view import View
from models.rooms import decor
from models.rooms.living import furniture

VIEW = View(at=(0, -4.3, 1.85), tilt=10, fov=56)
BACK = 1.7
CORNERS = [(-5.2, -4), (-4.8, 0.2), (-3.6, BACK), (3.6, BACK), (4.8, 0.2), (5.2, -4)]
PODIUM, PODIUM_HEIGHT = (-1.05, 0, 0), 0.16
MIRROR_X, MIRROR_RADIUS, MIRROR_FOOT, MIRROR_SPRING = -1.45, 0.8, 0.35, 1.85


def build(out):
    room = Room("wardrobe", VIEW)
    build_shell(room)
    with room.at(PODIUM):
        podium(room.still)
        room.anchor("petAnchor", (0, 0, PODIUM_HEIGHT), (0, 0, 14))
    with room.at((MIRROR_X, BACK - 0.12, 0)):
        mirror(room)
        fittings.curtains(room.still, 1.3, 0.1, 3.0, "coral", 0.6)
    with room.at((1.5, BACK - 0.45, 0)):
        clothes_rail(room.still)
    fittings.bunting(room.still, (0.2, BACK - 0.06, 3.0), (3.5, BACK - 0.06, 3.0), 10)
    for at, heading, scale in (((-2.6, 0.55, 0), 0, 1.25), ((-2.58, 0.55, 0.34), 40, 0.9), ((3.0, 0.5, 0), 0, 1.2)):
        with room.at(at, heading, scale):
            furniture.hat_box(room.still, (0, 0, 0))
    room.daylight(towards_sun=(-0.4, -3.4, 2.6))
    room.finish(out)


def build_shell(room):
    boards = room.surface("floor", patterns.floorboards(), 3.4)
    paper = room.surface("wallpaper", wallpaper(), 1.1)
    fittings.floor(boards, CORNERS)
    for wall in zip(CORNERS, CORNERS[1:]):
        with room.along(*wall) as length:
            fittings.wall(room, length, paper)
            decor.cornice(room.still, length, "mint")


def wallpaper():
    paper = patterns.stripes("#FFD9D2", "#FFCBC4")
    return patterns.printed(paper, outlines.star(0.05), [(0.25, 0.25), (0.75, 0.75)], "cream")


def podium(mesh):
    fittings.round_rug(mesh, 1.15, ("teal", "cream", "aqua"))
    mesh.lathe((0, 0, 0), [(0.76, 0), (0.76, PODIUM_HEIGHT - 0.02)], "coral", 36)
    mesh.lathe((0, 0, PODIUM_HEIGHT), [(0.76, -0.02), (0.7, 0), (0, 0)], "cream", 36)
    mesh.ring((0, 0, PODIUM_HEIGHT - 0.025), 0.76, 0.03, "butter", n=36)


def mirror(room):
    """Arched, with two glints on the glass and bulbs all round."""
    room.still.badge((0, 0, 0), outlines.arch(MIRROR_RADIUS + 0.17, MIRROR_FOOT - 0.15, MIRROR_SPRING), "butter", 0.06)
    room.glow.decal((0, -0.07, 0), outlines.arch(MIRROR_RADIUS, MIRROR_FOOT, MIRROR_SPRING), "#C4ECFA")
    for x, z, length in ((-0.42, 2.12, 0.6), (-0.4, 1.9, 0.75)):
        room.glow.decal((x, -0.08, z), outlines.rounded_rectangle(0.06, length, 0.028), "#EDFAFF", (0, 40, 0))
    reach = MIRROR_RADIUS + 0.085
    bulbs = [(reach * np.cos(angle), MIRROR_SPRING + reach * np.sin(angle)) for angle in np.linspace(0, np.pi, 9)]
    bulbs += [(side * reach, z) for side in (-1, 1) for z in np.linspace(MIRROR_FOOT + 0.1, MIRROR_SPRING - 0.35, 4)]
    for x, z in bulbs:
        room.glow.ball((x, -0.09, z), 0.058, "#FFFBE6", n=10)


def clothes_rail(mesh):
    height, reach = 1.9, 1.25
    mesh.rod([(-reach, 0, height), (reach, 0, height)], 0.03, "wood")
    for side in (-1, 1):
        mesh.lathe((side * reach, 0, 0), [(0.22, 0), (0.2, 0.06), (0.04, 0.12), (0.04, height)], "cream", 12)
        mesh.ball((side * reach, 0, height), 0.08, "butter")
    for x, colour in zip(np.linspace(-0.87, 0.87, 4), ("sky", "butter", "bloom", "coral")):
        with mesh.at((x, 0, height), (0, 0, -25)):
            shirt_on_hanger(mesh, colour)


def shirt_on_hanger(mesh, colour):
    mesh.rod([(0, 0, 0.03), (0, 0, -0.16)], 0.014, "cream", 5)
    mesh.box((0, 0, -0.45), (0.4, 0.09, 0.62), colour)
    for side in (-1, 1):
        mesh.box((side * 0.22, 0, -0.28), (0.26, 0.08, 0.17), colour, rot=(0, side * 40, 0))
    mesh.decal((0, -0.05, -0.42), outlines.heart(0.08), "cream")
