"""Hats. They sit between the ears; the closed ones hide the plume, and the open ones let it through."""
import numpy as np

from kit import outlines
from kit.maths import around, bezier, xyz
from kit.shapes import lathe, tube
from models.clothes.tailoring import flower

CROWN_OF_HEAD = (0, 0, 1.235)
OVAL = (1, 0.9, 1)


def party_hat(hat):
    hat.hides.add("plume")
    with hat.on("head", (0.02, -0.02, 1.265), (0, 7, 0)):
        rise = np.linspace(0, 1, 7)
        hat.stripes(lathe(np.c_[0.22 - 0.205 * rise, 0.45 * rise]), ("coral", "cream", "teal", "cream"))
        for angle in around(14):
            hat.ball((0.22 * np.cos(angle), 0.22 * np.sin(angle), 0.005), 0.05, "butter", n=8)
        hat.ball((0, 0, 0.47), 0.062, "butter")


def beanie(hat):
    hat.hides.add("plume")
    with hat.on("head", CROWN_OF_HEAD, scale=OVAL):
        angle = np.linspace(0, np.pi / 2, 11)
        hat.stripes(lathe(np.c_[0.29 * np.cos(angle), 0.02 + 0.27 * np.sin(angle)]), ("cherry", "cream"), 2)
        cuff = lathe([(0.27, -0.03), (0.315, -0.025), (0.325, 0.02), (0.31, 0.075), (0.27, 0.085)], 48)
        cuff[:, ::2, :2] *= 0.965
        hat.add(cuff, "cream")
        hat.ball((0, 0, 0.35), (0.09, 0.1, 0.09), "butter")


def straw_hat(hat):
    hat.hides.add("plume")
    with hat.on("head", (0, 0, 1.275), (-7, 0, 0), OVAL):
        hat.lathe((0, 0, 0), [(0.2, -0.02), (0.36, 0.015), (0.5, 0.045), (0.515, 0.062), (0.49, 0.07), (0.36, 0.04),
                              (0.24, 0.02)], "#F7D784", 32)
        crown = [(0.26, 0.02), (0.25, 0.11), (0.235, 0.16), (0.2, 0.205), (0.12, 0.235), (0, 0.245)]
        hat.stripes(lathe(crown), ("#F7D784", "#EFC56C"))
        hat.lathe((0, 0, 0), [(0.275, 0.02), (0.272, 0.095), (0.245, 0.105)], "cherry", 24)
        flower(hat, (0.15, -0.24, 0.11), (0, 0, 30), "white", 0.085)


def chef_hat(hat):
    hat.hides.add("plume")
    with hat.on("head", CROWN_OF_HEAD, scale=OVAL):
        hat.lathe((0, 0, 0), [(0.275, -0.01), (0.26, 0.1), (0.265, 0.22)], "white", 24)
        hat.ring((0, 0, 0.01), 0.275, 0.026, "cherry", n=24)
        for angle in around(7):
            hat.ball((0.2 * np.cos(angle), 0.2 * np.sin(angle), 0.29), (0.15, 0.15, 0.13), "white")
        hat.ball((0, 0, 0.35), (0.22, 0.22, 0.13), "white")
        hat.badge((0, -0.262, 0.105), outlines.heart(0.05), "cherry", 0.02)


def flower_crown(hat):
    with hat.on("head", CROWN_OF_HEAD, scale=OVAL):
        hat.ring((0, 0, 0), 0.3, 0.024, "leaf", n=24)
        for index in range(10):
            with hat.at(rot=(0, 0, index * 36)):
                flower(hat, (0, -0.315, 0.025), (-25, 0, 0), ("blush", "white", "butter", "sky", "white")[index % 5], 0.085)
                hat.ball((0.1, -0.3, 0.03), (0.03, 0.018, 0.06), "lime", (-20, 20, 18), 8)


def wizard_hat(hat):
    hat.hides.add("plume")
    with hat.on("head", (0, 0, 1.275), (-7, 0, 0), OVAL):
        hat.lathe((0, 0, 0), [(0.2, -0.02), (0.34, 0.015), (0.45, 0.04), (0.44, 0.065), (0.24, 0.03)], "night", 28)
        rise = np.linspace(0, 1, 12)
        spine = bezier([(0, 0, 0), (0, 0, 0.3), (-0.02, 0, 0.52), (0.22, 0, 0.44)], rise)
        hat.add(tube(spine, 0.26 * (1 - rise) ** 1.3 + 0.012, 20, front=(0, 1, 0)), "#4F5BD0")
        hat.ring((0, 0, 0.055), 0.245, 0.032, "butter", n=24)
        hat.ball(spine[-1], 0.045, "butter")
        hat.badge((-0.04, -0.185, 0.18), outlines.star(0.07), "butter", 0.025, (-25, 0, -10))
        hat.badge((0.06, -0.135, 0.29), outlines.star(0.04), "lamp", 0.025, (-25, 0, 20))


def royal_crown(hat):
    hat.material = "Shiny"
    hat.hides.add("plume")
    with hat.on("head", CROWN_OF_HEAD, scale=OVAL):
        hat.ball((0, 0, 0.13), (0.24, 0.24, 0.2), "cherry", n=20)
        hat.ball((0, 0, 0.36), 0.05, "butter")
        angle = around(48)
        peaks = 0.13 + 0.11 * abs((np.arange(48) + 4) % 8 - 4) / 4
        radius = np.array([0.265, 0.3, 0.275, 0.24])[:, None]
        hat.add(xyz(radius * np.cos(angle), radius * np.sin(angle), np.outer([0, 1, 1, 0], peaks)), "butter")
        hat.ring((0, 0, 0.01), 0.275, 0.04, "white", n=24)
        for index in range(6):
            with hat.at(rot=(0, 0, index * 60)):
                hat.ball((0, -0.288, 0.25), 0.03, "lamp", n=8)
                hat.ball((0, -0.283, 0.115), (0.036, 0.02, 0.046), ("cherry", "teal")[index % 2], n=10)
