"""House tiles drawn from their level's own pictures, so a room shows exactly what its level
leaves (and, dirty, what the level starts with).

A tile is a panel of the level's contact sheet (lv_<level>.SHEET['start'] or ['end'], or a panel
of its own in TILE_PANELS) with the room's wall left out: each sprite the level shows is copied
in from assets/sprites/levels/<folder>/, scaled to fit the 400 x 400 tile and standing on its
bottom. The copies are marked data-part="<sprite name>" for the check that compares the house
with the levels; a dirty tile is the same picture in the house's dull dirty colours.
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
SKIP = ('background',)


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
    for it in panel:
        name = it[0]
        if name in SKIP or name.endswith('_ghost'):
            continue
        yield (name, it[1], it[2], it[3] if len(it) > 3 else 1.0, it[4] if len(it) > 4 else 0, it[5] if len(it) > 5 else 1.0)


def _gather(folder, panel, left_out):
    items = []
    for name, x, y, s, rot, op in _items(panel):
        if name in left_out:
            continue
        w, h, defs, body = _load(folder, name)
        items.append((name, x, y, s, rot, op, w, h, defs, body))
    return items


def bounds(folder, panel, left_out=()):
    """The world rectangle (left, right, bottom, top) the panel's pictures cover; tilts ignored."""
    items = _gather(folder, panel, left_out)
    return (min(x - w * s / 2 / U for _, x, _, s, _, _, w, _, _, _ in items),
            max(x + w * s / 2 / U for _, x, _, s, _, _, w, _, _, _ in items),
            min(y - h * s / 2 / U for _, _, y, s, _, _, _, h, _, _ in items),
            max(y + h * s / 2 / U for _, _, y, s, _, _, _, h, _, _ in items))


def tile(folder, panel, dirty, left_out=(), box=None):
    """The SVG text of a tile showing `panel` (items as in a contact sheet), naming on its root the
    level's pictures that it leaves out on purpose. `box` (world left, right, bottom, top) is
    fitted into the tile, standing on its bottom; a tile's two looks share one box, so nothing
    changes size when the tile turns clean."""
    items = _gather(folder, panel, left_out)
    left, right, bottom, top = box or bounds(folder, panel, left_out)
    k = (SIZE - 2 * MARGIN) / max((right - left) * U, (top - bottom) * U)
    ox = SIZE / 2 - (left + right) / 2 * U * k
    oy = SIZE - MARGIN + bottom * U * k
    all_defs, groups = [], []
    for n, (name, x, y, s, rot, op, w, h, defs, body) in enumerate(items):
        prefix = 't%d_' % n
        defs = re.sub(r'id="([^"]+)"', lambda m: 'id="%s%s"' % (prefix, m.group(1)), defs)
        body = re.sub(r'url\(#([^)]+)\)', lambda m: 'url(#%s%s)' % (prefix, m.group(1)), body)
        body = _thicken(body, s * k)
        if dirty:
            defs, body = _dull(defs), _dull(body)
        all_defs.append(defs)
        cx, cy = ox + x * U * k, oy - y * U * k
        opacity = '' if op >= 1 else ' opacity="%s"' % op
        groups.append('<g data-part="%s" transform="translate(%.1f,%.1f) rotate(%s) scale(%.4f) translate(%s,%s)"%s>\n%s\n</g>'
                      % (name, cx, cy, -rot, s * k, -w / 2, -h / 2, opacity, body))
    shown_not = ' data-not-shown="%s"' % ' '.join(left_out) if left_out else ''
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d" data-level="%s"%s>\n'
            % (SIZE, SIZE, SIZE, SIZE, folder, shown_not)
            + '<defs>%s</defs>\n' % ''.join(all_defs)
            + '<g stroke-linejoin="round" stroke-linecap="round">\n' + '\n'.join(groups) + '\n</g>\n</svg>\n')
