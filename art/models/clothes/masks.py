"""Fur masks, laid out like Plumo's fur sheet: opaque, white where the fur shows and black where it is hidden."""
import numpy as np
from PIL import Image

from models.pet import atlas, body, eyes, face

SIZE = 512
REGIONS = ("plume", "tummy", "paws", "feet")


def _regions_of(patch, points):
    """Each region ends well inside the cloth that covers it, so that no gap shows at a hem."""
    x, _, z = points.T
    bones = {bone.split("_")[0] for bone in patch.weights}
    if "feather" in bones:
        return np.full(len(points), "plume")
    if bones == {"belly", "chest", "hips"}:
        return np.where((z > 0.32) & (z < 0.5), "tummy", "")
    if "hand" in bones:
        return np.where(abs(x) > 0.535, "paws", "")
    if "foot" in bones:
        return np.where((z < 0.13) | ("leg" not in bones), "feet", "")
    return np.full(len(points), "")


def _numbering(patch):
    def paint(texels):
        regions = _regions_of(patch, texels.points)
        return sum((regions == name) * number for number, name in enumerate(REGIONS, 1))[:, None]
    return paint


def region_sheet():
    """The number of each texel's region, counted from 1. The patches are in the order that the model has them."""
    patches = [*body.figure(), *face.face(), *eyes.eyes(), *body.plume(), *body.tuft()]
    fur = [patch for patch in patches if patch.material == "Fur"]
    atlas.lay_out(fur)
    for patch in fur:
        patch.paint = _numbering(patch)
    step = atlas.SIZE // SIZE
    return atlas.paint(fur)[step // 2::step, step // 2::step, 0]


def mask(sheet, hidden):
    shown = ~np.isin(sheet, [REGIONS.index(name) + 1 for name in hidden])
    return Image.fromarray(np.uint8(shown * 255))
