"""How art/build was asked to run."""
import os
from pathlib import Path

QUICK = bool(os.environ.get("ART_QUICK"))  # Draft quality: few samples, small bakes.
PREVIEW_FOLDER = Path(os.environ["ART_PREVIEW"]) if os.environ.get("ART_PREVIEW") else None
