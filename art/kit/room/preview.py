"""Pictures of a finished room as the game draws it, and a report on its cost and its tap targets."""
from pathlib import Path

import bpy
import numpy as np
from bpy_extras.object_utils import world_to_camera_view
from mathutils import Vector

from kit import nodes, settings
from kit.materials import multiply, shader_node
from kit.room import bake

PET = Path(__file__).resolve().parents[3] / "assets" / "Pet" / "plumo.glb"
WIDE, SQUARE, PHONE = (1280, 720), (1024, 768), (2340, 1080)


def render_room(folder, name, view, light_range):
    """Writes NAME_SHOT.png and NAME.txt. Void shows as transparent. It spoils the scene, so export first."""
    scene = bpy.context.scene
    scene.camera = nodes.place(bpy.data.objects.new("Camera", bpy.data.cameras.new("Camera")), view.at)
    _aim(view, WIDE, 0, 0)
    report = _describe_scene()
    for material in bpy.data.materials:
        if material.get("shader") in ("baked", "unlit"):
            _draw_unlit(material, light_range)
    for node in scene.objects:
        node.hide_render = node.type == "LIGHT" or _starts_hidden(node)
        node.visible_shadow = node.visible_diffuse = node.visible_glossy = False
    _add_pet()
    bake.use_cycles(3 if settings.QUICK else 8)
    scene.cycles.filter_width = 1.1
    scene.render.film_transparent = scene.render.use_persistent_data = True
    for shot, (size, turn, nod) in _shots(view).items():
        _aim(view, size, turn, nod)
        scene.render.filepath = str(folder / f"{name}_{shot}.png")
        bpy.ops.render.render(write_still=True)
    (folder / f"{name}.txt").write_text("\n".join(report) + "\n")


def _shots(view):
    shots = {"wide": (WIDE, 0, 0), "square": (SQUARE, 0, 0), "phone": (PHONE, 0, 0)}
    if view.turn:
        shots.update(left=(WIDE, -view.turn, 0), right=(WIDE, view.turn, 0),
                     phone_left=(PHONE, -view.turn, view.nod), phone_right=(PHONE, view.turn, -view.nod),
                     square_left=(SQUARE, -view.turn, -view.nod), square_right=(SQUARE, view.turn, view.nod))
    return shots


def _aim(view, size, turn, nod):
    scene = bpy.context.scene
    scene.render.resolution_x, scene.render.resolution_y = size
    scene.render.resolution_percentage = 50 if settings.QUICK and size != WIDE else 100
    scene.camera.data.angle = np.radians(view.fov + (10 if size[0] / size[1] > 1.8 else 0))
    scene.camera.rotation_euler = np.radians((90 - view.tilt - nod, 0, -turn))
    bpy.context.view_layer.update()


def _starts_hidden(node):
    return node is not None and (bool(node.get("hidden")) or _starts_hidden(node.parent))


def _describe_scene():
    scene = bpy.context.scene
    triangles = {node.name: len(node.data.loops) - 2 * len(node.data.polygons)
                 for node in scene.objects if node.type == "MESH"}
    lines = [f"{sum(triangles.values())} triangles in {len(triangles)} meshes: {triangles}"]
    for node in scene.objects:
        if "collider" in node:
            corners = node.bound_box if node.type == "MESH" else np.array(list(np.ndindex(2, 2, 2))) - 0.5
            x, y, _ = np.transpose([world_to_camera_view(scene, scene.camera, node.matrix_world @ Vector(corner))
                                    for corner in corners])
            x, y = x * WIDE[0], (1 - y) * WIDE[1]
            lines.append(f"{node.name}: {np.ptp(x):.0f} x {np.ptp(y):.0f} px from ({x.min():.0f}, {y.min():.0f})")
    return lines


def _draw_unlit(material, light_range):
    inputs = shader_node(material, "Principled BSDF").inputs
    colour, strength = inputs["Base Color"].links[0].from_socket, 1
    if inputs["Emission"].links:
        colour, strength = multiply(material, colour, inputs["Emission"].links[0].from_socket), light_range
    opacity = inputs["Alpha"].links[0].from_socket if inputs["Alpha"].links else inputs["Alpha"].default_value
    shine = shader_node(material, "Emission", {0: colour, 1: strength}).outputs[0]
    clear = shader_node(material, "BsdfTransparent").outputs[0]
    surface = shader_node(material, "MixShader", {0: opacity, 1: clear, 2: shine}).outputs[0]
    if material.use_backface_culling:
        is_back = shader_node(material, "NewGeometry").outputs["Backfacing"]
        surface = shader_node(material, "MixShader", {0: is_back, 1: surface, 2: clear}).outputs[0]
    shader_node(material, "Material Output", {0: surface})
    material.cycles.sample_as_light = False


def _add_pet():
    """For scale only: the light on it is not the game's."""
    bake.set_ambient((0.7, 0.68, 0.72))
    bake.add_sun((-2, -3, 3), 1.8, "white")
    anchor = bpy.data.objects.get("petAnchor")
    if not anchor or not PET.is_file():
        return
    np.bool = bool  # Blender's importer still uses this old name.
    bpy.ops.import_scene.gltf(filepath=str(PET))
    for node in bpy.context.selected_objects:
        node.parent = node.parent or anchor
        node.hide_render = _starts_hidden(node)
