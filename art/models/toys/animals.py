"""Soft toys."""
from functools import partial

from kit import outlines
from kit.palette import blend
from models.toys.forms import SIDES, bow, eye, smile, spot, stick


def sitting_body(mesh, fur, pads):
    mesh.ball((0, 0, 0.55), (0.52, 0.45, 0.55), fur)
    mesh.ball((0, -0.27, 0.52), (0.32, 0.22, 0.35), pads, n=8)
    for side in SIDES:
        mesh.ball((side * 0.56, -0.16, 0.7), (0.17, 0.18, 0.34), fur, (-20, side * -42, 0), 8)
        mesh.ball((side * 0.42, -0.4, 0.23), (0.23, 0.36, 0.23), fur, n=8, square=0.8)
        spot(mesh, (side * 0.42, -0.765, 0.24), 0.13, pads)


def bear(mesh, fur, pads, ribbon):
    sitting_body(mesh, fur, pads)
    mesh.ball((0, -0.05, 1.42), (0.6, 0.5, 0.5), fur, n=14)
    mesh.ball((0, -0.48, 1.3), (0.25, 0.16, 0.19), pads, n=8)
    mesh.ball((0, -0.63, 1.37), (0.09, 0.05, 0.06), "ink", n=6)
    smile(mesh, (0, -0.62, 1.22), 0.2, 0.01, 0.018)
    for side in SIDES:
        mesh.ball((side * 0.45, 0, 1.84), (0.22, 0.11, 0.22), fur, n=8, square=0.85)
        spot(mesh, (side * 0.46, -0.115, 1.86), 0.11, pads)
        eye(mesh, (side * 0.25, -0.48, 1.52), 0.07)
    bow(mesh, (0, -0.42, 0.95), 0.3, ribbon)


def rabbit(mesh):
    sitting_body(mesh, "cream", "rose")
    mesh.ball((0, -0.05, 1.36), (0.55, 0.46, 0.45), "cream", n=14)
    mesh.ball((0, -0.51, 1.33), (0.08, 0.05, 0.055), "blush", n=6)
    smile(mesh, (0, -0.48, 1.18), 0.2, 0.0, 0.018)
    for side in SIDES:
        with mesh.at((side * 0.22, 0, 1.62), (0, side * 14, 0)):
            mesh.ball((0, 0, 0.46), (0.19, 0.11, 0.56), "cream", n=10)
            mesh.ball((0, -0.07, 0.5), (0.1, 0.06, 0.38), "blush", n=6)
        eye(mesh, (side * 0.24, -0.45, 1.44), 0.075)
    bow(mesh, (0, -0.42, 0.93), 0.3, "teal")


def frog(mesh):
    skin = "#62C94E"
    mesh.ball((0, 0.05, 0.5), (0.62, 0.55, 0.5), skin)
    mesh.ball((0, -0.3, 0.42), (0.38, 0.24, 0.34), "lamp", n=8)
    mesh.ball((0, -0.1, 1.05), (0.78, 0.55, 0.42), skin, n=14)
    smile(mesh, (0, -0.62, 0.89), 0.8, 0.04, 0.03)
    for side in SIDES:
        mesh.ball((side * 0.4, -0.17, 1.44), 0.27, skin, n=10)
        mesh.ball((side * 0.4, -0.33, 1.46), (0.2, 0.14, 0.2), "white", n=8)
        eye(mesh, (side * 0.39, -0.45, 1.46), 0.1)
        mesh.ball((side * 0.68, 0, 0.33), (0.25, 0.38, 0.33), skin, (0, side * 25, 0), 8)
        mesh.rod([(side * 0.46, -0.25, 0.65), (side * 0.38, -0.5, 0.05)], 0.11, skin, 6)
        for x, y in ((0.38, -0.55), (0.85, -0.3)):
            mesh.badge((side * x, y, 0), outlines.star(0.24, 5, 0.35, 2), "lime", 0.1, (-90, 0, 0))


def owl(mesh, feathers, scholar=False):
    dark = blend(feathers, "ink", 0.4)
    mesh.ball((0, 0, 0.85), (0.75, 0.6, 0.82), feathers, n=16, square=0.85)
    mesh.ball((0, -0.42, 0.52), (0.46, 0.24, 0.38), "cream", n=10)
    mesh.lathe((0, -0.6, 1), [(0.12, 0), (0, 0.26)], "orange", 6, (125, 0, 0))
    mesh.decal((0, -0.665, 0.54), outlines.heart(0.17, 14), feathers)
    for side in SIDES:
        mesh.ball((side * 0.29, -0.52, 1.16), (0.3, 0.13, 0.3), "white", (0, 0, side * 14))
        eye(mesh, (side * 0.28, -0.63, 1.15), 0.13)
        mesh.ball((side * 0.76, -0.03, 0.72), (0.15, 0.33, 0.46), dark, (0, side * -16, 0), 8)
        mesh.lathe((side * 0.42, -0.05, 1.4), [(0.26, 0), (0.15, 0.28), (0, 0.48)], dark, 8, (0, side * 30, 0))
        mesh.ball((side * 0.28, -0.35, 0.08), (0.19, 0.24, 0.08), "orange", n=6)
    if scholar:
        for side in SIDES:
            mesh.ring((side * 0.31, -0.62, 1.16), 0.29, 0.035, "butter", (90, 0, side * 10), 12, 4)


def patchwork_elephant(mesh):
    sitting_body(mesh, "lilac", "butter")
    mesh.ball((0, -0.05, 1.4), (0.52, 0.46, 0.47), "sky")
    trunk = [(0, -0.38, 1.36), (0.02, -0.66, 1.16), (0.14, -0.8, 0.98), (0.36, -0.86, 0.98), (0.48, -0.88, 1.14)]
    stick(mesh, trunk, (0.19, 0.15, 0.13, 0.11, 0.11), "sky")
    for side, cloth in zip(SIDES, ("coral", "mint")):
        mesh.ball((side * 0.75, 0.05, 1.45), (0.42, 0.1, 0.48), cloth, n=10, square=0.85)
        eye(mesh, (side * 0.23, -0.44, 1.54), 0.07)
        with mesh.at((side * 0.82, -0.06, 1.45), (0, side * 15, 0)):
            mesh.panel(-0.16, 0.16, -0.16, 0.16, "cream")
            for quarter in range(4):
                with mesh.at(rot=(0, 90 * quarter, 0)):
                    for x in (-0.07, 0.07):
                        mesh.panel(x - 0.015, x + 0.015, 0.1, 0.22, "berry", -0.01)


TOYS = {
    "BEAR": partial(bear, fur="wood", pads="peach", ribbon="cherry"),
    "BEAR_SMALL": partial(bear, fur="#FFC878", pads="cream", ribbon="blue"),
    "RABBIT": rabbit,
    "FROG": frog,
    "SOVA": partial(owl, feathers="#B0744A", scholar=True),
    "SOVA_SMALL_GREEN": partial(owl, feathers="leaf"),
    "SOVA_SMALL_YELLOW": partial(owl, feathers="butter"),
    "SOVA_SMALL_BLUE": partial(owl, feathers="blue"),
    "SOVA_SMALL_RED": partial(owl, feathers="cherry"),
    "STITCH": patchwork_elephant,
}
