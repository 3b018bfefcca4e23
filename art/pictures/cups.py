"""The cups, each grander than the one before, and the small things that go with them."""
from collections import namedtuple
from pathlib import Path

from kit.svg import STAR, bold_line, box, write_sprite

Metal = namedtuple("Metal", "light body shade deep")

METALS = {
    "BRONZE": Metal("#FFDDB8", "#F2A066", "#CF7040", "#9E4B33"),
    "SILVER": Metal("#FFFFFF", "#DCE6FA", "#A5B4E0", "#7A82BD"),
    "GOLD": Metal("#FFFBC8", "#FFD83F", "#FFA51F", "#D9741A"),
}

BOWL = "M-58-76C-60-22-44 16-11 27H11C44 16 60-22 58-76Z"
STEM = "M-10 24C-8 40-10 48-31 56V62H31V56C10 48 8 40 10 24Z"
ROUND_HANDLE = "M54-56C92-66 94-12 44-4"
CURLED_HANDLE = "M55-52C70-80 96-62 86-36C79-17 62-8 42 0C52 12 66 8 64 0"
WING = "M52-54C62-70 78-80 93-82C97-70 93-60 86-55C92-52 91-40 79-33C84-27 78-17 66-15C67-6 54 0 40-2Z"
FEATHERS = "M86-55Q72-48 60-42M79-33Q68-29 56-27M66-15Q58-14 50-15"
GLINT = "M0-20Q2.5-2.5 20 0Q2.5 2.5 0 20Q-2.5 2.5-20 0Q-2.5-2.5 0-20Z"
QUESTION = "M-19-18C-19-42 21-42 21-18C21-3 1-3 1 12M1 33v.1"


def polish(metal):
    """The gradient "metal": a band of light left of the middle, and reflected light on the far edge."""
    stops = ((0, metal.shade), (.1, metal.body), (.26, metal.light), (.46, metal.body), (.84, metal.shade), (1, metal.body))
    return ('<linearGradient id="metal">' + "".join(f'<stop offset="{at}" stop-color="{colour}"/>' for at, colour in stops)
            + "</linearGradient>")


def both_sides(shape):
    return f'{shape}<g transform="scale(-1 1)">{shape}</g>'


def star(x, y, size, paint):
    return f'<path d="{STAR}" transform="translate({x} {y}) scale({size})" {paint}/>'


def row_of_stars(count, y, size, paint):
    return "".join(star((i - (count - 1) / 2) * 27 * size, y, size, paint) for i in range(count))


def gem(x, y, radius, hue):
    return (f'<circle cx="{x}" cy="{y}" r="{radius}" fill="url(#{hue})" stroke-width="2"/>'
            f'<circle cx="{x - radius * .3}" cy="{y - radius * .35}" r="{radius * .3}" fill="#FFF" stroke="none"/>')


def handle(path, metal):
    return (bold_line(path, 8, metal.body)
            + f'<path d="{path}" transform="translate(0 -1.5)" fill="none" stroke="{metal.light}" stroke-width="2.5"/>')


def wing(metal):
    return (f'<path d="{WING}" fill="url(#gold)"/>'
            f'<path d="{FEATHERS}" fill="none" stroke="{metal.deep}" stroke-width="2.2"/>'
            f'<path d="M64-60Q74-71 87-75" fill="none" stroke="{metal.light}" stroke-width="3.5"/>')


def bow(hue):
    tail = f'<path d="M2 34L26 53 27 43 38 42 8 29Z" fill="url(#{hue})" stroke-width="2.5"/>'
    loop = f'<path d="M0 32C14 17 33 19 31 31C30 42 13 41 0 32Z" fill="url(#{hue})" stroke-width="2.5"/>'
    return both_sides(tail + loop) + gem(0, 32, 6.5, hue)


def plinth(metal, stars, hue):
    return (box(92, 30, 8, f'fill="url(#{hue})"', y=75) + box(108, 11, 5.5, 'fill="url(#metal)"', y=90)
            + box(80, 7, 3.5, 'fill="url(#sheen)" stroke="none"', y=66)
            + row_of_stars(stars, 74, .72, f'fill="{metal.light}" stroke-width="2.5"'))


def cup(metal, stars, hue, handles, trim):
    return (polish(metal) + both_sides(handles) + f'<path d="{STEM}" fill="url(#metal)"/><path d="{BOWL}" fill="url(#metal)"/>'
            + f'<path d="M-56-68H56V-61Q0-55-56-61Z" fill="{metal.deep}" opacity=".35" stroke="none"/>'
            + '<path d="M-50-52Q-49-36-46-26" fill="none" stroke="#FFF" stroke-width="4" opacity=".85"/>'
            + f'<circle cy="-23" r="41" fill="{metal.deep}" opacity=".45" stroke="none"/>'
            + box(132, 18, 9, 'fill="url(#metal)"', y=-78) + box(116, 5, 2.5, 'fill="#FFF" opacity=".6" stroke="none"', y=-82)
            + plinth(metal, stars, hue) + trim)


