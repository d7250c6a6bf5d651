"""Sofa level (living room): toys on and around the sofa go into two toy boxes that slide in."""
from lkit import *
from layout import Placed, centre_on
import rooms
import props

FOLDER = 'sofa'
ITEM, BASE = 240, 226

SW_, SH_ = 1400, 660
SOFA = Placed(SW_, SH_, 0.0, 0.0)
SEAT_UY = 388                            # top of the seat cushions

BXW, BXH = 540, 440
FRONT_TOP = 210                          # user y of the front panel's top edge
BOXES = {'blue': Placed(BXW, BXH, -1.26, -0.6), 'green': Placed(BXW, BXH, 1.26, -0.6)}
BOX_OUT_X = {'blue': -2.4, 'green': 2.4}

TOYS = [('teddy', props.teddy, 'blue'), ('doll', props.doll, 'blue'), ('bunny', props.bunny, 'blue'), ('duck', props.duck, 'blue'),
        ('ball', props.ball, 'green'), ('car', props.toy_car, 'green'), ('blocks', props.blocks, 'green'), ('robot', props.robot, 'green')]
IN_BOX = [(-0.27, 0.14), (-0.07, 0.19), (0.14, 0.16), (0.3, 0.12)]     # local landing spots inside a box
IN_BOX_SCALE = 0.75


def background(p):
    rooms.wall(p, 'living', 880)
    rooms.frame_pic(p, 330, 110, 260, 200, '#6EC6F0', '#FFF4D6', 'hills')
    rooms.frame_pic(p, 1350, 90, 200, 240, '#FFD23F', '#BDE7FA', 'sun')
    rooms.ceiling_lamp(p, 960, 70, '#FFD23F')
    rooms.rug(p, 960, 985, 820, 70, '#A77FE0', '#C7AAF0')


def sofa(p):
    red = '#E8553D'
    p.shadow(700, 648, 660, 14)
    p.rect(150, 40, 1100, 360, p.g(red, 0.15, 0.12), rx=60)
    for i in range(3):
        x = 200 + i * 340
        p.rect(x, 90, 320, 290, p.g('#F07B63', 0.15, 0.1), rx=50)
        p.circle(x + 160, 230, 9, darken(red, 0.2), sw=0)
    p.rect(140, SEAT_UY, 1120, 150, p.g('#F07B63', 0.15, 0.12), rx=40)
    p.line(513, SEAT_UY + 10, 513, SEAT_UY + 140, darken(red, 0.2), sw=5)
    p.line(887, SEAT_UY + 10, 887, SEAT_UY + 140, darken(red, 0.2), sw=5)
    p.rect(150, 500, 1100, 100, p.g(darken(red, 0.08), 0.1, 0.12), rx=30)
    for x in (20, 1220):
        p.rect(x, 250, 160, 360, p.g(red, 0.2, 0.12), rx=60)
        p.ellipse(x + 80, 262, 80, 40, p.g('#F07B63', 0.2, 0.05))
    for x in (110, 1250):
        p.rect(x, 600, 40, 50, p.g('#8C5A30'), rx=10, sw=5)
    # two yellow throw cushions
    for x, tilt in ((330, -8), (1070, 8)):
        p.group('rotate(%d %d 300)' % (tilt, x))
        p.path(round_poly_d([(x - 100, 220), (x + 100, 220), (x + 90, 380), (x - 90, 380)], 40), p.g('#FFD23F'))
        p.circle(x, 300, 12, '#F59A3B', sw=4)
        p.end()
    p.shine(500, 70, 200, 10, 0.5)


def box_back(c):
    def draw(p):
        p.path('M30,30 L510,30 L490,430 L50,430 Z', p.g(darken(c, 0.25), 0.1, 0.1))
        p.path('M58,60 L482,60 L466,420 L74,420 Z', p.grad([darken(c, 0.45), darken(c, 0.3)]), sw=0)
        p.rect(16, 14, 508, 40, p.g(lighten(c, 0.2)), rx=14)
    return draw


def box_front(c, emblem):
    def draw(p):
        p.shadow(270, 432, 250, 12, 0.2)
        p.path(round_poly_d([(24, FRONT_TOP), (516, FRONT_TOP), (494, 430), (46, 430)], 24), p.g(c, 0.2, 0.1))
        p.rect(10, FRONT_TOP - 14, 520, 36, p.g(lighten(c, 0.25)), rx=14)
        p.circle(270, 304, 78, p.g('#FFF8EA', 0, 0.05), sw=5)
        if emblem == 'heart':
            p.path(heart_d(270, 304, 46), p.g('#E8553D'), sw=5)
        else:
            p.poly(star5(270, 306, 56), p.g('#FFD23F'), sw=5)
        for x in (80, 460):
            p.circle(x, 300, 14, p.g(lighten(c, 0.3)), sw=4)
        p.shine(140, 210, 60, 10, 0.6)
    return draw


def _item(fn):
    def draw(p):
        p.group('translate(%d,%d)' % (ITEM // 2, BASE))
        fn(p)
        p.end()
    return draw


ART = {'background': (1920, 1080, background, False),
       'sofa': (SW_, SH_, sofa, False),
       'box_blue_back': (BXW, BXH, box_back('#6EC6F0'), False),
       'box_blue_front': (BXW, BXH, box_front('#6EC6F0', 'heart'), False),
       'box_green_back': (BXW, BXH, box_back('#7CC96B'), False),
       'box_green_front': (BXW, BXH, box_front('#7CC96B', 'star'), False)}
for n, fn, _ in TOYS:
    ART[n] = (ITEM, ITEM, _item(fn), False)

SEAT = SOFA.world(0, SEAT_UY + 30)[1]
STARTS = {
    'teddy': (-0.55, centre_on(SEAT, BASE, ITEM), 0), 'ball': (0.1, centre_on(SEAT, BASE, ITEM), 0),
    'doll': (0.62, centre_on(SEAT, BASE, ITEM), -6), 'car': (-0.05, -0.8, 8),
    'duck': (-0.62, -0.82, -6), 'blocks': (0.62, -0.8, 0),
    'bunny': (-1.1, 0.37, 6), 'robot': (1.1, 0.37, -6),
}
SHEET = {
    'start': [('background', 0, 0), ('sofa', SOFA.x, SOFA.y)]
    + [('box_%s_back' % k, b.x, b.y) for k, b in BOXES.items()]
    + [(n, STARTS[n][0], STARTS[n][1], 1, STARTS[n][2]) for n, _, _ in TOYS]
    + [('box_%s_front' % k, b.x, b.y) for k, b in BOXES.items()],
    'end': [('background', 0, 0), ('sofa', SOFA.x, SOFA.y)]
    + [('box_%s_back' % k, b.x, b.y) for k, b in BOXES.items()]
    + [(n, BOXES[k].x + IN_BOX[i % 4][0], BOXES[k].y + IN_BOX[i % 4][1], IN_BOX_SCALE) for i, (n, _, k) in enumerate(TOYS)]
    + [('box_%s_front' % k, b.x, b.y) for k, b in BOXES.items()],
}

NOTES = {
    'sofa': (SOFA.x, SOFA.y),
    'boxes in (back and front share one position; toys go between)': {k: (b.x, b.y) for k, b in BOXES.items()},
    'boxes out (slide from the screen edges)': BOX_OUT_X,
    'which box takes which toy': {n: k for n, _, k in TOYS},
    'start places (x, y, rotation)': STARTS,
    'landing spots inside a box (local to the box, scale %.2f)' % IN_BOX_SCALE: IN_BOX,
}
