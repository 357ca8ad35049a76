"""Reading YAML sources, more strictly than PyYAML does."""

import re

import yaml

from .sources import ContentError, label

_BOOL = "tag:yaml.org,2002:bool"
_MERGE = "tag:yaml.org,2002:merge"


class _Loader(yaml.CSafeLoader):
    """Keys are text and may not repeat; On, Off, Yes, No and dates are ordinary words."""

    yaml_implicit_resolvers = {
        first: [(tag, pattern) for tag, pattern in resolvers if not tag.endswith((":bool", ":timestamp"))]
        for first, resolvers in yaml.CSafeLoader.yaml_implicit_resolvers.items()
    }

    def construct_mapping(self, node, deep=False):
        merged, own = {}, {}
        for key, value in node.value:
            if key.tag == _MERGE:
                for base in reversed(value.value) if isinstance(value, yaml.SequenceNode) else [value]:
                    merged.update(self.construct_mapping(base))
            elif not isinstance(key, yaml.ScalarNode):
                raise yaml.MarkedYAMLError(problem="a key must be text", problem_mark=key.start_mark)
            elif key.value in own:
                raise yaml.MarkedYAMLError(problem=f'"{key.value}" is repeated', problem_mark=key.start_mark)
            else:
                own[key.value] = self.construct_object(value, deep=True)
        return merged | own


class _TextLoader(_Loader):
    """Every value is the text as written, so "1.50" and "null" survive."""

    yaml_implicit_resolvers = {}


_Loader.add_implicit_resolver(_BOOL, re.compile("^(?:true|false)$"), list("tf"))


def load(path, as_text=False):
    """The map that a YAML file holds; an empty file is an empty map."""
    try:
        document = yaml.load(path.read_bytes(), _TextLoader if as_text else _Loader)
    except yaml.MarkedYAMLError as error:
        raise ContentError(f"{label(path)}:{error.problem_mark.line + 1}: {error.problem}") from None
    except (yaml.YAMLError, OSError) as error:
        raise ContentError(f"{label(path)}: {error}") from None
    if not isinstance(document, dict | None):
        raise ContentError(f"{label(path)}: expected a map")
    return document or {}


def entries(paths, as_text=False):
    """{name: (file, value)} for the entries of several files, among which no name may repeat."""
    found = {}
    for path in paths:
        for name, value in load(path, as_text).items():
            if name in found:
                raise ContentError(f'{label(path)}: "{name}" is already defined in {label(found[name][0])}')
            found[name] = (path, value)
    return found
