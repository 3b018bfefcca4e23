"""Collects coloured forms and makes one Blender mesh of them."""
from contextlib import contextmanager

import bpy
import numpy as np

from kit import nodes, shapes
from kit.maths import turn, xyz
from kit.palette import rgb

COLOUR_LAYER = "Col"
CREASE_ANGLE = np.radians(65)
BEVEL_STEP_RADII = (0.025, 0.07)  # A bevel gets one more face for each of these that it exceeds.


class Mesh:
    """A colour is a palette name, "#RRGGBB", or linear RGB that broadcasts against the form's points."""

    def __init__(self):
        self._points, self._colours, self._faces = [], [], []
        self._basis, self._origin = np.eye(3), np.zeros(3)

    @contextmanager
    def at(self, position=(0, 0, 0), rot=(0, 0, 0), scale=1):
        """Moves, turns and scales whatever is added inside the `with` block. Blocks nest."""
        outer = self._basis, self._origin
        self._origin = self.locate(position)
        self._basis = np.diag(np.broadcast_to(scale, 3)) @ turn(*rot) @ self._basis
        yield self
        self._basis, self._origin = outer

    def locate(self, points):
        """Where points of the current `at` block lie in the mesh."""
        return np.asarray(points, float) @ self._basis + self._origin

    def is_empty(self):
        return not self._faces

    def add(self, points, colour, faces=None, wrap=True):
        """Adds a grid from kit.shapes, or any points with their `faces`."""
        points = np.asarray(points, float)
        colours = np.broadcast_to(rgb(colour), points.shape).reshape(-1, 3)
        faces = faces or shapes.quads(points, wrap)
        first = sum(len(block) for block in self._points)
        winding = -1 if np.linalg.det(self._basis) < 0 else 1
        self._faces += [[first + index for index in face[::winding]] for face in faces]
        self._points.append(self.locate(points).reshape(-1, 3))
        self._colours.append(colours)

    def box(self, at, size, colour, bevel=0.04, rot=(0, 0, 0)):
        radius = min(bevel, min(size) / 2)
        steps = 1 + sum(radius > limit for limit in BEVEL_STEP_RADII)
        self.add(shapes.rounded_box(size, bevel, steps) @ turn(*rot) + at, colour)

    def ball(self, at, radii, colour, rot=(0, 0, 0), n=12, square=1.0):
        self.add(shapes.blob(at, radii, rot, n, square), colour)

    def lathe(self, at, profile, colour, n=20, rot=(0, 0, 0)):
        self.add(shapes.lathe(profile, n) @ turn(*rot) + at, colour)

    def ring(self, at, radius, thickness, colour, rot=(0, 0, 0), n=20, sides=6):
        self.add(shapes.torus(radius, thickness, n, sides) @ turn(*rot) + at, colour)

    def rod(self, path, radius, colour, n=8):
        self.add(shapes.tube(path, radius, n), colour)

    def badge(self, at, outline, colour, depth=0.03, rot=(0, 0, 0)):
        """A shape from kit.outlines with its back at `at`, facing -Y."""
        self.add(shapes.badge(outline, depth) @ turn(*rot) + at, colour)

    def decal(self, at, outline, colour, rot=(0, 0, 0)):
        """Like a badge, but paper thin and a fifth of the triangles."""
        rim = shapes.badge(outline)[0]
        self.add(np.stack([rim, rim * 0]) @ turn(*rot) + at, colour)

    def panel(self, left, right, bottom, top, colour, y=0.0):
        """An upright rectangle facing -Y."""
        self.add(xyz(np.array([left, right]), y, np.array([[bottom], [top]])), colour, wrap=False)

    def to_object(self, name, material, at=(0, 0, 0), rot=(0, 0, 0), parent=None, **properties):
        """Makes the node, with the mesh's origin as its pivot. The other arguments are those of nodes.empty."""
        data = mesh_data(name, np.concatenate(self._points), self._faces, np.concatenate(self._colours))
        data.materials.append(material)
        node = nodes.place(bpy.data.objects.new(name, data), at, rot, parent, **properties)
        _keep_flat_sides_flat(node)
        return node


def mesh_data(name, points, faces, colours):
    """Smooth-shaded Blender mesh data with one linear colour to each point."""
    data = bpy.data.meshes.new(name)
    data.from_pydata(np.reshape(points, (-1, 3)).tolist(), [], faces)
    data.polygons.foreach_set("use_smooth", [True] * len(data.polygons))
    colours = np.broadcast_to(colours, (len(data.vertices), 3))
    layer = data.color_attributes.new(COLOUR_LAYER, "FLOAT_COLOR", "POINT")
    layer.data.foreach_set("color", np.c_[colours, np.ones(len(colours))].ravel())
    data.color_attributes.active_color = layer
    data.color_attributes.render_color_index = 0
    return data


def _keep_flat_sides_flat(node):
    """Weights the normals by area so that only the bevels curve."""
    node.data.use_auto_smooth = True
    node.data.auto_smooth_angle = CREASE_ANGLE
    node.modifiers.new("flats", "WEIGHTED_NORMAL").keep_sharp = True
    nodes.select(node)
    bpy.ops.object.modifier_apply(modifier="flats")
