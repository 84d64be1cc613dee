"""Brings sounds to an even loudness, encodes them, and checks what a player will decode."""

import subprocess

import numpy as np
from scipy import ndimage, signal

from dsp import RATE, fade, samples

EFFECT_LOUDNESS = -16
TUNE_LOUDNESS = -25
CEILING = 10 ** (-3 / 20)
RAW_FORMAT = ["--quiet", "--raw"]


def decibels(amplitude):
    return 20 * np.log10(max(amplitude, 1e-9))


def loudness(sound):
    """The level in dB of the loudest fifth of a second, with bass counting less and treble more, as in hearing."""
    channels = sound.reshape(len(sound), -1).T
    channels = signal.lfilter(*signal.butter(1, 120, "highpass", fs=RATE), channels)
    channels = channels + 0.6 * signal.lfilter(*signal.butter(1, 1500, "highpass", fs=RATE), channels)
    power = ndimage.uniform_filter1d((channels**2).mean(axis=0), samples(0.2), mode="constant")
    return decibels(np.sqrt(power.max()))


def _levelled(sound, target):
    return sound * 10 ** ((target - loudness(sound)) / 20)


def _limited(sound):
    """Turns the volume down smoothly for the few milliseconds around each peak above the ceiling."""
    gain = CEILING / np.maximum(np.abs(sound), CEILING)
    gain = ndimage.minimum_filter1d(gain, samples(0.004), mode="wrap")
    return sound * ndimage.uniform_filter1d(gain, samples(0.003), mode="wrap")


def _trimmed(sound):
    audible = np.flatnonzero(np.abs(sound) > 0.002 * np.abs(sound).max())
    return np.pad(fade(sound[audible[0] : audible[-1]], 0.001, 0.02), (samples(0.003), samples(0.01)))


def finish_effect(sound, level, loop):
    sound = sound - sound.mean() if loop else _trimmed(sound)
    # Limiting takes a little loudness away, which the next round gives back.
    for _ in range(3):
        sound = _limited(_levelled(sound, EFFECT_LOUDNESS + level))
    return sound


def finish_tune(sound):
    return _levelled(sound, TUNE_LOUDNESS)


def encode(sound, path):
    path.parent.mkdir(parents=True, exist_ok=True)
    # A fixed serial number keeps the bytes the same from run to run.
    options = f"--raw-chan {sound.ndim} --raw-rate {RATE} --quality 5 --serial 1".split()
    pcm = np.round(np.clip(sound, -1, 1) * 32767).astype("<i2").tobytes()
    subprocess.run(["oggenc", *RAW_FORMAT, *options, "--output", path, "-"], input=pcm, check=True)


def decode(path, channels):
    pcm = subprocess.run(["oggdec", *RAW_FORMAT, "--output", "-", path], capture_output=True, check=True).stdout
    return np.frombuffer(pcm, "<i2").reshape(-1, channels) / 32768


def faults(decoded, loop):
    if np.abs(decoded).max() > 0.9:
        yield "is close to clipping"
    if loop:
        around_seam = np.abs(np.diff(np.concatenate([decoded[-500:], decoded[:500]]), axis=0)).max(axis=1)
        if around_seam[499] > max(np.delete(around_seam, 499).max(), 0.002):
            yield "clicks where it loops"
    elif np.abs(decoded[[0, -1]]).max() > 0.01:
        yield "clicks at an end"
