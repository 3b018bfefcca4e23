"""Keeps assets/ in step with the recipes.

Each recipe has a committed stamp in art/stamps/: the digest of its sources, then the files it made, one to a line.
"""
from pipeline import ART, ASSETS

STAMPS = ART / "stamps"
DRAFT = "draft"  # Stands in for the digest after a quick build, so the recipe stays out of date.


def is_fresh(recipe):
    digest, outputs = _read(_stamp_of(recipe))
    return digest == recipe.digest() and all((ASSETS / name).is_file() for name in outputs)


def install(recipe, digest, outputs):
    """Writes those of `outputs` that differ, removes what the recipe no longer makes, and returns how many it wrote."""
    changed = 0
    for name, content in outputs.items():
        target = ASSETS / name
        if not target.is_file() or target.read_bytes() != content:
            target.parent.mkdir(parents=True, exist_ok=True)
            target.write_bytes(content)
            changed += 1
    stamp = _stamp_of(recipe)
    _, previous = _read(stamp)
    stamp.parent.mkdir(parents=True, exist_ok=True)
    stamp.write_text("\n".join([digest, *outputs]) + "\n")
    _remove_unclaimed(set(previous) - set(outputs))
    return changed


def remove_orphans(recipes):
    """Removes the stamps and outputs of recipes that are gone."""
    for stamp in set(STAMPS.rglob("*.stamp")) - {_stamp_of(recipe) for recipe in recipes}:
        _, outputs = _read(stamp)
        stamp.unlink()
        _remove_unclaimed(set(outputs))


def _stamp_of(recipe):
    return STAMPS / f"{recipe.name}.stamp"


def _read(stamp):
    lines = stamp.read_text().splitlines() if stamp.is_file() else []
    return (lines[0], lines[1:]) if lines else (None, [])


def _remove_unclaimed(names):
    """An output may have moved to another recipe, which then keeps it."""
    claimed = {name for stamp in STAMPS.rglob("*.stamp") for name in _read(stamp)[1]}
    for name in sorted(names - claimed):
        (ASSETS / name).unlink(missing_ok=True)
        print(f"removed assets/{name}")
