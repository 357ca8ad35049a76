"""A small additive synthesiser: a recipe in, mono sound out. content/instruments.yaml explains the recipes."""

import io
import re
import wave
import zlib

import numpy as np

from .sources import ContentError

RATE = 22050
# The RMS level, of full scale, of every sound's loudest stretch; and the level that no sample reaches.
LOUDNESS = 0.16
CEILING = 0.9
_LOUDNESS_WINDOW = int(0.2 * RATE)
_FADE = int(0.01 * RATE)
_REVERB_SECONDS = 0.9
_VIBRATO_HERTZ = 5.5
_NOTE = re.compile(r"([A-G])([#b]?)(\d)")
_VOICE = {
    "notes": "A4",
    "step": 0.12,
    "at": 0,
    "repeat": 1,
    "transpose": 0,
    "gain": 1,
    "partials": {"1": 1},
    "attack": 0.005,
    "decay": None,
    "damping": 0,
    "release": 0.08,
    "bend": 0,
    "glide": None,
    "vibrato": 0,
    "noise": 0,
}


def render(recipe, instruments, where):
    """Samples between -1 and 1. The same recipe under the same name always gives the same samples."""
    random = np.random.default_rng(zlib.crc32(where.encode()))
    if not isinstance(recipe, dict) or not recipe.get("voices"):
        raise ContentError(f"{where}: a recipe needs voices")
    sounds = []
    for source in recipe["voices"]:
        voice = _voice(source, instruments, where)
        voice["transpose"] += recipe.get("transpose", 0)
        sounds += _perform(voice, random, where)

    mix = np.zeros(max((start + len(sound) for start, sound in sounds), default=1))
    for start, sound in sounds:
        mix[start : start + len(sound)] += sound
    if not mix.any():
        raise ContentError(f"{where}: the sound is silent")
    mix = _reverberate(mix, recipe.get("reverb", 0.15), random)
    return _level(_wrap(mix, round(recipe["loop"] * RATE)) if "loop" in recipe else _trim(mix))


def loudness(samples):
    energy = np.cumsum(np.pad(samples, _LOUDNESS_WINDOW) ** 2)
    return np.sqrt((energy[_LOUDNESS_WINDOW:] - energy[:-_LOUDNESS_WINDOW]).max() / _LOUDNESS_WINDOW)


def to_wav(samples):
    buffer = io.BytesIO()
    with wave.open(buffer, "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(np.round(samples * 32767).astype("<i2").tobytes())
    return buffer.getvalue()


def _voice(source, instruments, where):
    if source.get("play") not in instruments:
        raise ContentError(f'{where}: there is no instrument "{source.get("play")}"')
    voice = _VOICE | instruments[source["play"]] | source
    if unknown := voice.keys() - _VOICE.keys() - {"play"}:
        raise ContentError(f'{where}: a voice has no setting "{min(unknown)}"')
    return voice


def _perform(voice, random, where):
    """(first sample, samples) for each note of a voice."""
    tones, time = {}, voice["at"]
    for token in voice["notes"].replace("|", " ").split() * voice["repeat"]:
        chord, _, steps = token.partition(":")
        seconds = float(steps or 1) * voice["step"]
        for note in chord.split("+") if chord != "-" else []:
            if (note, seconds) not in tones:
                tones[note, seconds] = _tone(voice, _hertz(note, voice["transpose"], where), seconds, random)
            yield round(time * RATE), tones[note, seconds]
        time += seconds


def _hertz(note, transpose, where):
    match = _NOTE.fullmatch(note)
    if not match:
        raise ContentError(f'{where}: "{note}" is not a note')
    semitone = "C.D.EF.G.A.B".index(match[1]) + {"#": 1, "b": -1, "": 0}[match[2]] + 12 * int(match[3])
    return 440 * 2 ** ((semitone + transpose - 57) / 12)


def _tone(voice, hertz, seconds, random):
    time = np.arange(round((seconds + voice["release"]) * RATE)) / RATE
    semitones = voice["bend"] * np.minimum(time / (voice["glide"] or seconds), 1)
    semitones += voice["vibrato"] * np.sin(2 * np.pi * _VIBRATO_HERTZ * time)
    frequency = hertz * 2 ** (semitones / 12)
    phase = 2 * np.pi * np.cumsum(frequency) / RATE

    tone = np.zeros(len(time))
    for ratio, level in ((float(ratio), level) for ratio, level in voice["partials"].items()):
        if ratio * frequency.max() < RATE / 2:
            carrier = np.exp(1j * ratio * phase) * _jitter(len(time), voice["noise"], random)
            tone += level * carrier.imag * np.exp(-time * voice["damping"] * max(ratio - 1, 0))

    rise = np.sin(np.pi / 2 * np.minimum(time / voice["attack"], 1)) ** 2
    fall = np.cos(np.pi / 2 * np.clip((time - seconds) / voice["release"], 0, 1)) ** 2
    return voice["gain"] * tone * rise * fall * (np.exp(-time / voice["decay"]) if voice["decay"] else 1)


def _jitter(length, bandwidth, random):
    """Slow complex noise: multiplied into a pure tone, it widens it to a band of hiss that still follows the pitch."""
    if not bandwidth:
        return 1
    points = int(length * bandwidth / RATE) + 2
    values = random.normal(0, 0.7, points) + 1j * random.normal(0, 0.7, points)
    return np.interp(np.arange(length) * bandwidth / RATE, np.arange(points), values)


def _reverberate(mix, amount, random):
    time = np.arange(int(_REVERB_SECONDS * RATE)) / RATE
    room = np.convolve(random.normal(size=len(time)), np.hanning(7), "same")
    room *= np.exp(-7 * time / _REVERB_SECONDS) * np.minimum(time / 0.02, 1)
    room *= amount / np.linalg.norm(room)
    room[0] = 1
    length = len(mix) + len(room)
    size = 1 << length.bit_length()
    return np.fft.irfft(np.fft.rfft(mix, size) * np.fft.rfft(room, size))[:length]


def _wrap(mix, length):
    """What rings on past the end sounds over the start, as it would on the next time round."""
    return np.pad(mix, (0, -len(mix) % length)).reshape(-1, length).sum(axis=0)


def _trim(mix):
    audible = np.flatnonzero(np.abs(mix) > np.abs(mix).max() / 300)
    mix = mix[: audible[-1] + _FADE]
    return mix * np.minimum(np.arange(len(mix))[::-1] / _FADE, 1)


def _level(mix):
    """Brings a sound to LOUDNESS through a soft limiter, which takes a few rounds since limiting lowers it again."""
    gain = LOUDNESS / loudness(mix)
    for _ in range(4):
        limited = CEILING * np.tanh(mix * gain / CEILING)
        gain *= LOUDNESS / loudness(limited)
    return limited
