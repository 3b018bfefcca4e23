"""Every toy's modelling function, under the name that the game knows the toy by."""
from models.toys import animals, furnishings, playthings

TOYS = animals.TOYS | playthings.TOYS | furnishings.TOYS
