"""Every clip, by theme. Importing a theme adds its clips to the list."""
from models.pet.acting import CLIPS
from models.pet.clips import bathing, idling, meals, needs, painting, rocking, running, scares, sleeping, social, taps

__all__ = ["CLIPS", "bathing", "idling", "meals", "needs", "painting", "rocking", "running", "scares", "sleeping",
           "social", "taps"]
