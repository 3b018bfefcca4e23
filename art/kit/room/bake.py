"""Bakes sun, lamps, bounce and occlusion into one lightmap."""
import bpy
import numpy as np
from mathutils import Vector
from scipy.sparse import csr_matrix
from scipy.spatial import cKDTree

from kit import nodes, settings
from kit.materials import shader_node
from kit.palette import rgb
from kit.room import atlas

SAMPLES = 8 if settings.QUICK else 64
BURIED = 0.02  # A texel darker than this lies inside another form.
FALLBACK_LIGHT = 0.6
NEIGHBOURS = ((0, 1), (0, -1), (1, 0), (-1, 0), (1, 1), (1, -1), (-1, 1), (-1, -1))
BLUR_NEIGHBOURS = 16
BLUR_ROUNDS = 4
METRES_PER_NORMAL = 0.09  # How far apart the blur takes two texels to be for facing different ways.


def set_ambient(colour):
    bpy.context.scene.world.node_tree.nodes["Background"].inputs["Color"].default_value = (*rgb(colour), 1)


def add_sun(towards_sun, strength, colour, softness=20):
    """A strength of pi lights a face that looks at the sun to its own colour. `softness` is in degrees."""
    light = _add_light("SUN", strength, colour)
    light.data.angle = np.radians(softness)
    light.rotation_euler = Vector(towards_sun).to_track_quat("Z", "Y").to_euler()


def add_lamp(at, watts, colour, radius=0.15):
    light = _add_light("POINT", watts, colour)
    light.data.shadow_soft_size = radius
    light.location = tuple(at)


def use_cycles(samples):
    scene = bpy.context.scene
    scene.render.engine = "CYCLES"
    scene.view_settings.view_transform = "Standard"  # The game has no tone curve.
    scene.cycles.samples = samples
    scene.cycles.use_denoising = scene.cycles.use_adaptive_sampling = False
    scene.cycles.max_bounces = 3
    scene.cycles.sample_clamp_indirect = 2


def bake_light(passes, size, blocker):
    """Returns the light and the position of every texel.

    The nodes of a pass cast no shadow on earlier passes. `blocker` casts shadows but gets no light.
    """
    owners = atlas.unwrap([node for group in passes for node in group], size)
    for node in bpy.context.scene.objects:
        node.hide_render = node.type == "MESH" and node != blocker
    light, position, normal = np.zeros((3, size, size, 3), "f")
    stand_ins = []
    for group in filter(None, passes):
        stand_ins.append(_joined_copy(group))
        light += _bake(stand_ins[-1], size, SAMPLES, type="DIFFUSE", pass_filter={"DIRECT", "INDIRECT"})
        position += _bake(stand_ins[-1], size, 1, type="POSITION")
        colours = _bake(stand_ins[-1], size, 1, type="NORMAL", normal_space="OBJECT")
        normal += (2 * colours - 1) * colours.any(-1, keepdims=True)
    for stand_in in stand_ins:
        bpy.data.objects.remove(stand_in)
    for node in bpy.context.scene.objects:
        node.hide_render = False
    guide = np.dstack([position, normal * METRES_PER_NORMAL])
    is_used = _extend_islands(guide, owners)
    return _blur(light, guide, is_used), guide[..., :3]


def _add_light(kind, energy, colour):
    light = nodes.place(bpy.data.objects.new(kind, bpy.data.lights.new(kind, kind)))
    light.data.energy = energy
    light.data.color = tuple(rgb(colour))
    return light


def _joined_copy(group):
    """Blender bakes each object in a run of its own, so one object is much faster than many."""
    copies = []
    for node in group:
        copies.append(nodes.place(bpy.data.objects.new("bake", node.data.copy())))
        copies[-1].data.transform(node.matrix_world)
    nodes.select(*copies)
    if len(copies) > 1:
        bpy.ops.object.join()
    return copies[0]


def _bake(node, size, samples, **options):
    image = bpy.data.images.new("bake", size, size, float_buffer=True)
    targets = [(material, shader_node(material, "TexImage", image=image)) for material in node.data.materials]
    for material, target in targets:
        material.node_tree.nodes.active = target
    use_cycles(samples)
    nodes.select(node)
    bpy.ops.object.bake(margin=0, use_clear=False, uv_layer=atlas.LIGHT_UV, **options)
    pixels = np.empty(size * size * 4, "f")
    image.pixels.foreach_get(pixels)
    for material, target in targets:
        material.node_tree.nodes.remove(target)
    bpy.data.images.remove(image)
    return pixels.reshape(size, size, 4)[..., :3]


def _extend_islands(guide, owners):
    """Carries each island's values on, in a straight line, into the border that the bake left empty."""
    is_known = guide.any(-1)
    for _ in range(2):
        known_owners = np.where(is_known, owners, atlas.UNUSED - 1)
        for shift in NEIGHBOURS:
            rows, columns = np.nonzero(~is_known & (np.roll(known_owners, shift, (0, 1)) == owners))
            near, far = (((rows - steps * shift[0]) % len(owners), (columns - steps * shift[1]) % len(owners))
                         for steps in (1, 2))
            has_slope = known_owners[far] == owners[near]
            guide[rows, columns] = guide[near] + (guide[near] - guide[far]) * has_slope[:, None]
            is_known[rows, columns] = True
    return is_known


def _blur(light, guide, is_used):
    """Stands in for a denoiser: each texel becomes an average of the lit ones that lie nearest and face the same way.

    Nearness is measured in the room, not on the map, so islands meet without a seam and buried texels are filled.
    """
    is_lit = light.max(-1) > BURIED
    distances, nearest = cKDTree(guide[is_lit]).query(guide[is_used], BLUR_NEIGHBOURS, eps=0.3, workers=4)
    weights = np.exp(-2 * (distances / distances[:, -1:].clip(1e-6)) ** 2)
    weights /= weights.sum(1, keepdims=True)
    average = csr_matrix((weights.ravel(), nearest.ravel(), np.arange(0, weights.size + 1, BLUR_NEIGHBOURS)),
                         shape=(len(weights), is_lit.sum()))
    blurred = np.where(is_used[..., None], light, FALLBACK_LIGHT)
    for _ in range(BLUR_ROUNDS):
        blurred[is_used] = average @ blurred[is_lit]
    return blurred
