"""Buttons, menus and pickers. Going forward rises in pitch, and going back falls."""

from band import hertz, play
from dsp import METAL, WOOD, bubble, glide, knock, mix, pop, shape, tick, whoosh

from .recipe import effect


@effect(level=-2, file="qbkitlibrary/QBAssets/Sounds/snd_generic_button.ogg")
def library_click():
    return mix(knock(hertz("G5"), WOOD, 0.12), 0.5 * pop(hertz("G4")))


@effect(level=-1)
def button_generic():
    return mix(play("marimba", "G5", ring=0.22), 0.6 * pop(hertz("C5")))


@effect()
def button_generic_menu_in():
    return mix(play("marimba", "E5 G5+C6", 0.08, ring=0.28), 0.4 * pop(hertz("C5")))


@effect()
def button_generic_menu_out():
    return mix(play("marimba", "G5 C5+E4", 0.08, ring=0.28), 0.4 * bubble(hertz("G5"), 0.14, rise=0.45))


@effect()
def button_play_make():
    return mix(
        0.5 * pop(hertz("C5")),
        play("marimba", "C5 E5 G5 C6+E5", 0.07),
        (0.21, 0.6 * play("ukulele", "G4 C4 E4 C5", 0.012, ring=0.6)),
        (0.21, 0.45 * play("glockenspiel", "C6", ring=0.7)),
    )


@effect(level=-2)
def button_photo():
    """A shutter opens and closes, and the flash twinkles."""

    def blade(pitch):
        return mix(tick(900, 6000, 0.04), 0.6 * knock(pitch, METAL, 0.05), 0.5 * knock(pitch / 4, WOOD, 0.06))

    return mix(
        blade(1900),
        (0.02, 0.2 * shape(whoosh(0.09, 2000, 3200), 0, 1, 0)),
        (0.11, blade(1400)),
        (0.22, 0.2 * play("celesta", "G6 C7", 0.06)),
    )


@effect(level=-5)
def menu_swipe():
    return shape(whoosh(0.3, 500, 1900, 1100), 0, 1, 0.35, 0)


@effect([("C5", "G5"), ("E5", "C6"), ("G5", "E6")])
def title_play_appears(low, high):
    """Flies in and lands on a note."""
    return mix(
        0.5 * shape(whoosh(0.2, 500, 2400), 0, 0.6, 1, 0),
        0.25 * shape(glide(0.17, hertz(low) / 2, hertz(low)), 0, 1, 0),
        (0.13, play("marimba", f"{low} {high}", 0.05, ring=0.35)),
    )


@effect([("G4",), ("C5",), ("E5",)], level=-1)
def title_options_pop(note):
    return mix(pop(hertz(note)), (0.02, 0.4 * play("ukulele", note, ring=0.22)))


@effect([("C5", "E5"), ("D5", "G5"), ("E5", "A5")])
def ingame_pick_ingredient(first, second):
    return mix(0.7 * pop(hertz(first)), (0.02, play("xylophone", f"{first} {second}", 0.07, ring=0.25, velocity=70)))


@effect([("E4", "E5"), ("G4", "G5"), ("C5", "C6")], level=-1)
def ingame_pick_decoration(low, high):
    """Plucked out of the tray."""
    return mix(0.6 * bubble(hertz(low), 0.16, rise=3), (0.04, play("harp", high, ring=0.3)))


@effect([("C4", "C6"), ("E4", "E6"), ("G4", "G6")], level=-1)
def ingame_use_decoration(low, high):
    """Pressed into something soft, with a small chime."""
    return mix(bubble(2 * hertz(low), 0.13, rise=0.4), 0.3 * tick(500, 2500, 0.05), (0.06, 0.6 * play("celesta", high)))


@effect([("C6", "C5"), ("G5", "E4"), ("E6", "G4")], level=-4)
def ingame_top_fall(high, low):
    """A slide whistle follows the falling decoration."""
    slide = (0.7, hertz(high), hertz(low))
    whistle = mix(glide(*slide, overtones=(1, 0.15, 0.2, 0.03)), 0.35 * whoosh(*slide, focus=12))
    return shape(whistle, 0, 1, 1, 0.8, 0.6, 0.3, 0)


@effect(level=-7)
def ingame_tutorial():
    """Repeats for as long as the child hesitates, so it must never nag."""
    return mix(play("vibraphone", "G5 C6", 0.11, ring=0.35, velocity=60), 0.25 * knock(hertz("C5"), WOOD, 0.06))
