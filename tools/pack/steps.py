"""Units of work, and the keys under which their results are cached."""

import ast
import hashlib
import importlib.util
import json
import sys
from dataclasses import dataclass
from functools import cache, cached_property
from pathlib import Path
from typing import Callable, Sequence

from .sources import label


@dataclass
class Step:
    """The call `make(*args)`, which runs in a worker process and only when its result is not in the cache.

    `args` are JSON values and paths. The result may depend on nothing but them, the files that they name, the
    further files in `reads`, and `parts`: steps that run first and are cached on their own. When there are parts,
    `make` gets {name: bytes} ahead of its other arguments. It returns bytes or an Archive.
    """

    make: Callable
    args: tuple = ()
    reads: Sequence[Path] = ()
    parts: dict[str, "Step"] | None = None

    @cached_property
    def key(self):
        parts = {name: part.key for name, part in (self.parts or {}).items()}
        recipe = [_code_digest(self.make.__module__), self.make.__name__, self.args, self.reads, parts]
        return hashlib.sha256(json.dumps(recipe, default=_file_digest).encode()).hexdigest()


@cache
def _file_digest(path):
    return [label(path), hashlib.sha256(path.read_bytes()).hexdigest() if path.exists() else None]


@cache
def _code_digest(module):
    """Covers a module and those of this package that it imports, however indirectly."""
    seen, waiting = set(), {module}
    while waiting:
        name = waiting.pop()
        seen.add(name)
        waiting |= _relative_imports(name) - seen
    return [_file_digest(Path(sys.modules[name].__file__)) for name in sorted(seen)]


@cache
def _relative_imports(name):
    module = sys.modules[name]
    found = set()
    for node in ast.parse(Path(module.__file__).read_bytes()).body:
        if isinstance(node, ast.ImportFrom) and node.level:
            base = importlib.util.resolve_name("." * node.level + (node.module or ""), module.__package__)
            submodules = {f"{base}.{alias.name}" for alias in node.names} & sys.modules.keys()
            found |= submodules or {base}
    return found
