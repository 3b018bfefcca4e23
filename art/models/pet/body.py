"""Everything but the face: torso, limbs, ears, tail and plume. The limbs are sewn on, as a plush toy's are."""
import numpy as np
from numpy import cos, pi, sin

from kit.maths import around, bezier, ease, mix, turn, unit, xyz
from kit.palette import blend
from kit.shapes import blob, lathe, tube
from models.pet import coat, skeleton
from models.pet.clay import TORSO
from models.pet.patch import Patch, closed, smooth_normals, unrolled
from models.pet.skeleton import ANKLE, HAND, HIP, SHOULDER, SIDES, TAIL, chain_weights, mirrored

BRUSH_SPINE = TAIL[-1] + np.array([(0.01, -0.005, 0.02), (0.085, -0.05, 0.19), (0.03, -0.06, 0.28), (0.15, -0.08, 0.42)])
BRUSH_LOCKS = 5

FEATHER_WIDTHS = {"feather_mid": 0.094, "feather_l": 0.074, "feather_r": 0.076}
BARBS = 3
# Hidden from the front, it fills the plume out from the side.
BACK_FEATHER = skeleton.PLUME + np.array([(0, 0, 0), (0, 0.04, 0.16), (-0.02, 0.2, 0.4), (-0.03, 0.4, 0.18)])


def _fur(grid, weights, paint, side=1, detail=1.0):
    """A round furry form. It is modelled on the left; `side` -1 gives its mirror image."""
    grid = closed(grid)
    if side < 0:
        grid = mirrored(grid, side)[:, ::-1]
    return Patch(grid, "Fur", weights, flat=unrolled(grid) * detail, paint=paint)


def _torso():
    latitude = np.linspace(0, pi, 21)
    directions = lathe(np.c_[sin(latitude), -cos(latitude)], 40) @ turn(0, 0, 90)
    grid = TORSO.surface(np.array(TORSO.centre, float), unit(directions * (1.2, 1.2, 1)))[:-2]
    return _fur(grid, skeleton.torso_weights(closed(grid)), coat.torso, detail=1.1)


def _arm(side, suffix):
    length = np.linalg.norm(HAND - SHOULDER)
    along = np.array([-0.3, -0.2, 0, 0.15, 0.3, 0.45, 0.6, 0.75, 0.88, 1, 1.11, 1.2, 1.26, 1.285])
    radius = np.array([0, 0.075, 0.108, 0.105, 0.097, 0.089, 0.084, 0.085, 0.092, 0.096, 0.088, 0.066, 0.036, 0])
    path = SHOULDER + unit(HAND - SHOULDER) * length * along[:, None]
    weights = chain_weights(skeleton.arm_bones(suffix), along[:, None] * 1.1)
    arm = _fur(tube(path, radius, 14, 0.92, (0, 1, 0)), weights, coat.arm, side, 1.2)
    thumb = blob(HAND + (-0.012, -0.022, 0.078), (0.038, 0.038, 0.05), (12, -8, 0), 8)
    return [arm, _fur(thumb, {f"hand_{suffix}": 1}, coat.arm, side)]


def _leg(side, suffix):
    along = np.array([1.1, 0.85, 0.6, 0.3, 0, -0.3])
    radius = np.array([0.1, 0.113, 0.125, 0.142, 0.145, 0.08])
    weights = chain_weights(skeleton.leg_bones(suffix), along[:, None] * 1.1)
    on_foot = {f"foot_{suffix}": 1}
    splay, middle = turn(0, 0, 14), np.array([0.205, -0.07, 0.072])
    patches = [_fur(tube(mix(HIP, ANKLE, along), radius, 16, front=(0, 1, 0)), weights, coat.plain, side),
               _fur(blob(middle, (0.132, 0.18, 0.073), (0, 0, 14), 16, 0.85), on_foot, coat.foot, side)]
    for toe in (-1, 0, 1):
        centre = np.array([toe * 0.068, -0.148 + 0.024 * toe * toe, -0.016]) @ splay + middle
        patches.append(_fur(blob(centre, (0.044, 0.048, 0.052), (90, 0, 14), 10), on_foot, coat.toe, side))
    return patches


def _ear(side, suffix):
    profile = [(0, -0.062), (0.056, -0.053), (0.092, -0.028), (0.108, 0.005), (0.101, 0.037), (0.08, 0.053),
               (0.061, 0.045), (0.04, 0.028), (0, 0.022)]
    grid = lathe(profile, 22) * (1, 1.06, 1) @ turn(0, 0, -90) @ turn(90, 45, 14) + (0.402, -0.04, 1.175)
    return _fur(grid, {f"ear_{suffix}": 1}, coat.ear, side)


