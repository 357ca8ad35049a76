"""The language tables and the list of barred words."""

from .. import documents, protobuf
from ..archives import Archive, bundle, text_symbol
from ..sources import ContentError, find, label
from ..steps import Step


def plan():
    for language in sorted({path.parent.name for path in find("text/*/*.yaml")}):
        yield bundle(f"Localized/{language}"), Step(pack_language, (language, find(f"text/{language}/*.yaml")))
    for path in find("text/*.txt"):
        yield bundle(f"Text/{path.stem}"), Step(pack_plain, (path,))


def pack_language(language, paths):
    texts = {}
    for key, (path, text) in documents.entries(paths, as_text=True).items():
        if not isinstance(text, str):
            raise ContentError(f"{label(path)}: {key}: expected a text (quote one that starts with a bracket)")
        texts[key] = text
    archive = Archive({f"{language}.bytes": protobuf.repeated(1, texts) + protobuf.repeated(2, texts.values())})
    archive.defines.update(map(text_symbol, texts))
    return archive


def pack_plain(path):
    return Archive({f"{path.stem}.bytes": path.read_bytes()})
