"""One module for each kind of source. Its `plan` yields (path in the assets folder, the Step that makes it)."""

from . import atlases, fonts, models, records, remote, sounds, tables, templates, texts, textures, videos

RULES = [
    atlases.plan,
    fonts.plan,
    models.plan,
    records.plan,
    remote.plan,
    sounds.plan,
    tables.plan,
    templates.plan,
    texts.plan,
    textures.plan,
    videos.plan,
]
