"""The timer and the signs that float over a garden bed, and the leaves that fly from it."""
from pathlib import Path

from kit.svg import STAR, bold_line, write_sprite

RING = '<circle r="27.5" fill="none" stroke="#9BEB62" stroke-width="8"/>'

ARROW = bold_line("M0 0v-14", width=3.5, colour="#FF8B7B") + '<circle r="4.5" fill="url(#gold)" stroke-width="2.5"/>'

WATER = """<path d="M0-20C6-10 14-3 14 5a14 14 0 0 1-28 0C-14-3-6-10 0-20z" fill="url(#sky)" stroke-width="3"/>
    <path d="M-7 4q0 6 5 8" fill="none" stroke="#FFF" stroke-width="3"/>"""

WEED = """<path d="M-4 19l-12-4 4-3-8-7 9 1 1-6 10 9 10-9 1 6 9-1-8 7 4 3-12 4z" fill="#4F9A8E" stroke-width="2.5"/>
    <path d="M0-20l4 4 6-1 .5 6 5 3-3.5 5 1 6-6 1-3 5-4-3-4 3-3-5-6-1 1-6-3.5-5 5-3 .5-6 6 1z" fill="#F4ECFF" stroke-width="2.5"/>
    <path d="M-7-9l4 2M7-9l-4 2M-4-4v.5M4-4v.5M-2 1q2-2 4 0" fill="none" stroke-width="2.2"/>"""

RIPE = f'<path d="{STAR}" transform="translate(0 2) scale(2.6)" fill="url(#gold)" stroke-width="1.4"/>' + bold_line(
    "M-8 3l6 6 11-13", width=4)

LEAF = """<path d="M-12 12C-16-4-4-14 13-13 14 4 4 16-12 12z" fill="url(#lime)" stroke="#2F9A4A" stroke-width="1.5"/>
    <path d="M-14 14L5-5" stroke="#2F9A4A" stroke-width="1.5"/>"""

NOTICE = '<circle r="17" fill="url(#red)"/><path d="M0-9v9M0 8v.5" stroke="#FFF" stroke-width="6"/>'


def timer_face(rim):
    return f'<circle r="33" fill="url(#{rim})"/><circle r="22" fill="url(#cream)" stroke-width="2.5"/>'


def build(out: Path):
    write_sprite(out, "Ui/Farm/timer_blue", (76, 76), timer_face("sky"))
    write_sprite(out, "Ui/Farm/timer_red", (76, 76), timer_face("red"), shadow=False)
    write_sprite(out, "Ui/Farm/timer_ring", (76, 76), RING, shadow=False)
    write_sprite(out, "Ui/Farm/timer_arrow", (76, 76), ARROW, shadow=False)
    write_sprite(out, "Ui/Farm/water", (52, 52), WATER, shadow=False)
    write_sprite(out, "Ui/Farm/weed", (52, 52), WEED, shadow=False)
    write_sprite(out, "Ui/Farm/ripe", (72, 72), RIPE)
    write_sprite(out, "Ui/notice", (44, 44), NOTICE)
    write_sprite(out, "Particles/leaf", (32, 32), LEAF, shadow=False)
