"""Cuts that follow Plumo's body. A `lift` is how far above the fur the cloth lies, in metres."""
import numpy as np

from kit import outlines
from kit.maths import around, ease, mix, xyz
from kit.shapes import blob, tube
from models.clothes.garment import ARM_DIRECTION, ARM_LENGTH
from models.pet.clay import TORSO
from models.pet.skeleton import ANKLE, HIP, SHOULDER

# Layers, so that any trousers go under any top and any top under any neckwear.
TROUSERS, TOP, NECKWEAR = 0.014, 0.03, 0.056
CROTCH, WAIST, HEM, COLLAR, NECK = 0.088, 0.31, 0.27, 0.55, 0.64

# Where the tail leaves the back, with room to sway: cloth ends below and above it, and gives way this far either side.
TAIL_BELOW, TAIL_ABOVE, TAIL_GAP = 0.15, 0.37, np.radians(25)

ARM_ALONG = (-0.3, -0.2, 0, 0.15, 0.3, 0.45, 0.6, 0.75, 0.88, 1, 1.11, 1.2, 1.26, 1.285)
ARM_RADIUS = (0, 0.075, 0.108, 0.105, 0.097, 0.089, 0.084, 0.085, 0.092, 0.096, 0.088, 0.066, 0.036, 0)


def _lifted(points, lift):
    return points + TORSO.normals(points) * np.asarray(lift)[..., None]


def girth(height, lift, n=32):
    """The loop round the torso at a height, or a grid of loops for a column of heights.

    `n` is a count of evenly spaced angles, or the angles themselves; `height` may give one to each.
    """
    angles = around(n) if np.isscalar(n) else n
    return _lifted(TORSO.surface(xyz(0, 0, height), xyz(np.cos(angles), np.sin(angles), 0)), lift)


def off_the_back(angle):
    """How far an angle round the torso is from the middle of the back, either way, in radians."""
    return np.angle(np.exp(1j * (angle - np.pi / 2)))


# Angles round the torso for a cut that gives way to the tail: those of `girth`, and three times as many at the back.
ROUND_THE_TAIL = np.sort(np.r_[around(32)[abs(off_the_back(around(32))) > TAIL_GAP],
                               np.pi / 2 + np.linspace(-TAIL_GAP, TAIL_GAP, 15)])


def clear_of_tail(height, towards):
    """The heights at `ROUND_THE_TAIL` of a hem that curves from `height` to `towards` in the middle of the back."""
    return height + (towards - height) * ease(TAIL_GAP, TAIL_GAP * 0.35, abs(off_the_back(ROUND_THE_TAIL)))


def bodice(bottoms, top, lift, rings=10):
    """From a hem at `ROUND_THE_TAIL` up to `top`."""
    return girth(np.linspace(bottoms, top, rings + 1), lift, ROUND_THE_TAIL)


def on_front(x, z, lift):
    """The point of the tummy that is seen at (x, z) from straight ahead."""
    return _lifted(TORSO.surface(xyz(x, 0, z), np.array([0, -1, 0])), lift)


def applique(garment, x, z, outline, colour, lift):
    """A padded shape from kit.outlines, sewn on to the front of cloth that lies at `lift`."""
    across, up = outline
    if np.sum(across * np.roll(up, -1) - up * np.roll(across, -1)) < 0:
        across, up = across[::-1], up[::-1]
    size = np.array([1, 0.96, 0.66, 0.33, 0])[:, None]
    padding = np.array([-0.004, 0.008, 0.01, 0.01, 0.01])[:, None]
    garment.add(on_front(x + size * across, z + size * up, lift + padding), colour)


def button(garment, x, z, colour, lift, radius=0.022):
    garment.ball(on_front(x, z, lift), radius, colour, n=10)


def top(garment, colours, trim, hem=HEM):
    """Its hem arches over the tail."""
    hems = clear_of_tail(hem, TAIL_ABOVE)
    garment.stripes(bodice(hems, NECK, TOP), colours, 1 if len(colours) > 1 else 10)
    garment.piping(girth(hems, TOP - 0.006, ROUND_THE_TAIL), 0.018, trim)
    garment.hides.add("tummy")


def arm_tube(along, lift):
    path = SHOULDER + ARM_DIRECTION * ARM_LENGTH * along[:, None]
    return tube(path, np.interp(along, ARM_ALONG, ARM_RADIUS) + lift, 14, 0.92, (0, 1, 0))


def sleeves(garment, length, colour, cuff):
    """`length` runs from 0 at the shoulder to 1 in the middle of the paw."""
    grid = arm_tube(np.array([along for along in ARM_ALONG if along < length] + [length]), 0.016)
    for _ in garment.on_both("arm"):
        garment.add(grid, colour)
        garment.piping(grid[-1], 0.019, cuff)


def mitts(garment, colour, cuff):
    grid = arm_tube(np.array([along for along in ARM_ALONG if along > 0.7]), 0.016)
    grid[-1] = grid[-1].mean(0) + ARM_DIRECTION * 0.01
    for _ in garment.on_both("arm"):
        garment.add(grid, colour)
        garment.ball((0.573, -0.122, 0.53), (0.05, 0.05, 0.064), colour, (12, -8, 0))
        garment.piping(grid[0], 0.032, cuff)
    garment.hides.add("paws")


def waistline(waist, lift):
    """The top of trousers, which dips under the tail."""
    return girth(clear_of_tail(waist, TAIL_BELOW), lift, ROUND_THE_TAIL)


def trousers(garment, colour, cuff, waist=WAIST):
    heights = CROTCH + (clear_of_tail(waist, TAIL_BELOW) - CROTCH) * np.linspace(0, 1, 11)[:, None] ** 1.7
    garment.add(girth(heights, TROUSERS, ROUND_THE_TAIL), colour)
    legs = tube(mix(HIP, ANKLE, [0.62, 0.3, 0, -0.3]), [0.142, 0.158, 0.158, 0.09], 16, front=(0, 1, 0))
    for _ in garment.on_both("leg"):
        garment.add(legs, colour)
        garment.piping(legs[0], 0.018, cuff)


def boots(garment, colour, trim):
    shaft = tube(mix(HIP, ANKLE, [1.1, 0.85, 0.6, 0.4]), [0.125, 0.14, 0.154, 0.166], 16, front=(0, 1, 0))
    foot = blob((0.21, -0.085, 0.08), (0.155, 0.215, 0.085), (0, 0, 14), 20, 0.75)
    for _ in garment.on_both("foot"):
        garment.add(foot, colour)
        garment.piping(foot[3], 0.022, trim)
    for _ in garment.on_both("leg"):
        garment.add(shaft, colour)
        garment.piping(shaft[-1], 0.018, trim)
    garment.hides.add("feet")


def flower(garment, at, rot, colour, radius=0.07):
    """It faces -Y before it is turned."""
    with garment.at(at, rot):
        garment.badge((0, 0, 0), outlines.star(radius, 5, 0.36, 4), colour, 0.025)
        garment.ball((0, -0.025, 0), radius * 0.32, "orange" if colour == "butter" else "butter", n=8)
