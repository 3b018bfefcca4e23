"""The heads-up display: its gauges, its level badge and the icons of its buttons."""
from pathlib import Path

from kit.svg import STAR, box, write_sprite
from pictures.icons import ELIXIR, SEEDLING

BOWL = """<circle cy="3" r="52" fill="#E2B48E"/><circle r="52" fill="url(#cream)"/>
    <circle r="42" fill="#6B459B" stroke="none"/>"""

LIQUID = """<linearGradient id="depth" x2="0" y2="1"><stop stop-color="#FFF"/><stop offset="1" stop-color="#F0EAE0"/></linearGradient>
    <circle r="42" fill="url(#depth)" stroke="none"/>"""

GLASS = """<ellipse cy="-22" rx="30" ry="18" fill="url(#sheen)" stroke="none" opacity=".7"/>
    <circle r="42" fill="none" stroke-width="2.5"/>"""

ALARM = """<radialGradient id="alarm"><stop offset=".72" stop-color="#FF3B55"/><stop offset="1" stop-color="#FF3B55" stop-opacity="0"/>
    </radialGradient><circle r="75" fill="url(#alarm)" stroke="none"/>"""

LEVEL = """<circle r="52" fill="url(#cream)"/><circle r="40.5" fill="none" stroke="#6B459B" stroke-width="12"/>
    <circle r="33" fill="url(#plum)" stroke-width="3"/><ellipse cy="-15" rx="23" ry="14" fill="url(#sheen)" stroke="none"/>"""

EXPERIENCE = """<circle r="40.5" fill="none" stroke="#FFC83D" stroke-width="9"/>
    <circle r="42" fill="none" stroke="#FFF3B0" stroke-width="2.5"/>"""

CLIPBOARD = """<rect x="-18" y="-21" width="36" height="44" rx="6" fill="url(#cream)"/>
    <rect x="-9" y="-25" width="18" height="9" rx="4" fill="url(#red)"/>"""

ICONS = {
    "map": """<path d="M-22-11l14-5 15 5 15-5v31l-15 5-15-5-14 5z" fill="#FFF5E2"/>
        <path d="M-8-14.5l15 5v28l-15-5z" fill="#B5E68C" stroke="none"/><path d="M-22-11l14-5 15 5 15-5v31l-15 5-15-5-14 5z" fill="none"/>
        <path d="M-16 11q4-11 10-4t12 1" fill="none" stroke="#EE3F55" stroke-width="2.5" stroke-dasharray="1 4.5"/>
        <path d="M9 5C-8-13 1-24 9-24S26-13 9 5z" fill="url(#red)"/><circle cx="9" cy="-14" r="3.6" fill="#FFF" stroke="none"/>""",
    "wardrobe": f"""<path d="M-8-19q8 8 16 0l10 3 8 14-9 5-4-5v23h-26V-2l-4 5-9-5 8-14z" fill="url(#china)"/>
        <path d="{STAR}" transform="translate(0 4) scale(.72)" fill="#FFBA30" stroke="#FFBA30" stroke-width="2"/>""",
    "games": """<path d="M-13-14h26c11 0 16 22 12 29-4 6-11 1-15-6h-20c-4 7-11 12-15 6-4-7 1-29 12-29z" fill="url(#gold)"/>
        <path d="M-17-2h11M-11.5-7.5v11" stroke-width="4"/><circle cx="8" r="3.5" fill="#F7558C" stroke-width="1.5"/>
        <circle cx="15" cy="-5" r="3.5" fill="#19BFB4" stroke-width="1.5"/>""",
    "cartoons": """<path d="M-9-24l9 10 9-10" fill="none"/><rect x="-23" y="-14" width="46" height="35" rx="10" fill="url(#red)"/>
        <rect x="-17" y="-8" width="34" height="23" rx="6" fill="url(#china)" stroke-width="2"/>
        <path d="M-4-2l10 5.5-10 5.5z" fill="#19BFB4" stroke="#19BFB4"/>""",
    "home": """<path d="M-17-4v20q0 5 5 5h24q5 0 5-5v-20L0-18z" fill="url(#china)"/>
        <path d="M-24-4 0-24 24-4q1 5-4 5L0-13-20 1q-5 0-4-5z" fill="url(#red)"/><path d="M-6 21V9a6 6 0 0 1 12 0v12z" fill="url(#teal)"/>""",
    "gift": """<rect x="-18" y="-4" width="36" height="25" rx="5" fill="url(#pink)"/><rect x="-22" y="-12" width="44" height="12" rx="4" fill="url(#pink)"/>
        <g fill="url(#gold)"><path d="M-4-12h8v33h-8z"/><path d="M0-12C-6-28-22-24-14-14zM0-12C6-28 22-24 14-14z"/></g>""",
    "cup": f"""<path d="M-14-15h-9q0 15 12 16M14-15h9q0 15-12 16" fill="none"/>
        <path d="M-15-21h30q1 24-11 28v7h-8v-7q-12-4-11-28z" fill="url(#gold)"/><rect x="-13" y="14" width="26" height="9" rx="4" fill="url(#amber)"/>
        <path d="{STAR}" transform="translate(0 -8) scale(.55)" fill="#FFF" stroke="none"/>""",
    "toys": f"""<rect x="-23" y="-1" width="23" height="23" rx="5" fill="url(#sky)"/><rect y="-1" width="23" height="23" rx="5" fill="url(#lime)"/>
        <rect x="-11.5" y="-24" width="23" height="23" rx="5" fill="url(#gold)"/>
        <path d="{STAR}" transform="translate(0 -12) scale(.55)" fill="#FFF" stroke="none"/>""",
    "tasks": CLIPBOARD + '<path d="M-9 3l7 7 12-15" fill="none" stroke="#45BC57" stroke-width="5.5"/>',
    "grow_tasks": CLIPBOARD + f'<g transform="translate(0 4) scale(.55)">{SEEDLING}</g>',
    "elixir": f'<g transform="scale(.88)">{ELIXIR}</g>',
}


def build(out: Path):
    write_sprite(out, "Ui/Hud/bowl", (124, 124), BOWL)
    write_sprite(out, "Ui/Hud/liquid", (84, 84), LIQUID, shadow=False)
    write_sprite(out, "Ui/Hud/surface", (84, 12), '<ellipse rx="42" ry="6" fill="#FFF" stroke="none"/>', shadow=False)
    write_sprite(out, "Ui/Hud/glass", (90, 90), GLASS, shadow=False)
    write_sprite(out, "Ui/Hud/alarm", (150, 150), ALARM, shadow=False)
    write_sprite(out, "Ui/Hud/level", (120, 120), LEVEL)
    write_sprite(out, "Ui/Hud/experience", (92, 92), EXPERIENCE, shadow=False)
    write_sprite(out, "Ui/Hud/counter", (80, 52), box(72, 40, 20, 'fill="url(#cream)"', y=-1))
    for name, body in ICONS.items():
        write_sprite(out, f"Ui/Hud/{name}", (60, 60), f'<g stroke-width="3">{body}</g>', shadow=False)
