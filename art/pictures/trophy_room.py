"""The trophy room's wall and furniture. Its sizes agree with src/scenes/achievements/trophy_room.cpp."""
from pathlib import Path

from kit.svg import box, gradient, write_sprite
from pictures.cups import METALS, both_sides, row_of_stars, star

SHELF = (1000, 220)
CUPS_PER_SHELF = 5
CELL_WIDTH = 196
# How far above the floor each cup of the podium stands.
STEPS = {"Bronze": (160, "teal"), "Silver": (220, "sky"), "Gold": (280, "pink")}


WOOD = gradient("wood", "#F7C68E", "#DE955C")
ROUNDNESS = """<linearGradient id="round">
  <stop stop-color="#4A2170" stop-opacity=".12"/><stop offset=".25" stop-color="#FFF" stop-opacity=".35"/>
  <stop offset=".55" stop-color="#FFF" stop-opacity="0"/><stop offset="1" stop-color="#4A2170" stop-opacity=".25"/>
</linearGradient>"""


def wallpaper():
    stripes = "".join(f'<rect x="{x}" y="-60" width="40" height="120"/>' for x in range(-620, 640, 80))
    return (gradient("wallpaper", "#FFD6A5", "#FFE9C2") + box(1280, 120, 0, 'fill="url(#wallpaper)" stroke="none"')
            + f'<g fill="#FFF" opacity=".3" stroke="none">{stripes}</g>')


def panelling():
    """The foot of the wall, and the floorboards in front of it."""
    def band(height, colour, y):
        return box(1280, height, 0, f'fill="{colour}"', y=y)

    panels = "".join(f'<rect x="{x}" y="-88" width="124" height="84" rx="14"/>' for x in range(-622, 640, 160))
    boards = "".join(f"M{x} 30L{x * 1.3} 125" for x in range(-600, 640, 100))
    return (gradient("floor", "#D99C66", "#F3C28C") + '<g stroke="none">' + band(150, "#9FDCC6", -45)
            + f'<g fill="#8CD0B8" stroke="#B9EBD9" stroke-width="4">{panels}</g>'
            + band(8, "#7CC0A9", -104) + band(18, "#FFF5E2", -116) + band(96, "url(#floor)", 77)
            + f'<path d="{boards}" stroke="#CF9158" stroke-width="2.5"/>' + band(20, "#FFF5E2", 20) + "</g>")


def niche(x):
    """A lit arch behind one cup."""
    arch = f"M{x - 90} 84V-20A90 78 0 0 1 {x + 90}-20V84Z"
    studs = "".join(star(x + side * CELL_WIDTH / 2, -84, .55, 'fill="#FFD05C" stroke="none"') for side in (-1, 1))
    return f'<path d="{arch}" fill="url(#niche)" stroke="#B98AE6" stroke-width="3"/>{studs}'


def shelf():
    width, height = SHELF
    niches = "".join(niche((i - (CUPS_PER_SHELF - 1) / 2) * CELL_WIDTH) for i in range(CUPS_PER_SHELF))
    return (WOOD + gradient("velvet", "#54268C", "#7A42B8", "#8650C4") + gradient("niche", "#6B36A8", "#9C63D8", "#C79BEE")
            + box(width, height, 0, 'fill="url(#velvet)" stroke="none"') + niches
            + box(width, 20, 0, 'fill="#FFDDB0" stroke="none"', y=80)
            + box(width + 10, 20, 0, 'fill="url(#wood)" stroke-width="3"', y=99))


def cabinet():
    """The frame around the shelves. Only its posts stretch."""
    outside = "M-526-64Q-526-100-490-100H-330Q-250-146 0-146T330-100H490Q526-100 526-64V106H-526Z"
    opening = "M-498 95V-46Q-498-60-484-60H484Q498-60 498-46V95Z"
    foot = '<ellipse cx="440" cy="128" rx="44" ry="15" fill="url(#wood)"/>'
    edge_light = "M-516-64Q-516-90-490-90H-327Q-247-136 0-136T327-90H490Q516-90 516-64"
    finial = ('<circle cx="500" cy="-114" r="17" fill="url(#gold)"/>'
              '<circle cx="494" cy="-120" r="4.5" fill="#FFF" stroke="none"/>')
    stars = "".join(star(x, y, size, 'fill="url(#gold)" stroke-width="2.5"')
                    for x, y, size in ((240, -92, 1.3), (310, -80, .9), (380, -79, .7), (445, -79, .7)))
    return (WOOD + both_sides(foot) + f'<path d="{outside}{opening}" fill="#EFB57B" fill-rule="evenodd"/>'
            + f'<path d="{edge_light}" fill="none" stroke="#FFDDB0" stroke-width="5"/>' + both_sides(finial + stars)
            + box(1072, 32, 14, 'fill="url(#wood)"', y=109) + box(1040, 9, 4.5, 'fill="url(#sheen)" stroke="none"', y=102))


def step(height, hue, metal, stars):
    """A round pedestal with a scalloped cloth, in a sprite that is 50 units taller than the place of its cup."""
    top = 25 - height / 2 - 14
    bottom = height / 2 - 8
    drum = f"M-146 {top}V{bottom - 4}A146 21 0 0 0 146 {bottom - 4}V{top}Z"
    scallops = "".join(f'<circle cx="{x}" cy="{top + 16 + 26 * (1 - (x / 150) ** 2) ** .5:.1f}" r="20"/>'
                       for x in range(-126, 127, 36))
    return (ROUNDNESS + f'<ellipse cy="{bottom + 2}" rx="156" ry="26" fill="{metal.body}"/>'
            + f'<path d="{drum}" fill="url(#{hue})"/><path d="{drum}" fill="url(#round)"/>'
            + f'<g fill="#FFF5E2" stroke-width="3">{scallops}</g>'
            + f'<path d="M-150 {top}v12A150 26 0 0 0 150 {top + 12}v-12Z" fill="{metal.shade}"/>'
            + f'<ellipse cy="{top}" rx="150" ry="24" fill="{metal.light}"/>'
            + row_of_stars(stars, top + 93, 1.9, f'fill="{metal.body}" stroke-width="1.7"'))


def build(out: Path):
    write_sprite(out, "Ui/Cups/wallpaper", (1280, 120), wallpaper(), zoom=.5, shadow=False)
    write_sprite(out, "Ui/Cups/panelling", (1280, 250), panelling(), zoom=.75, shadow=False)
    write_sprite(out, "Ui/Cups/shelf", SHELF, shelf(), shadow=False)
    write_sprite(out, "Ui/Cups/cabinet", (1080, 300), cabinet())
    for stars, (name, (height, hue)) in enumerate(STEPS.items(), start=1):
        write_sprite(out, f"Ui/Cups/step_{name}", (324, height + 50), step(height, hue, METALS[name.upper()], stars))
