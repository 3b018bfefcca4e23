"""The kitchen on a lemon-yellow morning. Plumo stands on a stool behind the table."""
import numpy as np

from kit import outlines
from kit.maths import ease
from kit.palette import blend
from kit.room import fittings, patterns
from kit.room.builder import Room
from kit.room.view import View
from models.rooms import decor, fixtures
from models.rooms.cooking import fridge, units
from models.rooms.living import walls

# The game uses Plumo's own depth coordinate as the distance from the camera of the point that it looks at.
PET_Y = -3.1
VIEW = View(at=(0, PET_Y - 4.4, 1.9), tilt=10, fov=56)
CORNERS = [(-5.4, -4), (-4.9, 0.9), (-3.7, 2.6), (3.7, 2.6), (4.9, 0.9), (5.4, -4)]
WALLS = list(zip(CORNERS, CORNERS[1:]))
LEFT_WALL, BACK_WALL, RIGHT_WALL = WALLS[1:4]
STOOL_TOP = 0.4
TABLE_Y = -0.97


def build(out):
    fridge.export_shelf(out / "Props/fridge_shelf.glb")
    room = Room("kitchen", VIEW)
    floor = room.surface("floor", patterns.tiles("#FFF1D6", "#A5E0CC", "#E4D2B4"), 1.3)
    paper = room.surface("wallpaper", wallpaper(), 1.1)
    tiles = room.surface("tiles", patterns.tiles("#FFFBEF", "#C5EFE0", "#E9DCC4"), 0.45)
    cloth = room.surface("cloth", gingham(), 0.2)
    with room.at((0, PET_Y, 0)):
        fittings.floor(floor, CORNERS)
        for wall in WALLS:
            with room.along(*wall) as length:
                fixtures.tiled_wall(room, -length / 2, length / 2, paper, tiles, 1.35, "cream")
        furnish_back_wall(room)
        furnish_side_walls(room)
        lay_the_table(room, cloth)
        with room.at((-2.22, 1.62, 0)):
            fridge.fridge(room)
        room.lamp((0, 0.8, 2.8), 16, "#FFF6E6", 0.6)
    room.daylight(ambient=(0.68, 0.68, 0.75), sun=1.3, towards_sun=(0.5, -3.2, 2.8))
    room.finish(out, grade=warm_the_edges)


def wallpaper():
    paper = patterns.stripes("#FFE99E", "#FFDF84")
    for x, z in ((0.25, 0.25), (0.75, 0.75)):
        paper = patterns.printed(paper, outlines.star(0.06, 6, 0.35), [(x, z)], "cream")
        paper = patterns.printed(paper, outlines.disc(0.02), [(x, z)], "orange")
    return patterns.printed(paper, outlines.disc(0.014), [(0.25, 0.75), (0.75, 0.25)], "cream")


def gingham():
    band = patterns.stripes((0, 0, 0), (1, 1, 1), 1)[..., 0]
    return blend("cream", "salmon", (band + band.T) / 2)


def furnish_back_wall(room):
    with room.along(*BACK_WALL):
        garden_window(room)
        with room.at((-0.27, -0.32, 0)) as mesh:
            units.cupboards(mesh, 4)
            units.fruit_bowl(mesh, (-0.92, -0.05, units.WORKTOP))
        with room.at((1.52, -0.38, 0)):
            units.stove(room)
        with room.at((1.58, 0, 1.86)) as mesh:
            units.utensil_rail(mesh)
        units.jar_shelf(room.still, (1.58, 0, 2.08), ("cherry", "lime", "bloom", "orange"))
        units.jar_shelf(room.still, (-1.36, 0, 1.66), ("blush", "teal"))
        with room.at((-1.38, 0, 2.28), scale=0.62) as mesh:
            walls.clock(mesh, (0, 0, 0))
        with room.at((2.84, 0, 0)):
            fixtures.living_room_door(room, "sky", -1)
        for left, right in ((-3.6, -1.1), (1.1, 3.6)):
            fittings.bunting(room.still, (left, -0.08, 2.98), (right, -0.08, 2.98), 7, 0.2,
                             colours=("coral", "teal", "white", "bloom"))


def garden_window(room):
    sill = 1.2
    fittings.window(room, 0.82, sill, 1.9)
    for x, height, y, colour in ((-0.42, 0.4, -0.03, "lime"), (0.42, 0.3, -0.035, "#74CC7E")):
        room.glow.decal((x, y, sill), outlines.arch(1, 0, 0) * [[0.4], [height]], colour)
    decor.cloud(room.glow, (-0.42, -0.04, 2.15), 0.22)
    room.glow.decal((0.44, -0.03, 2.2), outlines.star(0.22, 10, 0.2, 4), "#FFEE9C")
    room.glow.decal((0.44, -0.04, 2.2), outlines.disc(0.14), "butter")
    decor.smile(room.glow, (0.44, -0.05, 2.2), 0.1)
    fittings.curtains(room.still, 1.04, 1.3, 2.95, "salmon", 0.5, "teal")


def furnish_side_walls(room):
    with room.along(*LEFT_WALL):
        units.jar_shelf(room.still, (0.3, 0, 1.8), ("coral", "sky", "lime", "bloom"))
        fixtures.potted_plant(room.still, (0.1, -0.5, 0), 1.35, "butter")
    with room.along(*RIGHT_WALL):
        decor.framed(room.still, (-0.35, 0, 1.95), 0.55, "teal", outlines.heart(0.16), "cherry")
        fixtures.potted_plant(room.still, (-0.25, -0.45, 0), 1.35, "coral")


def lay_the_table(room, cloth):
    with room.still.at((0, -0.45, 0), scale=(1, 0.8, 1)):
        fittings.round_rug(room.still, 1.85, ("butter", "cream", "sky", "cream"), 30)
    fixtures.stool(room.still, 0.55, STOOL_TOP, "teal")
    with room.at((1.85, 0.1, 0), scale=0.8) as mesh:
        units.groceries(mesh)
    with room.at((0, TABLE_Y, 0)) as mesh:
        units.table(mesh, cloth)
        for x, colour in ((-0.68, "sky"), (0, "butter"), (0.68, "aqua")):
            with room.at((x, -0.02, units.TABLE_TOP)):
                units.plate(mesh, colour)
                room.anchor("plates", (0, 0, 0.025))
    room.anchor("petAnchor", (0, 0, STOOL_TOP))
    room.anchor("handAnchor", (0, TABLE_Y - 0.1, units.TABLE_TOP + 0.15))


def warm_the_edges(light, position):
    x, y, z = np.moveaxis(position, -1, 0)
    edge = np.maximum(ease(0.6, -2.2, y - PET_Y) * ease(0.4, 0, z), ease(2.6, 4.4, z))
    return light * blend((1, 1, 1), (0.84, 0.76, 0.8), np.maximum(edge, ease(3, 5.5, abs(x))))
