"""The ten falling bonuses: a coloured token with a picture of what it does."""
from functools import partial

from kit import outlines
from kit.maths import xyz
from models.block_breaker import pieces
from models.block_breaker.flat import model, node


def build(out):
    tokens = {balls: "blue", canon: "lamp", faster: "cherry", slower: "mint", longer: "leaf", shorter: "plum",
              magnet: "sky", fire: "ink", health: "white", coin: "teal"}
    for picture, colour in tokens.items():
        with model(out, f"bonus_{picture.__name__}"):
            node("token", partial(token, picture=picture, colour=colour))


def token(mesh, picture, colour):
    """It floats over the boxes."""
    with mesh.at((0, -0.34, 0), scale=1.1):
        mesh.badge((0, 0.05, 0), outlines.disc(0.35), colour, 0.05)
        mesh.ring((0, 0, 0), 0.35, 0.04, "cream", (90, 0, 0))
        picture(mesh)


def arrowhead(mesh, x, z, heading, colour, size=0.14):
    """A heading of 0 is up and 90 is right."""
    mesh.decal((x, -0.05, z), pieces.arrowhead(size), colour, (0, heading, 0))


def balls(mesh):
    for x, z in ((-0.11, -0.09), (0.11, 0.09)):
        with mesh.at((x, 0, z), scale=0.8):
            pieces.ball(mesh)


def canon(mesh):
    with mesh.at((-0.05, 0.2, 0.02), (0, 25, 0), 0.7):
        pieces.barrel(mesh)
    mesh.badge((0.07, -0.18, -0.14), outlines.disc(0.11), "cocoa")


def faster(mesh):
    for x in (-0.13, 0.07):
        arrowhead(mesh, x, 0, 90, "white", 0.18)


def slower(mesh):
    """A snail."""
    mesh.rod(xyz([0.24, -0.12, -0.19, -0.2], -0.02, [-0.15, -0.15, -0.08, 0.06]), 0.055, "butter")
    mesh.ball((-0.2, -0.02, 0.07), 0.075, "butter", n=8)
    mesh.ball((-0.22, -0.09, 0.09), 0.022, "ink", n=6)
    for layer, colour in enumerate(("plum", "peach", "plum")):
        mesh.badge((0.06, -0.04 - 0.03 * layer, 0.03), outlines.disc(0.17 - 0.055 * layer), colour)


def longer(mesh):
    mesh.box((0, -0.02, 0), (0.08, 0.05, 0.2), "white", 0.02)
    for side in (-1, 1):
        arrowhead(mesh, 0, side * 0.14, 90 - side * 90, "white", 0.16)


def shorter(mesh):
    mesh.box((0, -0.02, 0), (0.36, 0.05, 0.05), "rose", 0.02)
    for side in (-1, 1):
        arrowhead(mesh, 0, side * 0.19, 90 + side * 90, "white", 0.15)


def magnet(mesh):
    with mesh.at((0, -0.03, -0.02), (0, 90, 0)):
        pieces.horseshoe(mesh, 0.14, 0.13, 0.06)


def fire(mesh):
    for layer, colour in enumerate(("cherry", "orange", "lamp")):
        mesh.badge((0, -0.03 * layer, 0.02 - 0.05 * layer), outlines.drop(0.25 - 0.07 * layer), colour)


def health(mesh):
    mesh.badge((0, 0, 0.02), outlines.heart(0.24), "cherry", 0.08)


def coin(mesh):
    mesh.badge((0, 0, 0), outlines.disc(0.25), "orange")
    mesh.ring((0, -0.03, 0), 0.23, 0.04, "butter", (90, 0, 0))
    mesh.badge((0, -0.03, 0), outlines.star(0.17), "#FFE566", 0.05)
