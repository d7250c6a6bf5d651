"""The house tiles, each drawn from its level's pictures (see from_level.py), and how.

Each entry: the level module (lv_<name> in ../levels), the panels of the dirty and the clean
tile ('start' and 'end': what the game shows then, from level_states.py; 'sheet:<panel>': a
panel of the level's contact sheet; or a list of items of the tile's own), and the level's
pictures that the room leaves out on purpose: the level's tools, buttons and effects. Options:
`crop`, the part of the level's view that the tile shows (world left, right, bottom, top);
`each`, the dirty and the clean picture fitted each on its own (for a level whose start and end
are two different views), not in one shared box.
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


# The loft cleaning level: its mud grows on the floor only when the cobwebs are gone, at places
# such as these in front of the chest (which spot gets which picture is dealt at random).
_LOFT_CORNER = (-1.85, -0.5, -0.38, 0.8)
_LOFT_MUD = [('mud_1', -1.3, -0.2), ('mud_0', -0.75, -0.2)]


def _tile(level, dirty, clean, left_out=(), crop=None, each=False):
    return dict(level=level, dirty=dirty, clean=clean, left_out=list(left_out), crop=crop, each=each)


TILES = {
    # The plates are washed at the sink and then put away in the dish cabinet: two views.
    'dishes': _tile('dishes', 'start', 'end', ['sponge', 'panel'], each=True),
    'fridge': _tile('fridge', 'start', 'end'),
    'stove': _tile('stove', 'start', 'end'),
    'kitchen_table': _tile('table_kithen', 'start', 'sheet:end', ['rag']),  # the dishes leave on their tray
    'tv': _tile('tv', 'start', 'end', ['music_notes']),
    'window': _tile('window', 'start', 'end', ['sponge', 'bucket']),
    'shoes': _tile('shoes', 'start', 'end'),
    # The toy boxes and the bin slide away full at the end: the room keeps them in view.
    'sofa': _tile('sofa', 'start', 'sheet:end'),
    'books': _tile('books', 'start', 'end'),
    'pictures': _tile('pictures', _pictures(False), _pictures(True)),
    'cabinet_table': _tile('table_cabinet', 'start', 'end'),
    'trash': _tile('trash', 'start', 'sheet:end'),
    'bed': _tile('bed', 'start', 'end'),
    'cupboard': _tile('cupboard', 'start', 'end'),
    'mirror': _tile('mirror', 'start', 'end', ['sponge', 'shelf']),
    'floor': _tile('floor', 'start', 'end', ['vacuum']),
    # The loft's corner with the old chest under the tie beam: dirty, the cobwebs that hang there
    # and the mud that the broom sweeps up once they are gone.
    'loft_cleaning': _tile('cleaning', level_states.STATES['cleaning']['start'] + _LOFT_MUD, 'end', ['sponge', 'broom'], crop=_LOFT_CORNER),
    'shelf': _tile('shelf', 'start', 'end'),
    'stairs': _tile('stairs', 'start', 'end', ['panel_steps', 'icon_step', 'icon_nail', 'icon_bolt']),
    'loft_table': _tile('table_loft', 'start', 'end'),
}


def draw(name):
    """(dirty SVG, clean SVG) of a tile of TILES: a named panel is what the game shows at that
    moment (level_states.py), a list is a panel of the tile's own."""
    t = TILES[name]
    mod = importlib.import_module('lv_' + t['level'])
    folder = mod.FOLDER

    def panel(p):
        if not isinstance(p, str):
            return p
        if p.startswith('sheet:'):
            return mod.SHEET[p[6:]]
        return level_states.STATES[folder][p]

    a, b = (from_level.bounds(folder, panel(t[state]), t['left_out'], t['crop']) for state in ('dirty', 'clean'))
    shared = (min(a[0], b[0]), max(a[1], b[1]), min(a[2], b[2]), max(a[3], b[3]))
    return tuple(from_level.tile(folder, panel(t[state]), state == 'dirty', t['left_out'], own if t['each'] else shared, t['crop'])
                 for state, own in (('dirty', a), ('clean', b)))
