"""Toy tennis on the living room's rug: a court, two rackets, a ball, and a round mouse who plays the far end.

The ball flies in the court's space, whose x runs across and whose y runs from the far baseline at +1 to the near one at
-1; it is metres too. Each racket's pivot is in the middle of its bounds, which make its tap box.
"""
import numpy as np

from kit import nodes, outlines
from kit.export import export_glb
from kit.materials import material
from kit.mesh import Mesh
from models.rooms.living_room import RUG_TOP
from models.toys.forms import SIDES, block, eye, puck, spot, stick

COURT_MIDDLE = np.array([0, 0.3, RUG_TOP + 0.05])  # On the mat's top, where the ball is served.
HALF_LENGTH, HALF_WIDTH = 1.0, 0.4  # Baseline and sideline, in the court's units.
MAT = (1.3, 2.5, 0.05)
NET_HEIGHT = 0.15
RACKET_Y, RACKET_X, RACKET_HEIGHT = 0.85, 0.38, 0.2  # The middle of each racket's bounds.
RACKET_TURN = 8  # Degrees: at either end a racket turns its face a little towards the middle.
OUT_FROM = 0.93  # How far from the net the out zones begin.
BALL_SIZE = 0.09


def build(out):
    nodes.clear_scene()
    look = material("Toy", gloss=0.45)
    tennis = nodes.empty("tennis")
    court = court_mesh().to_object("court", look, COURT_MIDDLE, parent=tennis)
    ball = nodes.collider("ball", (0, 0, 0.3), BALL_SIZE, "sphere", parent=court)
    ball_mesh().to_object("ballBody", look, parent=ball)

    racket("coral", "teal", paw=True).to_object("PlayerRacket", look, (0, -RACKET_Y, RACKET_HEIGHT), parent=court,
                                                collider="box")
    rival = racket("butter", "teal").to_object("AIRacket", look, (0, RACKET_Y, RACKET_HEIGHT), parent=court,
                                               collider="box")
    mouse().to_object("mouse", look, (0.17, 0.05, -RACKET_HEIGHT), parent=rival)
    for name, y, turn in (("playerRacketAnchor", -RACKET_Y, -RACKET_TURN), ("AIRacketAnchor", RACKET_Y, RACKET_TURN)):
        for index, side in ((1, -1), (2, 1)):
            nodes.empty(f"{name}{index}", (side * RACKET_X, y, RACKET_HEIGHT), (0, 0, side * turn), parent=court)

    fail = nodes.empty("failCollider", parent=court)
    depth = 0.6
    for name, side in (("outNear", -1), ("outFar", 1)):
        nodes.collider(name, (0, side * (OUT_FROM + depth / 2), 0.6), (2.4, depth, 1.6), parent=fail)

    nodes.camera_anchor((0, -1.95, 1.3), (0, 0.5, 0.2), "tennisCameraAnchor", horizontalFov=60).parent = tennis
    export_glb(out / "MicroGames/tennis.glb", tennis)


def court_mesh():
    """A padded mat with a lawn, its lines and a net, in the court's units: the mat's top is at z = 0."""
    mesh = Mesh()
    block(mesh, (0, 0, -MAT[2] / 2), MAT, "sky", 0.025)
    flat = (-90, 0, 0)
    mesh.decal((0, 0, 0.001), outlines.rounded_rectangle(1.12, 2.26, 0.08, 2), "leaf", flat)
    mesh.decal((0, 0, 0.002), outlines.rounded_rectangle(1.04, 2.18, 0.06, 2), "lime", flat)
    line = 0.022
    for side in SIDES:
        # Lines that cross lie at slightly different heights, so that neither flickers through the other.
        mesh.decal((0, side * HALF_LENGTH, 0.005), outlines.rounded_rectangle(2 * HALF_WIDTH + line, line, 0.01, 1),
                   "cream", flat)
        mesh.decal((side * HALF_WIDTH, 0, 0.004), outlines.rounded_rectangle(line, 2 * HALF_LENGTH, 0.01, 1), "cream",
                   flat)
        mesh.decal((0, side * 0.55, 0.005), outlines.rounded_rectangle(2 * HALF_WIDTH, line, 0.01, 1), "cream", flat)
        stick(mesh, [(side * 0.52, 0, 0), (side * 0.52, 0, NET_HEIGHT + 0.02)], 0.02, "coral", 8)
        mesh.ball((side * 0.52, 0, NET_HEIGHT + 0.04), 0.032, "butter", n=10)
    mesh.decal((0, 0, 0.006), outlines.rounded_rectangle(line, 1.1, 0.01, 1), "cream", flat)
    net(mesh)
    return mesh


def net(mesh):
    """Seen from the near end only, so one face is enough."""
    mesh.panel(-0.51, 0.51, 0.02, NET_HEIGHT, "cream")
    for x in np.linspace(-0.45, 0.45, 10):
        mesh.panel(x - 0.004, x + 0.004, 0.02, NET_HEIGHT, "lilac", -0.002)
    for z in np.linspace(0.05, NET_HEIGHT - 0.03, 3):
        mesh.panel(-0.51, 0.51, z - 0.004, z + 0.004, "lilac", -0.002)
    stick(mesh, [(-0.51, -0.004, NET_HEIGHT), (0.51, -0.004, NET_HEIGHT)], 0.014, "white", 6)


