"""The bathroom, in sea blues. The toilet's closet juts out on the right, where Plumo's clips walk to."""
import numpy as np

from kit import outlines
from kit.materials import material
from kit.maths import ease
from kit.palette import blend
from kit.room import fittings, patterns
from kit.room.builder import Room
from kit.room.view import View
from models.rooms import decor, fixtures
from models.rooms.washing import toilet, tools, tub

VIEW = View(at=(0, -4.45, 1.6), tilt=8.7, fov=58)
THRESHOLD = (2.0, 1.6, 0)
LEFT_CORNERS = [(-5.4, -4), (-5.0, 1.1), (-3.8, 2.7), (1.05, 2.7), (1.05, 1.6)]
RIGHT_CORNERS = [(3.75, 1.6), (4.6, -0.4), (5.0, -4)]
_, LEFT_WALL, BACK_WALL, _ = LEFT_WALLS = list(zip(LEFT_CORNERS, LEFT_CORNERS[1:]))
RIGHT_WALL, _ = RIGHT_WALLS = list(zip(RIGHT_CORNERS, RIGHT_CORNERS[1:]))
TILE_HEIGHT = 1.3
MAT_TOP = 0.032
STOOL_TOP = 0.42


def build(out):
    room = Room("bathroom", VIEW)
    build_shell(room)
    furnish_walls(room)
    with room.still.at((0, 0.08, 0), scale=(1, 0.75, 1)):
        fittings.round_rug(room.still, 1.12, ("blush", "cream", "rose", "cream"), 22)
    with room.at((-1.55, 2.0, 0)) as mesh:
        tub.tub(mesh)
    tub.bubbles(room, [((-2.1, 1.9, 1.42), 0.08), ((-2.2, 1.9, 1.62), 0.055), ((-1.0, 1.9, 1.25), 0.075),
                       ((-1.2, 1.9, 1.42), 0.045), ((-1.1, 1.9, 1.65), 0.04)])
    set_out_tools(room)
    room.anchor("petAnchor", (0, 0, MAT_TOP))
    room.anchor("handAnchor", (THRESHOLD[0], THRESHOLD[1] - 0.3, 1.05))
    room.daylight(ambient=(0.68, 0.69, 0.75), sun=1.25, towards_sun=(-0.9, -3.2, 2.8))
    room.lamp((-0.9, 0.9, 2.7), 16, "#FFF8F0", 0.6)
    room.finish(out, grade=cool_the_edges)


def build_shell(room):
    floor = room.surface("floor", patterns.tiles("#F6F4FF", "#BFD8FA", "#A9BCE6"), 1.1)
    paper = room.surface("wallpaper", wallpaper(), 1.2)
    tiles = room.surface("tiles", patterns.tiles("#6FD0E0", "#8FDEE6", "#F0FCFC"), 0.52)
    fittings.floor(floor, [(-5.4, -4), (-5.0, 2.7), (2, 4.1), (3.9, 4.1), (5.0, -0.4), (5.0, -4)])
    for wall in LEFT_WALLS + RIGHT_WALLS:
        with room.along(*wall) as length:
            fixtures.tiled_wall(room, -length / 2, length / 2, paper, tiles, TILE_HEIGHT, "cream")
    with room.at(THRESHOLD):
        for left, right in ((LEFT_CORNERS[-1][0] - THRESHOLD[0], -toilet.DOOR_RADIUS),
                            (toilet.DOOR_RADIUS, RIGHT_CORNERS[0][0] - THRESHOLD[0])):
            fixtures.tiled_wall(room, left, right, paper, tiles, TILE_HEIGHT, "cream")
        toilet.closet(room, paper, tiles)
    room.still.rod([(*LEFT_CORNERS[-1], z) for z in (0, 1.3, 2.6, fittings.WALL_HEIGHT)], 0.1, "cream", 12)


