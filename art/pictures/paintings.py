"""What Plumo paints on the screen: a great splash of colour with a doodle in it."""
import subprocess
from pathlib import Path

import numpy as np

from kit.palette import PALETTE

WIDTH, HEIGHT = 1280, 720


def colour(name):
    return "#" + PALETTE[name]


def stroke(path, name, width, fill=None):
    return (f'<path d="{path}" stroke="{colour(name)}" stroke-width="{width}" fill="{colour(fill) if fill else "none"}" '
            'stroke-linecap="round" stroke-linejoin="round"/>')


def dab(x, y, radius, name, opacity=1):
    return f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{radius:.0f}" fill="{colour(name)}" opacity="{opacity}"/>'


def ring_of(count, radius, x=0, y=0):
    angles = np.linspace(0, 2 * np.pi, count, endpoint=False) - np.pi / 2
    return zip(x + radius * np.cos(angles), y + radius * np.sin(angles))


def face(x, y, size):
    eyes = "".join(dab(x + side * size * 0.38, y - size * 0.2, size * 0.12, "ink") for side in (-1, 1))
    cheeks = "".join(dab(x + side * size * 0.62, y + size * 0.16, size * 0.17, "blush", 0.8) for side in (-1, 1))
    smile = stroke(f"M{x - size * 0.3} {y + size * 0.18}q{size * 0.3} {size * 0.4} {size * 0.6} 0", "ink", size * 0.1)
    return eyes + cheeks + smile


def splash(name, chance):
    """A lobed puddle with flung drops around it and a few wet highlights."""
    angles = np.linspace(0, 2 * np.pi, 34, endpoint=False) + chance.uniform(-0.04, 0.04, 34)
    reach = np.where(np.arange(34) % 2, chance.uniform(0.72, 0.8, 34), chance.uniform(0.92, 1.06, 34))
    corners = np.c_[590 * reach * np.cos(angles), 345 * reach * np.sin(angles)]
    middles = (corners + np.roll(corners, -1, 0)) / 2
    curves = "".join(f"Q{cx:.0f} {cy:.0f} {mx:.0f} {my:.0f}" for (cx, cy), (mx, my) in zip(corners, middles))
    outline = f"M{middles[-1, 0]:.0f} {middles[-1, 1]:.0f}{curves}Z"
    drops = [dab(600 * np.cos(a), 325 * np.sin(a), chance.uniform(8, 24), name) for a in angles[1::2]]
    shadow = f'<path d="{outline}" fill="{colour("outline")}" opacity="0.25" transform="translate(0 9)"/>'
    shine = stroke("M-400 -95q35 -75 130 -110M-418 -40v2M395 95q-30 60 -95 90", "white", 13)
    return f'{shadow}<path d="{outline}" fill="{colour(name)}"/>{"".join(drops)}<g opacity="0.55">{shine}</g>'


def sun():
    rays = "".join(f"M{a:.0f} {b:.0f}L{a * 1.35:.0f} {b * 1.35:.0f}" for a, b in ring_of(12, 165))
    return stroke(rays, "orange", 28) + dab(0, 0, 130, "butter") + face(0, 0, 115)


def flower():
    stem = stroke("M0 20Q-25 130 5 235", "leaf", 26) + stroke("M-2 190q50 -85 130 -60q-30 85 -130 60", "leaf", 16, "lime")
    petals = "".join(dab(x, y, 60, "blush") for x, y in ring_of(7, 108, 0, -65))
    return stem + petals + dab(0, -65, 78, "cream") + face(0, -65, 70)


def rainbow():
    bands = ("cherry", "orange", "butter", "leaf", "blue")
    arcs = "".join(stroke(f"M{-r} 110a{r} {r} 0 0 1 {2 * r} 0", name, 36) for r, name in zip(range(280, 0, -34), bands))
    puffs = ((-70, 12, 48), (0, -8, 66), (70, 12, 48), (0, 30, 48))
    clouds = "".join(dab(side * 212 + x, 120 + y, r, "white") for side in (-1, 1) for x, y, r in puffs)
    return arcs + clouds + face(-212, 125, 52) + face(212, 125, 52)


def fish():
    fins = stroke("M130 0l130 -105q-35 105 0 210ZM-60 -110q60 -95 140 10Z", "coral", 24, "coral")
    body = stroke("M-215 0q60 -135 190 -125q130 10 175 125q-45 115 -175 125q-130 10 -190 -125Z", "orange", 20, "orange")
    stripes = stroke("M10 -105q35 105 0 210M75 -75q25 75 0 150", "cream", 22)
    bubbles = dab(-275, -70, 16, "white") + dab(-300, -125, 24, "white") + dab(-255, -180, 13, "white")
    return fins + body + stripes + face(-105, 0, 82) + bubbles


PAINTINGS = ((sun, "sky"), (flower, "butter"), (rainbow, "bloom"), (fish, "teal"))


def build(out: Path):
    (out / "Paintings").mkdir(parents=True)
    chance = np.random.default_rng(4)
    for doodle, ground in PAINTINGS:
        svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" '
               f'viewBox="{-WIDTH / 2} {-HEIGHT / 2} {WIDTH} {HEIGHT}">{splash(ground, chance)}{doodle()}</svg>')
        subprocess.run(["rsvg-convert", "-o", out / f"Paintings/{doodle.__name__}.png"], input=svg.encode(), check=True)
