"""Draws one sprite: an SVG file, or an entry that fills in a shape of content/shapes/."""

import base64
import io
import json
import re
import string
import struct
import zlib
from functools import cache
from xml.etree import ElementTree

import numpy as np
from PIL import Image

from . import documents, programs
from .modelling import portraits, recipes
from .sources import CONTENT, PACKAGE, ContentError, label
from .steps import Step

_ICON_SETS = {"glyph": "game-icons", "emoji": "fluent-emoji-flat"}
_ICON_BOX = 100
_COLOUR = re.compile("#[0-9A-Fa-f]{6}")


def plan(files, icon_size):
    """{name: step} for the sprites of some SVG and YAML files. Icons that give no size get `icon_size`."""
    steps = {path.stem: Step(draw, (path, {}, label(path))) for path in files if path.suffix == ".svg"}
    for name, (path, entry) in documents.entries(path for path in files if path.suffix == ".yaml").items():
        where = f"{label(path)}: {name}"
        if not isinstance(entry, dict):
            raise ContentError(f"{where}: a sprite entry must be a map")
        for frame_name, frame in _frames(name, entry):
            if frame_name in steps:
                raise ContentError(f'{where}: there is already a sprite "{frame_name}"')
            steps[frame_name] = plan_entry(frame, icon_size, where)
    return steps


def _frames(name, entry):
    """An entry with `frames` is that many sprites, numbered from 1, over which $turn goes round once."""
    count = entry.get("frames")
    if count is None:
        return [(name, entry)]
    return [(f"{name}{index + 1}", entry | {"turn": 360 * index / count}) for index in range(count)]


def plan_entry(entry, icon_size, where):
    values = dict(entry)
    shape = values.pop("shape", None)
    if "model" in values:
        return _plan_portrait({"size": icon_size} | values, where)
    if shape is None:
        kind = next((kind for kind in _ICON_SETS if kind in values), None)
        if kind is None:
            raise ContentError(f"{where}: a sprite entry needs a shape, a glyph or an emoji")
        shape = "icon_tile" if "ground" in values else f"icon_{kind}"
        values.setdefault("size", icon_size)
    path = CONTENT / "shapes" / f"{shape}.svg"
    if not path.exists():
        raise ContentError(f"{where}: there is no {label(path)}")
    if "ground" in values:
        values = _ground(values.pop("ground"), where) | values
    return Step(draw, (path, values, where), reads=[PACKAGE / "package-lock.json"])


def _plan_portrait(values, where):
    name = values.pop("model")
    if name not in _models():
        raise ContentError(f'{where}: there is no model "{name}"')
    figure = Step(portraits.draw, (name, _models()[name][0]), reads=recipes.piece_files())
    values = _ground(values.pop("ground", "blue"), where) | values
    return Step(draw_portrait, (CONTENT / "shapes/portrait.svg", values, where), parts={"figure": figure})


def draw_portrait(parts, path, values, where):
    return draw(path, values | {"figure": base64.b64encode(parts["figure"]).decode()}, where)


_models = cache(recipes.models)


@cache
def _palette():
    return documents.load(CONTENT / "shapes/palette.yaml")


def _ground(ground, where):
    """$top and $bottom, with a darker $lip and a lighter $rim to go with them."""
    colours = _palette().get(ground, [ground, ground]) if isinstance(ground, str) else ground
    if not isinstance(colours, list) or [bool(_COLOUR.fullmatch(str(colour))) for colour in colours] != [True, True]:
        raise ContentError(f"{where}: a ground is [top, bottom] or one of {', '.join(_palette())}")
    top, bottom = colours
    return {"top": top, "bottom": bottom, "lip": _mix(bottom, "#1A0A20", 0.3), "rim": _mix(top, "#FFFFFF", 0.45)}


def _mix(colour, other, amount):
    pairs = zip(bytes.fromhex(colour[1:]), bytes.fromhex(other[1:]))
    return "#" + bytes(round(a + (b - a) * amount) for a, b in pairs).hex()


@cache
def _icon_set(name):
    path = PACKAGE / "node_modules/@iconify-json" / name / "icons.json"
    if not path.exists():
        raise ContentError(f"{label(path)} is missing: run scripts/setup")
    return json.loads(path.read_bytes())


def _icon(kind, name, where):
    """SVG elements that fill a box of _ICON_BOX units about the origin."""
    icons = _icon_set(_ICON_SETS[kind])
    icon = icons["icons"].get(icons.get("aliases", {}).get(name, {}).get("parent", name))
    if icon is None:
        raise ContentError(f'{where}: {_ICON_SETS[kind]} has no icon "{name}"')
    width, height = (icon.get(side, icons.get(side)) for side in ("width", "height"))
    scale = _ICON_BOX / max(width, height)
    return f'<g transform="scale({scale}) translate({-width / 2} {-height / 2})">{icon["body"]}</g>'


