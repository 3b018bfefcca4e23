"""The farm on a summer's day: four beds in a meadow, with the barn and the hills beyond the fence."""
import numpy as np

from kit import outlines, shapes
from kit.materials import material
from kit.maths import bezier, ease, xyz
from kit.palette import blend
from kit.room import fittings
from kit.room.builder import Room
from kit.room.view import View
from models.rooms.gardening import buildings, nature, tools

VIEW = View(at=(0, -6.2, 2.7), tilt=16, fov=56)
BEDS = ((-1.86, "coral", outlines.heart(0.06)), (-0.62, "teal", outlines.star(0.07)),
        (0.62, "bloom", outlines.drop(0.055)), (1.86, "orange", outlines.star(0.07, 6, 0.3)))
CAN, BASKET = (-1.45, -1.42, 0), (1.55, -1.42, 0)
FENCE_Y = 3.0
SKY_Y = 18
SAND = "#FBE3B2"


def build(out):
    room = Room("farm", VIEW)
    meadow(room.surface("meadow", nature.lawn(), 2.2))
    paint_the_distance(room.glow)
    lay_paths(room.still)
    furnish_the_yard(room)
    plant_trees(room.still)
    scatter_flowers(room)
    dust = material("DryEarth", "unlit", alpha=0.99)
    for x, colour, emblem in BEDS:
        with room.at((x, 0, 0)) as mesh:
            tools.raised_bed(mesh, colour, emblem)
            bed = room.anchor("gardenBeds", (0, 0, tools.SOIL_HEIGHT))
            room.prop("earth", tools.dry_earth(), (0, 0, tools.SOIL_HEIGHT), parent=bed, look=dust, hidden=1)
    set_out_tools(room)
    room.anchor("petAnchor", (3.15, 1.5, 0), (0, 0, -20))
    room.daylight(ambient=(0.6, 0.62, 0.68), sun=1.6, towards_sun=(1.7, -2.4, 3.2), colour="#FFF4DC")
    room.finish(out, grade=deepen_the_foreground)


def ground_height(x, y):
    """Level as far as the barn; then two knolls, and a fall that lets the sky come low."""
    knolls = 0.85 * np.exp(-((x - 4.6) / 3) ** 2) + 0.8 * np.exp(-((x + 7.5) / 2.8) ** 2)
    return knolls * ease(5, 9.5, y) - 0.075 * np.clip(y - 7, 0, None) ** 2


def on_ground(x, y):
    return x, y, ground_height(x, y)


def meadow(surface):
    across, y = np.meshgrid(np.linspace(-1, 1, 41), np.r_[-3.2, -1, 1, 3, np.linspace(5, 11, 15)])
    x = across * (y + 7.6) * 0.68
    surface.add(xyz(x, y, ground_height(x, y)), "white", wrap=False)


def paint_the_distance(glow):
    nature.sky(glow, SKY_Y, -1)
    nature.sun(glow, (7.4, SKY_Y - 0.5, 1.15), 0.72)
    for x, z, size in ((-8.6, 1.3, 1), (-1.2, 0.75, 0.8), (2.6, 1.0, 0.62), (11.4, 0.9, 0.9), (-13.5, 0.8, 0.8),
                       (-4.5, 3.3, 1), (5, 3.5, 0.85)):
        nature.cloud(glow, (x, SKY_Y - 1, z), size)
    for x, z in ((-10, 0.2), (1.6, -0.15), (12, 0.1)):
        nature.far_hill(glow, (x, 16 + x * 0.02, z), 8, 1.7, "#C4EED2", "#A2DFB8")
    for x, z in ((-2.4, -0.1), (9, 0)):
        nature.far_hill(glow, (x, 14 + x * 0.02, z), 7, 1.5, "#9ADB88", "#BCEA92")


def lay_paths(mesh):
    """A sandy plot under the beds, a lane to the barn and stepping stones towards the player."""
    x, y = outlines.rounded_rectangle(5.7, 1.75, 0.7, 8)
    plot = np.stack([xyz(x * scale, y * scale, z) for scale, z in ((1.01, 0), (1, 0.014), (0.95, 0.016), (0, 0.016))])
    mesh.add(plot, blend("#EBC88E", SAND, np.array([[0], [0.3], [1], [1]])))
    lane = bezier([(0, 0.7, 0), (0.1, 3, 0), (0.9, 5, 0), (-2.6, 4.6, 0), (-2.5, 6.1, 0)], np.linspace(0, 1, 24))
    mesh.add(shapes.tube(lane, 0.48, 8, 0.025, (0, 0, 1)), SAND)
    for x, y, radius in ((0.1, -1.17, 0.27), (-0.14, -1.62, 0.3), (0.14, -2.08, 0.28), (-0.08, -2.52, 0.28)):
        mesh.ball((x, y, 0), (radius, 0.18, 0.035), "#FFEBCB", (0, 0, x * 60), 16, 0.8)


