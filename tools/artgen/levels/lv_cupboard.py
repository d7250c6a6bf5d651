"""Cupboard level (bedroom): clothes go from a bench onto a rolling rail and into the wardrobe."""
from lkit import *
from layout import Placed, centre_on, U
import rooms
import props

FOLDER = 'cupboard'
IW, IH = 240, 280          # every item is drawn in this box
HOOK = (120, 16)           # hanging items: the hook's inner top rests on a rail
BASE = 272                 # folded items stand on user y 272; hanging ones end there too

RW, RH = 720, 720
RAIL_UY = (52, 366)        # the two rails of the rack (rows 0 and 1)
RACK = Placed(RW, RH, -0.78, 0.22)
RACK_OUT_X = -2.75
COL_DX = (-155, 155)       # the two places on each rail, user x from the rack's centre

WW, WH = 880, 860
WARDROBE = Placed(WW, WH, 0.86, 0.16)
SHELF_UY = (330, 600)      # the wardrobe's two shelves (rows 2 and 3)
SHELF_PLACES_UX = (336, 570)

BW, BH = 1920, 130
BENCH = Placed(BW, BH, 0, -0.95)
REST_SCALE = 0.6
SLOT_X = (-1.4, -0.7, 0.0, 0.7, 1.4)

HANGING = [('shirt', props.shirt, '#6EC6F0'), ('dress', props.dress, '#FF8FB1'), ('trousers', props.trousers, '#5B8FD6'),
           ('jumper', props.jumper, '#7CC96B'), ('skirt', props.skirt, '#FFD23F'), ('raincoat', props.raincoat, '#F59A3B')]
FOLDED = [('folded_shirt', props.folded_shirt, '#E8553D'), ('folded_jumper', props.folded_jumper, '#A77FE0'),
          ('socks', props.socks, None), ('scarf', props.scarf, '#3FBFA8')]


def background(p):
    rooms.wall(p, 'bedroom', 820)
    rooms.garland_stars(p, 330, 1000, 52, 40, 6)
    rooms.frame_pic(p, 60, 560, 150, 180, '#A77FE0', '#FFF4D6', 'heart')
    rooms.rug(p, 960, 900, 700, 70, '#FF8FB1', '#FFC2D4')


def rack(p):
    p.shadow(360, 700, 320, 12)
    for x in (40, 680):
        p.rect(x - 16, 20, 32, 640, p.g('#C9803F'), rx=14)
    p.rect(20, 640, 680, 34, p.g('#B8733A'), rx=14)
    for uy in RAIL_UY:
        p.rect(28, uy - 4, 664, 22, p.g('#C9D6E0', 0.4, 0.12), rx=11)
    for x in (40, 680):
        p.circle(x, 20, 20, p.g('#FFD23F'), sw=5)
        p.circle(x, 694, 22, p.g('#5B4A40', 0.3, 0.1), sw=5)
        p.circle(x, 694, 8, '#C9D6E0', sw=0)
    p.shine(200, 52, 120, 5, 0.8)


def wardrobe(p):
    wood = '#E8A15A'
    p.shadow(440, 848, 420, 12)
    # open doors at both sides, seen on edge
    p.path('M70,34 L14,70 L14,800 L70,830 Z', p.g('#F5BE7A'))
    p.path('M810,34 L866,70 L866,800 L810,830 Z', p.g('#F5BE7A'))
    p.circle(28, 440, 9, p.g('#FFD23F'), sw=4)
    p.circle(852, 440, 9, p.g('#FFD23F'), sw=4)
    p.rect(66, 20, 748, 820, p.g(wood), rx=20)
    p.rect(44, 6, 792, 40, p.g('#F5BE7A'), rx=14)
    p.rect(96, 60, 688, 560, p.grad(['#B07A48', '#9C6A3C']), rx=12, sw=5)
    for uy in SHELF_UY:
        p.rect(86, uy, 708, 24, p.g('#F5BE7A'), rx=8)
    # a hat box and two toy blocks already on the top shelf, at the sides
    p.rect(116, SHELF_UY[0] - 110, 100, 110, p.g('#6EC6F0'), rx=14)
    p.rect(108, SHELF_UY[0] - 122, 116, 26, p.g('#A9DDF5'), rx=10)
    p.path(heart_d(166, SHELF_UY[0] - 52, 20), '#FFFFFF', sw=4)
    for k, c in enumerate(('#FFD23F', '#FF8FB1')):
        p.rect(700, SHELF_UY[0] - 60 - k * 60, 60, 60, p.g(c), rx=10)
        p.poly(star5(730, SHELF_UY[0] - 30 - k * 60, 16), '#FFFFFF', sw=3)
    # drawers below the shelves
    for y in (646, 740):
        p.rect(96, y, 688, 82, p.g('#F5BE7A', 0.15, 0.1), rx=12)
        p.rect(390, y + 32, 100, 18, p.g('#FFD23F'), rx=9, sw=4)
    p.rect(96, 832, 60, 20, p.g('#8C5A30'), rx=6, sw=4)
    p.rect(724, 832, 60, 20, p.g('#8C5A30'), rx=6, sw=4)
    p.shine(240, 26, 140, 6, 0.7)


