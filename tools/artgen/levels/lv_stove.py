"""Stove level (kitchen): ten kitchen things go from the dresser onto the stove, its shelf and
its rail; then two pots roll in on carriers and go onto the hob."""
from lkit import *
from layout import Placed, U
import rooms
import kitchenware as kw

FOLDER = 'stove'
ITEM, BASE = 260, 250  # every thing is drawn in a 260 x 260 box, standing on user y 250
HOOK_UY = 45           # where a hanging thing's hook hole is, in its box

# The background covers every screen shape (4:3 to 20:9), centred on the world origin.
BW, BH = 2440, 1460  # a little over the 4:3 height and the 20:9 width, so no edge row shows the sky


def bx(x):
    return BW / 2 + x * U


def by(y):
    return BH / 2 - y * U


FLOOR_Y = -0.45   # where the wall meets the floor
SHELF_Y = 0.5     # top of the wall shelf over the stove
RAIL_Y = -0.08    # the stove's front rail (the oven door's handle)
HOB_Y = 0.0
RINGS = (-1.0, -0.6, -0.2, 0.2)
DRESSER = (0.5, 1.76)              # x span
DRESSER_TIERS = (0.42, 0.0)        # tops of its shelf and its worktop
DRESSER_COLUMNS = (0.72, 1.12, 1.52)
THING_FLOOR = -0.72                # where things stand on the floor in front

SW, SH = 880, 440
STOVE = Placed(SW, SH, -0.4, -0.2)

CW, CH = 260, 120
IRON_RING = '#4A3B33'
CARRIER_TOP_UY, CARRIER_BOTTOM_UY = 30, 118

# The ten things, each with its place: on a hob ring, on the shelf or hanging from the rail.
THINGS = [
    ('kettle', 'hob', RINGS[3]),
    ('frying_pan', 'hob', RINGS[0]),
    ('mug_red', 'shelf', -1.0),
    ('teapot', 'shelf', -0.6),
    ('mug_blue', 'shelf', -0.2),
    ('salt', 'shelf', 0.2),
    ('ladle', 'rail', -1.0),
    ('spatula', 'rail', -0.6),
    ('oven_mitt', 'rail', -0.2),
    ('lid', 'rail', 0.2),
]
POTS = [('pot_big', RINGS[1]), ('pot_small', RINGS[2])]
PAN_BODY_X = 35  # the frying pan's body is drawn right of its box's centre; its handle sticks out left


def centre_over(surface_y):
    """World y of a thing's centre when it stands on surface_y."""
    return round(surface_y + (BASE - ITEM / 2) / U, 3)


def place_of(kind, x, name=''):
    if kind == 'rail':
        return (x, round(RAIL_Y - (ITEM / 2 - HOOK_UY) / U, 3))
    dx = -PAN_BODY_X / U if name == 'frying_pan' else 0
    return (round(x + dx, 3), centre_over(SHELF_Y if kind == 'shelf' else HOB_Y))


PLACES = {n: place_of(k, x, n) for n, k, x in THINGS}
POT_PLACES = {n: place_of('hob', x) for n, x in POTS}
# Start places (centre x, centre y, tilt in degrees): the dresser's shelf, its worktop and the
# floor in front of it; the last one, on the floor left of the stove, is the last thing's own.
STARTS = ([(x, centre_over(DRESSER_TIERS[0]), t) for x, t in zip(DRESSER_COLUMNS, (6, -8, 5))]
          + [(x, centre_over(DRESSER_TIERS[1]), t) for x, t in zip(DRESSER_COLUMNS, (-6, 8, -5))]
          + [(x - 0.02, centre_over(THING_FLOOR), t) for x, t in zip(DRESSER_COLUMNS, (10, -9, 7))]
          + [(-1.48, centre_over(THING_FLOOR), -6)])
CARRIER_IN = (0.75, 1.35)
CARRIER_Y = round(-0.74 + (CARRIER_BOTTOM_UY - CH / 2) / U, 3)
POT_ON_CARRIER = round((CH / 2 - CARRIER_TOP_UY) / U + (BASE - ITEM / 2) / U, 3)  # local y


def shape_of(name):
    """The collision box (centre x, centre y, width, height) of a thing, relative to its centre."""
    x0, y0, x1, y1 = kw.BOUNDS[name]
    return (round((x0 + x1) / 2 / U, 3), round(-((BASE - ITEM / 2) + (y0 + y1) / 2) / U, 3),
            round((x1 - x0) / U, 3), round((y1 - y0) / U, 3))


def background(p):
    rooms.wall(p, 'kitchen', int(by(FLOOR_Y)), BW, BH)
    # tiles behind the stove
    x0, x1 = bx(-1.3), bx(0.5)
    p.rect(x0, by(0.42), x1 - x0, by(-0.05) - by(0.42), '#FFFFFF', rx=0, sw=0, op=0.75)
    for x in range(int(x0), int(x1) + 1, 90):
        p.line(x, by(0.42), x, by(-0.05), '#E6D3A8', sw=4)
    for y in range(int(by(0.42)), int(by(-0.05)) + 1, 90):
        p.line(x0, y, x1, y, '#E6D3A8', sw=4)
    p.rect(x0, by(0.42), x1 - x0, by(-0.05) - by(0.42), 'none', rx=0, sw=5)
    # the wall shelf over the stove
    sx0, sx1 = bx(-1.22), bx(0.42)
    p.rect(sx0, by(SHELF_Y), sx1 - sx0, 24, p.g('#C9803F'), rx=8)
    for x in (sx0 + 60, sx1 - 76):
        p.path('M%s,%s L%s,%s L%s,%s Z' % (f(x), f(by(SHELF_Y) + 24), f(x + 16), f(by(SHELF_Y) + 24), f(x + 16),
                                           f(by(SHELF_Y) + 74)), p.g('#A96D3A'), sw=5)
    p.line(sx0 + 20, by(SHELF_Y) + 8, sx0 + 300, by(SHELF_Y) + 8, '#FFFFFF', sw=4, op=0.4)
    _dresser(p)
    rooms.window(p, bx(-1.72), by(0.95), 190, 230, curtains='#FF8FB1')
    rooms.clock(p, bx(-1.5), by(0.18), 56, rim='#6EC6F0')
    rooms.garland_pennants(p, bx(-0.95), bx(0.3), by(1.0), 26, 6)
    rooms.plant(p, bx(1.9), by(FLOOR_Y) + 40, 1.1, '#7CC96B')
    p.sparkle(bx(0.5), by(0.75), 22)


def _dresser(p):
    wood, light = '#E8A15A', '#F5BE7A'
    x0, x1 = bx(DRESSER[0]), bx(DRESSER[1])
    top, shelf, work, feet = by(0.92), by(DRESSER_TIERS[0]), by(DRESSER_TIERS[1]), by(-0.58)
    p.shadow((x0 + x1) / 2, feet + 6, (x1 - x0) / 2, 14)
    # the hutch: back panel, sides, crown and shelf
    p.rect(x0 + 20, top, x1 - x0 - 40, work - top, p.g('#FFF4D6', 0.05, 0.08), rx=0)
    for x in (x0, x1 - 28):
        p.rect(x, top, 28, work - top, p.g(wood), rx=8)
    p.path('M%s,%s Q%s,%s %s,%s Z' % (f(x0 - 14), f(top + 20), f((x0 + x1) / 2), f(top - 70), f(x1 + 14), f(top + 20)),
           p.g(wood))
    p.rect(x0 - 14, top, x1 - x0 + 28, 30, p.g(light), rx=10)
    p.circle((x0 + x1) / 2, top - 20, 16, p.g('#FFD23F'), sw=5)
    p.rect(x0, shelf, x1 - x0, 22, p.g(wood), rx=8)
    for k in range(3):
        cx = bx(DRESSER_COLUMNS[k])
        p.path(heart_d(cx, top + 70, 16), '#FF8FB1', sw=0, op=0.5)
    # the cupboard under the worktop
    p.rect(x0, work, x1 - x0, feet - work, p.g(wood, 0.15, 0.1), rx=12)
    mid = (x0 + x1) / 2
    for dx0, dx1 in ((x0 + 20, mid - 8), (mid + 8, x1 - 20)):
        p.rect(dx0, work + 44, dx1 - dx0, feet - work - 64, p.g(light, 0.15, 0.1), rx=12)
    for x in (mid - 30, mid + 18):
        p.rect(x, work + 110, 12, 44, p.g('#FFD23F'), rx=6, sw=4)
    p.rect(x0 - 16, work - 6, x1 - x0 + 32, 30, p.g('#C9803F'), rx=10)
    p.line(x0, work + 4, x0 + 280, work + 4, '#FFFFFF', sw=4, op=0.4)
    for x in (x0 + 20, x1 - 60):
        p.rect(x, feet, 40, 20, p.g('#A96D3A'), rx=6, sw=5)


