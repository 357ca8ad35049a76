"""Sounds, one to an archive."""

from .. import documents, synth
from ..archives import Archive, bundle
from ..sources import CONTENT, find, folders, label
from ..steps import Step

_INSTRUMENTS = CONTENT / "instruments.yaml"


def plan():
    for path in find("sounds/**/*.yaml"):
        for name, recipe in documents.load(path).items():
            archive = "/".join(("Audios", *folders(path, "sounds"), name))
            yield bundle(archive), Step(pack, (name, recipe, _INSTRUMENTS, f"{label(path)}: {name}"))


def pack(name, recipe, instruments, where):
    return Archive({f"{name}.wav": synth.to_wav(synth.render(recipe, documents.load(instruments), where))})
