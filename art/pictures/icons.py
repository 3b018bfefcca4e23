"""The icons that many screens share."""
from pathlib import Path

from kit.svg import STAR, bold_line, write_sprite

SIZE = (64, 64)

SIGNS = {
    "close": bold_line("M-12-12 12 12M12-12-12 12"),
    "check": bold_line("M-16 1-5 12 16-11"),
    "back": bold_line("M16 0H-13M-2-13-15 0-2 13"),
    "plus": bold_line("M-15 0h30M0-15v30"),
    # Two arrows chasing each other round: start afresh.
    "rebuild": "".join(f'<g transform="rotate({turn})">' + bold_line("M-15 2A15 15 0 0 1 9-12", 6)
                       + '<path d="M3-19 19-13 7-3z" fill="#FFF" stroke-width="3"/></g>' for turn in (0, 180)),
    "play": '<path d="M-10-17 19 0-10 17z" stroke-width="12.5"/><path d="M-10-17 19 0-10 17z" fill="#FFF" stroke="#FFF" stroke-width="6"/>',
    "lock": bold_line("M-11-2v-9a11 11 0 0 1 22 0v9", 5, "#D9DEF0")
            + '<rect x="-20" y="-5" width="40" height="30" rx="8" fill="url(#gold)"/><path d="M0 6v8" stroke-width="6"/>',
    "sparkle": '<path d="M0-26Q3-3 26 0 3 3 0 26-3 3-26 0-3-3 0-26z" fill="#FFF6C0" stroke="#FFD05C" stroke-width="2"/>',
}

CURRENCIES = {
    "normal": f"""<circle r="25" fill="url(#gold)"/><circle r="17" fill="#FFBA30" stroke="#E08A16" stroke-width="2"/>
        <path d="{STAR}" transform="translate(0 .5)" fill="#FFF6C0" stroke="#FFF6C0" stroke-width="1.5"/>
        <path d="M-19-8a21 21 0 0 1 11-11" fill="none" stroke="#FFF" stroke-width="3"/>""",
    "premium": """<path d="M-14-21h28l12 15L0 24-26-6z" fill="url(#teal)"/>
        <path d="M-11-6 0-20 11-6 0 21z" fill="#D4FFF5" stroke="none" opacity=".7"/>
        <path d="M-24-6h48" stroke="#FFF" stroke-width="1.8"/><path d="M-14-21h28l12 15L0 24-26-6z" fill="none"/>""",
    "ticket": f"""<g transform="rotate(-18) scale(.95)">
        <path d="M-23-17h46q4 0 4 4v7a6 6 0 0 0 0 12v7q0 4-4 4h-46q-4 0-4-4v-7a6 6 0 0 0 0-12v-7q0-4 4-4z" fill="url(#pink)"/>
        <path d="{STAR}" transform="translate(-4 1) scale(.85)" fill="#FFF" stroke="#FFF" stroke-width="1.5"/>
        <path d="M13-11v23" stroke="#FFF" stroke-width="2.2" stroke-dasharray="2 5"/></g>""",
}

NEEDS = {
    "joy": """<circle r="27" fill="url(#gold)"/><path d="M-16-4q5-9 10 0M6-4q5-9 10 0" fill="none"/>
        <path d="M-12 4h24a12 13 0 0 1-24 0z" fill="#8A1F4E" stroke-width="2.8"/>
        <g stroke="none" fill="#FF7391"><ellipse cy="12.5" rx="6" ry="3.4"/><ellipse cx="-19" cy="5" rx="4" ry="3"/>
        <ellipse cx="19" cy="5" rx="4" ry="3"/></g><path d="M-17-14a22 22 0 0 1 10-7" fill="none" stroke="#FFF"/>""",
    "hungry": """<path d="M0-14C16-24 29-12 26 5 23 22 12 31 0 26-12 31-23 22-26 5-29-12-16-24 0-14z" fill="url(#red)"/>
        <path d="M0-13q0-9-5-14" fill="none" stroke-width="4"/>
        <path d="M2-20q3-14 18-11-2 14-18 11z" fill="url(#lime)" stroke-width="3"/>
        <path d="M-19 1q-1-10 7-11" fill="none" stroke="#FFF" stroke-width="4"/>""",
    "toilet": """<g fill="url(#china)" stroke-width="3.2"><rect x="-23" y="-23" width="20" height="28" rx="4"/>
        <rect x="-26" y="-28" width="26" height="8" rx="4" fill="url(#sky)"/>
        <path d="M-22 4h46q0 13-14 17l3 8h-28l2-10q-9-5-9-15z"/>
        <rect x="-25" y="-3" width="53" height="9" rx="4.5" fill="url(#sky)"/></g><path d="M-16-13h5" stroke="#3FA4F0"/>""",
    "tiredness": """<path d="M-3-27A27 27 0 1 0 26 8 21 21 0 0 1-3-27z" fill="url(#gold)"/>
        <path d="M-18 4q4 5 9 1" fill="none" stroke-width="3"/><ellipse cx="-8" cy="14" rx="4.5" ry="3" fill="#FF7391" stroke="none"/>
        <path d="M-21-6q1-7 7-12" fill="none" stroke="#FFF" stroke-width="3"/>""" + bold_line("M11-22h12l-12 13h12", 3.5),
}

