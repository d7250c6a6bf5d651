"""Trash level (cabinet): rubbish lies about the room and goes into a bin that slides in."""
from lkit import *
from layout import Placed, centre_on
import rooms
import props

FOLDER = 'trash'
ITEM, BASE = 220, 206

BW, BH = 480, 600
RIM_UY = 80                          # the bin's open top
BIN = Placed(BW, BH, 1.2, -0.42)
BIN_OUT_X = 2.5
HW, HH = 720, 840

RUBBISH = [('banana_peel', props.banana_peel), ('paper_ball', props.paper_ball), ('can', props.can),
           ('bottle', props.bottle), ('apple_core', props.apple_core), ('crisp_packet', props.crisp_packet),
           ('juice_box', props.juice_box), ('fish_bone', props.fish_bone)]
IN_BIN = (0.0, 0.3)                  # landing spot local to the bin, under its front rim
IN_BIN_SCALE = 0.6
DESK_TOP_UY = 520


def background(p):
    rooms.wall(p, 'cabinet', 880)
    rooms.window(p, 1080, 120, 230, 250, curtains='#6EC6F0')
    rooms.clock(p, 400, 250, 66, rim='#A77FE0')
    rooms.garland_pennants(p, 330, 900, 50, 36, 6)
    # a desk and a chair at the back of the room
    p.rect(140, DESK_TOP_UY, 760, 40, p.g('#C9803F'), rx=14)
    for x in (180, 860):
        p.rect(x - 16, DESK_TOP_UY + 40, 32, 320, p.g('#A96D3A'), rx=10)
    p.rect(560, DESK_TOP_UY + 40, 300, 150, p.g('#E8A15A'), rx=12)
    p.rect(670, DESK_TOP_UY + 104, 80, 16, p.g('#FFD23F'), rx=8, sw=4)
    rooms.plant(p, 1620, 880, 1.1, '#F59A3B')


def bin_back(p):
    p.path('M40,70 L440,70 L400,580 L80,580 Z', p.g('#4E9E44', 0.1, 0.1))
    p.ellipse(240, RIM_UY, 210, 44, p.grad(['#2F6A2A', '#3E8236']), sw=6)


def bin_front(p):
    p.shadow(240, 588, 200, 14, 0.2)
    p.path('M30,%d Q240,%d 450,%d L404,580 Q240,600 76,580 Z' % (RIM_UY, RIM_UY + 88, RIM_UY), p.g('#7CC96B', 0.2, 0.12))
    for x in (150, 240, 330):
        p.line(x - (x - 240) * 0.1, 190, x - (x - 240) * 0.22, 540, darken('#7CC96B', 0.18), sw=8)
    p.path('M30,%d Q240,%d 450,%d' % (RIM_UY, RIM_UY + 88, RIM_UY), 'none', sw=26, stroke=OL)
    p.path('M30,%d Q240,%d 450,%d' % (RIM_UY, RIM_UY + 88, RIM_UY), 'none', sw=14, stroke='#A9DD9A')
    p.circle(240, 360, 64, p.g('#FFFFFF', 0, 0.06), sw=5)
    for a in (0, 120, 240):
        p.group('rotate(%d 240 360)' % a)
        p.path('M222,316 L258,316 L270,336 L250,336 L262,356 L232,356 L244,336 L214,336 Z', '#7CC96B', sw=3)
        p.end()
    p.shine(130, 230, 30, 90, 0.5)


def bin_highlight(p):
    p.ellipse(HW / 2, HH / 2, HW / 2, HH / 2, p.glow('#FFE680', 0.9, 45), sw=0)
    for x, y, s in ((110, 160, 26), (620, 220, 22), (90, 620, 20), (640, 640, 26), (360, 70, 22)):
        p.sparkle(x, y, s)


def _item(fn):
    def draw(p):
        p.group('translate(%d,%d)' % (ITEM // 2, BASE))
        fn(p)
        p.end()
    return draw


ART = {'background': (1920, 1080, background, False),
       'bin_back': (BW, BH, bin_back, False),
       'bin_front': (BW, BH, bin_front, False),
       'bin_highlight': (HW, HH, bin_highlight, False)}
for n, fn in RUBBISH:
    ART[n] = (ITEM, ITEM, _item(fn), False)

DESK_TOP = round((540 - DESK_TOP_UY) / 540, 3)
_ON_DESK = centre_on(DESK_TOP, BASE, ITEM)
STARTS = [(-1.5, -0.76, 10), (-0.95, -0.86, -8), (-0.4, -0.74, 6), (0.15, -0.86, -10), (0.6, -0.72, 8),
          (-1.3, _ON_DESK, 0), (-0.75, _ON_DESK, 0), (-0.3, _ON_DESK, 0)]

SHEET = {
    'start': [('background', 0, 0), ('bin_highlight', BIN.x, BIN.y), ('bin_back', BIN.x, BIN.y)]
    + [(n, STARTS[i][0], STARTS[i][1], 1, STARTS[i][2]) for i, (n, _) in enumerate(RUBBISH)]
    + [('bin_front', BIN.x, BIN.y)],
    'end': [('background', 0, 0), ('bin_back', BIN.x, BIN.y)]
    + [(n, BIN.x + IN_BIN[0] + (i % 4 - 1.5) * 0.1, BIN.y + IN_BIN[1] - (i // 4) * 0.05, IN_BIN_SCALE) for i, (n, _) in enumerate(RUBBISH)]
    + [('bin_front', BIN.x, BIN.y)],
}

NOTES = {
    'bin in (back, front and highlight share one position)': (BIN.x, BIN.y), 'bin out x': BIN_OUT_X,
    'landing spot (local to the bin, scale %.2f)' % IN_BIN_SCALE: IN_BIN,
    'start places mh_pointStart (x, y, rotation)': STARTS,
}
