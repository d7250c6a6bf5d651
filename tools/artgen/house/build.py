import sys, os, importlib
sys.path.insert(0, os.path.dirname(__file__))
from svgkit import Pic
import os
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'assets', 'sprites', 'house')
os.makedirs(OUT, exist_ok=True)
mods = sys.argv[1:] or ['kitchen']
for m in mods:
    if m == 'levels':
        continue
    mod = importlib.import_module(m)
    for name, fn in mod.TILES.items():
        for state in ('dirty', 'clean'):
            p = Pic(400, 400, dirty=(state == 'dirty'))
            fn(p)
            open('%s/tile_%s_%s.svg' % (OUT, name, state), 'w').write(p.svg())
    for name, fn in getattr(mod, 'PICTURES', {}).items():
        w, h, draw = fn
        p = Pic(w, h)
        draw(p)
        open('%s/%s.svg' % (OUT, name), 'w').write(p.svg())

# Tiles drawn from their level's own pictures replace the hand-drawn ones (the level art must
# have been built first: tools/artgen/levels/build.py).
if 'levels' in mods:
    import level_tiles
    for name in level_tiles.TILES:
        dirty, clean = level_tiles.draw(name)
        open('%s/tile_%s_dirty.svg' % (OUT, name), 'w').write(dirty)
        open('%s/tile_%s_clean.svg' % (OUT, name), 'w').write(clean)
