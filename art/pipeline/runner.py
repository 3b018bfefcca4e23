"""Runs one recipe in a process and a folder of its own."""
import subprocess
import tempfile
from pathlib import Path

from pipeline import ART

PYTHON = "/usr/bin/python3"
LOG_LINES = 30


class BuildError(Exception):
    pass


def run_recipe(recipe, environment):
    """Returns what the recipe made, as {path below assets/: bytes}."""
    with tempfile.TemporaryDirectory(prefix="art-") as folder:
        out = Path(folder)
        run = subprocess.run(_command(recipe, out), env=environment, text=True, errors="replace",
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        if run.returncode != 0:
            raise BuildError("\n".join(run.stdout.splitlines()[-LOG_LINES:]))
        files = sorted(path for path in out.rglob("*") if path.is_file())
        if not files:
            raise BuildError("the recipe wrote no file")
        return {path.relative_to(out).as_posix(): path.read_bytes() for path in files}


def _command(recipe, out):
    if recipe.path.suffix == ".svg":
        picture = out / recipe.path.relative_to(ART / "interface").with_suffix(".png")
        picture.parent.mkdir(parents=True, exist_ok=True)
        return ["rsvg-convert", recipe.path, "-o", picture]
    script = (f"import importlib, pathlib, sys; sys.path.insert(0, {str(ART)!r}); "
              f"importlib.import_module({recipe.name.replace('/', '.')!r}).build(pathlib.Path({str(out)!r}))")
    if recipe.name.startswith("models/"):
        return ["blender", "--background", "--factory-startup", "--python-exit-code", "1", "--python-expr", script]
    return [PYTHON, "-c", script]
