"""The logo: fat jelly letters, a picture each so that they can bounce. The "o" is an opal that wears Plumo's plume."""
from pathlib import Path

from kit.palette import PALETTE
from kit.svg import OUTLINE, write_sprite

CREAM = "#" + PALETTE["cream"]
BODY_WIDTH = 40
# All letters share one box, with x = 0 in their middle and y = 0 on the baseline.
SIZE = (220, 310)
BASELINE = 55

# Name: the pen's path, the glint's path, and the colours at the top and at the bottom.
LETTERS = {
    "capital_p": ("M-32 0V-124H2a38 38 0 0 1 0 76H-32", "M-39-104V-131H-8", "#D9A5FA", "#8A43CC"),
    "l": ("M-6-128V-20q0 20 16 20", "M-12-108v-22", "#FFB3CC", "#F7558C"),
    "u": ("M-31-70V-31a31 31 0 0 0 62 0V-70V0", "M-37-54v-18M25-60v-12", "#FFE98A", "#FF9F2E"),
    "m": ("M-56 0V-70V-42a28 28 0 0 1 56 0V0V-42a28 28 0 0 1 56 0V0", "M-62-56v-16M14-72q10-7 20-5",
          "#C2F58A", "#45BC57"),
    "p": ("M-35 50V-70V-35a35 35 0 1 1 0 .1", "M-41-56v-16M-10-76q10-3 20-1", "#B0E8FF", "#3FA4F0"),
    "a": ("M35 0V-70V-35a35 35 0 1 0 0 .1", "M-40-46q5-22 26-29", "#FFB39E", "#F2555A"),
    "last_l": ("M-6-128V-20q0 20 16 20", "M-12-108v-22", "#D9A5FA", "#8A43CC"),
}

FEATHER = "M0 0C-24-22-24-62 4-84C24-58 20-22 0 0Z"


def gradient(name, top, bottom, y1, y2):
    return (f'<linearGradient id="{name}" gradientUnits="userSpaceOnUse" x1="0" x2="0" y1="{y1}" y2="{y2}">'
            f'<stop stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>')


def stroke(path, paint, width, extra=""):
    return f'<path d="{path}" fill="none" stroke="{paint}" stroke-width="{width}" {extra}/>'


def rimmed(path):
    """What lies behind a letter's body: its thickness, the plum outline and the cream rim."""
    return (stroke(path, OUTLINE, BODY_WIDTH + 22, 'transform="translate(0 9)"')
            + stroke(path, OUTLINE, BODY_WIDTH + 22)
            + stroke(path, CREAM, BODY_WIDTH + 10))


def letter(path, glint, top, bottom):
    return (gradient("body", top, bottom, -110, 20) + rimmed(path)
            + stroke(path, bottom, BODY_WIDTH)
            + stroke(path, "url(#body)", BODY_WIDTH - 7, 'transform="translate(-1 -3)"')
            + stroke(glint, "#FFF", 8, 'opacity=".8"'))


def plume():
    feathers = ""
    for angle, size in ((-44, 0.8), (44, 0.8), (0, 1)):
        feathers += (f'<g transform="translate(0 -88) rotate({angle}) scale({size})">'
                     f'<path d="{FEATHER}" fill="url(#feather)" stroke="{OUTLINE}" stroke-width="{7 / size}"/>'
                     + stroke("M0-12Q-3-40 2-62", "#D6FFF4", 4) + "</g>")
    return gradient("feather", "#8DF2DA", "#12A5A5", -84, 0) + feathers


def opal():
    ring = "M-37-35a37 37 0 1 1 0 .1Z"
    fire = "".join(f'<circle cx="{x}" cy="{y}" r="{radius}" fill="{colour}"/>' for x, y, radius, colour in (
        (-26, -58, 34, "#8DF2DA"), (32, -56, 30, "#FFA9D4"), (-26, -4, 30, "#8FC4FF"), (26, -4, 32, "#C283EA"),
        (2, -36, 17, "#FFF3B0")))
    return (plume() + rimmed(ring)
            + '<clipPath id="gem"><circle cy="-35" r="57"/></clipPath>'
            + '<filter id="soft" color-interpolation-filters="sRGB"><feGaussianBlur stdDeviation="9"/></filter>'
            + f'<g clip-path="url(#gem)"><circle cy="-35" r="58" fill="#A9B4FA"/><g filter="url(#soft)">{fire}</g></g>'
            + f'<path d="M0-60Q4-39 22-35Q4-31 0-10Q-4-31-22-35Q-4-39 0-60Z" fill="#FFF" stroke="{OUTLINE}" '
            + 'stroke-width="9" paint-order="stroke"/>'
            + stroke("M-43-50q7-22 28-29", "#FFF", 8, 'opacity=".9"'))


def write_letter(out: Path, name, drawing):
    body = f'<g stroke="none" transform="translate(0 {BASELINE})">{drawing}</g>'
    write_sprite(out, f"Ui/Logo/{name}", SIZE, body, shadow=False)


def build(out: Path):
    for name, design in LETTERS.items():
        write_letter(out, name, letter(*design))
    write_letter(out, "opal", opal())
