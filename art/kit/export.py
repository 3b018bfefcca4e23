"""Writes the Blender scene in the form that the game loads."""
import bpy

from kit import nodes


def export_glb(path, *roots, **options):
    """Writes `roots` with their descendants, or else the whole scene. `options` go to Blender's glTF exporter."""
    path.parent.mkdir(parents=True, exist_ok=True)
    chosen = [node for root in roots for node in (root, *root.children_recursive)] or bpy.context.scene.objects
    nodes.select(*[node for node in chosen if node.type not in ("LIGHT", "CAMERA")])
    bpy.ops.export_scene.gltf(filepath=str(path), export_format="GLB", use_selection=True, export_extras=True,
                              export_optimize_animation_size=True, **options)
