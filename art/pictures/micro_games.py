"""The pictures of the living room's three micro games: their icons, the two players' score badges and the strum button."""
from pathlib import Path

from kit.svg import STAR, bold_line, write_sprite

SIZE = (64, 64)
ZOOM = 2  # 256 pixels.
GLINT = 'fill="none" stroke="#FFF" stroke-width="3"'


def gradient(name, top, bottom):
    return (f'<linearGradient id="{name}" x2="0" y2="1"><stop stop-color="#{top}"/>'
            f'<stop offset="1" stop-color="#{bottom}"/></linearGradient>')


def eye(x, y, iris, size=1.0):
    """A big shiny eye, as drawn on every friendly face of the game."""
    return (f'<g transform="translate({x} {y}) scale({size})"><ellipse rx="6.2" ry="7" fill="#FFF" stroke-width="2"/>'
            f'<ellipse cy="0.8" rx="4.6" ry="5.4" fill="{iris}" stroke="none"/>'
            '<ellipse cy="1.2" rx="2.6" ry="3.2" fill="#35164F" stroke="none"/>'
            '<circle cx="-1.8" cy="-1.9" r="1.7" fill="#FFF" stroke="none"/>'
            '<circle cx="1.9" cy="2.6" r="0.8" fill="#FFF" stroke="none"/></g>')


TARGET = f"""<circle r="25" fill="url(#sky)"/>
    <g stroke="none" fill="#FFF5E2">{"".join(f'<circle cx="{22.4 * c:.2f}" cy="{22.4 * s:.2f}" r="1.3"/>'
                                             for c, s in ((1, 0), (.71, .71), (0, 1), (-.71, .71), (-1, 0), (-.71, -.71),
                                                          (0, -1), (.71, -.71)))}</g>
    <circle r="19.5" fill="url(#cream)" stroke-width="2.5"/><circle r="13" fill="url(#red)" stroke-width="2.5"/>
    <circle r="6.5" fill="url(#gold)" stroke-width="2.5"/>
    <path d="M-18-9a20 20 0 0 1 9-9" {GLINT}/>"""

DART = f"""<g transform="rotate(-40)">{bold_line("M6 0H25", 4.2, "#FFD05C")}
    <path d="M19 0l6-8h5l-3 8 3 8h-5z" fill="url(#teal)" stroke-width="2.4"/>
    <path d="M1-8q7 1 7 8t-7 8z" fill="url(#red)" stroke-width="2.5"/></g>"""

RACKET = f"""<g transform="rotate(-32 -4 2)">
    <rect x="-7" y="17" width="8" height="20" rx="4" fill="url(#teal)"/>
    <path d="M-5 23h4M-5 29h4" stroke="#FFF5E2" stroke-width="2.2"/>
    <path d="M-3 17l-6-9M-3 17l6-9" fill="none" stroke-width="5"/><path d="M-3 17l-6-9M-3 17l6-9" fill="none"
        stroke="#FF8B7B" stroke-width="2"/>
    <ellipse cx="-3" cy="-7" rx="15" ry="18" fill="url(#pink)"/><ellipse cx="-3" cy="-7" rx="10.5" ry="13.5"
        fill="url(#paper)" stroke-width="2.5"/>
    <path d="M-9-19v24M-3-20.5v27M3-19v24M-12.5-13h19M-13.5-7h21M-12.5-1h19" stroke="#CDB0F2" stroke-width="1.6"/>
    <ellipse cx="-3" cy="-7" rx="10.5" ry="13.5" fill="none" stroke-width="2.5"/>
    <path d="M-14-16q3-7 9-9" {GLINT}/></g>
    <circle cx="17" cy="-17" r="8.5" fill="url(#lime)"/>
    <path d="M10.5-21.5q6.5 3 5 12M23.6-12.5q-6.5-3-5-12" fill="none" stroke="#FFF" stroke-width="2"/>"""

GUITAR_BODY = "M0-6C6-12 14-10 12 0 20 4 21 22 0 24-21 22-20 4-12 0-14-10-6-12 0-6z"

GUITAR = f"""<g transform="rotate(32) translate(1 5) scale(.92)">
    <rect x="-4.2" y="-34" width="8.4" height="32" rx="2.5" fill="#E5AA72"/>
    <path d="M-4.2-28h8.4M-4.2-21h8.4M-4.2-14h8.4" stroke-width="1.6"/>
    <rect x="-7" y="-44" width="14" height="12" rx="5" fill="url(#plum)"/>
    <g stroke-width="1.6" fill="#FFF5E2"><circle cx="-9.5" cy="-40.5" r="2.3"/><circle cx="9.5" cy="-40.5" r="2.3"/>
        <circle cx="-9.5" cy="-35" r="2.3"/><circle cx="9.5" cy="-35" r="2.3"/></g>
    <path d="{GUITAR_BODY}" fill="url(#pink)"/>
    <path d="{STAR}" transform="translate(0 12) scale(.62)" fill="url(#cream)" stroke-width="2.4"/>
    <rect x="-6" y="2" width="12" height="3.6" rx="1.8" fill="#35164F" stroke="none"/>
    <path d="M-1.5-33V21M1.5-33V21" stroke="#FFF5E2" stroke-width="1" opacity=".9"/>
    <path d="M-14 8q0-7 4-10" {GLINT}/></g>"""

