"""Ingredients, tools, the waffle iron and eating."""

from band import hertz, play
from dsp import (
    CHINA, METAL, WOOD, between, bubble, bubbles, crackle, fade, flutter, glide, knock, mix, noise, pop, shape, struck,
    thud, tick, whoosh,
)  # fmt: skip

from .recipe import effect

WHISK_STROKE = 0.3
WHISK_STROKES = 8


def squelch(seconds, *centres):
    """Something thick and wet gives way."""
    body = mix(flutter(whoosh(seconds, *centres, focus=5), 60, 0.85), 0.35 * crackle(seconds, 90, 900, 3000))
    return shape(body, 0, 1, 0.7, 0.3, 0)


def crunch(seconds, low, high):
    grit = mix(crackle(seconds, 420, low, high), 0.4 * flutter(noise(seconds, low / 2, high / 2), 120, 1))
    return fade(shape(grit, 1, 0.8, 0.3, 0), 0.002, 0)


@effect(level=-1)
def ingame_ingredient_egg():
    """The shell cracks and the egg plops in. Butter lands with this sound too, so the plop leads."""
    return mix(
        0.7 * knock(1250, CHINA, 0.05),
        (0.012, 0.9 * crunch(0.09, 1800, 5500)),
        (0.085, 0.5 * crunch(0.06, 1400, 4500)),
        (0.17, 0.35 * squelch(0.22, 1400, 600)),
        (0.25, 0.8 * bubble(260, 0.2, rise=2.6)),
        (0.36, 0.25 * bubble(620)),
    )


@effect(level=-1)
def ingame_ingredient_milk():
    """The bottle glugs, higher each time, over a splashing stream."""
    stream = mix(bubbles(0.85, 170, 600, 2800), 0.25 * flutter(whoosh(0.9, 1100, 2000), 40, 0.7))
    glugs = [(0.125 * i, (0.9 - 0.08 * i) * bubble(250 + 36 * i, 0.17, rise=2)) for i in range(6)]
    return mix(0.8 * fade(stream, 0.06, 0.4), *glugs)


@effect(level=-1)
def ingame_ingredient_cream():
    dollops = [(start, 0.8 * bubble(pitch, 0.24, rise=1.9)) for start, pitch in [(0.05, 230), (0.27, 190), (0.46, 280)]]
    return mix(squelch(0.7, 500, 1100, 450), *dollops)


@effect(level=-4)
def ingame_ingredient_sugar():
    """A soft rush of grains; flour and baking powder share it."""
    rush = mix(crackle(0.85, 1100, 2200, 6500), 0.6 * flutter(whoosh(0.85, 2400, 1400, focus=1.2), 25, 0.3))
    return mix(shape(rush, 0, 1, 0.9, 0.7, 0.3, 0), (0.04, 0.35 * struck(noise(0.3, 150, 700), attack=0.03)))


@effect(level=-4)
def ingame_ingredient_salt():
    """Four shakes, 80 ms apart like the shaker's, and the last grains falling."""

    def shake(brightness):
        grains = shape(crackle(0.06, 1400, 2500 * brightness, 6000 * brightness), 0, 1, 0.4, 0.1, 0)
        return mix(grains, 0.15 * knock(1500 * brightness, CHINA, 0.04))

    shakes = [(0.08 * i, 0.55 * shake(0.85) if i % 2 else shake(1.1)) for i in range(4)]
    return mix(*shakes, (0.3, 0.2 * shape(crackle(0.25, 120, 3000, 6500), 1, 0)))


@effect(level=-4, loop=WHISK_STROKE * WHISK_STROKES)
def ingame_mixing_loop():
    """Each stroke sloshes through the batter and brushes the bowl."""

    def stroke():
        return mix(
            squelch(0.4, between(400, 520), between(1100, 1600), 600),
            (0.04, 0.55 * bubbles(0.24, 22, 260, 800)),
            (0.09, 0.2 * knock(between(1500, 1700), METAL, 0.07)),
            (0.12, 0.1 * knock(between(2000, 2300), METAL, 0.05)),
        )

    return mix(*[(i * WHISK_STROKE, (0.8 if i % 2 else 1) * stroke()) for i in range(WHISK_STROKES)])


@effect(
    [
        ((2600, 3400), (1, 0.9, 0.9, 0.8), 30),
        ((3800, 2400), (1, 0.9, 0.15, 1, 0.8), 45),
        ((1700, 3000, 2000), (0.6, 1, 1, 0.6), 110),
        ((2200, 4000), (1, 0.15, 1, 0.15, 1, 0.8), 20),
    ],
    level=-6,
)
def ingame_fill_icing(centres, squeezes, sputter):
    """A nozzle sprays oil or frosting. The game starts another every 1.5 s, so each fades across that mark."""
    spray = mix(flutter(whoosh(1.6, *centres, focus=1.6), 35, 0.3), 0.5 * crackle(1.55, sputter, 700, 2500))
    return mix(0.4 * tick(500, 2500, 0.03), fade(shape(spray, *squeezes), 0.04, 0.2))


