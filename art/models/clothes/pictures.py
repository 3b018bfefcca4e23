"""An icon of every piece of clothing, lit and outlined like the foods'."""
import numpy as np
from PIL import Image

from kit import nodes
from kit.mesh import Mesh
from models.clothes.catalogue import sew_all
from models.food.pictures import aim_at, framed, glaze, render

TURN = 10  # Degrees.
PAIR_GAPS = {"mittens": 0.46}  # How far each of a pair moves inwards, so that the two fill their picture.


def _display(name, garment):
    mesh = Mesh()
    with mesh.at(rot=(0, 0, TURN)):
        for patch in garment.patches:
            inwards = np.sign(patch.points[..., 0].mean()) * PAIR_GAPS.get(name, 0)
            mesh.add(patch.points - (inwards, 0, 0), patch.colour, wrap=False)
    return mesh


def _centred(picture):
    centred = Image.new("RGBA", picture.size)
    centred.paste(picture, (0, -(picture.getchannel("A").getbbox()[1] // 2)))
    return centred


def build(out):
    folder = out / "StoreIcons"
    folder.mkdir(parents=True, exist_ok=True)
    for name, garment in sew_all().items():
        nodes.clear_scene()
        aim_at(_display(name, garment).to_object(name, glaze()))
        _centred(framed(render())).save(folder / f"{name}.png", optimize=True)
