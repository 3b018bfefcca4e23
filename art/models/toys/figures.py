"""A model of every toy: one mesh, standing on its origin, all of one size so that the room can scale them freely."""
import numpy as np
from mathutils import Matrix

from kit import nodes
from kit.export import export_glb
from kit.materials import material
from kit.mesh import Mesh
from models.toys.catalogue import TOYS

LARGEST_EXTENT = 0.4  # Metres.


def build(out):
    for name, toy in TOYS.items():
        nodes.clear_scene()
        mesh = Mesh()
        toy(mesh)
        node = mesh.to_object(name, material("Toy", gloss=0.35))
        stand_on_origin(node.data)
        export_glb(out / f"Toys/{name}.glb", node)


def stand_on_origin(data):
    points = np.array([vertex.co for vertex in data.vertices])
    low, high = points.min(0), points.max(0)
    foot = np.r_[(low + high)[:2] / 2, low[2]]
    data.transform(Matrix.Scale(LARGEST_EXTENT / (high - low).max(), 4) @ Matrix.Translation(-foot))
