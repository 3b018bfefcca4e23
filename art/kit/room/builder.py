"""A room under construction: its meshes, props, tap shapes and light."""
from contextlib import ExitStack, contextmanager

import bmesh
import bpy
import numpy as np
from mathutils import Matrix, Vector

from kit import nodes, settings
from kit.export import export_glb
from kit.glb import pack_vertices
from kit.materials import material, shader_node, texture
from kit.maths import ease, xyz
from kit.mesh import Mesh
from kit.palette import rgb
from kit.room import atlas, bake, preview

LIGHT_RANGE = 1.6  # The lightmap holds light / LIGHT_RANGE.
SHADOW_TINT = (0.09, 0.06, 0.13)  # Added everywhere: lilac under the shadows keeps them friendly.
NEVER_SEEN = -0.3  # Still faces turned further than this cosine from the camera are left out.


class Room:
    """Add to `still` (baked light), `glow` (shines by itself, casts no shadow) and any `surface`, then `finish`.

    Every position and turn is given in the current `at` block, also for a node that has a parent.
    """

    def __init__(self, name, view):
        nodes.clear_scene()
        self.name, self.view = name, view
        self.still, self.glow = Mesh(), Mesh()
        self.baked_material = material("Room", "baked")
        self.glow_material = material("Glow", "unlit")
        self._shadow_material = None
        self._surfaces = []
        self._casters, self._shadowless = [], []
        view.add_anchor()

    def surface(self, name, pattern, metres):
        """A mesh covered with a picture from `patterns`, repeated every `metres`. Call it outside any `at` block."""
        mesh = Mesh()
        self._surfaces.append((name, mesh, material(name, "baked", texture(name, pattern)), metres))
        return mesh

    @contextmanager
    def at(self, position=(0, 0, 0), heading=0, scale=1):
        """Moves, turns about Z and evenly scales all that is added inside the `with` block. Blocks nest."""
        with ExitStack() as stack:
            for mesh in (self.still, self.glow, *(surface[1] for surface in self._surfaces)):
                stack.enter_context(mesh.at(position, (0, 0, heading), scale))
            yield self.still

    @contextmanager
    def along(self, start, end):
        """A block for the wall from `start` on the left to `end`: x = 0 is its middle. Yields its length."""
        x, y = np.subtract(end, start)
        with self.at((*np.add(start, end) / 2, 0), np.degrees(np.arctan2(y, x))):
            yield np.hypot(x, y)

    def anchor(self, name, at=(0, 0, 0), rot=(0, 0, 0), parent=None, **properties):
        node = nodes.empty(name, at, rot, **properties)
        self._settle(node, parent)
        return node

    def hot_spot(self, name, at, size, shape="box", parent=None, **properties):
        """A tap shape over something that is part of the still mesh."""
        node = nodes.empty(name, at, collider=shape, **properties)
        node.scale = tuple(np.broadcast_to(size, 3) * self._settle(node, parent))
        return node

    def prop(self, name, mesh, at=(0, 0, 0), rot=(0, 0, 0), parent=None, shadow=False, moves=False, look=None,
             **properties):
        """A node of its own, with the mesh's origin as its pivot, and light baked where it rests.

        Only with `shadow` does it darken the room. One that `moves` hangs from an anchor NAME + "Mount", so that its
        own rest pose is zero. `look` is a material to use instead of baked light.
        """
        node = mesh.to_object(name, look or self.baked_material, at, rot, **properties)
        holder = self.anchor(name + "Mount", at, rot, parent) if moves else parent
        node.data.transform(Matrix.Scale(self._settle(node, holder), 4))
        if moves:
            node.matrix_basis = Matrix()
        if look is None:
            (self._casters if shadow else self._shadowless).append(node)
        return node

    def soft_shadow(self, parent, at, radii):
        """A round shadow on the floor that hides and moves with `parent`."""
        self._shadow_material = self._shadow_material or _soft_shadow_material()
        patch = Mesh()
        patch.add(xyz(np.array([-1, 1]) * radii[0], np.array([[-1], [1]]) * radii[1], 0.006), "white", wrap=False)
        node = self.prop("shadow", patch, at, parent=parent, look=self._shadow_material)
        node.data.uv_layers.new().data.foreach_set("uv", (0, 0, 1, 0, 1, 1, 0, 1))

    def lamp(self, at, watts, colour="#FFDCA8", radius=0.15):
        bake.add_lamp(self.still.locate(at), watts, colour, radius)

    def daylight(self, ambient=(0.74, 0.73, 0.78), sun=1.45, towards_sun=(-1.6, -3.2, 3.0), colour="#FFFAF2"):
        """Sky and sun, which come in over the walls and through the open front."""
        bake.set_ambient(ambient)
        bake.add_sun(towards_sun, sun, colour)

    def finish(self, out, grade=None, lightmap_size=1024):
        """Bakes and writes Rooms/NAME.glb. `grade(light, position)` may repaint the light of all texels."""
        fixed = [self.still.to_object("room", self.baked_material)]
        _add_tile_uv(fixed[0], 1)
        for name, mesh, look, metres in self._surfaces:
            fixed.append(mesh.to_object(name, look))
            _add_tile_uv(fixed[-1], metres)
        for node in self._casters + self._shadowless:
            _add_tile_uv(node, 1)
        if not self.glow.is_empty():
            self.glow.to_object("glow", self.glow_material)
        # The backs come off before the unwrap, to save texels, but must still cast their shadows.
        backs = _split_off_backs(fixed[0], Vector(self.view.at))
        light, position = bake.bake_light([fixed + self._casters, self._shadowless], lightmap_size, backs)
        bpy.data.objects.remove(backs)
        light = light + SHADOW_TINT
        # Light changes too gently across a wall for JPEG's losses to show, and the map is most of a room's bytes.
        lightmap = texture("lightmap", (grade(light, position) if grade else light) / LIGHT_RANGE, "JPEG")
        for look in {node.data.materials[0] for node in fixed}:
            _attach_lightmap(look, lightmap)
        export_glb(out / "Rooms" / f"{self.name}.glb")
        pack_vertices(out / "Rooms" / f"{self.name}.glb")
        if settings.PREVIEW_FOLDER:
            preview.render_room(settings.PREVIEW_FOLDER, self.name, self.view, LIGHT_RANGE)

    def _settle(self, node, parent):
        """Moves a node from the current block to its place under `parent`. Returns the block's unused scale."""
        origin = self.still.locate((0, 0, 0))
        block = Matrix.Translation(origin) @ Matrix((self.still.locate(np.eye(3)) - origin).T).to_4x4()
        position, rotation, scale = (block @ node.matrix_basis).decompose()
        bpy.context.view_layer.update()
        to_parent = parent.matrix_world.inverted() if parent else Matrix()
        node.parent = parent
        node.matrix_basis = to_parent @ Matrix.LocRotScale(position, rotation, None)
        return scale.x