# A soft white mitten with a teal cuff; the fingertip is near the top left corner.
HAND = """<g transform="rotate(-24) translate(0 2)">
    <path d="M-17-43a9 9 0 0 1 18 0v25c5-7 15-4 15 3 6-5 14-1 13 6 7-2 11 3 10 10-1 14-4 22-10 32h-39
             C-19 23-30 12-35 2c-3-9 7-14 13-6l5 7z" fill="url(#china)" stroke-width="4"/>
    <path d="M1-18v10M16-15v9M29-9v7" fill="none" stroke-width="3"/>
    <rect x="-16" y="31" width="51" height="16" rx="8" fill="url(#teal)" stroke-width="4"/></g>"""

ELIXIR = f"""<path d="M-7-19v8a20 20 0 1 0 14 0v-8z" fill="url(#china)" stroke-width="2.4"/>
    <path d="M-16.5 3q8-5 16.5 0t16.5 0a17.2 17.2 0 1 1-33 0z" fill="url(#plum)" stroke="none"/>
    <rect x="-6" y="-29" width="12" height="10" rx="3" fill="url(#amber)" stroke-width="2.4"/>
    <rect x="-10" y="-22" width="20" height="6" rx="3" fill="url(#china)" stroke-width="2.4"/>
    <path d="M0 6a8 8 0 1 0 7 11 6.5 6.5 0 0 1-7-11z" fill="#FFEE8A" stroke="none"/>
    <path d="{STAR}" transform="translate(8 9) scale(.28)" fill="#FFF" stroke="none"/>
    <path d="M-14 0q2-5 6-7" fill="none" stroke="#FFF" stroke-width="2.5"/>"""

SEEDLING = """<path d="M0 14V-4" fill="none" stroke-width="4"/>
    <g fill="url(#lime)" stroke-width="2.8"><path d="M0-2C-2-18-14-22-24-20-24-6-12 0 0-2z"/><path d="M0-4C2-22 14-27 25-25 25-10 12-2 0-4z"/></g>
    <path d="M-22 24q4-14 22-14t22 14z" fill="#C9854F" stroke-width="2.8"/>"""

BADGE = f"""<path d="{STAR}" transform="translate(0 2) scale(2.3)" fill="url(#gold)" stroke-width="1.1"/>
    <path d="M-17-6l9-1.5 5-10" fill="none" stroke="#FFF" stroke-width="2" opacity=".8"/>"""


def build(out: Path):
    for name, body in SIGNS.items():
        write_sprite(out, f"Ui/{name}", SIZE, body, shadow=False)
    for name, body in CURRENCIES.items():
        write_sprite(out, f"Currency/{name}", SIZE, body)
        write_sprite(out, f"StoreIcons/{name}", SIZE, body, zoom=2)
    for name, body in NEEDS.items():
        write_sprite(out, f"Ui/Needs/{name}", (72, 72), body, zoom=2)
    write_sprite(out, "Ui/hand", (120, 120), HAND)
    write_sprite(out, "Ui/tap_ring", (100, 100), '<circle r="42" fill="none" stroke="#FFF" stroke-width="9"/>')
    write_sprite(out, "Ui/elixir", (72, 72), ELIXIR, zoom=3)
    write_sprite(out, "Ui/lvlup", (64, 64), BADGE, zoom=4)
    write_sprite(out, "StoreIcons/seedling", SIZE, SEEDLING, zoom=2)
