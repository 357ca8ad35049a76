"""The two fonts, taken from the system's packages."""

from pathlib import Path

from ..archives import Archive, bundle
from ..sources import ContentError
from ..steps import Step

_FOLDER = Path("/usr/share/fonts")
_SIMPLIFIED_CHINESE_FACE = 2
_FONTS = {
    "font": ("opentype/noto/NotoSansCJK-Bold.ttc", {"faceIndex": _SIMPLIFIED_CHINESE_FACE}),
    "font_c": ("truetype/smiley-sans/SmileySans-Oblique.ttf", {"faceIndex": 0, "fallback": "$fonts/font"}),
}


def plan():
    for name, (file, properties) in _FONTS.items():
        yield bundle(f"fonts/{name}"), Step(pack, (name, _FOLDER / file, properties))


def pack(name, path, properties):
    if not path.exists():
        raise ContentError(f"{path} is missing: run scripts/setup")
    archive = Archive({f"{name}.face": path.read_bytes()})
    archive.add_json(f"{name}.font", properties)
    archive.link(properties, name)
    return archive
