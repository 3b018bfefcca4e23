"""Where a room is seen from."""
from dataclasses import dataclass

from kit import nodes

FORWARD_YAW = 180  # The game's yaw for a camera that looks along Blender's +Y.


@dataclass(frozen=True)
class View:
    """A camera at `at` looking along +Y. Angles are degrees; tilt is downwards."""
    at: tuple
    tilt: float
    fov: int  # Horizontal. The game adds 10 on screens wider than 1.8.
    turn: float = 0  # How far the player can turn it to either side.
    nod: float = 0  # How far the player can tilt it either way.

    def add_anchor(self):
        return nodes.empty("cameraAnchor", self.at, (self.tilt, 0, FORWARD_YAW), horizontalFov=self.fov,
                           minYaw=FORWARD_YAW - self.turn, maxYaw=FORWARD_YAW + self.turn,
                           minTilt=self.tilt - self.nod, maxTilt=self.tilt + self.nod)
