"""Fridge level (kitchen): groceries go from a trolley into the open fridge."""
from lkit import *
from layout import Placed, centre_on
import rooms
import props

FOLDER = 'fridge'
ITEM = 240          # every grocery is drawn in a 240 x 240 box, standing on user y 226
BASE = 226

FW, FH = 900, 1040
FRIDGE = Placed(FW, FH, -0.55, -0.02)
SHELF_Y = (300, 548, 796)                   # top faces of the glass shelves (user y in the fridge)
COLS = (208, 476)
DOOR_BINS = ((754, 430), (754, 806))  # (product x centre, top of the door bin at that x)

TW, TH = 300, 1040
TROLLEY = Placed(TW, TH, 1.33, -0.02)
SLOT_Y = (0.62, 0.2, -0.22, -0.64)
REST_SCALE = 0.7


def background(p):
    rooms.wall(p, 'kitchen', 860)
    p.rect(rooms.X0, 470, rooms.X1 - rooms.X0, 200, p.g('#FFFFFF', 0, 0.05), rx=0, sw=0, op=0.7)
    for x in range(rooms.X0 - rooms.X0 % 96, rooms.X1, 96):
        p.line(x, 470, x, 670, '#E6D3A8', sw=4)
    p.line(rooms.X0, 570, rooms.X1, 570, '#E6D3A8', sw=4)
    p.line(rooms.X0, 470, rooms.X1, 470, OL, sw=5)
    p.line(rooms.X0, 670, rooms.X1, 670, OL, sw=5)
    rooms.clock(p, 1310, 200, 80)
    # a rail with a ladle and a pan between the fridge and the trolley
    p.rect(1130, 390, 300, 16, '#9AA0A6', rx=8, sw=5)
    p.stroke_path('M1190,406 L1190,480', OL, sw=7)
    p.ellipse(1190, 496, 24, 18, p.g('#9AA0A6'), sw=6)
    p.stroke_path('M1290,406 L1290,452', OL, sw=7)
    p.circle(1290, 494, 44, p.g('#5B4A40'))
    p.stroke_path('M1380,406 L1380,470', OL, sw=7)
    p.path('M1356,470 L1404,470 L1400,540 Q1380,556 1360,540 Z', p.g('#F59A3B'))
    # a window on the far left behind the fridge's shoulder, below the way home
    rooms.window(p, -60, 300, 190, 150, curtains='#7CC96B')
    rooms.plant(p, 1190, 840, 0.9, '#6EC6F0')


def fridge(p):
    p.shadow(330, 1026, 320, 16)
    # body and open inside
    p.rect(30, 14, 600, 1000, p.g('#E4F1FA', 0.4, 0.08), rx=36)
    p.rect(62, 46, 536, 930, p.grad(['#FFFFFF', '#F3F8FD', '#E6F0F8']), rx=22, sw=5)
    p.rect(62, 46, 536, 40, '#D6E6F2', rx=18, sw=0)
    p.circle(330, 72, 18, p.g('#FFF6C8', 0.2, 0.05), sw=4)
    p.ellipse(330, 150, 200, 60, p.glow('#FFF6C8', 0.7), sw=0)
    # glass shelves
    for y in SHELF_Y:
        p.rect(66, y, 528, 16, p.g('#BFE3F7', 0.4, 0.1), rx=6, sw=5)
        p.line(90, y + 5, 230, y + 5, '#FFFFFF', sw=4, op=0.8)
    # crisper drawer with a leaf behind its window
    p.rect(80, 820, 500, 140, p.g('#D6E8F5', 0.3, 0.08), rx=16, sw=5)
    p.rect(110, 842, 440, 64, p.g('#F3FAFF', 0.2, 0.05), rx=12, sw=4)
    p.path('M150,900 Q190,850 240,880 Q200,910 150,900 Z', '#7CC96B', sw=0, op=0.55)
    p.path('M400,902 Q450,856 500,890 Q450,914 400,902 Z', '#7CC96B', sw=0, op=0.55)
    p.rect(280, 924, 100, 16, p.g('#9AA0A6'), rx=8, sw=4)
    # the door swung open to the right, its inside facing us
    p.path('M630,30 L872,66 Q884,68 884,82 L884,952 Q884,966 872,968 L630,1004 Z', p.g('#D6E8F5', 0.3, 0.08))
    p.path('M652,68 L862,98 L862,934 L652,964 Z', p.g('#F3F8FD', 0.2, 0.06), sw=4)
    for x_c, top in DOOR_BINS:
        t0, t1 = top - 9, top + 9       # the bin's top edge, tilted with the door
        p.path('M646,%d L868,%d L868,%d L646,%d Z' % (t0, t1, t1 + 66, t0 + 78), p.g('#BFE3F7', 0.35, 0.08), sw=5)
        p.line(664, t0 + 14, 730, t0 + 22, '#FFFFFF', sw=4, op=0.8)
    # feet and the rubber seal
    p.rect(70, 1008, 60, 18, '#9AA0A6', rx=6, sw=4)
    p.rect(530, 1008, 60, 18, '#9AA0A6', rx=6, sw=4)
    p.shine(160, 120, 60, 16, 0.8)


