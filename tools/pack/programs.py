"""Running the converters that the rules rely on."""

import subprocess

from .sources import ContentError


def pipe(command, data, where):
    """What a command prints when fed `data`."""
    try:
        result = subprocess.run(command, input=data, capture_output=True, check=False)
    except FileNotFoundError:
        raise ContentError(f"{command[0]} is not installed: run scripts/setup") from None
    if result.returncode != 0:
        raise ContentError(f"{where}: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout
