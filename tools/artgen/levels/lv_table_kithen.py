"""Kitchen table level: the dishes go from the tablecloth onto a salver that slides in, and the
rag wipes the stains they leave on the cloth."""
from lkit import *
from layout import Placed, U
import rooms
import kitchenware as kw

FOLDER = 'tableKithen'
ITEM, BASE = 230, 190  # every dish is drawn in a 230 x 200 box, standing on user y 190
ITEM_H = 200

BW, BH = 2440, 1460    # the background covers every screen shape (4:3 to 20:9), with a margin


def bx(x):
    return BW / 2 + x * U


def by(y):
    return BH / 2 - y * U


FLOOR_Y = -0.45
COUNTER_X, COUNTER_TOP = 0.66, -0.1   # the side counter the salver slides onto

TW, TH = 1300, 760
TABLE = Placed(TW, TH, -0.5, -0.515)
TOP_BACK, TOP_FRONT = 0.17, -0.5      # the tablecloth's top, back and front edges (world y)

SAW, SAH = 600, 220
SALVER_FEET_UY = 200
SALVER_Y = round(COUNTER_TOP + (SALVER_FEET_UY - SAH / 2) / U, 3)
SALVER_IN = -0.58                     # local x from the screen's right edge
ROW_UY = (95, 145)                    # dish bases on the salver: back and front row

DISHES = ['teapot', 'plate', 'bowl', 'cup', 'jug']  # the first is held back
STAINS = ['juice', 'jam', 'crumbs', 'sauce', 'cocoa', 'peas']
STW, STH = 200, 130
RW, RH = 220, 160


def centre_over(surface_y):
    return round(surface_y + (BASE - ITEM_H / 2) / U, 3)


def on_salver(ux_off, row):
    """A dish centre relative to the salver's centre."""
    base = (SAH / 2 - ROW_UY[row]) / U
    return (round(ux_off / U, 3), round(base + (BASE - ITEM_H / 2) / U, 3))


# Places on the salver, in filling order: the back corners, the front, and last the middle of
# the back row, where the held-back teapot goes.
SALVER_PLACES = [on_salver(-160, 0), on_salver(160, 0), on_salver(-86, 1), on_salver(86, 1), on_salver(0, 0)]
STARTS = [(-1.25, centre_over(-0.02), 4), (-0.62, centre_over(0.0), -5), (0.02, centre_over(-0.02), 6),
          (-0.95, centre_over(-0.38), -4), (-0.3, centre_over(-0.4), 5), (0.36, centre_over(-0.36), -6)]
STAIN_SPOTS = [(-1.32, -0.24), (-0.98, 0.04), (-0.66, -0.34), (-0.32, -0.06), (0.0, -0.36), (0.3, 0.02),
               (0.42, -0.3)]
RAG_REST = (-1.45, -0.5)


def shape_of(name):
    """The collision box (centre x, centre y, width, height) of a dish, relative to its centre."""
    x0, y0, x1, y1 = kw.BOUNDS[name]
    return (round((x0 + x1) / 2 / U, 3), round(-((BASE - ITEM_H / 2) + (y0 + y1) / 2) / U, 3),
            round((x1 - x0) / U, 3), round((y1 - y0) / U, 3))


def background(p):
    rooms.wall(p, 'kitchen', int(by(FLOOR_Y)), BW, BH)
    rooms.window(p, bx(-0.95), by(0.92), 420, 300, curtains='#7CC96B')
    rooms.clock(p, bx(0.55), by(0.7), 70, rim='#E8553D')
    rooms.frame_pic(p, bx(-1.74), by(0.55), 170, 150, '#F59A3B', '#FFF4D6', 'heart')
    rooms.garland_stars(p, bx(0.1), bx(1.5), by(0.98), 40, 6)
    # the side counter under the salver
    x0, x1 = bx(COUNTER_X), bx(2.4)
    top, feet = by(COUNTER_TOP), by(-0.6)
    p.shadow((x0 + x1) / 2, feet + 6, (x1 - x0) / 2, 14)
    p.rect(x0 + 10, top, x1 - x0, feet - top, p.g('#6EC6F0', 0.2, 0.1), rx=12)
    for k in range(4):
        dx = x0 + 40 + k * 300
        p.rect(dx, top + 50, 260, feet - top - 70, p.g('#A9DDF5', 0.15, 0.08), rx=12)
        p.rect(dx + 110, top + 70, 40, 14, p.g('#FFD23F'), rx=7, sw=4)
    p.rect(x0 - 10, top - 14, x1 - x0 + 20, 34, p.g('#FFF4D6', 0.05, 0.1), rx=10)
    p.line(x0 + 10, top - 2, x0 + 300, top - 2, '#FFFFFF', sw=4, op=0.6)
    rooms.plant(p, bx(1.6), top - 12, 0.9, '#E8553D')
    p.sparkle(bx(-0.35), by(0.85), 22)


