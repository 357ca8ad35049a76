"""The archive format, and the names by which archives refer to each other's contents."""

import io
import json
import re
import zipfile

# Compressed already, or too large to be worth inflating at every start.
_STORED = (".png", ".face")
_ASSET_REFERENCE = re.compile(r"\$([A-Za-z][^:\s]*)(?::(.+))?")


def file_name(archive):
    return f"{archive.lower()}.sd"


def bundle(archive):
    """An archive's path in the assets folder."""
    return f"bundles/{file_name(archive)}"


def asset_symbol(file, asset):
    return f'asset "{asset}" in {file}'


def sprite_symbol(atlas, sprite):
    return f'sprite "{sprite}" in atlas "{atlas}"'


def text_symbol(key):
    return f'text key "{key}"'


class Archive:
    """Entries, with the symbols that they define and those that they need some other archive to define.

    Needs are checked once everything is built, as a linker would, so a new sprite or text rebuilds no template.
    """

    def __init__(self, entries=None):
        self.entries = dict(entries or {})
        self.dependencies = set()
        self.defines = set()
        self.needs = []

    def add_json(self, entry, value):
        self.entries[entry] = json.dumps(value, ensure_ascii=False, separators=(",", ":")).encode()

    def need(self, symbol, where):
        self.needs.append((symbol, where))

    def link(self, value, where, field=None):
        """Notes every asset, sprite and text key that a JSON value names."""
        if isinstance(value, dict):
            for key, item in value.items():
                self.link(item, where, key)
        elif isinstance(value, list):
            for item in value:
                self.link(item, where, field)
        elif not isinstance(value, str) or not value:
            return
        elif reference := _ASSET_REFERENCE.fullmatch(value):
            archive, asset = reference.groups()
            self.dependencies.add(file_name(archive))
            self.need(asset_symbol(file_name(archive), asset or archive.rpartition("/")[2]), where)
        elif field == "sprite":
            atlas, _, sprite = value.rpartition("/")
            self.need(sprite_symbol(atlas or "UI", sprite), where)
        elif field == "mKey":
            self.need(text_symbol(value), where)

    def links(self):
        return {
            "assets": sorted({entry.rpartition(".")[0] for entry in self.entries}),
            "dependencies": sorted(self.dependencies),
            "defines": sorted(self.defines),
            "needs": self.needs,
        }

    def zipped(self):
        """The same entries always give the same bytes."""
        buffer = io.BytesIO()
        with zipfile.ZipFile(buffer, "w") as archive:
            for name, data in sorted(self.entries.items()):
                method = zipfile.ZIP_STORED if name.endswith(_STORED) else zipfile.ZIP_DEFLATED
                archive.writestr(zipfile.ZipInfo(name), data, method)
        return buffer.getvalue()
