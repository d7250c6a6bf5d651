"""House tiles drawn from their level's own pictures, so a room shows exactly what its level
leaves (and, dirty, what the level starts with).

A tile is what the level shows at a moment (level_states.py), a panel of its contact sheet or a
panel of the tile's own (level_tiles.py), with the room's wall left out: each sprite the level
shows is copied in from assets/sprites/levels/<folder>/, scaled to fit the 400 x 400 tile and
standing on its bottom. The copies are marked data-part="<sprite name>" for the check that
compares the house with the levels; a dirty tile is the same picture in the house's dull dirty
colours.
"""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
LEVELS_DIR = os.path.normpath(os.path.join(HERE, '..', 'levels'))
SPRITES = os.path.normpath(os.path.join(HERE, '..', '..', '..', 'assets', 'sprites', 'levels'))
sys.path.insert(0, LEVELS_DIR)

from svgkit import mix, DIRT_GREY  # noqa: E402

U = 540.0
SIZE = 400
MARGIN = 14
# Outlines are thickened as a picture shrinks, so the tile keeps the house's bold line.
LINE_AT_LEAST = 3.6


def _load(folder, name):
    text = open(os.path.join(SPRITES, folder, name + '.svg')).read()
    w, h = (int(v) for v in re.search(r'width="(\d+)" height="(\d+)"', text).groups())
    defs = re.search(r'<defs>(.*?)</defs>', text, re.S)
    body = re.search(r'<g stroke-linejoin="round" stroke-linecap="round">\n(.*)\n</g>\n</svg>', text, re.S)
    return w, h, defs.group(1) if defs else '', body.group(1)


def _dull(text):
    """The house's dirty look: every fill and gradient stop mixed toward dusty grey."""
    return re.sub(r'(fill|stop-color)="(#[0-9A-Fa-f]{6})"', lambda m: '%s="%s"' % (m.group(1), mix(m.group(2), DIRT_GREY, 0.4)), text)


def _thicken(text, scale):
    def one(m):
        w = float(m.group(1))
        return 'stroke-width="%s"' % ('%.1f' % max(w, LINE_AT_LEAST / scale)).rstrip('0').rstrip('.')
    return re.sub(r'stroke-width="([0-9.]+)"', one, text)


def _items(panel):
    """(name, x, y, scale, rotation, opacity, flips) of each item but the walls (a level of two
    stages has a background for each) and the target highlights; flips is '', 'x', 'y' or 'xy'."""
    for it in panel:
        name = it[0]
        if name.endswith('background') or name.endswith('_ghost'):
            continue
        yield (name, it[1], it[2], it[3] if len(it) > 3 else 1.0, it[4] if len(it) > 4 else 0, it[5] if len(it) > 5 else 1.0,
               it[6] if len(it) > 6 else '')


def _reaches(x, y, w, h, s, crop):
    half_w, half_h = w * s / 2 / U, h * s / 2 / U
    return crop is None or (x + half_w > crop[0] and x - half_w < crop[1] and y + half_h > crop[2] and y - half_h < crop[3])


def _gather(folder, panel, left_out, crop=None):
    items = []
    for name, x, y, s, rot, op, flips in _items(panel):
        if name in left_out:
            continue
        w, h, defs, body = _load(folder, name)
        if _reaches(x, y, w, h, s, crop):
            items.append((name, x, y, s, rot, op, flips, w, h, defs, body))
    return items


def bounds(folder, panel, left_out=(), crop=None):
    """The world rectangle (left, right, bottom, top) the panel's pictures cover, within `crop`
    (a world rectangle of the same form) when one is given; tilts ignored."""
    items = _gather(folder, panel, left_out, crop)
    box = (min(it[1] - it[7] * it[3] / 2 / U for it in items), max(it[1] + it[7] * it[3] / 2 / U for it in items),
           min(it[2] - it[8] * it[3] / 2 / U for it in items), max(it[2] + it[8] * it[3] / 2 / U for it in items))
    if crop is None:
        return box
    return (max(box[0], crop[0]), min(box[1], crop[1]), max(box[2], crop[2]), min(box[3], crop[3]))


def tile(folder, panel, dirty, left_out=(), box=None, crop=None):
    """The SVG text of a tile showing `panel` (items as in a contact sheet), naming on its root
    the level's pictures that it leaves out on purpose. `box` (world left, right, bottom, top) is
    fitted into the tile, standing on its bottom; a tile's two looks usually share one box, so nothing changes size when the tile turns clean. With `crop` (a world
    rectangle) the tile shows that part of the level: what lies wholly outside is left out, and
    what reaches beyond it is cut at the tile's edge (so a crop should fill the tile's shape)."""
    items = _gather(folder, panel, left_out, crop)
    left, right, bottom, top = box or bounds(folder, panel, left_out, crop)
    width = height = SIZE
    k = min((width - 2 * MARGIN) / ((right - left) * U), (height - 2 * MARGIN) / ((top - bottom) * U))
    ox = width / 2 - (left + right) / 2 * U * k
    oy = height - MARGIN + bottom * U * k
    all_defs, groups = [], []
    for n, (name, x, y, s, rot, op, flips, w, h, defs, body) in enumerate(items):
        prefix = 't%d_' % n
        defs = re.sub(r'id="([^"]+)"', lambda m: 'id="%s%s"' % (prefix, m.group(1)), defs)
        body = re.sub(r'url\(#([^)]+)\)', lambda m: 'url(#%s%s)' % (prefix, m.group(1)), body)
        body = _thicken(body, s * k)
        if dirty:
            defs, body = _dull(defs), _dull(body)
        all_defs.append(defs)
        cx, cy = ox + x * U * k, oy - y * U * k
        opacity = '' if op >= 1 else ' opacity="%s"' % op
        flip = ' scale(%d,%d)' % (-1 if 'x' in flips else 1, -1 if 'y' in flips else 1) if flips else ''
        groups.append('<g data-part="%s" transform="translate(%.1f,%.1f) rotate(%s)%s scale(%.4f) translate(%s,%s)"%s>\n%s\n</g>'
                      % (name, cx, cy, -rot, flip, s * k, -w / 2, -h / 2, opacity, body))
    shown_not = ' data-not-shown="%s"' % ' '.join(left_out) if left_out else ''
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d" data-level="%s"%s>\n'
            % (width, height, width, height, folder, shown_not)
            + '<defs>%s</defs>\n' % ''.join(all_defs)
            + '<g stroke-linejoin="round" stroke-linecap="round">\n' + '\n'.join(groups) + '\n</g>\n</svg>\n')
