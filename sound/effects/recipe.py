"""The list of effects, and the decorator that adds to it."""

from dataclasses import dataclass
from functools import partial
from typing import Callable


@dataclass
class Recipe:
    file: str
    make: Callable
    level: float
    loop: float | None


RECIPES = []


def effect(variants=(), level=0, loop=None, file=None):
    """Makes a function the recipe of the effect that bears its name.

    variants: one tuple of arguments for each numbered file.
    level: dB relative to the common loudness; lower for what lasts long or repeats often.
    loop: the period in seconds of an effect that repeats without a gap.
    file: the path under assets/, where it does not follow from the name.
    """

    def register(make):
        stem = f"Sounds/snd_kzm_{make.__name__}"
        for number, arguments in enumerate(variants, 1):
            RECIPES.append(Recipe(f"{stem}_var_{number:02}.ogg", partial(make, *arguments), level, loop))
        if not variants:
            RECIPES.append(Recipe(file or f"{stem}.ogg", make, level, loop))
        return make

    return register
