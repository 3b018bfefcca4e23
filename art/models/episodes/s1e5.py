"""Sweet Dreams. Sleepy stars hop over a little cloud one by one; Plumo counts them with a nod, and nods off."""
import numpy as np

from kit import outlines
from kit.mesh import Mesh
from kit.sound import foley
from models.episodes import film, soundtrack
from models.episodes.props import BEHIND, RIM, fly, glowing, halo_look, sparkle_burst, with_halo
from models.episodes.stage import Stage, key
from models.pet.acting import Clip, pose
from models.pet.clips.poses import BEAM, YAWN
from models.pet.clips.sleeping import ASLEEP, SITTING, TAIL_BESIDE
from models.rooms.sleeping.bed import MATTRESS_TOP

SECONDS = 17
HOPS = (3.0, 5.0, 7.0, 9.4, 11.8)  # When each star is over the cloud.
CLOUD = (1.05, -0.7, MATTRESS_TOP + 0.5)  # Beside Plumo, to the screen's right, so that its face stays clear.
STAR_RADIUS = 0.17
LEAP = 0.45  # How far to each side of the cloud's middle a star's hop begins and ends.
STAR_COLOURS = ("butter", "lamp", "aqua", "blush", "lilac")
AWAKE = pose(SITTING, TAIL_BESIDE, BEAM, hands=(0.4, -0.3, 0.36))
MELODY = """
    E5 G5 D6 - C6 - G5 - | A5 - G5 - E5 - - - | F5 A5 E6 - D6 - A5 - | G5 - - - . . . . |
    E5 G5 D6 - C6 - G5 - | C5 - - - . . . .
"""


def act():
    plumo = Clip("sweet_dreams", SECONDS, start=AWAKE, end=ASLEEP)
    drowsiness = (0, 0.2, 0.4, 0.65, 0.85)
    for count, (hop, sleepy) in enumerate(zip(HOPS, drowsiness)):
        look = pose(AWAKE, half=sleepy, smile=1 - sleepy, grin=0.8 * (1 - sleepy), ears=sleepy, wilt=sleepy * 0.7)
        # Its eyes follow each star over the cloud, which floats to the screen's right.
        plumo.key(hop - 0.7, look, head=(4 + 6 * sleepy, 0, 8), gaze_x=0.3, gaze_z=0.2)
        plumo.key(hop, look, head=(-6 + 8 * sleepy, 0, 20), gaze_x=0.7, gaze_z=0.6, oh=0.5)
        plumo.key(hop + 0.6, look, head=(8 + 8 * sleepy, 0, 32), gaze_x=1, squash=0.03 + 0.03 * sleepy)
        if count == 2:  # The third star brings on a yawn.
            plumo.key(hop + 0.9, SITTING, TAIL_BESIDE, YAWN)
            plumo.then(hop + 1.5, head=(-14, -4, 0), squash=-0.1)
    plumo.key(12.7, SITTING, TAIL_BESIDE, shut=0.85, pout=0.6, worry=0.6, hands=(0.2, -0.42, 0.45), head=(14, 0, 0),
              ears=1, wilt=0.9)
    plumo.key(13.3, SITTING, TAIL_BESIDE, shut=1, move=(-0.05, 0, 0), turn=(0, -22, 0), hands=(0.2, -0.42, 0.45))
    plumo.key(13.8, ASLEEP, move=(-0.13, 0, -0.18), turn=(0, -76, 0), foot_l=(0.1, -0.2, 0.1))
    plumo.key(14.2, ASLEEP, grin=0.3)
    plumo.pulse(HOPS[2] + 0.8, 0.4, head=(12, 0, 0))
    plumo.shake(14.3, SECONDS, 2, belly=0.08, squash=0.03)
    plumo.blink(4.2, 6.1)
    plumo.beat("hmm", HOPS[0] + 0.1)
    plumo.beat("yawn", HOPS[2] + 0.9)
    plumo.beat("sigh", 12.4)
    plumo.beat("flop", 13.8)
    plumo.beat("snore", 15.0)
    return plumo


