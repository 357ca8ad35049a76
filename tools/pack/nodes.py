"""Resolves a template's `use`, `params` and placement into the plain tree that the engine reads."""

import copy

from .sources import ContentError

# For each axis: its size, its low and high edges, and its offset.
_AXES = (("width", "left", "right", "x"), ("height", "bottom", "top", "y"))
_NUMBERS = {*_AXES[0], *_AXES[1], "z", "order"}
_VERBATIM = ("active", "layer", "tag")
_NODE_KEYS = {*_NUMBERS, *_VERBATIM, "anchor", "pivot", "rotation", "scale"}
_SHORTHANDS = {"size": ("width", "height"), "fill": ("left", "right", "top", "bottom"), "position": ("x", "y", "z")}


def resolve(name, source, kit, file):
    """The stored form of the node `source`. `kit` maps names to pieces; `file` is for messages."""
    where = f"{file}: {name}"
    node = {}
    _lay_over(node, source, kit, where)
    return _stored(name, node, where)


def _lay_over(node, source, kit, where, using=()):
    """Changes `node` by a source: first its pieces, then its own keys, then the params that it sets."""
    if not isinstance(source, dict):
        raise ContentError(f"{where}: a node must be a map")
    _lay_pieces_over(node, _as_list(source.get("use", [])), kit, where, using)

    params = node["params"] = _merged(node.get("params"), source.get("params", {}))
    own = _spelt_out(source, where)
    _release_edges(node, own)
    arguments = {}
    for key, value in own.items():
        if key == "children":
            _lay_children_over(node.setdefault("children", {}), value or {}, kit, where, using)
        elif key in _NODE_KEYS or key[:1].isupper():
            _set(node, key, value, where)
        elif key in params:
            arguments[key] = value
        elif key not in ("use", "params"):
            raise ContentError(f'{where}: unknown key "{key}" (its params: {", ".join(params) or "none"})')
    for key, value in arguments.items():
        for path in _as_list(params[key]):
            _lay_over(node, _source_at(node, path.split("."), value), kit, where)


def _lay_pieces_over(node, pieces, kit, where, using):
    # A piece's default size must not unpin a node that has already been given its place.
    edges = {edge: node[edge] for edge in _SHORTHANDS["fill"] if edge in node}
    for piece in pieces:
        if not isinstance(piece, str) or piece not in kit:
            raise ContentError(f'{where}: the kit has no piece "{piece}"')
        if piece in using:
            raise ContentError(f'{where}: the piece "{piece}" uses itself')
        _lay_over(node, kit[piece], kit, where, (*using, piece))
    node.update(edges | node)


def _lay_children_over(children, sources, kit, where, using):
    if not isinstance(sources, dict):
        raise ContentError(f"{where}: children must be a map from names to nodes")
    for name, source in sources.items():
        if source is not None:
            _lay_over(children.setdefault(name, {}), source, kit, f"{where}/{name}", using)
        elif children.pop(name, None) is None:
            raise ContentError(f'{where}: no child "{name}" to remove (an empty node is {{}})')


def _set(node, key, value, where):
    if value is not None:
        node[key] = _merged(node.get(key), value)
    elif node.pop(key, None) is None and key not in _NODE_KEYS:
        raise ContentError(f'{where}: no component "{key}" to remove (one without fields is {{}})')


def _merged(base, over):
    if not isinstance(over, dict):
        return copy.deepcopy(over)
    base = base if isinstance(base, dict) else {}
    merged = base | {key: _merged(base.get(key), value) for key, value in over.items()}
    return {key: value for key, value in merged.items() if value is not None}


def _source_at(node, path, value):
    """A source that sets one deep value. The path names children for as long as there are such children."""
    if not path:
        return value
    if path[0] in node.get("children", {}):
        return {"children": {path[0]: _source_at(node["children"][path[0]], path[1:], value)}}
    return {path[0]: _source_at({}, path[1:], value)}


