"""A string of bulbs. The glass is part of the room; its light is two nodes of alternate bulbs that can switch off."""
import numpy as np

from kit.palette import blend
from kit.room import fittings
from models.rooms import decor

COLOURS = ("butter", "blush", "aqua", "orange", "bloom", "sky", "lime")
SAG = 0.18


def hang(room, start, end):
    room.still.rod(fittings.swag(start, end, SAG, np.linspace(0, 1, 13)), 0.013, "teal_deep", 4)
    sockets = fittings.swag(start, end, SAG, (np.arange(len(COLOURS)) + 0.5) / len(COLOURS))
    lights = []
    for socket, colour in zip(sockets, COLOURS):
        room.still.lathe(socket, [(0.028, -0.06), (0.024, 0), (0, 0.01)], "teal_deep", 6)
        room.still.ball(socket - (0, 0, 0.11), (0.058, 0.058, 0.07), colour, n=10)
        lights.append((socket - (0, 0.08, 0.11), 0.17, blend(colour, "white", 0.4)))
    look = decor.halo_material(0.2)
    decor.halos(room, "garlandLights1", lights[::2], look)
    decor.halos(room, "garlandLights2", lights[1::2], look)
    room.hot_spot("garland", np.add(start, end) / 2 - (0, 0, 0.28), (end[0] - start[0], 0.2, 0.56))
