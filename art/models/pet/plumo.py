"""Plumo: the model, its skeleton and every clip, and the sound beats that go with the clips."""
import json
from pathlib import Path

import numpy as np

from models.pet import atlas, body, eyes, face
from models.pet.acting import RATE
from models.pet.clips import CLIPS
from models.pet.glb import Glb
from models.pet.props import PROPS
from models.pet.rig import Performance
from models.pet.skeleton import ANCHORS, BONES


def _add_skeleton(glb, nodes):
    for name, (parent, place) in BONES.items():
        nodes[name] = glb.node(name, nodes[parent], place - _place_of(parent))
    for name, bone, place, settings in ANCHORS:
        glb.node(name, nodes[bone], place - _place_of(bone), **settings)
    return glb.skin({name: (nodes[name], place) for name, (_, place) in BONES.items()})


def _place_of(bone):
    return BONES[bone][1] if bone else np.zeros(3)


def _add_materials(glb, fur):
    atlas.lay_out(fur)
    for patch in fur:
        atlas.shade_nooks(patch)
    glb.material("Fur", atlas.paint(fur), shader="plush")
    glb.material("TailFur", shader="plush")
    glb.material("Eye", eyes.eye_picture(), shader="lit")
    glb.material("Gloss", shader="lit", gloss=0.6)
    glb.material("Teeth", shader="lit", gloss=0.4)
    glb.material("Matte", shader="lit")
    glb.material("Sign", shader="unlit")


def _add_meshes(glb, nodes, skin):
    meshes = {"coat": body.figure(), "face": face.face(), "eyes": eyes.eyes(), "feathers": body.plume(),
              "tailFur": body.tuft()}
    morphs = {"face": {name: face.face(mouth) for name, mouth in face.MOUTHS.items()},
              "eyes": {name: eyes.eyes(pair) for name, pair in (eyes.LIDS | eyes.GAZES | eyes.BROWS).items()}}
    _add_materials(glb, [patch for patches in meshes.values() for patch in patches if patch.material == "Fur"])
    for name, patches in meshes.items():
        nodes[name] = glb.node(name, nodes[None], mesh=glb.mesh(name, patches, morphs.get(name)), skin=skin)
    for name, prop in PROPS.items():
        mesh = glb.mesh(name, prop.patches(), origin=prop.pivot)
        nodes[name] = glb.node(name, nodes[prop.bone], prop.pivot - _place_of(prop.bone), prop.shown, mesh=mesh)


def _add_clip(glb, nodes, clip):
    performance = Performance(clip)
    tracks = performance.tracks()
    tracks["face", "weights"] = performance.mouth_weights()
    tracks["eyes", "weights"] = performance.eye_weights()
    for name, prop in PROPS.items():
        if np.any(performance.dials[name] != prop.shown):
            tracks[name, "scale"] = np.outer(performance.dials[name].clip(0), np.ones(3))
    glb.animation(clip.name, {(nodes[name], path): values for (name, path), values in tracks.items()}, RATE)


def _beats_as_json():
    """One clip to a line."""
    lines = [f'  "{clip.name}": {json.dumps(sorted(clip.beats, key=lambda beat: beat["time"]))}' for clip in CLIPS]
    return "{\n" + ",\n".join(lines) + "\n}\n"


def write_model(path, clips):
    """The rigged model with these clips; the cartoons give it their own."""
    glb = Glb()
    nodes = {None: glb.node("Plumo")}
    _add_meshes(glb, nodes, _add_skeleton(glb, nodes))
    for clip in clips:
        _add_clip(glb, nodes, clip)
    path.parent.mkdir(parents=True, exist_ok=True)
    glb.write(path)


def build(out: Path):
    write_model(out / "Pet/plumo.glb", CLIPS)
    (out / "Pet/plumo.events.json").write_text(_beats_as_json())
