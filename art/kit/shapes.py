"""Soft forms as grids of points, shaped (rings, segments, 3), which `quads` turns into faces."""
import numpy as np

from kit.maths import around, turn, unit, xyz


def quads(grid, wrap=True):
    """The faces of a grid. Their front is the side from which segments run to the right and rings upwards."""
    rings, segments = grid.shape[:2]
    index = np.arange(rings * segments).reshape(rings, segments)
    # An unwelded pole gets one normal for each face, and shows as a dark pinch.
    is_pole = np.ptp(grid, axis=1).max(-1) < 1e-4
    index[is_pole] = index[is_pole, :1]
    following = np.roll(index, -1, 1)
    corners = np.stack([index[:-1], following[:-1], following[1:], index[1:]], -1)
    if not wrap:
        corners = corners[:, :-1]
    faces = [list(dict.fromkeys(face)) for face in corners.reshape(-1, 4).tolist()]
    return [face for face in faces if len(face) > 2]


def lathe(profile, n=24):
    """Spins (radius, z) pairs about Z. Go up the outside, then inwards, for faces that look out."""
    radius, z = np.array(profile, float).T[:, :, None]
    return xyz(radius * np.cos(around(n)), radius * np.sin(around(n)), z)


def blob(at, size, rot=(0, 0, 0), n=16, square=1.0):
    """An ellipsoid with the radii `size`; `square` below 1 plumps it out towards a cushion."""
    t = np.linspace(0, np.pi, n // 2 + 1)
    ball = lathe(np.c_[np.sin(t), -np.cos(t)], n).round(9)
    return np.sign(ball) * abs(ball) ** square * size @ turn(*rot) + at


def tube(path, radius, n=8, flat=1.0, front=None):
    """An open-ended tube along `path`; `radius` is one number or one for each point.

    `flat` below 1 squashes it along `front`, a direction that the path never takes (by default the axis it avoids most).
    """
    path = np.array(path, float)
    along = unit(np.gradient(path, axis=0))
    if front is None:
        axes = np.eye(3)[[1, 2, 0]]
        front = axes[abs(along @ axes.T).max(0).argmin()]
    side = unit(np.cross(front, along))
    depth = np.cross(along, side) * flat
    ring = side[:, None] * np.cos(around(n))[:, None] + depth[:, None] * np.sin(around(n))[:, None]
    return path[:, None] + ring * np.reshape(radius, (len(radius), -1, 1) if np.ndim(radius) else 1)


def torus(radius, thickness, n=24, sides=8):
    """A ring lying about Z; `thickness` is the radius of its section."""
    angle = np.linspace(-np.pi, np.pi, sides + 1)
    return lathe(np.c_[radius + thickness * np.cos(angle), thickness * np.sin(angle)], n)


def rounded_box(size, bevel, steps=2):
    """A box about the origin whose edges are rounded with the radius `bevel`, in `steps` faces."""
    half = np.array(size, float) / 2
    bevel = min(bevel, half.min() * 0.96)
    core = half - bevel
    quarter = np.linspace(0, np.pi / 2, steps + 1)
    heading = np.concatenate([quarter + corner * np.pi / 2 for corner in range(4)])
    corner_x, corner_y = np.repeat([[1, -1, -1, 1], [1, 1, -1, -1]], steps + 1, axis=1)
    rise = np.concatenate([quarter - np.pi / 2, quarter])[:, None]
    corner_z = np.repeat([-1, 1], steps + 1)[:, None]
    sides = xyz(corner_x * core[0] + bevel * np.cos(rise) * np.cos(heading),
                corner_y * core[1] + bevel * np.cos(rise) * np.sin(heading),
                corner_z * core[2] + bevel * np.sin(rise))
    return np.concatenate([sides[:1] * (0, 0, 1), sides, sides[-1:] * (0, 0, 1)])


def badge(outline, depth=0.03):
    """A flat shape with a soft rim, standing out from y = 0 to y = -depth. All of `outline` must see its origin."""
    x, z = np.array(outline, float)
    if np.sum(x * np.roll(z, -1) - z * np.roll(x, -1)) < 0:
        x, z = x[::-1], z[::-1]
    inset = 1 - min(0.1, 0.6 * depth / np.hypot(x, z).mean())
    scale = np.array([1, 1, inset, 0])[:, None]
    return xyz(scale * x, -depth * np.array([0, 0.65, 1, 1])[:, None], scale * z)
