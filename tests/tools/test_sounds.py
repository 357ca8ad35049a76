"""Measures every sound of the sample content."""

import unittest

import numpy as np

from tools.pack import documents, synth
from tools.pack.rules import sounds


class SoundTest(unittest.TestCase):
    def test_sounds_are_equally_loud_unclipped_and_free_of_clicks_at_their_ends(self):
        for name, step in sounds.plan():
            _, recipe, instruments, where = step.args
            samples = synth.render(recipe, documents.load(instruments), where)
            with self.subTest(name):
                self.assertAlmostEqual(20 * np.log10(synth.loudness(samples) / synth.LOUDNESS), 0, delta=0.5)
                self.assertLess(np.abs(samples).max(), 0.9)
                if "loop" in recipe:
                    self.assertLess(abs(samples[0] - samples[-1]), np.percentile(np.abs(np.diff(samples)), 99))
                    ending = samples[-synth.RATE // 4 :]
                    self.assertGreater(synth.loudness(ending), synth.LOUDNESS / 5, "a gap before the loop restarts")
                else:
                    self.assertLess(max(abs(samples[0]), abs(samples[-1])), 0.002)
