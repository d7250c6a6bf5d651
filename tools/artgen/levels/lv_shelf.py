"""Shelf level (loft): old things go from a crate stand onto the loft's wall shelf."""
from lkit import *
from layout import Placed, centre_on
import rooms
import props

FOLDER = 'shelf'
ITEM, BASE = 240, 226

SW_, SH_ = 1100, 880
SHELF = Placed(SW_, SH_, -0.5, 0.12)
PLANK_UY = (250, 504, 758)          # top faces of the three planks
PLACE_UX = (220, 550, 880)

TW, TH = 300, 1040
STAND = Placed(TW, TH, 1.36, -0.02)
SLOT_Y = (0.62, 0.2, -0.22, -0.64)
REST_SCALE = 0.5

THINGS = [('clock', props.alarm_clock), ('teapot', props.teapot), ('vase', props.vase), ('lantern', props.lantern),
          ('jar', props.jar), ('boat', props.boat), ('hourglass', props.hourglass), ('candle', props.candle)]


def background(p):
    rooms.wall(p, 'loft', 880)
    # the roof slopes down into both upper corners, and on beyond the 16:9 picture's edges
    def along(k):  # the slope line through (0, 420 k) and (520 (1 - k), 0), from the bleed's top to its side
        y_side = 420 * k - rooms.X0 * 420 / 520
        x_top = (420 * k - rooms.Y0) * 520 / 420
        return (rooms.X0, y_side), (x_top, rooms.Y0)
    for mirror in (False, True):
        mx = (lambda x: 1920 - x) if mirror else (lambda x: x)
        (sx, sy), (tx, ty) = along(1)
        p.poly([(mx(rooms.X0), rooms.Y0), (mx(tx), ty), (mx(sx), sy)], p.g('#B8733A', 0.1, 0.1))
        p.line(mx(sx), sy, mx(tx), ty, OL, sw=7)
        for k in (0.33, 0.66):
            (sx, sy), (tx, ty) = along(k)
            p.line(mx(sx), sy, mx(tx), ty, darken('#B8733A', 0.2), sw=6)
    rooms.round_window(p, 1390, 230, 105)
    # an old trunk on the floor
    p.shadow(230, 1046, 180, 14, 0.2)
    p.rect(70, 880, 320, 160, p.g('#8C5A30'), rx=20)
    p.rect(60, 870, 340, 60, p.g('#A96D3A'), rx=20)
    for x in (130, 330):
        p.rect(x - 12, 870, 24, 170, p.g('#FFD23F'), rx=6, sw=5)
    p.rect(210, 910, 40, 40, p.g('#FFD23F'), rx=8, sw=5)


def shelf(p):
    wood = '#C9803F'
    for uy in PLANK_UY:
        p.shadow(550, uy + 60, 500, 16, 0.12)
        for bx in (110, 990):
            p.path('M%d,%d L%d,%d Q%d,%d %d,%d L%d,%d Z' % (bx - 18, uy + 30, bx + 18, uy + 30, bx + 18, uy + 80,
                   bx - 18 + 6, uy + 110, bx - 18, uy + 110), p.g(darken(wood, 0.1)), sw=5)
        p.rect(20, uy, 1060, 34, p.g(wood), rx=10)
        p.line(40, uy + 10, 400, uy + 10, '#FFFFFF', sw=4, op=0.4)
    # a little plant that lives at the end of the middle plank
    rooms.plant(p, 1030, PLANK_UY[1] - 2, 0.55, '#6EC6F0')


def stand(p):
    p.shadow(150, 1026, 140, 12)
    for sy in SLOT_Y:
        uy = TH / 2 - (sy - REST_SCALE * (BASE - ITEM / 2) / 540 - STAND.y) * 540
        p.rect(30, uy - 160, 240, 170, p.g('#D9A066', 0.1, 0.1), rx=10)
        p.rect(48, uy - 142, 204, 134, p.grad(['#A96D3A', '#8C5A30']), rx=6, sw=4)
        p.rect(20, uy, 260, 30, p.g('#E8A15A'), rx=10)
    p.rect(20, 1000, 260, 20, p.g('#8C5A30'), rx=6, sw=4)


def _item(fn):
    def draw(p):
        p.group('translate(%d,%d)' % (ITEM // 2, BASE))
        fn(p)
        p.end()
    return draw


ART = {'background': (1920, 1080, background, False),
       'shelf': (SW_, SH_, shelf, False),
       'stand': (TW, TH, stand, False)}
for n, fn in THINGS:
    ART[n] = (ITEM, ITEM, _item(fn), True)

PLACES = []
for uy in PLANK_UY:
    for ux in PLACE_UX:
        if len(PLACES) < 8:
            wx, wy = SHELF.world(ux, uy)
            PLACES.append((wx, centre_on(wy, BASE, ITEM)))
SLOTS = [(STAND.x, y) for y in SLOT_Y]
REST = (STAND.x, -1.45)
_names = [t[0] for t in THINGS]

SHEET = {
    'start': [('background', 0, 0), ('shelf', SHELF.x, SHELF.y), ('stand', STAND.x, STAND.y)]
    + [(n, SLOTS[i][0], SLOTS[i][1], REST_SCALE) for i, n in enumerate(['clock', 'vase', 'boat', 'jar'])]
    + [('teapot_ghost', PLACES[1][0], PLACES[1][1], 1, 0, 0.6), ('teapot', 0.6, 0.55)],
    'end': [('background', 0, 0), ('shelf', SHELF.x, SHELF.y), ('stand', STAND.x, STAND.y)]
    + [(n, PLACES[i][0], PLACES[i][1]) for i, n in enumerate(_names)],
}

NOTES = {
    'wall shelf (three planks)': (SHELF.x, SHELF.y), 'crate stand': (STAND.x, STAND.y),
    'slots (scale 0.5)': SLOTS, 'rest place below the screen': REST,
    'places on the planks (one per thing, scale 1)': dict(zip(_names, PLACES)),
}
