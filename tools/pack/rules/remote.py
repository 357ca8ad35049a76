"""The files that the local servers serve: pictures are drawn, and the rest is copied."""

from .. import sprites
from ..sources import CONTENT, find
from ..steps import Step

_ICON_SIZE = 256


def plan():
    for path in find("remote/**/*"):
        target = path.relative_to(CONTENT)
        if path.suffix in (".svg", ".yaml"):
            for name, step in sprites.plan([path], _ICON_SIZE).items():
                yield str(target.with_name(f"{name}.png")), step
        else:
            yield str(target), Step(copy, (path,))


def copy(path):
    return path.read_bytes()
