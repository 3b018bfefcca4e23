"""The cartoon room's interface: the catalogue's cells and badges, the download cloud, and the player's controls.

The cell, the title band, the timeline and the playlist's drawer are stretched by the game outside a border (given
below in pixels), so whatever is round stays in that border and the rest is the same all along.
"""
from pathlib import Path

from PIL import Image

from kit.svg import bold_line, box, clock, radial, sparkle, write_sprite

FOLDER = "Ui/Cartoons"
ICON = (64, 64)
TAN = "#E2B48E"
GROOVE = "#6B459B"


def ring_box(outer, hole, paint, y=0):
    """A rounded frame around a hole: `outer` and `hole` are (width, height, radius); the hole is about the origin and
    the outside about (0, y)."""
    def outline(width, height, radius, clockwise):
        x0, y0, sweep = -width / 2, (y if clockwise else 0) - height / 2, 1 if clockwise else 0
        straight_x, straight_y = width - 2 * radius, height - 2 * radius
        if clockwise:
            return (f"M{x0 + radius} {y0}h{straight_x}a{radius} {radius} 0 0 {sweep} {radius} {radius}v{straight_y}"
                    f"a{radius} {radius} 0 0 {sweep} {-radius} {radius}h{-straight_x}"
                    f"a{radius} {radius} 0 0 {sweep} {-radius} {-radius}v{-straight_y}"
                    f"a{radius} {radius} 0 0 {sweep} {radius} {-radius}z")
        return (f"M{x0 + radius} {y0}a{radius} {radius} 0 0 {sweep} {-radius} {radius}v{straight_y}"
                f"a{radius} {radius} 0 0 {sweep} {radius} {radius}h{straight_x}"
                f"a{radius} {radius} 0 0 {sweep} {radius} {-radius}v{-straight_y}"
                f"a{radius} {radius} 0 0 {sweep} {-radius} {-radius}z")
    return f'<path d="{outline(*outer, True)}{outline(*hole, False)}" fill-rule="evenodd" {paint}/>'


# 730 x 420 px, border 40 px: a cream card with a tan lip below and a hole for the preview. Every curve, the hole's
# corners too, lies inside the border. A preview laid 16 px inside the frame's edge is hidden under the rim all round.
CELL_HOLE = (331, 176, 3)
CELL = (ring_box((359, 203, 17), CELL_HOLE, f'fill="{TAN}" stroke-width="4"')
        + ring_box((355, 197, 15), CELL_HOLE, 'fill="#FFF5E2" stroke="none"', y=-2.5)
        + ring_box((339, 184, 7), CELL_HOLE, 'fill="#FFEBCB" stroke="none"')
        + ring_box(CELL_HOLE, CELL_HOLE, 'fill="none" stroke-width="3"')
        + '<path d="M-172-79Q-171-92-158-94" fill="none" stroke="#FFF" stroke-width="3.5"/>'
        + '<path d="M172-79Q171-92 158-94" fill="none" stroke="#FFF" stroke-width="3.5" opacity=".6"/>')

# 730 x 96 px, border 30 px: a glossy plum band for a white title.
TITLE_BAND = (box(361, 42, 12, 'fill="url(#plum)" stroke-width="3.5"', y=-1)
              + box(350, 14, 7, 'fill="url(#sheen)" stroke="none"', y=-13)
              + box(352, 3, 1.5, 'fill="#4A2170" opacity=".25" stroke="none"', y=16))

EPISODE_BADGE = ('<circle r="21" fill="url(#cream)"/><circle r="16.5" fill="url(#teal)" stroke="none"/>'
                 '<ellipse cy="-8.5" rx="11.5" ry="6.5" fill="url(#sheen)" stroke="none"/>'
                 '<circle r="16.5" fill="none" stroke-width="2"/>')


def burst(points, outer, inner):
    """A star with many rounded points, for the "new" badge."""
    corners = [clock(outer if k % 2 == 0 else inner, k * 180 / points) for k in range(2 * points)]
    return "M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in corners) + "Z"


NEW_BADGE = (f'<path d="{burst(12, 27, 21)}" fill="url(#pink)" stroke-width="3.5"/>'
             f'<path d="{burst(12, 23, 18)}" fill="#FFA9C4" opacity=".45" stroke="none" transform="translate(0 -2)"/>'
             '<ellipse cy="-9" rx="13" ry="7" fill="url(#sheen)" stroke="none"/>'
             + sparkle(21, -22, .75, 'fill="#FFF6C0" stroke="#FFB13B" stroke-width="1.2"')
             + sparkle(-24, 18, .55, 'fill="#FFF6C0" stroke="#FFB13B" stroke-width="1.2"')
             + sparkle(-20, -20, .4, 'fill="#FFF" stroke="none"'))