def ball_mesh():
    """One across, inside the ball's node, whose scale is the ball's size."""
    mesh = Mesh()
    mesh.ball((0, 0, 0), 0.5, "#D8F26A", n=16)
    t = np.linspace(0, 2 * np.pi, 25)
    seam = np.c_[0.505 * np.cos(t) * np.cos(0.45 * np.sin(2 * t)), 0.505 * np.sin(t) * np.cos(0.45 * np.sin(2 * t)),
                 0.505 * np.sin(0.45 * np.sin(2 * t))]
    mesh.rod(seam, 0.035, "white", 4)
    return mesh


def racket(frame, grip, paw=False):
    """An upright racket whose face looks along Y, centred on its bounds, which make its tap box."""
    mesh = Mesh()
    head = np.array([0, 0, 0.065])
    with mesh.at(head, scale=(1, 1, 1.12)):
        mesh.ring((0, 0, 0), 0.1, 0.017, frame, (90, 0, 0), 22, 6)
        mesh.decal((0, 0.003, 0), outlines.disc(0.095, n=22), "cream", (0, 0, 180))
        mesh.decal((0, -0.003, 0), outlines.disc(0.095, n=22), "cream")
        for offset in np.linspace(-0.06, 0.06, 5):
            reach = np.sqrt(0.095 ** 2 - offset ** 2)
            for rot in ((0, 0, 0), (0, 90, 0)):
                with mesh.at(rot=rot):
                    stick(mesh, [(offset, 0, -reach + 0.01), (offset, 0, reach - 0.01)], 0.004, "lilac", 4)
    for side in SIDES:
        stick(mesh, [(side * 0.05, 0, head[2] - 0.095), (0, 0, -0.06)], 0.012, frame, 6)
    stick(mesh, [(0, 0, -0.055), (0, 0, -0.16)], 0.019, grip, 8)
    for z in (-0.08, -0.11, -0.14):
        mesh.ring((0, 0, z), 0.019, 0.005, "cream", n=10, sides=4)
    mesh.ball((0, 0, -0.168), (0.024, 0.024, 0.014), frame, n=10)
    if paw:
        with mesh.at((0, 0, -0.115)):
            mesh.ball((0, -0.004, 0), (0.04, 0.032, 0.032), "plum", n=12)
            for x in (-0.022, 0, 0.022):
                mesh.ball((x, -0.026, 0.016 - abs(x) * 0.3), 0.013, "plum", n=8)
            mesh.ball((0.03, 0.02, 0.008), (0.012, 0.016, 0.012), "plum", n=6)
    return mesh


def mouse():
    """A round toy mouse standing on its origin and facing -Y. Its right paw reaches for the racket on its right."""
    mesh = Mesh()
    fur, light, inner = "#A6CFF5", "cream", "rose"
    mesh.ball((0, 0.01, 0.16), (0.115, 0.1, 0.135), fur, n=16)
    mesh.ball((0, -0.055, 0.15), (0.075, 0.05, 0.085), light, n=12)
    with mesh.at((0, 0, 0.34)):
        mesh.ball((0, 0, 0), (0.125, 0.11, 0.115), fur, n=18)
        mesh.ball((0, -0.075, -0.035), (0.07, 0.05, 0.05), light, n=12)
        mesh.ball((0, -0.125, -0.02), (0.02, 0.016, 0.016), "blush", n=8)
        for side in SIDES:
            with mesh.at((side * 0.105, 0.02, 0.09), (0, side * 25, 0)):
                mesh.ball((0, 0, 0), (0.078, 0.022, 0.078), fur, n=20)
                mesh.ball((0, -0.012, 0), (0.056, 0.014, 0.056), inner, n=16)
            with mesh.at((side * 0.048, -0.098, 0.018)):
                mesh.ball((0, 0, 0), (0.034, 0.02, 0.042), "white", n=12)
                mesh.ball((0, -0.013, -0.005), (0.026, 0.013, 0.032), "ink", n=12)
                mesh.ball((-0.008, -0.026, 0.01), 0.008, "white", n=6)
            mesh.ball((side * 0.075, -0.085, -0.03), (0.018, 0.008, 0.012), "blush", n=6)
            for lift in (-0.008, 0.01):
                stick(mesh, [(side * 0.03, -0.12, -0.03 + lift), (side * 0.1, -0.115, -0.025 + lift * 2.2)],
                      0.0025, "ink", 3)
        smile = np.linspace(-1, 1, 5)
        mesh.rod(np.c_[0.018 * smile, np.full(5, -0.118), -0.05 + 0.008 * smile ** 2], 0.004, "ink", 4)
        with mesh.at((0, 0.004, 0.074), scale=(0.95, 0.86, 1)):
            mesh.ring((0, 0, 0), 0.094, 0.013, "coral", n=18, sides=5)
    for side in SIDES:
        mesh.ball((side * 0.055, -0.03, 0.018), (0.045, 0.065, 0.022), fur, n=10)
    stick(mesh, [(0.085, -0.02, 0.22), (0.13, -0.05, 0.16), (0.12, -0.07, 0.12)], 0.022, fur)
    mesh.ball((0.118, -0.074, 0.11), 0.024, light, n=10)
    stick(mesh, [(-0.085, -0.02, 0.22), (-0.13, -0.04, 0.16), (-0.155, -0.05, 0.11)], 0.022, fur)
    mesh.ball((-0.168, -0.052, 0.1), 0.026, light, n=10)
    t = np.linspace(0, 1, 12)
    mesh.rod(np.c_[0.05 + 0.14 * t, 0.1 + 0.04 * np.sin(t * 6), 0.06 + 0.12 * t * t], 0.012 * (1 - 0.6 * t), "rose", 5)
    return mesh