def _add_tile_uv(node, metres):
    """Floors are mapped from above, and walls along their length."""
    mesh = node.data
    points = atlas.read(mesh.vertices, "co", 3)[atlas.read(mesh.loops, "vertex_index", kind="i")]
    normals = np.repeat(atlas.read(mesh.polygons, "normal", 3), atlas.read(mesh.polygons, "loop_total", kind="i"), 0)
    upright = np.c_[points[:, 1] * normals[:, 0] - points[:, 0] * normals[:, 1], points[:, 2]]
    uv = np.where(abs(normals[:, 2:]) > 0.7, points[:, :2], upright) / metres
    # An untextured mesh needs the set only to make the lightmap's the second, and equal values split no vertices.
    is_textured = any(shader.type == "TEX_IMAGE" for shader in mesh.materials[0].node_tree.nodes)
    mesh.uv_layers.new(name="Tile").data.foreach_set("uv", (uv * is_textured).ravel())


def _split_off_backs(node, eye):
    """Moves the faces that look away from `eye` to a new object."""
    backs = nodes.place(bpy.data.objects.new("backs", node.data.copy()))
    for mesh, keep_seen in ((node.data, True), (backs.data, False)):
        editable = bmesh.new()
        editable.from_mesh(mesh)
        unwanted = [face for face in editable.faces
                    if (face.normal.dot((eye - face.calc_center_median()).normalized()) > NEVER_SEEN) != keep_seen]
        bmesh.ops.delete(editable, geom=unwanted, context="FACES")
        editable.to_mesh(mesh)
    return backs


def _attach_lightmap(look, lightmap):
    uv = shader_node(look, "UVMap", uv_map=atlas.LIGHT_UV).outputs[0]
    light = shader_node(look, "TexImage", {0: uv}, image=lightmap, extension="EXTEND")
    shader_node(look, "Principled BSDF", {"Emission": light.outputs["Color"]})


def _soft_shadow_material():
    x, y = np.meshgrid(*[np.linspace(-1, 1, 64)] * 2)
    picture = np.dstack([np.broadcast_to(rgb("#6B2F45"), (64, 64, 3)), 0.45 * ease(1, 0.35, np.hypot(x, y))])
    return material("SoftShadow", "unlit", texture("soft_shadow", picture), alpha=1.0)
