"""The fortune wheel: a disc that turns under a fixed rim, its hub and pointer, and the flowers that count the spins.

The disc and the rim share one canvas. Sector k of the disc is centred k x 45 degrees clockwise from the top; sector 0,
at the top, is the jackpot. The game writes each other sector's prize over it, so they stay plain.
"""
from pathlib import Path

from kit.svg import STAR, box, clock, gradient, radial, sparkle, write_sprite
from pictures.chest import chest

CANVAS = (512, 512)
RADIUS = 212  # the disc's, in canvas units: 0.414 of the picture's width
SECTORS = 8
SPAN = 360 / SECTORS
RIM_INNER = RADIUS * 0.96
RIM_OUTER = 248
BULBS = 20

# (light, colour, deep) for the plain sectors, taken in turn from sector 1 on.
PASTELS = (("#FFE3E0", "#FFB3AE", "#FF8B7B"), ("#E2F5FF", "#8FD3F7", "#5CB4EC"),
           ("#E6FAF1", "#9FDCC6", "#62C3A4"), ("#FFF4D2", "#FFD77A", "#FFBA3F"))
JACKPOT = ("#E7C7FA", "#C283EA", "#8D44C9")


def wedge(k, radius):
    start, end = clock(radius, (k - 0.5) * SPAN), clock(radius, (k + 0.5) * SPAN)
    return f"M0 0L{start[0]:.2f} {start[1]:.2f}A{radius} {radius} 0 0 1 {end[0]:.2f} {end[1]:.2f}Z"


def sector(k):
    light, colour, deep = JACKPOT if k == 0 else PASTELS[(k - 1) % len(PASTELS)]
    paint = radial(f"sector{k}", (0, light, 1), (.45, colour, 1), (.86, colour, 1), (1, deep, 1), radius=RADIUS)
    return paint + f'<path d="{wedge(k, RADIUS)}" fill="url(#sector{k})" stroke="none"/>'


def jackpot():
    """A golden star shining over a little treasure, upright in sector 0."""
    shine = (radial("shine", (0, "#FFF6C0", .95), (.5, "#FFF6C0", .4), (1, "#FFF6C0", 0))
             + f'<clipPath id="sector0Only"><path d="{wedge(0, RADIUS)}"/></clipPath>'
             + '<circle cy="-162" r="70" fill="url(#shine)" stroke="none" clip-path="url(#sector0Only)"/>')
    twinkles = "".join(sparkle(x, y, size) for x, y, size in ((-40, -178, .9), (38, -140, .75), (-30, -128, .5)))
    return (shine + f'<g transform="translate(0 -162) scale(2.5)"><path d="{STAR}" fill="url(#gold)" stroke-width="1.6"/>'
            f'<path d="M-4.5-6.5 0-9.5" fill="none" stroke="#FFF" stroke-width="1.6"/></g>'
            f'<g transform="translate(0 -92) scale(.3)">{chest(open_=True)}</g>' + twinkles)


def dividers():
    lines, pegs = "", ""
    for k in range(SECTORS):
        x, y = clock(RADIUS, (k + 0.5) * SPAN)
        lines += f"M0 0L{x:.2f} {y:.2f}"
        px, py = clock(RADIUS * 0.9, (k + 0.5) * SPAN)
        pegs += (f'<circle cx="{px:.2f}" cy="{py:.2f}" r="8" fill="url(#gold)" stroke-width="3"/>'
                 f'<circle cx="{px - 2.5:.2f}" cy="{py - 2.5:.2f}" r="2.6" fill="#FFF" stroke="none"/>')
    return (f'<path d="{lines}" fill="none" stroke="#4A2170" stroke-opacity=".35" stroke-width="9"/>'
            f'<path d="{lines}" fill="none" stroke="#FFF5E2" stroke-width="5"/>{pegs}')


def disc():
    # The shade deepens towards the edge only, so that the disc looks the same however it has turned.
    shade = radial("edge", (.72, "#4A2170", 0), (1, "#4A2170", .14), radius=RADIUS)
    return ("".join(sector(k) for k in range(SECTORS)) + shade + f'<circle r="{RADIUS}" fill="url(#edge)" stroke="none"/>'
            + dividers() + jackpot() + f'<circle r="{RADIUS}" fill="none" stroke-width="4"/>'
            + '<circle r="34" fill="url(#cream)" stroke-width="3"/>')


def bulb(k):
    x, y = clock((RIM_INNER + RIM_OUTER) / 2 + 2, (k + 0.5) * 360 / BULBS)
    return (f'<circle cx="{x:.2f}" cy="{y:.2f}" r="14" fill="url(#halo)" stroke="none"/>'
            f'<circle cx="{x:.2f}" cy="{y:.2f}" r="7.5" fill="url(#bulb)" stroke-width="2.5"/>'
            f'<circle cx="{x - 2.2:.2f}" cy="{y - 2.4:.2f}" r="2.4" fill="#FFF" stroke="none"/>')


