"""The map: Plumo's house, the farm and the greenhouse along one winding path."""
from pathlib import Path

from kit.svg import box, write_sprite

SIZE = (900, 536)


def at(x, y, body, scale=1):
    return f'<g transform="translate({x} {y}) scale({scale})">{body}</g>'


def ground_shadow(radius):
    return f'<ellipse rx="{radius}" ry="{radius / 6}" fill="#3E9B55" opacity=".45" stroke="none"/>'


def puffs(circles, paint):
    """Circles that share one outline."""
    shapes = "".join(f'<circle cx="{x}" cy="{y}" r="{r}"/>' for x, y, r in circles)
    return f'<g stroke-width="6">{shapes}</g><g {paint} stroke="none">{shapes}</g>'


def tree(crown, fruit):
    apples = "".join(f'<circle cx="{x}" cy="{y}" r="5" fill="{fruit}" stroke="none"/>' for x, y in ((-14, -44), (13, -52), (2, -70)))
    return (ground_shadow(28) + '<rect x="-7" y="-32" width="14" height="32" rx="5" fill="#C9854F"/>'
            + puffs(((-16, -45, 20), (16, -45, 20), (0, -64, 23)), f'fill="{crown}"') + apples)


def flower(colour):
    petals = "".join(f'<circle cy="-6" r="4.5" transform="rotate({72 * i})"/>' for i in range(5))
    return f'<g stroke="none"><g fill="{colour}">{petals}</g><circle r="3.5" fill="#FFD05C"/></g>'


CLOUD = '<g fill="#FFF" stroke="none"><rect x="-52" y="-12" width="104" height="26" rx="13"/><circle cx="-14" cy="-14" r="21"/><circle cx="18" cy="-10" r="16"/></g>'

SUN = """<circle r="48" fill="#FFF3B0" opacity=".6" stroke="none"/><circle r="34" fill="url(#gold)"/>
    <path d="M-17-3q5-7 10 0M7-3q5-7 10 0M-9 9q9 10 18 0" fill="none" stroke-width="3"/>"""

HOUSE = ground_shadow(95) + """<rect x="30" y="-150" width="22" height="44" rx="5" fill="url(#pink)"/>
    <path d="M-68-84V-10q0 10 10 10h116q10 0 10-10v-74L0-140z" fill="url(#cream)"/>
    <path d="M-88-82 0-158 88-82q4 16-14 14L0-128-74-68q-18 2-14-14z" fill="url(#plum)"/>
    <path d="M-18 0v-40a18 18 0 0 1 36 0V0z" fill="url(#teal)"/><circle cx="9" cy="-24" r="3" fill="#FFD05C" stroke="none"/>
    <g fill="url(#sky)" stroke-width="3"><circle cy="-92" r="14"/><rect x="-56" y="-56" width="26" height="26" rx="7"/>
    <rect x="30" y="-56" width="26" height="26" rx="7"/></g>"""

BARN = ground_shadow(105) + """<rect x="52" y="-104" width="42" height="104" rx="7" fill="url(#china)"/>
    <path d="M50-100a23 23 0 0 1 46 0z" fill="url(#sky)"/>
    <path d="M-70-70V-8q0 8 8 8H52q8 0 8-8v-62L36-112-5-130-46-112z" fill="url(#red)"/>
    <g fill="none"><path d="M-76-66-48-114-5-133 38-114 66-66" stroke-width="17"/><path d="M-76-66-48-114-5-133 38-114 66-66" stroke="#FFF5E2" stroke-width="10"/></g>
    <rect x="-33" y="-54" width="56" height="54" rx="4" fill="#FFF5E2"/><path d="M-27-48 17-6M17-48-27-6" stroke="#EE3F55" stroke-width="5"/>
    <circle cx="-5" cy="-86" r="13" fill="url(#gold)" stroke-width="3"/>"""

CARROT = '<path d="M0 0-7-15M0 0v-18M0 0 7-15" stroke="#45BC57" stroke-width="5"/><ellipse rx="8" ry="5" fill="#FF9F45" stroke-width="2"/>'
BEDS = box(104, 54, 16, 'fill="#A9703F"') + "".join(at(x, y, CARROT) for y in (-9, 15) for x in (-30, 0, 30))

