"""The plant store's stall and the signs of the harvest panel."""
from pathlib import Path

from kit.svg import box, write_sprite

BAG = """<path d="M-40-50l8 5 8-5 8 5 8-5 8 5 8-5 8 5 8-5 8 5 8-5q7 50 3 92q-1 9-10 9h-66q-9 0-10-9q-4-42 3-92z" fill="url(#paper)"/>
    <path d="M-41.5-37h83l1 11h-85z" fill="url(#lime)" stroke-width="2.5"/>
    <circle cy="12" r="33" fill="#CDEFFF" stroke="#E9C89B" stroke-width="3"/>"""

SPADE = """<g transform="rotate(40)"><rect x="-5" y="-26" width="10" height="24" rx="5" fill="url(#red)"/>
    <path d="M-12-4h24q3 20-12 30q-15-10-12-30z" fill="url(#china)"/><path d="M0-3v14" stroke-width="2.5"/></g>"""

FRIDGE = """<rect x="-18" y="-27" width="36" height="53" rx="9" fill="url(#china)"/><path d="M-18-7h36" stroke-width="3"/>
    <path d="M-10-19v5M-10 1v10" stroke="#12B0AB" stroke-width="4"/>
    <path d="M6 16C-6 8 2 0 6 6 10 0 18 8 6 16z" fill="#F7558C" stroke="none"/>"""

PLANK = box(92, 30, 13, 'fill="#EBB47C"', y=-1) + '<path d="M-34-8h68" stroke="#FFDDB0" stroke-width="4"/>'

BOARDS = box(112, 112, 20, 'fill="#9FDCC6"') + box(96, 96, 13, 'fill="#B9EBD8" stroke="none"')


def stripe(paint):
    """One scallop of the awning. Its sides are shared with its neighbours."""
    return (f'<path d="M-31-34h62v36a31 28 0 0 1-62 0z" fill="url(#{paint})" stroke-width="3"/>'
            '<path d="M-21-14v16q0 8 5 13" fill="none" stroke="#FFF" stroke-width="4" opacity=".55"/>')


def build(out: Path):
    write_sprite(out, "Store/bag", (100, 116), BAG, zoom=1.5)
    write_sprite(out, "Store/spade", (56, 56), SPADE, shadow=False)
    write_sprite(out, "Store/fridge", (60, 60), FRIDGE, zoom=1.3, shadow=False)
    write_sprite(out, "Store/plank", (100, 44), PLANK)
    write_sprite(out, "Store/boards", (120, 120), BOARDS, shadow=False)
    write_sprite(out, "Store/red_stripe", (65, 76), stripe("red"))
    write_sprite(out, "Store/cream_stripe", (65, 76), stripe("cream"))
