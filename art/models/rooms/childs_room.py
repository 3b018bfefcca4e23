"""The child's room: two cases of cubbyholes, and a place for every toy that can be won.

A toy's place is an anchor "obj" + its kind, under its feet, whose `size` is the toy's largest extent in metres.
"""
import numpy as np

from kit import outlines
from kit.materials import material
from kit.mesh import Mesh
from kit.palette import blend
from kit.room import fittings, patterns
from kit.room.builder import Room
from kit.room.view import View
from models.rooms import decor
from models.rooms.living import walls
from models.rooms.sleeping import nursery

VIEW = View(at=(0, -5.1, 2.3), tilt=12.5, fov=60, turn=6, nod=1.5)
BACK = 2.2
CORNERS = [(-5.8, -4), (-5.4, 0.3), (-3.9, BACK), (3.9, BACK), (5.4, 0.3), (5.8, -4)]
WALLS = list(zip(CORNERS, CORNERS[1:]))
LEFT_WING, BACK_WALL, RIGHT_WING = WALLS[1:4]

CASE_X, CASE_DEPTH, PLINTH, CUBBY, BOARD = 2.42, 0.56, 0.42, 0.66, 0.07
CASE_TOP = PLINTH + 2 * CUBBY
CUBBY_COLOURS = ("sky", "butter", "rose", "mint", "lilac")
# By side of the window, from the lower row up.
IN_CUBBIES = {
    -1: (("SHIP", "PIRAMIDS", "FROG", "DOLLS"),
         ("SOVA_SMALL_GREEN", "SOVA_SMALL_BLUE", "SOVA_SMALL_YELLOW", "SOVA_SMALL_RED")),
    1: (("SURPRISE_BOX", "PENAL", "STITCH", "KAKTUS"), ("RABBIT", "GLOBUS", "BEAR_SMALL", "FLOWER")),
}
ON_CASES = {"STAR_AND_MOON": -3.02, "SOVA": -2.28, "CLOCK": -1.52, "LAMP": 2.42}
# x, y, heading and size.
ON_FLOOR = {
    "MALBERT": (-2.62, 0.2, 25, 0.82), "BEAR": (-1.12, 0.6, 15, 0.7), "CAR": (-1.85, -0.5, 25, 0.56),
    "BALL": (-1.75, 0.5, 0, 0.44), "BOARD": (2.58, 0.2, -25, 0.74), "CHAIR": (1.3, 0.5, -20, 0.66),
    "TABURET": (1.92, 0.55, -10, 0.44), "KUBIKI": (1.68, -0.5, -15, 0.48),
}
HOOK = (1.62, BACK - 0.4, 2.6)
BEAD = 0.065


def build(out):
    room = Room("childs_room", VIEW)
    build_shell(room)
    furnish_walls(room)
    with room.still.at((0, 0.1, 0), scale=(1.25, 0.66, 1)):
        fittings.round_rug(room.still, 1.95, ("coral", "cream", "butter", "mint", "#BFE6FA"), 32)
    for side, rows in IN_CUBBIES.items():
        with room.at((side * CASE_X, BACK - CASE_DEPTH / 2, 0)):
            toy_case(room.still, side)
            fill_cubbies(room, side, rows)
    place_other_toys(room)
    hang_toy(room, "DARTS")
    room.anchor("petAnchor", (0, 0.1, 0.03))
    room.daylight(towards_sun=(-0.8, -3.4, 2.2))
    room.finish(out)


def build_shell(room):
    boards = room.surface("floor", patterns.floorboards(), 3.4)
    paper = room.surface("wallpaper", wallpaper(), 1.3)
    fittings.floor(boards, CORNERS)
    for wall in WALLS:
        with room.along(*wall) as length:
            fittings.wall(room, length, paper, "salmon")
            decor.cornice(room.still, length, "butter")


def wallpaper():
    paper = patterns.stripes("#BDEBD9", "#AEE3CF")
    paper = patterns.printed(paper, outlines.heart(0.04), [(0.25, 0.25), (0.75, 0.75)], "cream")
    return patterns.printed(paper, outlines.disc(0.018), [(0.25, 0.75), (0.75, 0.25)], "butter")


