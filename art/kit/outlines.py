"""Closed flat outlines about the origin, as arrays shaped (2, points): a row of x and a row of z."""
import numpy as np

from kit.maths import around


def disc(radius, height=None, n=20):
    """A circle, or an ellipse when `height` gives its upright radius."""
    return np.array([radius * np.cos(around(n)), (height or radius) * np.sin(around(n))])


def star(radius, points=5, depth=0.44, n=6):
    """A plump star whose valleys are `depth` of the radius deep, with `n` corners to each point."""
    angle = around(points * n)
    reach = radius * (1 - depth / 2 + depth / 2 * np.cos(points * angle))
    return np.array([-reach * np.sin(angle), reach * np.cos(angle)])


def heart(radius, n=24):
    angle = -around(n)
    height = 0.81 * np.cos(angle) - 0.31 * np.cos(2 * angle) - 0.12 * np.cos(3 * angle) - 0.06 * np.cos(4 * angle)
    return radius * np.array([np.sin(angle) ** 3, height])


def drop(radius, n=20):
    """A water drop, point up."""
    angle = around(n)
    return radius * np.array([-np.sin(angle) * np.sin(angle / 2), 1.15 * np.cos(angle)])


def arch(radius, base, spring, n=17):
    """Upright sides from z = `base` to z = `spring`, closed by a half circle."""
    angle = np.linspace(0, np.pi, n)
    return np.array([np.r_[radius, radius * np.cos(angle), -radius], np.r_[base, spring + radius * np.sin(angle), base]])


def rounded_rectangle(width, height, corner, steps=3):
    angle = np.concatenate([np.linspace(0, np.pi / 2, steps + 1) + i * np.pi / 2 for i in range(4)])
    side_x, side_z = np.repeat([[1, -1, -1, 1], [1, 1, -1, -1]], steps + 1, axis=1)
    return np.array([side_x * (width / 2 - corner) + corner * np.cos(angle),
                     side_z * (height / 2 - corner) + corner * np.sin(angle)])
