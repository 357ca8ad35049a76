"""Pictures that have an archive each."""

from .. import sprites
from ..archives import Archive, bundle
from ..sources import find, folders
from ..steps import Step

_ICON_SIZE = 512


def plan():
    files = find("textures/**/*")
    for folder in sorted({path.parent for path in files}):
        inside = [path for path in files if path.parent == folder]
        for name, step in sprites.plan(inside, _ICON_SIZE).items():
            archive = "/".join(("Textures", *folders(inside[0], "textures"), name))
            yield bundle(archive), Step(pack, parts={name: step})


def pack(drawn):
    archive = Archive()
    for name, png in drawn.items():
        archive.entries[f"{name}.png"] = png
        archive.add_json(f"{name}.sprite", sprites.read(png)[1])
    return archive
