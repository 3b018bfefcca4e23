"""The animator's toolkit: a clip is key poses, with shakes, hops and blinks added on top.

A pose is a dictionary of dials. Places are metres and turns are degrees about (X, Y, Z): +X bows forward, +Y leans to
screen right, +Z faces screen right. Dials that end in "_l" or "_r" are written as for the left side, so +X is outwards;
"hands", "feet", "toes", "wrists" and "ears" set both sides.
"""
import numpy as np
from scipy.interpolate import PchipInterpolator

from kit.maths import ease
from models.pet.eyes import BROWS, GAZES, LIDS
from models.pet.face import MOUTHS
from models.pet.props import PROPS

RATE = 30
ZERO = (0, 0, 0)
BREATH_SECONDS = 2.6

PAIRS = {
    "hands": ("hand", (0.51, -0.15, 0.345)),  # Where the paw is. It slides over the tummy or the face, never into them.
    "wrists": ("wrist", 0),  # The arm's twist.
    "feet": ("foot", ZERO),  # How far the foot is from its place.
    "toes": ("toe", ZERO),  # The foot's turn.
    "ears": ("ear", 0),  # -1 pricked up, 1 drooping.
}

STANCE = {
    "move": ZERO, "turn": ZERO, "squash": 0,  # All of Plumo. Squash above 0 flattens, below 0 stretches.
    "shift": ZERO, "hips": ZERO,  # The hips move and turn over planted feet.
    "chest": ZERO, "belly": 0, "breath": 0,
    "head": ZERO, "head_squash": 0,
    "plume": ZERO, "wilt": 0,  # -1 standing on end, 1 wilted.
    "brush": (0.75, 0.4, 0.42), "brush_turn": ZERO,  # Where the tail ends, and how the brush points.
    **{f"{name}_{suffix}": value for name, value in PAIRS.values() for suffix in "lr"},
    **{name: 0 for name in (*MOUTHS, *LIDS, *GAZES, *BROWS)},
    **{name: prop.shown for name, prop in PROPS.items()},
}

CLIPS = []


def _dials(poses, dials):
    merged = {}
    for pose in (*poses, dials):
        for name, value in pose.items():
            names = [f"{PAIRS[name][0]}_{suffix}" for suffix in "lr"] if name in PAIRS else [name]
            merged |= dict.fromkeys(names, value)
    unknown = merged.keys() - STANCE.keys()
    if unknown:
        raise KeyError(f"no such dials: {sorted(unknown)}")
    return merged


def pose(*poses, **dials):
    """Poses laid over each other. Naming a mouth, or lids, lets go of the one beneath."""
    result = {}
    for layer in (*poses, dials):
        layer = _dials([layer], {})
        for group in (MOUTHS, LIDS):
            if layer.keys() & group.keys():
                result |= dict.fromkeys(group, 0)
        result |= layer
    return result


