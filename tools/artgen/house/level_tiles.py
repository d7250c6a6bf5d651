"""Which house tiles are drawn from their level's pictures (see from_level.py), and how.

Each entry: the level module (lv_<name> in ../levels), the panels of the dirty and the clean
tile ('start' and 'end': what the game shows then, from level_states.py; 'sheet:<panel>': a
panel of the level's contact sheet; or a list of items of the tile's own), and the level's pictures that the room leaves out on purpose: the level's own
buttons and effects.
"""
import importlib

import from_level
import level_states

# The pictures level: the frames come one at a time on a strip, so the room shows the six
# frames together on its wall, empty with the paintings waiting below, then with each painting
# in its frame.
_PIC = importlib.import_module('lv_pictures')
_GRID = [(-1.9 + 1.9 * (k % 3), 0.85 if k < 3 else -0.55) for k in range(6)]


def _pictures(hung):
    items = []
    for k, (colour, _) in enumerate(_PIC.FRAMES):
        x, y = _GRID[k]
        items += [('frame_hanger', x, y + _PIC.HANGER_Y - _PIC.FRAME_Y), ('frame_' + colour, x, y)]
        if hung:
            items.append(('picture_' + _PIC.PICTURES[k], x, y))
    if not hung:
        items += [('picture_' + n, -2.2 + 0.88 * k, -1.55, 0.75, (-8, 6, -4, 9, -6, 4)[k]) for k, n in enumerate(_PIC.PICTURES)]
    return items


TILES = {
    'fridge': ('fridge', 'start', 'end', []),
    'stove': ('stove', 'start', 'end', []),
    'kitchen_table': ('table_kithen', 'start', 'sheet:end', ['rag']),  # the dishes leave on their tray
    'books': ('books', 'start', 'end', []),
    'cupboard': ('cupboard', 'start', 'end', []),
    'shelf': ('shelf', 'start', 'end', []),
    'tv': ('tv', 'start', 'end', ['music_notes']),
    'shoes': ('shoes', 'start', 'end', []),
    # The toy boxes and the bin slide away full at the end: the room keeps them in view.
    'sofa': ('sofa', 'start', 'sheet:end', []),
    'cabinet_table': ('table_cabinet', 'start', 'end', []),
    'trash': ('trash', 'start', 'sheet:end', []),
    'bed': ('bed', 'start', 'end', []),
    'pictures': ('pictures', _pictures(False), _pictures(True), []),
    'stairs': ('stairs', 'start', 'end', ['panel_steps', 'icon_step', 'icon_nail', 'icon_bolt']),
    'loft_table': ('table_loft', 'start', 'end', []),
}


def draw(name):
    """(dirty SVG, clean SVG) of a tile of TILES: a named panel is what the game shows at that
    moment (level_states.py), a list is a panel of the tile's own."""
    level, dirty, clean, left_out = TILES[name]
    mod = importlib.import_module('lv_' + level)
    folder = mod.FOLDER

    def panel(p):
        if not isinstance(p, str):
            return p
        return mod.SHEET[p[6:]] if p.startswith('sheet:') else level_states.STATES[folder][p]

    a, b = (from_level.bounds(folder, panel(p), left_out) for p in (dirty, clean))
    box = (min(a[0], b[0]), max(a[1], b[1]), min(a[2], b[2]), max(a[3], b[3]))
    return tuple(from_level.tile(folder, panel(p), state == 'dirty', left_out, box)
                 for state, p in (('dirty', dirty), ('clean', clean)))
