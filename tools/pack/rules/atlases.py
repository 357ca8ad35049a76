"""Sprite atlases, and the index of what each holds."""

import math

import numpy as np
from PIL import Image

from .. import protobuf, sprites
from ..archives import Archive, bundle, sprite_symbol
from ..sources import ContentError, find
from ..steps import Step

PAGE = 2048
# Each sprite's edge is repeated this far, and cells lie on a grid this fine, so two mipmap levels stay unmixed.
PADDING = 4
_CELLS = PAGE // PADDING
_USABLE_SHARE = 0.88
_ICON_SIZE = 184
_UI_ICON_SIZE = 120


def plan():
    index = {}
    for atlas in sorted({path.parent.name for path in find("atlases/*/*")}):
        parts = sprites.plan(find(f"atlases/{atlas}/*"), _UI_ICON_SIZE if atlas == "UI" else _ICON_SIZE)
        index[atlas] = sorted(parts)
        yield bundle(f"Atlas/{atlas}"), Step(pack, (atlas,), parts=parts)
    yield bundle("Atlas/Helper"), Step(pack_index, (index,))


def pack_index(index):
    maps = (protobuf.repeated(1, [atlas]) + protobuf.repeated(2, names) for atlas, names in index.items())
    return Archive({"Helper.bytes": protobuf.repeated(1, maps)})


def pack(drawn, atlas):
    # Keyed by the PNG's bytes, so that one picture under several names takes one place.
    pictures = {png: sprites.read(png) for _, png in sorted(drawn.items())}
    for name, png in drawn.items():
        if max(pictures[png][0].size) > PAGE - 2 * PADDING:
            raise ContentError(f"content/atlases/{atlas}: {name} is too large for an atlas")
    places, page_sizes = arrange({png: image.size for png, (image, _) in pictures.items()})

    pages = [Image.new("RGBA", size) for size in page_sizes]
    for png, (page, x, y) in places.items():
        padded = np.pad(np.asarray(pictures[png][0]), ((PADDING, PADDING), (PADDING, PADDING), (0, 0)), "edge")
        pages[page].paste(Image.fromarray(padded), (x - PADDING, y - PADDING))

    archive = Archive({f"{atlas}.{number}.png": sprites.encode(page) for number, page in enumerate(pages)})
    listed = {}
    for name, png in sorted(drawn.items()):
        (page, x, y), (image, properties) = places[png], pictures[png]
        listed[name] = {"page": page, "rect": [x, y, *image.size]} | properties
        archive.defines.add(sprite_symbol(atlas, name))
    archive.add_json(f"{atlas}.atlas", {"pages": len(pages), "sprites": listed})
    return archive


def _packing_order(cells):
    """Tall ones first, as that wastes least. But where one page cannot hold all, the largest wait for the next: they
    are seldom on screen, so the small ones that every screen is made of still draw in one batch."""
    rank, area = {}, 0
    for key, (columns, rows) in sorted(cells.items(), key=lambda item: item[1][0] * item[1][1]):
        area += columns * rows
        rank[key] = (area // (_USABLE_SHARE * _CELLS**2), -rows, -columns)
    return sorted(rank, key=rank.get)


def arrange(sizes):
    """({key: (page, x, y)}, page sizes), with each picture as near the top of the first page with room as it can go."""
    cells = {key: [math.ceil(side / PADDING) + 2 for side in size] for key, size in sizes.items()}
    places, skylines = {}, []
    for key in _packing_order(cells):
        columns, rows = cells[key]
        for page in range(len(skylines) + 1):
            if page == len(skylines):
                skylines.append(np.zeros(_CELLS, int))
            depths = np.lib.stride_tricks.sliding_window_view(skylines[page], columns).max(axis=1)
            column, row = int(depths.argmin()), int(depths.min())
            if row + rows <= _CELLS:
                skylines[page][column : column + columns] = row + rows
                places[key] = (page, (column + 1) * PADDING, (row + 1) * PADDING)
                break
    return places, [(int(line.nonzero()[0][-1] + 1) * PADDING, int(line.max()) * PADDING) for line in skylines]
