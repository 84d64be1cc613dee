"""Renders the tunes and effects into assets/. Run it through ./make."""

import sys
from pathlib import Path

import dsp
import master
import score
from effects import buttons, kitchen, rewards  # noqa: F401 (importing them fills RECIPES)
from effects.recipe import RECIPES

HERE = Path(__file__).resolve().parent
ASSETS = HERE.parent / "assets"


def wanted(path):
    return len(sys.argv) == 1 or any(word in path.name for word in sys.argv[1:])


def sounds():
    """Yields each wanted file's path, its samples and whether it loops."""
    for source in sorted(HERE.glob("tunes/*.score")):
        path = ASSETS / "Sounds" / f"{source.stem}.ogg"
        if wanted(path):
            dsp.seed(path.name)
            yield path, master.finish_tune(score.render(source)), True
    for recipe in RECIPES:
        path = ASSETS / recipe.file
        if wanted(path):
            dsp.seed(path.name)
            sound = dsp.room(recipe.make())
            if recipe.loop:
                sound = dsp.wrap(sound, recipe.loop)
            yield path, master.finish_effect(sound, recipe.level, recipe.loop), recipe.loop


def main():
    faults = []
    for path, sound, loop in sounds():
        master.encode(sound, path)
        decoded = master.decode(path, sound.ndim)
        faults += [f"{path.name} {fault}" for fault in master.faults(decoded, loop)]
        print(
            f"{path.name:46} {len(decoded) / dsp.RATE:6.2f} s"
            f"  loudness {master.loudness(decoded):5.1f} dB  peak {master.decibels(abs(decoded).max()):5.1f} dB"
        )
    sys.exit("\n".join(faults) or None)


if __name__ == "__main__":
    main()
