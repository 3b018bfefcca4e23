"""Materials for the game's shaders, and their textures."""
import tempfile
from pathlib import Path

import bpy
import numpy as np

from kit.mesh import COLOUR_LAYER
from kit.palette import to_srgb

JPEG_QUALITY = 92


def material(name, shader="lit", image=None, alpha=None, double_sided=False, **parameters):
    """Vertex colour times `image`, drawn by the shader "lit", "plush", "unlit" or "baked".

    Giving `alpha` makes it blend, with the image's own alpha if it has an image. `parameters` are numbers for the
    shader, such as `gloss`.
    """
    result = bpy.data.materials.new(name)
    result.use_nodes = True
    result.use_backface_culling = not double_sided
    result["shader"] = shader
    for key, value in parameters.items():
        result[key] = value

    colour = shader_node(result, "VertexColor", layer_name=COLOUR_LAYER).outputs["Color"]
    opacity = 1.0 if alpha is None else alpha
    if image:
        picture = shader_node(result, "TexImage", image=image)
        colour = multiply(result, picture.outputs["Color"], colour)
        if alpha is not None:
            opacity = shader_node(result, "Math", {0: picture.outputs["Alpha"], 1: alpha}, operation="MULTIPLY").outputs[0]
    if alpha is not None:
        result.blend_method = "BLEND"
    gloss = parameters.get("gloss", 0.0)
    shader_node(result, "Principled BSDF",
                {"Base Color": colour, "Alpha": opacity, "Roughness": 0.7 - 0.5 * gloss, "Specular": 0.5 * gloss})
    return result


def shader_node(owner, kind, inputs=None, **settings):
    """Finds the node named `kind` or adds a ShaderNode of that kind, and feeds it values or sockets."""
    tree = owner.node_tree
    node = tree.nodes.get(kind) or tree.nodes.new("ShaderNode" + kind)
    for key, value in settings.items():
        setattr(node, key, value)
    for key, value in (inputs or {}).items():
        if isinstance(value, bpy.types.NodeSocket):
            tree.links.new(value, node.inputs[key])
        else:
            node.inputs[key].default_value = value
    return node


def multiply(owner, first, second):
    return shader_node(owner, "MixRGB", {0: 1, 1: first, 2: second}, blend_type="MULTIPLY").outputs[0]


def texture(name, linear, file_format="PNG"):
    """An sRGB "PNG" or "JPEG" image from linear RGB or RGBA, shaped (rows from the bottom, columns, channels)."""
    height, width, channels = linear.shape
    alpha = linear[..., 3] if channels == 4 else np.ones((height, width))
    draft = bpy.data.images.new("draft", width, height, alpha=channels == 4)
    draft.pixels.foreach_set(np.dstack([to_srgb(linear[..., :3]), alpha]).astype("f").ravel())
    draft.file_format = file_format
    with tempfile.TemporaryDirectory() as folder:
        path = Path(folder) / f"{name}.{'jpg' if file_format == 'JPEG' else 'png'}"
        draft.save(filepath=str(path), quality=JPEG_QUALITY)
        image = bpy.data.images.load(str(path))
        image.pack()
    bpy.data.images.remove(draft)
    return image
