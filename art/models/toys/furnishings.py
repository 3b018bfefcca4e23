"""Little furniture, plants and things for the desk."""
import numpy as np

from kit import outlines
from kit.maths import around, xyz
from models.toys.forms import FACING_FRONT, SIDES, block, eye, flat_face, flowerpot, painting, puck, smile, spot, stick

# The latitude, longitude and reach, in degrees, of each of the globe's made-up lands.
LANDS = ((38, -48, 27), (-14, -28, 21), (42, 28, 24), (-2, 34, 17), (15, 125, 32), (-10, -130, 30))


def chair(mesh):
    block(mesh, (0, 0, 0.85), (1.15, 1.1, 0.16), "teal", 0.07, steps=2)
    mesh.ball((0, -0.03, 0.96), (0.48, 0.45, 0.11), "butter", square=0.6)
    for side in SIDES:
        stick(mesh, [(side * 0.48, -0.45, 0.08), (side * 0.44, -0.4, 0.8)], 0.1, "cream")
        stick(mesh, [(side * 0.48, 0.48, 0.08), (side * 0.46, 0.46, 1.95)], 0.1, "cream")
    block(mesh, (0, 0.44, 1.58), (1, 0.14, 0.6), "teal", 0.06, steps=2)
    mesh.badge((0, 0.37, 1.6), outlines.heart(0.24), "blush")


def stool(mesh):
    puck(mesh, (0, 0, 1.15), 0.8, 0.22, "honey", n=20)
    mesh.ball((0, 0, 1.28), (0.72, 0.72, 0.17), "coral", n=18, square=0.8)
    mesh.badge((0, 0, 1.42), outlines.star(0.34, n=4), "cream", 0.06, rot=(-90, 0, 0))
    for angle, colour in zip(around(4) + np.pi / 4, ("blue", "butter", "leaf", "bloom")):
        out = np.array([np.cos(angle), np.sin(angle), 0])
        stick(mesh, [0.72 * out + (0, 0, 0.1), 0.48 * out + (0, 0, 1.05)], 0.13, colour)
    mesh.ring((0, 0, 0.5), 0.6, 0.05, "honey", n=16, sides=4)


def clock(mesh):
    puck(mesh, (0, 0, 0.9), 0.78, 0.5, "cherry", FACING_FRONT, 20)
    spot(mesh, (0, -0.26, 0.9), 0.62, "cream", n=20)
    with mesh.at((0, -0.275, 0.9)):
        for hour, angle in enumerate(around(12)):
            spot(mesh, (0.51 * np.sin(angle), 0, 0.51 * np.cos(angle)), 0.035 if hour % 3 else 0.06, "teal_deep", n=6)
        for tip in ((0.33, -0.02, 0.22), (-0.2, -0.02, 0.17)):
            stick(mesh, [(0, -0.02, 0), tip], 0.04, "ink", 5)
    for side in SIDES:
        with mesh.at((0, 0, 0.9), (0, side * 35, 0)):
            mesh.lathe((0, 0, 0.8), [(0.05, -0.1), (0.05, 0), (0.33, 0), (0.29, 0.16), (0.15, 0.28), (0, 0.3)], "butter", 12)
            stick(mesh, [(0, 0, -0.7), (0, 0, -0.98)], 0.1, "butter", 6)
    stick(mesh, [(0, 0, 1.65), (0, 0, 1.88)], 0.05, "silver", 6)


