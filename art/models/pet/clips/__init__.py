"""Every clip, by theme. Importing a theme adds its clips to the list."""
from models.pet.acting import CLIPS
from models.pet.clips import idling, taps

__all__ = ["CLIPS", "idling", "taps"]