def rim():
    """The frame, drawn wholly outside 0.96 of the disc's radius, with its own shadow, which must not fall inside."""
    middle, width = (RIM_INNER + RIM_OUTER) / 2, RIM_OUTER - RIM_INNER
    paint = (gradient("band", "#D7A6F7", "#9F54D1", "#7535AD")
             + radial("bulb", (0, "#FFFFFF", 1), (.5, "#FFF3B0", 1), (1, "#FFC83D", 1))
             + radial("halo", (.4, "#FFF3B0", .8), (1, "#FFF3B0", 0))
             + radial("fall", ((RIM_OUTER - 8) / (RIM_OUTER + 9), "#4A2170", .4), (1, "#4A2170", 0), radius=RIM_OUTER + 9))
    shadow = (f'<path d="M0-{RIM_OUTER + 9}a{RIM_OUTER + 9} {RIM_OUTER + 9} 0 1 0 .1 0zM0-{RIM_INNER + 6}'
              f'a{RIM_INNER + 6} {RIM_INNER + 6} 0 1 0 .1 0z" transform="translate(0 4)" fill="url(#fall)" '
              'fill-rule="evenodd" stroke="none"/>')
    top_light = "M{0:.2f} {1:.2f}A{2} {2} 0 0 1 {3:.2f} {1:.2f}".format(*clock(middle + 9, -50), middle + 9,
                                                                      clock(middle + 9, 50)[0])
    return (paint + shadow + f'<circle r="{middle}" fill="none" stroke="url(#band)" stroke-width="{width}"/>'
            + f'<path d="{top_light}" fill="none" stroke="#FFF" stroke-opacity=".45" stroke-width="5"/>'
            + f'<circle r="{RIM_INNER + 6}" fill="none" stroke="#FFF5E2" stroke-width="6"/>'
            + f'<circle r="{RIM_OUTER - 4}" fill="none" stroke="#FFF5E2" stroke-width="7"/>'
            + f'<circle r="{RIM_INNER + 2}" fill="none" stroke-width="4"/><circle r="{RIM_OUTER}" fill="none" stroke-width="5"/>'
            + "".join(bulb(k) for k in range(BULBS)))


HUB = (f'<circle r="58" fill="url(#cream)" stroke-width="5"/><circle r="47" fill="url(#plum)" stroke-width="3"/>'
       f'<ellipse cy="-22" rx="33" ry="19" fill="url(#sheen)" stroke="none"/>'
       f'<path d="{STAR}" transform="translate(0 3) scale(2.55)" fill="url(#gold)" stroke-width="1.6"/>'
       + sparkle(27, -26, .8))

# A drop that hangs from a golden pin; the game turns it about the pin, 0.3 of the way down the picture.
MARKER = ('<path d="M0 44C-7 30-27 8-27-16A27 27 0 0 1 27-16C27 8 7 30 0 44Z" fill="url(#red)" stroke-width="5"/>'
          '<path d="M0 32C-5 22-18 6-18-15A18 18 0 0 1 18-15C18 6 5 22 0 32Z" fill="none" stroke="#FFF5E2" '
          'stroke-opacity=".7" stroke-width="3"/><path d="M-17-22A18 18 0 0 1-4-33" fill="none" stroke="#FFF" '
          'stroke-width="4.5"/><circle cy="-18" r="9" fill="url(#gold)" stroke-width="3"/>'
          '<circle cx="-2.5" cy="-20.5" r="2.8" fill="#FFF" stroke="none"/>')


def flower(faded):
    """Five petals, clockwise from the top; the first `faded` of them are spent."""
    petal = "M0-6C-13-12-15-31 0-36 15-31 13-12 0-6Z"
    bright, spent = 'fill="url(#pink)"', 'fill="url(#spent)"'
    petals = "".join(f'<path d="{petal}" transform="rotate({k * 72})" {spent if k < faded else bright}/>'
                     + ("" if k < faded else f'<path d="M-6-26Q-5-31 0-32" transform="rotate({k * 72})" '
                        'fill="none" stroke="#FFF" stroke-width="3"/>') for k in range(5))
    centre = "url(#spent)" if faded == 5 else "url(#gold)"
    return (gradient("spent", "#EEEBF3", "#C2BCD3") + f'<g stroke-width="3.2">{petals}</g>'
            + f'<circle r="11.5" fill="{centre}" stroke-width="3.2"/><circle cx="-3.5" cy="-4" r="3" fill="#FFF" stroke="none"/>')


def film():
    holes = "".join(box(5, 4, 1.4, 'fill="#FFF5E2" stroke="none"', y=y).replace('x="-2.5"', f'x="{x - 2.5}"')
                    for x in range(-20, 21, 10) for y in (-18, 18))
    return (box(56, 48, 9, 'fill="url(#plum)"') + holes + box(44, 26, 6, 'fill="url(#china)" stroke-width="2.5"')
            + '<path d="M-5-8 9 0-5 8z" fill="#19BFB4" stroke="#19BFB4" stroke-width="4"/>'
            + box(36, 6, 3, 'fill="url(#sheen)" stroke="none"', y=-9))


def build(out: Path):
    write_sprite(out, "Ui/Wheel/wheel", CANVAS, disc(), shadow=False)
    write_sprite(out, "Ui/Wheel/rim", CANVAS, rim(), shadow=False)
    write_sprite(out, "Ui/Wheel/hub", (128, 128), HUB)
    write_sprite(out, "Ui/Wheel/marker", (96, 96), MARKER)
    for faded in range(6):
        write_sprite(out, f"Ui/Wheel/flower_{faded}", (80, 80), flower(faded))
    write_sprite(out, "Ui/Wheel/ads", (64, 64), film())
