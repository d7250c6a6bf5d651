"""Bed level (bedroom): things on the bed go into a basket, the blanket is smoothed in three taps, then the pillows."""
from lkit import *
from layout import Placed, centre_on
import rooms
import props

FOLDER = 'bed'
ITEM, BASE = 220, 208
ITEM_DRAW_SCALE = 0.85

BEDW, BEDH = 1360, 660
BED = Placed(BEDW, BEDH, -0.42, -0.2)
MATTRESS_UY = 330
BL_X, BL_Y, BLW, BLH = 110, 170, 1140, 380      # the blanket's box, in bed coordinates
PILLOW_W, PILLOW_H = 320, 190
PILLOW_SPOTS = ((230, MATTRESS_UY + 14), (420, MATTRESS_UY + 20))   # base centres in bed coordinates

BKW, BKH = 520, 440
BASKET = Placed(BKW, BKH, 1.3, -0.56)
BASKET_OUT_X = 2.5
BK_FRONT_TOP = 170
IN_BASKET = [(-0.22, 0.12), (0.0, 0.16), (0.22, 0.12), (-0.1, 0.06), (0.12, 0.06)]
IN_BASKET_SCALE = 0.7

ITEMS = [('teddy', props.teddy), ('bunny', props.bunny), ('ball', props.ball), ('duck', props.duck),
         ('tshirt', props.tshirt), ('shorts', props.shorts), ('socks', props.socks), ('storybook', props.storybook)]
BLUE = '#6EC6F0'


def background(p):
    rooms.wall(p, 'bedroom', 880)
    rooms.window(p, 880, 120, 230, 250, curtains='#A77FE0')
    rooms.garland_stars(p, 1200, 1880, 60, 40, 6)
    rooms.frame_pic(p, 340, 120, 180, 150, '#F59A3B', '#FFF4D6', 'sun')
    rooms.wall_shelf(p, 1400, 360, 300)
    p.circle(1470, 330, 30, p.g('#FFD23F'))
    p.rect(1560, 300, 50, 60, p.g('#6EC6F0'), rx=10, sw=5)
    rooms.rug(p, 760, 1000, 780, 60, '#A77FE0', '#C7AAF0')


def bed(p):
    purple = '#A77FE0'
    p.shadow(680, 648, 640, 14)
    # headboard and footboard
    p.path('M20,640 L20,120 Q20,30 110,30 Q200,30 200,120 L200,640 Z', p.g(purple))
    p.path(heart_d(110, 160, 40), p.g('#FF8FB1'), sw=5)
    p.circle(110, 300, 14, p.g('#FFD23F'), sw=4)
    # frame, mattress and sheet
    p.rect(160, 450, 1080, 110, p.g('#C9803F'), rx=20)
    p.rect(150, MATTRESS_UY, 1100, 140, p.g('#FFFFFF', 0, 0.08), rx=30)
    p.line(190, MATTRESS_UY + 100, 1210, MATTRESS_UY + 100, '#DCEBFA', sw=6)
    for x in (240, 1160):
        p.rect(x - 22, 550, 44, 90, p.g('#8C5A30'), rx=10, sw=5)
    p.path('M1180,640 L1180,300 Q1180,250 1260,250 Q1340,250 1340,300 L1340,640 Z', p.g(purple))
    p.circle(1260, 340, 14, p.g('#FFD23F'), sw=4)
    p.shine(110, 70, 50, 10, 0.6)


def _blanket_body(p, d, fold=None):
    p.path(d, p.g(BLUE, 0.25, 0.1))
    if fold:
        p.path(fold, p.g('#FFFFFF', 0, 0.06))