def cups():
    bronze, silver, gold = METALS.values()
    knop = box(34, 11, 5.5, 'fill="url(#metal)"', y=32)
    jewels = "".join(gem(x, -78, 5, hue) for x, hue in ((-44, "sky"), (-22, "lime"), (22, "lime"), (44, "sky")))
    sapphires = both_sides(gem(30, -78, 4.5, "sky")) + gem(0, -78, 5.5, "plum")
    crest = star(0, -82, 1.15, 'fill="url(#pink)" stroke-width="2.4"')
    return {
        "BRONZE": cup(bronze, 1, "teal", handle(ROUND_HANDLE, bronze), knop),
        "SILVER": cup(silver, 2, "sky", handle(CURLED_HANDLE, silver), bow("sky") + sapphires),
        "GOLD": cup(gold, 3, "pink", wing(gold), bow("red") + jewels + crest),
    }


def cup_to_win():
    """A cup of frosted glass."""
    glass = 'fill="#E9DDF7" stroke="#9C7FC4" stroke-width="3"'
    handles = both_sides(f'<path d="{ROUND_HANDLE}" fill="none" stroke="#9C7FC4" stroke-width="14"/>'
                         f'<path d="{ROUND_HANDLE}" fill="none" stroke="#E9DDF7" stroke-width="8"/>')
    return (f'<g opacity=".78">{handles}<path d="{STEM}" {glass}/><path d="{BOWL}" {glass}/>'
            + box(132, 18, 9, glass, y=-78) + box(92, 30, 8, glass, y=75) + box(108, 11, 5.5, glass, y=90)
            + star(0, 74, .72, 'fill="#9C7FC4" stroke="none"') + "</g>")


MEDALLION = ('<circle r="43" fill="url(#paper)" stroke="#7A4FA3" stroke-width="2"/>'
             '<circle r="38.5" fill="none" stroke="#F3CFA4" stroke-width="1.5" stroke-dasharray="3 4"/>')

PLAQUE = box(180, 64, 24, 'fill="url(#gold)"', y=-2) + box(166, 50, 18, 'fill="#FFFDF6" stroke="none"', y=-2)

MAGNIFIER = (bold_line("M20 20L41 41", 13, "#FF8B7B") + '<g transform="translate(-9 -9)"><circle r="40" fill="url(#gold)"/>'
             '<circle r="31" fill="url(#china)" stroke-width="2.5"/>'
             f'<g transform="scale(.56)">{bold_line(QUESTION, 12, "#B472E6")}</g>'
             '<path d="M-24-6A25 25 0 0 1-16-19" fill="none" stroke="#FFF" stroke-width="4"/></g>')


def rosette(hue, body=""):
    return (f'<circle r="50" fill="url(#cream)" stroke-width="2.2"/><circle r="43.5" fill="url(#{hue})" stroke="none"/>'
            f'<ellipse cy="-21" rx="30" ry="19" fill="url(#sheen)" stroke="none"/>{body}')


def build(out: Path):
    for name, body in (cups() | {"UNKNOWN": cup_to_win()}).items():
        write_sprite(out, f"StoreIcons/cups/{name}", (200, 200), f'<g stroke-width="3">{body}</g>',
                     zoom=1.6, shadow=name != "UNKNOWN")
    write_sprite(out, "Ui/Cups/medallion", (92, 92), MEDALLION, zoom=1.6, shadow=False)
    write_sprite(out, "Ui/Cups/glint", (44, 44), f'<path d="{GLINT}" fill="#FFF" stroke="none"/>', zoom=1.5, shadow=False)
    write_sprite(out, "Ui/Cups/plaque", (190, 76), PLAQUE)
    write_sprite(out, "Ui/Cups/magnifier", (112, 112), MAGNIFIER, zoom=1.6)
    question = f'<g transform="scale(.8)">{bold_line(QUESTION, 12)}</g>'
    write_sprite(out, "Ui/Cups/secret", (112, 112), rosette("plum", question), zoom=1.6)
    write_sprite(out, "Ui/Cups/revealed", (112, 112), rosette("sky"), zoom=1.6)
    write_sprite(out, "Ui/Cups/plus", (84, 84), bold_line("M-24 0H24M0-24V24", 16, "#FFD05C"))
    write_sprite(out, "Ui/Cups/arrow", (100, 84), bold_line("M-32 0H28M8-24L32 0 8 24", 16, "#FFD05C"))
