"""The settings window: the switches' track and knob, the sign of each switch, the signs of the links for grown-ups,
and the slider of a development build. src/scenes/hud/settings.cpp knows where each may stretch."""
from pathlib import Path

from kit.svg import STAR, box, gradient, sparkle, write_sprite

# The switch is 152 x 76 canvas units; its ends are round, so it stretches only between them.
TRACK = (152, 76)


def track(fill):
    return (box(148, 72, 36, 'fill="url(#cream)"', y=-1) + box(132, 56, 28, f'fill="url(#{fill})" stroke="none"', y=-1)
            + box(132, 56, 28, 'fill="none" stroke="#4A2170" stroke-opacity=".25" stroke-width="3"', y=1)
            + box(102, 16, 8, 'fill="url(#sheen)" stroke="none"', y=-18))


SWITCH_ON = gradient("on", "#B5F077", "#45BC57") + track("on")
# Off is a soft lilac, still glossy, so that it reads as resting rather than broken.
SWITCH_OFF = gradient("off", "#E4D3F5", "#B79AD8") + track("off")

KNOB = ('<circle r="31" fill="url(#cream)" stroke-width="3.5"/><circle r="23" fill="none" stroke="#F3CFA4" stroke-width="2.5"/>'
        '<ellipse cy="-13" rx="18" ry="10" fill="url(#sheen)" stroke="none"/>')

LEAF = "M0 0C-5-5-5-12 0-17 5-12 5-5 0 0z"
PLUME = "".join(f'<path d="{LEAF}" transform="translate(0 -15) rotate({turn}) scale({size})" fill="url(#teal)" stroke-width="2.4"/>'
                for turn, size in ((-38, .8), (38, .8), (0, 1)))

SIGNS = {
    # Two notes on one beam.
    "music": """<path d="M-10 14V-16l26-7v29" fill="none" stroke-width="5"/>
        <path d="M-10-16l26-7v9l-26 7z" fill="url(#plum)" stroke-width="3"/>
        <ellipse cx="-16" cy="15" rx="9" ry="7" transform="rotate(-18 -16 15)" fill="url(#plum)" stroke-width="3"/>
        <ellipse cx="10" cy="7" rx="9" ry="7" transform="rotate(-18 10 7)" fill="url(#plum)" stroke-width="3"/>
        <path d="M-21 11q2-4 6-4M5 3q2-4 6-4" fill="none" stroke="#FFF" stroke-width="2.5"/>""",
    # A speaker with two waves.
    "sound": """<path d="M-24-8h10l14-13v42L-14 8h-10z" fill="url(#amber)" stroke-width="3"/>
        <path d="M-21-4h5" stroke="#FFF" stroke-width="2.5"/>
        <path d="M8-9q6 9 0 18M15-16q12 16 0 32" fill="none" stroke="#3FA4F0" stroke-width="4.5"/>""",
    # Plumo's speech bubble: its colour, with its tuft of three teal leaves and a happy squiggle.
    "voice": '<g transform="translate(0 3)">' + PLUME + """<path d="M-22-16h44q6 0 6 6v20q0 6-6 6H-2l-12 10 2-10h-10q-6 0-6-6v-20q0-6 6-6z" fill="url(#plum)" stroke-width="3"/>
        <path d="M-14 0q4-6 7 0t7 0 7 0 7 0" fill="none" stroke="#FFF" stroke-width="3.5"/>
        <path d="M-20-10q2-2 6-2" fill="none" stroke="#FFF" stroke-width="2.5" opacity=".8"/></g>""",
    # A bell with its clapper and a sparkle.
    "bell": f"""<path d="M0-22q16 0 17 18l2 14q1 4 5 6v4h-48v-4q4-2 5-6l2-14q1-18 17-18z" fill="url(#gold)" stroke-width="3"/>
        <circle cy="-24" r="3.5" fill="url(#gold)" stroke-width="2.5"/><circle cy="24" r="5" fill="url(#amber)" stroke-width="2.5"/>
        <path d="M-10-8q1-7 6-9" fill="none" stroke="#FFF" stroke-width="3"/>{sparkle(20, -18, .45)}""",
    # The links for grown-ups.
    "rate": f"""<path d="{STAR}" transform="scale(2.2)" fill="url(#gold)" stroke-width="1.5"/>
        <path d="M-13-5l8-1 4-9" fill="none" stroke="#FFF" stroke-width="2.5" opacity=".8"/>""",
    "privacy": """<path d="M0-24l20 7v11c0 14-8 24-20 30C-12 18-20 8-20-6v-11z" fill="url(#teal)" stroke-width="3"/>
        <path d="M-9 0l6 6 12-13" fill="none" stroke="#FFF" stroke-width="4.5"/>""",
    "terms": """<path d="M-16-23h24l10 10v34q0 3-3 3h-31q-3 0-3-3v-41q0-3 3-3z" fill="url(#paper)" stroke-width="3"/>
        <path d="M8-23v10h10" fill="#F3CFA4" stroke-width="2.5"/>
        <path d="M-10-8h18M-10 1h22M-10 10h14" fill="none" stroke="#9F54D1" stroke-width="3.5"/>""",
}

SLIDER_TRACK = box(92, 56, 28, 'fill="url(#cream)"', y=-1) + box(78, 42, 21, 'fill="#6B459B" stroke="none"', y=-1)
SLIDER_FILL = (box(78, 42, 21, 'fill="url(#sky)" stroke="none"')
               + box(62, 14, 7, 'fill="url(#sheen)" stroke="none"', y=-10))


def build(out: Path):
    write_sprite(out, "Ui/Settings/switch_on", TRACK, SWITCH_ON)
    write_sprite(out, "Ui/Settings/switch_off", TRACK, SWITCH_OFF)
    write_sprite(out, "Ui/Settings/knob", (72, 72), KNOB)
    for name, body in SIGNS.items():
        write_sprite(out, f"Ui/Settings/{name}", (64, 64), body, zoom=2)
    write_sprite(out, "Ui/Settings/slider_track", (96, 64), SLIDER_TRACK)
    write_sprite(out, "Ui/Settings/slider_fill", (78, 42), SLIDER_FILL, shadow=False)