def blanket(stage):
    def draw(p):
        if stage == 3:
            d = round_poly_d([(250, 150), (1130, 150), (1130, 330), (250, 330)], 30)
            _blanket_body(p, d, round_poly_d([(250, 150), (330, 150), (330, 330), (250, 330)], 20))
            for x in range(410, 1120, 140):
                for y in (200, 280):
                    p.poly(star5(x + (70 if y == 280 else 0), y, 16), '#FFFFFF', sw=0, op=0.85)
            p.shine(700, 166, 300, 10, 0.6)
        elif stage == 2:
            d = 'M340,170 Q500,140 700,160 Q900,140 1130,156 L1130,330 L380,330 Q350,250 340,170 Z'
            _blanket_body(p, d)
            p.path('M340,170 L460,166 L380,300 Z', p.g('#FFFFFF', 0, 0.1))
            for x in range(520, 1120, 160):
                p.poly(star5(x, 240, 16), '#FFFFFF', sw=0, op=0.85)
            p.stroke_path('M560,190 Q620,220 680,190 M820,270 Q880,300 940,270', darken(BLUE, 0.25), sw=5, detail=True)
        elif stage == 1:
            d = ('M600,170 Q650,120 720,150 Q780,110 850,150 Q930,120 1000,150 Q1080,130 1130,160 L1130,330 '
                 'Q1000,350 880,330 Q760,356 640,330 Q590,260 600,170 Z')
            _blanket_body(p, d)
            for x, y in ((760, 230), (930, 270), (1060, 220)):
                p.poly(star5(x, y, 16), '#FFFFFF', sw=0, op=0.85)
            p.stroke_path('M660,200 Q700,250 680,300 M820,180 Q860,230 900,200 M980,240 Q1020,290 1080,270', darken(BLUE, 0.25), sw=5, detail=True)
        else:
            d = ('M780,250 Q760,150 840,110 Q880,40 960,70 Q1030,20 1090,80 Q1150,110 1136,200 Q1150,280 1120,340 '
                 'Q1000,370 900,344 Q800,350 780,250 Z')
            _blanket_body(p, d)
            p.path('M800,300 Q860,260 930,300 Q880,330 800,300 Z', p.g('#FFFFFF', 0, 0.1))
            for x, y in ((900, 150), (1040, 140), (1000, 260)):
                p.poly(star5(x, y, 16), '#FFFFFF', sw=0, op=0.85)
            p.stroke_path('M860,120 Q900,180 880,240 M980,90 Q1000,160 960,220 M1060,120 Q1100,180 1080,280', darken(BLUE, 0.25), sw=5, detail=True)
    return draw


def basket_back(p):
    p.path('M20,40 L500,40 L470,430 L50,430 Z', p.g('#B8733A', 0.1, 0.1))
    p.path('M50,70 L470,70 L452,420 L68,420 Z', p.grad(['#6E4626', '#8C5A30']), sw=0)
    p.rect(10, 24, 500, 40, p.g('#E8A15A'), rx=16)


def basket_front(p):
    p.shadow(260, 432, 240, 12, 0.2)
    p.path(round_poly_d([(24, BK_FRONT_TOP), (496, BK_FRONT_TOP), (470, 430), (50, 430)], 24), p.g('#E8A15A', 0.2, 0.1))
    for y in range(BK_FRONT_TOP + 50, 420, 50):
        p.line(40 + (y - BK_FRONT_TOP) * 0.1, y, 480 - (y - BK_FRONT_TOP) * 0.1, y, darken('#E8A15A', 0.2), sw=5)
    for x in range(80, 460, 60):
        p.line(x, BK_FRONT_TOP + 20, x + (260 - x) * 0.1, 424, darken('#E8A15A', 0.12), sw=4, op=0.7)
    p.rect(6, BK_FRONT_TOP - 16, 508, 40, p.g('#F5BE7A'), rx=16)
    p.rect(200, BK_FRONT_TOP + 60, 120, 90, p.g('#FFF8EA', 0, 0.05), rx=16, sw=5)
    p.path(heart_d(260, BK_FRONT_TOP + 106, 26), p.g('#E8553D'), sw=4)


