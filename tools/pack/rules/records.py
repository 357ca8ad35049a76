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
            yield bundle(f"{prefix}/{path.stem}"), Step(pack, ([path], ending), reads=find(f"{folder}/*.yaml"))


def pack(paths, ending):
    archive = Archive()
    for path in paths:
        record = _load(path)
        archive.add_json(f"{path.stem}.{ending}", record)
        if ending != "bytes":
            archive.link(record, label(path))
    return archive


def _load(path):
    """A record that is `like` another of its folder is laid over that one; their maps are merged one level deep."""
    record = documents.load(path)
    if "like" not in record:
        return record
    base = _load(path.with_stem(record.pop("like")))
    return base | {key: base.get(key, {}) | value if isinstance(value, dict) else value for key, value in record.items()}
