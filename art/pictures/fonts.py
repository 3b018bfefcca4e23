"""The fonts: Debian's font files with their licences, and the descriptions that group them into families."""
import json
import shutil
from pathlib import Path

INSTALLED = Path("/usr/share")

FACES = {
    "comfortaa_bold.ttf": "fonts/truetype/comfortaa/Comfortaa-Bold.ttf",
    "lemonada_regular.otf": "fonts/opentype/lemonada/Lemonada-Regular.otf",
    "lemonada_bold.otf": "fonts/opentype/lemonada/Lemonada-Bold.otf",
    "maruberi.ttf": "fonts/truetype/motoya-l-maruberi/MTLmr3m.ttf",
}

LICENCES = {
    "comfortaa": ["doc/fonts-comfortaa/copyright"],
    "lemonada": ["doc/fonts-lemonada/copyright"],
    "maruberi": ["doc/fonts-motoya-l-maruberi/copyright", "common-licenses/Apache-2.0"],
}


def cut(face, weight):
    """`weight` thickens the strokes on every side, in ems."""
    return {"face": f"Fonts/Faces/{face}", "weight": weight}


TYPEFACES = [
    {"regular": cut("comfortaa_bold", 0.014), "bold": cut("comfortaa_bold", 0.034)},
    {"regular": cut("lemonada_regular", 0.014), "bold": cut("lemonada_bold", 0.006), "joined": True,
     "extraDescent": 0.2},
    {"regular": cut("maruberi", 0.012), "bold": cut("maruberi", 0.026)},
]

# Name: the distance between baselines that suits the script, in ems, and the line spacing the game sets with it.
FAMILIES = {
    "Latin": (1.3, 0.7),
    "Russian": (1.3, 1.0),
    "Ukrainian": (1.32, 1.2),
    "Arabic": (1.6, 0.8),
    "Japanese": (1.35, 1.2),
}


def write_families(folder):
    # Every family has all the typefaces in one order, so that digits look the same in every language.
    for name, (pitch, spacing) in FAMILIES.items():
        family = {"lineHeight": round(pitch / spacing, 3), "rightToLeft": name == "Arabic", "typefaces": TYPEFACES}
        (folder / f"{name}.json").write_text(json.dumps(family, indent=2) + "\n")


def copy_faces(folder):
    folder.mkdir(parents=True)
    for name, source in FACES.items():
        shutil.copyfile(INSTALLED / source, folder / name)
    for name, sources in LICENCES.items():
        text = b"\n".join((INSTALLED / source).read_bytes() for source in sources)
        (folder / f"{name}_licence.txt").write_bytes(text)


def build(out: Path):
    copy_faces(out / "Fonts/Faces")
    write_families(out / "Fonts")
