"""Every piece of clothing, under its id in the configuration."""
from models.clothes import accessories, costumes, glasses, hats, outfits
from models.clothes.garment import Garment

PATTERNS = {
    "partyHat": hats.party_hat,
    "beanie": hats.beanie,
    "strawHat": hats.straw_hat,
    "chefHat": hats.chef_hat,
    "flowerCrown": hats.flower_crown,
    "wizardHat": hats.wizard_hat,
    "royalCrown": hats.royal_crown,
    "roundGlasses": glasses.round_glasses,
    "sunglasses": glasses.sunglasses,
    "heartGlasses": glasses.heart_glasses,
    "starGlasses": glasses.star_glasses,
    "stripedShirt": outfits.striped_shirt,
    "shorts": outfits.shorts,
    "raincoat": outfits.raincoat,
    "dungarees": outfits.dungarees,
    "tutu": outfits.tutu,
    "bowTie": accessories.bow_tie,
    "scarf": accessories.scarf,
    "mittens": accessories.mittens,
    "rainBoots": accessories.rain_boots,
    "flowerGarland": accessories.flower_garland,
    "rockSuit": costumes.rock_suit,
    "supermanSuit": costumes.hero_suit,
    "spaceSuit": costumes.space_suit,
}


def sew_all():
    """{id: its `Garment`}."""
    garments = {name: Garment() for name in PATTERNS}
    for name, garment in garments.items():
        PATTERNS[name](garment)
    return garments