def furnish_walls(room):
    with room.along(*BACK_WALL):
        with room.at((0, 0, 0.3), scale=0.8):
            walls.sunny_window(room)
        for side in (-1, 1):
            fittings.bunting(room.still, (side * 2.5 - 1.3, -0.06, 3.2), (side * 2.5 + 1.3, -0.06, 3.2), 8)
    for wing, side, colour in ((LEFT_WING, -1, "bloom"), (RIGHT_WING, 1, "butter")):
        with room.along(*wing):
            walls.porthole(room, (side * -0.2, 0, 2.0))
            nursery.bean_bag(room.still, (side * 0.1, -0.65, 0), colour)
            # The child's own drawings, pinned up beside the porthole.
            decor.framed(room.still, (side * 0.75, 0, 2.25), 0.42, "coral", outlines.heart(0.13), "rose")
            decor.framed(room.still, (side * 0.8, 0, 1.55), 0.36, "sky", outlines.star(0.12), "butter")
            decor.cloud(room.still, (side * -0.55, -0.01, 2.85), 0.3)
    dress_floor(room.still)


def dress_floor(mesh):
    """What is no prize but makes the room lived in: books left out before one case and a rocking duck before the
    other, clear of the toys' places."""
    decor.books(mesh, (-3.35, 1.2, 0), 4)
    with mesh.at((3.0, 1.15, 0), (0, 0, 160), 0.6):
        nursery.rocking_duck(mesh)


def cubby_x(column):
    return (column - 1.5) * CUBBY


def toy_case(mesh, side):
    """Four drawers under two rows of four cubbyholes, each with a pale star where its toy will stand."""
    width = 4 * CUBBY + BOARD
    mesh.box((0, 0, PLINTH / 2), (width, CASE_DEPTH, PLINTH), "cream")
    for row in (1, 2):
        mesh.box((0, 0, PLINTH + row * CUBBY - BOARD / 2), (width + 0.04, CASE_DEPTH + 0.03, BOARD), "cream")
    for column in range(5):
        mesh.box((cubby_x(column - 0.5), 0, PLINTH + CUBBY - BOARD / 2), (BOARD, CASE_DEPTH, 2 * CUBBY), "cream")
    for column in range(4):
        x = cubby_x(column)
        drawer = (x, -CASE_DEPTH / 2, PLINTH / 2)
        mesh.badge(drawer, outlines.rounded_rectangle(0.56, 0.28, 0.07), fittings.FLAG_COLOURS[column + (side > 0)])
        mesh.ball(np.add(drawer, (0, -0.05, 0)), 0.045, "cream", n=8)
        for row in range(2):
            colour = CUBBY_COLOURS[(column + 2 * row + side) % len(CUBBY_COLOURS)]
            bottom = PLINTH + row * CUBBY
            mesh.panel(x - CUBBY / 2, x + CUBBY / 2, bottom, bottom + CUBBY - BOARD, colour, 0.12)
            mesh.decal((x, 0.115, bottom + 0.3), outlines.star(0.15), blend(colour, "white", 0.55))


def fill_cubbies(room, side, rows):
    for row, kinds in enumerate(rows):
        for column, kind in enumerate(kinds):
            place(room, kind, (cubby_x(column), -0.12, PLINTH + row * CUBBY), -side * 14, 0.52)


def place_other_toys(room):
    for kind, x in ON_CASES.items():
        place(room, kind, (x, BACK - 0.32, CASE_TOP), -5 * x, 0.64)
    place(room, "PICTURE", (3.25, BACK - 0.08, CASE_TOP + 0.24), 0, 0.68)
    for kind, (x, y, heading, size) in ON_FLOOR.items():
        anchor = place(room, kind, (x, y, 0.033), heading, size)
        room.soft_shadow(anchor, (x, y, 0.033), (0.55 * size, 0.42 * size))


def hang_toy(room, kind):
    """Its place is a hook, with a string of beads below it and the anchor "pendant" at the string's end."""
    hook = place(room, kind, HOOK, 0, 0.58)
    beads = Mesh()
    for index, colour in enumerate(("coral", "sky", "bloom")):
        beads.ball((0, 0, -(index + 0.7) * BEAD), BEAD / 2, colour, n=8)
    link = room.prop("chainLink", beads, HOOK, parent=hook, look=material("Beads", gloss=0.4))
    room.anchor("pendant", np.add(HOOK, (0, 0, -3 * BEAD)), parent=link)
    room.still.rod([np.add(HOOK, (0, 0.4, 0.1)), np.add(HOOK, (0, 0.1, 0.1)), HOOK], 0.025, "wood")
    room.still.ball(HOOK, 0.05, "butter", n=8)


def place(room, kind, at, heading, size):
    return room.anchor("obj" + kind, at, (0, 0, heading), size=size)