NOTE = """<path d="M3-16V10" fill="none" stroke-width="4"/><path d="M3-16q10 1 11 10" fill="none" stroke-width="4"/>
    <ellipse cx="-3" cy="10" rx="6.5" ry="5" transform="rotate(-20 -3 10)" fill="#FFF"/>
    <path d="M3-16V10M3-16q10 1 11 10" fill="none" stroke="#FFF" stroke-width="1.4"/>"""

PICK = f"""<path d="M0 27C-9 19-27-3-24-15-21-27 21-27 24-15 27-3 9 19 0 27z" fill="url(#amber)"/>
    <path d="M0 20C-7 14-19-3-17-12-15-20 15-20 17-12 19-3 7 14 0 20z" fill="none" stroke="#FFF6C0" stroke-width="1.8"
        opacity=".8"/>
    <path d="M-18-11q1-7 8-9" {GLINT}/><g transform="translate(-1 -3)">{NOTE}</g>"""

PLUMO_FACE = f"""{gradient("plumoFur", "B878EB", "8A45C8")}
    <g fill="url(#teal)" stroke-width="2.5">
        <path d="M-2-19C-12-26-14-35-8-37-2-36 0-28-2-19z"/><path d="M2-19C12-26 18-31 14-36 7-36 3-28 2-19z"/>
        <path d="M0-19C-3-31 0-39 4-40 7-34 5-26 0-19z"/></g>
    <circle cx="-21" cy="-14" r="8.5" fill="url(#plumoFur)"/><circle cx="21" cy="-14" r="8.5" fill="url(#plumoFur)"/>
    <circle cx="-21" cy="-14" r="4.6" fill="#FF86A6" stroke="none"/><circle cx="21" cy="-14" r="4.6" fill="#FF86A6" stroke="none"/>
    <ellipse cy="2" rx="27" ry="23" fill="url(#plumoFur)"/>
    <g fill="#C283EA" stroke="none"><circle cx="-5" cy="-16" r="1.6"/><circle cx="0" cy="-18" r="1.8"/>
        <circle cx="5" cy="-16" r="1.6"/></g>
    <ellipse cy="12.5" rx="14" ry="10" fill="#FFE0BD" stroke-width="2.2"/>
    <ellipse cx="-17" cy="9" rx="4.5" ry="3" fill="#FF86A6" stroke="none" opacity=".85"/>
    <ellipse cx="17" cy="9" rx="4.5" ry="3" fill="#FF86A6" stroke="none" opacity=".85"/>
    {eye(-10, -2, "#19BFB4")}{eye(10, -2, "#19BFB4")}
    <ellipse cy="7.6" rx="3" ry="2.1" fill="#8A1F4E" stroke="none"/>
    <path d="M-6 12.5q6 6.5 12 0" fill="none" stroke="#8A1F4E" stroke-width="2.2"/>
    <path d="M-21-5q2-9 10-13" {GLINT}/>"""

MOUSE_FACE = f"""{gradient("mouseFur", "C4E2FF", "7FB2EA")}
    <circle cx="-19" cy="-13" r="13" fill="url(#mouseFur)"/><circle cx="19" cy="-13" r="13" fill="url(#mouseFur)"/>
    <circle cx="-19" cy="-13" r="8.2" fill="#FFB3AE" stroke="none"/><circle cx="19" cy="-13" r="8.2" fill="#FFB3AE" stroke="none"/>
    <ellipse cy="5" rx="21.5" ry="20" fill="url(#mouseFur)"/>
    <path d="M-19.6-4.5Q0-14 19.6-4.5" fill="none" stroke-width="7.5"/>
    <path d="M-19.6-4.5Q0-14 19.6-4.5" fill="none" stroke="#FF8B7B" stroke-width="4.2"/>
    <ellipse cy="15" rx="10.5" ry="7.5" fill="#FFF5E2" stroke-width="2.2"/>
    <ellipse cx="-14.5" cy="11" rx="3.8" ry="2.6" fill="#FF86A6" stroke="none" opacity=".85"/>
    <ellipse cx="14.5" cy="11" rx="3.8" ry="2.6" fill="#FF86A6" stroke="none" opacity=".85"/>
    {eye(-8, 3, "#35164F", 0.95)}{eye(8, 3, "#35164F", 0.95)}
    <g fill="none" stroke-width="1.3"><path d="M-9 13.5-23 12M-9 16-22.5 18.5M9 13.5 23 12M9 16 22.5 18.5"/></g>
    <ellipse cy="12.4" rx="3.1" ry="2.4" fill="#FF86A6" stroke-width="1.6"/>
    <path d="M-3.8 17.5q3.8 3.5 7.6 0" fill="none" stroke-width="1.8"/>
    <path d="M-17 7q-1-6 3-10" {GLINT}/>"""

# Each picture with the shift and scale that keep it, its outline and its shadow inside the canvas.
PICTURES = {
    "shooter": (TARGET + DART, (-1, 1), 0.98),
    "tennis": (RACKET, (0, -3), 0.84),
    "guitar": (GUITAR, (0, 2.5), 0.88),
    "plumo": (PLUMO_FACE, (0, 4), 0.86),
    "mouse": (MOUSE_FACE, (0, 2), 0.86),
    "play": (PICK, (0, -1), 0.9),
}


def build(out: Path):
    for name, (body, (x, y), scale) in PICTURES.items():
        write_sprite(out, f"MicroGames/Icons/{name}", SIZE, f'<g transform="translate({x} {y}) scale({scale})">{body}</g>',
                     zoom=ZOOM)
