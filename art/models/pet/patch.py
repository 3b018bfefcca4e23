"""A patch is one grid of points with everything that the game needs to draw it."""
from dataclasses import dataclass, field
from typing import Callable, Optional

import numpy as np

from kit.maths import xyz
from kit.palette import rgb


@dataclass
class Patch:
    points: np.ndarray  # (rings, segments, 3)
    material: str
    weights: dict = field(default_factory=dict)  # Bone: a weight that broadcasts to (rings, segments).
    colour: object = "white"
    normals: Optional[np.ndarray] = None
    uv: Optional[np.ndarray] = None
    flat: Optional[np.ndarray] = None  # Fur only: the patch laid flat, in metres.
    paint: Optional[Callable] = None  # Fur only: gives the colours of `Texels`.

    def __post_init__(self):
        self.colour = np.broadcast_to(rgb(self.colour), self.points.shape)
        if self.normals is None:
            self.normals = smooth_normals(self.points)


def closed(grid):
    """Repeats the first segment after the last, so that a round form has a seam for its texture."""
    return np.concatenate([grid, grid[:, :1]], axis=1)


def triangles(grid):
    """Indices into the flattened grid, without the empty triangles at its poles."""
    rings, segments = grid.shape[:2]
    index = np.arange(rings * segments).reshape(rings, segments)
    a, b, c, d = index[:-1, :-1], index[:-1, 1:], index[1:, 1:], index[1:, :-1]
    faces = np.stack([a, b, c, a, c, d], -1).reshape(-1, 3)
    corners = grid.reshape(-1, 3)[faces]
    shortest_edge = np.linalg.norm(corners - np.roll(corners, 1, axis=1), axis=-1).min(1)
    return faces[shortest_edge > 1e-6]


def smooth_normals(grid):
    """Points in the same place share a normal, which hides seams and poles."""
    points, faces = grid.reshape(-1, 3), triangles(grid)
    _, place = np.unique(np.round(points * 1e5).astype(int), axis=0, return_inverse=True)
    a, b, c = np.moveaxis(points[faces], 1, 0)
    sums = np.zeros_like(points)
    np.add.at(sums, place[faces], np.cross(b - a, c - a)[:, None])
    normals = sums[place] + (0, -1e-12, 0)
    return (normals / np.linalg.norm(normals, axis=-1, keepdims=True)).reshape(grid.shape)


def unrolled(grid):
    """Lays a round form flat like a sewing pattern: each ring keeps most of its length, centred on its middle."""
    rings, segments = grid.shape[:2]
    girth = np.linalg.norm(np.diff(grid, axis=1), axis=-1).sum(1)
    girth = 0.5 * (girth + girth.max())
    rise = np.linalg.norm(np.diff(grid, axis=0), axis=-1).mean(1)
    height = np.concatenate([[0], rise.cumsum()])
    return xyz(girth[:, None] * np.linspace(-0.5, 0.5, segments), height[:, None], np.zeros((rings, 1)))[..., :2]
