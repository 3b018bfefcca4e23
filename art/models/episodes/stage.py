"""The set of a cartoon: one of the game's rooms as the game draws it, Plumo acting one long clip, props and cameras.

The rooms come from assets/Rooms, so an episode that imports its room's recipe for the places in it is rebuilt when
that room changes. Times are seconds; places are metres in the room, Z up.
"""
from pathlib import Path
from tempfile import TemporaryDirectory

import bpy
import numpy as np
from mathutils import Vector

from kit import nodes
from kit.materials import material, multiply, shader_node
from kit.mesh import Mesh
from kit.palette import rgb
from models.pet.plumo import write_model

ASSETS = Path(__file__).resolve().parents[3] / "assets"
FPS = 24
LIGHT_RANGE = 1.6  # A room's lightmap holds its light divided by this.
PLUSH_RIM = 0.3  # How much a glancing view brightens the fur, as light caught in its fuzz does.


class Stage:
    """Build it, then `film.make` renders it. Everything added is keyed at whole frames of FPS."""

    def __init__(self, room, seconds):
        nodes.clear_scene()
        scene = bpy.context.scene
        scene.render.fps = FPS  # Before any import: the glTF importer keys clips at the scene's rate.
        scene.frame_start, scene.frame_end = 1, round(seconds * FPS)
        self.seconds, self.scene = seconds, scene
        self._import(ASSETS / "Rooms" / f"{room}.glb")
        for look in bpy.data.materials:
            _draw_as_the_game(look)
        self._cameras = []

    def plumo(self, clip, at=(0, 0, 0), heading=0):
        """Plumo at `at`, facing the camera's way (-Y) turned by `heading` degrees, acting out `clip`."""
        with TemporaryDirectory() as folder:
            path = Path(folder) / "plumo.glb"
            write_model(path, [clip])
            added = self._import(path)
        self._plumo_nodes = {node.name: node for node in added}
        mount = nodes.empty("plumoMount", at, (0, 0, heading))
        for node in added:
            if node.parent is None:
                node.parent = mount
        for look in ("Fur", "TailFur"):
            _make_plush(bpy.data.materials[look])
        self.armature = next(node for node in added if node.type == "ARMATURE")
        self._shadow_under(0.42)
        return self.armature

    def plumo_place(self, anchor, time):
        """Where one of Plumo's anchors (such as "Head", "eyesPos" or "socket_hat") is in the room at `time`."""
        self.scene.frame_set(frame_of(time))
        place = tuple(self._plumo_nodes[anchor].matrix_world.translation)
        self.scene.frame_set(self.scene.frame_start)
        return place

    def ride_on_plumo(self, node, anchor, offset=(0, 0, 0)):
        """Keeps `node` at `offset` from one of Plumo's anchors, in the room's axes, wherever the clip takes it."""
        node.location = offset
        follow = node.constraints.new("COPY_LOCATION")
        follow.target, follow.use_offset = self._plumo_nodes[anchor], True

    def prop(self, name, mesh, look=None, at=(0, 0, 0), parent=None):
        """A mesh lit like Plumo, so that it stands out from the room's painted light."""
        return mesh.to_object(name, look or material(name, "lit", gloss=0.3), at, parent=parent)

    def shot(self, start, eye, target, fov=40, moves_to=None):
        """A camera from `start` until the next shot; `moves_to` is (eye, target) at the shot's end."""
        camera = nodes.place(bpy.data.objects.new(f"shot{len(self._cameras)}", bpy.data.cameras.new("lens")))
        camera.data.angle = np.radians(fov)
        camera.data.clip_start = 0.05
        self.scene.timeline_markers.new(f"shot{len(self._cameras)}", frame=frame_of(start)).camera = camera
        self._cameras.append((start, camera, eye, target, moves_to))
        return camera

    def light(self, key_from=(-2.5, -4.5, 4.0), warmth="#FFE9CF", key=2.4, fill="#D9C4EE", rim=40, ambient=0.4):
        """A soft warm key over the camera's shoulder, a lilac sky in the shadows and a rim from behind.

        The room's light is painted into it, so these light only Plumo and the props. They go where Plumo goes.
        """
        bpy.context.scene.world.node_tree.nodes["Background"].inputs["Color"].default_value = (*rgb(fill) * ambient, 1)
        sun = nodes.place(bpy.data.objects.new("key", bpy.data.lights.new("key", "SUN")))
        sun.data.energy, sun.data.color, sun.data.angle = key, tuple(rgb(warmth)), np.radians(25)
        sun.rotation_euler = Vector(key_from).to_track_quat("Z", "Y").to_euler()
        sun.data.shadow_cascade_max_distance = 12
        rim_lamp = nodes.place(bpy.data.objects.new("rim", bpy.data.lights.new("rim", "AREA")), (1.5, 2.6, 2.6))
        rim_lamp.data.energy, rim_lamp.data.size, rim_lamp.data.use_shadow = rim, 2.0, False
        rim_lamp.rotation_euler = (Vector((0, 0, 0.8)) - Vector((1.5, 2.6, 2.6))).to_track_quat("-Z", "Y").to_euler()
        self._follow_plumo(rim_lamp)

    def finish_cameras(self):
        """Aims every shot; a moving shot glides from its start to its end."""
        ends = [start for start, *_ in self._cameras[1:]] + [self.seconds]
        for (start, camera, eye, target, moves_to), end in zip(self._cameras, ends):
            path = [(start, eye, target)] + ([(end, *moves_to)] if moves_to else [])
            for time, place, aim in path:
                camera.location = place
                camera.rotation_euler = (Vector(aim) - Vector(place)).to_track_quat("-Z", "Y").to_euler()
                camera.keyframe_insert("location", frame=frame_of(time))
                camera.keyframe_insert("rotation_euler", frame=frame_of(time))
        self.scene.camera = self._cameras[0][1]

    def _import(self, path):
        before = set(bpy.data.objects)
        np.bool = bool  # Blender's importer still uses this old name.
        bpy.ops.import_scene.gltf(filepath=str(path))
        added = [node for node in bpy.data.objects if node not in before]
        for node in added:
            node.hide_render = _starts_hidden(node)
        return added

    def _shadow_under(self, radius):
        """A soft round shadow that stays on the floor under Plumo's root, since the room's floor is painted."""
        patch = Mesh()
        ring = np.linspace(0, 2 * np.pi, 33)
        patch.add(np.stack([np.outer([0, 1], np.cos(ring)), np.outer([0, 0.8], np.sin(ring)), np.zeros((2, 33))], -1) *
                  (radius, radius, 1) + (0, 0, 0.04), "white")
        shadow = patch.to_object("plumoShadow", _shadow_material())
        follow = shadow.constraints.new("COPY_LOCATION")
        follow.target, follow.subtarget, follow.use_z = self.armature, "root", False

    def _follow_plumo(self, lamp):
        follow = lamp.constraints.new("COPY_LOCATION")
        follow.target, follow.subtarget, follow.use_offset = self.armature, "root", True