def _fill_in(text, values, where):
    """The SVG with its $names replaced, and the attributes of its root."""
    try:
        defaults = ElementTree.fromstring(text).get("data-defaults", "")
        values = dict(pair.split("=") for pair in defaults.split()) | values
        for kind in _ICON_SETS.keys() & values.keys():
            values["icon"] = _icon(kind, values[kind], where)
        svg = string.Template(text).substitute(values)
        return svg, ElementTree.fromstring(svg).attrib
    except KeyError as error:
        raise ContentError(f"{where}: its shape needs a value for {error}") from None
    except (ElementTree.ParseError, ValueError) as error:
        raise ContentError(f"{where}: {error}") from None


def draw(path, values, where):
    """A PNG file that carries the sprite's pivot, border and density in a text chunk; see `read`."""
    svg, root = _fill_in(path.read_text(encoding="utf-8"), values, where)
    if "viewBox" not in root:
        raise ContentError(f"{where}: the SVG needs a viewBox")
    box = [float(number) for number in root["viewBox"].split()[2:]]
    size = values.get("size", box)
    size = size if isinstance(size, list) else [size, size * box[1] / box[0]]
    density = float(root.get("data-density", 1))
    width, height = (round(side * density) for side in size)
    png = programs.pipe(["rsvg-convert", f"--width={width}", f"--height={height}"], svg.encode(), where)
    image = _framed(Image.open(io.BytesIO(png)).convert("RGBA"), values.get("margin", 0), where)

    properties = {}
    if "data-border" in root:
        margin = values.get("margin", 0)
        properties["border"] = [round(float(side) * width / box[0]) + margin for side in root["data-border"].split()]
    if density != 1:
        properties["pixelsPerUnit"] = density
    if "pivot" in values:
        properties["pivot"] = values["pivot"]
    return encode(_bleed(image), sprite=json.dumps(properties))


def _framed(image, margin, where):
    """The drawing with `margin` clear pixels around it. Drawn turned, in a scene, its outline then falls inside the
    picture, where filtering smooths it, rather than on the edge of its quad, which would show steps."""
    if not isinstance(margin, int) or margin < 0:
        raise ContentError(f"{where}: a margin is a number of pixels")
    if margin == 0:
        return image
    framed = Image.new("RGBA", (image.width + 2 * margin, image.height + 2 * margin), (0, 0, 0, 0))
    framed.paste(image, (margin, margin))
    return framed


def _bleed(image):
    """Gives clear pixels the colour of what is near them, so that filtering leaves no dark fringe."""
    alpha = image.getchannel("A")
    result = Image.new("RGB", image.size, "white")
    for layer in [image.reduce(factor).resize(image.size, Image.NEAREST) for factor in (64, 16, 6, 3)] + [image]:
        result.paste(layer, mask=layer.getchannel("A").point(lambda value: 255 if value > 3 else 0))
    result.putalpha(alpha)
    return result


def encode(image, **text):
    """An RGBA PNG file, with `text` in text chunks. Each row is stored as it is or filtered by "sub" or "up", whichever
    leaves the smallest differences. The other two filters save next to no room on our pictures, but they make them
    take some 60% longer to decode."""
    rows = np.asarray(image.convert("RGBA"), dtype=np.uint8).reshape(image.height, image.width * 4)
    sub, up = rows.copy(), rows.copy()
    sub[:, 4:] -= rows[:, :-4]
    up[1:] -= rows[:-1]
    candidates = [rows, sub, up]  # in the order of the filters' numbers
    costs = [np.abs(filtered.view(np.int8).astype(np.int16)).sum(axis=1) for filtered in candidates]
    choices = np.argmin(costs, axis=0)
    lines = np.choose(choices[:, None], candidates)
    data = np.hstack([choices[:, None].astype(np.uint8), lines]).tobytes()

    header = struct.pack(">IIBBBBB", image.width, image.height, 8, 6, 0, 0, 0)
    chunks = [(b"IHDR", header), *((b"tEXt", f"{key}\0{value}".encode("latin-1")) for key, value in text.items())]
    chunks += [(b"IDAT", zlib.compress(data, 3)), (b"IEND", b"")]
    return b"\x89PNG\r\n\x1a\n" + b"".join(_chunk(kind, body) for kind, body in chunks)


def _chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def read(png):
    """(image, sprite properties) of a result of `draw`."""
    image = Image.open(io.BytesIO(png))
    return image, json.loads(image.info["sprite"])
