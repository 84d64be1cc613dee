"""Plays notes on sampled General MIDI instruments, through FluidSynth."""

import re
import struct
import subprocess
import tempfile
from dataclasses import dataclass
from pathlib import Path

import numpy as np

from dsp import RATE, fade, samples, unit

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
PROGRAMS = {
    "celesta": 8,
    "glockenspiel": 9,
    "vibraphone": 11,
    "marimba": 12,
    "xylophone": 13,
    "ukulele": 24,  # a nylon-strung guitar, kept to a ukulele's range and voicings
    "bass": 32,
    "harp": 46,
    "bassoon": 70,
    "clarinet": 71,
    "flute": 73,
    "drums": 0,
}
DRUM_CHANNEL = 9
RING_OUT = 3.0


@dataclass
class Note:
    start: float
    length: float
    key: int
    velocity: int


def key(name):
    """The MIDI key of a name such as C4 (middle C), F#5 or Bb3, or of a drum's number."""
    if name.isdigit():
        return int(name)
    match = re.fullmatch(r"([A-G])([#b]?)(\d)", name)
    if not match:
        raise ValueError(f"'{name}' is not a note")
    letter, accidental, octave = match.groups()
    return "C D EF G A B".index(letter) + {"#": 1, "b": -1, "": 0}[accidental] + 12 * (int(octave) + 1)


def hertz(name):
    return 440 * 2 ** ((key(name) - 69) / 12)


def _variable_length(number):
    encoded = [number & 0x7F]
    while number := number >> 7:
        encoded.insert(0, number & 0x7F | 0x80)
    return bytes(encoded)


def _midi_file(instrument, notes, reverb):
    channel = DRUM_CHANNEL if instrument == "drums" else 0
    events = []
    for note in notes:
        events.append((round(1000 * note.start), [0x90 | channel, note.key, note.velocity]))
        events.append((round(1000 * (note.start + note.length)), [0x80 | channel, note.key, 0]))
    events.sort()
    events.append((events[-1][0] + round(1000 * RING_OUT), [0xFF, 0x2F, 0]))

    track, now = bytes([0, 0xC0 | channel, PROGRAMS[instrument], 0, 0xB0 | channel, 91, reverb]), 0
    for time, message in events:
        track += _variable_length(time - now) + bytes(message)
        now = time
    # At the default tempo, 500 ticks to the beat make a tick one millisecond.
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, 500, b"MTrk", len(track)) + track


def perform(instrument, notes, reverb=45):
    """The notes as stereo samples, with time for the last one to ring out."""
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "part.mid"), Path(folder, "part.raw")
        midi.write_bytes(_midi_file(instrument, notes, reverb))
        command = f"fluidsynth -niq -C 0 -r {RATE} -T raw -O float -o synth.dynamic-sample-loading=1 -F".split()
        subprocess.run([*command, raw, SOUND_FONT, midi], check=True, capture_output=True)
        return np.fromfile(raw, np.float32).reshape(-1, 2).astype(float)


def play(instrument, phrase, step=0.07, ring=0.4, velocity=88):
    """A phrase for an effect, in mono: one word per `step`, "C5+E5" for a chord and "." for a rest."""
    words = phrase.split()
    notes = [
        Note(index * step, ring, key(name), velocity)
        for index, word in enumerate(words)
        if word != "."
        for name in word.split("+")
    ]
    sound = perform(instrument, notes, reverb=25).mean(axis=1)
    return unit(fade(sound[: samples((len(words) - 1) * step + ring)], 0, ring * 0.7))