def star(index):
    shape = Mesh()
    shape.badge((0, 0, 0), outlines.star(STAR_RADIUS * RIM, 5, 0.5), "ink", 0.02)  # Over its halo, against the lamps.
    shape.badge((0, 0.03, 0), outlines.star(STAR_RADIUS, 5, 0.5), STAR_COLOURS[index], 0.06)
    for side in (-1, 1):  # Sleepy closed eyes.
        shape.box((side * 0.05, -0.035, 0.015), (0.042, 0.01, 0.011), "ink", bevel=0.005)
    return shape


def cloud():
    puff = Mesh()
    for x, z, radius in ((-0.16, 0, 0.1), (0, 0.04, 0.135), (0.16, 0, 0.095)):
        puff.ball((x, 0, z), (radius * 1.2, radius, radius * 0.85), "white", n=14)
    return puff


def build(out):
    stage = Stage("bedroom", SECONDS)
    plumo = act()
    stage.plumo(plumo, (0, 0, MATTRESS_TOP))
    stage.light(key_from=(-1.5, -3.0, 2.4), warmth="#FFD9B0", key=1.6, fill="#8F8FE0", ambient=0.5)
    puff = stage.prop("cloud", cloud(), glowing("cloud"), CLOUD)
    key(puff, "scale", [(1.6, (0, 0, 0)), (2.1, (1, 1, 1)), (12.6, (1, 1, 1)), (13.2, (0, 0, 0))])
    look, halo = glowing("star"), halo_look()
    chimes = []
    for index, over in enumerate(HOPS):
        node = stage.prop(f"sleepyStar{index}", star(index), look)
        with_halo(stage, node, STAR_RADIUS, STAR_COLOURS[index], halo)
        x, y, z = CLOUD
        left, top, right = (x - LEAP, y, z - 0.05), (x, y, z + 0.32), (x + LEAP, y, z - 0.05)
        fly(node, [(over - 0.9, left, 0), (over, top, 0.12), (over + 0.9, right, 0.12)], spin=(0, 360, 0))
        key(node, "scale", [(over - 1.0, (0, 0, 0)), (over - 0.75, (1, 1, 1)), (over + 0.75, (1, 1, 1)),
                            (over + 0.95, (0, 0, 0))])
        chimes.append((over, foley.chime(foley.GLASS, ("C6", "E6", "G6", "C7", "G6")[index], 0.1, 0.8), 0.0))
    # The last star drifts down behind the sleeping head, into the dream, and breaks into sparkles there.
    dream = stage.prop("dreamStar", star(0), look)
    with_halo(stage, dream, STAR_RADIUS, STAR_COLOURS[0], halo)
    behind_head = tuple(np.add(stage.plumo_place("Head", 15.6), (0, BEHIND, 0.1)))
    key(dream, "location", [(14.2, (0.9, -0.8, 1.6)), (15.6, behind_head)])
    key(dream, "scale", [(14.2, (0, 0, 0)), (14.6, (1, 1, 1)), (15.5, (1, 1, 1)), (15.7, (0, 0, 0))])
    sparkle_burst(stage, 15.6, count=7, reach=0.8)
    stage.shot(0, (0.2, -5.0, 2.0), (0, 0, 0.8), 50)
    stage.shot(3.6, (0.8, -3.9, 1.35), (0.4, -0.4, 0.85), 50, moves_to=((0.55, -3.6, 1.3), (0.35, -0.35, 0.85)))
    # It settles lower in the frame than it sat, leaving the room above its head where the dream's sparkles burst.
    stage.shot(12.2, (-0.2, -4.6, 2.05), (-0.1, 0, 0.8), 46, moves_to=((-0.2, -3.9, 1.8), (-0.15, 0, 0.82)))
    music = soundtrack.tune(84, "C | Am | F | G | C | C", MELODY, lead=soundtrack.Player(10, 112, 0.1), swing=0)
    cues = soundtrack.beats_of(plumo) + chimes + [(15.6, "sparkle", 0.0)]
    film.make(out, stage, "s1e5", "Sweet Dreams", soundtrack.mix(SECONDS, music, cues), 9.2)
