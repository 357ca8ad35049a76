"""Low-polygon models from the recipes in content/models/; see docs/content.md."""
