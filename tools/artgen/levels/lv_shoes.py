"""Shoes level (living room): pairs of shoes lie about the floor and go onto the shoe rack."""
from lkit import *
from layout import Placed, centre_on
import rooms
import props

FOLDER = 'shoes'
IW, IH, BASE = 330, 230, 222
SHOE_SCALE = 1.2

RW, RH = 1040, 640
RACK = Placed(RW, RH, 0.0, -0.09)
LEVEL_UY = (298, 566)                   # the two shelves' top faces
PLACE_UX = (200, 520, 840)

SHOES = [('sneakers', props.sneakers), ('rain_boots', props.rain_boots), ('slippers', props.slippers),
         ('sandals', props.sandals), ('mary_janes', props.mary_janes), ('winter_boots', props.winter_boots)]
STARTS = [(-1.45, -0.74, 12), (-0.88, -0.82, -8), (-0.3, -0.76, 6), (0.32, -0.83, -10), (0.9, -0.75, 8), (1.46, -0.8, -6)]


def background(p):
    rooms.wall(p, 'living', 880)
    rooms.frame_pic(p, 340, 200, 200, 240, '#A77FE0', '#FFF4D6', 'flower')
    rooms.clock(p, 250, 600, 70, rim='#6EC6F0')
    rooms.window(p, 1570, 150, 210, 280, curtains='#7CC96B')
    rooms.rug(p, 960, 990, 900, 74, '#FFD23F', '#FFE680')
    # the little plant standing on the rack's top board: it rises above the rack's own picture,
    # which would cut it off, so it is painted here, where the rack stands
    px, py = RACK.x * 540 + 960 + 200 - RW / 2, 540 - RACK.y * 540 - RH / 2 + 18
    rooms.plant(p, px, py, 0.7, '#E8553D')


def rack(p):
    wood = '#E8A15A'
    p.shadow(520, 626, 490, 12)
    for x in (30, 1010):
        p.rect(x - 22, 30, 44, 590, p.g('#C9803F'), rx=14)
    p.rect(10, 16, 1020, 40, p.g(wood), rx=14)
    for uy in LEVEL_UY:
        p.rect(44, uy - 230, 952, 230, p.grad(['#E9B98A', '#F2CFA6']), rx=8, sw=0, op=0.55)
        p.rect(30, uy, 980, 30, p.g(wood), rx=10)
        p.line(50, uy + 10, 400, uy + 10, '#FFFFFF', sw=4, op=0.5)


def _item(fn):
    def draw(p):
        p.group('translate(%d,%d) scale(%s)' % (IW // 2, BASE, SHOE_SCALE))
        fn(p)
        p.end()
    return draw


ART = {'background': (1920, 1080, background, False),
       'shoe_rack': (RW, RH, rack, False)}
for n, fn in SHOES:
    ART[n] = (IW, IH, _item(fn), True)

PLACES = []
for uy in LEVEL_UY:
    for ux in PLACE_UX:
        wx, wy = RACK.world(ux, uy)
        PLACES.append((wx, centre_on(wy, BASE, IH)))
_names = [s[0] for s in SHOES]

SHEET = {
    'start': [('background', 0, 0), ('shoe_rack', RACK.x, RACK.y)]
    + [(n, STARTS[i][0], STARTS[i][1], 1, STARTS[i][2]) for i, n in enumerate(_names) if i != 2]
    + [('slippers_ghost', PLACES[4][0], PLACES[4][1], 1, 0, 0.6), ('slippers', 0.5, 0.6)],
    'end': [('background', 0, 0), ('shoe_rack', RACK.x, RACK.y)]
    + [(n, PLACES[i][0], PLACES[i][1]) for i, n in enumerate(_names)],
}

NOTES = {
    'shoe rack': (RACK.x, RACK.y),
    '_targetPos (rack places, scale 1; shuffled over the targets)': PLACES,
    'start places (x, y, rotation in degrees)': STARTS,
}
