"""Where Plumo's joints are. No bone is turned at rest, so poses read in model axes: "_l" is +X, on screen right."""
import numpy as np

from kit.maths import bezier, ease

SIDES = ((1, "l"), (-1, "r"))

SHOULDER = np.array([0.27, -0.05, 0.5])
HAND = np.array([0.585, -0.1, 0.45])
HIP = np.array([0.18, 0.0, 0.25])
ANKLE = np.array([0.195, -0.02, 0.07])
EAR = np.array([0.36, -0.02, 1.11])
PLUME = np.array([0.0, -0.06, 1.27])
MOUTH = np.array([0.0, -0.47, 0.69])

# Control points of Bezier curves.
TAIL = np.array([(0, 0.3, 0.27), (0.05, 0.68, 0.17), (0.57, 0.54, 0.07), (0.68, 0.4, 0.35)])
FEATHERS = {
    "feather_mid": np.array([PLUME, (-0.03, -0.1, 1.42), (-0.11, -0.06, 1.7), (0.12, -0.16, 1.72)]),
    "feather_l": np.array([PLUME, (0.03, -0.03, 1.4), (0.19, 0.08, 1.64), (0.38, 0.12, 1.43)]),
    "feather_r": np.array([PLUME, (-0.05, -0.03, 1.41), (-0.2, 0.08, 1.67), (-0.39, 0.1, 1.48)]),
}

# Chains: how far along its curve each bone sits.
TAIL_BONES = {"tail_1": 0.0, "tail_2": 0.25, "tail_3": 0.5, "tail_4": 0.75, "brush": 1.0}
FEATHER_BEND = 0.5


def mirrored(point, side):
    """A point of the left side, on the side whose sign is `side`."""
    return np.asarray(point, float) * (side, 1, 1)


def arm_bones(suffix):
    return {f"arm_{suffix}": 0.0, f"forearm_{suffix}": 0.5, f"hand_{suffix}": 1.0}


def leg_bones(suffix):
    return {f"leg_{suffix}": 0.0, f"foot_{suffix}": 1.0}


def feather_bones(name):
    return {name: 0.0, f"{name}_tip": FEATHER_BEND}


def chain_weights(bones, along):
    """Skin weights for points `along` a chain, passing evenly from each bone to the next."""
    stops = list(bones.values())
    return {bone: np.interp(along, stops, np.eye(len(stops))[index]) for index, bone in enumerate(bones)}


def torso_weights(points):
    x, y, z = np.moveaxis(points, -1, 0)
    belly = ease(1.25, 0.3, np.hypot(x / 0.36, (z - 0.33) / 0.22)) * ease(0, -0.25, y)
    chest = ease(0.24, 0.56, z)
    return {"belly": belly, "chest": chest * (1 - belly), "hips": (1 - chest) * (1 - belly)}


def _chain(parent, bones, curve):
    places = bezier(curve, np.array(list(bones.values())))
    return dict(zip(bones, zip([parent, *bones], places)))


def _bones():
    bones = {
        "root": (None, (0, 0, 0)),
        "hips": ("root", (0, 0, 0.24)),
        "belly": ("hips", (0, -0.05, 0.33)),
        "chest": ("hips", (0, 0, 0.38)),
        "head": ("chest", (0, -0.02, 0.62)),
        "plume": ("head", PLUME),
    }
    for name, curve in FEATHERS.items():
        bones |= _chain("plume", feather_bones(name), curve)
    bones |= _chain("hips", TAIL_BONES, TAIL)
    for side, suffix in SIDES:
        bones[f"ear_{suffix}"] = ("head", mirrored(EAR, side))
        bones |= _chain("chest", arm_bones(suffix), mirrored([SHOULDER, HAND], side))
        bones |= _chain("hips", leg_bones(suffix), mirrored([HIP, ANKLE], side))
    return {name: (parent, np.array(place, float)) for name, (parent, place) in bones.items()}


# Name: (parent, place in the model). Parents come first.
BONES = _bones()


def _anchors():
    def shape(collider, size, **extras):
        return {"scale": size, "extras": {"collider": collider, **extras}}

    anchors = [
        ("socket_hat", "head", (0, 0, 1.24), {}),
        ("socket_glasses", "head", (0, -0.4, 0.955), {}),
        ("socket_scarf", "chest", (0, 0, 0.6), {}),
        ("eyesPos", "head", (0, -0.4, 0.955), {}),
        ("Head", "head", (0, -0.02, 0.95), shape("sphere", 0.92)),
        ("Mouth", "head", (0, -0.2, 0.74), shape("sphere", 0.66, tag="Mouth")),
        ("Body", "hips", (0, -0.05, 0.39), shape("sphere", 0.66)),
    ]
    for side, suffix in SIDES:
        anchors += [
            (f"socket_hand_{suffix}", f"hand_{suffix}", mirrored(HAND, side), {}),
            ("Arms", f"hand_{suffix}", mirrored(HAND - (0.03, 0, 0), side), shape("sphere", 0.36)),
            ("Legs", f"foot_{suffix}", mirrored((0.2, -0.12, 0.06), side), shape("box", (0.38, 0.5, 0.26))),
        ]
    return anchors


# Empty nodes that ride on the bones: (name, bone, place in the model, settings).
ANCHORS = _anchors()
