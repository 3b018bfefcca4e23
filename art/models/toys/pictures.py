"""An icon of every toy, lit and outlined like the foods'."""
from kit import nodes
from kit.mesh import Mesh
from models.food.pictures import aim_at, framed, glaze, render
from models.toys.catalogue import TOYS

TURN = 14  # Degrees; a glimpse of the side makes a boxy toy look solid.
FINENESS = 3


class FineMesh(Mesh):
    """Gives round forms more segments than the room can afford, since an icon shows its toy close up."""

    def ball(self, at, radii, colour, rot=(0, 0, 0), n=12, square=1.0):
        super().ball(at, radii, colour, rot, n * FINENESS, square)

    def lathe(self, at, profile, colour, n=20, rot=(0, 0, 0)):
        super().lathe(at, profile, colour, n * FINENESS, rot)

    def ring(self, at, radius, thickness, colour, rot=(0, 0, 0), n=20, sides=6):
        super().ring(at, radius, thickness, colour, rot, n * FINENESS, sides * FINENESS)

    def rod(self, path, radius, colour, n=8):
        super().rod(path, radius, colour, n * FINENESS)


def build(out):
    folder = out / "StoreIcons/toys"
    folder.mkdir(parents=True, exist_ok=True)
    for name, toy in TOYS.items():
        nodes.clear_scene()
        mesh = FineMesh()
        with mesh.at(rot=(0, 0, TURN)):
            toy(mesh)
        aim_at(mesh.to_object(name, glaze()))
        framed(render()).save(folder / f"{name}.png", optimize=True)