def furnish_the_yard(room):
    with room.at((-2.6, 6, 0), 14) as mesh:
        buildings.barn(mesh)
        with room.at((-1.62, 0.6, 0)):
            buildings.silo(mesh)
        buildings.hay_bale(mesh, (1.6, 0, 0), -20)
        buildings.hay_bale(mesh, (2.2, 0.35, 0), 10)
        buildings.hay_bale(mesh, (1.85, 0.2, 0.39), -8)
    with room.at(on_ground(3.1, 8.6), -12, 0.85) as mesh:
        buildings.windmill(mesh)
    with room.at((1.3, 6.0, 0.06), scale=0.8) as mesh:
        buildings.pond(mesh)
    with room.at((0, FENCE_Y, 0)) as mesh:
        buildings.fence(mesh, -6.6, -0.7)
        buildings.fence(mesh, 1, 6.6)
        for x in (-0.45, 0.75):
            mesh.box((x, 0, 0.36), (0.15, 0.15, 0.76), "cream")
            mesh.ball((x, 0, 0.82), 0.1, "coral")
        for left, right in ((-6.6, -3.5), (-3.5, -0.5), (0.8, 3.7), (3.7, 6.6)):
            fittings.bunting(mesh, (left, -0.06, 0.56), (right, -0.06, 0.56), 10, 0.16, 0.2)
    buildings.hen(room.still, (-3.05, 1.35, 0), 0.42)
    for x, y in ((-3.45, 1.2), (-3.2, 0.85)):
        buildings.hen(room.still, (x, y, 0), 0.2, colour="butter")


def plant_trees(mesh):
    nature.tree(mesh, (-5.1, 3.7, 0), 1.12, fruit="cherry", n=18)
    nature.tree(mesh, (5.2, 3.9, 0), 1.0, nature.PINK_CROWN, "white", 18)
    nature.tree(mesh, (6.9, 5, 0), 1.0, fruit="orange")
    nature.tree(mesh, on_ground(-7.3, 6), 0.9, nature.PINK_CROWN, "white")
    for x, y, size, crown in ((0.3, 8.3, 0.5, nature.PINK_CROWN), (1.2, 8.9, 0.4, nature.GREEN_CROWN),
                              (-0.7, 8.8, 0.42, nature.LIME_CROWN)):
        nature.tree(mesh, on_ground(x, y), size, crown, n=10)
    for x, y, size, blossom in ((-4.9, 1.7, 0.75, "blush"), (4.75, 1.9, 0.75, "white"), (-3.3, -1.45, 0.62, "white"),
                                (3.15, -1.5, 0.6, "blush"), (4.3, 0.1, 0.55, "butter"), (-4.4, 0.1, 0.5, "bloom")):
        nature.bush(mesh, (x, y, 0), size, blossom=blossom)
    for x, height, lean in ((-4.2, 0.85, -6), (-3.7, 1.1, 4), (4.15, 1, 5)):
        nature.sunflower(mesh, (x, FENCE_Y - 0.4, 0), height, lean)
    for x, y, size in ((3.25, -0.45, 0.26), (3.05, -0.62, 0.17), (-2.3, -1.85, 0.2)):
        nature.toadstool(mesh, (x, y, 0), size)


def is_open_meadow(x, y):
    on_plot = abs(x) < 3 and abs(y) < 1.05
    on_lane = abs(x) < 0.75 and y < 4.6 or -3.2 < x < 3.3 and 4.3 < y
    under_tool = any(np.hypot(x - tool[0], y - tool[1]) < 0.55 for tool in (CAN, BASKET))
    return not (on_plot or on_lane or under_tool)


def scatter_flowers(room):
    chance = np.random.default_rng(8)
    for index in range(330):
        y = -2.6 + 10.5 * chance.random() ** 1.5
        x = chance.uniform(-0.62, 0.62) * (y + 6.8)
        if not is_open_meadow(x, y):
            continue
        if index % 2:
            nature.tuft(room.glow, on_ground(x, y), chance.uniform(0.09, 0.15))
        else:
            nature.wild_flower(room.glow, on_ground(x, y), chance.uniform(0.11, 0.17), chance.choice(nature.PETALS))
    nature.butterfly(room.glow, (-2.9, 0.8, 1.0), 0.08, "bloom", 20)
    nature.butterfly(room.glow, (2.75, -0.8, 0.7), 0.07, "orange", -25)


def set_out_tools(room):
    basket = room.prop("basket", tools.basket(), BASKET, moves=True, look=material("Wicker"), collider="box")
    room.soft_shadow(basket, np.add(BASKET, (-0.04, 0, 0)), (0.48, 0.38))
    can = room.prop("wateringCan", tools.watering_can(), CAN, moves=True, look=material("Tin", gloss=0.6),
                    collider="box")
    room.anchor("spout", np.add(CAN, tools.SPOUT), parent=can)
    room.still.ball(np.add(CAN, (0, 0, -0.02)), (0.36, 0.3, 0.04), "#FFEBCB", n=18, square=0.8)


def deepen_the_foreground(light, position):
    x, y, _ = np.moveaxis(position, -1, 0)
    near = np.maximum(ease(-0.9, -2.8, y), ease(2.8, 5, abs(x)) * ease(3, 0, y))
    # Grass throws so much green on the white things that they would look mouldy.
    light = blend(light, light.mean(-1, keepdims=True) * (1.02, 1, 0.99), 0.55)
    return light * blend((1, 1, 1), (0.72, 0.86, 0.86), near) * blend((1, 1, 1), (1.16, 1.06, 1.05), ease(3, 9, y))
