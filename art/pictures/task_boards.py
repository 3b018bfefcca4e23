"""The backdrops of the two task boards: a cork board on the house's wall, and a wooden one by the garden fence.

Each is two pictures: the room or the garden, which the screens crop to fill any aspect from 4:3 to 19.5:9, and the
board itself, which keeps one size on every screen so that the cards on it always fit it. A narrow screen shows more of
the scenery above and below the board, so that band is dressed too.
"""
from pathlib import Path

import numpy as np

from kit.svg import STAR, box, gradient, radial, sparkle, write_sprite
from pictures.frames import bunting

CANVAS = (1170, 540)
BOARD_CANVAS = (800, 540)
HALF_WIDTH, HALF_HEIGHT = CANVAS[0] / 2, CANVAS[1] / 2
BOARD = (660, 400, -12)  # the cork board's face: width, height and where its centre lies
GARDEN_BOARD = (660, 350, -40)


def speckles(seed, count, width, height, colours, size=(1.2, 3.2)):
    """A scattering of little round marks over a width x height area about the origin."""
    rng = np.random.default_rng(seed)
    xs, ys = rng.uniform(-width / 2, width / 2, count), rng.uniform(-height / 2, height / 2, count)
    radii, picks = rng.uniform(*size, count), rng.integers(len(colours), size=count)
    return "".join(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r:.1f}" fill="{colours[i]}"/>'
                   for x, y, r, i in zip(xs, ys, radii, picks))


def pin(x, y, hue):
    return (f'<circle cx="{x}" cy="{y + 3}" r="11" fill="#4A2170" opacity=".2" stroke="none"/>'
            f'<circle cx="{x}" cy="{y}" r="10" fill="url(#{hue})" stroke-width="3"/>'
            f'<circle cx="{x - 3}" cy="{y - 3.5}" r="3.2" fill="#FFF" stroke="none"/>')


def wooden_frame(width, height, y):
    return (box(width + 56, height + 56, 34, 'fill="url(#frameWood)" stroke-width="5"', y=y + 4)
            + box(width + 40, 8, 4, 'fill="#FFF" opacity=".35" stroke="none"', y=y - height / 2 - 17)
            + box(width + 8, height + 8, 16, 'fill="#FFF5E2" stroke-width="3"', y=y))


def wallpaper():
    stripes = "".join(f'<rect x="{x}" y="{-HALF_HEIGHT}" width="34" height="{CANVAS[1]}"/>'
                      for x in range(-600, 600, 68))
    dots = "".join(f'<path d="{STAR}" transform="translate({x + 34} {y}) scale(.5)"/>'
                   for x in range(-600, 600, 68) for y in range(-240, 170, 70))
    return (gradient("paper", "#FFDDAB", "#FFE9C2", "#FFE9C2") + box(CANVAS[0], CANVAS[1], 0, 'fill="url(#paper)" stroke="none"')
            + f'<g fill="#FFF" opacity=".32">{stripes}</g><g fill="#FFD9A0" opacity=".6">{dots}</g>')


def wainscot():
    panels = "".join(f'<rect x="{x}" y="196" width="108" height="52" rx="12"/>' for x in range(-594, 600, 132))
    return (box(CANVAS[0], 90, 0, 'fill="#9FDCC6"', y=225) + f'<g fill="#8CD0B8" stroke="#B9EBD9" stroke-width="4">{panels}</g>'
            + box(CANVAS[0], 16, 0, 'fill="#FFF5E2" stroke="#E9CFB0" stroke-width="2"', y=182)
            + box(CANVAS[0], 12, 0, 'fill="#EBB47C"', y=266))


def cork_board():
    width, height, y = BOARD
    cork = radial("cork", (0, "#F2C797", 1), (.7, "#E4AE78", 1), (1, "#D39A63", 1))
    light = radial("lamp", (0, "#FFF6E0", .35), (1, "#FFF6E0", 0))
    inner_shadow = box(width, 18, 8, 'fill="#8E5A3C" opacity=".18"', y=y - height / 2 + 9)
    grain = speckles(3, 900, width - 20, height - 20, ("#C98B55", "#F7D3A8", "#B97C4A"))
    pins = "".join(pin(x * (width / 2 - 26), y + v * (height / 2 - 26), hue)
                   for (x, v), hue in zip(((-1, -1), (1, -1), (-1, 1), (1, 1)), ("red", "teal", "gold", "plum")))
    return (cork + light + wooden_frame(width, height, y)
            + box(width, height, 12, 'fill="url(#cork)" stroke="none"', y=y)
            + f'<g transform="translate(0 {y})" stroke="none" opacity=".55">{grain}</g>' + inner_shadow
            + f'<ellipse cy="{y - 40}" rx="{width / 2}" ry="{height / 2}" fill="url(#lamp)" stroke="none"/>' + pins)


