#!/usr/bin/env python3
"""Packs a small .glb and reads it back as a loader would."""
import json
import struct
import sys
import unittest
from array import array
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from kit.glb import packed  # noqa: E402

PICTURE = b"\x89PNG not really"  # Odd in length, so that the views after it must be realigned.
ATTRIBUTES = {  # name: (type, values), three vertices
    "POSITION": ("VEC3", [0, 0, 0, 1, 0, 0, 0, 1, 0]),
    "NORMAL": ("VEC3", [0, 0, 1, 0.6, 0, -0.8, -1, 0, 0]),
    "TEXCOORD_0": ("VEC2", [0, 0, 2.5, 0, 0, -1]),  # A repeating pattern: outside 0..1.
    "TEXCOORD_1": ("VEC2", [0.1, 0.2, 0.3, 0.4, 1, 0]),
    "COLOR_0": ("VEC4", [1, 0.5, 0.25, 1, 0, 0, 0, 1, 0.003, 0.7, 0.9, 1]),
}
INDICES = [0, 1, 2]
WIDTH = {"SCALAR": 1, "VEC2": 2, "VEC3": 3, "VEC4": 4}
COMPONENTS = {5126: ("f", 1), 5123: ("H", 65535), 5122: ("h", 32767)}


def fixture():
    data, views, accessors, attributes = bytearray(PICTURE), [{"buffer": 0, "byteLength": len(PICTURE)}], [], {}
    for name, (kind, values) in ATTRIBUTES.items():
        data += bytes(-len(data) % 4)
        views.append({"buffer": 0, "byteOffset": len(data), "byteLength": 4 * len(values)})
        data += array("f", values).tobytes()
        attributes[name] = len(accessors)
        accessors.append({"bufferView": len(views) - 1, "componentType": 5126, "type": kind, "count": 3})
    views.append({"buffer": 0, "byteOffset": len(data), "byteLength": 6})
    data += array("H", INDICES).tobytes() + bytes(2)
    accessors.append({"bufferView": len(views) - 1, "componentType": 5123, "type": "SCALAR", "count": 3})
    document = {"asset": {"version": "2.0"}, "images": [{"bufferView": 0, "mimeType": "image/png"}],
                "meshes": [{"primitives": [{"attributes": attributes, "indices": len(accessors) - 1}]}],
                "accessors": accessors, "bufferViews": views, "buffers": [{"byteLength": len(data)}]}
    text = json.dumps(document).encode()
    text += b" " * (-len(text) % 4)
    chunks = struct.pack("<I4s", len(text), b"JSON") + text + struct.pack("<I4s", len(data), b"BIN\0") + data
    return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks


class File:
    """Reads a .glb by the format's rules alone."""

    def __init__(self, glb):
        magic, version, length = struct.unpack_from("<4sII", glb)
        assert (magic, version, length) == (b"glTF", 2, len(glb))
        size, kind = struct.unpack_from("<I4s", glb, 12)
        assert kind == b"JSON"
        self.document = json.loads(glb[20:20 + size])
        data_size, kind = struct.unpack_from("<I4s", glb, 20 + size)
        assert kind == b"BIN\0" and 28 + size + data_size == len(glb)
        self.data = glb[28 + size:]
        assert self.document["buffers"] == [{"byteLength": len(self.data)}]

    def view(self, index):
        view = self.document["bufferViews"][index]
        assert view.get("byteOffset", 0) % 4 == 0 and view.get("byteStride", 0) % 4 == 0
        return self.data[view.get("byteOffset", 0):][:view["byteLength"]], view.get("byteStride")

    def accessor(self, index):
        accessor = self.document["accessors"][index]
        code, unit = COMPONENTS[accessor["componentType"]]
        unit = unit if accessor.get("normalized") else 1
        raw, stride = self.view(accessor["bufferView"])
        size, width = array(code).itemsize, WIDTH[accessor["type"]]
        values = []
        for vertex in range(accessor["count"]):
            start = accessor.get("byteOffset", 0) + vertex * (stride or size * width)
            values += [value / unit for value in array(code, raw[start:start + size * width])]
        return code, values


class PackedTest(unittest.TestCase):
    def test_vertices_shrink_and_keep_their_values(self):
        glb = File(packed(fixture()))
        attributes = glb.document["meshes"][0]["primitives"][0]["attributes"]
        cases = [("POSITION", "f", 0), ("NORMAL", "h", 0.5 / 32767), ("TEXCOORD_0", "f", 0),
                 ("TEXCOORD_1", "H", 0.5 / 65535), ("COLOR_0", "H", 0.5 / 65535)]
        for name, code, tolerance in cases:
            with self.subTest(name):
                stored, values = glb.accessor(attributes[name])
                self.assertEqual(stored, code)
                wanted = array("f", ATTRIBUTES[name][1])  # What the floats in the file held.
                self.assertEqual(len(values), len(wanted))
                for value, original in zip(values, wanted):
                    self.assertAlmostEqual(value, original, delta=tolerance + 1e-7)
        self.assertEqual(glb.accessor(glb.document["meshes"][0]["primitives"][0]["indices"])[1],
                         [float(index) for index in INDICES])
        self.assertEqual(glb.view(glb.document["images"][0]["bufferView"])[0], PICTURE)
        self.assertIn("KHR_mesh_quantization", glb.document["extensionsRequired"])

    def test_a_packed_file_is_left_as_it_is(self):
        once = packed(fixture())
        self.assertEqual(packed(once), once)


if __name__ == "__main__":
    unittest.main()
