"""The scene's nodes: anchors, groups and tap shapes. Positions and turns (degrees) are relative to the parent."""
import bpy
import numpy as np


def clear_scene():
    """Starts a model from nothing. Call it again between the files of one recipe."""
    for collection in (bpy.data.objects, bpy.data.meshes, bpy.data.materials, bpy.data.images, bpy.data.actions):
        for block in list(collection):
            collection.remove(block)
    bpy.context.scene.render.fps = 30


def place(node, at=(0, 0, 0), rot=(0, 0, 0), parent=None, **properties):
    """Puts a new Blender object into the scene."""
    bpy.context.scene.collection.objects.link(node)
    node.parent = parent
    node.location = tuple(at)
    node.rotation_euler = np.radians(rot)
    for key, value in properties.items():
        node[key] = value
    return node


def empty(name, at=(0, 0, 0), rot=(0, 0, 0), parent=None, **properties):
    """An anchor or a group. The game reads the properties `collider`, `tag`, `layer` and `hidden`."""
    return place(bpy.data.objects.new(name, None), at, rot, parent, **properties)


def collider(name, at, size, shape="box", rot=(0, 0, 0), parent=None, **properties):
    """An invisible "box", "sphere" or "capsule", `size` metres across."""
    node = empty(name, at, rot, parent, collider=shape, **properties)
    node.scale = tuple(np.broadcast_to(size, 3))
    return node


def camera_anchor(at, target, name="cameraAnchor", **properties):
    """An anchor that faces `target` with its local -Y, level with the horizon."""
    x, y, z = np.subtract(target, at)
    tilt, heading = np.arctan2(-z, np.hypot(x, y)), np.arctan2(x, -y)
    return empty(name, at, np.degrees([tilt, 0, heading]), **properties)


def select(*chosen):
    """Selects these nodes alone and makes the first one active, as Blender's operators need."""
    bpy.context.view_layer.update()
    for node in bpy.context.scene.objects:
        node.select_set(node in chosen)
    bpy.context.view_layer.objects.active = chosen[0]
