"""What grows round the farm and in the greenhouse, and the sky over both."""
import numpy as np

from kit import outlines, shapes
from kit.maths import around, bezier, ease, unit, xyz
from kit.palette import blend
from kit.room import patterns
from models.rooms import decor

PETALS = ("white", "blush", "butter", "bloom", "coral", "sky")
GREEN_CROWN, PINK_CROWN, LIME_CROWN = ("#3FAE68", "#8ADB74"), ("#FF8FAE", "#FFD0D6"), ("#62BE58", "#BCE878")
CROWN_PUFFS = ((0, 0, 0.22, 0.62), (-0.5, -0.05, -0.12, 0.46), (0.5, -0.05, -0.1, 0.48), (0, -0.28, -0.2, 0.46))


def lawn():
    """Mown squares, dotted with blades of grass."""
    wave = np.sin(around(512))
    grass = blend("#8FD66C", "#9CDD74", ease(-0.25, 0.25, np.outer(wave, wave)))
    chance = np.random.default_rng(3)
    for colour in ("#7AC862", "#B2E886"):
        places = (np.array(list(np.ndindex(4, 4))) + chance.random((16, 2)) * 0.8) / 4
        for lean in (-1, 0, 1):
            blade = np.array([[-0.005, 0.005, lean * 0.012], [0, 0, 0.06 - 0.015 * abs(lean)]])
            grass = patterns.printed(grass, blade, places + (lean * 0.009, 0), colour)
    return grass


def sky(mesh, y, horizon):
    """A backdrop that is palest at the height `horizon`."""
    backdrop = xyz(np.array([-26, 26]), y, horizon + np.array([[-5], [0], [1], [2.2], [4], [14]]))
    mesh.add(backdrop, blend("#DDF6FF", "#62BEF8", ease(-0.8, 4, backdrop[..., 2] - horizon)), wrap=False)


def sun(mesh, at, size):
    with mesh.at(at, scale=size):
        mesh.decal((0, 0, 0), outlines.star(1.5, 12, 0.2, 8), "#FFF1A6")
        face = shapes.blob((0, 0, 0), (1, 0.05, 1), n=28)
        mesh.add(face, blend("#FFB93C", "#FFE262", ease(-1, 0.7, face[..., 2])))
        decor.smile(mesh, (0, -0.1, -0.03), 0.8)


def cloud(mesh, at, size):
    """For an unlit mesh: the shade is painted on."""
    with mesh.at(at, scale=size):
        for x, z, radius in ((-0.85, 0, 0.36), (-0.32, 0.22, 0.56), (0.36, 0.12, 0.46), (0.86, -0.02, 0.32)):
            across, up = outlines.disc(radius * 1.15, radius, 24)
            puff = np.stack([xyz(x + across * reach, x * 0.05, (z + up * reach).clip(-0.27)) for reach in (1, 0.5, 0)])
            mesh.add(puff, blend("#D6EAFF", "white", ease(-0.35, 0.15, puff[..., 2])))


def far_hill(mesh, at, width, height, low, high):
    """For an unlit mesh. `at` is its summit."""
    x = np.linspace(-1, 1, 33)
    drop = np.array([[1.0], [0.4], [0]])
    face = xyz(x * width, 0, height * (np.cos(x * np.pi) - 1) / 2 - drop * (height + 2))
    mesh.add(face + at, blend(low, high, ease(-height * 1.2, 0, face[..., 2])), wrap=False)


def tree(mesh, at, size, crown=GREEN_CROWN, fruit=None, n=14):
    """About 2.2 times `size` high."""
    with mesh.at(at, scale=size):
        mesh.lathe((0, 0, 0), [(0.24, -0.1), (0.15, 0.15), (0.12, 0.6), (0.15, 1.1)], "wood", 8)
        for x, y, z, radius in CROWN_PUFFS:
            puff = shapes.blob((x, y, z + 1.4), radius, n=n)
            mesh.add(puff, blend(*crown, ease(0.8, 2.1, puff[..., 2])))
        if fruit:
            for puff, x, z in ((0, -0.4, 0.5), (0, 0.5, 0.4), (1, -0.4, 0.2), (2, 0.4, -0.1), (3, -0.3, 0), (3, 0.5, 0.5)):
                *middle, radius = CROWN_PUFFS[puff]
                mesh.ball(np.add(middle, (0, 0, 1.4)) + radius * unit(np.array([x, -0.8, z])), 0.085, fruit, n=8)


def bush(mesh, at, size, crown=GREEN_CROWN, blossom=None):
    with mesh.at(at, scale=size):
        for x, y, radius in ((0, 0.05, 0.55), (-0.52, -0.08, 0.38), (0.5, -0.1, 0.42)):
            puff = shapes.blob((x, y, radius * 0.55), radius, n=12)
            mesh.add(puff, blend(*crown, ease(-0.1, 0.9, puff[..., 2])))
            if blossom:
                for side, rise in ((-0.4, 0.3), (0.35, 0.65)):
                    place = (x, y, radius * 0.55) + radius * 1.02 * unit(np.array([side, -0.8, rise]))
                    bloom(mesh, place, 0.1, blossom, (-30, 0, side * 50))


