"""Video icons: a portrait's frames, and the controller that plays them round and round."""

import math

from .. import documents, sprites
from ..archives import Archive, bundle
from ..sources import find, label
from ..steps import Step
from . import textures

_ICON_SIZE = 256
_FRAMES = 12
_FRAMES_A_SECOND = 8


def plan():
    for name, (path, entry) in documents.entries(find("videos/*.yaml")).items():
        archive = f"Textures/Video/Icon/{name}"
        frames = {
            f"{name}{frame:04}": sprites.plan_entry(entry | _pose(frame), _ICON_SIZE, f"{label(path)}: {name}")
            for frame in range(_FRAMES)
        }
        yield bundle(archive), Step(pack, (archive,), parts=frames)


def _pose(frame):
    """The portrait breathes. The way out mirrors the way back, so half of the frames need no drawing."""
    return {"zoom": round(0.94 - 0.03 * math.cos(2 * math.pi * frame / _FRAMES), 4)}


def pack(frames, archive_name):
    archive = textures.pack(frames)
    pictures = [f"${archive_name}:{name}" for name in frames]
    loop = {"frames": pictures, "fps": _FRAMES_A_SECOND, "loop": True}
    archive.add_json("Animator.controller", {"states": {"Play": loop}})
    return archive
