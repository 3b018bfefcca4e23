"""The two soft masses that Plumo is made of. The skin is laid on them, and the hands are kept out of them."""
from dataclasses import dataclass

import numpy as np

from kit.maths import ease, unit


@dataclass(frozen=True)
class Clay:
    """Ellipsoids, given as (centre, radii), melted together."""

    centre: tuple
    lumps: tuple
    firmness: float = 42

    def distance(self, points):
        """Roughly how far outside the points are."""
        total = 0
        for centre, radii in self.lumps:
            outside = (np.linalg.norm((points - centre) / radii, axis=-1) - 1) * min(radii)
            total = total + np.exp(-outside.clip(None, 2) * self.firmness)
        return -np.log(total) / self.firmness

    def surface(self, start, direction, lift=0.0):
        """Where rays from inside come out, moved `lift` further."""
        reach, step = np.zeros(np.broadcast(start, direction).shape[:-1]), 0.8
        for _ in range(20):
            step /= 2
            reach += step * (self.distance(start + direction * (reach + step)[..., None]) < 0)
        return start + direction * (reach + lift)[..., None]

    def normals(self, points):
        nudges = np.eye(3) * 1e-3
        return unit(self.distance(points[..., None, :] + nudges) - self.distance(points[..., None, :] - nudges))

    def push_out(self, points, margin):
        """Moves the points that are inside, or nearer than `margin`, straight out to that distance."""
        centre = np.array(self.centre, float)
        direction = unit(points - centre)
        limit = np.linalg.norm(self.surface(centre, direction, margin) - centre, axis=-1)
        return centre + direction * np.maximum(limit, np.linalg.norm(points - centre, axis=-1))[..., None]


class Plum(Clay):
    """Clay with a plum's crease on top."""

    def distance(self, points):
        x, y, z = np.moveaxis(points, -1, 0)
        crease = np.exp(-(x / 0.07) ** 2) * ease(1.14, 1.32, z + 0.5 * y.clip(0))
        return super().distance(points) + 0.018 * crease


HEAD = Plum((0, -0.02, 0.9), (
    ((0, 0, 0.915), (0.475, 0.42, 0.405)),
    ((0.19, -0.075, 0.805), (0.31, 0.29, 0.235)),
    ((-0.19, -0.075, 0.805), (0.31, 0.29, 0.235)),
    ((0, -0.285, 0.73), (0.225, 0.195, 0.145)),
))

TORSO = Clay((0, 0, 0.37), (
    ((0, 0.01, 0.345), (0.39, 0.365, 0.245)),
    ((0, 0.01, 0.44), (0.325, 0.285, 0.225)),
    ((0, -0.14, 0.33), (0.29, 0.285, 0.205)),
))
