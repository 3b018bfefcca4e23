"""The store's pictures of the crops and the potions, lit and outlined like the foods."""
from kit import nodes
from kit.mesh import Mesh
from models.farm import forms, habits, potions, sprinkler
from models.farm.crops import CROPS
from models.food import pictures, produce

FINE = 3
LEANS = {habits.root: 35, habits.stalk: 28}
FOODS = {food.__name__: food for food in produce.FOODS}


def build(out):
    folder = out / "StoreIcons"
    folder.mkdir(parents=True, exist_ok=True)
    for crop in CROPS:
        save(folder / f"{crop.id}.png", harvest(crop))
    for potion in potions.POTIONS:
        mesh = Mesh()
        with mesh.at(rot=(-10, 10, 0)):
            potion(mesh, FINE)
        save(folder / f"{potion.__name__}.png", mesh)
    save(folder / "auto_watering.png", spraying_sprinkler())


def save(path, mesh):
    nodes.clear_scene()
    pictures.aim_at(mesh.to_object(path.stem, pictures.glaze()))
    pictures.framed(pictures.render()).save(path, optimize=True)


def harvest(crop):
    """A crop that can be eaten looks as it does in the fridge."""
    mesh = Mesh()
    if crop.id in FOODS:
        FOODS[crop.id](mesh)
        return mesh
    with mesh.at(rot=(-8, LEANS.get(crop.habit, 0), 0)):
        crop.fruit(mesh, crop.skin, FINE)
        if crop.habit is habits.root:
            forms.fan(mesh, forms.FRESH, (0, 0, 1.9), 1, 0.2, (-32, 32, 0))
    return mesh


def spraying_sprinkler():
    mesh = Mesh()
    with mesh.at(scale=5):
        sprinkler.stand(mesh)
        with mesh.at((0, 0, sprinkler.ROTOR_HEIGHT), (12, 0, 0)):
            sprinkler.rotor(mesh)
    drop = forms.spun([(0, 0), (0.1, 0.04), (0.13, 0.15), (0.06, 0.3), (0, 0.4)], 16, 20)
    for side in (-1, 1):
        for x, z, lean in ((0.95, 1.15, -25), (0.7, 0.65, -10), (1.02, 0.3, -5)):
            with mesh.at((side * x, 0, z), (0, side * lean, 0)):
                mesh.add(drop, "#58C4FF")
    return mesh
