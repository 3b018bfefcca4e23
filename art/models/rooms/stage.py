"""A little toy theatre: a round podium before a starry backdrop, between velvet curtains."""
import numpy as np

from kit import outlines
from kit.maths import around, ease, xyz
from kit.palette import blend
from kit.room import fittings, patterns
from kit.room.builder import Room
from kit.room.view import View

VIEW = View(at=(0, -5.2, 1.7), tilt=7, fov=56)
PODIUM_HEIGHT = 0.26
BACKDROP_Y = 2.4
HALF_WIDTH = 5.6
VELVET = "#F7708A"


def build(out):
    room = Room("stage", VIEW)
    boards = room.surface("floor", patterns.floorboards(), 3.4)
    backdrop = room.surface("backdrop", starry_cloth(), 1.5)
    fittings.floor(boards, [(-HALF_WIDTH, -4), (-HALF_WIDTH, BACKDROP_Y), (HALF_WIDTH, BACKDROP_Y), (HALF_WIDTH, -4)])
    with room.at((0, BACKDROP_Y, 0)) as mesh:
        backdrop.panel(-HALF_WIDTH, HALF_WIDTH, 0, 4.6, "white")
        scenery(mesh)
    with room.at((0, 1.0, 0)) as mesh:
        curtains(mesh)
        hanging_stars(mesh)
    podium(room)
    balloons(room.still)
    drum(room.still)
    room.anchor("petAnchor", (0, 0, PODIUM_HEIGHT))
    room.daylight(ambient=(0.7, 0.68, 0.76), sun=1.35, towards_sun=(-0.8, -3.2, 2.2))
    for x in (-2, 0, 2):
        room.lamp((x, 1.25, 2.3), 17, "white", 0.3)
    room.finish(out, grade=spotlight, lightmap_size=768)


def starry_cloth():
    cloth = patterns.printed(patterns.plain("sky"), outlines.star(0.06), [(0.25, 0.25), (0.75, 0.75)], "#C6ECFF")
    return patterns.printed(cloth, outlines.disc(0.016), [(0.75, 0.25), (0.25, 0.75)], "white")


def scenery(mesh):
    """A cut-out rainbow, clouds and hills."""
    angle = np.linspace(0, np.pi, 29)
    for band, colour in enumerate(("coral", "butter", "lime", "cream")):
        radius = 2.05 - 0.2 * band
        with mesh.at((0, -0.06, 0.55), scale=(1, 0.5, 1)):
            mesh.rod(xyz(radius * np.cos(angle), 0, radius * np.sin(angle)), 0.115, colour, 6)
    for x, width, height, y, colour in ((-2.6, 1.9, 0.8, -0.16, "lime"), (2.6, 1.9, 0.75, -0.16, "lime"),
                                        (0, 2.2, 0.5, -0.1, "mint")):
        mesh.badge((x, y, 0), outlines.disc(width, height, 32), colour, 0.08)
    for side in (-1, 1):
        for x, z, radius in ((1.38, 0.66, 0.24), (1.72, 0.78, 0.33), (2.1, 0.68, 0.26)):
            mesh.ball((side * x, -0.32, z), (radius * 1.15, 0.14, radius * 0.9), "white", n=22)


def curtains(mesh):
    across, up = np.meshgrid(np.linspace(0, 1, 57), np.linspace(0, 1, 17))
    inner = 2.75 - 1.25 * ease(0.2, 1.1, up) - 0.22 * ease(0.26, 0, up)
    folds = np.sin(across * 14 * np.pi)
    cloth = xyz(-4.8 + (4.8 - inner) * across, -0.05 * folds, 4 * up)
    for side in (-1, 1):
        with mesh.at(scale=(side, 1, 1)):
            mesh.add(cloth, blend(VELVET, "salmon", 0.25 * (1 + folds)), wrap=False)
            cord = fittings.swag((-4.8, -0.14, 1.6), (-2.72, -0.12, 1.0), 0.16, np.linspace(0, 1, 9))
            mesh.rod(cord, 0.045, "butter")
            mesh.badge((-2.82, -0.17, 1.0), outlines.star(0.2), "butter", 0.07)
    for x in np.arange(-4.5, 4.6, 0.75):
        mesh.badge((x, -0.22, 3.05), outlines.disc(0.43, 0.5), "butter", 0.03)
        mesh.badge((x, -0.26, 3.1), outlines.disc(0.41, 0.47), VELVET, 0.08)
    mesh.box((0, -0.3, 3.7), (9.6, 0.2, 1.0), "plum", 0.08)
    fittings.bunting(mesh, (-2.3, 0.3, 2.72), (0, 0.3, 2.78), 7, 0.16, 0.22)
    fittings.bunting(mesh, (0, 0.3, 2.78), (2.3, 0.3, 2.72), 7, 0.16, 0.22)


