"""The task boards: a picture for each kind of task, the marks of the three difficulties, and the boards' furniture."""
from pathlib import Path

from kit.svg import STAR, bold_line, box, gradient, radial, sparkle, write_sprite
from pictures.chest import chest
from pictures.cups import METALS
from pictures.frames import rays
from pictures.hud import ICONS, LEVEL
from pictures.icons import NEEDS, SEEDLING
from pictures.rewards import EXP, placed, twinkles
from pictures.wheel import PASTELS, wedge

SIZE = (64, 64)
DIFFICULTIES = {"easy": METALS["BRONZE"], "medium": METALS["SILVER"], "hard": METALS["GOLD"]}


def metal_paint(metal):
    return gradient("metal", metal.light, metal.body, metal.shade)


FULL_BAR = (box(42, 12, 6, 'fill="url(#cream)" stroke-width="3"', y=23) + box(35, 6, 3, 'fill="url(#lime)" stroke="none"', y=23)
            + box(28, 2, 1, 'fill="#FFF" opacity=".7" stroke="none"', y=21.5))


def need_filled(need):
    return placed(NEEDS[need], 0, -5, .82) + FULL_BAR


SPONGE = ('<rect x="-22" y="-12" width="40" height="30" rx="9" fill="url(#gold)" transform="rotate(-8)"/>'
          '<g fill="#FFAE26" stroke="none" transform="rotate(-8)"><circle cx="-10" cy="0" r="3"/><circle cx="4" cy="6" r="3.6"/>'
          '<circle cx="8" cy="-5" r="2.4"/><circle cx="-4" cy="11" r="2"/></g>'
          '<path d="M-17-6Q-16-9-12-10" transform="rotate(-8)" fill="none" stroke="#FFF" stroke-width="3"/>')


def bubble(x, y, r):
    return (f'<circle cx="{x}" cy="{y}" r="{r}" fill="#DDF4FF" fill-opacity=".85" stroke-width="2.4"/>'
            f'<circle cx="{x - r * .35}" cy="{y - r * .35}" r="{r * .3}" fill="#FFF" stroke="none"/>')


WASH_BODY = placed(SPONGE, -2, 8, 1) + bubble(16, -16, 9) + bubble(-14, -20, 6) + bubble(2, -25, 4.5) + bubble(24, 4, 4)

TOOTHBRUSH = ('<g transform="rotate(-30)"><rect x="-30" y="4" width="48" height="9" rx="4.5" fill="url(#teal)"/>'
              '<rect x="12" y="-8" width="22" height="12" rx="3" fill="url(#china)" stroke-width="3"/>'
              '<path d="M16-8V4M21-8V4M26-8V4M31-8V4" stroke="#A9C8E6" stroke-width="1.6"/>'
              '<path d="M8-9C12-18 20-14 24-18 28-20 34-16 34-10Z" fill="url(#pink)" stroke-width="3"/>'
              '<path d="M12-12Q18-16 24-14" fill="none" stroke="#FFF" stroke-width="2.2"/>'
              '<path d="M-24 7H8" stroke="#FFF" stroke-opacity=".6" stroke-width="2.4"/></g>')

WASH_TEETH = f'<g transform="translate(-2 6)">{TOOTHBRUSH}</g>' + twinkles((-18, -18, .8), (20, 18, .55))

LEVEL_UP = (placed(LEVEL, -3, 3, .5) + f'<path d="{STAR}" transform="translate(-3 3) scale(1.2)" fill="url(#gold)" stroke-width="2"/>'
            + bold_line("M19 12V-16M10-7 19-17 28-7", 6.5, "#7DDB61"))


def little_wheel():
    sectors = "".join(f'<path d="{wedge(k, 21)}" fill="{PASTELS[k % 4][1] if k else "#C283EA"}" stroke="none"/>'
                      for k in range(8))
    pegs = "".join(f'<path d="{wedge(k, 21)}" fill="none" stroke="#FFF5E2" stroke-width="1.6"/>' for k in range(8))
    return (f'<g transform="translate(0 4)"><circle r="27" fill="url(#plum)" stroke-width="3.5"/>{sectors}{pegs}'
            f'<circle r="21" fill="none" stroke-width="2.5"/><path d="{STAR}" transform="translate(0 -13) scale(.45)" '
            'fill="url(#gold)" stroke-width="1.5"/><circle r="5" fill="url(#cream)" stroke-width="2.5"/></g>'
            '<path d="M0-15-7-27A7.5 7.5 0 1 1 7-27Z" fill="url(#red)" stroke-width="3"/>')


def shine(body):
    """A display icon, larger and with a twinkle."""
    return placed(body, 0, 0, 1.0) + twinkles((22, -21, .75))


TASK_TYPES = {
    "GAIN_EXP": f'<g opacity=".9">{rays(12, 31, "#FFD05C")}</g>' + EXP,
    "GET_NEXT_LEVEL": LEVEL_UP,
    "WASH_BODY": WASH_BODY,
    "WASH_TEETH": WASH_TEETH,
    "FILL_FUN_NEED": need_filled("joy"),
    "FILL_FOOD_NEED": need_filled("hungry"),
    "FILL_TOILET_NEED": need_filled("toilet"),
    "FILL_SLEEP_NEED": need_filled("tiredness"),
    "PLAY_MINIGAME": shine(placed(ICONS["games"], 0, 0, 1.15)),
    "WATCH_CARTOON": shine(placed(ICONS["cartoons"], 0, 2, 1.12)),
    "SPIN_FORTUNE_WHEEL": little_wheel(),
}

