"""Everyday tops and trousers."""
import numpy as np

from kit import outlines
from kit.maths import around, xyz
from models.clothes.tailoring import (COLLAR, ROUND_THE_TAIL, TAIL_ABOVE, TAIL_GAP, TOP, TROUSERS, WAIST, applique,
                                      button, clear_of_tail, girth, off_the_back, on_front, sleeves, top, trousers,
                                      waistline)

DENIM = "#4C8FE0"


def striped_shirt(shirt):
    top(shirt, ("white", "cherry"), "cherry")
    sleeves(shirt, 0.5, "white", "cherry")


def shorts(garment):
    trousers(garment, "orange", "cream")
    garment.piping(waistline(WAIST, TROUSERS - 0.004), 0.014, "cream")
    for x, z in ((-0.2, 0.24), (0, 0.21), (0.2, 0.24)):
        applique(garment, x, z, outlines.star(0.04, n=4), "cream", TROUSERS)


def raincoat(coat):
    coat.material = "Shiny"
    top(coat, ("butter",), "orange", 0.22)
    sleeves(coat, 0.72, "butter", "orange")
    coat.piping(girth(COLLAR, TOP), 0.026, "orange")
    coat.ball((0, 0.36, 0.5), (0.22, 0.09, 0.11), "butter")
    for z in (0.3, 0.38, 0.46):
        button(coat, 0, z, "teal", TOP)
    for x in (-0.19, 0.19):
        applique(coat, x, 0.34, outlines.drop(0.055), "blue", TOP)


def dungarees(garment):
    trousers(garment, DENIM, "sky", 0.34)
    garment.piping(waistline(0.34, TROUSERS), 0.014, DENIM)
    applique(garment, 0, 0.39, outlines.rounded_rectangle(0.34, 0.18, 0.04), DENIM, TROUSERS + 0.004)
    applique(garment, 0, 0.385, outlines.heart(0.055), "coral", TROUSERS + 0.016)
    heights = np.linspace(0.34, 0.62, 9)[:, None]
    straps = girth(heights, TROUSERS + 0.002)
    for x in (-0.13, 0.13):
        button(garment, x, 0.45, "butter", TROUSERS + 0.018)
        garment.add(on_front(x + np.array([-0.028, 0.028]), np.linspace(0.44, 0.61, 7)[:, None], TROUSERS), DENIM, False)
    for first in (4, 11):  # Clear of the tail.
        garment.add(straps[:, first:first + 2], DENIM, False)


def tutu(skirt):
    """The frills part for the tail, and the waistband arches over it."""
    angle = around(64)
    outward = xyz(np.cos(angle), np.sin(angle), 0)
    spread = np.array([0, 0.6, 1, 0.95, 0.5, 0])[:, None, None]
    thickness = np.array([-0.03, -0.015, -0.006, 0.008, 0.018, 0.02])[:, None, None] * (0, 0, 1)
    # From one side of the parting round the front to the other.
    is_parted = abs(off_the_back(angle)) < TAIL_GAP * 0.7
    first = np.flatnonzero(is_parted)[-1] + 1
    front = np.roll(np.arange(len(angle)), -first)[:np.count_nonzero(~is_parted)]
    for tier, (colour, width) in enumerate((("blush", 0.17), ("rose", 0.135), ("white", 0.09))):
        ruffle = xyz(0, 0, 0.018 * np.cos(16 * angle + tier * np.pi) - 0.055)
        frill = girth(0.24 + tier * 0.028, 0, angle) + spread * (outward * width + ruffle) + thickness
        skirt.add(frill[:, front], colour, wrap=False)
    skirt.piping(girth(clear_of_tail(WAIST + 0.01, TAIL_ABOVE), TROUSERS, ROUND_THE_TAIL), 0.022, "blush")
    skirt.badge(on_front(0, WAIST + 0.02, TOP), outlines.star(0.05), "butter")
