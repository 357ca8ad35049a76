"""Triangles, in the game's own space: x right, y up, z the way that a model faces."""

from dataclasses import dataclass, fields, replace

import numpy as np


@dataclass(frozen=True)
class Mesh:
    """Each array has a row for each triangle. A triangle's corners go round so that their cross product points out."""

    points: np.ndarray  # 3 corners of x, y, z
    normals: np.ndarray  # likewise
    colours: np.ndarray  # 3 corners of r, g, b, a
    uvs: np.ndarray  # one place in the texture for the whole triangle
    bones: np.ndarray

    def placed(self, matrix, offset=0):
        normals = unit(self.normals @ np.linalg.inv(matrix))
        corners = [0, 2, 1] if np.linalg.det(matrix) < 0 else [0, 1, 2]
        points = self.points @ matrix.T + offset
        return replace(self, points=points[:, corners], normals=normals[:, corners], colours=self.colours[:, corners])


def join(meshes):
    return Mesh(*(np.concatenate([getattr(mesh, field.name) for mesh in meshes]) for field in fields(Mesh)))


def unit(vectors):
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-12)


def quaternion(degrees):
    """x, y, z, w of a turn about z, then x, then y."""
    (sx, sy, sz), (cx, cy, cz) = np.sin(np.radians(degrees) / 2), np.cos(np.radians(degrees) / 2)
    return np.array(
        [cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz, cy * cx * cz + sy * sx * sz]
    )


def rotation(degrees):
    x, y, z, w = quaternion(degrees)
    cross = np.array([[0, -z, y], [z, 0, -x], [-y, x, 0]])
    return np.identity(3) + 2 * w * cross + 2 * cross @ cross


def surface_normals(points, smooth):
    faces = np.cross(points[:, 1] - points[:, 0], points[:, 2] - points[:, 0])
    corners = np.repeat(faces, 3, axis=0)
    if smooth:
        _, shared = np.unique(points.reshape(-1, 3).round(5) + 0.0, axis=0, return_inverse=True)
        sums = np.zeros((shared.max() + 1, 3))
        np.add.at(sums, shared, corners)
        corners = sums[shared]
    return unit(corners).reshape(-1, 3, 3)
