"""An icon of every toy, lit and outlined like the foods', centred to sit in a reward's round socket."""
from PIL import Image

from kit import nodes
from kit.mesh import Mesh
from models.food.pictures import aim_at, framed, glaze, render
from models.toys.catalogue import TOYS

# Degrees about the upright, the face towards the viewer's left and the key light: a three-quarter view.
TURN = -24
# Flat toys would shrink to a sliver that far round, and the ball and the car are turned in their models already.
TURNS = {"BOARD": -12, "PICTURE": -12, "DARTS": -10, "CLOCK": -14, "BALL": 0, "CAR": 14, "STAR_AND_MOON": -12}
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


def centred(picture):
    """The toy in the middle of its square, so that a socket shows it with even room all round."""
    box = picture.getchannel("A").getbbox()
    middle = Image.new("RGBA", picture.size)
    middle.paste(picture.crop(box), ((picture.width - box[2] + box[0]) // 2, (picture.height - box[3] + box[1]) // 2))
    return middle


def build(out):
    folder = out / "Toys/Icons"
    folder.mkdir(parents=True, exist_ok=True)
    for name, toy in TOYS.items():
        nodes.clear_scene()
        mesh = FineMesh()
        with mesh.at(rot=(0, 0, TURNS.get(name, TURN))):
            toy(mesh)
        aim_at(mesh.to_object(name, glaze()))
        centred(framed(render())).save(folder / f"{name}.png", optimize=True)
