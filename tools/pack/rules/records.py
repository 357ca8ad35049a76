"""The sources that are stored as they stand, but as JSON: settings, network settings, materials and controllers."""

from .. import documents
from ..archives import Archive, bundle
from ..sources import find, label
from ..steps import Step

# The folder, the archive of each file in it, and the entry's ending.
_ONE_TO_AN_ARCHIVE = (
    ("network", "Configs", "bytes"),
    ("materials", "Material", "material"),
    ("controllers", "Controllers", "controller"),
)


def plan():
    yield bundle("Builtin"), Step(pack, (find("settings/*.yaml"), "bytes"))
    for folder, prefix, ending in _ONE_TO_AN_ARCHIVE:
        for path in find(f"{folder}/*.yaml"):
            yield bundle(f"{prefix}/{path.stem}"), Step(pack, ([path], ending))


def pack(paths, ending):
    archive = Archive()
    for path in paths:
        record = documents.load(path)
        archive.add_json(f"{path.stem}.{ending}", record)
        if ending != "bytes":
            archive.link(record, label(path))
    return archive
