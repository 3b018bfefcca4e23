"""Props that several cartoons share: a burst of sparkles for the payoff, dizzy stars and things that fly."""
import numpy as np

from kit import nodes, outlines, shapes
from kit.maths import turn
from kit.materials import material, shader_node
from kit.mesh import Mesh
from models.episodes.stage import FPS, frame_of, key

STAR_COLOURS = ("butter", "aqua", "blush", "lamp", "bloom")
GLOW = 0.6  # How brightly a glowing thing shines its own colour, over the light that falls on it.
HALO_GLOW = 0.55  # The soft light around it, at its middle.
HALO_REACH = 2.4  # The halo's radius, in the thing's own radii.
BEHIND = 0.6  # How far behind the middle of Plumo's head a burst starts, so that the head hides it until it opens.
ABOVE_HEAD = 0.16  # How high over the crown dizzy stars circle, clear of the eyes.
DIZZY_RADIUS = 0.34  # Wide enough that the stars circle outside the plume rather than in its leaves.
DIZZY_SIZE = 0.11
SPARKLE_SIZE = 0.09  # The smallest sparkle's radius; the others are up to a third larger.
RIM = 1.28  # A sparkle's ink rim, in its own radii.
FAN = (-0.2, 1.2)  # The burst's spread, in half turns from the head's right: over the head and out to the shoulders.


def glowing(name):
    """Sparkles, stars and dreams shine by themselves in their own colour, yet keep a little shading."""
    look = material(name, "unlit", gloss=0)
    principled = shader_node(look, "Principled BSDF")
    colour = principled.inputs["Base Color"].links[0].from_socket
    shader_node(look, "Principled BSDF", {"Emission": colour, "Emission Strength": GLOW})
    return look


def halo_look():
    """A soft round light that fades from the middle of its disc out to its rim, added over what lies behind."""
    look = material("halo", "unlit", alpha=1.0, double_sided=True)
    look.shadow_method = "NONE"
    colour = shader_node(look, "Principled BSDF").inputs["Base Color"].links[0].from_socket
    tree = look.node_tree
    tree.nodes.remove(tree.nodes["Principled BSDF"])
    centre = shader_node(look, "TexCoord").outputs["Object"]
    reach = shader_node(look, "VectorMath", {0: centre}, operation="LENGTH").outputs["Value"]
    fade = shader_node(look, "MapRange", {0: reach, 1: 0.0, 2: 1.0, 3: HALO_GLOW, 4: 0.0}).outputs[0]
    soft = shader_node(look, "Math", {0: fade, 1: 2.0}, operation="POWER").outputs[0]
    light = shader_node(look, "Emission", {0: colour, 1: soft}).outputs[0]
    clear = shader_node(look, "BsdfTransparent").outputs[0]
    both = shader_node(look, "AddShader", {0: clear, 1: light}).outputs[0]
    tree.links.new(both, shader_node(look, "Material Output").inputs[0])
    return look


def with_halo(stage, node, radius, colour, look):
    """Hangs a halo of `radius` just behind `node`, so that it grows, spins and vanishes with it."""
    disc = Mesh()
    disc.decal((0, 0.004, 0), outlines.disc(1.0, n=24), colour)
    halo = stage.prop(f"{node.name}Halo", disc, look, parent=node)
    halo.scale = (radius * HALO_REACH,) * 3
    return halo


def rimmed_star(mesh, at, radius, colour, rot=(0, 0, 0)):
    """A star with an ink rim that reads against a bright room, the same from the front and from behind."""
    for size, part, thickness in ((radius * RIM, "ink", 0.01), (radius, colour, 0.018)):
        front = shapes.badge(outlines.star(size), thickness)
        back = front[:, ::-1] * (1, -1, 1)  # Mirrored, and wound the other way so that it faces out.
        for half in (front, back):
            mesh.add(half @ turn(*rot) + at, part)