def wallpaper():
    u, v = np.meshgrid(*[np.linspace(0, 2 * np.pi, 256, endpoint=False)] * 2)
    paper = blend("#C9EEFA", "#B2E3F7", ease(-0.12, 0.12, np.sin(3 * v + 0.9 * np.sin(3 * u))))
    for radius, places in ((0.04, [(0.2, 0.25), (0.7, 0.75)]), (0.02, [(0.27, 0.33), (0.64, 0.84), (0.8, 0.3), (0.2, 0.7)])):
        paper = patterns.printed(paper, outlines.disc(radius), places, "#F2FCFF")
    return paper


def furnish_walls(room):
    with room.at((0, BACK_WALL[0][1], 0)) as mesh:
        with room.at((-3.12, 0, 0)):
            fixtures.living_room_door(room, "lime", 1)
        with room.at((-1.78, 0, 2.0), scale=0.95):
            tub.mirror(room)
        porthole(room, (0.25, 0, 2.0))
        decor.shelf(mesh, (-0.78, 0, 2.02), 0.7)
        tub.bottles(mesh, (-0.97, -0.15, 2.02), ("blush", "lime", "bloom"))
        for x, z, colour in ((-2.6, 2.42, "orange"), (-2.3, 3.05, "blush"), (-0.9, 2.95, "butter"), (0.3, 3.15, "coral")):
            tub.fish(mesh, (x, 0, z), colour)
    with room.at((0, THRESHOLD[1], 0)) as mesh:
        mesh.box((3.22, -0.11, 1.12), (0.66, 0.05, 0.05), "butter", 0.024)
        fixtures.towel(mesh, (3.2, -0.11, 1.12), 0.46, 0.66, "bloom")
        decor.shelf(mesh, (3.22, 0, 1.7), 0.7)
        tub.folded_towels(mesh, (3.18, -0.15, 1.7), ("coral", "butter", "mint"))
        for x, z, colour in ((1.45, 2.3, "butter"), (2.2, 2.8, "coral"), (2.85, 2.3, "orange")):
            tub.fish(mesh, (x, 0, z), colour, -1)
    with room.along(*LEFT_WALL):
        with room.at((0.2, -0.42, 0)) as mesh:
            tub.basin(mesh)
        decor.framed(room.still, (0.3, 0, 1.95), 0.55, "coral", outlines.drop(0.16), "blue")
    with room.along(*RIGHT_WALL):
        fixtures.potted_plant(room.still, (-0.3, -0.38, 0), 1.1, "butter")


def porthole(room, at):
    """A round window on the sea, with a sailing boat."""
    with room.at(at) as mesh:
        room.glow.decal((0, -0.02, 0), outlines.disc(0.46, n=28), "#FFF3D0")
        room.glow.decal((0, -0.03, -0.08), outlines.arch(1, 0, 0) * [[0.45], [-0.38]], "blue")
        room.glow.decal((0.17, -0.04, -0.04), outlines.arch(1, 0, 0) * [[0.15], [-0.09]], "cherry")
        room.glow.decal((0.17, -0.04, 0.06), [(-0.1, 0.12, -0.06), (-0.08, -0.08, 0.2)], "teal")
        room.glow.decal((-0.17, -0.04, 0.2), outlines.disc(0.11), "butter")
        mesh.ring((0, -0.06, 0), 0.48, 0.075, "coral", (90, 0, 0), 28, 8)


def set_out_tools(room):
    look = material("Tool", gloss=0.4)
    for x, colour in ((-1.36, "bloom"), (1.36, "butter")):
        with room.at((x, -0.6, 0)) as mesh:
            fixtures.stool(mesh, 0.34, STOOL_TOP, colour)
    room.prop("sponge", tools.sponge(), (-1.36, -0.65, STOOL_TOP + 0.23), look=look, collider="box")
    room.prop("toothBrush", tools.tooth_brush(), (1.12, -0.68, STOOL_TOP + 0.125), look=look, collider="box")
    room.prop("shower", tools.shower(), (0, 0, 2.0), look=look, hidden=1)


def cool_the_edges(light, position):
    x, y, z = np.moveaxis(position, -1, 0)
    edge = np.maximum.reduce([ease(0.4, -2.2, y), ease(2.6, 4.4, z), ease(3, 5.5, abs(x))])
    return light * blend((1, 1, 1), (0.78, 0.8, 0.93), edge)