def chalkboard(mesh):
    for side in SIDES:
        stick(mesh, [(side * 0.8, 0.08, 0.1), (side * 0.8, 0.08, 0.8)], 0.08, "wood")
        stick(mesh, [(side * 0.8, -0.3, 0.08), (side * 0.8, 0.45, 0.08)], 0.08, "wood")
    block(mesh, (0, 0, 1.1), (2, 0.14, 1.4), "honey", 0.06, steps=2)
    mesh.decal((0, -0.08, 1.1), outlines.rounded_rectangle(1.74, 1.14, 0.08), "#2C6B58")
    block(mesh, (0, -0.15, 0.44), (1.7, 0.26, 0.08), "wood")
    stick(mesh, [(0.25, -0.2, 0.53), (0.55, -0.2, 0.53)], 0.05, "rose", 6)
    strokes = ([(-0.72, 1.36), (-0.58, 1.5)], [(-0.58, 1.5), (-0.58, 1.02)],
               [(-0.22, 1.4), (-0.12, 1.5), (0.04, 1.48), (0.08, 1.34), (-0.22, 1.02)], [(-0.22, 1.02), (0.12, 1.02)],
               [(0.4, 1.46), (0.58, 1.5), (0.68, 1.39), (0.52, 1.27)], [(0.52, 1.27), (0.7, 1.16), (0.6, 1.02), (0.4, 1.05)])
    for stroke in strokes:
        x, z = np.array(stroke).T
        mesh.rod(xyz(x, -0.09, z), 0.04, "white", 4)
    for x, colour in ((-0.55, "butter"), (0, "blush"), (0.55, "sky")):
        mesh.decal((x, -0.09, 0.77), outlines.star(0.13, n=2), colour)


def land(mesh, reach, phase):
    """A patch with a wavy coast on top of the unit sphere."""
    angle = around(16)
    coast = np.radians(reach) * (1 + 0.22 * np.sin(3 * angle + phase) + 0.14 * np.sin(2 * angle))
    polar = np.outer((1, 0.55, 0), coast)
    mesh.add(xyz(np.sin(polar) * np.cos(angle), np.sin(polar) * np.sin(angle), np.cos(polar)), "#7ED957")


def globe(mesh):
    mesh.lathe((0, 0, 0), [(0, 0), (0.52, 0), (0.5, 0.1), (0.12, 0.2), (0.08, 0.4)], "coral", 14)
    with mesh.at((0, 0, 1.2)):
        mesh.ball((0, 0, 0), 0.72, "#3E9BF0", n=18)
        for latitude, longitude, reach in LANDS:
            with mesh.at(rot=(90 - latitude, 0, longitude), scale=0.74):
                land(mesh, reach, longitude)
        with mesh.at(rot=(0, 20, 0)):
            angle = np.linspace(0, np.pi, 11)
            stick(mesh, xyz(0.85 * np.sin(angle), 0, 0.85 * np.cos(angle)), 0.06, "butter", 6)
            mesh.rod([(0, 0, -0.85), (0, 0, 0.85)], 0.04, "butter", 5)


def cactus(mesh):
    flowerpot(mesh, "coral")
    stick(mesh, [(0, 0, 0.6), (0, 0, 1.2), (0, 0, 1.65)], (0.28, 0.35, 0.33), "leaf", 12)
    for side, z in ((-1, 0.95), (1, 1.12)):
        stick(mesh, [(side * 0.2, 0, z), (side * 0.52, 0, z), (side * 0.66, 0, z + 0.14), (side * 0.67, 0, z + 0.42)], 0.16, "leaf")
        eye(mesh, (side * 0.14, -0.31, 1.45), 0.055)
        for at in ((0.8, -0.05, z + 0.35), (0.72, -0.08, z + 0.05), (0.3, -0.1, 1.68), (0.2, -0.22, 0.9)):
            mesh.lathe(np.multiply(at, (side, 1, 1)), [(0.03, 0), (0, 0.15)], "cream", 4, (20, side * 75, 0))
    smile(mesh, (0, -0.35, 1.26), 0.2, 0.02, 0.02)
    mesh.badge((0.1, -0.12, 1.92), outlines.star(0.22, 5, 0.35, 4), "blush", 0.08, (-35, 0, 0))
    mesh.ball((0.1, -0.19, 1.97), 0.07, "butter", n=6)


def flower(mesh):
    flowerpot(mesh, "blue")
    mesh.rod([(0, 0, 0.6), (0.05, 0.03, 1), (0, 0.05, 1.6)], 0.06, "leaf", 6)
    for side in SIDES:
        mesh.ball((side * 0.3, 0, 0.95), (0.32, 0.07, 0.14), "leaf", (0, side * -30, 0), 8)
    for angle in around(7):
        with mesh.at((0, 0, 1.72), (0, np.degrees(angle), 0)):
            mesh.ball((0, 0, 0.43), (0.2, 0.08, 0.25), "blush", n=8, square=0.85)
    puck(mesh, (0, -0.05, 1.72), 0.3, 0.18, "butter", FACING_FRONT, 14)
    flat_face(mesh, (0, -0.14, 1.72), 0.42)


