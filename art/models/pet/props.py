"""Small things that pop up for a clip. Each is a node whose scale is the dial of the same name."""
from dataclasses import dataclass
from itertools import cycle
from typing import Callable, Optional

import numpy as np

from kit.maths import around, bezier, ease, turn, xyz
from kit.palette import blend
from kit.shapes import lathe, rounded_box, tube
from models.pet import guitar, signs
from models.pet.body import BRUSH_SPINE, brush_paint
from models.pet.face import on_face
from models.pet.patch import Patch, closed
from models.pet.skeleton import MOUTH

EASEL = np.array([1.12, 0.1, 0])
FLICK = np.array([0.7, -0.4, 0.95])
PAINTS = ("coral", "butter", "teal", "sky")


@dataclass(frozen=True)
class Prop:
    bone: Optional[str]  # None stands on the floor, whatever Plumo does.
    pivot: np.ndarray
    patches: Callable
    shown: int = 0


def _solid(grid, colour):
    return Patch(closed(grid), "Gloss", colour=colour)


def _trumpet():
    horn = lathe([(0, -0.02), (0.036, -0.02), (0.036, 0.02), (0.022, 0.04), (0.026, 0.2), (0.045, 0.3), (0.085, 0.37),
                  (0.14, 0.4)], 14)
    bell = lathe([(0.14, 0.4), (0.152, 0.415), (0.138, 0.428), (0.07, 0.39), (0, 0.3)], 14)
    parts = [(horn, "butter"), (bell, blend("coral", "berry", np.array([0, 0, 0, 0.3, 1]))[:, None])]
    for height, colour in ((0.1, "teal"), (0.155, "coral"), (0.21, "sky")):
        valve = lathe([(0.011, 0), (0.011, 0.055), (0.023, 0.058), (0.02, 0.075), (0, 0.078)], 6)
        parts.append((valve @ turn(-90, 0, 0) + (0, 0, height), colour))
    return [_solid(grid @ turn(96, 0, 0) + MOUTH + (0, 0, 0.025), colour) for grid, colour in parts]


def _easel():
    lean = turn(-10, 0, 0)
    parts = [(rounded_box((0.56, 0.04, 0.52), 0.02, 1) + (0, -0.04, 0.72), "white"),
             (rounded_box((0.62, 0.04, 0.58), 0.02, 1) + (0, -0.025, 0.72), "teal"),
             (rounded_box((0.64, 0.11, 0.045), 0.02, 1) + (0, -0.05, 0.44), "wood")]
    for foot in ((0.25, 0, 0), (-0.25, 0, 0), (0, 0.4, 0.07)):
        path = bezier([foot, (foot[0] * 0.3, 0.02, 1.08)], np.array([0, 0.98, 1]))
        parts.append((tube(path, np.array([0.028, 0.026, 0]), 6), "oak"))
    return [_solid(grid @ lean @ turn(0, 0, -28) + EASEL, colour) for grid, colour in parts]


def _daub():
    """The first swirl of the picture."""
    t = np.linspace(0, 1, 22)
    angle, radius = t * 11, 0.02 + 0.17 * t
    path = np.c_[radius * np.cos(angle), np.full_like(t, -0.062), 0.72 + radius * np.sin(angle)]
    stroke = tube(path, 0.027 * np.sin(np.pi * t).clip(0) ** 0.3, 4, 0.3, (0, 1, 0))
    return [_solid(stroke @ turn(-10, 0, 0) @ turn(0, 0, -28) + EASEL, blend("butter", "blush", t[:, None]))]


def _drop(place):
    grid = lathe([(0, -0.04), (0.022, -0.033), (0.034, -0.01), (0.026, 0.018), (0.01, 0.045), (0, 0.07)], 8)
    return _solid(grid * (1.1, 0.7, 1.1) + place, blend("sky", "white", ease(-0.02, 0.1, closed(grid)[..., 2])))


def _splash():
    """Drops of paint in front of the brush: scaling them up from it flings them at the viewer."""
    angle = around(7) * 2 + 0.4
    spread = np.linspace(0.1, 0.6, 7)
    places = xyz(0.3 + 1.7 * spread * np.cos(angle), -2.2 + spread, 1.25 + 1.2 * spread * np.sin(angle))
    along = np.array([0.72, 0.8, 0.88, 0.94, 0.98, 1.01, 1.03, 1.036])[:, None]
    girth = np.array([0, 0.12, 0.45, 0.88, 1, 0.85, 0.45, 0])
    return [_solid(tube(FLICK + (place - FLICK) * along, girth * (0.15 - 0.12 * far), 8), colour)
            for place, far, colour in zip(places, spread, cycle(PAINTS))]


SWEAT = on_face(-0.37, 1.05, 0.03)
TEAR = on_face(0.29, 0.79, 0.015)

PROPS = {
    "brush_paint": Prop("brush", BRUSH_SPINE[1], brush_paint, shown=1),
    "trumpet": Prop("head", MOUTH, _trumpet),
    "guitar": Prop("chest", guitar.PLACE, guitar.guitar),
    "easel": Prop(None, EASEL, _easel),
    "daub": Prop(None, np.array([0, -0.062, 0.72]) @ turn(-10, 0, 0) @ turn(0, 0, -28) + EASEL, _daub),
    "splash": Prop(None, FLICK, _splash),
    "wish_food": Prop(None, signs.WISH_SOURCE, signs.wish_for_food),
    "wish_sleep": Prop(None, signs.WISH_SOURCE, signs.wish_for_sleep),
    "wish_toilet": Prop(None, signs.WISH_SOURCE, signs.wish_for_toilet),
    "stink": Prop(None, np.array([0, -0.1, 0.5]), signs.stink),
    "sweat": Prop("head", SWEAT, lambda: [_drop(SWEAT)]),
    "tear": Prop("head", TEAR + (0, 0, 0.06), lambda: [_drop(TEAR)]),
}
