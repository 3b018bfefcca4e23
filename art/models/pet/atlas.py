"""Lays all the fur out on one sheet without overlaps, paints it, and shades its nooks."""
from dataclasses import dataclass

import numpy as np
from PIL import Image, ImageDraw
from scipy.ndimage import distance_transform_edt

from kit.maths import ease, mix, unit
from models.pet.patch import triangles

SIZE = 1024
CELLS = 128  # Patches are placed on a grid this fine, at least a cell apart.

# Balls that hide the sky from what is near them: (centre, radius, strength).
OCCLUDERS = (((0, -0.04, 0.9), 0.42, 0.8), ((0, -0.01, 0.36), 0.32, 0.7))
SHADE = np.array([0.5, 0.32, 0.56])


@dataclass
class Texels:
    points: np.ndarray  # Where they are on Plumo at rest.
    along: np.ndarray  # From 0 at their patch's first ring to 1 at its last.
    across: np.ndarray  # The same for its segments.


def _first_gap(taken, width, height):
    sums = np.pad(taken.cumsum(0).cumsum(1), ((1, 0), (1, 0)))
    covered = sums[height:, width:] - sums[:-height, width:] - sums[height:, :-width] + sums[:-height, :-width]
    gaps = np.argwhere(covered == 0)
    return gaps[0] if len(gaps) else None


def _try_layout(patches, cells_per_metre):
    taken = np.zeros((CELLS, CELLS), int)
    for patch in patches:
        flat = patch.flat * (cells_per_metre, -cells_per_metre)
        flat -= flat.min((0, 1))
        width, height = np.ceil(flat.max((0, 1)) + 1).astype(int)
        gap = _first_gap(taken, width, height) if max(width, height) <= CELLS else None
        if gap is None:
            return False
        row, column = gap
        taken[row:row + height, column:column + width] = 1
        patch.uv = (flat + (column + 0.5, row + 0.5)) / CELLS
    return True


def lay_out(patches):
    """Sets the `uv` of each patch, as large as will fit."""
    largest_first = sorted(patches, key=lambda patch: -round(np.ptp(patch.flat, axis=(0, 1)).prod(), 4))
    cells_per_metre = CELLS / 2.5
    while not _try_layout(largest_first, cells_per_metre):
        cells_per_metre *= 0.99


def _texels(patch):
    """The rows and columns of the sheet that a patch covers, and what lies there."""
    faces = triangles(patch.points)
    corners = patch.uv.reshape(-1, 2)[faces] * SIZE - 0.5
    owners = Image.new("I", (SIZE, SIZE), -1)
    pen = ImageDraw.Draw(owners)
    edges = np.moveaxis(corners[:, 1:] - corners[:, :1], 1, 2)
    for index in np.flatnonzero(abs(np.linalg.det(edges)) > 0.5):
        pen.polygon(corners[index].round().ravel().tolist(), fill=int(index))
    rows, columns = np.nonzero(np.array(owners) >= 0)
    owner = np.array(owners)[rows, columns]
    shares = np.linalg.solve(edges[owner], (np.c_[columns, rows] - corners[owner, 0])[..., None])[..., 0].clip(-0.5, 1.5)
    shares = np.c_[1 - shares.sum(1), shares]
    along, across = np.meshgrid(*[np.linspace(0, 1, count) for count in patch.points.shape[:2]], indexing="ij")
    values = np.dstack([patch.points, along, across]).reshape(-1, 5)
    found = (values[faces[owner]] * shares[..., None]).sum(1)
    return rows, columns, Texels(found[:, :3], found[:, 3], found[:, 4])


def paint(patches):
    """Linear colours of the sheet, top row first. The gaps take the nearest colour, so that seams never show."""
    sheet, bare = np.zeros((SIZE, SIZE, 3)), np.ones((SIZE, SIZE), bool)
    for patch in patches:
        rows, columns, texels = _texels(patch)
        sheet[rows, columns], bare[rows, columns] = patch.paint(texels), False
    return sheet[tuple(distance_transform_edt(bare, return_distances=False, return_indices=True))]


def shade_nooks(patch):
    """Tints the vertex colours plum where the head, the body or the floor keeps light away."""
    hidden = 0.3 * ease(0.2, -1, patch.normals[..., 2]) * ease(0.6, 0, patch.points[..., 2])
    for centre, radius, strength in OCCLUDERS:
        offset = centre - patch.points
        facing = ease(-0.55, 0.9, (unit(offset) * patch.normals).sum(-1))
        hidden = hidden + 1.5 * strength * facing * (radius / np.linalg.norm(offset, axis=-1)).clip(0, 1) ** 2.5
    patch.colour = patch.colour * mix(np.ones(3), SHADE, hidden.clip(0, 1))