GREENHOUSE = ground_shadow(98) + """<path d="M-80-20v-30a80 78 0 0 1 160 0v30z" fill="#C9F6EE"/>
    <g stroke="none"><path d="M-48-20v-30M0-20v-52M48-20v-30" stroke="#45BC57" stroke-width="6"/>
    <circle cx="-48" cy="-56" r="14" fill="#FF86A6"/><circle cy="-80" r="18" fill="#C283EA"/><circle cx="48" cy="-56" r="14" fill="#FFD05C"/></g>
    <path d="M-26-20v-40q0-50 26-68 26 18 26 68v40M-76-72H76" fill="none" stroke="#FFF" stroke-width="5"/>
    <path d="M-80-20v-30a80 78 0 0 1 160 0v30z" fill="none"/><rect x="-88" y="-24" width="176" height="24" rx="9" fill="url(#teal)"/>
    <circle cy="-135" r="8" fill="url(#gold)"/>"""

PATH = "M-275 60C-270 170-130 170-80 90S-10 0 20-20M20-20C60 60 90 190 200 190S285 140 285 90"

LANDSCAPE = f"""<g stroke="none"><rect x="-450" y="-268" width="900" height="300" fill="#A9E2FB"/>
    <path d="M-450-70q110-120 250-50 150-90 330-20 170-70 320 40v400h-900z" fill="#B9E98F"/>
    <path d="M-450-10q200-110 440-70t460 70v300h-900z" fill="#94DA78"/>
    <path d="M-450 200q230-70 460 10t440-20v90h-900z" fill="#7BCD6E"/></g>
    <g fill="none"><path d="{PATH}" stroke="#E2B48E" stroke-width="42"/><path d="{PATH}" stroke="#FFE9C2" stroke-width="33"/>
    <path d="{PATH}" stroke="#FF8B7B" stroke-width="6" stroke-dasharray="1 20"/></g>
    <ellipse cx="-20" cy="205" rx="82" ry="32" fill="url(#sky)" stroke="#FFF5E2" stroke-width="6"/>
    <path d="M-60 200q10 7 20 0M0 212q10 7 20 0" fill="none" stroke="#FFF"/>"""

# Plumo's face in a pin.
MARKER = """<path d="M0 58C-14 40-42 26-42-6a42 42 0 0 1 84 0C42 26 14 40 0 58z" fill="url(#cream)"/>
    <g stroke-width="2.5"><path d="M0-28C-24-34-26-50-14-50-10-64 10-64 14-50 26-50 24-34 0-28z" fill="url(#teal)"/>
    <circle cx="-25" cy="-24" r="9" fill="#FF86A6"/><circle cx="25" cy="-24" r="9" fill="#FF86A6"/><ellipse cy="-4" rx="31" ry="28" fill="#9F54D1"/></g>
    <g stroke="none"><ellipse cy="11" rx="16" ry="10" fill="#FFE0BD"/><ellipse cy="5" rx="3.5" ry="2.5" fill="#8A1F4E"/>
    <circle cx="-13" cy="-8" r="9" fill="#FFF"/><circle cx="13" cy="-8" r="9" fill="#FFF"/>
    <circle cx="-12" cy="-8" r="6" fill="#35164F"/><circle cx="12" cy="-8" r="6" fill="#35164F"/>
    <circle cx="-14" cy="-10" r="2.2" fill="#FFF"/><circle cx="10" cy="-10" r="2.2" fill="#FFF"/></g>
    <path d="M-8 11q8 7 16 0" fill="none" stroke="#8A1F4E" stroke-width="2.2"/>"""

TREES = ((-400, 20, 1.1), (-150, -50, 0.85), (395, -20, 1), (400, 215, 1.25), (-385, 235, 1.2), (310, -90, 0.7))
FLOWERS = ((-330, 160), (-170, 215), (-150, 60), (20, 120), (130, 235), (170, 95), (300, 230), (415, 90), (-250, 235))


def land():
    greens, reds = ("#5DBE74", "#FFB3AE"), ("#F2555A", "#FFF5E2")
    things = [LANDSCAPE, at(-370, -195, SUN), at(-190, -205, CLOUD), at(250, -200, CLOUD, 1.25)]
    things += [at(x, y, flower(("#FFF", "#FF86A6", "#C283EA")[i % 3])) for i, (x, y) in enumerate(FLOWERS)]
    things += [at(x, y, tree(greens[i % 2], reds[i % 2]), scale) for i, (x, y, scale) in enumerate(TREES)]
    things += [at(-275, 45, HOUSE), at(15, -48, BARN), at(178, -42, BEDS), at(285, 78, GREENHOUSE)]
    frame = (SIZE[0] - 6, SIZE[1] - 6, 30)
    return (f'<clipPath id="frame">{box(*frame, "")}</clipPath><g clip-path="url(#frame)">{"".join(things)}</g>'
            + box(*frame, 'fill="none"'))


def build(out: Path):
    write_sprite(out, "Ui/Map/land", SIZE, land(), shadow=False)
    write_sprite(out, "Ui/Map/marker", (96, 132), MARKER)
