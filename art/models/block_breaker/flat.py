"""The pieces are drawn as the player sees them, facing -Y with the boxes to the left, and then laid on the field."""
from contextlib import contextmanager

from kit import nodes
from kit.export import export_glb
from kit.materials import material
from kit.mesh import Mesh


def node(name, draw, shader="lit", **options):
    """A node of what `draw(mesh)` adds. `options` go to Mesh.to_object."""
    mesh = Mesh()
    with mesh.at(rot=(0, 0, 90)), mesh.at(rot=(-90, 0, 0)):
        draw(mesh)
    return mesh.to_object(name, material(name, shader, gloss=0.5), **options)


@contextmanager
def model(out, name):
    """Writes the nodes made inside the block as one model."""
    nodes.clear_scene()
    yield
    export_glb(out / "BlockBreaker" / f"{name}.glb")
