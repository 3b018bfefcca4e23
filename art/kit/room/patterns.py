"""Seamless pictures for `Room.surface`, as linear RGB with rows from the bottom."""
import numpy as np
from PIL import Image, ImageDraw

from kit.maths import ease, mix
from kit.palette import blend, rgb


def _grid(size):
    return np.meshgrid(*[(np.arange(size) + 0.5) / size] * 2)


def _to_nearest_whole(values):
    return abs(values - values.round())


def plain(colour, size=256):
    return np.broadcast_to(rgb(colour), (size, size, 3))


def stripes(first, second, count=2, size=256):
    """`count` upright stripes of each colour."""
    u, _ = _grid(size)
    soft = count / size
    return blend(first, second, ease(0.25 - soft, 0.25 + soft, _to_nearest_whole(u * count)))


def printed(background, outline, places, colour):
    """`background` with a shape from kit.outlines at each of `places`; the picture is 1 across."""
    size = len(background)
    fine = size * 4
    mask = Image.new("L", (fine, fine))
    for place in places:
        for repeat in np.ndindex(3, 3):
            corners = (np.transpose(outline) + place + repeat - 1) * fine
            ImageDraw.Draw(mask).polygon(corners.ravel().tolist(), fill=255)
    return mix(background, rgb(colour), np.asarray(mask.reduce(4)) / 255)


def floorboards(light="honey", dark="oak", gap="wood", boards=8, size=512):
    """Boards running away from the camera, with staggered joints and a faint grain."""
    u, v = _grid(size)
    board = (u * boards).astype(int)
    along = v * 2 + board * 0.375
    chance = np.random.default_rng(5).random((boards, 2))[board, along.astype(int) % 2]
    grain = np.sin(u * boards * 22 + chance * 40 + 1.6 * np.sin(v * 4 * np.pi + chance * 20))
    wood = blend(light, dark, chance) * (1 + 0.022 * grain)[..., None]
    to_gap = np.minimum(_to_nearest_whole(u * boards) / boards, _to_nearest_whole(along) / 2)
    return mix(wood, rgb(gap), 0.8 * ease(0.0042, 0.0005, to_gap))


def tiles(first, second, grout, count=2, size=256):
    """A chequer of round-cornered tiles; `count` is even."""
    u, v = np.multiply(_grid(size), count)
    corner = 0.09
    to_edge = corner - np.hypot((corner - _to_nearest_whole(u)).clip(0), (corner - _to_nearest_whole(v)).clip(0))
    return mix(blend(first, second, (u.astype(int) + v.astype(int)) % 2), rgb(grout), ease(0.03, 0.012, to_edge))
