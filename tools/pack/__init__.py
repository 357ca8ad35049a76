"""Turns the text sources under content/ into the archives that the game loads; see docs/content.md."""
