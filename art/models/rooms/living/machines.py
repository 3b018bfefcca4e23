"""The things with screens and buttons. Each stands on the origin of the current block."""
import numpy as np

from kit import outlines
from kit.maths import xyz
from models.rooms import decor


def television(room):
    mesh = room.still
    mesh.box((0, 0, 0.38), (1.6, 0.62, 0.5), "wood", 0.08)
    decor.legs(mesh, 0.62, 0.18, 0.15)
    for side in (-1, 1):
        mesh.badge((side * 0.38, -0.3, 0.38), outlines.rounded_rectangle(0.66, 0.33, 0.06), "butter", 0.05)
        mesh.ball((side * 0.38, -0.37, 0.38), 0.045, "coral", n=10)
        mesh.rod([(-0.2, 0, 1.55), (side * 0.2 - 0.2, 0, 1.88)], 0.014, "wood", 6)
        mesh.ball((side * 0.2 - 0.2, 0, 1.88), 0.05, "coral", n=10)
    mesh.ball((-0.2, 0, 1.53), (0.12, 0.1, 0.07), "cream")
    mesh.box((0, 0, 1.08), (1.3, 0.46, 0.9), "teal", 0.17)
    mesh.badge((-0.11, -0.2, 1.08), outlines.rounded_rectangle(0.92, 0.72, 0.16, 4), "cream", 0.06)
    for z in (1.28, 1.1):
        mesh.ball((0.48, -0.23, z), (0.06, 0.045, 0.06), "butter", n=10)
    for z in (0.95, 0.9, 0.85):
        mesh.rod([(0.42, -0.228, z), (0.54, -0.222, z)], 0.012, "teal_deep", 4)
    with room.at((-0.11, -0.265, 1.08)):
        rainbow_programme(room.glow)
    room.hot_spot("tv", (0, 0, 1.08), (1.34, 0.5, 0.94))


def rainbow_programme(screen):
    screen.decal((0, 0, 0), outlines.rounded_rectangle(0.8, 0.6, 0.12, 4), "#A5E0FF")
    angle = np.linspace(0, np.pi, 15)
    for band, colour in enumerate(("coral", "butter", "lime", "bloom")):
        radius = 0.32 - 0.05 * np.array([[band], [band + 1]])
        screen.add(xyz(radius * np.cos(angle), -0.004, radius * np.sin(angle) - 0.13), colour, wrap=False)
    for side in (-1, 1):
        decor.cloud(screen, (side * 0.22, -0.008, -0.16), 0.15)


def console(room):
    """A big game pad, propped up on a pouffe and wired to the television."""
    mesh = room.still
    mesh.lathe((0, 0, 0), [(0.26, 0), (0.34, 0.05), (0.36, 0.13), (0.33, 0.21), (0.24, 0.25), (0, 0.25)], "rose", 22)
    mesh.ring((0, 0, 0.125), 0.355, 0.018, "cream", n=22, sides=4)
    with mesh.at((0, -0.04, 0.42), (-32, 0, 0)):
        mesh.box((0, 0, 0.02), (0.52, 0.12, 0.27), "blue", 0.058)
        for side in (-1, 1):
            mesh.ball((side * 0.22, 0, -0.04), (0.115, 0.07, 0.175), "blue", (0, -side * 18, 0), 14)
            mesh.ball((side * 0.035, -0.06, 0.07), (0.024, 0.012, 0.014), "cream", n=6)
        for size in ((0.15, 0.05), (0.05, 0.15)):
            bar = outlines.rounded_rectangle(*size, 0.015, 1)
            mesh.badge((-0.18, -0.055, 0.015), bar, "cream", 0.03 + size[0] / 50)
        for x, z, colour in ((0.13, 0.015, "butter"), (0.25, 0.015, "coral"), (0.19, 0.075, "lime"),
                             (0.19, -0.045, "blush")):
            mesh.ball((x, -0.068, z), (0.034, 0.022, 0.034), colour, n=8)
    t = np.linspace(0, 1, 14)
    mesh.rod(xyz(0.14 * np.sin(t * 8), 0.3 + 1.2 * t, 0.016), 0.016, "cream", 4)
    room.hot_spot("console", (0, 0, 0.3), (0.74, 0.7, 0.62))


def arcade_cabinet(room):
    mesh = room.still
    mesh.box((0, 0, 0.44), (0.86, 0.62, 0.84), "coral", 0.07)
    mesh.box((0, 0.1, 1.24), (0.86, 0.42, 0.9), "plum", 0.07)
    for side in (-1, 1):
        mesh.box((side * 0.45, 0.04, 0.86), (0.1, 0.66, 1.72), "butter", 0.05)
    mesh.box((0, -0.02, 1.76), (1.06, 0.68, 0.32), "coral", 0.13)
    for x, radius in ((-0.28, 0.08), (0, 0.125), (0.28, 0.08)):
        room.glow.decal((x, -0.365, 1.76), outlines.star(radius), "#FFF1A0")
    mesh.badge((0, -0.31, 0.42), outlines.disc(0.22), "cream")
    mesh.badge((0, -0.34, 0.43), outlines.heart(0.14), "blush")
    with mesh.at((0, -0.27, 0.9), (22, 0, 0)):
        mesh.box((0, 0, 0), (0.9, 0.44, 0.12), "teal", 0.055)
        mesh.rod([(-0.22, -0.04, 0.04), (-0.22, -0.04, 0.2)], 0.018, "cream", 6)
        mesh.ball((-0.22, -0.04, 0.22), 0.065, "cherry")
        for x, colour in ((0.04, "butter"), (0.18, "blush"), (0.32, "white")):
            mesh.ball((x, -0.06, 0.06), (0.055, 0.055, 0.035), colour, n=10)
    with room.at((0, -0.115, 1.3)):
        tennis_game(room.glow)
    room.hot_spot("slotMachine", (0, -0.04, 0.96), (1.06, 0.8, 1.92))


def tennis_game(screen):
    screen.decal((0, 0, 0), outlines.rounded_rectangle(0.7, 0.5, 0.08), "night")
    for z in np.linspace(-0.18, 0.18, 5):
        screen.decal((0, -0.004, z), outlines.rounded_rectangle(0.016, 0.05, 0.006, 1), "lilac")
    for x, z, colour in ((-0.27, 0.06, "aqua"), (0.27, -0.07, "blush")):
        screen.decal((x, -0.004, z), outlines.rounded_rectangle(0.05, 0.19, 0.024, 2), colour)
    screen.decal((0.11, -0.004, 0.06), outlines.star(0.06, n=4), "butter")
