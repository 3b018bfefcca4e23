"""Every piece of clothing as WardrobeItems/ID.glb, skinned to a copy of Plumo's bones, with ID_mask.png beside it."""
from models.clothes import masks
from models.clothes.catalogue import sew_all
from models.pet.glb import Glb
from models.pet.skeleton import BONES

GLOSS = {"Cloth": 0.0, "Shiny": 0.45}


def _model(name, garment):
    glb = Glb()
    nodes = {None: glb.node(name)}
    for bone, (parent, place) in BONES.items():
        nodes[bone] = glb.node(bone, nodes[parent], place - (BONES[parent][1] if parent else 0))
    skin = glb.skin({bone: (nodes[bone], place) for bone, (_, place) in BONES.items()})
    glb.material(garment.material, shader="lit", gloss=GLOSS[garment.material])
    glb.node("cloth", nodes[None], mesh=glb.mesh("cloth", garment.patches), skin=skin)
    return glb


def build(out):
    folder = out / "WardrobeItems"
    folder.mkdir(parents=True, exist_ok=True)
    sheet = masks.region_sheet()
    for name, garment in sew_all().items():
        _model(name, garment).write(folder / f"{name}.glb")
        masks.mask(sheet, garment.hides).save(folder / f"{name}_mask.png", optimize=True)
