"""The special suits."""
import numpy as np

from kit import outlines
from kit.maths import ease, turn, xyz
from kit.shapes import lathe
from models.clothes.tailoring import COLLAR, TOP, applique, boots, button, girth, mitts, sleeves, top, trousers
from models.pet.clay import HEAD

LEATHER = "#38305E"


def rock_suit(suit):
    suit.material = "Shiny"
    top(suit, (LEATHER,), "silver")
    sleeves(suit, 0.72, LEATHER, "#FF5C93")
    trousers(suit, "#FF5C93", LEATHER)
    boots(suit, LEATHER, "silver")
    suit.piping(girth(COLLAR, TOP), 0.026, "#FF5C93")
    applique(suit, 0, 0.4, outlines.star(0.115, depth=0.52), "#FF5C93", TOP)
    applique(suit, 0, 0.4, outlines.star(0.075, depth=0.52), "butter", TOP + 0.008)
    for _ in suit.on_both("torso"):
        for x, z in ((0.17, 0.47), (0.2, 0.41), (0.21, 0.34)):
            button(suit, x, z, "silver", TOP, 0.016)


def _cape(suit):
    """It lies on the shoulders and falls straight back from them, not out to the sides, so that the body does not fold
    it up in any pose. It rides up in the middle, clear of the tail."""
    fall = np.linspace(1, 0, 8)[:, None]
    across = np.linspace(-1, 1, 25)
    angles = np.pi / 2 + across * (1.1 + 0.35 * fall)
    heights = 0.58 - fall * (0.2 + 0.2 * ease(0.1, 0.6, abs(across)))
    lift = 0.06 + 0.03 * fall + 0.012 * fall * np.cos(across * 4 * np.pi)
    back = xyz(0, 0.15 * fall ** 1.5, 0)
    suit.add(girth(heights, lift, angles) + back, "orange", False)
    suit.add(girth(heights, lift - 0.006, angles)[:, ::-1] + back, "butter", False)


def hero_suit(suit):
    top(suit, ("teal",), "butter")
    sleeves(suit, 0.5, "teal", "butter")
    _cape(suit)
    suit.piping(girth(COLLAR, TOP), 0.028, "orange")
    applique(suit, 0, 0.4, outlines.disc(0.125, 0.11), "cream", TOP)
    applique(suit, 0, 0.365, outlines.disc(0.068, 0.056), "plum", TOP + 0.016)
    feather = outlines.disc(0.016, 0.04, 14) + [[0], [0.045]]
    for lean in (-42, 42, 0):
        x, _, z = (xyz(feather[0], 0, feather[1]) @ turn(0, lean, 0)).T
        applique(suit, x.mean(), 0.41 + z.mean(), np.array([x - x.mean(), z - z.mean()]), "teal_deep", TOP + 0.01)


def _helmet(suit):
    suit.hides.add("plume")
    from_back = np.radians(np.linspace(0, 116, 11))
    directions = lathe(np.c_[np.sin(from_back), -np.cos(from_back)], 32) @ turn(90, 0, 0)
    shell = HEAD.surface(np.array(HEAD.centre, float), directions, 0.05)
    with suit.on("head"):
        suit.add(shell, "white")
        suit.piping(shell[-1], 0.042, "orange")
        suit.rod([(0, 0, 1.33), (0, 0, 1.52)], 0.014, "silver")
        suit.ball((0, 0, 1.54), 0.05, "cherry")
    for _ in suit.on_both("ear"):
        suit.ball((0.402, -0.035, 1.175), (0.14, 0.115, 0.14), "white", n=16)
        suit.ball((0.425, -0.125, 1.195), (0.07, 0.035, 0.07), "sky", (0, 0, 14))


def space_suit(suit):
    suit.material = "Shiny"
    top(suit, ("white",), "orange")
    sleeves(suit, 0.72, "white", "orange")
    mitts(suit, "sky", "orange")
    trousers(suit, "white", "orange")
    boots(suit, "sky", "orange")
    _helmet(suit)
    applique(suit, 0, 0.385, outlines.rounded_rectangle(0.26, 0.13, 0.035), "night", TOP + 0.003)
    for x, colour in ((-0.075, "cherry"), (0, "butter"), (0.075, "lime")):
        button(suit, x, 0.385, colour, TOP + 0.012, 0.025)
        suit.ball((x * 1.6, 0.41, 0.46), (0.07, 0.07, 0.12), "silver", square=0.7)
