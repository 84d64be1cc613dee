"""Reads a tune's score (README.md describes the notation) and renders it as a stereo loop."""

from dataclasses import dataclass, field

import numpy as np

import band
from dsp import between, wrap
from master import loudness

STEPS_PER_BAR = 8
ACCENTS = (1, 0.82, 0.93, 0.82, 0.97, 0.82, 0.93, 0.85)
STRUM_GAP = 0.009


@dataclass
class Voice:
    instrument: str
    level: float
    pan: float


@dataclass
class Score:
    tempo: float = 120
    swing: float = 0.5
    voices: dict = field(default_factory=dict)
    names: dict = field(default_factory=dict)
    sections: dict = field(default_factory=dict)
    form: list = field(default_factory=list)

    def time(self, step):
        return (step // 2 + step % 2 * self.swing) * 60 / self.tempo

    def steps(self, voice):
        """The voice's words through the whole tune. A line shorter than its section repeats."""
        words = []
        for name in self.form:
            section = self.sections[name]
            length = max(map(len, section.values()))
            line = section.get(voice, ["."])
            if length % len(line):
                raise ValueError(f"{voice} does not fit section {name}")
            words += line * (length // len(line))
        return words


def _bars(text):
    bars = [bar.split() for bar in text.split("|")]
    if any(len(bar) != STEPS_PER_BAR for bar in bars):
        raise ValueError(f"a bar needs {STEPS_PER_BAR} steps")
    return [word for bar in bars for word in bar]


def read(path):
    score, section = Score(), {}
    for number, line in enumerate(path.read_text().splitlines(), 1):
        try:
            match line.split():
                case [] | ["#", *_]:
                    pass
                case ["tempo", tempo, "swing", swing]:
                    score.tempo, score.swing = float(tempo), float(swing)
                case ["voice", name, instrument, "level", level, "pan", pan]:
                    score.voices[name] = Voice(instrument, float(level), float(pan))
                case ["name", name, notes]:
                    score.names[name] = notes
                case ["form", *names]:
                    score.form = names
                case ["section", name]:
                    section = score.sections[name] = {}
                case [voice, "as", other]:
                    section.setdefault(voice, []).extend(score.sections[other][voice])
                case [voice, *words] if voice in score.voices:
                    section.setdefault(voice, []).extend(_bars(" ".join(words)))
                case _:
                    raise ValueError("not understood")
        except (KeyError, ValueError) as error:
            raise SystemExit(f"{path}:{number}: {error}")
    return score


def _notes(score, voice):
    words, notes, keys = score.steps(voice), [], []
    for step, word in enumerate(words):
        if word in (".", "-"):
            continue
        if word != "/":
            keys = [band.key(name) for name in score.names.get(word, word).split("+")]
        end = step + 1
        while end < len(words) and words[end] == "-":
            end += 1
        # Chords are strummed: down on the beat, up between beats.
        for string, key in enumerate(reversed(keys) if step % 2 else keys):
            start = score.time(step) + string * STRUM_GAP
            velocity = round(between(80, 88) * ACCENTS[step % STEPS_PER_BAR])
            notes.append(band.Note(start, score.time(end) - start - 0.015, key, velocity))
    return notes


def render(path):
    score, tracks = read(path), []
    for name, voice in score.voices.items():
        track = band.perform(voice.instrument, _notes(score, name))
        # Levelled by measurement, since the sampled instruments differ widely in volume.
        track *= 10 ** ((voice.level - loudness(track)) / 20) * np.sqrt([1 - voice.pan, 1 + voice.pan])
        tracks.append(wrap(track, score.time(len(score.steps(name)))))
    return sum(tracks)
