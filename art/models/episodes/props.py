"""Props that several cartoons share: a burst of sparkles for the payoff and a ring of dizzy stars."""
import numpy as np

from kit import outlines
from kit.materials import material
from kit.mesh import Mesh
from models.episodes.stage import key

STAR_COLOURS = ("butter", "aqua", "blush", "lamp", "bloom")


def glowing(name):
    """Sparkles and stars shine by themselves: they are the light."""
    return material(name, "unlit", gloss=0)


def sparkle_burst(stage, time, at, count=9, reach=0.75):
    """Stars that fly out from `at`, spin and shrink away over a second."""
    rng = np.random.default_rng(round(time * 100))
    look = glowing("sparkle")
    for index in range(count):
        star = Mesh()
        star.badge((0, 0, 0), outlines.star(0.06 + 0.03 * rng.random()), STAR_COLOURS[index % len(STAR_COLOURS)],
                   depth=0.02)
        node = stage.prop(f"sparkle{index}", star, look, at)
        angle = 2 * np.pi * index / count + rng.uniform(-0.3, 0.3)
        away = np.array(at) + reach * np.array([np.cos(angle), -0.3, 0.8 * np.sin(angle) + 0.2])
        key(node, "scale", [(time - 0.05, (0, 0, 0)), (time + 0.2, (1.3, 1.3, 1.3)), (time + 1.1, (0, 0, 0))])
        key(node, "location", [(time, tuple(at)), (time + 1.1, tuple(away))])
        key(node, "rotation_euler", [(time, (0, 0, 0)), (time + 1.1, (0, rng.choice((-1, 1)) * 4, 0))])


def dizzy_stars(stage, start, end, at, radius=0.3):
    """Three stars that circle over a bumped head from `start` to `end`."""
    ring = Mesh()
    for index in range(3):
        angle = 2 * np.pi * index / 3
        ring.badge((radius * np.cos(angle), radius * np.sin(angle), 0), outlines.star(0.075), STAR_COLOURS[index],
                   depth=0.025, rot=(0, 0, np.degrees(angle)))
    node = stage.prop("dizzyStars", ring, glowing("dizzy"), at)
    key(node, "scale", [(start - 0.05, (0, 0, 0)), (start + 0.2, (1, 1, 1)), (end - 0.2, (1, 1, 1)), (end, (0, 0, 0))])
    key(node, "rotation_euler", [(start, (0, 0, 0)), (end, (0, 0, 3 * 2 * np.pi))], "LINEAR")
    return node
