"""The pictures in the minigames' menu. Each tells its game to a child who cannot read."""
from pathlib import Path

from kit.svg import STAR, bold_line, box, write_sprite
from pictures.map import at

SIZE = (360, 270)
THIN = 'stroke-width="3"'

PLUMO = """<g stroke-width="2.5">
    <path d="M0-28C-24-34-26-50-14-50-10-64 10-64 14-50 26-50 24-34 0-28z" fill="url(#teal)"/>
    <ellipse cx="-15" cy="50" rx="11" ry="7" fill="#8340C4"/><ellipse cx="15" cy="50" rx="11" ry="7" fill="#8340C4"/>
    <ellipse cx="-29" cy="20" rx="13" ry="7" transform="rotate(25 -29 20)" fill="#9F54D1"/>
    <ellipse cx="29" cy="20" rx="13" ry="7" transform="rotate(-25 29 20)" fill="#9F54D1"/>
    <ellipse cy="30" rx="24" ry="21" fill="#9F54D1"/><ellipse cy="35" rx="14" ry="13" fill="#FFE0BD" stroke="none"/>
    <circle cx="-25" cy="-24" r="9" fill="#FF86A6"/><circle cx="25" cy="-24" r="9" fill="#FF86A6"/>
    <ellipse cy="-4" rx="32" ry="28" fill="url(#plum)"/></g>
    <g stroke="none"><ellipse cy="11" rx="16" ry="10" fill="#FFE0BD"/><ellipse cy="5" rx="3.5" ry="2.5" fill="#8A1F4E"/>
    <circle cx="-13" cy="-8" r="9" fill="#FFF"/><circle cx="13" cy="-8" r="9" fill="#FFF"/>
    <circle cx="-12" cy="-8" r="6" fill="#35164F"/><circle cx="12" cy="-8" r="6" fill="#35164F"/>
    <circle cx="-14" cy="-10" r="2.2" fill="#FFF"/><circle cx="10" cy="-10" r="2.2" fill="#FFF"/>
    <path d="M-8 11h16a8 8 0 0 1-16 0z" fill="#8A1F4E"/></g>"""


def star(paint="gold"):
    return f'<path d="{STAR}" fill="url(#{paint})" stroke-width="2"/>'


def trail(path):
    return f'<path d="{path}" fill="none" stroke="#FFF" stroke-width="6" stroke-dasharray="1 14"/>'


def ground(top, paint):
    return f'<path d="M-190 {top}q95-26 190 0t190 0V150H-190z" fill="url(#{paint})" {THIN}/>'


def block_breaker():
    def block(paint):
        return box(29, 38, 8, f'fill="url(#{paint})" {THIN}') + box(17, 6, 3, 'fill="#FFF" opacity=".5" stroke="none"', -10)

    columns = (("pink", range(5)), ("sky", range(5)), ("lime", (0, 3, 4)))
    blocks = [at(33 * x - 132, 42 * (y - 2), block(paint)) for x, (paint, rows) in enumerate(columns) for y in rows]
    return ("".join(blocks) + at(-62, -34, star("cream"), 1.2) + at(-52, 4, star("cream"), 0.8) + trail("M46 28-6-12")
            + at(-20, -22, f'<circle r="15" fill="url(#cream)" {THIN}/>') + at(62, 32, box(22, 96, 11, 'fill="url(#teal)"'))
            + at(116, 30, PLUMO, 0.95))


def eggs():
    def egg(paint):
        return f'<path d="M0-26C13-26 20-4 20 6a20 19 0 0 1-40 0C-20-4-13-26 0-26z" fill="url(#{paint})"/>'

    basket = f"""<path d="M-40-10h80q-4 40-40 40t-40-40z" fill="url(#amber)" {THIN}/>
        <path d="M-34 8h68M-14-8l4 37M14-8l-4 37" fill="none" stroke-width="2"/>{box(90, 13, 6, f'fill="url(#gold)" {THIN}', -11)}"""
    return (ground(66, "lime") + trail("M-160 20Q-140-70-96-74M-50-70Q-24-56-16-10") + at(-72, -74, egg("gold"), 0.9)
            + trail("M170-60Q150-90 126-88") + at(104, -84, egg("cream"), 0.7)
            + at(66, 30, PLUMO, 1.35) + at(-30, 36, egg("cream"), 0.8) + at(-2, 38, egg("china"), 0.8) + at(-14, 62, basket))


def runner():
    def can(paint):
        return box(32, 36, 6, f'fill="url(#{paint})" {THIN}') + '<circle r="7" fill="#FFF" stroke="none"/>'

    coin = f'<circle r="19" fill="url(#gold)" {THIN}/><path d="{STAR}" fill="#FFF8D0" stroke="none"/>'
    wheels = "".join(at(x, 106, f'<circle r="9" fill="url(#cream)" {THIN}/>') for x in range(-150, 151, 50))
    return (box(380, 44, 0, 'fill="url(#teal)"', 110) + wheels + box(380, 14, 0, f'fill="#7D68C2" {THIN}', 84)
            + at(6, 58, can("sky")) + at(40, 58, can("lime")) + at(23, 21, can("red")) + trail("M-150 66Q-140 10-104-12")
            + at(-52, -36, f'<g transform="rotate(14)">{PLUMO}</g>', 1.2) + at(40, -76, coin) + at(88, -58, coin) + at(126, -20, coin))


def web():
    globe = f"""<circle r="78" fill="url(#sky)"/><g fill="none" stroke="#FFF" {THIN}>
        <ellipse rx="36" ry="76"/><path d="M0-76V76M-76 0H76M-62-44Q0-24 62-44M-62 44Q0 24 62 44"/></g><circle r="78" fill="none"/>"""
    pad = f"""<path d="M-44-30h88q30 0 36 50 2 26-20 26-16 0-26-20h-68q-10 20-26 20-22 0-20-26 6-50 36-50z" fill="url(#cream)"/>
        <path d="M-56 0h28M-42-14v28" stroke-width="9"/><circle cx="34" cy="6" r="8" fill="url(#lime)" {THIN}/>
        <circle cx="52" cy="-8" r="8" fill="url(#red)" {THIN}/>"""
    return (at(0, -18, globe) + at(0, 56, pad) + at(-124, -70, star(), 1.5) + at(-128, 50, star("cream")) + at(130, 60, star())
            + at(122, -76, bold_line("M-14 14 14-14M-8-14h22v22", 8)))


def card(paint, picture):
    inner = (SIZE[0] - 36, SIZE[1] - 36, 26)
    return (box(SIZE[0] - 14, SIZE[1] - 14, 36, 'fill="url(#cream)"') + f'<clipPath id="inner">{box(*inner, "")}</clipPath>'
            + box(*inner, f'fill="url(#{paint})"') + f'<g clip-path="url(#inner)">{picture}</g>' + box(*inner, 'fill="none"'))


def build(out: Path):
    for draw, paint in ((block_breaker, "gold"), (eggs, "sky"), (runner, "pink"), (web, "teal")):
        write_sprite(out, f"Minigames/Previews/{draw.__name__}", SIZE, card(paint, draw()))
