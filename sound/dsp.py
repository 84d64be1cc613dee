"""Building blocks for effects. A sound is an array of samples, times are seconds and frequencies are hertz.

Every block peaks at 1, so the factors in a recipe read as a balance.
"""

import zlib

import numpy as np
from scipy import signal

RATE = 44100

_random = np.random.RandomState()


def seed(name):
    """Gives each file its own random numbers, so that editing one recipe leaves the other files as they were."""
    _random.seed(zlib.crc32(name.encode()))


def between(low, high):
    """A random value, spread evenly by ratio as pitch and loudness are heard."""
    return low * (high / low) ** _random.uniform()


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def unit(sound):
    return sound / np.abs(sound).max()


def curve(length, values):
    """A smooth line of `length` samples through evenly spaced values."""
    line = np.linspace(0, len(values) - 1, length)
    eased = np.floor(line) + (1 - np.cos(np.pi * (line % 1))) / 2
    return np.interp(eased, np.arange(len(values)), values)


def shape(sound, *levels):
    """Leads the volume through evenly spaced levels."""
    return unit(sound * curve(len(sound), levels))


def fade(sound, attack, release):
    rise, fall = samples(attack), samples(release)
    sound = sound.copy()
    sound[:rise] *= curve(rise, [0, 1])
    sound[len(sound) - fall :] *= curve(fall, [1, 0])
    return sound


def struck(sound, attack=0.001):
    """Starts at once and dies away over the whole sound."""
    return unit(fade(sound * np.exp(-np.linspace(0, 6, len(sound))), attack, len(sound) / RATE / 5))


def flutter(sound, rate, depth):
    """Makes the volume waver at random, about `rate` times a second."""
    levels = 1 - depth * _random.uniform(size=2 + int(rate * len(sound) / RATE))
    return shape(sound, *levels)


def mix(*layers):
    """Adds layers up. A layer is a sound, or (start time, sound)."""
    placed = [layer if isinstance(layer, tuple) else (0, layer) for layer in layers]
    total = np.zeros(max(samples(start) + len(sound) for start, sound in placed))
    for start, sound in placed:
        total[samples(start) : samples(start) + len(sound)] += sound
    return unit(total)


def wrap(sound, seconds):
    """Makes a loop: whatever rings on past the end is heard over the beginning."""
    loop = np.zeros((samples(seconds), *sound.shape[1:]))
    for start in range(0, len(sound), len(loop)):
        lap = sound[start : start + len(loop)]
        loop[: len(lap)] += lap
    return loop


def band(sound, low, high):
    return unit(signal.sosfilt(signal.butter(2, [low, high], "bandpass", fs=RATE, output="sos"), sound))


def noise(seconds, low, high):
    return band(_random.standard_normal(samples(seconds)), low, high)


def whoosh(seconds, *centres, focus=2.5):
    """Noise through a resonance that glides through `centres`; a higher `focus` is closer to a whistle."""
    source = noise(seconds, 100, 6000)
    tuning = 2 * np.sin(np.pi * curve(len(source), centres) / RATE)
    low = middle = 0.0
    result = np.empty(len(source))
    for i, (sample, step) in enumerate(zip(source, tuning)):
        low += step * middle
        middle += step * (sample - low - middle / focus)
        result[i] = middle
    return unit(result)


def _tone(frequencies, overtones):
    phase = 2 * np.pi * np.cumsum(frequencies) / RATE
    return unit(sum(level * np.sin(number * phase) for number, level in enumerate(overtones, 1)))


def glide(seconds, *pitches, overtones=(1, 0.3, 0.1)):
    """A round tone that slides through `pitches`."""
    return _tone(curve(samples(seconds), pitches), overtones)


def bubble(pitch, seconds=0.09, rise=2.2):
    """A bubble rings higher as it nears the surface. Most of the rise comes early, while it is still loud."""
    progress = 1 - np.exp(-np.linspace(0, 3, samples(seconds)))
    return struck(_tone(pitch * rise**progress, (1, 0.12, 0.04)), attack=seconds / 12)


def tick(low, high, seconds=0.012):
    return struck(noise(seconds, low, high), attack=0.0004)


def pop(pitch):
    return mix(bubble(pitch * 0.7, 0.13, 2.6), 0.3 * tick(pitch, pitch * 5), 0.35 * bubble(pitch * 0.4, 0.06, 1.3))


def thud(pitch, seconds=0.18):
    """Something soft lands. The overtones keep it audible on a small loudspeaker."""
    body = glide(seconds, pitch * 1.5, pitch, pitch * 0.8, overtones=(1, 0.55, 0.3, 0.12))
    return mix(struck(body, attack=0.003), 0.5 * tick(200, 1400, seconds / 2))


WOOD = (1, 2.57, 4.2)
CHINA = (1, 2.32, 3.9, 5.4)
METAL = (1, 1.51, 2.76, 3.43, 5.4)


def knock(pitch, material, seconds):
    """A struck object: `material` lists its resonances, of which the higher ones die sooner."""
    modes = [
        struck(np.sin(2 * np.pi * pitch * ratio * clock(seconds / ratio**0.6))) / ratio
        for ratio in material
        if pitch * ratio < 12000
    ]
    return mix(*modes, 0.4 * tick(pitch, 7000, 0.006))


def scatter(seconds, rate, grain):
    """Calls `grain` about `rate` times a second and strews the results at random times and volumes."""
    starts = _random.uniform(0, seconds, round(seconds * rate))
    return mix(*[(start, between(0.25, 1) * grain()) for start in starts])


def crackle(seconds, rate, low, high):
    def grain():
        centre = between(low, high)
        return tick(centre * 0.7, centre * 1.4, between(0.004, 0.014))

    return scatter(seconds, rate, grain)


def bubbles(seconds, rate, low, high):
    def grain():
        pitch = between(low, high)
        return bubble(pitch, 45 / pitch, between(1.3, 2.2)) * (low / pitch) ** 0.5

    return scatter(seconds, rate, grain)


def room(sound):
    """The short echo of a small kitchen, which all effects share."""
    echo = struck(noise(0.22, 300, 4500), attack=0.012)
    return mix(sound, (0.008, signal.fftconvolve(sound, 0.13 * echo / np.linalg.norm(echo))))