CUTLERY = (bold_line("M-7-14V16M-12-15V-5Q-12 0-7 0-2 0-2-5V-15", 4.5, "#FFF")
           + '<ellipse cx="8" cy="-8" rx="6" ry="8" fill="#FFF" stroke-width="3"/>' + bold_line("M8 0V16", 4.5, "#FFF"))


def corner_badge(hue, body):
    return (f'<circle r="27" fill="url(#cream)"/><circle r="22" fill="url(#{hue})" stroke="none"/>'
            f'<ellipse cy="-11" rx="15" ry="8.5" fill="url(#sheen)" stroke="none"/>{body}')


def pennant(metal, done):
    flag = "M-12-24H26Q30-24 27-20L18-8 27 4Q30 8 26 8H-12Z"
    body = (metal_paint(metal) + bold_line("M-14-28V30", 4, "#FFE0BD")
            + f'<path d="{flag}" fill="url(#metal)" stroke-width="3.5"/>'
            + '<path d="M-8-19H20" stroke="#FFF" stroke-opacity=".7" stroke-width="2.5"/>'
            + f'<path d="{STAR}" transform="translate(4 -8) scale(.75)" fill="{metal.light}" stroke="{metal.deep}" '
            'stroke-width="2"/><circle cx="-14" cy="-29" r="4.5" fill="url(#red)" stroke-width="2.5"/>')
    if done:
        body += bold_line("M-4 14 5 23 24 0", 7, "#5FD16A")
    return body


def trophy(metal):
    return (metal_paint(metal) + '<path d="M-14-15h-9q0 15 12 16M14-15h9q0 15-12 16" fill="none" stroke-width="7"/>'
            f'<path d="M-14-15h-9q0 15 12 16M14-15h9q0 15-12 16" fill="none" stroke="{metal.body}" stroke-width="3"/>'
            '<path d="M-15-21h30q1 24-11 28v7h-8v-7q-12-4-11-28z" fill="url(#metal)"/>'
            f'<rect x="-14" y="14" width="28" height="10" rx="4" fill="{metal.shade}"/>'
            '<path d="M-10-17Q-10-5-5 1" fill="none" stroke="#FFF" stroke-opacity=".8" stroke-width="2.5"/>'
            f'<path d="{STAR}" transform="translate(1 -8) scale(.6)" fill="#FFF" stroke="none"/>')


def card(metal):
    """A task's card, stretched by the game outside its 64 px border: corners, rim and sheen stay in that border."""
    return (box(120, 116, 26, f'fill="{metal.shade}"', y=0) + box(120, 112, 26, f'fill="{metal.body}" stroke="none"', y=-2)
            + box(106, 98, 18, 'fill="url(#paper)" stroke-width="2.5" stroke="#F3CFA4"', y=-3)
            + box(60, 4, 2, 'fill="#FFF" opacity=".6" stroke="none"', y=-55))


TOOLTIP = (box(120, 112, 24, 'fill="url(#cream)"', y=-2) + box(104, 8, 4, 'fill="#FFF" opacity=".8" stroke="none"', y=-50))

# The tail's top is cut off flush with the picture, so that it can overlap the card's rim and join its face.
TOOLTIP_TAIL = '<path d="M-15-20L-2 11Q0 15 2 11L15-20" fill="#FFE7CA"/>'

SLOT = (radial("socket", (0, "#F3E3CF", 1), (.75, "#F8EBDA", 1), (1, "#E9CFB0", 1))
        + '<circle r="28" fill="url(#cream)"/><circle r="22.5" fill="url(#socket)" stroke="#E2B48E" stroke-width="2.5"/>'
        + '<path d="M-19-8A20 20 0 0 1 19-8" fill="none" stroke="#D9B48C" stroke-opacity=".7" stroke-width="4"/>')


def chest_glow():
    halo = radial("warm", (0, "#FFF6C0", 1), (.35, "#FFE07A", .75), (1, "#FFC23D", 0))
    return halo + '<circle r="126" fill="url(#warm)" stroke="none"/>' + rays(18, 126, "#FFE07A")


def build(out: Path):
    for name, body in TASK_TYPES.items():
        write_sprite(out, f"Ui/Tasks/{name}", SIZE, body, zoom=2)
    write_sprite(out, "Ui/Tasks/grow", SIZE, corner_badge("lime", placed(SEEDLING, 0, -1, .62)))
    write_sprite(out, "Ui/Tasks/eat", SIZE, corner_badge("amber", CUTLERY))
    for level, metal in DIFFICULTIES.items():
        write_sprite(out, f"Ui/Tasks/flag_{level}", SIZE, pennant(metal, False), zoom=1.5)
        write_sprite(out, f"Ui/Tasks/flag_{level}_done", SIZE, pennant(metal, True), zoom=1.5)
        write_sprite(out, f"Ui/Tasks/cup_{level}", SIZE, trophy(metal), zoom=1.5)
        write_sprite(out, f"Ui/Tasks/frame_{level}", (128, 128), card(metal))
    write_sprite(out, "Ui/Tasks/chest_closed", (256, 256), f'<g transform="translate(0 4)">{chest()}</g>')
    write_sprite(out, "Ui/Tasks/chest_open", (256, 256), f'<g transform="translate(0 4)">{chest(open_=True)}</g>')
    write_sprite(out, "Ui/Tasks/chest_glow", (256, 256), chest_glow(), shadow=False)
    write_sprite(out, "Ui/Tasks/tooltip", (128, 128), TOOLTIP)
    write_sprite(out, "Ui/Tasks/tooltip_tail", (32, 32), TOOLTIP_TAIL, shadow=False)
    write_sprite(out, "Ui/Tasks/slot", SIZE, SLOT, zoom=1.5, shadow=False)
