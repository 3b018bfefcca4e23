"""An icon of every piece of clothing, lit and outlined like the foods'."""
import numpy as np
from PIL import Image

from kit import nodes
from kit.maths import turn
from kit.mesh import Mesh
from models.clothes.catalogue import sew_all
from models.food.pictures import CAMERA_TILT, aim_at, framed, glaze, render

TURN = 10  # Degrees.
PAIR_GAPS = {"mittens": 0.42}  # How far each of a pair moves inwards, so that the two fill their picture.
# Seen from above, empty trousers look like a bowl, so they are held up straight and drawn taller.
TROUSER_STRETCH = {"shorts": 1.7, "dungarees": 1.35}
LEG_DROP = 0.07


def _held_up(patch, stretch):
    is_leg = "hips" not in patch.weights
    points = patch.points - (0, 0, LEG_DROP * is_leg)
    return points * (1, 0.6, stretch) @ turn(-CAMERA_TILT * 0.7, 0, 0)


def _laid_out(name, patch):
    if name in TROUSER_STRETCH:
        return _held_up(patch, TROUSER_STRETCH[name])
    return patch.points - (np.sign(patch.points[..., 0].mean()) * PAIR_GAPS.get(name, 0), 0, 0)


def _display(name, garment):
    mesh = Mesh()
    with mesh.at(rot=(0, 0, TURN)):
        for patch in garment.patches:
            mesh.add(_laid_out(name, patch), patch.colour, wrap=False)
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
