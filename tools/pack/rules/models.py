"""3D models, an archive each."""

from .. import documents
from ..archives import Archive, bundle
from ..modelling import gltf, recipes
from ..steps import Step


def plan():
    for name, (path, _) in recipes.models().items():
        yield bundle(f"Models/{name}"), Step(pack, (name, path), reads=recipes.piece_files())


def pack(name, path):
    recipe = documents.load(path)[name]
    rig, clips = (recipes.piece(recipe[key]) if key in recipe else {} for key in ("rig", "clips"))
    return Archive({f"{name}.glb": gltf.encode(recipes.mesh_of(name, path), rig, clips, recipe.get("style", "lit"))})
