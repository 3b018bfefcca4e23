"""The cartoon room: the telly waking up, an episode arriving, and the catalogue turning a page."""

from pathlib import Path

from kit.sound import foley
from kit.sound.foley import BELL, GLASS, MARIMBA, WOOD, chime, strike
from kit.sound.mastering import write_effects
from kit.sound.signals import curve, in_room, layer, mix


def switch_on():
    """A knob's click, the picture blooming up with a warm hum, and a bright little hello on top."""
    click = layer(strike(WOOD, 1500, 0.05), 0.5 * strike(WOOD, 980, 0.07))
    bloom = foley.blip(0.3, (196, 392, 523)) * curve(0.3, (0.2, 1, 0.6, 0))
    hello = chime(MARIMBA, "E5 G5 C6", 0.05, 0.2)
    return in_room(mix((0, 0.7 * click), (0.04, 0.45 * bloom), (0.14, 0.8 * hello)), 0.1)


def arrived():
    """Glassy steps up Plumo's motif, over a soft bell, for an episode kept to watch later."""
    notes = chime(GLASS, "E6 G6 D7 C7", 0.065, 0.28)
    return in_room(mix((0, notes), (0.2, 0.4 * strike(BELL, 1047, 0.28))), 0.12, wet=0.3)


def page():
    """Air past a turning card and a light tap as it lands."""
    air = foley.swoosh(0.26, (700, 1900, 1100), (0, 1, 0.3, 0))
    return mix((0, 0.8 * air), (0.2, 0.12 * strike(WOOD, 1250, 0.06)))


def build(out: Path):
    sounds = {"open": switch_on(), "download_done": arrived(), "page": page()}
    write_effects(out / "Sounds/Cartoons", sounds, gentle=("page",))
