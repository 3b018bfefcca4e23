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

    player = racket("coral", paw=True).to_object("PlayerRacket", look, (0, -RACKET_Y, RACKET_HEIGHT), parent=court,
                                                 collider="box")
    rival = racket("sky").to_object("AIRacket", look, (0, RACKET_Y, RACKET_HEIGHT), parent=court, collider="box")
    mouse().to_object("mouse", look, (0.2, 0.06, -RACKET_HEIGHT), parent=rival)
    for name, y, turn in (("playerRacketAnchor", -RACKET_Y, -RACKET_TURN), ("AIRacketAnchor", RACKET_Y, RACKET_TURN)):
        for index, side in ((1, -1), (2, 1)):
            nodes.empty(f"{name}{index}", (side * RACKET_X, y, RACKET_HEIGHT), (0, 0, side * turn), parent=court)
    del player

    fail = nodes.empty("failCollider", parent=court)
    depth = 0.6
    for name, side in (("outNear", -1), ("outFar", 1)):
        nodes.collider(name, (0, side * (OUT_FROM + depth / 2), 0.6), (2.4, depth, 1.6), parent=fail)

    nodes.camera_anchor((0, -2.3, 1.6), (0, 0.7, 0.0), "tennisCameraAnchor", horizontalFov=60).parent = tennis
    export_glb(out / "MicroGames/tennis.glb", tennis)


def court_mesh():
    mesh = Mesh()
    block(mesh, (0, 0, -MAT[2] / 2), MAT, "rose", 0.025)
    mesh.decal((0, 0, 0.001), outlines.rounded_rectangle(1.06, 2.2, 0.06, 2), "lime", (-90, 0, 0))
    line = 0.02
    for y in SIDES:
        mesh.decal((0, y * HALF_LENGTH, 0.003), outlines.rounded_rectangle(2 * HALF_WIDTH + line, line, 0.008, 1),
                   "cream", (-90, 0, 0))
        mesh.decal((y * HALF_WIDTH, 0, 0.003), outlines.rounded_rectangle(line, 2 * HALF_LENGTH, 0.008, 1), "cream",
                   (-90, 0, 0))
        stick(mesh, [(y * 0.5, 0, 0), (y * 0.5, 0, NET_HEIGHT + 0.02)], 0.018, "cream", 8)
    mesh.decal((0, 0, 0.003), outlines.rounded_rectangle(line, HALF_LENGTH, 0.008, 1), "cream", (-90, 0, 0))
    mesh.panel(-0.5, 0.5, 0.02, NET_HEIGHT, "silver")
    stick(mesh, [(-0.5, 0, NET_HEIGHT), (0.5, 0, NET_HEIGHT)], 0.012, "white", 6)
    return mesh


def ball_mesh():
    """One across, inside the ball's node, whose scale is the ball's size."""
    mesh = Mesh()
    mesh.ball((0, 0, 0), 0.5, "lime", n=14)
    mesh.ring((0, 0, 0), 0.49, 0.04, "cream", (0, 90, 0), 16, 4)
    return mesh


def racket(frame, paw=False):
    """An upright racket whose face looks along Y, centred on its bounds."""
    mesh = Mesh()
    head = (0, 0, 0.06)
    mesh.ring(head, 0.105, 0.016, frame, (90, 0, 0), 20, 5)
    with mesh.at(head, scale=(1, 1, 1)):
        mesh.decal((0, 0.002, 0), outlines.disc(0.1, n=20), "cream", (0, 0, 180))
    stick(mesh, [(0, 0, -0.05), (0, 0, -0.17)], 0.016, frame)
    if paw:
        mesh.ball((0, -0.02, -0.13), (0.03, 0.028, 0.035), "plum", n=8)
    return mesh


def mouse():
    """A round toy mouse standing on its origin, facing -Y, with its right paw on the racket."""
    mesh = Mesh()
    fur, inner = "#9CCBF2", "rose"
    mesh.ball((0, 0, 0.15), (0.12, 0.1, 0.14), fur)
    mesh.ball((0, -0.06, 0.13), (0.07, 0.05, 0.08), "cream", n=8)
    mesh.ball((0, 0, 0.34), 0.11, fur)
    for side in SIDES:
        mesh.ball((side * 0.1, 0.01, 0.44), (0.07, 0.02, 0.07), fur, n=10)
        spot(mesh, (side * 0.1, -0.012, 0.44), 0.045, inner)
        eye(mesh, (side * 0.045, -0.095, 0.36), 0.022)
        mesh.ball((side * 0.06, -0.02, 0.02), (0.045, 0.06, 0.025), fur, n=8)
    mesh.ball((0, -0.11, 0.32), 0.015, "blush", n=6)
    stick(mesh, [(-0.09, -0.02, 0.2), (-0.17, -0.05, 0.1)], 0.02, fur)
    return mesh
