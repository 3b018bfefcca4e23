"""The greenhouse's crossing machine: two horns feed a glass globe in which the hybrid appears."""
import numpy as np

from kit import outlines, shapes
from kit.materials import material, texture
from kit.maths import around, bezier, ease, xyz
from kit.mesh import Mesh
from kit.palette import blend
from models.rooms import decor
from models.rooms.gardening import nature

GLOBE_Z, GLOBE_RADIUS = 1.17, 0.56
STAGE_Z = 0.76
BULBS = ("#FFF27A", "#FF9CC8", "#8DF2DA")


def crossing_machine(room, horn_x):
    """The horns hang over x = +-`horn_x`."""
    mesh = Mesh()
    cabinet(mesh)
    crown(mesh)
    for side, colour in ((-1, "coral"), (1, "sky")):
        with mesh.at(scale=(side, 1, 1)):
            horn(mesh, horn_x, colour)
    machine = room.prop("machine", mesh, shadow=True, moves=True)
    room.anchor("hybridAnchor", (0, -0.05, STAGE_Z), parent=machine)
    room.prop("machineLights", lights(), parent=machine, look=room.glow_material)
    sheen = Mesh()
    sheen.panel(-GLOBE_RADIUS, GLOBE_RADIUS, -GLOBE_RADIUS, GLOBE_RADIUS, "white")
    glass = room.prop("globe", sheen, (0, -0.42, GLOBE_Z + 0.06), (-9, 0, 0), machine, look=glass_material())
    glass.data.uv_layers.new().data.foreach_set("uv", (0, 0, 1, 0, 1, 1, 0, 1))


def cabinet(mesh):
    profile = [(0.6, 0.06), (0.7, 0.16), (0.72, 0.34), (0.65, 0.55), (0.5, 0.68)]
    mesh.lathe((0, 0, 0), profile, blend("plum", "bloom", np.linspace(0.2, 1, 5)[:, None]), 32)
    mesh.ring((0, 0, 0.1), 0.66, 0.06, "butter", n=32)
    mesh.ring((0, 0, 0.69), 0.48, 0.07, "butter", n=32, sides=8)
    mesh.lathe((0, 0, STAGE_Z), [(0.44, -0.06), (0.4, 0), (0, 0)], "aqua", 24)
    mesh.badge((0, -0.66, 0.36), outlines.rounded_rectangle(0.56, 0.32, 0.14, 4), "cream", 0.09)
    decor.smile(mesh, (0, -0.76, 0.37), 0.22)
    for side, colour in ((-1, "cherry"), (1, "teal")):
        mesh.ball((side * 0.45, -0.42, 0.04), (0.15, 0.17, 0.09), "plum_deep")
        with mesh.at(rot=(0, 0, side * 42)):
            mesh.badge((0, -0.7, 0.34), outlines.star(0.13, 8, 0.25, 4), "butter", 0.05)
            mesh.ball((0, -0.75, 0.34), 0.06, colour)
    mesh.rod([(0.66, 0, 0.4), (0.86, -0.05, 0.48), (0.93, -0.08, 0.82)], 0.025, "silver")
    mesh.ball((0.93, -0.08, 0.86), 0.085, "cherry")


def crown(mesh):
    with mesh.at((0, 0, GLOBE_Z + GLOBE_RADIUS - 0.04)):
        mesh.lathe((0, 0, 0), [(0.34, -0.03), (0.3, 0.1), (0.16, 0.2), (0, 0.23)], "bloom", 24)
        mesh.ring((0, 0, -0.02), 0.33, 0.05, "butter", n=24)
        for side in (-1, 1):
            mesh.ball((side * 0.13, 0, 0.29), (0.15, 0.04, 0.075), "lime", (0, -side * 32, 0))


def horn(mesh, x, colour):
    t = np.linspace(0, 1, 22)
    path = bezier([(0.25, 0.05, 1.75), (0.7, 0.05, 2.1), (0.8, 0, 1.45), (x - 0.1, -0.3, 2.5), (x, -0.5, 1.82)], t)
    mesh.rod(path, 0.06, colour, 10)
    for index in (4, 9, 14):
        mesh.ball(path[index], 0.088, "cream")
    bell = shapes.lathe([(0, -0.12), (0.26, -0.23), (0.27, -0.2), (0.18, -0.12), (0.13, 0), (0, 0.06)], 30)
    bell[1:3, :, 2] -= 0.05 * abs(np.sin(3 * around(30)))
    mesh.add(bell + path[-1], blend("lamp", colour, np.array([0, 0, 0.35, 0.85, 1, 1])[:, None]))


def lights():
    """The glowing back of the globe, with its stars, and the bulbs round its foot."""
    mesh = Mesh()
    x, z = outlines.disc(GLOBE_RADIUS * 1.02, n=40)
    back = np.stack([xyz(x * reach, 0.2, GLOBE_Z - 0.03 + z * reach) for reach in (1, 0.65, 0)])
    mesh.add(back, blend("#8A62E8", "#FFE6FA", np.array([[0], [0.3], [1]])))
    for index, angle in enumerate(np.linspace(-0.3, np.pi + 0.3, 7)):
        at = (0.42 * np.cos(angle), 0.18, GLOBE_Z + 0.4 * np.sin(angle))
        mesh.decal(at, outlines.star(0.06 - 0.02 * (index % 2), 4, 0.65, 2), "#FFF8C0")
    for index, angle in enumerate(np.linspace(np.pi, 2 * np.pi, 9)):
        mesh.ball((0.6 * np.cos(angle), 0.6 * np.sin(angle), 0.62), 0.045, BULBS[index % 3], n=10)
    return mesh


def glass_material():
    """A bubble: clear in the middle, with a bright rim and a curved highlight."""
    x, z = np.meshgrid(*[np.linspace(-1, 1, 256)] * 2)
    reach = np.hypot(x, z)
    highlight = ease(0.06, 0.04, abs(reach - 0.76)) * ease(0.42, 0.34, abs(np.arctan2(z, x) - 2.35))
    alpha = np.maximum(0.85 * ease(0.78, 1.02, reach), 0.8 * highlight) * ease(1, 0.98, reach)
    return material("Globe", "unlit", texture("globe", np.dstack([np.ones((256, 256, 3)), alpha])), alpha=1.0)


def crossing_pot(mesh, height, colour):
    """Its soil is a metre across, at `height`."""
    mesh.lathe((0, 0, 0), [(0.42, 0), (0.47, 0.06), (0.36, 0.07)], "cream", 28)
    mesh.lathe((0, 0, 0), [(0.34, 0.05), (0.45, height * 0.45), (0.49, height - 0.05)], colour, 28)
    mesh.ring((0, 0, height - 0.02), 0.49, 0.065, blend(colour, "white", 0.35), n=28, sides=8)
    mesh.lathe((0, 0, height), [(0.46, -0.03), (0.3, -0.005), (0, 0)], blend("#6F432E", "#96603F", [[0], [1], [1]]))
    for heading in (-56, -28, 0, 28, 56):
        with mesh.at(rot=(0, 0, heading)):
            nature.bloom(mesh, (0, -0.462, height * 0.48), 0.075, "white", (12, 0, 0))