# Circles drawn twice, outlined then filled, so that the cloud has one outline round its puffs.
PUFFS = ('<circle cx="-13" cy="2" r="11"/><circle cx="-2" cy="-7" r="14"/><circle cx="13" cy="-1" r="11"/>'
         '<rect x="-22" y="0" width="44" height="14" rx="7"/>')
CLOUD = (f'<g transform="translate(0 -3)"><g stroke-width="7">{PUFFS}</g><g fill="url(#china)" stroke="none">{PUFFS}</g>'
         '<path d="M-14-3Q-13-10-6-13" fill="none" stroke="#FFF" stroke-width="3"/></g>')

CLOUD_DOWNLOAD = CLOUD + bold_line("M0-6V15M-8.5 7 0 15.5 8.5 7", 5.5, "#19BFB4")
CLOUD_DONE = CLOUD + bold_line("M-10 4-2 12 12-4", 6, "#45BC57")

# The download's ring sits round the cloud; the fill is exactly the track's groove, for a radial fill from the top.
RING_RADIUS = 23.5
DOWNLOAD_RING = (f'<circle r="{RING_RADIUS}" fill="none" stroke-width="16"/>'
                 f'<circle r="{RING_RADIUS}" fill="none" stroke="#FFF5E2" stroke-width="10"/>'
                 f'<circle r="{RING_RADIUS}" fill="none" stroke="{GROOVE}" stroke-width="5.5"/>')
DOWNLOAD_FILL = (radial("fillGlow", (0, "#B5F077", 1), (.9, "#B5F077", 1), (1, "#45BC57", 1), radius=RING_RADIUS + 3)
                 + f'<circle r="{RING_RADIUS}" fill="none" stroke="url(#fillGlow)" stroke-width="5.5"/>'
                 + f'<circle r="{RING_RADIUS - 1}" fill="none" stroke="#FFF" stroke-opacity=".55" stroke-width="1.4"/>')


def reel():
    """A film reel, the same all round so that it can spin, with no shadow to turn with it."""
    holes = "".join('<circle cx="{:.2f}" cy="{:.2f}" r="6.2"/>'.format(*clock(14, k * 72)) for k in range(5))
    studs = "".join('<circle cx="{:.2f}" cy="{:.2f}" r="1.6"/>'.format(*clock(23.5, k * 30)) for k in range(12))
    return (f'<circle r="27" fill="#FFD05C" stroke-width="3.5"/><circle r="21" fill="none" stroke="#FFAE26" stroke-width="3"/>'
            f'<g fill="{GROOVE}" stroke-width="2.5">{holes}</g><g fill="#FFF5E2" stroke="none">{studs}</g>'
            '<circle r="5" fill="#FF8B7B" stroke-width="2.5"/>')


PLAY_BIG = ('<circle r="36" fill="url(#cream)"/><circle r="30" fill="url(#pink)" stroke="none"/>'
            '<ellipse cy="-15" rx="21" ry="12" fill="url(#sheen)" stroke="none"/>'
            '<path d="M-8-15 17 0-8 15z" stroke-width="11" transform="translate(1 1)"/>'
            '<path d="M-8-15 17 0-8 15z" fill="#FFF" stroke="#FFF" stroke-width="4.5" transform="translate(1 1)"/>'
            + sparkle(22, -24, .55, 'fill="#FFF" stroke="none"'))


def solid(path, inner=5):
    """A white filled shape with the outline round it and rounded corners, as the kit's play sign."""
    return (f'<path d="{path}" stroke-width="{inner + 6.5}"/>'
            f'<path d="{path}" fill="#FFF" stroke="#FFF" stroke-width="{inner}"/>')


# Four arrows: to the corners for a video that fills the screen, from them for one that fits inside it.
ARROWS_OUT = "M-5-5-17-17M-17-7V-17H-7M5-5 17-17M7-17H17V-7M5 5 17 17M17 7V17H7M-5 5-17 17M-7 17H-17V7"
ARROWS_IN = "M-17-17-6-6M-6-15V-6H-15M17-17 6-6M15-6H6V-15M17 17 6 6M6 15V6H15M-17 17-6 6M-15 6H-6V15"