def hanging_stars(mesh):
    for x, z, radius, colour in ((-1.95, 1.75, 0.2, "butter"), (-1.3, 2.1, 0.14, "cream"), (1.35, 2.05, 0.16, "butter"),
                                 (2.0, 1.68, 0.17, "blush")):
        mesh.rod([(x, 0.45, z), (x, 0.45, 3.4)], 0.008, "cream", 4)
        mesh.badge((x, 0.45, z), outlines.star(radius), colour, 0.06, (0, x * 6, 0))


def podium(room):
    mesh, top = room.still, PODIUM_HEIGHT
    mesh.lathe((0, 0, 0), [(1.24, 0), (1.24, top - 0.02)], "teal", 48)
    mesh.ring((0, 0, 0.03), 1.25, 0.045, "cream", n=48)
    mesh.ring((0, 0, top - 0.03), 1.23, 0.05, "butter", n=48)
    for outer, inner, colour in ((1.24, 1.04, "cream"), (1.04, 0.9, "rose"), (0.9, 0, "wall")):
        mesh.lathe((0, 0, top), [(outer, 0), (inner, 0)], colour, 48)
    for angle in around(22)[12:]:
        at = np.array([np.cos(angle - np.pi / 22), np.sin(angle - np.pi / 22), 0])
        room.glow.ball(at * 1.25 + (0, 0, 0.125), 0.042, "#FFF6C8", n=12)
        room.lamp(at * 1.42 + (0, 0, 0.16), 0.12, radius=0.05)


def balloons(mesh):
    weight = (-2.05, -0.1, 0)
    mesh.box(np.add(weight, (0, 0, 0.19)), (0.44, 0.44, 0.38), "lilac", 0.05, (0, 0, 25))
    for size in ((0.47, 0.1, 0.41), (0.1, 0.47, 0.41)):
        mesh.box(np.add(weight, (0, 0, 0.19)), size, "cream", 0.045, (0, 0, 25))
    for at, colour in (((-2.3, 0, 1.3), "butter"), ((-1.88, -0.1, 1.12), "teal"), ((-2.02, 0.15, 1.6), "bloom")):
        mesh.rod([np.add(weight, (0, 0, 0.38)), at], 0.007, "cream", 4)
        mesh.ball(at, (0.21, 0.21, 0.25), colour, n=22)
        mesh.ball(np.add(at, (0, 0, -0.26)), 0.03, colour, n=6)


def drum(mesh):
    with mesh.at((2.05, -0.1, 0)):
        mesh.lathe((0, 0, 0), [(0.34, 0), (0.34, 0.42)], "blue")
        mesh.lathe((0, 0, 0.42), [(0.34, 0), (0, 0)], "cream")
        for z in (0.04, 0.42):
            mesh.ring((0, 0, z), 0.35, 0.045, "coral")
        lacing = xyz(0.355 * np.cos(around(14)), 0.355 * np.sin(around(14)), 0.07 + 0.32 * (np.arange(14) % 2))
        for start, end in zip(lacing, np.roll(lacing, 1, 0)):
            mesh.rod([start, end], 0.014, "cream", 4)
        for side in (-1, 1):
            mesh.rod([(side * 0.2, -0.1, 0.44), (-side * 0.16, 0.05 * side, 0.74)], 0.016, "wood", 6)
            mesh.ball((-side * 0.16, 0.05 * side, 0.74), 0.055, "butter")


def spotlight(light, position):
    """The light falls off towards the wings, which draws the eye to the podium."""
    x, y, _ = np.moveaxis(position, -1, 0)
    return light * blend((1.04, 1.02, 1), (0.66, 0.56, 0.74), ease(1.5, 4.4, np.hypot(x, np.minimum(y, 0) * 1.5)))
