"""The treasure chest, shut or open on a heap of gold, drawn about its middle, 200 units wide.

Its body stands in the same place either way, so that the open picture can replace the shut one.
"""
from kit.svg import STAR, box, gradient, sparkle

WOOD = gradient("wood", "#FFB98A", "#E98A58", "#C9683E") + gradient("inside", "#B8693F", "#D98A55")
BODY = "M-96 0H96V70Q96 84 82 84H-82Q-96 84-96 70Z"
LID = "M-96 0V-34Q-96-70-60-70H60Q96-70 96-34V0Z"
# The lid thrown back: its inside, a little wider at the top as it leans towards us.
OPEN_LID = "M-96-2L-104-100Q-105-116-89-116H89Q105-116 104-100L96-2Z"


def bands(top):
    """The chest's two golden straps, from `top` down to its foot."""
    return "".join(f'<rect x="{x - 9}" y="{top}" width="18" height="{84 - top}" rx="4" fill="url(#gold)" stroke-width="3"/>'
                   for x in (-62, 62))


def lock():
    return ('<path d="M-17-8H17V14Q17 26 0 30-17 26-17 14Z" fill="url(#gold)" stroke-width="3.5"/>'
            '<circle cy="6" r="5" fill="#4A2170" stroke="none"/><path d="M0 8V18" stroke-width="5"/>'
            '<path d="M-11-3V10" stroke="#FFF" stroke-width="3"/>')


def coin(x, y, tilt=0):
    return (f'<g transform="translate({x} {y}) rotate({tilt})"><ellipse rx="17" ry="9" fill="#E08A16" stroke-width="3"/>'
            '<ellipse cy="-3" rx="17" ry="9" fill="url(#gold)" stroke-width="3"/>'
            '<ellipse cy="-3" rx="9" ry="4.5" fill="none" stroke="#FFF3B0" stroke-width="2"/></g>')


def heap():
    """Gold spilling over the front edge, with a gem or two."""
    glow = ('<radialGradient id="treasureLight"><stop stop-color="#FFF6C0"/><stop offset="1" stop-color="#FFF6C0" '
            'stop-opacity="0"/></radialGradient><ellipse cy="-50" rx="96" ry="60" fill="url(#treasureLight)" stroke="none"/>')
    mound = '<path d="M-92 2Q-74-58 0-62 74-58 92 2Z" fill="url(#gold)" stroke-width="3.5"/>'
    coins = "".join(coin(x, y, tilt) for x, y, tilt in
                    ((-58, -30, -8), (-24, -46, 6), (12, -52, -4), (46, -38, 10), (72, -16, -6), (-78, -8, 4), (-40, -12, -10),
                     (26, -20, 8), (-6, -24, 4)))
    gems = ('<path d="M-12-58-2-74 10-60 0-46Z" fill="url(#pink)" stroke-width="3"/>'
            '<path d="M50-54 60-68 70-54 60-40Z" fill="url(#teal)" stroke-width="3"/>')
    crown_star = f'<path d="{STAR}" transform="translate(-46 -54) scale(1.4) rotate(-12)" fill="#FFF6C0" stroke-width="2"/>'
    return glow + mound + coins + gems + crown_star


def chest(open_=False):
    if not open_:
        lid = (f'<path d="{LID}" fill="url(#wood)" stroke-width="5"/>'
               + box(150, 12, 6, 'fill="url(#sheen)" stroke="none"', y=-56) + bands(-70))
        return WOOD + f'<path d="{BODY}" fill="url(#wood)" stroke-width="5"/>' + bands(0) + lid \
            + box(204, 16, 8, 'fill="url(#gold)" stroke-width="4"') + lock()
    back = (f'<path d="{OPEN_LID}" fill="url(#inside)" stroke-width="5"/>'
            + box(200, 16, 8, 'fill="url(#gold)" stroke-width="4"', y=-110)
            + '<path d="M-96-4Q0-22 96-4" fill="#6E3620" stroke-width="4"/>')
    glints = "".join(sparkle(x, y, size) for x, y, size in ((-74, -66, 1.4), (84, -76, 1.1), (26, -86, 1.7), (-26, -82, .9)))
    return (WOOD + back + heap() + f'<path d="{BODY}" fill="url(#wood)" stroke-width="5"/>' + bands(0)
            + box(204, 16, 8, 'fill="url(#gold)" stroke-width="4"') + lock() + glints)
