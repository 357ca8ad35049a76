"""A store of build results by key, which any number of runs may share at once."""

import os


def write_atomically(path, data):
    """Readers see the old file or the new one, never a part."""
    path.parent.mkdir(parents=True, exist_ok=True)
    temporary = path.with_name(f".{path.name}.{os.getpid()}")
    temporary.write_bytes(data)
    temporary.replace(path)


class Cache:
    """A key stands for everything that went into a result, so entries never change and need no locks."""

    def __init__(self, folder):
        self._folder = folder

    def __contains__(self, key):
        return self._path(key).exists()

    def __getitem__(self, key):
        return self._path(key).read_bytes()

    def __setitem__(self, key, data):
        write_atomically(self._path(key), data)

    def _path(self, key):
        return self._folder / key[:2] / key[2:]