def bench(p):
    p.rect(0, 16, 1920, 44, p.g('#F5BE7A'), rx=16)
    p.rect(20, 60, 1880, 30, p.g('#E8A15A'), rx=10, sw=5)
    for x in (80, 700, 1220, 1840):
        p.rect(x - 18, 86, 36, 60, p.g('#C9803F'), rx=10, sw=5)
    p.shine(400, 24, 260, 5, 0.7)


def hanging(fn, c):
    def draw(p):
        p.group('translate(%d,%d)' % HOOK)
        fn(p, c)
        p.end()
    return draw


def folded(fn, c):
    def draw(p):
        p.group('translate(%d,%d)' % (IW // 2, BASE))
        fn(p) if c is None else fn(p, c)
        p.end()
    return draw


ART = {'background': (1920, 1080, background, False),
       'rack': (RW, RH, rack, False),
       'wardrobe': (WW, WH, wardrobe, False),
       'bench': (BW, BH, bench, False)}
for n, fn, c in HANGING:
    ART[n] = (IW, IH, hanging(fn, c), True)
for n, fn, c in FOLDED:
    ART[n] = (IW, IH, folded(fn, c), True)

BENCH_TOP = BENCH.world(0, 16)[1]
SLOTS = [(x, centre_on(BENCH_TOP, BASE, IH, REST_SCALE)) for x in SLOT_X]
ROW_Y = [round(RACK.world(0, uy)[1] - (IH / 2 - HOOK[1]) / U, 3) for uy in RAIL_UY]
COL_X = [RACK.world(RW / 2 + dx, 0)[0] for dx in COL_DX]
SHELF_PLACES = []
for uy in SHELF_UY:
    for ux in SHELF_PLACES_UX:
        wx, wy = WARDROBE.world(ux, uy)
        SHELF_PLACES.append((wx, centre_on(wy, BASE, IH)))

_hang = [h[0] for h in HANGING]
_fold = [h[0] for h in FOLDED]
SHEET = {
    'start': [('background', 0, 0), ('wardrobe', WARDROBE.x, WARDROBE.y), ('rack', RACK.x, RACK.y), ('bench', BENCH.x, BENCH.y)]
    + [(n, SLOTS[i][0], SLOTS[i][1], REST_SCALE) for i, n in enumerate(['shirt', 'socks', 'dress', 'folded_jumper', 'trousers'])]
    + [('shirt_ghost', COL_X[0], ROW_Y[0], 1, 0, 0.6), ('socks_ghost', SHELF_PLACES[0][0], SHELF_PLACES[0][1], 1, 0, 0.6)],
    'end': [('background', 0, 0), ('wardrobe', WARDROBE.x, WARDROBE.y), ('rack', RACK.x, RACK.y), ('bench', BENCH.x, BENCH.y)]
    + [('raincoat', COL_X[0], ROW_Y[0]), ('trousers', COL_X[1], ROW_Y[1])]
    + [(n, SHELF_PLACES[i][0], SHELF_PLACES[i][1]) for i, n in enumerate(_fold)],
}

NOTES = {
    'wardrobe (rows 2, 3: folded items, plain C_Target)': (WARDROBE.x, WARDROBE.y),
    'rolling rack = the moving part, in / out x': (RACK.x, RACK.y, RACK_OUT_X),
    'bench': (BENCH.x, BENCH.y),
    'slots on the bench (scaleStart %.2f)' % REST_SCALE: SLOTS,
    'rest places': "off-screen right at x 2.4, each at a slot's y",
    'hanging places pos[i].x (rack in)': COL_X, 'posTargetY rows 0, 1': ROW_Y,
    'shelf places (rows 2, 3) in filling order': SHELF_PLACES,
}
