"""The plush shader's map of mud and foam, as seen from the front of Plumo.

Red is how dirty Plumo must be for mud to show there. Green is the height of the foam's bubbles, and blue their light.
"""
from pathlib import Path

import numpy as np
from PIL import Image

from kit.maths import ease

SIZE = 512
METRES = 1.8  # Across and high; the shader knows it too.

# (x, height, radius at its largest, the dirtiness at which it appears)
SPLATS = ((0.1, 0.36, 0.15, 0.16), (-0.25, 1.17, 0.125, 0.24), (0.38, 0.8, 0.115, 0.32), (-0.5, 0.45, 0.1, 0.42),
          (-0.2, 0.2, 0.11, 0.5), (0.27, 1.2, 0.075, 0.56), (0.5, 0.42, 0.085, 0.6), (-0.33, 0.68, 0.085, 0.66),
          (0.0, 0.93, 0.05, 0.72), (-0.14, 0.48, 0.06, 0.76))


def splat(x, y, radius, chance):
    """0 in the middle of a lobed blot, 1 on its outline and on those of the drops flung around it."""
    angle = np.arctan2(y, x)
    lobes = 0.15 * np.sin(chance.integers(5, 8) * angle + chance.uniform(0, 6))
    lopsided = 0.1 * np.sin(2 * angle + chance.uniform(0, 6))
    reach = np.hypot(x, y) / (radius * (1 + lobes + lopsided))
    for way in chance.uniform(0, 2 * np.pi) + np.array([0, 1.5, 3.7]):
        gap = np.hypot(x - 1.4 * radius * np.cos(way), y - 1.4 * radius * np.sin(way))
        reach = np.minimum(reach, 0.55 + 0.45 * gap / (radius * chance.uniform(0.13, 0.22)))
    return reach


def mud(x, y):
    chance = np.random.default_rng(4)
    boots = 0.2 + 6 * (y + 0.015 * np.sin(x * 45))
    blots = [first + (1 - first) * splat(x - across, y - height, radius, chance) ** 2
             for across, height, radius, first in SPLATS]
    return np.minimum.reduce([boots, *blots])


def foam(x, y):
    """A heap of domes, each lit from the upper left."""
    chance = np.random.default_rng(9)
    height, light = np.zeros_like(x), np.full_like(x, 0.4)
    for radius in np.sort(chance.uniform(0.13, 0.24, 1500) ** 2)[::-1]:
        across = (x - chance.uniform(-METRES / 2, METRES / 2)) / radius
        up = (y - chance.uniform(0, METRES)) / radius
        cover = ease(1.08, 0.92, np.hypot(across, up))
        height = np.maximum(height, (1 - across ** 2 - up ** 2).clip(0))
        light += (ease(1.5, 0.45, np.hypot(across + 0.25, up - 0.35)) - light) * cover
    return height, light


def build(out: Path):
    x, y = np.meshgrid(np.linspace(-METRES / 2, METRES / 2, SIZE), np.linspace(METRES, 0, SIZE))
    # Room above 1, so that the outlines stay smooth on the dirtiest Plumo.
    channels = np.dstack([mud(x, y) / 1.25, *foam(x, y)])
    (out / "Pet").mkdir(parents=True, exist_ok=True)
    Image.fromarray((channels.clip(0, 1) * 255).round().astype(np.uint8)).save(out / "Pet/coat_marks.png", optimize=True)
