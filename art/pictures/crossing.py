"""What the greenhouse's dialogs are drawn with: the flask, its clock, and a pot to sow in."""
from pathlib import Path

from kit.svg import STAR, box, write_sprite

FLASK = f"""<path d="M-17-66v24a52 52 0 1 0 34 0v-24z" fill="#E6F8FF"/>
    <path d="M-45-4q22-14 45 0t45 0a46 46 0 1 1-90 0z" fill="url(#plum)" stroke="none"/>
    <path d="M-45-4q22-14 45 0t45 0q-22 24-45 10t-45-10z" fill="#FFA9C4" stroke="none"/>
    <g fill="#FFEE8A" stroke="none"><path d="{STAR}" transform="translate(-4 29) scale(1.1)"/>
      <path d="{STAR}" transform="translate(25 24) scale(.5)"/><path d="{STAR}" transform="translate(-28 20) scale(.4)"/></g>
    <g fill="#8DF2DA" stroke="none"><circle cx="8" cy="-20" r="6"/><circle cx="-5" cy="-36" r="4"/><circle cx="4" cy="-50" r="3"/></g>
    <path d="M-40-10q5-16 19-23" fill="none" stroke="#FFF" stroke-width="6"/>
    {box(50, 15, 7.5, 'fill="url(#gold)"', y=-66)}"""

TICKS = "".join(f'<path d="M0-40v5" transform="rotate({hour * 30})" stroke-width="2.5"/>' for hour in range(12))

CLOCK = """<circle r="54" fill="url(#gold)"/><circle r="45" fill="url(#cream)" stroke-width="2.5"/>"""

CLOCK_FILL = '<circle r="43.5" fill="url(#teal)" stroke="none"/>'

CLOCK_HAND = '<path d="M-5 0 0-35 5 0z" fill="url(#red)" stroke-width="2.5"/><circle r="7" fill="url(#gold)" stroke-width="2.5"/>'

BIN = """<path d="M-15-10h30l-3 30q0 4-4 4h-16q-4 0-4-4z" fill="url(#china)"/><path d="M-5-2v17M5-2v17" stroke-width="3"/>
    <path d="M-6-17v-6h12v6" fill="none"/><rect x="-20" y="-18" width="40" height="9" rx="4.5" fill="url(#china)"/>"""

POT = f"""<ellipse cy="-27" rx="50" ry="14" fill="#8A5638"/>
    <path d="M-48-10h96l-9 44q-2 9-11 9h-56q-9 0-11-9z" fill="url(#red)"/>{box(116, 22, 10, 'fill="url(#red)"', y=-16)}
    <path d="M-46-20h30" stroke="#FFF" stroke-width="4" opacity=".6"/>
    <path d="{STAR}" transform="translate(0 19)" fill="#FFEE8A" stroke="none"/>"""

SEED = """<path d="M0-22C22 0 16 20 0 20S-22 0 0-22z" fill="url(#gold)"/>
    <path d="M-7 2q-2 7 2 10" fill="none" stroke="#FFF" stroke-width="3.5"/>"""

SAUCER = """<circle r="54" fill="url(#cream)"/><circle r="46" fill="#CDEFFF" stroke="#A5DCF7" stroke-width="2.5"/>"""

BUBBLE = """<circle r="17" fill="url(#pink)" stroke-width="2.5"/><circle cx="-6" cy="-6" r="4" fill="#FFF" stroke="none"/>"""

GLOW = """<radialGradient id="glow"><stop offset=".25" stop-color="#FFF"/><stop offset="1" stop-color="#FFF" stop-opacity="0"/>
    </radialGradient><circle r="32" fill="url(#glow)" stroke="none"/>"""


def build(out: Path):
    write_sprite(out, "Greenhouse/flask", (120, 156), FLASK, zoom=1.6)
    write_sprite(out, "Greenhouse/clock", (120, 120), CLOCK, zoom=1.5)
    write_sprite(out, "Greenhouse/clock_fill", (120, 120), CLOCK_FILL, shadow=False)
    write_sprite(out, "Greenhouse/clock_ticks", (120, 120), TICKS, zoom=1.5, shadow=False)
    write_sprite(out, "Greenhouse/clock_hand", (120, 120), CLOCK_HAND, zoom=1.5, shadow=False)
    write_sprite(out, "Greenhouse/bin", (60, 60), BIN, shadow=False)
    write_sprite(out, "Greenhouse/pot", (128, 104), POT, zoom=1.6)
    write_sprite(out, "Greenhouse/seed", (44, 56), SEED)
    write_sprite(out, "Greenhouse/glow", (64, 64), GLOW, shadow=False)
    write_sprite(out, "Greenhouse/saucer", (120, 120), SAUCER, zoom=1.4)
    write_sprite(out, "Greenhouse/bubble", (40, 40), BUBBLE, shadow=False)
