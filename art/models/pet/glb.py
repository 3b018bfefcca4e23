"""Writes a skinned, animated glTF file straight from arrays.

The clips are computed, not keyed in Blender, so this keeps them small and quick to build.
Callers work in Blender's axes.
"""
import io
import json
import struct

import numpy as np
from PIL import Image

from kit.palette import to_srgb
from models.pet.patch import triangles

COMPONENTS = {"uint8": 5121, "int16": 5122, "uint16": 5123, "float32": 5126}
TYPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}
# How far a thinned track may stray from the frames it was made from.
TOLERANCES = {"translation": 0.002, "rotation": 0.005, "scale": 0.004, "weights": 0.03}


def y_up(vectors):
    """Points or quaternions in glTF's axes."""
    vectors = np.asarray(vectors, float)
    return np.concatenate([vectors[..., [0, 2]], -vectors[..., 1:2], vectors[..., 3:]], -1)


def _joined(arrays):
    return np.concatenate([array.reshape(-1, array.shape[-1]) for array in arrays])


def _thinned(values, tolerance):
    """The frames to keep: evenly spaced, so that the tracks of a clip can share their times."""
    frames = np.arange(len(values))
    for stride in (len(values), 8, 4, 3, 2):
        kept = np.union1d(frames[::stride], frames[-1:])
        if all(abs(np.interp(frames, kept, column[kept]) - column).max() <= tolerance for column in values.T):
            return kept
    return frames


