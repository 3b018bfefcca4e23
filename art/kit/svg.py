"""The interface's house style: one plum outline, colour lighter at the top, a white glint, a soft shadow below."""
import math
import subprocess
from pathlib import Path

OUTLINE = "#4A2170"
PIXELS_PER_UNIT = 2

GRADIENTS = {
    "gold": ("FFEE8A", "FFAE26"), "teal": ("7BF0DA", "12B0AB"), "plum": ("C88CF2", "8340C4"),
    "pink": ("FFA9C4", "F7558C"), "red": ("FF8B7B", "EE3F55"), "lime": ("B5F077", "45BC57"),
    "sky": ("A5E4FF", "3FA4F0"), "amber": ("FFD05C", "FF8F3C"), "cream": ("FFFFFF", "FFE6C8"),
    "china": ("FFFFFF", "CDE6FA"), "paper": ("FFF9EC", "FFEED2"),
}

STAR = "M0-12l3.8 7.2 8 1.3-5.7 5.8 1.2 8L0 6.7l-7.3 3.6 1.2-8-5.7-5.8 8-1.3z"
# A four-pointed twinkle, 10 units from its centre to each point.
SPARKLE = "M0-10Q1.2-1.2 10 0 1.2 1.2 0 10-1.2 1.2-10 0-1.2-1.2 0-10z"

_DEFINITIONS = "".join(
    f'<linearGradient id="{name}" x2="0" y2="1"><stop stop-color="#{top}"/><stop offset="1" stop-color="#{bottom}"/>'
    "</linearGradient>" for name, (top, bottom) in GRADIENTS.items()) + """
<linearGradient id="sheen" x2="0" y2="1">
  <stop stop-color="#FFF" stop-opacity=".65"/><stop offset="1" stop-color="#FFF" stop-opacity="0"/></linearGradient>
<filter id="drop" color-interpolation-filters="sRGB" x="-30%" y="-30%" width="160%" height="160%">
  <feGaussianBlur in="SourceAlpha" stdDeviation="1.6"/><feOffset dy="2.5"/>
  <feColorMatrix values="0 0 0 0 .35  0 0 0 0 .14  0 0 0 0 .31  0 0 0 .38 0"/>
  <feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>"""


def gradient(name, *colours):
    """A gradient from the top to the bottom through evenly spaced `colours`."""
    stops = "".join(f'<stop offset="{i / (len(colours) - 1)}" stop-color="{colour}"/>' for i, colour in enumerate(colours))
    return f'<linearGradient id="{name}" x2="0" y2="1">{stops}</linearGradient>'


def radial(name, *stops, radius=None):
    """A round gradient; `stops` are (offset, colour, opacity). It fills each shape's own box, or with `radius` it is
    one circle about the origin, so that shapes around it share it."""
    marks = "".join(f'<stop offset="{at}" stop-color="{colour}" stop-opacity="{opacity}"/>' for at, colour, opacity in stops)
    place = f'gradientUnits="userSpaceOnUse" cx="0" cy="0" r="{radius}"' if radius else ""
    return f'<radialGradient id="{name}" {place}>{marks}</radialGradient>'


def clock(radius, degrees):
    """The point `radius` from the origin, `degrees` clockwise from straight up."""
    angle = math.radians(degrees)
    return radius * math.sin(angle), -radius * math.cos(angle)


def sparkle(x, y, size, paint='fill="#FFF" stroke="none"'):
    return f'<path d="{SPARKLE}" transform="translate({x} {y}) scale({size})" {paint}/>'


def box(width, height, radius, paint, y=0):
    """A rounded rectangle around the origin; `paint` holds its attributes."""
    return f'<rect x="{-width / 2}" y="{y - height / 2}" width="{width}" height="{height}" rx="{radius}" {paint}/>'


def bold_line(path, width=8, colour="#FFF"):
    """A thick line with the outline around it."""
    return (f'<path d="{path}" fill="none" stroke-width="{width + 6.5}"/>'
            f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}"/>')


def write_sprite(out: Path, name, size, body, zoom=1, shadow=True):
    """Writes the sprite `name`, `size` canvas units large times `zoom`. `body` is drawn around the origin, outlined."""
    width, height = size
    scale = PIXELS_PER_UNIT * zoom
    effect = 'filter="url(#drop)"' if shadow else ""
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width * scale}" height="{height * scale}" '
           f'viewBox="{-width / 2} {-height / 2} {width} {height}"><defs>{_DEFINITIONS}</defs>'
           f'<g stroke="{OUTLINE}" stroke-width="3.5" stroke-linejoin="round" stroke-linecap="round" {effect}>'
           f"{body}</g></svg>")
    path = out / f"{name}.png"
    path.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(["rsvg-convert", "-o", path], input=svg.encode(), check=True)
