"""Rewrites an exported .glb so that its vertices take fewer bytes.

Blender writes every attribute as 32-bit floats. Colours and texture coordinates that lie within 0..1 keep their
precision as 16-bit fractions, and normals as signed ones; positions, indices and everything else stay as they are.
"""
import json
import struct
from array import array

FLOAT, SHORT, UNSIGNED_SHORT = 5126, 5122, 5123
WIDTHS = {"VEC2": 2, "VEC3": 3, "VEC4": 4}
QUANTIZATION = "KHR_mesh_quantization"  # Lets normals be fractions too.
ARRAY_BUFFER = 34962


def pack_vertices(path):
    path.write_bytes(packed(path.read_bytes()))


def packed(glb):
    document, data = _split(glb)
    views = [_view_bytes(view, data) for view in document.get("bufferViews", [])]
    strides = [view.get("byteStride", 0) for view in document.get("bufferViews", [])]
    packed_any = False
    for name, index in _vertex_attributes(document):
        accessor = document["accessors"][index]
        if accessor["componentType"] != FLOAT or "sparse" in accessor or strides[accessor["bufferView"]]:
            continue
        width = WIDTHS[accessor["type"]]
        start = accessor.get("byteOffset", 0)
        values = array("f", views[accessor["bufferView"]][start:start + 4 * width * accessor["count"]])
        if name == "NORMAL":
            stored, component, stride = _signed_fractions(values, width), SHORT, 8
        elif name.startswith(("COLOR_", "TEXCOORD_")) and all(0 <= value <= 1 for value in values):
            stored, component, stride = _fractions(values), UNSIGNED_SHORT, 0
        else:
            continue
        views.append(stored)
        strides.append(stride)
        document["bufferViews"].append({"buffer": 0, "byteLength": len(stored), "target": ARRAY_BUFFER})
        accessor.update(bufferView=len(views) - 1, componentType=component, normalized=True)
        for key in ("byteOffset", "min", "max"):
            accessor.pop(key, None)
        packed_any |= name == "NORMAL"
    if packed_any:
        for key in ("extensionsUsed", "extensionsRequired"):
            document[key] = sorted({*document.get(key, []), QUANTIZATION})
    return _join(document, views, strides)


def _vertex_attributes(document):
    """Each accessor that a primitive uses as an attribute, once."""
    seen = {}
    for mesh in document.get("meshes", []):
        for primitive in mesh["primitives"]:
            for name, index in primitive["attributes"].items():
                seen.setdefault(index, name)
    return [(name, index) for index, name in seen.items()]


def _fractions(values):
    return array("H", (round(value * 65535) for value in values)).tobytes()


def _signed_fractions(values, width):
    """Padded to 8 bytes a vertex, as the format's alignment rule asks."""
    shorts = array("h")
    for first in range(0, len(values), width):
        shorts.extend(round(max(-1.0, min(1.0, value)) * 32767) for value in values[first:first + width])
        shorts.extend([0] * (4 - width))
    return shorts.tobytes()


def _view_bytes(view, data):
    start = view.get("byteOffset", 0)
    return data[start:start + view["byteLength"]]


def _split(glb):
    magic, _, _ = struct.unpack_from("<4sII", glb)
    assert magic == b"glTF", "not a binary glTF file"
    length, _ = struct.unpack_from("<I4s", glb, 12)
    document = json.loads(glb[20:20 + length])
    data_length, _ = struct.unpack_from("<I4s", glb, 20 + length)
    return document, glb[28 + length:28 + length + data_length]


def _join(document, views, strides):
    """Lays out the views that are still used, each on a 4-byte boundary, and numbers them afresh."""
    used = sorted({accessor["bufferView"] for accessor in document.get("accessors", []) if "bufferView" in accessor} |
                  {image["bufferView"] for image in document.get("images", []) if "bufferView" in image})
    renumbered = {old: new for new, old in enumerate(used)}
    data, layout = bytearray(), []
    for old in used:
        data += bytes(-len(data) % 4)
        view = {key: value for key, value in document["bufferViews"][old].items() if key != "byteStride"}
        view.update(byteOffset=len(data), byteLength=len(views[old]))
        if strides[old]:
            view["byteStride"] = strides[old]
        layout.append(view)
        data += views[old]
    data += bytes(-len(data) % 4)
    for item in document.get("accessors", []) + document.get("images", []):
        if "bufferView" in item:
            item["bufferView"] = renumbered[item["bufferView"]]
    document["bufferViews"] = layout
    document["buffers"] = [{"byteLength": len(data)}]
    text = json.dumps(document, separators=(",", ":")).encode()
    text += b" " * (-len(text) % 4)
    chunks = struct.pack("<I4s", len(text), b"JSON") + text + struct.pack("<I4s", len(data), b"BIN\0") + data
    return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks
