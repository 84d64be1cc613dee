"""The helper bear, and the jingles that praise the child."""

from band import hertz, play
from dsp import mix, pop, shape, whoosh

from .recipe import effect


@effect([("C3 E3 G3", "G4"), ("G3 E3 C4", "C5"), ("E3 G3 A3 E4", "E5")], level=-2)
def ingame_helper_in_out(steps, last):
    """The bear trots in on a bassoon."""
    return mix(
        0.25 * shape(whoosh(0.3, 400, 1200), 0, 1, 0),
        play("bassoon", steps, 0.11, ring=0.14),
        (0.11 * (len(steps.split()) - 1), 0.7 * play("marimba", last, ring=0.3)),
    )


@effect([("C4", "G4"), ("E4", "C5"), ("A4", "E5")], level=-2)
def ingame_balloon_pop(first, second):
    return mix(0.6 * pop(hertz(first)), (0.07, pop(hertz(second))))


@effect()
def ingame_stars():
    return mix(
        play("celesta", "C5 E5 G5 C6 E6 G6", 0.05, ring=0.6),
        (0.25, 0.5 * play("glockenspiel", "C6 G6 E6 C7", 0.09, ring=0.7, velocity=70)),
        0.1 * shape(whoosh(0.8, 2500, 5000), 0, 1, 0.3, 0),
    )


@effect()
def ingame_cookbook_appears():
    """A harp sweeps up while the book grows, and bells ring as it settles."""
    return mix(
        0.8 * play("harp", "G3 C4 D4 E4 G4 A4 C5 D5 E5 G5 A5 C6", 0.05, ring=0.8),
        (0.62, play("celesta", "E5+G5+C6", ring=1.3)),
        (0.62, 0.45 * play("glockenspiel", "C6 . G6 E6 C7", 0.1, ring=1, velocity=70)),
    )


@effect()
def ingame_new_ingredient():
    """Ta-da!"""
    return mix(
        0.5 * pop(hertz("G4")),
        play("marimba", "G4+D5 G4+B4+G5 . C5+E5+C6", 0.1, ring=0.5),
        (0.3, 0.7 * play("ukulele", "G4 C4 E4 C5", 0.015, ring=1)),
        (0.3, 0.55 * play("glockenspiel", "C6 E6 G6 E6 C7", 0.08, ring=0.8, velocity=72)),
    )


@effect(level=1)
def ingame_end_feedback():
    """A fanfare that lasts as long as the word of praise stays on the screen."""
    step = 0.115
    tune = "G4 C5 E5 G5 . E5 A5 . B5 . C6"
    return mix(
        play("marimba", tune, step, ring=0.6),
        0.4 * play("flute", tune, step, ring=0.16),
        0.6 * play("harp", ". C3 . G3+E4 . . F3+C4 . G3+D4 . C3+E4", step, ring=0.5),
        (10 * step, 0.6 * play("ukulele", "G4 C4 E4 C5", 0.015, ring=1.2)),
        (10 * step, 0.3 * play("flute", "E5+C6", ring=0.9)),
        (10 * step, 0.45 * play("glockenspiel", "C6 E6 G6 C7", 0.07, ring=1, velocity=72)),
    )