class Clip:
    """Starts in the pose `start` and ends in `end`; both are the stance unless given. Times are seconds."""

    def __init__(self, name, seconds, loop=None, start=None, end=None):
        """`loop` is the pose that a looping clip starts and ends in."""
        self.name, self.loops = name, loop is not None
        self.times = np.arange(round(seconds * RATE) + 1) / RATE
        self.seconds = self.times[-1]
        self.beats = []
        self._keys = [(0, pose(STANCE, loop or start or {}))]
        self._end = pose(STANCE, loop or end or {})
        self._layers = []

    def key(self, time, *poses, **dials):
        """A whole new pose: what it does not name goes back to the stance."""
        self._keys.append((time, pose(STANCE, *poses, dials)))

    def then(self, time, *poses, **dials):
        """The last pose with some changes, or held if there are none."""
        self._keys.append((time, pose(self._keys[-1][1], *poses, dials)))

    def end(self, **dials):
        """Changes the last pose; for instance, a whole turn need not be unwound."""
        self._end = pose(self._end, dials)

    def add(self, curve, **dials):
        """Adds `curve`, one number for each frame, times each dial."""
        self._layers.append((curve, _dials([], dials)))

    def pulse(self, peak, seconds, **dials):
        """There and back, at its fullest at `peak`."""
        self.add(ease(seconds / 2, 0, abs(self.times - peak)), **dials)

    def between(self, start, end, **dials):
        """On quickly at `start`, and off again by `end`."""
        self.add(ease(start, start + 0.16, self.times) * ease(end, end - 0.14, self.times), **dials)

    def shake(self, start, end, cycles, phase=0.0, **dials):
        """Swings to and fro; a `phase` of 0.25 makes circles together with a shake that has none."""
        fade = min(0.15, (end - start) / 4)
        envelope = ease(start, start + fade, self.times) * ease(end, end - fade, self.times)
        self.add(envelope * np.sin(2 * np.pi * (cycles * (self.times - start) / (end - start) + phase)), **dials)

    def sway(self, cycles, phase=0.0, **dials):
        """Swings all through the clip."""
        self.add(np.sin(2 * np.pi * (cycles * self.times / self.seconds + phase)), **dials)

    def hop(self, start, end, height):
        """Crouches, flies from `start` to `end` and lands softly."""
        flight = ((self.times - start) / (end - start)).clip(0, 1)
        force = min(1.0, 0.3 + height * 1.6)
        self.add(4 * flight * (1 - flight), move=(0, 0, height), toes=(30 * force, 0, 0))
        self.pulse(start - 0.07, 0.22, squash=0.13 * force)
        self.pulse(start + 0.07, 0.22, squash=-0.15 * force)
        self.pulse(end - 0.05, 0.14, squash=-0.08 * force)
        self.pulse(end + 0.06, 0.2, squash=0.2 * force, belly=0.1 * force)

    def walk(self, start, end, steps, stride=0.13, waddle=7):
        """Legs, arms and waddle, with a beat for each step. The keys do the travelling."""
        cycles = steps / 2
        self.shake(start, end, cycles, 0.25, foot_l=(0, stride, 0), foot_r=(0, -stride, 0), toe_l=(20, 0, 0),
                   toe_r=(-20, 0, 0), hand_l=(0, -stride * 0.6, 0), hand_r=(0, stride * 0.6, 0), hips=(0, 0, waddle))
        self.shake(start, end, cycles, turn=(0, -waddle, 0), head=(0, waddle * 0.6, 0), brush=(0.06, 0, 0))
        swing = np.sin(np.pi * steps * ((self.times - start) / (end - start)).clip(0, 1))
        self.add(swing.clip(0), foot_l=(0, 0, 0.07))
        self.add((-swing).clip(0), foot_r=(0, 0, 0.07))
        self.add(abs(swing), move=(0, 0, 0.035), squash=-0.03)
        self.beat("step", *np.linspace(start, end, steps + 1)[1:])

    def blink(self, *times, seconds=0.26):
        for time in times:
            self.pulse(round(time * RATE) / RATE, seconds, shut=1, head_squash=0.012)

    def beat(self, sound, *times):
        """Marks the moments that want a sound."""
        self.beats += [{"time": round(float(time), 3), "name": sound} for time in times]

    def frames(self):
        """{dial: its value at every frame}."""
        times, poses = zip(*self._keys, (self.seconds, self._end))
        # The poses are repeated beyond both ends, so that the clip eases out of one and into the other.
        times, poses = (-1, *times, self.seconds + 1), (poses[0], *poses, poses[-1])
        dials = {name: PchipInterpolator(times, [pose[name] for pose in poses])(self.times) for name in STANCE}
        breaths = max(1, round(self.seconds / BREATH_SECONDS))
        dials["breath"] += np.sin(2 * np.pi * breaths * self.times / self.seconds)
        for curve, amounts in self._layers:
            if not self.loops:
                curve = curve * ease(0, 0.08, self.times) * ease(self.seconds, self.seconds - 0.08, self.times)
            for name, amount in amounts.items():
                dials[name] += np.multiply.outer(curve, amount)
        return dials


def clip(seconds, name=None, **settings):
    """Makes a clip from the function that acts it out, named after that function unless given a name."""
    def register(act):
        CLIPS.append(Clip(name or act.__name__, seconds, **settings))
        act(CLIPS[-1])
        return act
    return register
