"""The solids that recipes are made of. Each gives the corners of its triangles."""

import numpy as np


def lathe(profile, sides=10, **_):
    """A profile of [radius, y], from the bottom up, turned about the y axis."""
    radii, heights = np.array(profile, float).T
    angles = (np.arange(sides + 1) + 0.5) * 2 * np.pi / sides
    grid = np.stack(np.broadcast_arrays(np.outer(radii, np.sin(angles)), heights[:, None], np.outer(radii, np.cos(angles))), -1)
    a, b, c, d = grid[:-1, :-1], grid[:-1, 1:], grid[1:, 1:], grid[1:, :-1]
    triangles = np.concatenate([np.stack(corners, -2).reshape(-1, 3, 3) for corners in ((a, b, c), (a, c, d))])
    areas = np.linalg.norm(np.cross(triangles[:, 1] - triangles[:, 0], triangles[:, 2] - triangles[:, 0]), axis=1)
    return triangles[areas > 1e-10]


def cone(size, **options):
    """[bottom radius, top radius, height], standing on its origin."""
    bottom, top, height = size
    return lathe([[0, 0], [bottom, 0], [top, height], [0, height]], **options)


def box(size, **_):
    return (cone([0.5**0.5, 0.5**0.5, 1], sides=4) - [0, 0.5, 0]) * size


def ball(radii, sides=10, boxy=1, half=False, **_):
    """A `boxy` below 1 squares it off. A `half` is the dome alone."""
    latitudes = np.linspace(0 if half else -np.pi / 2, np.pi / 2, sides // (4 if half else 2) + 2)
    profile = np.stack([np.cos(latitudes).round(9), np.sin(latitudes)], -1)
    points = lathe([[0, 0], *profile] if half else profile, sides)
    return np.sign(points) * np.abs(points) ** boxy * radii


def ring(size, **options):
    """[radius, thickness], lying flat."""
    radius, thickness = size
    angles = np.linspace(-np.pi, np.pi, 7)
    return lathe(np.stack([radius + thickness * np.cos(angles), thickness * np.sin(angles)], -1), **options)


def plate(outline, depth=0.06, **_):
    """A blade or a leaf: an outline of [x, y], all in sight of its middle, that swells to `depth` there."""
    rim = np.pad(np.array(outline, float), ((0, 0), (0, 1)))
    if np.cross(rim, np.roll(rim, -1, 0)).sum() < 0:
        rim = rim[::-1]
    ahead, swell = np.roll(rim, -1, 0), np.array([0, 0, depth / 2])
    front, back = (np.broadcast_to(rim.mean(0) + side * swell, rim.shape) for side in (1, -1))
    return np.concatenate([np.stack([rim, ahead, front], 1), np.stack([ahead, rim, back], 1)])


SHAPES = {shape.__name__: shape for shape in (ball, box, cone, lathe, plate, ring)}
