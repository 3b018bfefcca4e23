"""Turns a clip's dials into bone motion and morph weights, and adds the follow-through."""
from dataclasses import dataclass

import numpy as np
from scipy.spatial.transform import Rotation

from kit.maths import ease, mix, unit, xyz
from models.pet import skeleton
from models.pet.acting import RATE
from models.pet.clay import HEAD, TORSO
from models.pet.eyes import BROWS, GAZES, LIDS
from models.pet.face import MOUTHS
from models.pet.skeleton import ANKLE, BONES, EAR, FEATHERS, HAND, HIP, PLUME, SHOULDER, SIDES, TAIL, mirrored

TUMBLE_CENTRE = np.array([0, 0, 0.55])
PAW_CLEARANCE = 0.06
SPRING_STEPS = 6
SNAP = 10
WILT_LIMIT = 0.85  # Any further and the feathers sink into the head.


@dataclass
class Motion:
    """Where a bone is and how it is turned at every frame, relative to the root."""

    rest: np.ndarray
    place: np.ndarray
    turn: Rotation

    def carry(self, points):
        """Where points of the resting model go with this bone."""
        return self.place + self.turn.apply(points - self.rest)

    def uncarry(self, points):
        return self.rest + self.turn.inv().apply(points - self.place)


def _euler(degrees, side=1):
    return Rotation.from_euler("xyz", degrees * (1, side, side), degrees=True)


def _squashed(amount):
    """A scale that keeps the volume."""
    width = (1 - amount) ** -0.5
    return xyz(width, width, 1 - amount)


def _swing(start, end):
    """The smallest turns from one direction to another."""
    start, end = unit(start), unit(end)
    return Rotation.from_quat(np.c_[np.cross(start, end), 1 + 1e-6 + (start * end).sum(-1)])


def _on_curve(controls, t):
    """The point and the direction of a Bezier curve whose control points may move."""
    while len(controls) > 2:
        controls = [a + (b - a) * t for a, b in zip(controls, controls[1:])]
    return controls[0] + (controls[1] - controls[0]) * t, controls[1] - controls[0]


def _snapped(lids):
    """Half-way to a closed expression looks sly, so the eyes switch to and from those within a frame or two."""
    closed = ("joy", "wink", "squeeze")
    is_open = (1 - sum(lids[name] for name in closed)).clip(0)
    total = is_open ** SNAP + sum(lids[name] ** SNAP for name in closed)
    return {name: weight ** SNAP / total if name in closed else weight * is_open ** (SNAP - 1) / total
            for name, weight in lids.items()}