def _item(fn):
    def draw(p):
        p.group('translate(%d,%d) scale(%s)' % (ITEM // 2, BASE, ITEM_DRAW_SCALE))
        fn(p)
        p.end()
    return draw


def _pillow(c, pattern):
    def draw(p):
        p.group('translate(%d,%d)' % (PILLOW_W // 2, PILLOW_H - 6))
        props.pillow(p, c, pattern, 300, 170)
        p.end()
    return draw


ART = {'background': (1920, 1080, background, False),
       'bed': (BEDW, BEDH, bed, False),
       'basket_back': (BKW, BKH, basket_back, False),
       'basket_front': (BKW, BKH, basket_front, False),
       'pillow_white': (PILLOW_W, PILLOW_H, _pillow('#FFFFFF', 'stars'), True),
       'pillow_yellow': (PILLOW_W, PILLOW_H, _pillow('#FFD23F', 'dots'), True)}
for k in range(4):
    ART['blanket_%d' % k] = (BLW, BLH, blanket(k), False)
for n, fn in ITEMS:
    ART[n] = (ITEM, ITEM, _item(fn), False)

BLANKET_AT = BED.world(BL_X + BLW / 2, BL_Y + BLH / 2)
MATTRESS = BED.world(0, MATTRESS_UY + 20)[1]
PILLOWS = {}
for name, (ux, uy) in zip(('pillow_white', 'pillow_yellow'), PILLOW_SPOTS):
    wx, wy = BED.world(ux, uy)
    PILLOWS[name] = (wx, centre_on(wy, PILLOW_H - 6, PILLOW_H))
ON_BED = centre_on(MATTRESS, BASE, ITEM)
STARTS = {'teddy': (-0.95, ON_BED, 8), 'tshirt': (-0.55, ON_BED + 0.02, -12), 'ball': (-0.15, ON_BED, 0),
          'socks': (0.22, ON_BED + 0.06, 10), 'storybook': (0.5, ON_BED + 0.12, -8),
          'duck': (-0.9, -0.84, 0), 'shorts': (-0.3, -0.86, 10), 'bunny': (0.25, -0.82, -6)}
PILLOW_REST = {'pillow_white': (-1.45, -0.8), 'pillow_yellow': (0.62, -0.84)}

SHEET = {
    'start': [('background', 0, 0), ('bed', BED.x, BED.y), ('blanket_0', BLANKET_AT[0], BLANKET_AT[1]),
              ('basket_back', BASKET.x, BASKET.y)]
    + [(n, STARTS[n][0], STARTS[n][1], 1, STARTS[n][2]) for n, _ in ITEMS]
    + [('basket_front', BASKET.x, BASKET.y)],
    'stage1': [('background', 0, 0), ('bed', BED.x, BED.y), ('blanket_1', BLANKET_AT[0], BLANKET_AT[1])],
    'stage2': [('background', 0, 0), ('bed', BED.x, BED.y), ('blanket_2', BLANKET_AT[0], BLANKET_AT[1])],
    'pillows': [('background', 0, 0), ('bed', BED.x, BED.y), ('blanket_3', BLANKET_AT[0], BLANKET_AT[1]),
                ('basket_back', BASKET.x, BASKET.y)]
    + [(n, xy[0], xy[1]) for n, xy in PILLOW_REST.items()]
    + [(n + '_ghost', PILLOWS[n][0], PILLOWS[n][1], 1, 0, 0.6) for n in PILLOWS]
    + [('basket_front', BASKET.x, BASKET.y)],
    'end': [('background', 0, 0), ('bed', BED.x, BED.y), ('blanket_3', BLANKET_AT[0], BLANKET_AT[1]),
            ('basket_back', BASKET.x, BASKET.y)]
    + [(n, PILLOWS[n][0], PILLOWS[n][1]) for n in ('pillow_white', 'pillow_yellow')]
    + [(n, BASKET.x + IN_BASKET[i % 5][0], BASKET.y + IN_BASKET[i % 5][1], IN_BASKET_SCALE) for i, (n, _) in enumerate(ITEMS)]
    + [('basket_front', BASKET.x, BASKET.y)],
}

NOTES = {
    'bed': (BED.x, BED.y),
    'blanket_0..3 (_pos: the same point for all four stages)': BLANKET_AT,
    'pillow targets (scale 1)': PILLOWS, 'pillow rest places (mh_parent)': PILLOW_REST,
    'basket in / out x (back and front share one position)': ((BASKET.x, BASKET.y), BASKET_OUT_X),
    'item start places (x, y, rotation)': STARTS,
    'landing spots in the basket (local, scale %.2f)' % IN_BASKET_SCALE: IN_BASKET,
    '_id suggestion': 'teddy, tshirt and ball (lying on the blanket) 1, the other items 0, pillows 0',
}
