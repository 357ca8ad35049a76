"""Plans the steps, runs those that the cache lacks, installs their results and checks the references among them."""

import json
import os
from concurrent.futures import ProcessPoolExecutor
from functools import partial

from .archives import Archive, asset_symbol
from .sources import ContentError


def build(rules, cache, output):
    """Returns the errors. Whatever does not depend on a faulty source is built all the same."""
    errors = []
    targets = _plan(rules, errors)
    stale = [step for step in targets.values() if step.key not in cache]
    if stale:
        with ProcessPoolExecutor(_idle_cores()) as pool:
            errors += _run_all(stale, cache, pool)

    links = {}
    for name, step in targets.items():
        if step.key in cache:
            output.put(name, step.key, partial(cache.__getitem__, step.key))
            if name.startswith("bundles/"):
                links[name.removeprefix("bundles/")] = json.loads(cache[step.key + ".links"])
    _write_manifest(links, output)
    print(f"Packed {len(targets)} files ({len(stale)} rebuilt)")

    # What failed to build defines nothing, and would drown its own error in unmet needs.
    return list(dict.fromkeys(errors or _unmet_needs(links)))


def _plan(rules, errors):
    targets = {}
    for rule in rules:
        try:
            for name, step in rule():
                if targets.setdefault(name, step) is not step:
                    errors.append(f"two sources both make {name}")
        except ContentError as error:
            errors.append(str(error))
    return targets


def _idle_cores():
    cores = len(os.sched_getaffinity(0))
    return max(min(cores, 3), cores - int(os.getloadavg()[0]))


def _run_all(steps, cache, pool):
    """Runs the steps, and before them their parts. A step with a failed part is left out."""
    missing = {step.key: step for step in steps if step.key not in cache}.values()
    parts = [part for step in missing for part in (step.parts or {}).values()]
    errors = _run_all(parts, cache, pool) if parts else []
    ready = [step for step in missing if all(part.key in cache for part in (step.parts or {}).values())]
    return errors + [error for error in pool.map(partial(_run, cache), ready) if error]


def _run(cache, step):
    parts = [] if step.parts is None else [{name: cache[part.key] for name, part in step.parts.items()}]
    try:
        result = step.make(*parts, *step.args)
    except ContentError as error:
        return str(error)
    if isinstance(result, Archive):
        # Written first, so that whoever finds the archive finds its links too.
        cache[step.key + ".links"] = json.dumps(result.links()).encode()
        result = result.zipped()
    cache[step.key] = result
    return None


def _write_manifest(links, output):
    manifest = Archive()
    manifest.add_json(
        "Manifest.manifest",
        {file: [other for other in links[file]["dependencies"] if other != file] for file in sorted(links)},
    )
    output.put("bundles/others", None, manifest.zipped)


def _unmet_needs(links):
    defined = set()
    for file, archive in links.items():
        defined.update(archive["defines"], (asset_symbol(file, asset) for asset in archive["assets"]))
    return [
        f"{where}: there is no {symbol}"
        for archive in links.values()
        for symbol, where in archive["needs"]
        if symbol not in defined
    ]
