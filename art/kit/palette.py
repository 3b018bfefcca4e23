"""The game's colours. Everything here is linear RGB unless its name says sRGB."""
import numpy as np

PALETTE = {
    # Plumo
    "plum": "9F54D1", "plum_deep": "7535AD", "bloom": "C283EA", "peach": "FFE0BD", "blush": "FF86A6",
    "teal": "19BFB4", "teal_deep": "0C8794", "aqua": "8DF2DA", "ink": "35164F", "berry": "8A1F4E",
    "tongue": "FF7391", "white": "FFFFFF",
    # The world
    "wall": "FFE9C2", "stripe": "FFDDAB", "mint": "9FDCC6", "cream": "FFF5E2", "honey": "EBB47C", "oak": "E5AA72",
    "wood": "C9854F", "cocoa": "8E5A3C", "coral": "FF8B7B", "salmon": "FFA392", "rose": "FFB3AE", "cherry": "F2555A",
    "orange": "FF9F45", "butter": "FFD05C", "lamp": "FFEFB8", "leaf": "5DBE74", "lime": "9BDB7C", "sky": "8FD3F7",
    "blue": "5FA8F0", "night": "3B3F94", "lilac": "CDB0F2", "silver": "D9DEF0",
    # The interface
    "outline": "4A2170",
}


def to_linear(srgb):
    srgb = np.asarray(srgb, float)
    return np.where(srgb <= 0.04045, srgb / 12.92, ((srgb + 0.055) / 1.055) ** 2.4)


def to_srgb(linear):
    linear = np.clip(linear, 0, 1)
    return np.where(linear <= 0.0031308, linear * 12.92, 1.055 * linear ** (1 / 2.4) - 0.055)


def rgb(colour):
    """A palette name or "#RRGGBB" as linear RGB. Numbers and arrays pass through."""
    if not isinstance(colour, str):
        return np.asarray(colour, float)
    code = colour[1:] if colour.startswith("#") else PALETTE[colour]
    return to_linear(np.array(list(bytes.fromhex(code))) / 255)


def blend(first, second, weight):
    """From the first colour at weight 0 to the second at 1. An array of weights gives an array of colours."""
    return rgb(first) + (rgb(second) - rgb(first)) * np.asarray(weight)[..., None]
