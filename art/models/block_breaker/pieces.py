"""The block breaker's boxes, balls, paddle and canon."""
import numpy as np

from kit import outlines
from kit.maths import xyz
from models.block_breaker.flat import model, node

BOX = (0.47, 0.4, 0.73)
BALL_RADIUS = 0.17
HALF_PADDLE = 0.7


def build(out):
    for name, draw in (("wood_box", wood), ("metal_box", metal)):
        with model(out, name):
            node("block", draw)
            node("cracks", cracks, "unlit", hidden=1)
            node("Box Bonus Particle", bonus_star, "unlit")
    with model(out, "ball"):
        node("plain", ball)
        node("Fire", fire_ball, "unlit", hidden=1)
    with model(out, "bullet"):
        node("pea", lambda mesh: mesh.ball((0, 0, 0), (0.15, 0.11, 0.11), "lime", n=12))
    with model(out, "paddle"):
        node("cushion", cushion, parent=node("Stone", stone, collider="mesh"))
        node("Magnet", magnet, hidden=1)
        node("barrel", barrel, parent=node("Canon", carriage, hidden=1))
        node("pointer", pointer, "unlit", at=(0, -0.45, 0))


def wood(mesh):
    """White, for the game to tint."""
    mesh.box((0, 0, 0), BOX, "#F0F0F0", 0.07)
    mesh.decal((0, -0.203, 0), outlines.rounded_rectangle(0.29, 0.55, 0.08), "#D8D8D8")
    mesh.decal((0, -0.206, 0), outlines.rounded_rectangle(0.22, 0.48, 0.06), "white")


def metal(mesh):
    mesh.box((0, 0, 0), BOX, "#77778C", 0.07)
    mesh.box((0, -0.17, 0), (0.3, 0.12, 0.36), "white", 0.025)
    for x, z in np.ndindex(2, 2):
        mesh.ball((0.24 * x - 0.12, -0.2, 0.52 * z - 0.26), 0.05, "white", n=6)


def cracks(mesh):
    for path in (((0.1, 0.36), (-0.07, 0.17), (0.08, 0.03), (-0.06, -0.14), (0.03, -0.36)),
                 ((0.08, 0.03), (0.15, -0.06), (0.23, -0.04)), ((-0.07, 0.17), (-0.15, 0.12), (-0.23, 0.16))):
        x, z = np.transpose(path)
        mesh.rod(xyz(x, -0.24, z), 0.022, "ink", 4)


def bonus_star(mesh):
    mesh.decal((0, -0.27, 0), outlines.star(0.23), "outline")
    mesh.decal((0, -0.28, 0), outlines.star(0.185), "#FFE566")


def ball(mesh):
    mesh.ball((0, 0, 0), BALL_RADIUS, "white", n=18)
    mesh.badge((0, -0.135, 0), outlines.star(0.11), "blush", 0.045)


def fire_ball(mesh):
    mesh.decal((0, -0.18, 0), outlines.star(0.3, 8, 0.3), "cherry")
    mesh.decal((0, -0.19, 0), outlines.star(0.23, 8, 0.25), "orange")
    mesh.decal((0, -0.2, 0), outlines.disc(0.13), "#FFF3A0")


def bow(n):
    """The paddle's face bulges, so that where the ball lands on it steers the ball."""
    along = np.linspace(-1, 1, n)
    return -0.22 + 0.17 * along ** 2, HALF_PADDLE * along


def stone(mesh):
    """The shape that the ball bounces off."""
    x, z = bow(15)
    x, z = np.r_[x, 0.12, 0.12], np.r_[z, HALF_PADDLE - 0.1, 0.1 - HALF_PADDLE]
    mesh.add(np.stack([xyz(x * 0, 0.2, z * 0), xyz(x, 0.2, z), xyz(x, -0.1, z), xyz(x * 0, -0.1, z * 0)])[:, ::-1], "teal_deep")


def cushion(mesh):
    x, z = bow(13)
    mesh.rod(xyz(x + 0.09, -0.1, z * 0.86), 0.11, "aqua", 10)
    mesh.ball((0.03, -0.1, 0), (0.19, 0.16, 0.56), "teal", n=18)
    for side in (-1, 1):
        mesh.ball((0.03, -0.12, side * 0.58), 0.135, "butter")
    mesh.badge((0.02, -0.25, 0), outlines.heart(0.1), "cream")


def horseshoe(mesh, radius, reach, thickness):
    """Open to the left."""
    angle = np.linspace(-np.pi / 2, np.pi / 2, 11)
    x, z = np.r_[-reach, radius * np.cos(angle), -reach], np.r_[-radius, radius * np.sin(angle), radius]
    mesh.rod(xyz(x, 0, z), thickness, "cherry")
    for side in (-1, 1):
        mesh.box((-reach, 0, side * radius), (thickness * 2.2,) * 3, "white", 0.024)


def magnet(mesh):
    with mesh.at((0.26, -0.36, 0)):
        horseshoe(mesh, 0.19, 0.2, 0.08)


def carriage(mesh):
    for side in (-1, 1):
        mesh.ball((0.2, -0.3, side * 0.23), (0.19, 0.19, 0.07), "wood")


def barrel(mesh):
    """It points left."""
    mesh.lathe((0.42, -0.36, 0), [(0, 0), (0.15, 0.05), (0.2, 0.2), (0.14, 0.68), (0, 0.68)], "bloom", 14, (0, -90, 0))
    for x, radius in ((-0.26, 0.14), (0.15, 0.19)):
        mesh.ring((x, -0.36, 0), radius, 0.05, "butter", (0, 90, 0), 14)


def arrowhead(size):
    """An outline that points up."""
    corners = [(0.1, 0.92), (0, 1), (-0.1, 0.92), (-1, -0.35), (-0.9, -0.5), (0.9, -0.5), (1, -0.35)]
    return size * np.transpose(corners)


def pointer(mesh):
    for i in range(5):
        mesh.decal((-0.42 - 0.3 * i, 0, 0), outlines.disc(0.05 + 0.008 * i, n=12), "cream")
    mesh.decal((-1.98, 0, 0), arrowhead(0.24), "butter", (0, -90, 0))
