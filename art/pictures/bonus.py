"""The daily bonus window: its rungs, the discs behind the days' numbers, the glow of today's rung and the big present."""
from pathlib import Path

from kit.svg import box, gradient, radial, sparkle, write_sprite
from pictures.frames import rays

# The rung is white and pale grey, outlined in a neutral grey, so that the game's tint gives it its colour and a darker
# rim of the same hue. Its corners lie within the 64 px that the game keeps when it stretches the card.
DAY = (gradient("face", "#FFFFFF", "#FFFFFF", "#EEEEF2") + box(118, 112, 24, 'fill="#D9D9E0" stroke="#5C5C66"', y=-1)
       + box(110, 100, 19, 'fill="url(#face)" stroke="none"', y=-6)
       + box(100, 90, 15, 'fill="none" stroke="#E6E6EC" stroke-width="2"', y=-6)
       + box(88, 11, 5.5, 'fill="url(#sheen)" stroke="none"', y=-47))


def disc(light, colour, deep, glints=True):
    shine = sparkle(14, -14, .55) + sparkle(-17, 13, .35) if glints else ""
    return (gradient("disc", light, colour, deep) + '<circle r="28" fill="url(#cream)"/>'
            + '<circle r="22" fill="url(#disc)" stroke="none"/>'
            + '<ellipse cy="-11" rx="15" ry="8.5" fill="url(#sheen)" stroke="none"/>' + shine)


def glow():
    halo = radial("warm", (0, "#FFF3B0", 1), (.4, "#FFD05C", .7), (1, "#FFB13B", 0))
    return halo + '<circle r="62" fill="url(#warm)" stroke="none"/>' + rays(16, 62, "#FFD05C")


def gift():
    """A present whose lid has popped up on its right, with light and sparkles spilling out of the gap."""
    spill = (radial("spill", (0, "#FFF6C0", 1), (.55, "#FFE07A", .75), (1, "#FFD05C", 0))
             + '<ellipse cx="6" cy="-14" rx="42" ry="28" fill="url(#spill)" stroke="none"/>'
             + rays(9, 40, "#FFF3B0").replace("<g ", '<g transform="translate(6 -6) rotate(-90)" ', 1))
    body = ('<rect x="-30" y="-2" width="60" height="42" rx="8" fill="url(#pink)"/>'
            '<path d="M-23 6V32" stroke="#FFF" stroke-opacity=".55" stroke-width="4"/>'
            '<rect x="-7" y="-2" width="14" height="42" fill="url(#gold)"/>'
            '<path d="M-26-1H26" stroke="#C93C73" stroke-opacity=".5" stroke-width="3"/>')
    # The lid turns about its left end, where it still rests on the box.
    lid = ('<g transform="translate(-34 -2) rotate(-20)">'
           '<rect y="-14" width="68" height="15" rx="6" fill="url(#pink)"/>'
           '<rect x="27" y="-14" width="14" height="15" fill="url(#gold)"/>'
           '<rect x="5" y="-11" width="56" height="3.5" rx="1.75" fill="#FFF" opacity=".6" stroke="none"/>'
           '<path d="M34-14C26-31 8-31 12-21 15-15 26-14 34-14ZM34-14C42-31 60-31 56-21 53-15 42-14 34-14Z" '
           'fill="url(#gold)"/><path d="M16-22Q19-27 25-25" fill="none" stroke="#FFF" stroke-width="2.4"/>'
           '<circle cx="34" cy="-15" r="5" fill="url(#amber)"/></g>')
    twinkles = "".join(sparkle(x, y, size, 'fill="#FFF6C0" stroke="#FFB13B" stroke-width="1"')
                       for x, y, size in ((30, -30, 1.2), (38, -10, .7), (14, -40, .8), (-36, 18, .55)))
    return f'<g transform="translate(0 4)">{spill}{body}{lid}{twinkles}</g>'


def build(out: Path):
    write_sprite(out, "Ui/Bonus/day", (128, 128), DAY)
    write_sprite(out, "Ui/Bonus/circle_active", (64, 64), disc("#FFF3B0", "#FFD05C", "#FFAE26"))
    write_sprite(out, "Ui/Bonus/circle_inactive", (64, 64), disc("#F1EEF7", "#DCD5EC", "#BDB3D6", glints=False))
    write_sprite(out, "Ui/Bonus/glow", (128, 128), glow(), shadow=False)
    write_sprite(out, "Ui/Bonus/gift", (96, 96), gift(), zoom=2)