def bloom(mesh, at, radius, colour, rot=(-25, 0, 0)):
    """A cupped flower head."""
    x, z = outlines.star(radius, 5, 0.42, 4)
    head = np.stack([xyz(x, -0.15 * radius, z), xyz(0 * x, 0, 0 * z)])
    with mesh.at(at, rot):
        mesh.add(head, blend(colour, "orange", np.array([[0], [0.3]])))
        mesh.decal((0, -0.2 * radius, 0), outlines.disc(radius * 0.32, n=8), "orange" if colour == "butter" else "butter")


def tuft(mesh, at, size):
    """For an unlit mesh."""
    shade = blend("#58B255", "#B4EA7E", np.array([[0], [0.5], [1]]))
    for lean, height in ((-0.55, 0.7), (0.05, 1), (0.6, 0.75)):
        spine = bezier([(lean * 0.2, 0, 0), (lean * 0.3, 0, height * 0.7), (lean, 0, height)], np.array([0, 0.5, 1]))
        blade = spine[:, None] + xyz(np.outer((0.11, 0.13, 0), (-1, 1)), lean * 0.05, 0)
        mesh.add(blade * size + at, shade, wrap=False)


def wild_flower(mesh, at, size, colour):
    """For an unlit mesh."""
    x, y, z = at
    tuft(mesh, at, size * 0.6)
    mesh.panel(x - 0.035 * size, x + 0.035 * size, z, z + size, "#4FAE55", y + 0.01)
    bloom(mesh, (x, y - 0.02, z + size), size * 0.42, colour)


def broad_leaf(mesh, reach, height, width, colours, rings):
    """Arches from the origin towards +X, showing its face to -Y."""
    blade = (1 - np.cos(np.linspace(0, np.pi, rings))) / 2
    t = np.r_[0, 0.2 + 0.8 * blade]
    spine = bezier([(0, 0, 0), (reach * 0.2, 0, height * 1.05), (reach, -0.12 * height, height * 0.92)], t)
    girth = width * np.r_[0.07, 0.07 * (1 - blade) + np.sin(np.pi * blade ** 1.15).clip(0) ** 0.65]
    is_rib = np.arange(8) % 4 == 2
    leaf = shapes.tube(spine, girth, 8, 0.2, (0, 1, 0))
    mesh.add(leaf, blend(*colours, 0.15 + 0.55 * t[:, None] + 0.3 * is_rib))


def leafy_fan(mesh, at, size, colours=GREEN_CROWN, width=0.15):
    with mesh.at(at, scale=size):
        for index, (reach, height) in enumerate(((0.08, 1.1), (-0.4, 0.95), (0.48, 0.9), (-0.68, 0.6), (0.7, 0.52))):
            with mesh.at((0, -0.04 * index, 0)):
                broad_leaf(mesh, reach, height, width, colours, 13 if size > 0.6 else 6)


def sunflower(mesh, at, height, lean=0):
    with mesh.at(at, (0, lean, 0)):
        mesh.rod([(0, 0, 0), (0, 0, height)], 0.025, "leaf", 5)
        for side in (-1, 1):
            mesh.ball((side * 0.14, 0, height * (0.5 + side * 0.08)), (0.15, 0.025, 0.07), "leaf", (0, -side * 30, 0), 8)
        mesh.badge((0, -0.02, height), outlines.star(0.26, 10, 0.3, 4), "#FFD23E", 0.03)
        mesh.ball((0, -0.05, height), (0.135, 0.035, 0.135), "#C9854F")
        decor.smile(mesh, (0, -0.09, height), 0.1)


def toadstool(mesh, at, size, colour="cherry"):
    with mesh.at(at, scale=size):
        mesh.lathe((0, 0, 0), [(0.24, 0), (0.17, 0.6)], "cream", 8)
        mesh.lathe((0, 0, 0.5), [(0, 0), (0.52, 0.02), (0.5, 0.2), (0.3, 0.42), (0, 0.5)], colour, 12)
        for spot in ((-0.26, -0.35, 0.73), (0.2, -0.38, 0.74), (0, -0.17, 0.93)):
            mesh.ball(spot, (0.1, 0.07, 0.07), "white", n=6)


def butterfly(mesh, at, size, colour, lean):
    with mesh.at(at, (0, lean, 0), size):
        for side in (-1, 1):
            mesh.decal((side * 0.5, 0, 0.3), outlines.disc(0.48, 0.55, 12), colour)
            mesh.decal((side * 0.38, -0.02, -0.4), outlines.disc(0.34, n=10), blend(colour, "white", 0.4))
            mesh.decal((side * 0.56, -0.04, 0.38), outlines.disc(0.2, n=8), "white")
        mesh.decal((0, -0.06, 0), outlines.disc(0.12, 0.62, 8), "plum_deep")
