"""Pictures for door signs that show a child where a door leads. Each fills a disc 0.3 in radius, facing -Y."""
import numpy as np

from kit import outlines


def kitchen(mesh):
    """An apple between a fork and a spoon."""
    for side in (-1, 1):
        mesh.ball((side * 0.045, 0, -0.02), (0.11, 0.05, 0.135), "cherry", (0, side * 12, 0), 14)
        mesh.badge((side * 0.215, 0, -0.05), outlines.rounded_rectangle(0.036, 0.2, 0.017, 1), "blue", 0.02)
    mesh.rod([(0, -0.02, 0.09), (-0.015, -0.02, 0.18)], 0.013, "cocoa", 5)
    mesh.badge((0.06, -0.02, 0.16), outlines.disc(0.06, 0.03, 10), "leaf", 0.02, (0, -28, 0))
    mesh.decal((-0.075, -0.052, 0.03), outlines.disc(0.016, 0.032, 8), "rose", (0, 20, 0))
    mesh.badge((0.215, 0, 0.08), outlines.disc(0.044, 0.065, 12), "blue", 0.024)
    mesh.badge((-0.215, 0, 0.05), outlines.disc(0.046, 0.032, 10), "blue", 0.024)
    for x in (-0.249, -0.215, -0.181):
        mesh.decal((x, -0.02, 0.1), outlines.rounded_rectangle(0.022, 0.1, 0.01, 1), "blue")


def bathroom(mesh):
    """A tub full of foam, with bubbles."""
    x, z = outlines.arch(0.2, -0.04, 0, 11)
    mesh.badge((0, -0.01, -0.06), (x, -0.62 * z), "blue", 0.04)
    mesh.box((0, -0.035, -0.025), (0.48, 0.06, 0.055), "sky", 0.025)
    for side in (-1, 1):
        mesh.ball((side * 0.12, -0.02, -0.185), 0.033, "butter", n=8)
    for x, z, radius, colour in ((-0.13, 0.02, 0.065, "aqua"), (-0.02, 0.04, 0.085, "aqua"), (0.11, 0.02, 0.07, "aqua"),
                                 (0.11, 0.17, 0.048, "sky"), (-0.02, 0.21, 0.034, "bloom"), (-0.13, 0.15, 0.03, "sky")):
        mesh.ball((x, 0, z), np.multiply(radius, (1, 0.4, 1)), colour, n=12)
