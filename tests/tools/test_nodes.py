"""Template resolution: what `use`, `params` and the placement keys come to."""

import unittest

from tools.pack.nodes import resolve
from tools.pack.sources import ContentError

KIT = {
    "text": {"params": {"key": "UIText.mKey"}, "UIText": {"fontSize": 30, "color": "#FFFFFF"}},
    "button": {
        "size": [300, 100],
        "params": {"key": "Label.key"},
        "Image": {"sprite": "button"},
        "children": {"Label": {"use": "text", "fill": 10}, "Badge": {"order": 1}},
    },
    "tile": {"size": 50},
    "loop": {"children": {"Inner": {"use": "loop"}}},
}


def resolved(source):
    return resolve("Root", source, KIT, "a.yaml")


def edges(node, parent=(1000, 2000)):
    """(left, bottom, right, top) in a parent of that size, worked out as the engine does."""
    sides = []
    for axis in (0, 1):
        low, high, pivot = (node.get(key, [0.5, 0.5])[axis] for key in ("anchorMin", "anchorMax", "pivot"))
        delta, position = (node.get(key, [0, 0])[axis] for key in ("sizeDelta", "position"))
        start = low * parent[axis] + position - delta * pivot
        sides.append((start, start + (high - low) * parent[axis] + delta))
    return sides[0][0], sides[1][0], sides[0][1], sides[1][1]


class ResolveTest(unittest.TestCase):
    def test_placement(self):
        cases = [
            ({"size": [200, 100], "y": 50}, (400, 1000, 600, 1100)),
            ({"size": 100, "left": 30, "top": 40}, (30, 1860, 130, 1960)),
            ({"size": 100, "right": 30, "bottom": 40, "pivot": [0.5, 0.5]}, (870, 40, 970, 140)),
            ({"fill": 10, "top": 200, "pivot": [0, 1]}, (10, 10, 990, 1800)),
            ({"anchor": [0, 0, 0.5, 1], "fill": 10}, (10, 10, 490, 1990)),
            ({"use": "button", "left": 30, "right": 50}, (30, 950, 950, 1050)),
        ]
        for source, expected in cases:
            with self.subTest(source):
                self.assertEqual(edges(resolved(source)), expected)

    def test_a_size_replaces_an_inherited_stretch(self):
        label = resolved({"use": "button", "children": {"Label": {"width": 100, "left": 20}}})["children"][0]
        self.assertEqual(edges(label), (20, 10, 120, 1990))

    def test_a_pieces_default_size_leaves_an_inherited_stretch(self):
        root = resolved({"use": "button", "children": {"Label": {"use": "tile"}}})
        self.assertEqual(edges(root["children"][0]), (10, 10, 990, 1990))

    def test_params_reach_through_pieces_and_leave_the_kit_alone(self):
        root = resolved({"children": {"A": {"use": "button", "key": "yes"}, "B": {"use": "button"}}})
        first, second = (button["children"][0]["components"] for button in root["children"])
        self.assertEqual(first, [{"type": "UIText", "fontSize": 30, "color": "#FFFFFF", "mKey": "yes"}])
        self.assertNotIn("mKey", second[0])

    def test_null_removes_and_order_sorts(self):
        root = resolved({"use": "button", "Image": None, "children": {"Label": None, "A": {}, "B": {"order": -1}}})
        self.assertNotIn("components", root)
        self.assertEqual([child["name"] for child in root["children"]], ["B", "A", "Badge"])

    def test_errors_name_file_and_node(self):
        cases = [
            ({"use": "buton"}, 'no piece "buton"'),
            ({"use": "loop"}, "uses itself"),
            ({"use": "button", "kye": "yes"}, 'unknown key "kye"'),
            ({"Mask": None}, 'no component "Mask"'),
            ({"top": "high"}, "top must be a number"),
            ({"anchor": [0, 0, 1]}, "anchor cannot be"),
        ]
        for source, message in cases:
            with self.subTest(source), self.assertRaisesRegex(ContentError, f"^a.yaml: Root/Child.*{message}"):
                resolved({"children": {"Child": source}})
