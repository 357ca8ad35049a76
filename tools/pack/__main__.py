"""The command line: python3 -m tools.pack OUT."""

import argparse
import os
import sys
from pathlib import Path

from . import sources
from .cache import Cache
from .output import Output


def main():
    parser = argparse.ArgumentParser(prog="tools.pack", description="Packs content/ into the game's archives.")
    parser.add_argument("out", type=Path, help="the assets folder to bring up to date")
    folder = parser.parse_args().out

    with Output(folder) as output:
        fingerprint = sources.fingerprint()
        if output.is_current(fingerprint):
            return 0

        # Imported late: loading the rules' libraries takes longer than a whole run with nothing to do.
        from .build import build
        from .rules import RULES

        cache = Cache(Path(os.environ.get("YOLN_PACK_CACHE", sources.PROJECT / "build/pack-cache")))
        errors = build(RULES, cache, output)
        output.commit(None if errors else fingerprint)

    for error in errors:
        print(f"error: {error}", file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