class Performance:
    """One clip, solved. `tracks()` and the weights have one row for each frame."""

    def __init__(self, clip):
        self._clip, self.dials = clip, clip.frames()
        self._count = len(clip.times)
        self._motions, self._scales = {}, {}
        self._place_root()
        self._pose_spine()
        self._pose_tail()
        self._pose_plume()
        for side, suffix in SIDES:
            self._pose_arm(side, suffix)
            self._pose_leg(side, suffix)
            self._pose_ear(side, suffix)

    def tracks(self):
        """{(bone, path): values} for whatever leaves its rest."""
        tracks = {}
        for bone, (parent, rest) in BONES.items():
            if parent is None:
                offset, rest_offset, turn = self._root_place, rest, self._root_turn
            else:
                above, motion = self._motions[parent], self._motions[bone]
                offset, rest_offset = above.uncarry(motion.place) - above.rest, rest - above.rest
                turn = above.turn.inv() * motion.turn
            quaternions = turn.as_quat()
            flips = np.r_[quaternions[0, 3], (quaternions[1:] * quaternions[:-1]).sum(1)] < 0
            quaternions *= np.where(flips, -1, 1).cumprod()[:, None]
            for path, values, at_rest in (("translation", offset, rest_offset), ("rotation", quaternions, (0, 0, 0, 1)),
                                          ("scale", self._scales.get(bone, 1), 1)):
                if np.max(abs(values - np.array(at_rest))) > 5e-4:
                    tracks[bone, path] = values
        return tracks

    def mouth_weights(self):
        weights = np.stack([self.dials[name] for name in MOUTHS], -1).clip(0)
        return weights / weights.sum(1, keepdims=True).clip(1)

    def eye_weights(self):
        """Shutting passes through half shut, and overrules the other lids, so that a blink suits any face."""
        shut = self.dials["shut"].clip(0, 1)
        lids = _snapped({name: self.dials[name].clip(0) for name in LIDS if name != "shut"})
        share = (1 - 2 * shut).clip(0) / sum(lids.values()).clip(1)
        lids = {name: weight * share for name, weight in lids.items()}
        lids["half"] += 1 - abs(2 * shut - 1)
        lids["shut"] = (2 * shut - 1).clip(0)
        # A gaze moves the whole eye picture, which must not slide out from under lowered lashes.
        is_open = 1 - lids["shut"] - lids["joy"] - lids["squeeze"] - lids["wink"]
        upright = is_open - lids["half"] - lids["cross"] - 0.85 * lids["sad"] - 0.6 * lids["smile"]
        room = {"gaze_x": is_open - 0.5 * (lids["sad"] + lids["cross"]), "gaze_z": upright}
        gazes = [self.dials[name].clip(-1, 1) * room[name].clip(0) for name in GAZES]
        return np.stack([*(lids[name] for name in LIDS), *gazes, *(self.dials[name] for name in BROWS)], -1)

    def _lag(self, path, hertz, damping):
        """How far a weight on a spring trails behind `path`. It is at rest at both ends of a clip that does not loop."""
        loops, stiffness, step = self._clip.loops, 2 * np.pi * hertz, 1 / (RATE * SPRING_STEPS)
        place, speed, lag = path[0].copy(), np.zeros_like(path[0]), np.zeros_like(path)
        for _ in range(3 if loops else 1):
            for frame in range(1, self._count):
                pull = (path[frame] - path[frame - 1]) * RATE
                for part in range(1, SPRING_STEPS + 1):
                    target = path[frame - 1] + pull * part * step
                    speed += (stiffness ** 2 * (target - place) + 2 * damping * stiffness * (0.6 * pull - speed)) * step
                    place += speed * step
                lag[frame] = place - path[frame]
        if loops:
            lag[0] = lag[-1]
            return lag
        return lag * ease(self._clip.seconds, self._clip.seconds - 0.3, self._clip.times)[:, None]

    def _trail(self, points, hertz, damping, limit):
        """The lag of points (relative to the root) as they move through the room, eased off towards `limit`."""
        in_room = self._root_place + self._root_turn.apply(points * self._scales["root"])
        lag = self._root_turn.inv().apply(self._lag(in_room, hertz, damping))
        return limit * np.tanh(lag / limit)

    def _turn(self, bone, turn, shift=0):
        parent, rest = BONES[bone]
        above = self._motions[parent]
        self._motions[bone] = Motion(rest, above.carry(rest) + shift, above.turn * turn)
        return self._motions[bone]

    def _bend(self, bones, rest_curve, curve, turn, twist=0):
        """Lays a chain along a curve like a rubber hose, stretching if it must."""
        for bone, t in bones.items():
            place, direction = _on_curve(curve, t)
            turn = _swing(turn.apply(_on_curve(rest_curve, t)[1]), direction) * turn
            twisted = Rotation.from_rotvec(unit(direction) * np.radians(twist * t)) * turn
            self._motions[bone] = Motion(BONES[bone][1], place, twisted)

    def _place_root(self):
        dials = self.dials
        self._root_turn = _euler(dials["turn"])
        self._root_place = dials["move"] + TUMBLE_CENTRE - self._root_turn.apply(TUMBLE_CENTRE)
        self._scales["root"] = _squashed(dials["squash"] - 0.011 * dials["breath"])
        self._motions["root"] = Motion(np.zeros(3), np.zeros((self._count, 3)), Rotation.identity(self._count))

    def _pose_spine(self):
        dials = self.dials
        hips = self._turn("hips", _euler(dials["hips"]), dials["shift"])
        jiggle = self._trail(hips.carry(np.array([0, -0.4, 0.33])), 5, 0.25, 0.05)
        self._turn("belly", Rotation.identity(self._count), jiggle * 0.45)
        self._scales["belly"] = 1 + np.outer(dials["belly"] + 0.018 * dials["breath"], (1, 1, 0.7))
        chest = self._turn("chest", _euler(dials["chest"]))
        nod = self._trail(chest.carry(np.array([0, 0, 0.95])), 3.6, 0.5, 0.09)
        heavy = xyz(-nod[:, 1] * 60 - nod[:, 2] * 45, nod[:, 0] * 60, 0)
        angles = dials["head"] + self._lag(dials["head"], 5, 0.5) * 0.6 + heavy
        # A bowed head with an open mouth would bury its jaw in the tummy, so it cranes forward and up.
        jaw = (dials["gape"] + 0.7 * dials["grin"] + 0.6 * dials["teeth"] + 0.5 * dials["tongue"]).clip(0, 1)
        crane = (angles[:, 0] + 5).clip(0) * (0.0008 + 0.003 * jaw)
        self._turn("head", _euler(angles), chest.turn.apply(np.outer(crane, (0, -0.8, 1))))
        self._scales["head"] = _squashed(dials["head_squash"] - nod[:, 2] * 0.5)

    def _pose_arm(self, side, suffix):
        chest, head = self._motions["chest"], self._motions["head"]
        wanted = self.dials[f"hand_{suffix}"]
        by_face = ease(0.55, 0.72, wanted[:, 2]) * ease(0.66, 0.5, wanted[:, 0])
        free = ease(0.35, 0.55, wanted[:, 0])[:, None]
        hand = mix(chest.carry(mirrored(wanted, side)), head.carry(mirrored(wanted, side)), by_face)
        hand = self._clear_of_body(hand + free * self._trail(hand, 4.5, 0.4, 0.07), PAW_CLEARANCE)
        reach = mirrored(chest.uncarry(hand), side) - HAND
        shoulder = chest.carry(mirrored(SHOULDER + reach * (0, 0.3, 0.1), side))
        inwards = (-reach[:, 0]).clip(0, 0.4)
        elbow_out = chest.turn.apply(mirrored(np.outer(inwards, (0.24, 0.02, -0.05)) + reach.clip(0) * (0, 0, -0.1), side))
        middle = (shoulder + hand) / 2
        elbow = 2 * self._clear_of_body(middle + elbow_out, 0.035) - middle
        twist = side * self.dials[f"wrist_{suffix}"][:, None]
        self._bend(skeleton.arm_bones(suffix), mirrored([SHOULDER, HAND], side), [shoulder, elbow, hand], chest.turn, twist)

    def _clear_of_body(self, points, margin):
        chest, head = self._motions["chest"], self._motions["head"]
        for _ in range(2):
            points = chest.carry(TORSO.push_out(chest.uncarry(points), margin + 0.3 * self.dials["belly"].clip(0)))
            points = head.carry(HEAD.push_out(head.uncarry(points), margin))
        return points

    def _pose_leg(self, side, suffix):
        hips, rest = self._motions["hips"], mirrored([HIP, ANKLE], side)
        ankle = rest[1] + mirrored(self.dials[f"foot_{suffix}"], side)
        self._bend(skeleton.leg_bones(suffix), rest, [hips.carry(rest[0]), ankle], hips.turn)
        self._motions[f"foot_{suffix}"].turn = _euler(self.dials[f"toe_{suffix}"], side)

    def _pose_ear(self, side, suffix):
        head = self._motions["head"]
        outwards = mirrored((0.07, 0, 0.12), side)
        lag = head.turn.inv().apply(self._trail(head.carry(mirrored(EAR, side) + outwards), 4.5, 0.25, 0.08))
        droop = _euler(np.outer(self.dials[f"ear_{suffix}"], (16, 34, 0)), side)
        self._turn(f"ear_{suffix}", Rotation.from_rotvec(np.cross(outwards, lag) * 45) * droop)

    def _pose_tail(self):
        hips = self._motions["hips"]
        end = hips.carry(self.dials["brush"])
        lag = self._trail(end, 2.6, 0.35, 0.16)
        end = end + lag * 0.7
        floor = self._root_turn.apply((0, 0, 1))[:, 2] - 1  # Lying down leaves room for the tail beyond the feet.
        end[:, 2] = end[:, 2].clip(floor + 0.1)
        turn = hips.turn * _euler(self.dials["brush_turn"])
        bristles = turn.apply((0.08, -0.05, 0.3))
        turn = Rotation.from_rotvec(np.cross(bristles, self._trail(end + bristles, 3, 0.3, 0.14)) * 9) * turn
        under_brush = end + turn.apply(TAIL[2] - TAIL[3])
        under_brush[:, 2] = under_brush[:, 2].clip(floor + 0.03)
        self._bend(skeleton.TAIL_BONES, TAIL, [hips.carry(TAIL[0]), hips.carry(TAIL[1]), under_brush, end], hips.turn)
        self._motions["brush"].turn = turn

    def _pose_plume(self):
        base = self._turn("plume", Rotation.identity(self._count))
        droop = WILT_LIMIT * np.tanh(self.dials["wilt"] / WILT_LIMIT)
        for index, (name, curve) in enumerate(FEATHERS.items()):
            reach = curve[-1] - PLUME
            falls_to = unit(reach * (1, 1, 0)) if index else np.array([0.6, -0.8, 0])
            wilt = np.cross((0, 0, 1), falls_to) * np.radians(droop)[:, None]
            for bone, hertz, sag in ((name, 3.3, 24), (f"{name}_tip", 2.5, 42)):
                lag = base.turn.inv().apply(self._trail(base.carry(curve[-1]), hertz + 0.25 * index, 0.24, 0.15))
                sway = np.cross(unit(reach), lag) * 2.8 + np.radians(self.dials["plume"]) * 0.6
                self._turn(bone, Rotation.from_rotvec(sway + wilt * sag))
