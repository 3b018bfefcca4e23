"""A picture of every food, named after the function that models it, standing on the picture's bottom edge."""
import tempfile
from pathlib import Path

import bpy
import numpy as np
from mathutils import Vector
from PIL import Image
from scipy.ndimage import distance_transform_edt

from kit import nodes, settings
from kit.materials import material, shader_node
from kit.mesh import Mesh
from kit.room import bake
from models.food import meals, produce, sweets

SIZE = 256
OVERSAMPLING = 2
CAMERA_TILT = 20
OUTLINE = 3  # Pixels. It sets a food off against a white plate and a busy room alike.
OUTLINE_SRGB = (92, 40, 84)


def build(out):
    folder = out / "StoreIcons/food"
    folder.mkdir(parents=True, exist_ok=True)
    for food in produce.FOODS + sweets.FOODS + meals.FOODS:
        nodes.clear_scene()
        mesh = Mesh()
        food(mesh)
        aim_at(mesh.to_object(food.__name__, glaze()))
        framed(render()).save(folder / f"{food.__name__}.png", optimize=True)


def glaze():
    look = material("Glaze", gloss=0.8, double_sided=True)
    colour = shader_node(look, "Principled BSDF").inputs["Base Color"].links[0].from_socket
    shader_node(look, "Principled BSDF", {"Specular": 0.3, "Emission": colour, "Emission Strength": 0.14})
    look.cycles.sample_as_light = False
    return look


def aim_at(node):
    camera = nodes.place(bpy.data.objects.new("Camera", bpy.data.cameras.new("Camera")), rot=(90 - CAMERA_TILT, 0, 0))
    facing = camera.rotation_euler.to_matrix()
    seen = np.array([vertex.co for vertex in node.data.vertices]) @ np.array(facing)
    camera.location = facing @ Vector((seen.min(0) + seen.max(0)) / 2 + (0, 0, 10))
    camera.data.type = "ORTHO"
    camera.data.ortho_scale = np.ptp(seen[:, :2], axis=0).max() * SIZE / (SIZE - 4 * OUTLINE)
    bpy.context.scene.camera = camera


def render():
    scene = bpy.context.scene
    bake.use_cycles(8 if settings.QUICK else 24)
    bake.set_ambient((0.42, 0.39, 0.43))
    bake.add_sun((-2, -2.2, 3), 2.0, "#FFF8EC", 28)
    bake.add_sun((3, 1.5, 1.5), 1.1, "#FFEAF4", 30)
    scene.render.film_transparent = True
    scene.render.resolution_x = scene.render.resolution_y = SIZE * OVERSAMPLING
    scene.render.resolution_percentage = 100
    with tempfile.TemporaryDirectory() as folder:
        scene.render.filepath = str(Path(folder) / "food.png")
        bpy.ops.render.render(write_still=True)
        return Image.open(scene.render.filepath).convert("RGBA")


def framed(picture):
    """Outlines the food, and drops it to the bottom edge."""
    distance = distance_transform_edt(np.asarray(picture)[..., 3] < 128)
    backing = Image.new("RGBA", picture.size, OUTLINE_SRGB)
    coverage = Image.fromarray(np.uint8(255 * (OUTLINE * OVERSAMPLING + 1 - distance).clip(0, 1)))
    backing.putalpha(coverage)
    bottom = coverage.getbbox()[3]
    dropped = Image.alpha_composite(backing, picture).crop((0, bottom - picture.height, picture.width, bottom))
    return dropped.resize((SIZE, SIZE), Image.LANCZOS)