CONTROLS = {
    "pause": solid("M-10-15V15M10-15V15", 9).replace('fill="#FFF"', 'fill="none"'),
    "next": solid("M-15-14 5 0-15 14Z") + solid("M15-14V14", 5).replace('fill="#FFF"', 'fill="none"'),
    "playlist": solid("M-17-16-6-9.5-17-3Z", 3.5) + bold_line("M0-9.5H17M-15 4H17M-15 16H17", 5.5),
    "fill": bold_line(ARROWS_OUT, 5.5),
    "fit": bold_line(ARROWS_IN, 5.5),
}
CONTROLS["previous"] = f'<g transform="scale(-1 1)">{CONTROLS["next"]}</g>'

# 512 x 40 px, border 20 px. The fill is the groove alone, in the same place, so that it lies over the track as it is.
TIMELINE_TRACK = (box(252, 16, 8, 'fill="url(#cream)"', y=-.5) + box(242, 8, 3, f'fill="{GROOVE}" stroke="none"', y=-.5))
TIMELINE_FILL = (box(242, 8, 3, 'fill="url(#pink)" stroke="none"', y=-.5)
                 + box(240, 2.4, 1.2, 'fill="#FFF" opacity=".6" stroke="none"', y=-2.3))
TIMELINE_KNOB = ('<circle r="12.5" fill="url(#cream)"/><circle r="7.5" fill="url(#pink)" stroke-width="2"/>'
                 '<ellipse cy="-6" rx="7" ry="3.5" fill="#FFF" opacity=".7" stroke="none"/>')

# 520 x 1000 px, border 48 px: a painted toy box, plum with a darker lip, studs in its corners and a cream inside, all
# of whose curves keep within the border.
STUDS = "".join(f'<circle cx="{x}" cy="{y}" r="3"/>' for x in (-119, 119) for y in (-239, 239))
PLAYLIST_PANEL = (box(254, 494, 20, 'fill="#7535AD" stroke-width="4.5"')
                  + box(250, 486, 14, 'fill="#9F54D1" stroke="none"', y=-2)
                  + box(238, 478, 9, 'fill="none" stroke="#C283EA" stroke-width="2.2"')
                  + box(226, 464, 5, 'fill="#FFF5E2" stroke-width="3"')
                  + f'<g fill="#FFD05C" stroke-width="2">{STUDS}</g>')

PAGE_ARROW = ('<path d="M-22-8H0V-21L24 0 0 21V8H-22Z" stroke-width="11"/>'
              '<path d="M-22-8H0V-21L24 0 0 21V8H-22Z" fill="url(#gold)" stroke="#FFC83D" stroke-width="4"/>'
              '<path d="M-20-5H3V-14" fill="none" stroke="#FFF" stroke-opacity=".75" stroke-width="3"/>')

TV_GLOW = (radial("tvGlow", (0, "#FFF6C0", .9), (.45, "#FFE07A", .5), (1, "#FFC23D", 0))
           + '<circle r="64" fill="url(#tvGlow)" stroke="none"/>')

# Name: (canvas in units, body, zoom, shadow). A unit is two pixels.
PICTURES = {
    "cell": ((365, 210), CELL, 1, True),
    "title_band": ((365, 48), TITLE_BAND, 1, True),
    "episode_badge": ((48, 48), EPISODE_BADGE, 1, True),
    "new_badge": (ICON, NEW_BADGE, 1, True),
    "cloud_download": (ICON, CLOUD_DOWNLOAD, 1, True),
    "cloud_done": (ICON, CLOUD_DONE, 1, True),
    "download_ring": (ICON, DOWNLOAD_RING, 1, False),
    "download_fill": (ICON, DOWNLOAD_FILL, 1, False),
    "loader": (ICON, reel(), 1, False),
    "play_big": ((80, 80), PLAY_BIG, 1, True),
    "timeline_track": ((256, 20), TIMELINE_TRACK, 1, True),
    "timeline_fill": ((256, 20), TIMELINE_FILL, 1, False),
    "timeline_knob": ((32, 32), TIMELINE_KNOB, 1, True),
    "playlist_panel": ((260, 500), PLAYLIST_PANEL, 1, True),
    "page_arrow": (ICON, PAGE_ARROW, 1, True),
    "tv_glow": ((128, 128), TV_GLOW, 1, False),
} | {name: (ICON, f'<g stroke-width="3">{body}</g>', 1, False) for name, body in CONTROLS.items()}


def optimised(path):
    """rsvg writes quickly rather than small; the same pixels, packed tighter."""
    with Image.open(path) as picture:
        picture.load()
    picture.save(path, optimize=True)


def build(out: Path):
    for name, (size, body, zoom, shadow) in PICTURES.items():
        write_sprite(out, f"{FOLDER}/{name}", size, body, zoom=zoom, shadow=shadow)
        optimised(out / f"{FOLDER}/{name}.png")
