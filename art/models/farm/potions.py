"""The three potions' bottles, each 0.2 m high."""
import numpy as np

from kit import nodes, outlines, shapes
from kit.export import export_glb
from kit.materials import material
from kit.maths import ease
from kit.mesh import Mesh
from kit.palette import blend
from models.farm import forms

HEIGHT = 0.2
GLASS = "#E4F8FF"


def build(out):
    for potion in POTIONS:
        nodes.clear_scene()
        mesh = Mesh()
        with mesh.at(scale=HEIGHT / 2.3):
            potion(mesh)
        mesh.to_object("bottle", material("Glass", gloss=0.8))
        export_glb(out / f"Props/{potion.__name__}.glb")


def bottle(mesh, belly, liquid, fine):
    """`belly` is its (radius, z) outline up to the neck. The label's face is at y = -0.88, z = 0.72."""
    grid = forms.spun([(0, 0), *belly, (0.28, 1.6), (0.28, 1.9)], 16 * fine, 14 * fine)
    height = grid[..., 2]
    mesh.add(grid, blend(blend(*liquid, ease(0, 1.2, height)), GLASS, ease(1.26, 1.34, height)))
    mesh.ring((0, 0, 1.9), 0.3, 0.09, GLASS, n=10 * fine, sides=5 * fine)
    mesh.ring((0, 0, 1.62), 0.3, 0.06, liquid[0], n=10 * fine, sides=4 * fine)
    mesh.add(shapes.lathe([(0.22, 1.9), (0.28, 2.22), (0.22, 2.29), (0, 2.3)], 10 * fine), "oak")
    mesh.badge((0, -0.6, 0.72), outlines.disc(0.47, n=14 * fine), "cream", 0.28)


def grow_potion(mesh, fine=1):
    bottle(mesh, [(0.55, 0.08), (0.85, 0.7), (0.62, 1.3)], ("#22A844", "#9CEC48"), fine)
    with mesh.at((0, -0.93, 0.38), scale=(3.1, 0.8, 3.1)):
        forms.stem(mesh, forms.FRESH, [(0, 0, 0), (0, 0, 0.1)], 0.015)
        forms.fan(mesh, forms.FRESH, (0, 0, 0.08), 0.15, 0.042, (-46, 46))


def dry_potion(mesh, fine=1):
    bottle(mesh, [(0.8, 0.06), (0.86, 0.45), (0.55, 1.15)], ("#2078E8", "#58D4FF"), fine)
    mesh.badge((0, -0.88, 0.74), outlines.drop(0.31, 14 * fine), "#2C9CF5", 0.06)


def weed_potion(mesh, fine=1):
    bottle(mesh, [(0.5, 0.05), (0.76, 0.6), (0.8, 1.15)], ("#8830D0", "#F078E0"), fine)
    mesh.badge((0, -0.88, 0.72), outlines.star(0.33, 12, 0.3, 2), "plum", 0.03)
    mesh.ring((0, -0.9, 0.72), 0.42, 0.055, "cherry", (90, 0, 0), 14 * fine, 4 * fine)
    mesh.rod(np.outer((-0.3, 0.3), (1, 0, 1)) + (0, -0.93, 0.72), 0.055, "cherry")


POTIONS = (grow_potion, dry_potion, weed_potion)
