"""The backdrop behind the cartoon room's catalogue: Plumo's cosy home cinema, with nobody in it.

The screen crops it to fill any aspect from 4:3 to 19.5:9, so the room's middle (1580 px, 395 units each side) stays
a calm, softly lit wall for the cells to lie over: the curtains, the popcorn and the cushions keep to the sides and
only peek into it.
"""
import tempfile
from pathlib import Path

import numpy as np
from PIL import Image

from kit.svg import STAR, box, gradient, radial, sparkle, write_sprite

CANVAS = (1280, 592)
HALF_WIDTH, HALF_HEIGHT = CANVAS[0] / 2, CANVAS[1] / 2
FLOOR = 236
VALANCE = -250  # where the pelmet's scallops begin
TIE = (-448, 48)  # where the left curtain is tied back; the right one mirrors it
JPEG_QUALITY = 88


def wall():
    rng = np.random.default_rng(7)
    stars = []
    for row, y in enumerate(range(-200, 200, 64)):
        for x in range(-640 + (row % 2) * 40, 660, 80):
            dx, dy, turn = rng.uniform(-10, 10), rng.uniform(-8, 8), rng.uniform(-20, 20)
            stars.append(f'<path d="{STAR}" transform="translate({x + dx:.0f} {y + dy:.0f}) rotate({turn:.0f}) scale(.55)"/>')
    glow = radial("spot", (0, "#FFFBEF", .95), (.55, "#FFF3DA", .55), (1, "#FFF3DA", 0))
    return (gradient("paper", "#FFD9A6", "#FFE9C2", "#FFEBC8", "#FFE0B0")
            + box(CANVAS[0], CANVAS[1], 0, 'fill="url(#paper)" stroke="none"')
            + f'<g fill="#FFD193" opacity=".5" stroke="none">{"".join(stars)}</g>' + glow
            + '<ellipse cy="-10" rx="470" ry="260" fill="url(#spot)" stroke="none"/>')


def skirting():
    """A low mint dado and a honey floor, as in the rest of the house."""
    boards = "".join(f'<path d="M{x} {FLOOR + 18}V{HALF_HEIGHT}"/>' for x in range(-620, 640, 96))
    panels = "".join(f'<rect x="{x}" y="{FLOOR - 44}" width="104" height="34" rx="10"/>' for x in range(-634, 640, 128))
    return (box(CANVAS[0], 64, 0, 'fill="#9FDCC6" stroke="none"', y=FLOOR - 27)
            + f'<g fill="#8CD0B8" stroke="#B9EBD9" stroke-width="3">{panels}</g>'
            + box(CANVAS[0] + 20, 12, 6, 'fill="#FFF5E2" stroke-width="2.5"', y=FLOOR - 60)
            + gradient("boards", "#F2C08C", "#E0A36A") + f'<rect x="{-HALF_WIDTH - 10}" y="{FLOOR}" width="{CANVAS[0] + 20}" '
            f'height="{HALF_HEIGHT - FLOOR + 10}" fill="url(#boards)" stroke-width="3"/>'
            + f'<g stroke="#C9854F" stroke-width="2" opacity=".5">{boards}</g>'
            + f'<rect x="{-HALF_WIDTH - 10}" y="{FLOOR}" width="{CANVAS[0] + 20}" height="6" fill="#FFF" opacity=".3" stroke="none"/>')


def curtain(edge=-660, squeeze=1.0):
    """The left curtain, tied back: plum velvet whose folds gather at the tie. Its outer side lies at `edge`, and
    `squeeze` narrows the drape, though not its tassel, for a narrow screen."""
    drape = drape_shapes()
    tie_x, tie_y = TIE
    tie_x = edge + (tie_x + 660) * squeeze
    return (f'<g transform="translate({edge} 0) scale({squeeze} 1) translate(660 0)">{drape}</g>'
            + tassel(tie_x, tie_y, edge))