def stove(p):
    """A cream enamel stove with red knobs, like the one in the house."""
    ux = lambda x: SW / 2 + (x - STOVE.x) * U
    uy = lambda y: SH / 2 - (y - STOVE.y) * U
    red, cream = '#E8553D', '#FCEBD0'
    hob, rail = uy(HOB_Y), uy(RAIL_Y)
    p.shadow(SW / 2, SH - 6, SW / 2 - 20, 10)
    # back panel with its knobs and a timer
    p.rect(40, 6, SW - 80, hob - 10, p.g(cream, 0.2, 0.08), rx=22)
    for x in RINGS:
        cx = ux(x)
        p.circle(cx, 52, 24, p.g(red))
        p.line(cx, 52, cx, 34, '#FFFFFF', sw=6)
    p.circle(SW / 2, 50, 30, p.g('#FFD23F'))
    p.circle(SW / 2, 50, 20, '#FFF8EA', sw=4)
    p.stroke_path('M%s,50 L%s,38' % (f(SW / 2), f(SW / 2)), OL, sw=5)
    # body, hob and rings
    p.rect(8, hob - 8, SW - 16, SH - 20 - hob + 8, p.g(cream, 0.15, 0.12), rx=26)
    p.rect(8, hob - 16, SW - 16, 32, p.g('#AEB6BD', 0.2, 0.1), rx=12)
    for x in RINGS:
        cx = ux(x)
        p.ellipse(cx, hob, 80, 12, p.g(IRON_RING), sw=5)
        p.ellipse(cx, hob, 52, 7, '#7A6A60', sw=0)
    p.rect(8, hob + 18, SW - 16, 16, red, rx=0, sw=0, op=0.85)
    # oven door with its window and the rail over it
    p.rect(70, rail + 26, SW - 140, SH - 60 - rail - 26, p.g('#FFF8EA', 0.1, 0.06), rx=20)
    wx0, wy0 = 160, rail + 70
    p.rect(wx0, wy0, SW - 2 * wx0, 130, p.g('#5B4A40', 0.1, 0.1), rx=18)
    p.ellipse(SW / 2, wy0 + 80, 220, 40, p.glow('#FFB347', 0.8), sw=0)
    p.streak(wx0 + 80, wy0 + 40, 90, 14, 0.35)
    for x in (40, SW - 70):
        p.rect(x, rail - 12, 30, 26, p.g('#9AA0A6'), rx=8, sw=5)
    p.rect(40, rail - 8, SW - 80, 18, p.g('#C9D6E0', 0.3, 0.1), rx=9)
    for x in (40, SW - 100):
        p.rect(x, SH - 24, 60, 22, p.g('#5B4A40'), rx=6, sw=5)
    p.streak(40, hob + 90, 70, 12, 0.5, -60)
    p.sparkle(SW - 40, hob + 60, 20)


def carrier(p):
    wood = '#C9803F'
    p.shadow(CW / 2, CARRIER_BOTTOM_UY - 4, CW / 2 - 20, 6)
    p.rect(10, CARRIER_TOP_UY, CW - 20, 30, p.g(wood), rx=10)
    p.line(24, CARRIER_TOP_UY + 10, 120, CARRIER_TOP_UY + 10, '#FFFFFF', sw=4, op=0.4)
    p.rect(30, CARRIER_TOP_UY + 30, CW - 60, 20, p.g('#A96D3A'), rx=6, sw=5)
    for x in (64, CW - 64):
        p.circle(x, CARRIER_BOTTOM_UY - 28, 26, p.g('#6EC6F0'))
        p.circle(x, CARRIER_BOTTOM_UY - 28, 9, '#FFF4D6', sw=4)


def _thing(fn):
    def draw(p):
        p.group('translate(%d,%d)' % (ITEM // 2, BASE))
        fn(p)
        p.end()
    return draw


ART = {'background': (BW, BH, background, False),
       'stove': (SW, SH, stove, False),
       'carrier': (CW, CH, carrier, False)}
for n, _, _ in THINGS:
    ART[n] = (ITEM, ITEM, _thing(getattr(kw, n)), True)
for n, _ in POTS:
    ART[n] = (ITEM, ITEM, _thing(getattr(kw, n)), True)

_names = [t[0] for t in THINGS]
SHEET = {
    'start': [('background', 0, 0), ('stove', STOVE.x, STOVE.y)]
    + [(n, STARTS[i][0], STARTS[i][1], 1, STARTS[i][2]) for i, n in enumerate(_names)],
    'end': [('background', 0, 0), ('stove', STOVE.x, STOVE.y)]
    + [('carrier', x, CARRIER_Y) for x in CARRIER_IN]
    + [(n, PLACES[n][0], PLACES[n][1]) for n in _names]
    + [(n, POT_PLACES[n][0], POT_PLACES[n][1]) for n, _ in POTS],
}

NOTES = {
    'stove': (STOVE.x, STOVE.y),
    'places (thing centres)': PLACES, 'pot places': POT_PLACES,
    'start places mh_point (x, y, tilt)': STARTS,
    'carriers in at x, y': (CARRIER_IN, CARRIER_Y), 'pot on its carrier (local y)': POT_ON_CARRIER,
}
