"""The icons that the minigames share."""
from pathlib import Path

from kit.svg import bold_line, write_sprite

GLINT = 'fill="none" stroke="#FFF" stroke-width="3.5"'

ICONS = {
    "pause": bold_line("M-9-13v26M9-13v26", 8),
    "restart": bold_line("M14 8A16 16 0 1 1 11-11M14-21v13H1", 6.5),
    "heart": f'<path d="M0 24C-34 2-27-22-12-22-5-22-2-18 0-13 2-18 5-22 12-22 27-22 34 2 0 24z" fill="url(#red)"/><path d="M-19-7q0-8 7-9" {GLINT}/>',
    "egg": f"""<path d="M0-26C13-26 20-4 20 6a20 19 0 0 1-40 0C-20-4-13-26 0-26z" fill="url(#cream)"/>
        <path d="M-16 6l8-6 8 7 8-7 8 6" fill="none" stroke="#FF86A6" stroke-width="5"/><path d="M-10-9q2-7 6-10" {GLINT}/>""",
    "crown": """<path d="M-21 18-25-13-11-1 0-21 11-1 25-13 21 18z" fill="url(#gold)"/>
        <circle cy="7" r="5" fill="#F7558C" stroke-width="2"/>""",
    "glove": f"""<path d="M-14 12C-30-4-18-25 2-25S28-4 16 12z" fill="url(#red)"/><path d="M-19-4q10-3 11 8" fill="none" stroke-width="3"/>
        <rect x="-15" y="11" width="32" height="13" rx="5" fill="url(#cream)"/><path d="M6-17q7 2 9 9" {GLINT}/>""",
    "level": """<path d="M-14-22v46" stroke-width="5"/><path d="M-14-21q9-5 18 0t18 0v24q-9 5-18 0t-18 0z" fill="url(#teal)"/>""",
}


def build(out: Path):
    for name, body in ICONS.items():
        write_sprite(out, f"Minigames/{name}", (64, 64), body, zoom=3 if name == "heart" else 1)