def trolley(p):
    p.shadow(150, 1026, 140, 12)
    p.rect(24, 30, 24, 970, p.g('#C9803F'), rx=10, sw=5)
    p.rect(252, 30, 24, 970, p.g('#C9803F'), rx=10, sw=5)
    for sy in SLOT_Y:
        uy = TH / 2 - (sy - REST_SCALE * (BASE - ITEM / 2) / 540 - TROLLEY.y) * 540
        p.rect(10, uy - 14, 280, 40, p.g('#F5BE7A', 0.2, 0.12), rx=12)
        p.line(22, uy, 278, uy, darken('#E8A15A', 0.2), sw=4, op=0.6)
    p.rect(14, 16, 272, 22, p.g('#C9803F'), rx=11, sw=5)
    for x in (36, 264):
        p.circle(x, 1012, 20, p.g('#5B4A40', 0.3, 0.1), sw=5)
        p.circle(x, 1012, 7, '#C9D6E0', sw=0)


def shadow(p):
    p.ellipse(90, 20, 84, 14, '#3A2418', sw=0, op=0.18)


def _item(fn):
    def draw(p):
        p.group('translate(%d,%d)' % (ITEM // 2, BASE))
        fn(p)
        p.end()
    return draw


PRODUCTS = ['milk', 'juice', 'cheese', 'apple', 'carrot', 'eggs', 'sausage', 'yoghurt']

ART = {'background': (1920, 1080, background, False),
       'fridge': (FW, FH, fridge, False),
       'trolley': (TW, TH, trolley, False),
       'product_shadow': (180, 40, shadow, False)}
for n in PRODUCTS:
    ART[n] = (ITEM, ITEM, _item(getattr(props, n)), True)


def _place(ux, base_uy):
    wx, wy = FRIDGE.world(ux, base_uy)
    return wx, centre_on(wy, BASE, ITEM)


# the place of each product in the fridge (world, product at scale 1)
TARGETS = {
    'milk': _place(DOOR_BINS[0][0], DOOR_BINS[0][1] + 6),
    'juice': _place(DOOR_BINS[1][0], DOOR_BINS[1][1] + 6),
    'cheese': _place(COLS[0], SHELF_Y[0]),
    'yoghurt': _place(COLS[1], SHELF_Y[0]),
    'eggs': _place(COLS[0], SHELF_Y[1]),
    'sausage': _place(COLS[1], SHELF_Y[1]),
    'apple': _place(COLS[0], SHELF_Y[2]),
    'carrot': _place(COLS[1], SHELF_Y[2]),
}
SLOTS = [(TROLLEY.x, y) for y in SLOT_Y]
REST = (TROLLEY.x, -1.45)

SHEET = {
    'start': [('background', 0, 0), ('fridge', FRIDGE.x, FRIDGE.y), ('trolley', TROLLEY.x, TROLLEY.y)]
    + [(n, SLOTS[i][0], SLOTS[i][1], REST_SCALE) for i, n in enumerate(['milk', 'cheese', 'apple', 'carrot'])]
    + [('milk_ghost', TARGETS['milk'][0], TARGETS['milk'][1], 1, 0, 0.6),
       ('cheese_ghost', TARGETS['cheese'][0], TARGETS['cheese'][1], 1, 0, 0.6),
       ('eggs', -0.2, -0.15, 1.0)],
    'end': [('background', 0, 0), ('fridge', FRIDGE.x, FRIDGE.y), ('trolley', TROLLEY.x, TROLLEY.y)]
    + [('product_shadow', TARGETS[n][0], round(TARGETS[n][1] - 0.2, 3)) for n in PRODUCTS if n not in ('milk', 'juice')]
    + [(n, TARGETS[n][0], TARGETS[n][1]) for n in PRODUCTS],
}

NOTES = {
    'fridge': (FRIDGE.x, FRIDGE.y), 'trolley': (TROLLEY.x, TROLLEY.y),
    'slots (scale 0.7)': SLOTS, 'rest place below the screen': REST,
    'targets (scale 1)': TARGETS,
    'shadow under a product': 'child at local (0, -0.2)',
}
