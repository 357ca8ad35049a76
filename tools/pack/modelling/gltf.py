"""Writes a mesh, its rig and its clips as binary glTF 2.0, which is right-handed: x is mirrored on the way."""

import json
import struct

import numpy as np

from .mesh import quaternion

_MIRROR = np.array([-1, 1, 1])
_COMPONENT_TYPES = {"uint8": 5121, "uint32": 5125, "float32": 5126}
_TYPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}
_SAMPLES_A_SECOND = 30


class _File:
    def __init__(self):
        self.json = {"asset": {"version": "2.0"}, "bufferViews": [], "accessors": []}
        self._bytes = b""

    def accessor(self, rows, kind="float32", **extra):
        rows = np.ascontiguousarray(np.reshape(rows, (len(rows), -1)), kind)
        self.json["bufferViews"].append({"buffer": 0, "byteOffset": len(self._bytes), "byteLength": rows.nbytes})
        self._bytes += rows.tobytes()
        form = {"componentType": _COMPONENT_TYPES[kind], "type": _TYPES[rows.shape[1]], "count": len(rows)}
        bounds = {"min": rows.min(0).tolist(), "max": rows.max(0).tolist()}
        self.json["accessors"].append({"bufferView": len(self.json["bufferViews"]) - 1} | form | bounds | extra)
        return len(self.json["accessors"]) - 1

    def encoded(self):
        text = json.dumps(self.json | {"buffers": [{"byteLength": len(self._bytes)}]}).encode()
        text += b" " * (-len(text) % 4)
        chunks = struct.pack("<I4s", len(text), b"JSON") + text + struct.pack("<I4s", len(self._bytes), b"BIN") + self._bytes
        return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks


def encode(mesh, rig, clips, style):
    """`rig` is {bone: {parent, at}}, parents first. `style` is lit, unlit, clear (unlit and blended) or glow."""
    file = _File()
    nodes = _bone_nodes(rig) + [{"name": "Mesh", "mesh": 0} | ({"skin": 0} if rig else {})]
    file.json |= {
        "scene": 0,
        "scenes": [{"nodes": [index for index, bone in enumerate(rig.values()) if "parent" not in bone] + [len(rig)]}],
        "nodes": nodes,
        "meshes": [{"primitives": [_primitive(file, mesh, bool(rig))]}],
        "materials": [_material(style)],
    }
    if style != "lit":
        file.json["extensionsUsed"] = ["KHR_materials_unlit"]
    if rig:
        inverse_binds = np.tile(np.identity(4), (len(rig), 1, 1))
        inverse_binds[:, 3, :3] = [-np.array(bone["at"]) * _MIRROR for bone in rig.values()]
        file.json["skins"] = [{"joints": list(range(len(rig))), "inverseBindMatrices": file.accessor(inverse_binds)}]
    if clips:
        file.json["animations"] = [_animation(file, name, poses, rig) for name, poses in clips.items()]
    return file.encoded()


def _bone_nodes(rig):
    nodes = []
    for name, bone in rig.items():
        origin = rig[bone["parent"]]["at"] if "parent" in bone else 0
        children = [index for index, other in enumerate(rig.values()) if other.get("parent") == name]
        node = {"name": name, "translation": ((np.array(bone["at"], float) - origin) * _MIRROR).tolist()}
        nodes.append(node | ({"children": children} if children else {}))
    return nodes


def _primitive(file, mesh, skinned):
    mesh = mesh.placed(np.diag(_MIRROR))
    per_corner = [array.reshape(-1, array.shape[-1]) for array in (mesh.points, mesh.normals, mesh.colours)]
    corners = np.hstack(per_corner + [np.repeat(np.column_stack([mesh.uvs, mesh.bones]), 3, axis=0)])
    vertices, indices = np.unique(corners.round(4) + 0.0, axis=0, return_inverse=True)
    attributes = {
        "POSITION": file.accessor(vertices[:, 0:3]),
        "NORMAL": file.accessor(vertices[:, 3:6]),
        "COLOR_0": file.accessor(vertices[:, 6:10]),
        "TEXCOORD_0": file.accessor(vertices[:, 10:12]),
    }
    if skinned:
        attributes["JOINTS_0"] = file.accessor(vertices[:, 12:13] * [1, 0, 0, 0], "uint8")
        attributes["WEIGHTS_0"] = file.accessor(np.tile([1, 0, 0, 0], (len(vertices), 1)))
    return {"attributes": attributes, "indices": file.accessor(indices, "uint32"), "material": 0}


def _material(style):
    unlit = {"extensions": {"KHR_materials_unlit": {}}}
    clear = unlit | {"alphaMode": "BLEND", "doubleSided": True}
    return {"lit": {}, "unlit": unlit, "clear": clear, "glow": clear | {"extras": {"additive": True}}}[style]


def _animation(file, name, poses, rig):
    """`poses` is {seconds: {bone: degrees, move: offset, squash: scale}}; the last two are the root's.

    A `grounded` bone stays on the floor beneath the root: it follows `move` in x and z only.
    """
    times = np.array([float(time) for time in poses])
    samples = np.linspace(0, times[-1], round(times[-1] * _SAMPLES_A_SECOND) + 1)
    before = np.minimum(np.searchsorted(times, samples, "right"), len(times) - 1) - 1
    share = (samples - times[before]) / (times[before + 1] - times[before])
    eased = (share * share * (3 - 2 * share))[:, None]

    def track(key, rest):
        keys = np.array([pose.get(key, rest) for pose in poses.values()], float)
        return keys[before] + (keys[before + 1] - keys[before]) * eased

    move = track("move", [0, 0, 0]) * _MIRROR
    tracks = [(0, "translation", move), (0, "scale", track("squash", [1, 1, 1]))]
    for index, bone in enumerate(rig):
        if rig[bone].get("grounded"):
            tracks.append((index, "translation", move * [1, 0, 1]))
        tracks.append((index, "rotation", [quaternion(turn) * [1, -1, -1, 1] for turn in track(bone, [0, 0, 0])]))
    clock = file.accessor(samples)
    return {
        "name": name,
        "samplers": [{"input": clock, "output": file.accessor(values)} for _, _, values in tracks],
        "channels": [{"sampler": index, "target": {"node": node, "path": path}} for index, (node, path, _) in enumerate(tracks)],
    }