class Glb:
    def __init__(self):
        self._document = {"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0]}]}
        self._binary = bytearray()
        self._track_data = bytearray()
        self._track_view = self._add("bufferViews", {"buffer": 0})
        self._tracks = {}
        self._materials = {}
        self._joints = []

    def node(self, name, parent=None, offset=(0, 0, 0), scale=1, **fields):
        """The first node is the root. Returns the node's index."""
        node = {"name": name, "translation": y_up(offset).round(6).tolist(), **fields}
        if scale != 1:
            node["scale"] = (np.ones(3) * scale)[[0, 2, 1]].tolist()
        index = self._add("nodes", node)
        if parent is not None:
            self._document["nodes"][parent].setdefault("children", []).append(index)
        return index

    def skin(self, joints):
        """`joints` is {name: (node, place)}, for bones that are not turned at rest."""
        self._joints = list(joints)
        nodes, places = zip(*joints.values())
        inverse_binds = np.tile(np.eye(4), (len(nodes), 1, 1))
        inverse_binds[:, 3, :3] = -y_up(places)
        matrices = self._accessor(inverse_binds.reshape(-1, 16).astype("float32"))
        return self._add("skins", {"joints": nodes, "skeleton": nodes[0], "inverseBindMatrices": matrices})

    def material(self, name, picture=None, **extras):
        surface = {"metallicFactor": 0}
        if picture is not None:
            surface["baseColorTexture"] = {"index": self._texture(picture)}
        self._materials[name] = self._add("materials", {"name": name, "pbrMetallicRoughness": surface, "extras": extras})

    def mesh(self, name, patches, morphs=None, origin=(0, 0, 0)):
        """`morphs` is {name: the same patches in another shape}."""
        primitives = []
        for material in dict.fromkeys(patch.material for patch in patches):
            chosen = [index for index, patch in enumerate(patches) if patch.material == material]
            primitive = self._primitive([patches[index] for index in chosen], origin)
            for shape in (morphs or {}).values():
                moved = _joined([shape[index].points - patches[index].points for index in chosen])
                primitive.setdefault("targets", []).append({"POSITION": self._positions(moved)})
            primitives.append(primitive)
        mesh = {"name": name, "primitives": primitives}
        if morphs:
            mesh |= {"weights": [0] * len(morphs), "extras": {"targetNames": list(morphs)}}
        return self._add("meshes", mesh)

    def animation(self, name, tracks, rate):
        """`tracks` is {(node, path): one row of values for each frame}."""
        samplers, channels = [], []
        for (node, path), values in tracks.items():
            kept = _thinned(values, TOLERANCES[path])
            times = self._track((kept / rate).astype("float32")[:, None], bounded=True)
            channels.append({"sampler": len(samplers), "target": {"node": node, "path": path}})
            samplers.append({"input": times, "output": self._track(self._packed(path, values[kept]))})
        self._add("animations", {"name": name, "samplers": samplers, "channels": channels})

    def write(self, path):
        self._document["bufferViews"][self._track_view] = self._append(self._track_data)
        self._document["buffers"] = [{"byteLength": len(self._binary)}]
        text = json.dumps(self._document, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        body = struct.pack("<I4s", len(text), b"JSON") + text + struct.pack("<I4s", len(self._binary), b"BIN") + self._binary
        path.write_bytes(struct.pack("<4sII", b"glTF", 2, 12 + len(body)) + body)

    @staticmethod
    def _packed(path, values):
        if path == "rotation":
            return np.round(y_up(values) * 32767).astype("int16")
        if path == "weights":
            return np.round(values.clip(-1, 1) * 32767).astype("int16").reshape(-1, 1)
        return (y_up(values) if path == "translation" else values[:, [0, 2, 1]]).astype("float32")

    def _primitive(self, patches, origin):
        starts = np.cumsum([0] + [patch.points.size // 3 for patch in patches])
        indices = np.concatenate([triangles(patch.points) + start for patch, start in zip(patches, starts)])
        colours = np.pad(_joined([patch.colour for patch in patches]).clip(0, 1), ((0, 0), (0, 1)), constant_values=1)
        attributes = {
            "POSITION": self._positions(_joined([patch.points for patch in patches]) - origin),
            "NORMAL": self._accessor(y_up(_joined([patch.normals for patch in patches])).astype("float32")),
            "COLOR_0": self._accessor(np.round(colours * 65535).astype("uint16"), normalized=True),
        }
        if patches[0].uv is not None:
            attributes["TEXCOORD_0"] = self._accessor(_joined([patch.uv for patch in patches]).astype("float32"))
        if patches[0].flat is not None:
            attributes["TEXCOORD_1"] = attributes["TEXCOORD_0"]
        if patches[0].weights:
            attributes |= self._skinning(patches)
        return {"attributes": attributes, "material": self._materials[patches[0].material],
                "indices": self._accessor(indices.astype("uint16").reshape(-1, 1))}

    def _skinning(self, patches):
        def by_joint(patch):
            return np.dstack([np.broadcast_to(patch.weights.get(joint, 0.0), patch.points.shape[:2]) for joint in self._joints])

        everything = _joined([by_joint(patch) for patch in patches])
        joints = np.argsort(-everything, axis=1, kind="stable")[:, :4]
        weights = np.take_along_axis(everything, joints, 1)
        return {"JOINTS_0": self._accessor((joints * (weights > 0)).astype("uint8")),
                "WEIGHTS_0": self._accessor((weights / weights.sum(1, keepdims=True)).astype("float32"))}

    def _texture(self, picture):
        encoded = io.BytesIO()
        Image.fromarray(np.round(to_srgb(picture) * 255).astype("uint8")).save(encoded, "JPEG", quality=90, subsampling=0)
        view = self._add("bufferViews", self._append(encoded.getvalue()))
        return self._add("textures", {"source": self._add("images", {"bufferView": view, "mimeType": "image/jpeg"})})

    def _positions(self, points):
        return self._accessor(y_up(points).astype("float32"), bounded=True)

    def _accessor(self, rows, bounded=False, **fields):
        view = self._add("bufferViews", self._append(rows.tobytes()))
        return self._describe(rows, bounded, bufferView=view, **fields)

    def _track(self, rows, bounded=False):
        """Tracks share one buffer view, and equal ones share an accessor."""
        key = (rows.tobytes(), rows.shape, bounded)
        if key not in self._tracks:
            fields = {"normalized": True} if rows.dtype == "int16" else {}
            self._tracks[key] = self._describe(rows, bounded, bufferView=self._track_view, byteOffset=len(self._track_data), **fields)
            self._track_data += rows.tobytes() + bytes(-rows.nbytes % 4)
        return self._tracks[key]

    def _describe(self, rows, bounded, **fields):
        if bounded:
            fields |= {"min": rows.min(0).tolist(), "max": rows.max(0).tolist()}
        return self._add("accessors", {"componentType": COMPONENTS[rows.dtype.name], "count": len(rows),
                                       "type": TYPES[rows.shape[1]], **fields})

    def _append(self, data):
        view = {"buffer": 0, "byteOffset": len(self._binary), "byteLength": len(data)}
        self._binary += data + bytes(-len(data) % 4)
        return view

    def _add(self, kind, entry):
        self._document.setdefault(kind, []).append(entry)
        return len(self._document[kind]) - 1
