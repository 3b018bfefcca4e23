"""Things for the neck, the paws and the feet."""
import numpy as np

from kit import outlines
from kit.shapes import tube
from models.clothes.tailoring import COLLAR, NECKWEAR, TOP, boots, flower, girth, mitts, on_front


def bow_tie(tie):
    tie.piping(girth(COLLAR - 0.015, TOP), 0.016, "cherry")
    with tie.at(on_front(0, 0.48, NECKWEAR + 0.01), (-20, 0, 0)):
        tie.ball((0, -0.015, 0), 0.04, "butter")
        for _ in tie.on_both("torso"):
            path = np.outer([0, 0.05, 0.11, 0.15, 0.17, 0.175], (1, 0.12, 0))
            tie.add(tube(path, [0.02, 0.045, 0.075, 0.08, 0.05, 0], 12, 0.4, (0, 1, 0)), "cherry")
            for x, z in ((0.08, 0), (0.13, 0.035), (0.13, -0.035)):
                tie.ball((x, -0.014, z), (0.014, 0.008, 0.014), "white", n=8)


def scarf(garment):
    """The end hangs down the middle of the chest, between the paws when they drum or cross."""
    loop = girth(COLLAR - 0.025, TOP + 0.005)
    wound = tube(np.concatenate([loop[-1:], loop, loop[:2]]), 0.052, 10, front=(0, 0, 1))[1:-1]
    garment.stripes(wound, ("teal", "cream"), 2)
    end = on_front(np.linspace(0.1, 0.04, 6), np.linspace(0.51, 0.4, 6), NECKWEAR + 0.01)
    garment.stripes(tube(end, [0.05, 0.06, 0.064, 0.066, 0.066, 0.06], 10, 0.35, (-0.4, 1, 0)), ("teal", "cream"))
    for step in (-1, 0, 1):
        garment.ball(end[-1] + (0.04 * step, 0.016 * step, -0.015), (0.024, 0.024, 0.036), "coral", n=8)


def mittens(garment):
    mitts(garment, "cherry", "white")
    for _ in garment.on_both("arm"):
        garment.badge((0.585, -0.196, 0.45), outlines.star(0.045, 6), "white", 0.014)


def rain_boots(garment):
    garment.material = "Shiny"
    boots(garment, "leaf", "butter")
    for _ in garment.on_both("foot"):
        for x, y in ((0.185, -0.245), (0.3, -0.22)):
            garment.ball((x, y, 0.15), 0.038, "white", n=10)
            garment.ball((x + 0.004, y - 0.028, 0.155), 0.018, "ink", n=8)


def flower_garland(garland):
    count = 16
    heading = np.arange(count) * 360 / count
    loop = girth(0.5 + 0.045 * np.sin(np.radians(heading)) + 0.03 * np.cos(np.radians(heading)) ** 2, NECKWEAR - 0.01, count)
    garland.piping(loop, 0.018, "leaf")
    for index, place in enumerate(loop):
        colour = ("blush", "white", "orange", "sky")[index % 4]
        flower(garland, place, (-30, 0, heading[index] + 90), colour, 0.072)
