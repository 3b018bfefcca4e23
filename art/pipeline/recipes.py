"""Finds the recipes under art/ and the source files that each one depends on."""
import ast
import hashlib
import re
from dataclasses import dataclass
from pathlib import Path

from pipeline import ART

PYTHON_FOLDERS = ("models", "pictures", "sounds")


@dataclass(frozen=True)
class Recipe:
    path: Path

    @property
    def name(self):
        """For example "models/rooms/stage"."""
        return self.path.relative_to(ART).with_suffix("").as_posix()

    def sources(self):
        """The recipe's file and everything in art/ that it uses, however indirectly."""
        found, waiting = set(), [self.path]
        while waiting:
            path = waiting.pop().resolve()
            if path not in found and path.is_file() and ART in path.parents:
                found.add(path)
                waiting += _used_by(path)
        return sorted(found)

    def digest(self):
        digest = hashlib.sha256()
        for path in self.sources():
            digest.update(path.relative_to(ART).as_posix().encode() + b"\0" + path.read_bytes())
        return digest.hexdigest()[:24]


def find_all():
    scripts = [path for folder in PYTHON_FOLDERS for path in (ART / folder).rglob("*.py") if _defines_build(path)]
    drawings = list((ART / "interface").rglob("*.svg"))
    return [Recipe(path) for path in sorted(scripts + drawings)]


def _defines_build(path):
    return re.search(r"^def build\(out\b", path.read_text(), re.MULTILINE) is not None


def _used_by(path):
    """Files that `path` may use directly; those that do not exist are dropped by the caller."""
    if path.suffix == ".svg":
        return [path.parent / link for link in re.findall(r'href="([^"#:]+)["#]', path.read_text())]
    if path.suffix != ".py":
        return []
    try:
        tree = ast.parse(path.read_text())
    except SyntaxError:
        return []  # Running the recipe reports it.
    return [file for node in ast.walk(tree) for file in _imported_files(node, path) + _declared_inputs(node, path)]


def _imported_files(node, importer):
    if isinstance(node, ast.Import):
        root, modules = ART, [alias.name for alias in node.names]
    elif isinstance(node, ast.ImportFrom):
        root = importer.parents[node.level - 1] if node.level else ART
        modules = [f"{node.module or ''}.{alias.name}".lstrip(".") for alias in node.names]
    else:
        return []
    files = []
    for module in modules:
        place = root
        for step in module.split("."):
            place = place / step
            files += [place.with_suffix(".py"), place / "__init__.py"]
    return files


def _declared_inputs(node, module):
    """A module names the data files it reads with `INPUTS = ["glob", ...]`, relative to its own folder."""
    if not (isinstance(node, ast.Assign) and getattr(node.targets[0], "id", None) == "INPUTS"):
        return []
    return [file for pattern in ast.literal_eval(node.value) for file in module.parent.glob(pattern)]
