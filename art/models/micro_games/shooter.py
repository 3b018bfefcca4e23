"""The dart shooter: a suction-cup blaster low in front of the room's camera, and a target that rolls to and fro.

Both files are drawn in the living room's own frame. The blaster faces +Y, down the room, and a dart lies along +X with
its cup forward, so that the game turns a flying dart a quarter turn from the blaster's heading.
"""
import numpy as np

from kit import nodes, outlines
from kit.export import export_glb
from kit.materials import material
from kit.mesh import Mesh
from models.rooms.living_room import RUG_TOP
from models.toys.forms import FACING_FRONT, SIDES, block, puck, spot, stick

# The game slides the target between these two, with its rest pose at the first.
TARGET_REST_X, TARGET_FAR_X = 0.65, -0.75
TARGET_FACE = np.array([TARGET_REST_X, -0.5, 0.78])  # The middle of the face, in the room.
RINGS = {"collider100": 0.09, "collider50": 0.2, "collider10": 0.3}  # Radii of the zones, from the middle out.
ZONE_DEPTH = 0.08  # Each zone's box lies a step further behind the face, so a dart meets the one it aims at first.
MISS_DEPTH = (0.27, 0.35)  # How far behind the face the miss zone begins and ends.

GUN_PIVOT = np.array([0, -3.85, 1.42])
GUN_SLIDE = 0.12  # How far to each side the blaster moves as it turns.
BARREL_TIP = 0.31
AIM_DISTANCE = 3.9  # From the pivot along the barrel: beyond the miss zone at either end of the swing.

DART_LENGTH = 0.25
CUP_RADIUS = 0.032


def build(out):
    nodes.clear_scene()
    look = material("Toy", gloss=0.45)
    shooter = nodes.empty("shooter")
    for name, lane_end, side in (("gunAnchor1", TARGET_FAR_X, -1), ("gunAnchor2", TARGET_REST_X, 1)):
        at = GUN_PIVOT + (side * GUN_SLIDE, 0, 0)
        nodes.empty(name, at, aim(at, (lane_end, *TARGET_FACE[1:])), parent=shooter)
    lane_middle = ((TARGET_FAR_X + TARGET_REST_X) / 2, *TARGET_FACE[1:])
    gun = blaster().to_object("gunObject", look, GUN_PIVOT, aim(GUN_PIVOT, lane_middle), parent=shooter)
    nodes.empty("bulletAnchor", (0, BARREL_TIP + 0.02, 0), (0, 0, 90), parent=gun)
    nodes.empty("aimAnchor", (0, AIM_DISTANCE, 0), parent=gun)
    board = target().to_object("targetObject", look, TARGET_FACE, parent=shooter)
    for index, (name, radius) in enumerate(RINGS.items()):
        # A square of the ring's own area.
        side = radius * np.sqrt(np.pi)
        nodes.collider(name, (0, ZONE_DEPTH * (index + 0.5), 0), (side, ZONE_DEPTH, side), parent=board)
    near, far = np.add(TARGET_FACE[1], MISS_DEPTH)
    nodes.collider("colliderFail", (-0.05, (near + far) / 2, 1.1), (3.4, far - near, 2.2), parent=shooter)
    export_glb(out / "MicroGames/shooter.glb", shooter)

    nodes.clear_scene()
    dart().to_object("dart", material("Toy", gloss=0.45))
    export_glb(out / "MicroGames/dart.glb")


def aim(at, point):
    """The turn (pitch, then heading) that points +Y from `at` at `point`."""
    x, y, z = np.subtract(point, at)
    return np.degrees([np.arctan2(z, np.hypot(x, y)), 0, np.arctan2(-x, y)])


def blaster():
    """A chunky toy with its pivot in the middle of its body, on the barrel's axis."""
    mesh = Mesh()
    block(mesh, (0, -0.03, 0.005), (0.13, 0.26, 0.13), "teal", 0.05, steps=2)
    mesh.lathe((0, 0, 0), [(0, 0.06), (0.047, 0.06), (0.047, 0.27), (0.058, 0.275), (0.058, BARREL_TIP), (0.03, BARREL_TIP),
                           (0.03, 0.29)], "butter", 16, (-90, 0, 0))
    mesh.ring((0, 0.2, 0), 0.049, 0.012, "coral", (90, 0, 0), 16, 4)
    with mesh.at((0, -0.07, -0.06), (-18, 0, 0)):
        block(mesh, (0, 0, -0.07), (0.075, 0.085, 0.17), "coral", 0.035)
    mesh.ring((0, 0.02, -0.09), 0.04, 0.011, "coral", (0, 90, 0), 12, 4)
    mesh.ball((0, -0.01, -0.08), (0.012, 0.02, 0.03), "butter", n=6)
    mesh.ball((0, -0.02, 0.085), (0.05, 0.09, 0.035), "plum", n=12)
    mesh.ball((0, 0.1, 0.085), 0.022, "coral", n=8)
    for side in SIDES:
        mesh.badge((side * 0.066, -0.04, 0.01), outlines.star(0.038), "butter", 0.012, (0, 0, side * 90))
    mesh.ball((0, -0.17, 0.01), (0.05, 0.03, 0.05), "plum", n=10)
    return mesh


def target():
    """A round board on a little wheeled stand, with its origin in the middle of its face."""
    mesh = Mesh()
    outer = RINGS["collider10"]
    puck(mesh, (0, 0.04, 0), outer + 0.03, 0.08, "sky", FACING_FRONT, 28)
    spot(mesh, (0, -0.001, 0), outer, "cream", n=28)
    spot(mesh, (0, -0.003, 0), RINGS["collider50"], "coral", n=24)
    spot(mesh, (0, -0.005, 0), RINGS["collider100"], "butter", n=16)
    floor = RUG_TOP - TARGET_FACE[2]
    stick(mesh, [(0, 0.05, -outer), (0, 0.05, floor + 0.13)], 0.03, "honey")
    block(mesh, (0, 0.05, floor + 0.1), (0.5, 0.26, 0.07), "plum", 0.03)
    for x in SIDES:
        for y in (-0.06, 0.16):
            puck(mesh, (x * 0.24, y, floor + 0.055), 0.055, 0.04, "coral", (0, 90, 0), 12)
    return mesh


def dart():
    """Its cup's rim is the origin and its tail points along -X."""
    mesh = Mesh()
    cup = [(0, -0.036), (0.012, -0.032), (CUP_RADIUS * 0.85, -0.012), (CUP_RADIUS, 0), (CUP_RADIUS * 0.7, 0.001), (0, -0.006)]
    mesh.lathe((0, 0, 0), cup, "cherry", 14, (0, 90, 0))
    mesh.rod([(-0.03, 0, 0), (-DART_LENGTH + 0.04, 0, 0)], 0.011, "butter", 8)
    for turn in (0, 90):
        block(mesh, (-DART_LENGTH + 0.035, 0, 0), (0.07, 0.06, 0.006), "teal", 0.003, (turn, 0, 0))
    return mesh