def lamp(mesh):
    mesh.lathe((0, 0, 0), [(0, 0), (0.42, 0), (0.42, 0.08), (0.25, 0.15), (0.38, 0.38), (0.33, 0.6), (0.1, 0.78), (0.07, 1.1)], "teal")
    mesh.lathe((0, 0, 1.02), [(0, 0.1), (0.8, 0), (0.42, 0.9), (0, 0.9)], "butter")
    mesh.ring((0, 0, 1.02), 0.8, 0.06, "coral", sides=4)
    mesh.ring((0, 0, 1.92), 0.42, 0.05, "coral", sides=4)
    for angle in around(6):
        with mesh.at(rot=(0, 0, np.degrees(angle))):
            mesh.decal((0, -0.63, 1.45), outlines.star(0.18, n=2), "white", (-23, 0, 0))
    mesh.rod([(0.5, -0.2, 1.05), (0.5, -0.2, 0.7)], 0.015, "cream", 4)
    mesh.ball((0.5, -0.2, 0.68), 0.07, "coral", n=8)


def easel(mesh):
    stick(mesh, [(0, 0.75, 0.06), (0, 0.2, 1.9)], 0.07, "wood")
    with mesh.at((0, -0.2, 0), (-10, 0, 0)):
        for side in SIDES:
            stick(mesh, [(side * 0.65, 0, 0.06), (side * 0.08, 0, 2.15)], 0.07, "wood")
        block(mesh, (0, -0.1, 1.3), (1.4, 0.08, 1.08), "white")
        painting(mesh, (0, -0.15, 1.3), 0.77)
        block(mesh, (0, -0.18, 0.7), (1.5, 0.34, 0.1), "honey")
        for x, colour in ((-0.55, "cherry"), (0.32, "butter"), (0.57, "blue")):
            puck(mesh, (x, -0.26, 0.83), 0.1, 0.17, colour, n=8)


def picture(mesh):
    block(mesh, (0, 0.03, 0.72), (1.7, 0.06, 1.3), "wood")
    painting(mesh, (0, -0.01, 0.72), 1)
    for side in SIDES:
        stick(mesh, [(side * 0.86, 0, 0.07), (side * 0.86, 0, 1.37)], 0.11, "orange")
        stick(mesh, [(-0.86, 0, 0.72 + side * 0.65), (0.86, 0, 0.72 + side * 0.65)], 0.11, "orange")
        for z in (0.07, 1.37):
            mesh.ball((side * 0.86, 0, z), 0.16, "butter", n=10)


def pencil_case(mesh):
    block(mesh, (0, 0, 0.4), (2, 0.66, 0.8), "bloom", 0.22, steps=3)
    block(mesh, (0, 0, 0.8), (1.6, 0.3, 0.05), "plum_deep")
    mesh.ring((0.9, -0.2, 0.72), 0.11, 0.035, "butter", FACING_FRONT, 8, 4)
    flat_face(mesh, (0, -0.33, 0.42), 0.7)
    for index, colour in enumerate(("cherry", "orange", "butter", "leaf", "blue")):
        with mesh.at((0.27 * (index - 2), 0, 0.6), (0, 9 * (index - 2), 0)):
            top = 0.62 + 0.14 * (index % 2)
            mesh.lathe((0, 0, 0), [(0.12, 0), (0.12, top)], colour, 8)
            mesh.lathe((0, 0, top), [(0.12, 0), (0.055, 0.18)], "peach", 8)
            mesh.lathe((0, 0, top), [(0.055, 0.18), (0, 0.33)], colour, 8)


TOYS = {"CHAIR": chair, "TABURET": stool, "CLOCK": clock, "BOARD": chalkboard, "GLOBUS": globe, "KAKTUS": cactus,
        "FLOWER": flower, "LAMP": lamp, "MALBERT": easel, "PICTURE": picture, "PENAL": pencil_case}