def frame_of(time):
    return 1 + round(time * FPS)


def key(node, path, keys, interpolation=None):
    """Keys one property of a node: `keys` is a list of (time, value), each on a frame of its own."""
    frames = [frame_of(time) for time, _ in keys]
    if len(set(frames)) < len(frames):
        # A later key on the same frame would silently replace the earlier one.
        doubled = sorted({frame for frame in frames if frames.count(frame) > 1})
        raise ValueError(f"more than one key of {node.name}'s {path} falls on frames {doubled}")
    for time, value in keys:
        setattr(node, path, value)
        node.keyframe_insert(path, frame=frame_of(time))
    if interpolation:
        for curve in node.animation_data.action.fcurves:
            if curve.data_path == path:
                for point in curve.keyframe_points:
                    point.interpolation = interpolation


def _starts_hidden(node):
    return node is not None and (bool(node.get("hidden")) or _starts_hidden(node.parent))


def _draw_as_the_game(look):
    """A room's surface shines with its colour times its baked light, and takes no other light."""
    if not look.node_tree or "Principled BSDF" not in look.node_tree.nodes:
        return
    inputs = shader_node(look, "Principled BSDF").inputs
    if not inputs["Emission"].links or not inputs["Base Color"].links:
        return
    colour = multiply(look, inputs["Base Color"].links[0].from_socket, inputs["Emission"].links[0].from_socket)
    shader_node(look, "Material Output", {0: shader_node(look, "Emission", {0: colour, 1: LIGHT_RANGE}).outputs[0]})


def _make_plush(look):
    """Soft and matt, with a glow where the fur turns away, instead of a vinyl shine."""
    tree = look.node_tree
    shader = shader_node(look, "Principled BSDF", {"Roughness": 0.9, "Specular": 0.12, "Sheen": 0.3})
    links = shader.inputs["Base Color"].links
    colour = links[0].from_socket if links else shader.inputs["Base Color"].default_value
    facing = tree.nodes.new("ShaderNodeLayerWeight")
    facing.inputs["Blend"].default_value = 0.45
    glancing = tree.nodes.new("ShaderNodeMath")
    glancing.operation, glancing.inputs[1].default_value = "POWER", 2.2
    tree.links.new(facing.outputs["Facing"], glancing.inputs[0])
    strength = tree.nodes.new("ShaderNodeMath")
    strength.operation, strength.inputs[1].default_value = "MULTIPLY", PLUSH_RIM
    tree.links.new(glancing.outputs[0], strength.inputs[0])
    rim = tree.nodes.new("ShaderNodeMixRGB")
    rim.blend_type, rim.inputs[0].default_value, rim.inputs[2].default_value = "SCREEN", 1, (1.0, 0.86, 0.95, 1)
    if links:
        tree.links.new(colour, rim.inputs[1])
    else:
        rim.inputs[1].default_value = colour
    tree.links.new(rim.outputs[0], shader.inputs["Emission"])
    tree.links.new(strength.outputs[0], shader.inputs["Emission Strength"])


def _shadow_material():
    look = material("PlumoShadow", "unlit", alpha=1.0)
    look.blend_method, look.shadow_method = "BLEND", "NONE"
    tree = look.node_tree
    centre = shader_node(look, "TexCoord").outputs["Object"]
    reach = shader_node(look, "VectorMath", {0: centre}, operation="LENGTH").outputs["Value"]
    fade = shader_node(look, "MapRange", {0: reach, 1: 0.1, 2: 0.42, 3: 0.5, 4: 0.0}).outputs[0]
    dark = shader_node(look, "Emission", {0: (*rgb("#6B2F45"), 1), 1: 1}).outputs[0]
    clear = shader_node(look, "BsdfTransparent").outputs[0]
    surface = shader_node(look, "MixShader", {0: fade, 1: clear, 2: dark}).outputs[0]
    tree.links.new(surface, shader_node(look, "Material Output").inputs[0])
    return look
