"""The assets folder, and the record of what is in it."""

import fcntl
import json

from .cache import write_atomically


class Output:
    """As a context manager, keeps other runs out of the folder."""

    def __init__(self, folder):
        self._folder = folder
        self._record = folder / ".packed"
        self._fingerprint = None
        self._before = {}
        self._files = {}

    def __enter__(self):
        self._folder.mkdir(parents=True, exist_ok=True)
        self._lock = open(self._folder / ".lock", "w")
        fcntl.flock(self._lock, fcntl.LOCK_EX)
        if self._record.exists():
            self._fingerprint, self._before = json.loads(self._record.read_bytes())
        return self

    def __exit__(self, *_):
        self._lock.close()

    def is_current(self, fingerprint):
        return fingerprint == self._fingerprint and all((self._folder / name).exists() for name in self._before)

    def put(self, name, key, read):
        """Writes `read()` to the file `name`, unless it holds version `key` already. No key always writes."""
        if key is None or self._before.get(name) != key or not (self._folder / name).exists():
            # A run that is interrupted must not leave a record that vouches for the file's old version.
            self._record.unlink(missing_ok=True)
            write_atomically(self._folder / name, read())
        self._files[name] = key

    def commit(self, fingerprint):
        """Removes what an earlier run wrote and this one did not. Without a fingerprint, the next run looks again."""
        for name in self._before.keys() - self._files.keys():
            (self._folder / name).unlink(missing_ok=True)
        write_atomically(self._record, json.dumps([fingerprint, self._files]).encode())
