"""What the player gardens with."""
import numpy as np

from kit import outlines, shapes
from kit.maths import around, bezier, ease, xyz
from kit.mesh import Mesh
from kit.palette import blend
from models.rooms import decor

SOIL_HEIGHT = 0.25
SPOUT = (0.47, 0, 0.4)
SOIL, DARK_SOIL = "#96603F", "#6F432E"


def furrows(mesh, z, trough, crest):
    x, y = np.meshgrid((-0.45, -0.3, 0.3, 0.45), np.linspace(-0.45, 0.45, 17))
    ridge = np.cos(y * 27.9) * ease(0.45, 0.3, abs(x))
    mesh.add(xyz(x, y, z - 0.02 + 0.018 * ridge), blend(trough, crest, 0.6 + 0.4 * ridge), wrap=False)


def dry_earth():
    """Lies just over a bed's soil, about the bed's anchor, and fades in as the water runs out."""
    mesh = Mesh()
    furrows(mesh, 0.006, "#BE8E5C", "#E6BE88")
    return mesh


def raised_bed(mesh, colour, emblem):
    """Painted planks round a metre of furrowed soil."""
    furrows(mesh, SOIL_HEIGHT, DARK_SOIL, SOIL)
    for heading in (0, 90, 180, 270):
        with mesh.at(rot=(0, 0, heading)):
            mesh.box((0, -0.48, 0.06), (0.96, 0.07, 0.135), "oak", 0.025)
            mesh.box((0, -0.48, 0.195), (0.96, 0.08, 0.13), "#F5C58C", 0.03)
            mesh.box((0.47, -0.47, 0.14), (0.13, 0.13, 0.32), colour, 0.05)
    mesh.badge((0, -0.52, 0.135), outlines.disc(0.1), colour, 0.02)
    mesh.badge((0, -0.54, 0.135), emblem, "white", 0.012)


def basket():
    """Wicker with a gingham lining, 0.75 m across."""
    mesh = Mesh()
    angle = around(32)
    with mesh.at(scale=(1, 0.8, 1)):
        for row in range(5):
            weave = np.cos(8 * angle + np.pi * row)
            band = shapes.torus(0.25 + 0.08 * np.sqrt(row / 4), 0.036, 32, 4)
            band[..., :2] *= (1 + 0.03 * weave)[:, None]
            mesh.add(band + (0, 0, 0.03 + 0.055 * row), blend("#D8944C", "#FBCF88", 0.5 + 0.5 * weave))
        profile = [(0.385, 0.22), (0.38, 0.29), (0.345, 0.325), (0.3, 0.29), (0.26, 0.18), (0.2, 0.08), (0, 0.06)]
        cloth = shapes.lathe(profile, 48)
        cloth[0, :, 2] -= 0.035 * abs(np.sin(6 * around(48)))
        for check in range(24):
            mesh.add(cloth[:, np.arange(2 * check, 2 * check + 3) % 48], ("cherry", "cream")[check % 2], wrap=False)
    arch = np.linspace(0, np.pi, 15)
    twist = blend("#D8944C", "#FBCF88", np.arange(15)[:, None] % 2)
    mesh.rod(xyz(0.34 * np.cos(arch), 0.03, 0.28 + 0.29 * np.sin(arch)), 0.028, twist)
    return mesh


def watering_can():
    """Pours towards +X, from SPOUT."""
    mesh = Mesh()
    body = [(0, 0), (0.18, 0), (0.205, 0.03), (0.205, 0.12), (0.19, 0.24), (0.16, 0.33), (0.12, 0.36)]
    mesh.lathe((0, 0, 0), body, blend("#2FA6EE", "#6FD0FF", np.linspace(0, 1, len(body))[:, None]), 24)
    mesh.lathe((0, 0, 0.35), [(0.12, 0), (0, 0)], "#1E6FC0")
    mesh.ring((0, 0, 0.36), 0.125, 0.024, "butter")
    mesh.ring((0, 0, 0.03), 0.2, 0.022, "butter", n=24)
    t = np.linspace(0, 1, 12)
    mesh.rod(bezier([(-0.13, 0, 0.3), (-0.42, 0, 0.5), (-0.44, 0, 0.08), (-0.18, 0, 0.09)], t), 0.028, "coral", 10)
    mesh.rod(bezier([(0.16, 0, 0.09), (0.32, 0, 0.1), (0.3, 0, 0.27), (0.41, 0, 0.35)], t), 0.05 - 0.024 * t, "#4DB9F6", 10)
    with mesh.at(SPOUT, (0, 52, -14)):
        mesh.lathe((0, 0, 0), [(0.025, -0.09), (0.085, -0.02), (0.088, 0), (0.06, 0.016), (0, 0.022)], "butter", 14)
        for angle in around(6):
            mesh.ball((0.045 * np.cos(angle), 0.045 * np.sin(angle), 0.017), 0.01, "cocoa", n=6)
    decor.flower(mesh, (0, -0.2, 0.18), 0.085, "white")
    return mesh
