"""Every crop: how it grows, what it bears, and the colours of its plain and its enchanted kind."""
from dataclasses import dataclass
from typing import Callable

from models.farm import fruits, habits

GOLD = ("#FFA41C", "#FFE85C")
PINK = ("#F050B0", "#FFB0E0")
PEARL = ("#E8A8F0", "#FFF4FC")
VIOLET = ("#8A48E0", "#D49CFF")


@dataclass(frozen=True)
class Crop:
    fruit: Callable
    habit: Callable
    skin: tuple
    unique_skin: tuple = None  # A hybrid has no unique kind.
    face: tuple = None  # Where the unique kind's face lies on the fruit, as (y, z, size).

    @property
    def id(self):
        return self.fruit.__name__


CROPS = (
    Crop(fruits.potato, habits.tubers, ("#C98B4A", "#F2C27C"), GOLD, (-0.72, 0.78, 0.55)),
    Crop(fruits.carrot, habits.root, ("#E05E12", "#FF8A22"), VIOLET, (-0.57, 1.35, 0.36)),
    Crop(fruits.tomato, habits.staked, ("#EC2A20", "#FF5634"), GOLD, (-0.98, 0.8, 0.6)),
    Crop(fruits.strawberry, habits.berries, ("#E81E4C", "#FF4468"), PEARL, (-0.86, 1.1, 0.52)),
    Crop(fruits.corn, habits.stalk, ("#FFBE20", "#FFE04A"), PINK, (-0.56, 1.3, 0.36)),
    Crop(fruits.pumpkin, habits.vine, ("#E0580C", "#FF9420"), PINK, (-1.06, 0.78, 0.55)),
    Crop(fruits.watermelon, habits.vine, ("#14803C", "#8ADC58"), GOLD, (-1, 1, 0.55)),
    Crop(fruits.pineapple, habits.spiky, ("#FF9E1A", "#FFD838"), PINK, (-0.8, 0.85, 0.45)),
    Crop(fruits.pomato, habits.staked, ("#EC2A20", "#FF5634")),
    Crop(fruits.carroberry, habits.root, ("#FF9420", "#F52A58")),
    Crop(fruits.rainbow_corn, habits.stalk, fruits.RAINBOW),
    Crop(fruits.lantern_pumpkin, habits.vine, ("#C8281C", "#FF6A28")),
    Crop(fruits.strawmelon, habits.vine, ("#E81E4C", "#FF4468")),
    Crop(fruits.star_pineapple, habits.spiky, ("#FF9E1A", "#FFE040")),
    Crop(fruits.genetic_fail, habits.spiky, ("#8060C8", "#A8C8E8")),
)
