"""Draws a hero's head and shoulders, so that portraits always match the models."""

import io

import numpy as np
from PIL import Image, ImageFilter

from . import recipes
from .mesh import rotation, unit

_PIXELS = 768
_CENTRE = [0, 1.56, 0]
_SPAN = 1.72
_VIEW = rotation([-6, 0, 0]) @ rotation([0, 198, 0])
_TO_LIGHT = unit(np.array([-0.45, 0.6, -0.66]))
_KEY, _FILL = np.array([1.08, 1.04, 0.98]), np.array([0.66, 0.68, 0.84])
_OUTLINE, _OUTLINE_WIDTH = "#141833", 5


def draw(name, path):
    """A PNG file with a clear background."""
    mesh = recipes.mesh_of(name, path).placed(_VIEW, -_VIEW @ _CENTRE)
    corners = mesh.points * [_PIXELS / _SPAN, -_PIXELS / _SPAN, 1] + [_PIXELS / 2, _PIXELS / 2, 0]
    nearest = np.full((_PIXELS, _PIXELS), np.inf)
    surface = np.zeros((_PIXELS, _PIXELS, 7))
    for triangle, values in zip(corners, np.concatenate([mesh.normals, mesh.colours], -1)):
        _fill(triangle, values, nearest, surface)

    light = np.clip((unit(surface[..., :3]) @ _TO_LIGHT + 0.1) / 0.7, 0, 1)[..., None]
    colours = surface[..., 3:6] * (_FILL + (_KEY - _FILL) * light)
    figure = Image.fromarray((np.dstack([np.clip(colours, 0, 1), np.isfinite(nearest)]) * 255).astype("uint8"))
    picture = Image.new("RGBA", figure.size, _OUTLINE)
    picture.putalpha(figure.getchannel("A").filter(ImageFilter.GaussianBlur(_OUTLINE_WIDTH)).point(lambda value: min(value * 12, 255)))
    picture.alpha_composite(figure)
    buffer = io.BytesIO()
    picture.save(buffer, "PNG", compress_level=1)
    return buffer.getvalue()


def _fill(triangle, values, nearest, surface):
    (left, top), (right, bottom) = (np.clip(edge[:2], 0, _PIXELS).astype(int) for edge in (triangle.min(0), triangle.max(0) + 1))
    plane = np.column_stack([triangle[:, :2], np.ones(3)])
    # A triangle that faces away, or is seen edge on, is never the nearest.
    if left == right or top == bottom or np.linalg.det(plane) < 1e-6:
        return
    y, x = np.mgrid[top:bottom, left:right] + 0.5
    weights = np.dstack([x, y, np.ones_like(x)]) @ np.linalg.inv(plane)
    depth = weights @ triangle[:, 2]
    window = np.s_[top:bottom, left:right]
    seen = (weights >= -1e-9).all(-1) & (depth < nearest[window])
    nearest[window][seen] = depth[seen]
    surface[window][seen] = weights[seen] @ values
