"""The plants, each with its stages as nodes, and the weeds."""
import bpy
import numpy as np
from mathutils import Matrix

from kit import nodes
from kit.export import export_glb
from kit.materials import material
from kit.mesh import Mesh
from kit.palette import blend
from models.farm import forms, habits
from models.farm.crops import CROPS
from models.farm.forms import ENCHANTED, FRESH, WITHERED, Foliage

TOWARDS_CAMERA = 90  # The game shows the player a plant's +X side.
HALF_GROWN = 0.62
UNRIPE = 0.62  # The size of a half-grown plant's fruit, for the plant's own size.
HANGING_ABOVE = 0.22  # A higher fruit hangs from its stalk; a lower one rests.
NARROW_LEAVED = (habits.root, habits.stalk, habits.spiky)
SPARKLES = ((-0.33, 0.6, 0.06), (0.34, 0.68, 0.05), (0.4, 0.24, 0.04), (-0.41, 0.2, 0.035), (0.14, 0.8, 0.035))
WEED = Foliage("#5A4090", "#7CC09C")


def build(out):
    folder = out / "Farm/Plants"
    for crop in CROPS:
        family = folder / crop.id.title().replace("_", "")
        export(family / f"{crop.id}.glb", stages(crop, is_unique=False))
        if crop.unique_skin:
            export(family / f"{crop.id}_unique.glb", stages(crop, is_unique=True))
    for number, (x, y, head) in enumerate(((-0.3, -0.1, "#E060C8"), (0, -0.28, "#F0ECFF"), (0.3, -0.1, "#A070F0")), 1):
        export(folder / f"Weed/weed{number}.glb", {"weed": weed((x, y, 0), head)})


def export(path, meshes):
    """All nodes but the first start hidden."""
    nodes.clear_scene()
    look = material("Plant", gloss=0.35)
    for index, (name, mesh) in enumerate(meshes.items()):
        node = mesh.to_object(name, look, **({"hidden": 1} if index else {}))
        # Creases would harden the thin leaves and double their vertices.
        bpy.ops.mesh.customdata_custom_splitnormals_clear()
        node.data.use_auto_smooth = False
        node.data.transform(Matrix.Rotation(np.radians(TOWARDS_CAMERA), 4, "Z"))
    export_glb(path)


def stages(crop, is_unique):
    foliage = ENCHANTED if is_unique else FRESH
    skin = crop.unique_skin if is_unique else crop.skin
    return {
        "growing1": sprout(crop, foliage),
        "growing2": half_grown(crop, foliage, [blend(colour, foliage.tip, 0.2) for colour in skin]),
        "growdUp": ripe(crop, foliage, skin, is_unique),
        "growing1_dry": sprout(crop, WITHERED),
        "growing2_dry": half_grown(crop, WITHERED, [blend(colour, WITHERED.tip, 0.5) for colour in skin]),
    }


def sprout(crop, foliage):
    mesh = Mesh()
    mesh.ball((0, 0, 0), (0.1, 0.1, 0.035), "#B88858" if foliage.droop else "#7A4A30", n=8)
    habits.seedling(mesh, foliage, 0.032 if crop.habit in NARROW_LEAVED else 0.052)
    return mesh


def half_grown(crop, foliage, skin):
    """Its fruit is only a bud of the colour to come."""
    mesh = Mesh()

    def bear(at, size, _lean):
        radius = size * UNRIPE
        if crop.habit is habits.root:
            with mesh.at(at, scale=(radius, radius, size)):
                crop.fruit(mesh, skin)
            return
        width = radius * 0.75 if crop.habit in NARROW_LEAVED else radius
        rise = size * 1.2 if at[2] > HANGING_ABOVE else radius * 0.9
        mesh.ball(np.add(at, (0, 0, rise)), (width, width, radius), skin[-1], n=12)

    with mesh.at(rot=(0, 9 * foliage.droop, 0), scale=HALF_GROWN):
        crop.habit(mesh, foliage, bear)
    return mesh


def ripe(crop, foliage, skin, is_unique):
    mesh = Mesh()
    places = []
    crop.habit(mesh, foliage, lambda *place: places.append(place))
    for index, (at, size, lean) in enumerate(places):
        with mesh.at(at, (0, lean, 0), size):
            crop.fruit(mesh, skin)
            if is_unique and index == 0:
                y, z, face_size = crop.face
                forms.face(mesh, (0, y, z), face_size)
    if is_unique:
        for x, z, radius in SPARKLES:
            forms.star(mesh, (x, -0.08, z), radius, "#FFF27A", x * 50)
    return mesh


def weed(at, head):
    """A prickly thistle with a cheeky scowl."""
    mesh = Mesh()
    with mesh.at(at, scale=1.12):
        forms.rosette(mesh, WEED, 7, 0.17, 0.07, 0.03)
        forms.fan(mesh, WEED, (0, 0.02, 0), 0.24, 0.028, (-52, 52, -30, 30))
        forms.stem(mesh, WEED, [(0, 0, 0), (0.03, 0, 0.1), (0, 0, 0.2)])
        with mesh.at((0, -0.01, 0.23)):
            mesh.ball((0, 0, 0), 0.072, head)
            for lean in range(-120, 121, 30):
                for pitch in (0, -50):
                    with mesh.at(rot=(pitch, 0, 0)):
                        mesh.lathe((0, 0, 0), [(0.024, 0.06), (0, 0.12)], blend(head, "plum_deep", 0.4), 4, (0, lean, 0))
            for side in (-1, 1):
                mesh.ball((side * 0.027, -0.064, 0.004), (0.011, 0.008, 0.015), "ink", n=6)
                mesh.rod([(side * 0.01, -0.072, 0.018), (side * 0.046, -0.052, 0.036)], 0.005, "ink", 4)
            mesh.rod([(-0.018, -0.066, -0.028), (0.002, -0.067, -0.033), (0.022, -0.067, -0.022)], 0.004, "ink", 4)
    return mesh