@effect(level=-4)
def ingame_batter_into_pan():
    """Outlasts the five seconds of pouring; the game cuts it off."""
    stream = mix(
        bubbles(5.3, 55, 260, 1000),
        0.5 * flutter(whoosh(5.3, 450, 800, focus=3), 22, 0.85),
        0.2 * crackle(5.3, 45, 900, 2800),
    )
    glugs = [(0.24 * i + between(0.01, 0.06), 0.6 * bubble(between(170, 220) + 4 * i, 0.24, 1.9)) for i in range(21)]
    return fade(mix(stream, *glugs), 0.03, 0.3)


@effect(level=-1)
def ingame_oven_turn_on():
    """The plug clicks home and the iron hums awake."""
    hum = glide(0.6, hertz("C3"), hertz("C4"), hertz("C4"), overtones=(1, 0.6, 0.35, 0.2, 0.1))
    return mix(
        0.6 * knock(1100, WOOD, 0.04),
        (0.05, knock(520, WOOD, 0.09)),
        (0.08, 0.25 * shape(hum, 0, 1, 0.7, 0)),
        (0.3, 0.35 * play("vibraphone", "C5 G5", 0.1)),
    )


@effect(level=-6)
def ingame_baking_5s():
    """Batter sizzles while a timer ticks."""
    sizzle = mix(
        crackle(4.95, 330, 2200, 7000),
        0.35 * flutter(noise(4.95, 2500, 7000), 14, 0.45),
        0.9 * crackle(4.95, 14, 900, 3000),
        0.2 * bubbles(4.85, 12, 500, 1500),
    )
    timer = [(0.5 * i, 0.4 * knock(hertz("G5" if i % 2 else "C6"), WOOD, 0.06)) for i in range(1, 10)]
    return mix(fade(shape(sizzle, 0.6, 0.9, 1, 1), 0.3, 0.35), *timer)


@effect()
def ingame_oven_ready():
    """The timer's bell, twice."""
    bell = mix(play("glockenspiel", "C6", ring=1.2), 0.4 * knock(hertz("C6"), (1, 1.004, 2, 3), 1.3))
    return mix(0.4 * knock(700, WOOD, 0.05), (0.02, 0.8 * bell), (0.28, bell))


@effect(level=-2)
def ingame_oven_open():
    """The latch, the hinge, and a breath of steam."""
    hinge = flutter(glide(0.24, 330, 520, overtones=(0.6, 1, 0.6, 0.4, 0.2)), 90, 0.8)
    return mix(
        knock(430, METAL, 0.16),
        0.5 * thud(170, 0.12),
        (0.06, 0.22 * shape(hinge, 0, 1, 0.7, 0)),
        (0.14, 0.6 * shape(whoosh(0.9, 3400, 1500, focus=1.3), 0, 1, 0.6, 0.3, 0.1, 0)),
    )


@effect(level=-3)
def ingame_pick_glove():
    """Padded cloth rustles, and a paw slips in."""
    rustle = shape(flutter(noise(0.26, 500, 2800), 55, 0.8), 0, 1, 0.3, 0.8, 0)
    return mix(rustle, (0.16, 0.7 * thud(hertz("G3"), 0.16)))


@effect(level=-2)
def ingame_equip_spatula():
    return mix(0.6 * shape(whoosh(0.2, 1200, 4200, focus=6), 0, 0.6, 1, 0), (0.15, knock(hertz("G6"), METAL, 0.45)))


@effect(level=-2)
def ingame_syringe():
    """The nozzle sinks into the cake."""
    squeeze = shape(flutter(glide(0.35, 240, 480), 50, 0.7), 0, 1, 0.6, 0)
    return mix(0.6 * thud(220, 0.1), squelch(0.45, 600, 1700), (0.04, 0.3 * squeeze), (0.36, 0.6 * pop(hertz("G4"))))


@effect()
def ingame_waffle_layer_fall():
    """A soft landing and one small bounce; the plate rings faintly."""
    return mix(
        thud(hertz("E3"), 0.24),
        0.35 * crunch(0.07, 900, 3000),
        0.1 * knock(hertz("E6"), CHINA, 0.25),
        (0.15, 0.4 * thud(hertz("G3"), 0.15)),
    )


@effect([(1100, (0.24, 0.42)), (1600, (0.19,)), (800, (0.2, 0.34, 0.48))], level=-2)
def ingame_bite(pitch, chews):
    """Teeth break the crust; the chewing that follows is duller, as the mouth has closed."""
    chewing = [
        (start, 0.6 * 0.75**i * mix(crunch(0.11, pitch * 0.6, pitch * 2), 0.4 * thud(pitch / 6, 0.09)))
        for i, start in enumerate(chews)
    ]
    return mix(crunch(0.17, pitch, pitch * 4), 0.35 * thud(pitch / 5, 0.1), *chewing)
