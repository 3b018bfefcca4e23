"""The guitar show's set round Plumo on the living room's rug: two amplifiers at its sides, a tower of coloured lights
behind each, and pools of light on the rug. Nothing stands between the camera and Plumo."""
import numpy as np

from kit import nodes, outlines
from kit.export import export_glb
from kit.materials import material, texture
from kit.maths import ease
from kit.mesh import Mesh
from models.rooms.living_room import RUG_TOP
from models.toys.forms import FACING_FRONT, SIDES, block, puck, spot, stick

PLUMO = np.array([0, 0, RUG_TOP])
AMPLIFIER_X, AMPLIFIER_Y = 1.32, 0.2
TOWER_X, TOWER_Y = 1.62, 0.62
SHINE_AT = np.array([0, -1.2, 0.9])  # Where the towers' lights point: past Plumo, so that their lenses show.
LENS_COLOURS = ("blush", "butter", "aqua", "bloom")
SHELL_COLOURS = {"blush": "coral", "butter": "orange", "aqua": "teal", "bloom": "plum"}
POOLS = (((-0.42, 0.05), 0.75, "#FF6F9A"), ((0.45, 0.0), 0.7, "#3FD8C8"), ((0, -0.25), 0.6, "#FFC23D"))
POOL_STRENGTH = 0.62


def build(out):
    nodes.clear_scene()
    still, glow = Mesh(), Mesh()
    for side in SIDES:
        with still.at((side * AMPLIFIER_X, AMPLIFIER_Y, RUG_TOP), (0, 0, -side * 16)):
            amplifier(still)
        light_tower(still, glow, np.array([side * TOWER_X, TOWER_Y, RUG_TOP]), side)
    stage = still.to_object("guitar", material("Toy", gloss=0.45))
    glow.to_object("stageLights", material("Glow", "unlit"), parent=stage)
    add_pool_uv(pools().to_object("lightPools", pool_material(), parent=stage))
    export_glb(out / "MicroGames/stage.glb", stage)


def facing(at, point):
    """The turn (tilt, then heading) that faces -Y from `at` towards `point`."""
    x, y, z = np.subtract(point, at)
    return np.degrees([-np.arctan2(z, np.hypot(x, y)), 0, np.arctan2(x, -y)])


def amplifier(mesh):
    """A speaker cabinet standing on its origin, its grille facing -Y."""
    block(mesh, (0, 0, 0.36), (0.58, 0.42, 0.66), "plum", 0.08, steps=2)
    mesh.badge((0, -0.21, 0.3), outlines.rounded_rectangle(0.48, 0.46, 0.09, 2), "plum_deep", 0.02)
    for z, radius in ((0.19, 0.12), (0.42, 0.085)):
        puck(mesh, (0, -0.235, z), radius, 0.03, "bloom", FACING_FRONT, 20)
        mesh.ring((0, -0.25, z), radius * 0.55, 0.012, "lilac", (90, 0, 0), 14, 4)
        spot(mesh, (0, -0.252, z), radius * 0.35, "plum_deep", n=12)
    for x, colour in ((-0.17, "butter"), (-0.06, "coral"), (0.05, "teal")):
        mesh.ball((x, -0.2, 0.615), (0.028, 0.02, 0.028), colour, n=8)
    mesh.badge((0.17, -0.213, 0.615), outlines.star(0.036), "butter", 0.012)
    for x in SIDES:
        mesh.ball((x * 0.22, -0.1, 0.02), (0.05, 0.05, 0.025), "plum_deep", n=8)


def light_tower(mesh, glow, at, side):
    """A tripod with a bar of three cans, each turned to shine at the same spot."""
    top = 1.46
    with mesh.at(at):
        stick(mesh, [(0, 0, 0.05), (0, 0, top - 0.04)], 0.028, "cocoa", 8)
        for angle in (0, 120, 240):
            with mesh.at(rot=(0, 0, angle)):
                stick(mesh, [(0, 0, 0.32), (0, 0.26, 0.02)], 0.02, "cocoa", 6)
                mesh.ball((0, 0.27, 0.02), (0.04, 0.04, 0.025), "coral", n=8)
        stick(mesh, [(-0.3, 0, top), (0.3, 0, top)], 0.03, "coral", 8)
    for index, x in enumerate((-0.22, 0, 0.22)):
        pivot = at + (x, 0, top + 0.1)
        stick(mesh, [pivot - (0, 0, 0.1), pivot], 0.016, "cocoa", 6)
        with mesh.at(pivot, facing(pivot, SHINE_AT)), glow.at(pivot, facing(pivot, SHINE_AT)):
            can(mesh, glow, LENS_COLOURS[(index + side + 1) % len(LENS_COLOURS)])


def can(mesh, glow, colour):
    """A round stage light about its pivot, its lens facing -Y."""
    shell = [(0.07, -0.075), (0.088, -0.07), (0.08, -0.04), (0.07, 0.06), (0.045, 0.09), (0, 0.09)]
    mesh.lathe((0, 0, 0), shell, SHELL_COLOURS[colour], 14, (-90, 0, 0))
    mesh.ring((0, -0.07, 0), 0.084, 0.012, "cream", (90, 0, 0), 14, 4)
    mesh.decal((0, 0.091, 0), outlines.star(0.03), "cream", (0, 0, 180))
    glow.decal((0, -0.068, 0), outlines.disc(0.072, n=14), colour)
    glow.decal((-0.022, -0.07, 0.022), outlines.disc(0.018, n=8), "white")


def pools():
    """Soft patches of coloured light on the rug round Plumo's feet."""
    mesh = Mesh()
    for (x, y), radius, colour in POOLS:
        square = np.array([-1, 1]) * radius
        mesh.add(np.stack(np.broadcast_arrays(x + square, y + square[:, None] * 0.7, RUG_TOP + 0.004), -1), colour,
                 wrap=False)
    return mesh


def add_pool_uv(node):
    """Each pool is one quad, which the picture spans."""
    node.data.uv_layers.new().data.foreach_set("uv", (0, 0, 1, 0, 1, 1, 0, 1) * len(node.data.polygons))


def pool_material():
    x, y = np.meshgrid(*[np.linspace(-1, 1, 64)] * 2)
    picture = np.dstack([np.ones((64, 64, 3)), POOL_STRENGTH * ease(1, 0.2, np.hypot(x, y))])
    return material("Pool", "unlit", texture("light_pool", picture), alpha=1.0)
