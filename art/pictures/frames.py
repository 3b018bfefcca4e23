"""What windows are made of: panels, ribbons, buttons and bars. src/scenes/kit knows where each may stretch."""
from pathlib import Path

import numpy as np

from kit.svg import box, write_sprite

HUES = ("lime", "sky", "plum", "pink", "amber", "teal")

PANEL = (box(148, 146, 46, 'fill="#E2B48E" stroke-width="4.5"', y=-1) + box(143, 135, 43, 'fill="#FFF5E2" stroke="none"', y=-4)
         + box(124, 116, 34, 'fill="#FFEBCB" stroke="#F3CFA4" stroke-width="2.5"', y=-4))

CARD = box(70, 68, 24, 'fill="#FFFDF6" stroke="#E9BE93" stroke-width="3"', y=-1)

RIBBON = ('<path d="M-80-14h-34l13 23-13 23h50zM80-14h34l-13 23 13 23h-50z" fill="#7535AD"/>'
          + box(176, 62, 20, 'fill="url(#plum)"', y=-7) + box(160, 24, 12, 'fill="url(#sheen)" stroke="none"', y=-20))


def pill(hue):
    return (box(110, 73, 36.5, 'fill="url(#cream)"', y=-2) + box(97, 60, 30, f'fill="url(#{hue})" stroke="none"', y=-2)
            + box(76, 26, 13, 'fill="url(#sheen)" stroke="none"', y=-15))


def knob(hue):
    return (f'<g transform="translate(0 -2)"><circle r="37" fill="url(#cream)"/><circle r="30.5" fill="url(#{hue})" '
            'stroke="none"/><ellipse cy="-14" rx="22" ry="14" fill="url(#sheen)" stroke="none"/></g>')


def rays(count=14, radius=150, colour="#FFF"):
    edges = np.linspace(0, 2 * np.pi, 2 * count, endpoint=False)
    tips = [f"{radius * np.cos(angle):.1f} {radius * np.sin(angle):.1f}" for angle in edges]
    wedges = "".join(f"M0 0L{start}L{end}Z" for start, end in zip(tips[::2], tips[1::2]))
    return (f'<radialGradient id="glow" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="{radius - 4}">'
            f'<stop stop-color="{colour}"/><stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient>'
            f'<g stroke="none" fill="url(#glow)"><circle r="{radius}" opacity=".35"/><path d="{wedges}"/></g>')


def bunting(count=23, width=1640):
    """A string of flags, in three swags, long enough for the widest screen."""
    def height(x):
        return -52 + 44 * abs(np.cos(x / width * 3 * np.pi))
    string = "L".join(f"{x:.0f} {height(x):.0f}" for x in np.linspace(-width / 2, width / 2, 121))
    flags = "".join(f'<path d="M{x - 26:.0f} {height(x - 26):.0f}L{x + 26:.0f} {height(x + 26):.0f}L{x:.0f} {height(x) + 58:.0f}Z" '
                    f'fill="url(#{HUES[i % len(HUES)]})"/>' for i, x in enumerate(np.linspace(-width / 2, width / 2, count)))
    return f'<path d="M{string}" fill="none" stroke="#FFF5E2" stroke-width="5"/>{flags}'


def build(out: Path):
    write_sprite(out, "Ui/panel", (160, 160), PANEL)
    write_sprite(out, "Ui/card", (80, 80), CARD, shadow=False)
    write_sprite(out, "Ui/ribbon", (240, 84), RIBBON)
    for hue in HUES:
        write_sprite(out, f"Ui/pill_{hue}", (120, 84), pill(hue))
        write_sprite(out, f"Ui/round_{hue}", (84, 84), knob(hue))
    write_sprite(out, "Ui/bar_track", (80, 48),
                 box(72, 38, 19, 'fill="url(#cream)"', y=-1) + box(60, 26, 13, 'fill="#6B459B" stroke="none"', y=-1))
    write_sprite(out, "Ui/bar_fill", (60, 26), box(60, 26, 13, 'fill="url(#lime)" stroke="none"')
                 + box(48, 10, 5, 'fill="url(#sheen)" stroke="none"', y=-6), shadow=False)
    write_sprite(out, "Ui/rays", (300, 300), rays(), shadow=False)
    write_sprite(out, "Ui/bunting", (1640, 124), bunting(), shadow=False)
