"""Turns a recipe, and the pieces that it uses, into a mesh."""

from dataclasses import replace
from functools import cache

import numpy as np

from .. import documents
from ..sources import ContentError, find, label
from .mesh import Mesh, join, rotation, surface_normals
from .shapes import SHAPES

_MIRROR = np.diag([-1.0, 1, 1])
_OTHER_SIDE = {"ArmR": "ArmL", "LegR": "LegL"}
_INHERITED = ("color", "bone", "smooth", "sides", "uv")


def models():
    """{name: (file, recipe)}"""
    return documents.entries(find("models/*.yaml"))


def piece_files():
    return find("models/pieces/*.yaml")


@cache
def _pieces():
    return documents.entries(piece_files())


def piece(name):
    return _pieces()[name][1]


def mesh_of(name, path):
    recipe = documents.load(path)[name]
    bones = list(piece(recipe["rig"])) if "rig" in recipe else []
    try:
        return _Builder(bones).build(recipe, {"colors": {}, "smooth": False, "uv": [0, 0], "bone": None})
    except (KeyError, TypeError, ValueError) as error:
        raise ContentError(f"{label(path)}: {name}: {error!r}") from None


class _Builder:
    def __init__(self, bones):
        self._bones = bones
        self._random = np.random.default_rng(1)

    def build(self, part, outer):
        scope = outer | {key: part[key] for key in _INHERITED if key in part}
        own = {name: self._named(colour, outer) for name, colour in part.get("colors", {}).items()}
        scope["colors"] = outer["colors"] | own
        mesh = self._contents(part, scope)
        scale = np.diag(np.broadcast_to(part.get("scale", 1.0), 3))
        mesh = mesh.placed(rotation(part.get("turn", [0, 0, 0])) @ scale, part.get("at", 0))
        if "around" in part:
            count = part["around"]
            mesh = join([mesh.placed(rotation([0, 360 * index / count, 0])) for index in range(count)])
        if "scatter" in part:
            mesh = self._scattered(mesh, **part["scatter"])
        if part.get("mirror"):
            other = np.array([self._bone(_OTHER_SIDE.get(bone, bone)) for bone in self._bones] or [0])
            mesh = join([mesh, replace(mesh.placed(_MIRROR), bones=other[mesh.bones])])
        return mesh

    def _contents(self, part, scope):
        inner = part.get("parts", []) + (piece(part["use"]) if "use" in part else [])
        if inner:
            return join([self.build(each, scope) for each in inner])
        shape = next(iter(SHAPES.keys() & part.keys()), None)
        if shape is None:
            raise ValueError(f"a part needs parts, a piece to use, or one of {', '.join(SHAPES)}")
        points = SHAPES[shape](part[shape], **({"sides": scope.get("sides", 10)} | part))
        count = len(points)
        normals = surface_normals(points, scope["smooth"])
        return Mesh(points, normals, self._paint(points, scope), np.tile(scope["uv"], (count, 1)), np.full(count, self._bone(scope["bone"])))

    def _paint(self, points, scope):
        """One colour, or several that blend from the bottom up; on a flat shape, from the middle outwards."""
        names = scope.get("color", "#FFFFFF")
        texts = [self._named(name, scope) for name in (names if isinstance(names, list) else [names])]
        stops = np.array([list(bytes.fromhex(text[1:].ljust(8, "F"))) for text in texts]) / 255
        way = points[..., 1] if np.ptp(points[..., 1]) > 0 else np.linalg.norm(points, axis=-1)
        places = np.linspace(way.min(), way.max(), len(stops))
        return np.stack([np.interp(way, places, channel) for channel in stops.T], -1)

    @staticmethod
    def _named(colour, scope):
        return colour if colour.startswith("#") else scope["colors"][colour]

    def _bone(self, name):
        return self._bones.index(name) if name and self._bones else 0

    def _scattered(self, mesh, count, x, z, scale=(0.8, 1.25), clear=0):
        """Copies spread evenly along x and at random along z, but for those within `clear` of the origin."""
        copies = []
        for across in np.linspace(*x, count) + self._random.uniform(-0.4, 0.4, count) * (x[1] - x[0]) / count:
            place = np.array([across, 0, self._random.uniform(*z)])
            size, yaw, shade = self._random.uniform([scale[0], 0, 0.9], [scale[1], 360, 1.06])
            if np.linalg.norm(place) >= clear:
                copy = mesh.placed(rotation([0, yaw, 0]) * size, place)
                copies.append(replace(copy, colours=np.minimum(copy.colours * [shade, shade, shade, 1], 1)))
        return join(copies)
