"""Writes the level SVGs into assets/sprites/levels/<level>/.

    python3 build.py [level ...]          all levels when none is named
    python3 build.py --sheet [level ...]  also writes /tmp/levels_<level>.png contact sheets (needs rsvg-convert)
    python3 build.py --layout [level ...] also prints each file's canvas and size and the suggested layout
"""
import importlib
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lkit import Pic  # noqa: E402
from layout import U  # noqa: E402
from rooms import bleed_for  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, '..', '..', '..', 'assets', 'sprites', 'levels'))
LEVELS = ['fridge', 'books', 'cupboard', 'shelf', 'tv', 'shoes', 'sofa', 'table_cabinet', 'trash', 'bed', 'pictures',
          'table_loft', 'stairs', 'dishes', 'window', 'mirror',
          'stove', 'table_kithen', 'floor', 'cleaning']


def write_level(mod):
    folder = os.path.join(OUT, mod.FOLDER)
    os.makedirs(folder, exist_ok=True)
    for old in os.listdir(folder):
        if old.endswith('.svg'):
            os.remove(os.path.join(folder, old))
    for name, (w, h, draw, ghost) in mod.ART.items():
        if ghost == 'only':
            variants = (('', True),)
        elif ghost:
            variants = (('', False), ('_ghost', True))
        else:
            variants = (('', False),)
        for suffix, as_ghost in variants:
            p = Pic(w, h, ghost=as_ghost, bleed=bleed_for(w, h) if name.endswith('background') else (0, 0))
            draw(p)
            with open(os.path.join(folder, name + suffix + '.svg'), 'w') as fh:
                fh.write(p.svg())
    return folder


def _inline(path, prefix, x, y, w, h):
    s = open(path).read()
    s = re.sub(r'id="([^"]+)"', lambda m: 'id="%s%s"' % (prefix, m.group(1)), s)
    s = re.sub(r'url\(#([^)]+)\)', lambda m: 'url(#%s%s)' % (prefix, m.group(1)), s)
    return re.sub(r'<svg ([^>]*?)width="[^"]*" height="[^"]*"',
                  lambda m: '<svg %sx="%s" y="%s" width="%s" height="%s" overflow="visible"' % (m.group(1), x, y, w, h), s, count=1)


def _panel(folder, items, oy, tag):
    out, n = [], 0
    for it in items:
        name, x, y = it[0], it[1], it[2]
        s = it[3] if len(it) > 3 else 1.0
        rot = it[4] if len(it) > 4 else 0
        op = it[5] if len(it) > 5 else 1.0
        path = os.path.join(folder, name + '.svg')
        m = re.search(r'width="(\d+)" height="(\d+)"', open(path).read())
        w, h = int(m.group(1)) * s, int(m.group(2)) * s
        cx, cy = 960 + x * U, oy + 540 - y * U
        n += 1
        body = _inline(path, '%s%d_' % (tag, n), -w / 2, -h / 2, w, h)
        out.append('<g transform="translate(%.1f,%.1f) rotate(%s)" opacity="%s">%s</g>' % (cx, cy, -rot, op, body))
    return ''.join(out)


def sheet(mod, folder):
    panels = [mod.SHEET[k] for k in mod.SHEET]
    parts = []
    for i, items in enumerate(panels):
        parts.append('<svg x="0" y="%d" width="1920" height="1080" overflow="hidden">%s</svg>' % (i * 1100, _panel(folder, items, 0, 'p%d' % i)))
    hgt = 1100 * len(panels) - 20
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="1920" height="%d"><rect width="1920" height="%d" fill="#333"/>%s</svg>'
           % (hgt, hgt, ''.join(parts)))
    spath = '/tmp/levels_%s.svg' % mod.FOLDER
    open(spath, 'w').write(svg)
    subprocess.run(['rsvg-convert', '-w', '1500', spath, '-o', '/tmp/levels_%s.png' % mod.FOLDER], check=True)


def _fmt(v):
    if isinstance(v, float):
        return '%g' % v
    if isinstance(v, (list, tuple)):
        inner = ', '.join(_fmt(x) for x in v)
        return '(%s)' % inner if isinstance(v, tuple) else '[%s]' % inner
    if isinstance(v, dict):
        return '{' + ', '.join('%s: %s' % (k, _fmt(x)) for k, x in v.items()) + '}'
    return str(v)


def layout(mod, folder):
    for fn in sorted(os.listdir(folder)):
        s = open(os.path.join(folder, fn)).read()
        m = re.search(r'width="(\d+)" height="(\d+)"', s)
        print('    %-28s %5s x %-5s %6.1f KB' % (fn, m.group(1), m.group(2), os.path.getsize(os.path.join(folder, fn)) / 1024))
    for k, v in mod.NOTES.items():
        print('    - %s: %s' % (k, _fmt(v)))


def main(argv):
    want_sheet = '--sheet' in argv
    want_layout = '--layout' in argv
    names = [a for a in argv if not a.startswith('--')] or LEVELS
    for n in names:
        mod = importlib.import_module('lv_' + n)
        folder = write_level(mod)
        total = sum(os.path.getsize(os.path.join(folder, x)) for x in os.listdir(folder))
        print('%-14s %3d files %7.1f KB' % (n, len(os.listdir(folder)), total / 1024))
        if want_sheet:
            sheet(mod, folder)
        if want_layout:
            layout(mod, folder)


if __name__ == '__main__':
    main(sys.argv[1:])
