"""Props that several cartoons share: a burst of sparkles for the payoff, dizzy stars and things that fly."""
import numpy as np

from kit import outlines
from kit.materials import material
from kit.mesh import Mesh
from models.episodes.stage import FPS, key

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


def fly(node, hops, spin=(0, 0, 0)):
    """Keys a thrown thing at every frame along arcs: `hops` is (time, place, apex height above the higher end)...

    Each arc runs from one place to the next, so a bounce is a place on the floor with arcs on both sides.
    """
    keys = []
    for (start, here, _), (end, there, apex) in zip(hops, hops[1:]):
        for time in np.arange(start, end, 1 / FPS):
            t = (time - start) / (end - start)
            place = np.add(here, np.subtract(there, here) * t)
            top = max(here[2], there[2]) + apex
            place[2] += 4 * t * (1 - t) * (top - (here[2] + there[2]) / 2) * (apex > 0)
            keys.append((time, tuple(place)))
    keys.append((hops[-1][0], tuple(hops[-1][1])))
    key(node, "location", keys, "LINEAR")
    start, end = hops[0][0], hops[-1][0]
    key(node, "rotation_euler", [(start, (0, 0, 0)), (end, tuple(np.radians(spin)))], "LINEAR")
