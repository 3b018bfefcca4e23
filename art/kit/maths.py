"""Small numpy helpers. Points are arrays whose last axis is x, y, z; angles are degrees."""
import numpy as np


def ease(start, end, x):
    """A smooth step from 0 at `start` to 1 at `end`, which may be the smaller."""
    t = np.clip((x - start) / (end - start), 0, 1)
    return t * t * (3 - 2 * t)


def mix(a, b, weight):
    """Blends points or colours, one result for each weight."""
    return a + (b - a) * np.asarray(weight)[..., None]


def xyz(x, y, z):
    """Points from coordinates that broadcast against each other."""
    return np.stack(np.broadcast_arrays(x, y, z), -1).astype(float)


def unit(vectors):
    return vectors / np.linalg.norm(vectors, axis=-1, keepdims=True)


def around(count):
    """Evenly spaced angles round a circle, in radians."""
    return np.linspace(0, 2 * np.pi, count, endpoint=False)


def turn(x=0, y=0, z=0):
    """`points @ turn(x, y, z)` turns them about X, then Y, then Z."""
    (cx, cy, cz), (sx, sy, sz) = np.cos(np.radians([x, y, z])), np.sin(np.radians([x, y, z]))
    about_x = np.array([[1, 0, 0], [0, cx, sx], [0, -sx, cx]])
    about_y = np.array([[cy, 0, -sy], [0, 1, 0], [sy, 0, cy]])
    about_z = np.array([[cz, sz, 0], [-sz, cz, 0], [0, 0, 1]])
    return about_x @ about_y @ about_z


def bezier(controls, t):
    """Points along a Bezier curve of any degree, one for each of `t` in 0..1."""
    points = np.array(controls, float)[:, None]
    while len(points) > 1:
        points = mix(points[:-1], points[1:], t)
    return points[0]
