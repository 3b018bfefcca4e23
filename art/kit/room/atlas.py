"""Lays the faces of a room out on its lightmap."""
from dataclasses import dataclass

import bpy
import numpy as np
from scipy.sparse import coo_matrix
from scipy.sparse.csgraph import connected_components

from kit import nodes

LIGHT_UV = "Light"
BORDER = 1  # Texels round each island, for the game's bilinear filter.
SMALLEST_ISLAND = 3  # Texels across. Anything thinner would miss every texel's centre and get no light.
DETAIL_BIAS = 0.16  # Small things get denser texels than walls and floors: density goes by area ** -DETAIL_BIAS.
UNUSED = -1


@dataclass
class _Island:
    mesh: bpy.types.Mesh
    loops: np.ndarray
    layout: np.ndarray  # Each loop's place in the island's rectangle, 0..1.
    extent: np.ndarray  # The rectangle's wanted size, relative to the other islands.


def unwrap(objects, size):
    """Gives the objects a shared UV set, and returns the number of the island that owns each texel."""
    islands = [island for node in objects for island in _find_islands(node)]
    corners, extents = _tightest_packing(np.array([island.extent for island in islands]), size)
    owners = np.full((size, size), UNUSED)
    layouts = {node.data: np.zeros((len(node.data.loops), 2)) for node in objects}
    for number, (island, (x, y), (width, height)) in enumerate(zip(islands, corners, extents)):
        owners[y:y + height, x:x + width] = number
        inner = np.array([width, height]) - 2 * BORDER
        layouts[island.mesh][island.loops] = (island.layout * inner + (x, y) + BORDER) / size
    for mesh, layout in layouts.items():
        mesh.uv_layers[LIGHT_UV].data.foreach_set("uv", layout.ravel())
    return owners


def read(collection, field, width=1, kind="f"):
    """One field of every item of a Blender collection, as an array."""
    values = np.empty(len(collection) * width, kind)
    collection.foreach_get(field, values)
    return values.reshape(-1, width) if width > 1 else values


def _project(node):
    node.data.uv_layers.active = node.data.uv_layers.new(name=LIGHT_UV)
    nodes.select(node)
    bpy.ops.object.mode_set(mode="EDIT")
    bpy.ops.mesh.select_all(action="SELECT")
    bpy.ops.uv.smart_project(angle_limit=1.15, island_margin=0.001, correct_aspect=False)
    bpy.ops.object.mode_set(mode="OBJECT")
    return read(node.data.uv_layers[LIGHT_UV].data, "uv", 2)


def _find_islands(node):
    uv, mesh = _project(node), node.data
    face_count = len(mesh.polygons)
    face_of_loop = np.repeat(np.arange(face_count), read(mesh.polygons, "loop_total", kind="i"))
    corners = np.c_[read(mesh.loops, "vertex_index", kind="i"), (uv * 1e6).round()]
    corner_of_loop = np.unique(corners, axis=0, return_inverse=True)[1].ravel() + face_count
    links = coo_matrix((np.ones(len(uv)), (face_of_loop, corner_of_loop)), shape=(corner_of_loop.max() + 1,) * 2)
    island_of_face = connected_components(links, directed=False)[1][:face_count]
    areas = np.bincount(island_of_face, read(mesh.polygons, "area")).clip(1e-8)
    metres_per_unit = np.sqrt(areas.sum() / _uv_area(uv, face_of_loop))
    island_of_loop = island_of_face[face_of_loop]
    for number, area in enumerate(areas):
        loops = np.flatnonzero(island_of_loop == number)
        span = np.ptp(uv[loops], axis=0).clip(1e-9)
        layout = (uv[loops] - uv[loops].min(0)) / span
        if span[1] > span[0]:  # Lying islands fill their shelves better.
            layout, span = layout[:, ::-1], span[::-1]
        yield _Island(mesh, loops, layout, span * metres_per_unit * max(area, 0.05) ** -DETAIL_BIAS)


def _uv_area(uv, face_of_loop):
    """The area that the faces cover, summed over a fan of triangles in each."""
    spokes = uv - uv[np.searchsorted(face_of_loop, face_of_loop)]
    return abs(spokes[:-1, 0] * spokes[1:, 1] - spokes[:-1, 1] * spokes[1:, 0]).sum() / 2


def _tightest_packing(wanted, size):
    density = size / np.sqrt(wanted.prod(1).sum())
    while density > 1:
        extents = (np.ceil(wanted * density).astype(int).clip(SMALLEST_ISLAND) + 2 * BORDER).clip(max=size)
        corners = _pack_on_shelves(extents, size)
        if corners is not None:
            return corners, extents
        density *= 0.98
    raise ValueError(f"{len(wanted)} islands do not fit a lightmap of {size} texels")


def _pack_on_shelves(extents, size):
    """The corner of each rectangle, or None if they do not fit."""
    corners = np.zeros_like(extents)
    shelves, top = [], 0  # Each shelf is the corner of its free space.
    for index in np.argsort(-extents[:, 1], kind="stable"):
        width, height = extents[index].tolist()
        shelf = next((shelf for shelf in shelves if shelf[0] + width <= size), None)
        if shelf is None:
            shelf = [0, top]
            shelves.append(shelf)
            top += height
            if top > size:
                return None
        corners[index] = shelf
        shelf[0] += width
    return corners
