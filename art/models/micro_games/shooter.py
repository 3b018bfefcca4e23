"""The dart shooter: a suction-cup blaster low in front of the room's camera, a target that rolls to and fro, and a felt
screen behind it that catches the darts that miss.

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
TARGET_FACE = np.array([TARGET_REST_X, -0.5, 0.9])  # The middle of the face, in the room.
RINGS = {"collider100": 0.09, "collider50": 0.2, "collider10": 0.3}  # Radii of the zones, from the middle out.
ZONE_DEPTH = 0.08  # Each zone's box lies a step further behind the face, so a dart meets the one it aims at first.
MISS_DEPTH = (0.27, 0.35)  # How far behind the face the miss zone begins and ends.

GUN_PIVOT = np.array([0, -3.6, 1.4])
GUN_SLIDE = 0.12  # How far to each side the blaster moves as it turns.
BARREL_TIP = 0.31
# The aim lies this far behind the miss zone when the blaster is turned furthest. A dart eases towards the aim, so the
# further the aim, the longer its last steps: then they stay shorter than a zone is deep.
AIM_BEYOND_MISS = 0.06

DART_LENGTH = 0.25
CUP_RADIUS = 0.032


def build(out):
    nodes.clear_scene()
    look = material("Toy", gloss=0.45)
    shooter = nodes.empty("shooter")
    aim_depth = TARGET_FACE[1] + MISS_DEPTH[1] + AIM_BEYOND_MISS
    aim_distance = 0
    for name, lane_end, side in (("gunAnchor1", TARGET_FAR_X, -1), ("gunAnchor2", TARGET_REST_X, 1)):
        at = GUN_PIVOT + (side * GUN_SLIDE, 0, 0)
        end = np.r_[lane_end, TARGET_FACE[1:]]
        nodes.empty(name, at, aim(at, end), parent=shooter)
        aim_distance = max(aim_distance, np.linalg.norm(end - at) * (aim_depth - at[1]) / (end[1] - at[1]))
    lane_middle = ((TARGET_FAR_X + TARGET_REST_X) / 2, *TARGET_FACE[1:])
    gun = blaster().to_object("gunObject", look, GUN_PIVOT, aim(GUN_PIVOT, lane_middle), parent=shooter)
    nodes.empty("bulletAnchor", (0, BARREL_TIP + 0.07, 0), (0, 0, 90), parent=gun)
    nodes.empty("aimAnchor", (0, aim_distance, 0), parent=gun)
    board = target().to_object("targetObject", look, TARGET_FACE, parent=shooter)
    for index, (name, radius) in enumerate(RINGS.items()):
        # A square of the ring's own area.
        side = radius * np.sqrt(np.pi)
        nodes.collider(name, (0, ZONE_DEPTH * (index + 0.5), 0), (side, ZONE_DEPTH, side), parent=board)
    near, far = np.add(TARGET_FACE[1], MISS_DEPTH)
    nodes.collider("colliderFail", (-0.05, (near + far) / 2, 1.1), (3.4, far - near, 2.2), parent=shooter)
    backdrop().to_object("backdrop", look, (-0.05, near + 0.01, RUG_TOP), parent=shooter)
    export_glb(out / "MicroGames/shooter.glb", shooter)

    nodes.clear_scene()
    dart().to_object("dart", material("Toy", gloss=0.45))
    export_glb(out / "MicroGames/dart.glb")


def aim(at, point):
    """The turn (pitch, then heading) that points +Y from `at` at `point`."""
    x, y, z = np.subtract(point, at)
    return np.degrees([np.arctan2(z, np.hypot(x, y)), 0, np.arctan2(-x, y)])


def blaster():
    """A chunky toy seen from behind and above: the barrel on top, on the axis through the pivot, and the body below."""
    mesh = Mesh()
    mesh.lathe((0, 0, 0), [(0, -0.15), (0.03, -0.148), (0.042, -0.13), (0.042, BARREL_TIP), (0.034, BARREL_TIP),
                           (0.03, BARREL_TIP - 0.02)], "blue", 18, (-90, 0, 0))
    for y in (0.06, 0.15):
        mesh.ring((0, y, 0), 0.043, 0.01, "cream", (90, 0, 0), 18, 4)
    mesh.ring((0, BARREL_TIP - 0.008, 0), 0.046, 0.012, "cherry", (90, 0, 0), 18, 4)
    stick(mesh, [(0, 0.24, 0.03), (0, 0.24, 0.052)], 0.01, "butter", 6)
    block(mesh, (0, -0.04, -0.062), (0.12, 0.24, 0.1), "plum", 0.045, steps=2)
    mesh.badge((0, -0.16, -0.065), outlines.star(0.034), "butter", 0.012)
    for side in SIDES:
        mesh.badge((side * 0.06, -0.03, -0.065), outlines.star(0.03), "butter", 0.01, (0, 0, side * 90))
    mesh.ball((0, 0.085, -0.07), (0.05, 0.05, 0.045), "teal", n=12)
    with mesh.at((0, -0.09, -0.1), (-20, 0, 0)):
        block(mesh, (0, 0, -0.04), (0.06, 0.07, 0.1), "teal", 0.03)
    return mesh


def target():
    """A round board on a little wheeled cart, with its origin in the middle of its face."""
    mesh = Mesh()
    outer = RINGS["collider10"]
    puck(mesh, (0, 0.04, 0), outer + 0.035, 0.08, "sky", FACING_FRONT, 28)
    for step, (colour, radius) in enumerate(zip(("cream", "coral", "butter"), list(RINGS.values())[::-1])):
        spot(mesh, (0, -0.002 * (step + 1), 0), radius, colour, n=28)
    for angle in np.radians(np.arange(8) * 45 + 22.5):
        spot(mesh, ((outer + 0.018) * np.cos(angle), -0.001, (outer + 0.018) * np.sin(angle)), 0.011, "cream", n=6)
    mesh.decal((0, -0.012, 0), outlines.star(0.055), "cherry")
    floor = RUG_TOP - TARGET_FACE[2]
    cart = floor + 0.1
    for side in SIDES:
        stick(mesh, [(side * 0.05, 0.09, -outer + 0.05), (side * 0.16, 0.08, cart)], 0.024, "honey")
    block(mesh, (0, 0.06, cart), (0.46, 0.26, 0.08), "plum", 0.035, steps=2)
    mesh.badge((0, -0.07, cart), outlines.heart(0.03, 14), "blush", 0.01)
    for x in SIDES:
        for y in (-0.04, 0.16):
            puck(mesh, (x * 0.235, y, floor + 0.055), 0.055, 0.045, "coral", (0, 90, 0), 14)
            spot(mesh, (x * 0.26, y, floor + 0.055), 0.022, "cream", (0, 0, x * 90), n=8)
    return mesh


def backdrop():
    """A felt screen behind the lane, which catches the darts that miss. It faces -Y from y = 0 and stands on z = 0."""
    mesh = Mesh()
    half, top = 1.25, 1.1
    stripes = np.linspace(-half, half, 15)
    for index, (left, right) in enumerate(zip(stripes, stripes[1:])):
        mesh.panel(left, right, 0, top, ("mint", "#C4EBDD")[index % 2])
    angle = np.linspace(np.pi, 2 * np.pi, 9)
    for left, right in zip(stripes, stripes[1:]):
        middle, radius = (left + right) / 2, (right - left) / 2
        mesh.decal((middle, -0.004, top), (radius * np.cos(angle), 0.7 * radius * np.sin(angle)), "teal")
    mesh.box((0, -0.02, top + 0.02), (2 * half + 0.06, 0.05, 0.05), "coral", 0.024)
    for side in SIDES:
        stick(mesh, [(side * (half + 0.03), -0.02, 0), (side * (half + 0.03), -0.02, top + 0.06)], 0.035, "coral")
        mesh.ball((side * (half + 0.03), -0.02, top + 0.13), 0.06, "butter", n=10)
    for x, z, size in ((-1.0, 0.85, 0.08), (-0.3, 0.92, 0.06), (0.45, 0.86, 0.07), (1.02, 0.9, 0.06), (-0.7, 0.32, 0.06),
                       (0.9, 0.36, 0.07)):
        mesh.decal((x, -0.004, z), outlines.star(size), "butter")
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
