"""The plate beside a bed on which its plant's potions stand."""
from kit import nodes
from kit.export import export_glb
from kit.materials import material
from kit.mesh import Mesh

RADIUS = 0.26
HEIGHT = 0.05


def build(out):
    nodes.clear_scene()
    plate = Mesh()
    plate.lathe((0, 0, 0), [(0, 0), (RADIUS - 0.05, 0), (RADIUS, HEIGHT), (0, HEIGHT)], "cream")
    plate.ring((0, 0, HEIGHT), RADIUS, 0.022, "coral", n=24)
    plate.to_object("plate", material("Plate", gloss=0.6))
    export_glb(out / "Props/potion_plate.glb")
