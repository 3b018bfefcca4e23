"""Bubble Trouble. Plumo blows bath bubbles that grow and grow, until one swallows Plumo, lifts it and pops."""
import bpy
import numpy as np

from kit.materials import shader_node
from kit.mesh import Mesh
from kit.palette import rgb
from kit.sound import foley
from models.episodes import film, soundtrack
from models.episodes.props import sparkle_burst
from models.episodes.stage import Stage, key
from models.pet.acting import Clip, pose
from models.pet.clips.poses import BEAM, CROUCH, DELIGHT, HOLDING_ON, ON_TUMMY, RAISED, SPREAD, TA_DA
from models.rooms.bathroom import MAT_TOP

SECONDS = 15
BLOWING = pose(puff=1, joy=0.6, hand_r=(0.25, -0.55, 0.7), hand_l=(0.45, -0.3, 0.35), head=(-4, 0, 0))
LIFT = 0.9  # How high the big bubble carries Plumo.
POP = 9.6
MELODY = """
    E5 G5 D6 - C6 - G5 - | F5 A5 C6 - A5 - F5 - | E5 G5 D6 - C6 - G5 - | D5 F5 B5 - A5 - G5 - |
    C6 - B5 - A5 - G5 - | F5 - E5 - D5 - . . | E5 G5 D6 - C6 - G5 - | C6 - - - . . . .
"""


def act():
    plumo = Clip("bubble_trouble", SECONDS, end=TA_DA)
    plumo.key(2.4, BEAM, hand_r=(0.3, -0.5, 0.6))
    for start in (2.8, 4.0):
        plumo.key(start, BLOWING, squash=-0.05, belly=0.08)
        plumo.key(start + 0.7, BLOWING, squash=0.04, belly=-0.06, head=(4, 0, 0))
        plumo.key(start + 1.05, BEAM, hands=SPREAD, gaze_z=0.8, head=(-10, 0, 0))
    plumo.key(5.5, BLOWING, squash=-0.08, belly=0.14)
    plumo.key(6.6, BLOWING, puff=1.2, squash=0.08, belly=-0.1, head_squash=0.05)
    plumo.key(7.0, wide=1, oh=1, hands=SPREAD, ears=-1, wilt=-1, head=(-6, 0, 0))
    plumo.key(7.6, HOLDING_ON, wide=1, wobble=0, oh=1, move=(0, 0, 0.2), feet=(0, 0, 0.06))
    plumo.key(8.4, DELIGHT, hands=RAISED, move=(0, 0, LIFT), feet=(0.05, 0.05, 0.1), toes=(-40, 0, 0))
    plumo.key(9.4, DELIGHT, hands=SPREAD, move=(0.1, 0, LIFT + 0.08), turn=(0, 12, 0), feet=(0.05, 0.05, 0.1))
    plumo.key(POP + 0.15, wide=1, oh=1, hands=RAISED, move=(0.1, 0, LIFT + 0.1), ears=-1, wilt=-1)
    plumo.key(POP + 0.55, CROUCH, squeeze=1, puff=1, move=(0.1, 0, 0), squash=0.25, belly=0.12)
    plumo.key(11.0, DELIGHT, hands=ON_TUMMY, move=(0.1, 0, 0), head=(-8, 6, 0))
    plumo.key(11.9, DELIGHT, hands=ON_TUMMY, move=(0.1, 0, 0), head=(-6, -6, 0))
    plumo.key(12.6, TA_DA, move=(0.1, 0, 0), wink=1, head=(-5, 8, 0))
    plumo.end(move=(0.1, 0, 0))
    plumo.shake(7.7, 9.4, 2, move=(0, 0, 0.05), turn=(0, 6, 0))
    plumo.shake(8.4, 9.4, 4, feet=(0, 0.06, 0), toes=(20, 0, 0))
    plumo.shake(11.0, 12.0, 6, squash=0.04, belly=0.05, grin=0.2)
    plumo.blink(2.0, 5.2, 13.5)
    plumo.beat("ooh", 3.9)
    plumo.beat("gasp", 7.0)
    plumo.beat("wheee", 8.1)
    plumo.beat("flop", POP + 0.5)
    plumo.beat("giggle", 11.0)
    plumo.beat("yay", 12.5)
    plumo.beat("sparkle", 12.7)
    return plumo


