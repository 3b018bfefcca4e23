"""A piece of clothing: the kit's forms, collected as patches that are weighted like the fur beneath them."""
from contextlib import contextmanager

import numpy as np

from kit.maths import ease, unit
from kit.mesh import Mesh
from models.pet import skeleton
from models.pet.clay import TORSO
from models.pet.patch import Patch, closed
from models.pet.skeleton import ANKLE, HAND, HIP, SHOULDER, SIDES

ARM_LENGTH = np.linalg.norm(HAND - SHOULDER)
ARM_DIRECTION = unit(HAND - SHOULDER)
LIMB_BONE_REACH = 1.1  # As in the fur: a limb's last bone takes over a little before its joint.

# Where the paws land when they drum on the belly, and how much nearer the fur the cloth lies there. It is not pressed
# below the top of the hems, which keep their line.
DRUMMED, DRUMMED_PRESS, DRUMMED_ABOVE = np.array([0.16, 0.34]), 0.75, (0.27, 0.33)


def _pressed(points):
    """Brings the cloth on the belly nearer the fur where the paws drum, every layer by the same share, so that what
    lies under something else stays under it."""
    x, y, z = np.moveaxis(points, -1, 0)
    near = ease(0.2, 0.08, np.hypot(abs(x) - DRUMMED[0], z - DRUMMED[1])) * ease(-0.1, -0.25, y) * ease(*DRUMMED_ABOVE, z)
    above = TORSO.distance(points).clip(0)
    return points - TORSO.normals(points) * (above * near * DRUMMED_PRESS)[..., None]


def _weights(part, points):
    if part == "head":
        return {"head": 1}
    if part == "torso":
        return skeleton.torso_weights(points)
    side, suffix = SIDES[0] if points[..., 0].mean() > 0 else SIDES[1]
    if part == "arm":
        along = (skeleton.mirrored(points, side) - SHOULDER) @ ARM_DIRECTION / ARM_LENGTH
        return skeleton.chain_weights(skeleton.arm_bones(suffix), along * LIMB_BONE_REACH)
    if part == "leg":
        along = (HIP[2] - points[..., 2]) / (HIP[2] - ANKLE[2])
        return skeleton.chain_weights(skeleton.leg_bones(suffix), along * LIMB_BONE_REACH)
    return {f"{part}_{suffix}": 1}


class Garment(Mesh):
    """`hides` holds the regions of fur (see masks.py) that are not drawn while the piece is worn."""

    def __init__(self):
        super().__init__()
        self.patches, self.hides = [], set()
        self.material = "Cloth"
        self._part = "torso"

    @contextmanager
    def on(self, part, position=(0, 0, 0), rot=(0, 0, 0), scale=1):
        """Like `at`, and what is added moves with "head", "torso", "arm", "leg", "foot" or "ear"."""
        outer, self._part = self._part, part
        with self.at(position, rot, scale):
            yield self
        self._part = outer

    def on_both(self, part):
        """Loop over this to add what is modelled on the left to both sides."""
        for side, _ in SIDES:
            with self.on(part, scale=(side, 1, 1)):
                yield side

    def add(self, points, colour, wrap=True):
        grid = self.locate(closed(points) if wrap else points)
        if self._part == "torso":
            grid = _pressed(grid)
        if np.linalg.det(self._basis) < 0:
            grid = grid[:, ::-1]
        self.patches.append(Patch(grid, self.material, _weights(self._part, grid), colour))

    def stripes(self, grid, colours, rings=1):
        """A grid in bands of `rings` faces, which take the colours in turn."""
        for band, start in enumerate(range(0, len(grid) - 1, rings)):
            self.add(grid[start:start + rings + 1], colours[band % len(colours)])

    def piping(self, loop, radius, colour):
        """A cord along a closed loop of points."""
        along = unit(np.roll(loop, -1, 0) - np.roll(loop, 1, 0))
        outward = unit(loop - loop.mean(0))
        across = unit(np.cross(along, outward))
        angle = np.linspace(-np.pi, np.pi, 7)[:, None, None]
        self.add(loop + radius * (np.cross(across, along) * np.cos(angle) - across * np.sin(angle)), colour)
