# The bedroom's four tiles are drawn from their levels' own pictures (level_tiles.py).
TILES = {}