def heart_picture(x, y):
    heart = "M0 14C-12 4-22-2-22-12-22-22-8-26 0-16 8-26 22-22 22-12 22-2 12 4 0 14Z"
    frame = box(88, 100, 12, 'fill="url(#teal)" stroke-width="4"') + box(66, 78, 6, 'fill="#FFF5E2" stroke-width="3"')
    return (f'<g transform="translate({x} {y}) rotate(-4)">{frame}'
            f'<path d="{heart}" transform="translate(0 2) scale(1.05)" fill="url(#red)" stroke-width="3.5"/></g>')


def plant(x, y):
    leaves = "".join(f'<path d="M0 0C{-14 + dx} -30 {dx - 30} -60 {dx * 2} -88C{dx * 2 + 26} -60 {dx + 16} -30 0 0Z" '
                     f'transform="translate({x} {y - 56}) rotate({turn})" fill="url(#lime)" stroke-width="3.5"/>'
                     for dx, turn in ((0, -30), (4, 0), (-2, 28), (0, -60), (2, 55)))
    return (leaves + f'<path d="M{x - 56} {y - 64}H{x + 56}L{x + 44} {y}H{x - 44}Z" fill="url(#sky)" stroke-width="4.5"/>'
            + f'<rect x="{x - 61}" y="{y - 74}" width="122" height="20" rx="10" fill="url(#sky)" stroke-width="4.5"/>')


def shelf(x, y):
    books = "".join(f'<rect x="{x - 70 + i * 22}" y="{y - 62 + (i % 2) * 8}" width="20" height="{62 - (i % 2) * 8}" '
                    f'rx="4" fill="url(#{hue})" stroke-width="3"/>' for i, hue in enumerate(("plum", "teal", "pink", "amber")))
    lamp = (f'<path d="M{x + 40} {y - 78}h44l10 40h-64z" fill="url(#cream)" stroke-width="3.5"/>'
            f'<rect x="{x + 56}" y="{y - 38}" width="12" height="34" rx="4" fill="url(#amber)" stroke-width="3"/>')
    glow = f'<circle cx="{x + 62}" cy="{y - 40}" r="70" fill="url(#lampGlow)" stroke="none"/>'
    return (radial("lampGlow", (0, "#FFF6C0", .7), (1, "#FFF6C0", 0)) + glow + books + lamp
            + f'<rect x="{x - 90}" y="{y - 4}" width="200" height="16" rx="6" fill="url(#frameWood)" stroke-width="4"/>')


def vignette():
    shade = radial("vignette", (.6, "#8E5A3C", 0), (1, "#8E5A3C", .2))
    return shade + box(CANVAS[0], CANVAS[1], 0, 'fill="url(#vignette)" stroke="none"')


WOOD = gradient("frameWood", "#F2B57E", "#D98E55", "#B86E3E")


def backdrop():
    return (WOOD + wallpaper() + wainscot() + f'<g transform="translate(0 -232) scale(.72)">{bunting(21, 1640)}</g>'
            + heart_picture(-470, -80) + shelf(450, -40) + plant(-470, 250) + plant(470, 260) + narrow_dressing()
            + vignette())


def narrow_dressing():
    """What hangs in the strips beside the board that only a screen nearer square shows; a wider one has the board
    over them."""
    return (f'<g transform="translate(-316 -60) scale(.7)">{heart_picture(0, 0)}</g>'
            f'<g transform="translate(318 176) scale(.55)">{plant(0, 0)}</g>'
            + "".join(sparkle(x, y, .9, 'fill="#FFF" stroke="none" opacity=".85"') for x, y in ((-310, 60), (312, -120))))


def board():
    return WOOD + cork_board()


def bird(x, y, s):
    return (f'<path d="M-14 0Q-7-9 0 0Q7-9 14 0" transform="translate({x} {y}) scale({s})" fill="none" '
            'stroke="#4A2170" stroke-width="2.5" opacity=".55"/>')


def sky():
    # The last clouds and the birds lie in the band that only a narrow screen shows above the board.
    clouds = "".join(f'<g transform="translate({x} {y}) scale({s})" fill="#FFF" stroke="none">'
                     '<ellipse rx="60" ry="24"/><circle cx="-22" cy="-16" r="26"/><circle cx="16" cy="-22" r="32"/></g>'
                     for x, y, s in ((-480, -190, 1.1), (-300, -236, .7), (520, -210, .9), (540, -120, .6),
                                     (-180, -240, .45), (250, -234, .55), (60, -250, .3)))
    birds = bird(-60, -236, .5) + bird(-40, -228, .35) + bird(150, -244, .4)
    sun = (radial("sunGlow", (.3, "#FFF3B0", .9), (1, "#FFF3B0", 0))
           + '<circle cx="445" cy="-176" r="110" fill="url(#sunGlow)" stroke="none"/>'
           + '<circle cx="445" cy="-176" r="44" fill="url(#gold)" stroke-width="4"/>')
    return (gradient("air", "#7FCBF5", "#BFE8FF", "#E6F7FF") + box(CANVAS[0], CANVAS[1], 0, 'fill="url(#air)" stroke="none"')
            + sun + clouds + birds)


