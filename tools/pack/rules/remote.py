"""The files that the local servers serve."""

from .. import sprites
from ..sources import CONTENT, find, label
from ..steps import Step


def plan():
    for path in find("remote/**/*"):
        name = path.relative_to(CONTENT)
        if path.suffix == ".svg":
            yield str(name.with_suffix(".png")), Step(sprites.draw, (path, {}, label(path)))
        else:
            yield str(name), Step(copy, (path,))


def copy(path):
    return path.read_bytes()
