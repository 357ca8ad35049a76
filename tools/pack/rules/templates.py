"""Templates and scenes."""

from functools import cache

from .. import documents, nodes
from ..archives import Archive, bundle
from ..sources import find, folders, label
from ..steps import Step


def plan():
    kit = find("kit/*.yaml")
    for path in find("scenes/*.yaml"):
        yield bundle(f"Scenes/{path.stem}"), Step(pack, (path, kit))
    for path in find("templates/**/*.yaml"):
        place = folders(path, "templates")
        place = ("UI", *place) if place == ("views",) else place
        yield bundle("/".join(("Prefabs", *place, path.stem))), Step(pack, (path, kit))


@cache
def _pieces(kit):
    return {name: piece for name, (_, piece) in documents.entries(kit).items()}


def pack(path, kit):
    root = nodes.resolve(path.stem, documents.load(path), _pieces(tuple(kit)), label(path))
    archive = Archive()
    archive.add_json(f"{path.stem}.template", root)
    _link(archive, root, f"{label(path)}: {path.stem}")
    return archive


def _link(archive, node, where):
    archive.link(node.get("components", []), where)
    for child in node.get("children", []):
        _link(archive, child, f"{where}/{child['name']}")
