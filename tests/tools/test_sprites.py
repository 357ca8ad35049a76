"""The PNG files that the packer writes."""

import io
import struct
import unittest
import zlib

import numpy as np
from PIL import Image

from tools.pack import sprites


def filters(png):
    """The filter number of each row of an RGBA PNG file."""
    width, height = struct.unpack(">II", png[16:24])
    data, position = b"", 8
    while position < len(png):
        (length,), kind = struct.unpack(">I", png[position : position + 4]), png[position + 4 : position + 8]
        if kind == b"IDAT":
            data += png[position + 8 : position + 8 + length]
        position += 12 + length
    rows = zlib.decompress(data)
    return {rows[row * (width * 4 + 1)] for row in range(height)}


class EncodeTest(unittest.TestCase):
    def test_pictures_come_back_whole_with_their_text_and_only_the_quick_filters(self):
        random = np.random.default_rng(1)
        gradient = np.broadcast_to(np.arange(64, dtype=np.uint8)[None, :, None] * 4, (48, 64, 4))
        pictures = {
            "noise": random.integers(0, 256, (48, 64, 4), dtype=np.uint8),
            "gradient": np.ascontiguousarray(gradient),
            "column": random.integers(0, 256, (5, 1, 4), dtype=np.uint8),
            "row": random.integers(0, 256, (1, 5, 4), dtype=np.uint8),
        }
        for name, pixels in pictures.items():
            with self.subTest(name):
                png = sprites.encode(Image.fromarray(pixels, "RGBA"), sprite='{"pivot": [0.5, 0]}')
                decoded = Image.open(io.BytesIO(png))
                self.assertEqual(decoded.mode, "RGBA")
                np.testing.assert_array_equal(np.asarray(decoded), pixels)
                self.assertEqual(decoded.info["sprite"], '{"pivot": [0.5, 0]}')
                self.assertLessEqual(filters(png), {0, 1, 2})
        self.assertEqual(filters(sprites.encode(Image.fromarray(pictures["gradient"], "RGBA"))), {1, 2})


def drawn(entry):
    step = sprites.plan_entry(entry, 0, "test")
    return step.make(*step.args)


class MarginTest(unittest.TestCase):
    def test_a_margin_rings_the_drawing_with_clear_pixels_and_widens_its_border(self):
        entry = {"shape": "plate", "ground": "blue", "edge": "#3DA4FF", "line": 12}
        bare, bare_sprite = sprites.read(drawn(entry))
        framed, framed_sprite = sprites.read(drawn(entry | {"margin": 2}))
        self.assertEqual(framed.size, (bare.width + 4, bare.height + 4))
        self.assertEqual(framed_sprite["border"], [side + 2 for side in bare_sprite["border"]])
        pixels = np.asarray(framed.convert("RGBA"))
        for ring in (pixels[:2], pixels[-2:], pixels[:, :2], pixels[:, -2:]):
            self.assertFalse(ring[..., 3].any())
        np.testing.assert_array_equal(pixels[2:-2, 2:-2, 3], np.asarray(bare.convert("RGBA"))[..., 3])
        with self.assertRaises(sprites.ContentError):
            drawn(entry | {"margin": -1})
