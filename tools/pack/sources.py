"""Finding and naming source files."""

import hashlib
import os
from pathlib import Path

PACKAGE = Path(__file__).resolve().parent
PROJECT = PACKAGE.parents[1]
CONTENT = PROJECT / "content"


class ContentError(Exception):
    """A fault in a source. The message starts with the file, and the place in it, that a person must mend."""


def find(pattern):
    """The files under content/ that match a glob pattern, in a stable order."""
    return sorted(path for path in CONTENT.glob(pattern) if path.is_file())


def label(path):
    """A file's name in messages and cache keys: the same in every checkout."""
    return str(path.relative_to(PROJECT) if path.is_relative_to(PROJECT) else path)


def folders(path, top):
    """The folders between content/`top` and a file."""
    return path.parent.relative_to(CONTENT / top).parts


def fingerprint():
    """Changes whenever a source or the packer itself is touched, at the cost of one stat for each file."""
    digest = hashlib.sha256()
    for top in (CONTENT, PACKAGE):
        for folder, subfolders, files in os.walk(top):
            subfolders[:] = sorted(set(subfolders) - {"node_modules", "__pycache__"})
            for name in sorted(files):
                status = os.stat(os.path.join(folder, name))
                digest.update(os.fsencode(f"{folder}/{name} {status.st_size} {status.st_mtime_ns}\n"))
    return digest.hexdigest()
