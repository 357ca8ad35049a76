"""The icons, models, effects, sounds and texts that the rows of the configuration tables name."""

import re

from .archives import asset_symbol, file_name, sprite_symbol, text_symbol
from .sources import label

_MODEL_FIELDS = "Body Head WeaponOnBone WeaponAlone Extension".split()

# The text keys of each table's rows; {} is the row's id.
_TEXTS = {
    "buff": ["buff_name_{}", "buff_des_{}"],
    "card": ["card_name_{}", "card_des_{}"],
    "districts": ["district_name_{}"],
    "duanwei": ["duanwei_name_{}"],
    "equipments": ["equipment_name_{}", "equipment_des_{}", "equipment_SpecialDes_{}"],
    "faq": ["faq_A{}"],
    "genre": ["genre_name_{}", "genre_des_{}", "genre_tip_{}"],
    "hero": ["hero_name_{}"],
    "item": ["item_cn_{}", "item_details_{}"],
    "mark": ["mark_name_{}", "mark_des_{}"],
    "scene": ["scene_name_{}"],
    "shop": ["Shop_cn_{}"],
    "skill": ["skill_name_{}", "skill_des_{}", "skill_SimpleDes_{}"],
    "task": ["task_TypeDes{}"],
}


def _texts(patterns):
    return lambda row_id: [text_symbol(pattern.format(row_id)) for pattern in patterns]


def _sprite(*atlases):
    return lambda name: [sprite_symbol(atlas, name) for atlas in atlases]


def _asset(folder):
    """For a field that lists assets, each in an archive of its own: "a,b", "a@bone,b@bone" or "a,b@30%"."""

    def symbols(value):
        paths = (f"{folder}/{entry.partition('@')[0]}" for entry in value.split(","))
        return [asset_symbol(file_name(path), path.rpartition("/")[2]) for path in paths]

    return symbols


def _effect(vfx):
    return _asset("Prefabs/Effects")(vfx.partition(":")[2])


def _item_icon(icon):
    return _asset("Textures/Box")(icon) if icon.startswith("box_") else _sprite("UI")(icon)


def _portrait(icon):
    return _sprite("HeroIcon")(icon) + _asset("Textures/Hero")(icon)


def _arena(prefab):
    return _asset("Textures/SceneMini")(prefab) + _asset("Prefabs/Scenes")(prefab)


# For each table and field, what a value names.
_FIELDS = {
    "card": {"Icon": _sprite("Card"), "Vfx": _effect},
    "duanwei": {"icon": _sprite("UI")},
    "equipments": {"Icon": _sprite("Equipment")},
    "genre": {"Icon": _sprite("UI")},
    "hero": {
        "Icon": _portrait,
        "Transformation": _asset("Prefabs/Character"),
        "TransformEffect": _asset("Prefabs/Effects"),
        "VictorySpeech": _asset("Audios/Speech"),
        "ActiveSpeech": _asset("Audios/Speech"),
        **{form + field: _asset("Prefabs/Character") for form in ("", "God") for field in _MODEL_FIELDS},
    },
    "item": {"icon": _item_icon},
    "mark": {"Icon": _sprite("Skill")},
    "scene": {"Prefab": _arena},
    "skill": {"Icon": _sprite("Skill", "UI"), "Vfx": _effect},
    "sounds": {"fileNames": _asset("Audios")},
}


def needs(path):
    """(symbol, where) for everything that a table's source names."""
    readers = _FIELDS.get(path.stem, {}) | {"id": _texts(_TEXTS.get(path.stem, []))}
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        for field, value in re.findall(r'(\w+): *"([^"]+)"', line.partition("#")[0]):
            if field in readers:
                yield from ((symbol, f"{label(path)}:{number}") for symbol in readers[field](value))
