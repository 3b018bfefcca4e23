"""Builds furnished rooms with baked light. Start with `builder.Room`; models/rooms/stage.py is a short example."""
