"""A model of every toy: one mesh, standing on its origin, all of one size so that the room can scale them freely.

A toy stands still in its room, so it carries its light in its colours, and the game keeps it in the picture of the
room instead of drawing it afresh in every frame.
"""
import numpy as np
from mathutils import Matrix

from kit import nodes
from kit.export import export_glb
from kit.materials import material
from kit.mesh import COLOUR_LAYER, Mesh
from kit.palette import to_linear, to_srgb
from models.rooms.childs_room import VIEW
from models.toys.catalogue import TOYS

LARGEST_EXTENT = 0.4  # Metres.

# The game's light on things that move (Lighting's defaults), as the child's room's camera sees it: the key comes from
# the upper left and from behind the camera.
TILT = np.radians(VIEW.tilt)
TO_KEY = -0.45 * np.array([1, 0, 0]) + 0.62 * np.array([0, np.sin(TILT), np.cos(TILT)]) - 0.64 * np.array(
    [0, np.cos(TILT), -np.sin(TILT)])
KEY, SKY, GROUND = (np.array(list(bytes.fromhex(code))) / 255 for code in ("CCC6BC", "C4C2CC", "BCA8A6"))
WRAP = SHADE_DEPTH = 0.6


def build(out):
    for name, toy in TOYS.items():
        nodes.clear_scene()
        mesh = Mesh()
        toy(mesh)
        node = mesh.to_object(name, material("Toy", shader="baked"))
        stand_on_origin(node.data)
        light_colours(node.data)
        export_glb(out / f"Toys/{name}.glb", node)


def stand_on_origin(data):
    points = np.array([vertex.co for vertex in data.vertices])
    low, high = points.min(0), points.max(0)
    foot = np.r_[(low + high)[:2] / 2, low[2]]
    data.transform(Matrix.Scale(LARGEST_EXTENT / (high - low).max(), 4) @ Matrix.Translation(-foot))


def light_colours(data):
    """Gives each point its colour in the game's soft light, from the mean of its corners' normals."""
    data.calc_normals_split()
    corners = np.array([loop.vertex_index for loop in data.loops])
    normals = np.zeros((len(data.vertices), 3))
    np.add.at(normals, corners, np.array([loop.normal for loop in data.loops]))
    normals /= np.linalg.norm(normals, axis=1, keepdims=True)
    layer = data.color_attributes[COLOUR_LAYER]
    colours = np.array([point.color for point in layer.data])
    colours[:, :3] = to_linear(_shade(to_srgb(colours[:, :3]), _soft_light(normals)))
    layer.data.foreach_set("color", colours.ravel())


def _soft_light(normals):
    """As the game's shaders work it out, in their near-sRGB: squares and roots stand for the conversions."""
    key = np.maximum((normals @ TO_KEY + WRAP) / (1 + WRAP), 0)[:, None]
    ambient = GROUND ** 2 + (SKY ** 2 - GROUND ** 2) * (normals[:, 2] * 0.5 + 0.5)[:, None]
    return np.sqrt(ambient + KEY ** 2 * key * key * (2 - key))


def _shade(surface, light):
    """Shade takes on the surface's colour, so that it is deep and never grey."""
    dark = np.maximum(1 - light, 0)
    return surface * (light - SHADE_DEPTH * 0.5 * dark) + surface * surface * SHADE_DEPTH * dark
