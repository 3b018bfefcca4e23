"""The treasure chest, shut or open on a heap of gold, drawn about its middle, 200 units wide.

Its body stands in the same place either way, so that the open picture can replace the shut one.
"""
from kit.svg import STAR, box, gradient, sparkle

WOOD = gradient("wood", "#FFB98A", "#E98A58", "#C9683E") + gradient("inside", "#8E4A2E", "#B9653C")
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
    mound = '<path d="M-90 2Q-70-40 0-44 70-40 90 2Z" fill="url(#gold)" stroke-width="3.5"/>'
    coins = "".join(coin(x, y, tilt) for x, y, tilt in
                    ((-58, -14, -8), (-26, -28, 6), (10, -34, -4), (44, -22, 10), (70, -8, -6), (-76, 2, 4), (-40, 0, -10),
                     (28, -4, 8)))
    gems = ('<path d="M-10-44 0-58 12-46 2-32Z" fill="url(#pink)" stroke-width="3"/>'
            '<path d="M48-40 58-52 68-40 58-28Z" fill="url(#teal)" stroke-width="3"/>')
    crown_star = f'<path d="{STAR}" transform="translate(-44 -38) scale(1.3) rotate(-12)" fill="#FFF6C0" stroke-width="2"/>'
    return mound + coins + gems + crown_star


def chest(open_=False):
    if not open_:
        lid = (f'<path d="{LID}" fill="url(#wood)" stroke-width="5"/>'
               + box(150, 12, 6, 'fill="url(#sheen)" stroke="none"', y=-56) + bands(-70))
        return WOOD + f'<path d="{BODY}" fill="url(#wood)" stroke-width="5"/>' + bands(0) + lid \
            + box(204, 16, 8, 'fill="url(#gold)" stroke-width="4"') + lock()
    back = (f'<path d="{OPEN_LID}" fill="url(#inside)" stroke-width="5"/>'
            + box(200, 16, 8, 'fill="url(#gold)" stroke-width="4"', y=-110)
            + '<path d="M-96-4Q0-22 96-4" fill="#6E3620" stroke-width="4"/>')
    glints = "".join(sparkle(x, y, size) for x, y, size in ((-70, -54, 1.4), (80, -66, 1.1), (20, -70, 1.7), (-24, -62, .8)))
    return (WOOD + back + heap() + f'<path d="{BODY}" fill="url(#wood)" stroke-width="5"/>' + bands(0)
            + box(204, 16, 8, 'fill="url(#gold)" stroke-width="4"') + lock() + glints)