def bubble_look():
    """Clear in the middle and rainbow at the rim, as soap film is."""
    look = bpy.data.materials.new("bubble")
    look.use_nodes, look.blend_method, look.shadow_method = True, "BLEND", "NONE"
    tree = look.node_tree
    rim = tree.nodes.new("ShaderNodeLayerWeight")
    rim.inputs["Blend"].default_value = 0.35
    tint = tree.nodes.new("ShaderNodeValToRGB")
    ramp = tint.color_ramp
    ramp.elements[0].color = (*rgb("aqua"), 1)
    ramp.elements[1].color = (*rgb("blush"), 1)
    ramp.elements.new(0.5).color = (*rgb("lilac"), 1)
    tree.links.new(rim.outputs["Facing"], tint.inputs[0])
    shine = shader_node(look, "Emission", {1: 0.9})
    tree.links.new(tint.outputs[0], shine.inputs[0])
    alpha = tree.nodes.new("ShaderNodeMath")
    alpha.operation, alpha.inputs[1].default_value = "POWER", 1.8
    tree.links.new(rim.outputs["Facing"], alpha.inputs[0])
    clear = shader_node(look, "BsdfTransparent")
    surface = shader_node(look, "MixShader")
    tree.links.new(alpha.outputs[0], surface.inputs[0])
    tree.links.new(clear.outputs[0], surface.inputs[1])
    tree.links.new(shine.outputs[0], surface.inputs[2])
    tree.links.new(surface.outputs[0], shader_node(look, "Material Output").inputs[0])
    tree.nodes.remove(tree.nodes["Principled BSDF"])
    return look


def bubble(stage, name, look, radius):
    ball = Mesh()
    ball.ball((0, 0, 0), (radius,) * 3, "white", n=24)
    return stage.prop(name, ball, look)


def blow_small_bubbles(stage, look, starts):
    """A few bubbles for each breath, drifting up and away from the wand's end, then popping."""
    rng = np.random.default_rng(3)
    pops = []
    for index, start in enumerate(t + rng.uniform(0, 0.5) for t in starts for _ in range(3)):
        node = bubble(stage, f"small{index}", look, 1)
        size = rng.uniform(0.07, 0.14)
        begin = np.array((0.25, -0.75, 1.05))
        drift = begin + (rng.uniform(-0.9, 0.9), rng.uniform(-0.3, 0.2), rng.uniform(0.5, 1.1))
        gone = start + rng.uniform(1.8, 2.6)
        key(node, "location", [(start, tuple(begin)), (gone, tuple(drift))])
        key(node, "scale", [(start, (0, 0, 0)), (start + 0.4, (size,) * 3), (gone - 0.05, (size,) * 3), (gone, (0, 0, 0))])
        pops.append((gone, foley.bubble(900 + 300 * rng.random(), 0.09), float(np.clip(drift[0], -1, 1))))
    return pops


def build(out):
    stage = Stage("bathroom", SECONDS)
    plumo = act()
    stage.plumo(plumo, (0, 0, MAT_TOP))
    stage.light(key_from=(-1.5, -4.0, 3.2), warmth="#FFF0DC")
    look = bubble_look()
    pops = blow_small_bubbles(stage, look, (2.8, 4.0))
    big = bubble(stage, "bigBubble", look, 1)
    centre = (0, -0.55, 1.1)
    key(big, "location", [(5.5, centre), (7.0, (0, -0.35, 0.85)), (7.6, (0, 0, 0.75)), (8.4, (0, 0, 0.62 + LIFT)),
                          (9.4, (0.1, 0, 0.7 + LIFT)), (POP, (0.1, 0, 0.72 + LIFT))])
    key(big, "scale", [(5.5, (0, 0, 0)), (6.6, (0.35,) * 3), (7.2, (0.62,) * 3), (7.6, (0.78,) * 3),
                       (8.0, (0.74, 0.74, 0.82)), (8.4, (0.8,) * 3), (POP - 0.05, (0.82,) * 3), (POP, (0, 0, 0))])
    sparkle_burst(stage, POP, count=12, reach=1.0)
    sparkle_burst(stage, 12.7)
    stage.shot(0, (0.3, -4.4, 1.55), (0, 0, 0.8), 50)
    stage.shot(5.3, (0.6, -3.4, 1.1), (0, -0.2, 0.85), 50, moves_to=((0.3, -5.4, 1.8), (0, 0, 1.7)))
    # The pop's sparkles open in the wide shot, and the cut comes as Plumo falls; room over the plume for the last.
    stage.shot(POP + 0.45, (-0.3, -3.9, 1.4), (0.1, 0, 0.82), 50)
    music = soundtrack.tune(116, "C | F | C | G | Am | Dm G | C | C", MELODY, lead=soundtrack.Player(11, 112, 0.15))
    pop = foley.bubble(520, 0.16)
    cues = soundtrack.beats_of(plumo) + pops + [(POP, pop, 0.0), (6.0, foley.bubbles(1.2, 6, 250, 500), 0.0)]
    film.make(out, stage, "s1e3", "Bubble Trouble", soundtrack.mix(SECONDS, music, cues), 8.8)