def _spelt_out(source, where):
    """The source with each shorthand replaced by the keys that it stands for, so that they merge one by one."""
    spelt = {}
    for shorthand, keys in _SHORTHANDS.items():
        if shorthand in source:
            value = source[shorthand]
            if isinstance(value, list) and (shorthand == "fill" or not 2 <= len(value) <= len(keys)):
                raise ContentError(f"{where}: {shorthand} cannot be {value}")
            spelt.update(zip(keys, value if isinstance(value, list) else [value] * len(keys)))
    return spelt | {key: value for key, value in source.items() if key not in _SHORTHANDS}


def _release_edges(node, source):
    """A new anchor replaces inherited edges, and a new size an inherited stretch: otherwise they would do nothing."""
    for size, low, high, _ in _AXES:
        if source.get("anchor") is not None or (source.get(size) is not None and low in node and high in node):
            node.pop(low, None)
            node.pop(high, None)


def _stored(name, node, where):
    stored = {"name": name} | {key: node[key] for key in _VERBATIM if key in node} | _placement(node, where)
    components = []
    for kind, value in node.items():
        for fields in _as_list(value) if kind[0].isupper() else []:
            if not isinstance(fields, dict):
                raise ContentError(f"{where}: the fields of {kind} must be a map")
            if "type" in fields:
                raise ContentError(f'{where}: {kind} cannot have a field named "type"')
            components.append({"type": kind} | fields)
    if components:
        stored["components"] = components

    children = [(child, _stored(key, child, f"{where}/{key}")) for key, child in node.get("children", {}).items()]
    if children:
        stored["children"] = [child for _, child in sorted(children, key=lambda pair: pair[0].get("order", 0))]
    return stored


def _placement(node, where):
    for key in _NUMBERS & node.keys():
        if not isinstance(node[key], int | float):
            raise ContentError(f"{where}: {key} must be a number")
    anchor = _numbers(node, "anchor", (2, 4), where) or [0.5, 0.5]
    pivot = _numbers(node, "pivot", (2,), where) or [None, None]
    axes = [_place_axis(node, _AXES[axis], anchor[axis::2], pivot[axis]) for axis in (0, 1)]
    anchor_min, anchor_max, pivot, size, position = (list(pair) for pair in zip(*axes))
    rotation = _numbers(node, "rotation", (1, 3), where) or [0]
    scale = _numbers(node, "scale", (1, 2, 3), where) or [1]
    values = {
        "position": ([*position, node.get("z", 0)], 0),
        "rotation": ([0, 0, *rotation][-3:], 0),
        "scale": (scale * 3 if len(scale) == 1 else [*scale, 1][:3], 1),
        "anchorMin": (anchor_min, 0.5),
        "anchorMax": (anchor_max, 0.5),
        "pivot": (pivot, 0.5),
        "sizeDelta": (size, 0),
    }
    return {key: value for key, (value, default) in values.items() if any(number != default for number in value)}


def _place_axis(node, keys, anchors, pivot):
    """(low anchor, high anchor, pivot, size delta, position). Edges count from a four-number anchor's sides."""
    size, low, high, offset = (node.get(key) for key in keys)
    size, offset = size or 0, offset or 0
    start, end = anchors if len(anchors) == 2 else (0, 1)
    if low is not None and high is not None:
        pivot = 0.5 if pivot is None else pivot
        return start, end, pivot, -(low + high), low * (1 - pivot) - high * pivot + offset
    if low is not None:
        pivot = 0 if pivot is None else pivot
        return start, start, pivot, size, low + size * pivot + offset
    if high is not None:
        pivot = 1 if pivot is None else pivot
        return end, end, pivot, size, -high - size * (1 - pivot) + offset
    return anchors[0], anchors[-1], 0.5 if pivot is None else pivot, size, offset


def _numbers(node, key, lengths, where):
    values = _as_list(node.get(key, []))
    if key in node and (len(values) not in lengths or not all(isinstance(value, int | float) for value in values)):
        raise ContentError(f"{where}: {key} cannot be {node[key]}")
    return values


def _as_list(value):
    return value if isinstance(value, list) else [value]