def table(p):
    ux = lambda x: TW / 2 + (x - TABLE.x) * U
    uy = lambda y: TH / 2 - (y - TABLE.y) * U
    back, front = uy(TOP_BACK), uy(TOP_FRONT)
    x0, x1 = 30, TW - 30
    hang = front + 130
    # legs, then the cloth's top and the part that hangs over the front
    for lx in (120, TW - 160):
        p.rect(lx, hang - 40, 40, TH - hang + 30, p.g('#C9803F'), rx=10)
    p.shadow(TW / 2, TH - 8, TW / 2 - 60, 12)
    stripe = '#F07B6C'  # red and white stripes, like the cloth in the house
    p.rect(x0, back, x1 - x0, front - back, p.g('#FFFFFF', 0, 0.06), rx=18)
    for gx in range(int(x0) + 40, int(x1) - 20, 100):
        p.rect(gx, back + 4, 50, front - back - 8, stripe, rx=0, sw=0, op=0.45)
    p.rect(x0, back, x1 - x0, front - back, 'none', rx=18)
    d = 'M%s,%s L%s,%s L%s,%s' % (f(x0 - 10), f(front - 6), f(x1 + 10), f(front - 6), f(x1 + 10), f(hang - 30))
    n = 13
    step = (x1 - x0 + 20) / n
    for i in range(n):
        xa = x1 + 10 - i * step
        d += ' Q%s,%s %s,%s' % (f(xa - step / 2), f(hang + 20), f(xa - step), f(hang - 30))
    d += ' Z'
    p.path(d, p.g('#FFFFFF', 0, 0.1))
    for gx in range(int(x0) + 40, int(x1) - 20, 100):
        p.rect(gx, front, 50, hang - front - 34, stripe, rx=0, sw=0, op=0.85)
    p.line(x0 - 10, front - 6, x1 + 10, front - 6, OL, sw=6)
    p.streak(ux(-1.3), uy(0.08), 120, 16, 0.5, -10)
    p.sparkle(ux(0.55), uy(0.12), 20)


def salver(p):
    metal = '#C9D6E0'
    for x in (14, SAW - 74):
        p.rect(x, 70, 60, 56, p.g('#9AA0A6'), rx=22)
        p.rect(x + 16, 86, 28, 24, '#FFF4D6', rx=10, sw=4)
    for x in (110, SAW - 150):
        p.rect(x, 168, 40, SALVER_FEET_UY - 168, p.g('#9AA0A6'), rx=8, sw=5)
    p.rect(60, 50, SAW - 120, 130, p.g(metal, 0.3, 0.12), rx=60)
    p.rect(80, 66, SAW - 160, 96, p.g('#E8EEF3', 0.3, 0.05), rx=46, sw=4, stroke='#9AA0A6')
    p.streak(150, 90, 120, 12, 0.7, -8)
    p.shine(SAW - 170, 140, 40, 10, 0.6)