def sparkle_burst(stage, time, count=9, reach=1.0):
    """Stars that open out from behind Plumo's head at `time`, spin and shrink away over a second and a half.

    They start hidden by the head and fan out over it and to its sides in the plane behind it, so that none crosses
    Plumo's face and none stays hidden behind its body. Each has an ink rim, to read against a bright room.
    """
    rng = np.random.default_rng(round(time * 100))
    look, halo = glowing("sparkle"), halo_look()
    start = np.array(stage.plumo_place("Head", time)) + (0, BEHIND, 0.1)
    for index in range(count):
        size = SPARKLE_SIZE * (1 + 0.35 * rng.random())
        colour = STAR_COLOURS[index % len(STAR_COLOURS)]
        star = Mesh()
        rimmed_star(star, (0, 0, 0), size, colour)
        node = stage.prop(f"sparkle{index}", star, look, tuple(start))
        with_halo(stage, node, size, colour, halo)
        angle = np.pi * (FAN[0] + (FAN[1] - FAN[0]) * index / max(count - 1, 1)) + rng.uniform(-0.12, 0.12)
        out = reach * np.array([np.cos(angle), 0, 0.85 * np.sin(angle) + 0.15])
        key(node, "scale", [(time - 0.05, (0, 0, 0)), (time + 0.25, (1.3, 1.3, 1.3)), (time + 0.9, (1, 1, 1)),
                            (time + 1.4, (0, 0, 0))])
        # Out quickly past the head's rim, where they show, then drifting.
        path = [(time, start), (time + 0.35, start + 0.7 * out), (time + 1.4, start + out)]
        key(node, "location", [(when, tuple(place)) for when, place in path])
        key(node, "rotation_euler", [(time, (0, 0, 0)), (time + 1.4, (0, rng.choice((-1, 1)) * 4, 0))])


def dizzy_stars(stage, start, end, radius=DIZZY_RADIUS):
    """Three stars that circle over Plumo's bumped head from `start` to `end`, riding on its crown as it sways.

    Each turns back against the ring as it goes round, so that it always shows its face rather than its edge.
    """
    node = nodes.empty("dizzyStars")
    stage.ride_on_plumo(node, "socket_hat", (0, 0, ABOVE_HEAD))
    look, turns = glowing("dizzy"), 3 * 2 * np.pi
    for index in range(3):
        angle = 2 * np.pi * index / 3
        star = Mesh()
        rimmed_star(star, (0, 0, 0), DIZZY_SIZE, STAR_COLOURS[index])
        circling = stage.prop(f"dizzyStar{index}", star, look, (radius * np.cos(angle), radius * np.sin(angle), 0),
                              parent=node)
        key(circling, "rotation_euler", [(start, (0, 0, 0)), (end, (0, 0, -turns))], "LINEAR")
    key(node, "scale", [(start - 0.05, (0, 0, 0)), (start + 0.2, (1, 1, 1)), (end - 0.2, (1, 1, 1)), (end, (0, 0, 0))])
    key(node, "rotation_euler", [(start, (0, 0, 0)), (end, (0, 0, turns))], "LINEAR")
    return node


def fly(node, hops, spin=(0, 0, 0)):
    """Keys a thrown thing at every frame along arcs: `hops` is (time, place, apex height above the higher end)...

    Each arc runs from one place to the next, so a bounce is a place on the floor with arcs on both sides.
    """
    keys = []
    for (start, here, _), (end, there, apex) in zip(hops, hops[1:]):
        for frame in range(frame_of(start), frame_of(end)):
            time = (frame - 1) / FPS
            t = (time - start) / (end - start)
            place = np.add(here, np.subtract(there, here) * t)
            top = max(here[2], there[2]) + apex
            place[2] += 4 * t * (1 - t) * (top - (here[2] + there[2]) / 2) * (apex > 0)
            keys.append((time, tuple(place)))
    keys.append((hops[-1][0], tuple(hops[-1][1])))
    key(node, "location", keys, "LINEAR")
    start, end = hops[0][0], hops[-1][0]
    key(node, "rotation_euler", [(start, (0, 0, 0)), (end, tuple(np.radians(spin)))], "LINEAR")