def _tail():
    t = np.linspace(0, 1, 17)
    grid = tube(bezier(TAIL, t), 0.043 + 0.05 * (1 - t) ** 3, 10, front=(0, 0.3, 1))
    ferrule = lathe([(0.03, -0.042), (0.057, -0.036), (0.064, -0.018), (0.058, 0), (0.068, 0.016), (0.064, 0.036),
                     (0.04, 0.042)], 14) @ turn(16, 24, 0) + TAIL[-1]
    return [_fur(grid, chain_weights(skeleton.TAIL_BONES, t[:, None]), coat.plain),
            Patch(closed(ferrule), "Gloss", {"brush": 1}, "butter")]


def _bristles(t, swell=0.0):
    """The brush's surface at `t` (rings, segments) of the way to its tip, and how deep in a parting each point is."""
    angle = around(t.shape[1])
    parting = 0.5 - 0.5 * cos(BRUSH_LOCKS * angle + 2.5 * t)
    radius = (0.104 * sin(pi * t ** 0.72).clip(0) ** 1.25 + 0.05 * (1 - t)) * (1.06 - 0.14 * parting) + swell
    spine = bezier(BRUSH_SPINE, t.ravel()).reshape(*t.shape, 3)
    return spine + xyz(cos(angle), sin(angle), 0) @ turn(10, 14, 0) * radius[..., None], parting


def tuft():
    t = np.linspace(0, 1, 13)[:, None] * np.ones(20)
    grid, parting = _bristles(t)
    colour = mix(blend("peach", "cream", ease(0.1, 0.7, t)), blend("honey", "peach", 0.3), parting * 0.3 + ease(0.2, 0, t) * 0.5)
    return [Patch(closed(grid), "TailFur", {"brush": 1}, closed(colour))]


def brush_paint():
    """The teal dip, a cap of its own so that it can shrink away when the game gives the tuft another colour."""
    edge = 0.44 - 0.06 * cos(BRUSH_LOCKS * around(30) + 1.1)
    rise = np.array([0, 0.03, 0.16, 0.32, 0.48, 0.64, 0.82, 0.97, 1])[:, None]
    swell = np.array([-0.004, 0.007, 0.008, 0.008, 0.008, 0.007, 0.007, 0.007, 0])[:, None]
    grid, _ = _bristles(edge + (1.02 - edge) * rise.clip(0, 1) * 0.98, swell)
    grid[-1] = BRUSH_SPINE[-1] + (0.006, 0, 0.008)
    return [Patch(closed(grid), "Gloss", colour=blend("teal", "aqua", ease(0.25, 1.1, rise) * 0.8))]


def _feather(curve, bones, width, facing=(0, 1, -0.15)):
    """A soft vane whose edge is cut into barbs that sweep towards the tip."""
    barbed = (np.arange(BARBS)[:, None] + [0.02, 0.15, 0.4, 0.7, 0.97]).ravel() / BARBS
    t = np.concatenate([[0, 0.14], 0.26 + 0.51 * barbed, [0.775, 0.81, 0.86, 0.91, 0.955, 0.985, 1]])
    fullness = np.concatenate([[1, 1], np.tile([0.74, 0.92, 1.03, 1.08, 1.04], BARBS), [0.74, 0.95, 1, 1, 1, 1, 1]])
    girth = width * sin(pi * t ** 1.45).clip(0) ** 0.66 + 0.016 * (1 - t)
    across = cos(around(8))
    path = bezier(curve, t)
    edge = abs(across) ** 4
    smooth = tube(path, girth, 8, 0.55, facing)
    grid = tube(path, girth[:, None] * (1 + (fullness[:, None] - 1) * edge), 8, 0.55, facing)
    sweep = unit(np.gradient(path, axis=0))[:, None] * (girth[:, None] * edge * (fullness[:, None] - 0.74) * 0.9)[..., None]
    cup = np.multiply.outer(girth[:, None] * across ** 2 * 0.25, facing)
    weights = chain_weights(bones, t[:, None] - 0.25)
    points = closed(grid + sweep + cup)
    return Patch(points, "Fur", weights, normals=smooth_normals(closed(smooth + cup)), flat=unrolled(closed(smooth)) * 1.2,
                 paint=coat.feather)


def plume():
    patches = [_feather(skeleton.FEATHERS[name], skeleton.feather_bones(name), width)
               for name, width in FEATHER_WIDTHS.items()]
    return [*patches, _feather(BACK_FEATHER, {"plume": 0.0, "feather_mid": 1.2}, 0.075, (0, 0.7, -0.7))]


def figure():
    patches = [_torso(), *_tail()]
    for side, suffix in SIDES:
        patches += [*_arm(side, suffix), *_leg(side, suffix), _ear(side, suffix)]
    return patches