def _dish(fn):
    def draw(p):
        p.group('translate(%d,%d)' % (ITEM // 2, BASE))
        fn(p)
        p.end()
    return draw


def place_mark(p):
    """The salver's highlight: a glowing spot where the next dish will stand."""
    p.ellipse(ITEM / 2, BASE - 16, 92, 22, GHOST_FILL, sw=6, stroke=GHOST_LINE)
    p.ellipse(ITEM / 2, BASE - 16, 60, 12, 'none', sw=4, stroke=GHOST_LINE)
    p.path(star4_d(ITEM / 2, BASE - 90, 34, 10), GHOST_FILL, sw=6, stroke=GHOST_LINE)


def _blob(cx, cy, rx, ry, wobble, n=10):
    pts_ = []
    for i in range(n):
        a = 2 * math.pi * i / n
        k = 1 + wobble[i % len(wobble)]
        pts_.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    return round_poly_d(pts_, min(rx, ry) * 0.5)


def _splat(p, c, shape, drops):
    p.path(_blob(100, 66, 78, 40, shape), c, sw=4, stroke=darken(c, 0.3))
    p.path(_blob(92, 60, 44, 20, shape[3:] + shape[:3]), lighten(c, 0.25), sw=0, op=0.8)
    for x, y, r in drops:
        p.ellipse(x, y, r, r * 0.6, c, sw=4, stroke=darken(c, 0.3))
    p.ellipse(70, 52, 14, 6, '#FFFFFF', sw=0, op=0.6)


def stain_juice(p):
    _splat(p, '#F59A3B', [0.1, -0.05, 0.15, -0.1, 0.05, 0.12, -0.08, 0.1, -0.12, 0.04], [(178, 40, 10), (22, 96, 8)])


def stain_jam(p):
    _splat(p, '#9C1F4A', [-0.1, 0.12, 0.0, 0.15, -0.12, 0.05, 0.1, -0.05, 0.14, -0.1], [(30, 34, 9)])
    for x, y in ((80, 70), (116, 58), (100, 84), (132, 76)):
        p.ellipse(x, y, 4, 3, '#FFE2A8', sw=0)


def stain_crumbs(p):
    spots = [(40, 60, 12), (70, 40, 9), (96, 70, 14), (130, 48, 10), (156, 76, 12), (62, 88, 8), (118, 96, 9),
             (170, 40, 7), (28, 90, 7), (140, 100, 6)]
    for i, (x, y, r) in enumerate(spots):
        pts_ = [(x + r * (1 + 0.3 * ((i + k) % 3 - 1)) * math.cos(2 * math.pi * k / 5 + i),
                 y + r * 0.8 * (1 + 0.25 * ((i * 2 + k) % 3 - 1)) * math.sin(2 * math.pi * k / 5 + i)) for k in range(5)]
        p.poly(pts_, ('#C9803F', '#E8A15A', '#A96D3A')[i % 3], sw=4, stroke='#7A4A22')


def stain_sauce(p):
    _splat(p, '#C0301E', [0.15, -0.12, 0.2, -0.05, 0.1, -0.15, 0.18, -0.1, 0.05, 0.12],
           [(182, 60, 11), (168, 100, 7), (20, 40, 9), (44, 108, 6)])


def stain_cocoa(p):
    c = '#8C5A30'
    p.ellipse(96, 64, 70, 36, 'none', sw=18, stroke=c, op=0.9)
    p.ellipse(96, 64, 70, 36, 'none', sw=4, stroke=darken(c, 0.3))
    p.ellipse(96, 64, 52, 22, 'none', sw=4, stroke=darken(c, 0.3))
    p.path(_blob(160, 96, 22, 12, [0.1, -0.1, 0.15, 0.0, -0.1]), c, sw=4, stroke=darken(c, 0.3))


def stain_peas(p):
    _splat(p, '#5FA84F', [0.05, 0.12, -0.1, 0.1, -0.05, 0.15, -0.12, 0.08, 0.0, -0.1], [(176, 86, 9)])
    for x, y in ((74, 60), (104, 72), (128, 56), (90, 46)):
        p.circle(x, y, 9, p.g('#9BE08A'), sw=4, stroke='#3F7F34')


def rag(p):
    yellow, blue = '#FFD23F', '#6EC6F0'
    body = [(20, 40), (150, 18), (204, 64), (196, 140), (60, 150), (14, 110)]
    p.path(round_poly_d(body, 22), p.g(yellow, 0.2, 0.1))
    for x in (60, 104, 148):
        p.line(x, 30, x - 10, 146, blue, sw=12, op=0.7, detail=True)
    p.path(round_poly_d(body, 22), 'none')
    p.path(round_poly_d([(150, 18), (204, 64), (160, 72)], 8), p.g(lighten(yellow, 0.3)), sw=5)
    p.streak(60, 70, 50, 10, 0.6, -20)


ART = {'background': (BW, BH, background, False),
       'table': (TW, TH, table, False),
       'salver': (SAW, SAH, salver, False),
       'rag': (RW, RH, rag, False),
       'place_ghost': (ITEM, ITEM_H, place_mark, False)}
for n in DISHES:
    ART[n] = (ITEM, ITEM_H, _dish(getattr(kw, n)), False)
for n in STAINS:
    ART['stain_' + n] = (STW, STH, globals()['stain_' + n], False)

SALVER_AT = (round(16 / 9 + SALVER_IN, 3), SALVER_Y)  # where it stops on a 16:9 screen
SHEET = {
    'start': [('background', 0, 0), ('table', TABLE.x, TABLE.y)]
    + [('stain_' + STAINS[i % len(STAINS)], x, y) for i, (x, y) in enumerate(STAIN_SPOTS)]
    + [(n, STARTS[i][0], STARTS[i][1], 1, STARTS[i][2]) for i, n in enumerate(DISHES)]
    + [('salver', SALVER_AT[0], SALVER_AT[1])],
    'end': [('background', 0, 0), ('table', TABLE.x, TABLE.y), ('salver', SALVER_AT[0], SALVER_AT[1])]
    + [(n, SALVER_AT[0] + SALVER_PLACES[(i + 4) % 5][0], SALVER_AT[1] + SALVER_PLACES[(i + 4) % 5][1])
       for i, n in enumerate(DISHES)]
    + [('rag', RAG_REST[0], RAG_REST[1])],
}

NOTES = {
    'table': (TABLE.x, TABLE.y), 'salver centre y': SALVER_Y, 'salver in (local x from the edge)': SALVER_IN,
    'places on the salver (from its centre)': SALVER_PLACES,
    'start places mh_point (x, y, tilt)': STARTS, 'stains': STAIN_SPOTS, 'rag at rest': RAG_REST,
}
