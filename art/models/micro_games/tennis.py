"""Toy tennis on the living room's rug: a court, two rackets, a ball, and a round mouse who plays the far end.

The ball flies in the court's space, whose x runs across and whose y runs from the far baseline's side at +1 to the near
one's at -1. The game serves towards 0.63 and returns towards 1, so the rackets stand at 0.5, the baselines just behind
them at 0.6, and the out zones begin between the two: a ball that passes a racket always goes out. The court's node is
scaled up to the room, so whatever keeps its real size (the rackets, the mouse, the ball, the mat's thickness and the
lines) is drawn in metres and shrunk by `METRE`. Each racket's pivot is in the middle of its bounds, which make its tap
box.
"""
import numpy as np

from kit import nodes, outlines
from kit.export import export_glb
from kit.materials import material
from kit.mesh import Mesh
from models.rooms.living_room import RUG_TOP
from models.toys.forms import SIDES, block, stick

COURT_MIDDLE = np.array([0, 0.3, RUG_TOP + 0.05])  # On the mat's top, where the ball is served.
COURT_SCALE = 1.6  # Metres in one of the court's units.
METRE = 1 / COURT_SCALE
# The plan, in the court's units.
HALF_LENGTH, HALF_WIDTH = 0.6, 0.4  # Baseline and sideline.
SERVICE_LINE = 0.33
LAWN = (0.94, 1.34)  # Across and along, inside its darker rim.
MAT = (1.1, 1.52, 0.05 * METRE)
NET_POST = LAWN[0] / 2  # Across, at the lawn's edge.
RACKET_Y, RACKET_X = 0.5, 0.38  # The middle of each racket's bounds.
OUT_FROM, OUT_TO = 0.58, 1.5  # From the net; a serve stops at 0.63, so one that no racket meets is out.
# Real sizes.
RACKET_HEIGHT = 0.2 * METRE
RACKET_TURN = 8  # Degrees: at either end a racket turns its face a little towards the middle.
NET_HEIGHT = 0.15 * METRE
BALL_SIZE = 0.09 * METRE


def build(out):
    nodes.clear_scene()
    look = material("Toy", gloss=0.45)
    tennis = nodes.empty("tennis")
    court = court_mesh().to_object("court", look, COURT_MIDDLE, parent=tennis)
    court.scale = (COURT_SCALE,) * 3
    ball = nodes.collider("ball", (0, 0, 0.3 * METRE), BALL_SIZE, "sphere", parent=court)
    ball_mesh().to_object("ballBody", look, parent=ball)

    racket("coral", "teal", paw=True).to_object("PlayerRacket", look, (0, -RACKET_Y, RACKET_HEIGHT), parent=court,
                                                collider="box")
    rival = racket("butter", "teal").to_object("AIRacket", look, (0, RACKET_Y, RACKET_HEIGHT), parent=court,
                                               collider="box")
    mouse().to_object("mouse", look, (0.17 * METRE, 0.05 * METRE, -RACKET_HEIGHT), parent=rival)
    for name, y, turn in (("playerRacketAnchor", -RACKET_Y, -RACKET_TURN), ("AIRacketAnchor", RACKET_Y, RACKET_TURN)):
        for index, side in ((1, -1), (2, 1)):
            nodes.empty(f"{name}{index}", (side * RACKET_X, y, RACKET_HEIGHT), (0, 0, side * turn), parent=court)

    fail = nodes.empty("failCollider", parent=court)
    for name, side in (("outNear", -1), ("outFar", 1)):
        nodes.collider(name, (0, side * (OUT_FROM + OUT_TO) / 2, 0.6), (2.4, OUT_TO - OUT_FROM, 1.6), parent=fail)

    nodes.camera_anchor((0, -2.3, 1.55), (0, 0.75, 0.2), "tennisCameraAnchor", horizontalFov=60).parent = tennis
    export_glb(out / "MicroGames/tennis.glb", tennis)


def court_mesh():
    """A padded mat with a lawn, its lines and a net: the mat's top is at z = 0."""
    mesh = Mesh()
    block(mesh, (0, 0, -MAT[2] / 2), MAT, "sky", 0.025 * METRE)
    flat = (-90, 0, 0)
    rim = 0.04 * METRE
    mesh.decal((0, 0, 0.001 * METRE), outlines.rounded_rectangle(LAWN[0] + 2 * rim, LAWN[1] + 2 * rim, 0.08 * METRE, 2),
               "leaf", flat)
    mesh.decal((0, 0, 0.002 * METRE), outlines.rounded_rectangle(*LAWN, 0.06 * METRE, 2), "lime", flat)
    line, corner = 0.022 * METRE, 0.01 * METRE
    for side in SIDES:
        # Lines that cross lie at slightly different heights, so that neither flickers through the other.
        mesh.decal((0, side * HALF_LENGTH, 0.005 * METRE),
                   outlines.rounded_rectangle(2 * HALF_WIDTH + line, line, corner, 1), "cream", flat)
        mesh.decal((side * HALF_WIDTH, 0, 0.004 * METRE), outlines.rounded_rectangle(line, 2 * HALF_LENGTH, corner, 1),
                   "cream", flat)
        mesh.decal((0, side * SERVICE_LINE, 0.005 * METRE), outlines.rounded_rectangle(2 * HALF_WIDTH, line, corner, 1),
                   "cream", flat)
        stick(mesh, [(side * NET_POST, 0, 0), (side * NET_POST, 0, NET_HEIGHT + 0.02 * METRE)], 0.02 * METRE, "coral",
              8)
        mesh.ball((side * NET_POST, 0, NET_HEIGHT + 0.04 * METRE), 0.032 * METRE, "butter", n=10)
    mesh.decal((0, 0, 0.006 * METRE), outlines.rounded_rectangle(line, 2 * SERVICE_LINE, corner, 1), "cream", flat)
    net(mesh)
    return mesh


def net(mesh):
    """Seen from the near end only, so one face is enough."""
    half, bottom, cord = NET_POST + 0.01 * METRE, 0.02 * METRE, 0.004 * METRE
    mesh.panel(-half, half, bottom, NET_HEIGHT, "cream")
    for x in np.linspace(-NET_POST + 0.06 * METRE, NET_POST - 0.06 * METRE, 14):
        mesh.panel(x - cord, x + cord, bottom, NET_HEIGHT, "lilac", -cord / 2)
    for z in np.linspace(0.05 * METRE, NET_HEIGHT - 0.03 * METRE, 3):
        mesh.panel(-half, half, z - cord, z + cord, "lilac", -cord / 2)
    stick(mesh, [(-half, -cord, NET_HEIGHT), (half, -cord, NET_HEIGHT)], 0.014 * METRE, "white", 6)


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
    """An upright racket whose face looks along Y, centred on its bounds, which make its tap box. Drawn in metres."""
    mesh = Mesh()
    with mesh.at(scale=METRE):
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
    """A round toy mouse standing on its origin and facing -Y, drawn in metres. Its right paw reaches for the racket on
    its right."""
    mesh = Mesh()
    with mesh.at(scale=METRE):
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
        tail = np.c_[0.05 + 0.14 * t, 0.1 + 0.04 * np.sin(t * 6), 0.06 + 0.12 * t * t]
        mesh.rod(tail, 0.012 * (1 - 0.6 * t), "rose", 5)
    return mesh