def drape_shapes():
    tie_x, tie_y = TIE
    outline = (f"M-660-300H-350C-352-60-368 10 {tie_x} {tie_y}"
               f"C{tie_x + 40} 120 {tie_x + 66} 220 {tie_x + 80} 300H-660Z")
    folds = []
    for k in range(7):
        top, bottom = -368 - k * 42, tie_x + 58 - k * 36
        middle = tie_x - 10 - k * 24
        path = f"M{top}-300C{top - 4}-120 {middle + 10} 0 {middle} {tie_y}S{bottom + 6} 200 {bottom} 300"
        colour, width, opacity = ("#C283EA", 12, .55) if k % 2 == 0 else ("#6A2FA0", 8, .45)
        folds.append(f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-opacity="{opacity}"/>')
    sheen = gradient("velvet", "#A764D8", "#8D45C6", "#7A38B4")
    return (sheen + f'<clipPath id="drape"><path d="{outline}"/></clipPath>'
            + f'<path d="{outline}" fill="url(#velvet)" stroke-width="4.5"/>'
            + f'<g clip-path="url(#drape)" stroke-linecap="round">{"".join(folds)}</g>'
            + f'<path d="{outline}" fill="none" stroke-width="4.5"/>'
            + f'<path d="M-358-220C-360-60-372 0-{-tie_x - 12} {tie_y - 8}" fill="none" stroke="#D9A8F5" '
            'stroke-width="4" stroke-opacity=".7"/>')


def tassel(x, y, edge=-660):
    rope = f"M{edge} {y - 6}Q{(x + edge) / 2} {y + 10} {x + 8} {y + 2}"
    fringe = "".join(f'<path d="M{x + dx} {y + 58}v16" stroke="#FFAE26" stroke-width="3"/>' for dx in (-9, -3, 3, 9))
    return (f'<path d="{rope}" fill="none" stroke-width="17"/><path d="{rope}" fill="none" stroke="#FFD05C" stroke-width="10"/>'
            f'<path d="{rope}" fill="none" stroke="#FFF0B0" stroke-width="3" stroke-dasharray="6 10"/>'
            f'<circle cx="{x + 4}" cy="{y + 4}" r="13" fill="url(#gold)" stroke-width="3.5"/>'
            f'<path d="M{x - 6} {y + 16}h20l8 44q1 6-5 6h-26q-6 0-5-6z" fill="url(#gold)" stroke-width="3.5"/>'
            f'<path d="M{x - 2} {y + 24}l-3 34M{x + 5} {y + 24}v34M{x + 12} {y + 24}l3 34" stroke="#FFAE26" stroke-width="2.5"/>'
            f'<rect x="{x - 9}" y="{y + 14}" width="26" height="8" rx="4" fill="#FF9F45" stroke-width="3"/>'
            f'<g transform="translate(4 -6)">{fringe}</g>'
            f'<path d="M{x - 3} {y - 3}q3-4 8-4" fill="none" stroke="#FFF" stroke-width="3"/>')


def valance():
    """The pelmet across the top: plum velvet with a scalloped hem and butter bobbles."""
    scallops = "".join(f"A32 20 0 0 0 {x + 64} {VALANCE}" for x in range(-672, 672, 64))
    hem = f"M-672-300V{VALANCE}{scallops}V-300Z"
    bobbles = "".join(f'<circle cx="{x + 32}" cy="{VALANCE + 24}" r="6"/>' for x in range(-672, 672, 64))
    return (gradient("pelmet", "#8D45C6", "#9F54D1", "#8340C4") + f'<path d="{hem}" fill="url(#pelmet)" stroke-width="4.5"/>'
            + f'<path d="M-680 {VALANCE - 12}H680" stroke="#FFD05C" stroke-width="6"/>'
            + f'<path d="M-680 {VALANCE - 20}H680" stroke="#C283EA" stroke-width="3" stroke-opacity=".7"/>'
            + f'<g fill="url(#gold)" stroke-width="2.5">{bobbles}</g>')


def fairy_lights():
    """A string of glowing bulbs in two swags under the pelmet."""
    def sag(x):
        return -222 + 20 * abs(np.sin(x / HALF_WIDTH * np.pi))
    xs = np.linspace(-HALF_WIDTH - 20, HALF_WIDTH + 20, 161)
    wire = "L".join(f"{x:.0f} {sag(x):.1f}" for x in xs)
    colours = ("#FFD05C", "#FF86A6", "#8DF2DA", "#C283EA", "#FFB36B")
    bulbs, glows = [], []
    for i, x in enumerate(np.arange(-620, 640, 44)):
        colour, y = colours[i % len(colours)], sag(x) + 4
        glows.append(f'<circle cx="{x:.0f}" cy="{y + 12:.0f}" r="30" fill="url(#bulb{i % len(colours)})"/>')
        bulbs.append(f'<g transform="translate({x:.0f} {y:.1f}) rotate({(-1) ** i * 10})">'
                     f'<rect x="-3.5" y="-2" width="7" height="7" rx="2" fill="#7CA39A" stroke-width="2"/>'
                     f'<ellipse cy="13" rx="6.5" ry="9" fill="{colour}" stroke-width="2.5"/>'
                     '<ellipse cx="-2" cy="10" rx="2" ry="3.5" fill="#FFF" opacity=".8" stroke="none"/></g>')
    halos = "".join(radial(f"bulb{k}", (0, colour, .7), (.35, colour, .35), (1, colour, 0)) for k, colour in enumerate(colours))
    return (halos + f'<g stroke="none">{"".join(glows)}</g>'
            f'<path d="M{wire}" fill="none" stroke="#5B8C80" stroke-width="2.5"/>' + "".join(bulbs))


def popcorn(x, y):
    """A striped bucket, heaped, standing on the floor at (x, y)."""
    stripes = "".join(f'<path d="M{dx - 6} -82H{dx + 6}L{dx * 0.8 + 5} 0H{dx * 0.8 - 5}Z"/>' for dx in (-30, -6, 18, 42))
    bucket = "M-50-82H50L40-4Q39 0 35 0H-35Q-39 0-40-4Z"
    heap = [(px, py) for row, (count, py) in enumerate(((7, -84), (6, -98), (4, -110), (2, -120)))
            for px in np.linspace(-42 + row * 9, 42 - row * 9, count)]
    rng = np.random.default_rng(3)
    puffs = "".join(f'<circle cx="{px + rng.uniform(-3, 3):.0f}" cy="{py + rng.uniform(-3, 3):.0f}" r="{rng.uniform(10, 13):.0f}" '
                    f'fill="{("#FFF8E6", "#FFEFC2", "#FFE7A3")[k % 3]}"/>' for k, (px, py) in enumerate(heap))
    return (f'<g transform="translate({x} {y})"><ellipse cy="2" rx="56" ry="9" fill="#8E5A3C" opacity=".25" stroke="none"/>'
            f'<g stroke-width="3">{puffs}</g>'
            f'<clipPath id="bucket"><path d="{bucket}"/></clipPath><path d="{bucket}" fill="#FFF5E2" stroke-width="4"/>'
            f'<g clip-path="url(#bucket)" fill="url(#red)" stroke="none">{stripes}</g>'
            f'<path d="{bucket}" fill="none" stroke-width="4"/>'
            f'<rect x="-56" y="-92" width="112" height="16" rx="8" fill="url(#red)" stroke-width="4"/>'
            f'<circle cy="-42" r="19" fill="url(#cream)" stroke-width="3"/>'
            f'<path d="{STAR}" transform="translate(0 -42) scale(1.1)" fill="url(#gold)" stroke-width="2"/>'
            '<path d="M-44-86Q-20-91 10-89" fill="none" stroke="#FFF" stroke-width="3" opacity=".7"/></g>')


def cushion(x, y, hue, turn, size=1.0):
    """A plump square cushion resting on the floor at (x, y)."""
    shape = "M-40-44Q0-54 40-44Q50 0 40 44Q0 54-40 44Q-50 0-40-44Z"
    tufts = "".join(f'<circle cx="{cx}" cy="{cy}" r="5"/>' for cx in (-42, 42) for cy in (-46, 46))
    return (f'<g transform="translate({x} {y - 44 * size}) rotate({turn}) scale({size})">'
            f'<ellipse cy="46" rx="48" ry="8" fill="#8E5A3C" opacity=".2" stroke="none"/>'
            f'<g fill="url(#{hue})" stroke-width="3">{tufts}</g><path d="{shape}" fill="url(#{hue})" stroke-width="4"/>'
            '<path d="M-30 0Q0-6 30 0M0-30Q-6 0 0 30" fill="none" stroke="#FFF" stroke-opacity=".35" stroke-width="3"/>'
            f'<circle r="6" fill="url(#cream)" stroke-width="2.5"/>'
            '<path d="M-30-34Q-10-42 12-40" fill="none" stroke="#FFF" stroke-width="4" opacity=".7"/></g>')


def corners(shift=0):
    """The popcorn and the cushions, `shift` nearer the middle than on the widest screen."""
    left = cushion(-350 + shift, FLOOR + 40, "sky", -8, .8) + popcorn(-465 + shift, FLOOR + 44)
    right = (cushion(545 - shift, FLOOR + 42, "teal", 6, 1.1) + cushion(440 - shift, FLOOR + 46, "pink", -10, 1.0)
             + cushion(355 - shift, FLOOR + 48, "gold", 12, .75))
    return left + right


def twinkles():
    spots = ((-300, -150, 1.2), (290, -160, 1.0), (-230, 150, .8), (250, 140, .9), (0, -170, .7))
    return "".join(sparkle(x, y, s, 'fill="#FFF" stroke="none" opacity=".8"') for x, y, s in spots)


def vignette(width):
    shade = radial("vignette", (.55, "#8E5A3C", 0), (1, "#6B2E55", .28))
    return shade + box(width, CANVAS[1], 0, 'fill="url(#vignette)" stroke="none"')


def backdrop(width=CANVAS[0], squeeze=1.0):
    """The room `width` units across; the curtains keep to its sides and the corners' things follow them in."""
    edge = -width / 2 - 20
    curtains = curtain(edge, squeeze)
    return (wall() + twinkles() + skirting() + curtains
            + f'<g transform="scale(-1 1)">{curtains.replace("drape", "drapeRight")}</g>'
            + corners(660 + edge) + vignette(width) + valance() + fairy_lights())


# The wide room is for screens from 3:2 to 19.5:9; the narrow one, whose curtains are drawn in to its sides, for
# those nearer square, which would crop the wide one's curtains away.
PICTURES = (("backdrop", CANVAS[0], 1.0), ("backdrop_narrow", 790, 0.62))


def build(out: Path):
    for name, width, squeeze in PICTURES:
        with tempfile.TemporaryDirectory() as folder:
            write_sprite(Path(folder), name, (width, CANVAS[1]), backdrop(width, squeeze), shadow=False)
            with Image.open(Path(folder) / f"{name}.png") as picture:
                picture = picture.convert("RGB")
        path = out / f"Ui/Cartoons/{name}.jpg"
        path.parent.mkdir(parents=True, exist_ok=True)
        picture.save(path, quality=JPEG_QUALITY, optimize=True, progressive=True)
