"""The sprinkler that waters a bed by itself: a flower whose head spins."""
import numpy as np

from kit import nodes, outlines
from kit.export import export_glb
from kit.materials import material
from kit.maths import bezier
from kit.mesh import Mesh

ROTOR_HEIGHT = 0.3


def build(out):
    nodes.clear_scene()
    look = material("Sprinkler", gloss=0.6)
    post, head = Mesh(), Mesh()
    stand(post)
    rotor(head)
    head.to_object("rotor", look, parent=nodes.empty("rotorMount", (0, 0, ROTOR_HEIGHT)))
    post.to_object("stand", look)
    export_glb(out / "Props/auto_watering.glb")


def stand(mesh):
    mesh.lathe((0, 0, 0), [(0, 0), (0.09, 0), (0.09, 0.02), (0.04, 0.045), (0.02, 0.07), (0.02, ROTOR_HEIGHT)], "teal")
    mesh.ball((0, 0, 0.15), (0.075, 0.075, 0.07), "#4DB9F6", n=18)
    mesh.badge((0, -0.068, 0.15), outlines.drop(0.032), "white", 0.012)
    mesh.ring((0, 0, 0.225), 0.025, 0.012, "butter", n=12)


def rotor(mesh):
    mesh.ball((0, 0, 0.015), (0.05, 0.05, 0.042), "butter", n=16)
    for heading in range(0, 360, 90):
        with mesh.at(rot=(0, 0, heading + 20)):
            mesh.rod(bezier([(0, 0, 0), (0.11, 0, -0.01), (0.13, 0, 0.04)], np.linspace(0, 1, 6)), 0.013, "white")
            mesh.ball((0.13, 0, 0.045), 0.027, "coral")
        with mesh.at(rot=(0, 0, heading + 65)):
            mesh.ball((0.065, 0, 0), (0.05, 0.034, 0.014), "blush", n=10)
