"""The configuration tables, encoded by protoc."""

import re

from .. import programs, table_links
from ..archives import Archive, bundle
from ..sources import CONTENT, ContentError, find, label
from ..steps import Step

_SCHEMA = CONTENT / "tables/schema.proto"


def plan():
    paths = find("tables/*.textproto")
    parts = {f"{path.stem}.bytes": Step(encode, (path, _SCHEMA)) for path in paths}
    yield bundle("Configs"), Step(pack, (paths,), parts=parts)


def encode(path, schema):
    text = path.read_text(encoding="utf-8")
    header = re.search(r"^# proto-message: *(\S+)", text, re.MULTILINE)
    if not header:
        raise ContentError(f'{label(path)}: no "# proto-message:" line names its message')
    package = re.search(r"^package +([\w.]+);", schema.read_text(encoding="utf-8"), re.MULTILINE)
    message = f"{package[1]}.{header[1]}" if package and "." not in header[1] else header[1]
    command = ["protoc", f"--proto_path={schema.parent}", f"--encode={message}", schema.name]
    return programs.pipe(command, text.encode(), label(path))


def pack(tables, paths):
    archive = Archive(tables)
    for path in paths:
        for symbol, where in table_links.needs(path):
            archive.need(symbol, where)
    return archive
