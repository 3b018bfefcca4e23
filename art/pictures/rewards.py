"""The pictures of what a task gives: heaps of the currencies, the experience star and the needs topped up."""
from pathlib import Path

from kit.svg import STAR, bold_line, sparkle, write_sprite
from pictures.icons import CURRENCIES, NEEDS

SIZE = (64, 64)
TWINKLE = 'fill="#FFF6C0" stroke="#FFB13B" stroke-width="1.2"'


def placed(body, x, y, scale, turn=0):
    return f'<g transform="translate({x} {y}) rotate({turn}) scale({scale})">{body}</g>'


def twinkles(*spots):
    return "".join(sparkle(x, y, size, TWINKLE) for x, y, size in spots)


def coin_edge(x, y):
    """A coin lying flat, seen from the side, for the foot of a heap."""
    return (f'<ellipse cx="{x}" cy="{y + 2.5}" rx="12" ry="4.5" fill="#E08A16"/>'
            f'<ellipse cx="{x}" cy="{y}" rx="12" ry="4.5" fill="url(#gold)" stroke-width="2.5"/>')


COIN = ("".join(coin_edge(x, y) for x, y in ((-16, 24), (14, 25), (-1, 27)))
        + placed(CURRENCIES["normal"], -12, 2, .62, -14) + placed(CURRENCIES["normal"], 13, 4, .6, 12)
        + placed(CURRENCIES["normal"], 0, -9, .7) + twinkles((22, -20, .75), (-24, -14, .5)))

CRYSTAL = (placed(CURRENCIES["premium"], -15, 7, .55, -16) + placed(CURRENCIES["premium"], 16, 8, .5, 14)
           + placed(CURRENCIES["premium"], 0, -2, .78) + twinkles((21, -20, .8), (-22, -16, .55)))

TICKET = (placed(CURRENCIES["ticket"], -8, 6, .78, -22) + placed(CURRENCIES["ticket"], 8, 6, .78, 22)
          + placed(CURRENCIES["ticket"], 0, 0, .82) + twinkles((22, -22, .75), (-23, -19, .5)))

# The star of the display's experience ring, bursting with light.
EXPERIENCE_STAR = (f'<path d="{STAR}" transform="translate(0 2) scale(2.25)" fill="url(#gold)" stroke-width="1.4"/>'
                   f'<path d="{STAR}" transform="translate(0 3) scale(1.2)" fill="#FFF3B0" stroke="none" opacity=".6"/>'
                   '<path d="M-9-10-4-11 0-21" fill="none" stroke="#FFF" stroke-width="2.5"/>')

EXP = EXPERIENCE_STAR + twinkles((21, -18, .9), (-23, -9, .6), (19, 16, .5), (-6, -26, .45))

HEART_PLUS = ('<path d="M0 8C-6 2-14-2-14-8-14-14-6-16 0-10 6-16 14-14 14-8 14-2 6 2 0 8Z" fill="url(#pink)" stroke-width="2.8"/>'
              '<path d="M-8-10Q-7-13-4-13" fill="none" stroke="#FFF" stroke-width="2.2"/>'
              + bold_line("M7 3H19M13-3V9", 5, "#7DDB61"))


def need_topped_up(need):
    return placed(NEEDS[need], -3, 3, .86) + placed(HEART_PLUS, 15, -16, .95)


NEED_ALL = (placed(NEEDS["toilet"], -13, -11, .5) + placed(NEEDS["tiredness"], 13, -11, .5)
            + placed(NEEDS["hungry"], -13, 13, .5) + placed(NEEDS["joy"], 13, 13, .5) + placed(HEART_PLUS, 0, 0, .65))

REWARDS = {"COIN": COIN, "CRYSTAL": CRYSTAL, "TICKET": TICKET, "EXP": EXP, "NEED_FUN": need_topped_up("joy"),
           "NEED_FOOD": need_topped_up("hungry"), "NEED_SLEEP": need_topped_up("tiredness"), "NEED_ALL": NEED_ALL}


def build(out: Path):
    for name, body in REWARDS.items():
        write_sprite(out, f"Ui/Rewards/{name}", SIZE, body, zoom=2)