def hills():
    far = "M-600 60C-420-10-260 0-120 40S180-20 340 20 560 0 600 30V280H-600Z"
    near = "M-600 110C-440 60-300 90-150 100S200 60 360 90 540 80 600 100V280H-600Z"
    return (f'<path d="{far}" fill="#9FDCC6" stroke="none"/><path d="{near}" fill="#86CF9A" stroke="none"/>')


def fence():
    pickets = "".join(f'<path d="M{x - 17} 170V88L{x} 66 {x + 17} 88V170Z"/>' for x in range(-585, 600, 52))
    return (box(CANVAS[0] + 20, 14, 4, 'fill="url(#cream)" stroke-width="3.5"', y=105)
            + box(CANVAS[0] + 20, 14, 4, 'fill="url(#cream)" stroke-width="3.5"', y=148)
            + f'<g fill="url(#cream)" stroke-width="3.5">{pickets}</g>')


def meadow():
    grass = gradient("grass", "#A9E27F", "#6CC66B", "#4FB160")
    blades = speckles(11, 260, CANVAS[0], 100, ("#8ED66E", "#5DBE74"), size=(1.5, 3))
    flowers = "".join(f'<g transform="translate({x} {y})"><g fill="{c}" stroke-width="2.2">'
                      + "".join(f'<circle cx="{7 * np.sin(a):.1f}" cy="{-7 * np.cos(a):.1f}" r="5.5"/>'
                                for a in np.linspace(0, 2 * np.pi, 5, endpoint=False))
                      + '</g><circle r="4" fill="#FFD05C" stroke-width="2"/></g>'
                      for x, y, c in ((-540, 214, "#FFB3AE"), (-430, 246, "#FFF5E2"), (-390, 200, "#C283EA"),
                                      (400, 236, "#FFB3AE"), (470, 204, "#FFF5E2"), (540, 250, "#C283EA"),
                                      (-220, 252, "#FFF5E2"), (230, 254, "#FFB3AE")))
    return (grass + '<path d="M-600 176Q0 150 600 176V280H-600Z" fill="url(#grass)" stroke="none"/>'
            + f'<g transform="translate(0 225)" stroke="none" opacity=".8">{blades}</g>' + flowers)


def plank_board():
    width, height, y = GARDEN_BOARD
    planks = "".join(box(width, height / 5 - 4, 8, f'fill="url(#plank)" stroke="#C9854F" stroke-width="2.5"',
                         y=y - height / 2 + (i + .5) * height / 5) for i in range(5))
    grain = speckles(5, 260, width - 30, height - 30, ("#E9A873", "#FFD9AE"), size=(1, 2.5))
    feet = "".join(f'<ellipse cx="{x}" cy="244" rx="40" ry="8" fill="#2E7D4F" opacity=".28" stroke="none"/>'
                   for x in (-250, 250))
    posts = feet + "".join(f'<rect x="{x - 18}" y="{y + height / 2}" width="36" height="{244 - height / 2 - y}" rx="6" '
                    'fill="url(#frameWood)" stroke-width="4.5"/>' for x in (-250, 250))
    roof = ('<path d="M-390-232Q-380-266-340-268H340Q380-266 390-232Z" fill="url(#red)" stroke-width="5"/>'
            + box(740, 8, 4, 'fill="#FFF" opacity=".4" stroke="none"', y=-258))
    nails = "".join(f'<circle cx="{x}" cy="{y - height / 2 + (i + .5) * height / 5}" r="4" fill="#B98A66" stroke-width="2"/>'
                    for x in (-width / 2 + 18, width / 2 - 18) for i in range(5))
    return (gradient("plank", "#FFD3A1", "#F2B27A") + posts + wooden_frame(width, height, y)
            + planks + f'<g transform="translate(0 {y})" stroke="none" opacity=".6">{grain}</g>' + nails + roof
            + "".join(sparkle(x, y_, 1.1, 'fill="#FFF" stroke="none" opacity=".8"') for x, y_ in ((-378, -120), (380, -60))))


def garden_backdrop():
    return WOOD + sky() + hills() + fence() + meadow()


def garden_board():
    return WOOD + plank_board()


def build(out: Path):
    write_sprite(out, "Ui/Tasks/backdrop", CANVAS, backdrop(), shadow=False)
    write_sprite(out, "Ui/Tasks/board", BOARD_CANVAS, board(), shadow=False)
    write_sprite(out, "Ui/Tasks/garden_backdrop", CANVAS, garden_backdrop(), shadow=False)
    write_sprite(out, "Ui/Tasks/garden_board", BOARD_CANVAS, garden_board(), shadow=False)
