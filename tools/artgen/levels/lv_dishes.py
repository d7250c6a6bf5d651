"""Dishes level (kitchen): plates are scrubbed in the sink, rinsed under the tap and handed to a
friendly arm; then the clean dishes go from a panel to their places in the dish cabinet.

The two stage backgrounds are 2600 x 1460, centred, and bleed out to the widest view; the sink
with its tap and a stretch of the worktop, and the dish cabinet, are pieces of their own over
them, for the house's tile."""
import math

from lkit import *
from pieces import piece
import rooms

FOLDER = 'dishes'
BW, BH = 2600, 1460                # stage backgrounds, centred on the screen


def X(x):
    return BW / 2 + x * 540


def Y(y):
    return BH / 2 - y * 540


# world layout of the washing stage (16:9 reference, y up)
WORKTOP_Y = 0.42                   # the back edge of the worktop; wall above
FRONT_Y = -0.72                    # the worktop's front edge; cabinet doors below
SINK = (-0.1, -0.14, 1.66, 1.04)   # centre x, centre y, width, height of the basin
PLATE_AT = (-0.1, -0.12)           # a plate's rest in the sink
SPOUT = (-0.1, 0.5)                # the mouth of the faucet, over the plate
TAP_HUB = (0.36, 0.34)             # the tap lever turns about this point
SPONGE_AT = (1.35, -0.15)
ARM_X = -1.3

# the placing stage
CAB = (-1.02, 0.86, 0.84, -0.56)   # the dish cabinet: left, top, right, bottom (world)
SHELF_TOP_Y = 0.28                 # top face of the upper shelf
SHELF_MID_Y = -0.38                # top face of the lower shelf
PLATE_PLACES = [(-0.78, -0.12), (-0.46, -0.12), (-0.14, -0.12)]
CUP_PLACES = [(-0.72, 0.44), (-0.36, 0.44)]
BOWL_PLACES = [(0.4, 0.39), (0.4, 0.5)]
SPOON_AT, FORK_AT = (0.3, -0.1), (0.5, -0.1)
POT_AT = (0.4, -0.28)

DISH = 280                         # every clean dish is drawn in a 280 x 280 box around its centre
PLATE = 500                        # a dirty plate's canvas; the plate is a circle of radius 232
PLATE_R = 232

STEEL = '#B9C7D3'
WOOD = '#E8A15A'


# ---- the washing stage -----------------------------------------------------------------

def wash_background(p):
    x0, x1 = -p.bleed[0], BW + p.bleed[0]
    # tiled wall
    p.rect(x0, 0, x1 - x0, Y(WORKTOP_Y), p.g('#CFEFF5', 0.3, 0.05), rx=0, sw=0)
    t = 108
    for j, y in enumerate(range(int(Y(WORKTOP_Y)) - t, -t, -t)):
        for x in range(rooms.pattern_start(-20, t, x0 - t), x1, t):
            if ((x + 20) // t + j) % 2 == 0:
                p.rect(x + 4, y + 4, t - 8, t - 8, '#FFFFFF', rx=14, sw=0, op=0.55)
    p.line(x0, Y(WORKTOP_Y), x1, Y(WORKTOP_Y), OL, sw=6)
    # a window with the sun, on the right
    rooms.window(p, X(0.86), Y(1.02), 380, 250, curtains='#FF8FB1')
    # a little shelf with jars on the left, under the return button's corner
    p.rect(X(-1.78), Y(0.62), X(-1.02) - X(-1.78), 26, p.g('#C9803F'), rx=10)
    for k, (jx, col) in enumerate(((-1.66, '#E8553D'), (-1.46, '#FFD23F'), (-1.26, '#7CC96B'))):
        cx = X(jx)
        p.rect(cx - 40, Y(0.62) - 104, 80, 104, p.g('#EAF6FB', 0.3, 0.1), rx=18)
        p.rect(cx - 30, Y(0.62) - 70, 60, 62, p.g(col), rx=10, sw=4)
        p.rect(cx - 46, Y(0.62) - 124, 92, 28, p.g(darken(col, 0.1)), rx=10)
    rooms.plant(p, X(-1.18) + 70, Y(0.62), 0.8, '#6EC6F0')
    _worktop(p)
    # the sponge's soap dish and a soap bottle on the worktop
    dx, dy = X(SPONGE_AT[0]), Y(SPONGE_AT[1] - 0.12)
    p.ellipse(dx, dy, 170, 52, p.g('#6EC6F0', 0.3, 0.1))
    p.ellipse(dx, dy - 8, 136, 32, p.g('#A9DDF5', 0.2, 0.05), sw=4)
    cx, cy = X(1.5), Y(0.42)
    p.rect(cx - 52, cy - 190, 104, 190, p.gh('#7CC96B', 0.3, 0.1), rx=30)
    p.rect(cx - 16, cy - 236, 32, 54, p.g('#FFFFFF'), rx=8, sw=5)
    p.rect(cx - 40, cy - 244, 48, 18, p.g('#FFFFFF'), rx=8, sw=5)
    p.circle(cx, cy - 100, 30, '#FFFFFF', sw=4)
    p.circle(cx - 8, cy - 108, 12, '#A9DDF5', sw=0)
    p.shine(cx - 24, cy - 140, 10, 30, 0.8)


def _worktop(p):
    """The worktop, seen from a little above, and the cabinet doors below it."""
    x0, x1 = -p.bleed[0] - 10, BW + p.bleed[0] + 10
    p.rect(x0, Y(WORKTOP_Y), x1 - x0, Y(FRONT_Y) - Y(WORKTOP_Y), p.g('#F5C08A', 0.25, 0.06), rx=0)
    for x in range(rooms.pattern_start(60, 230, x0 - 60), x1, 230):
        p.line(x, Y(WORKTOP_Y) + 14, x + 60, Y(WORKTOP_Y) + 14, '#FFFFFF', sw=6, op=0.35)
    p.rect(x0, Y(FRONT_Y), x1 - x0, 60, p.g('#E8A15A', 0.15, 0.12), rx=0)
    # cabinet doors below
    p.rect(x0, Y(FRONT_Y) + 60, x1 - x0, BH - Y(FRONT_Y), p.g('#7CC96B', 0.2, 0.12), rx=0)
    for x in range(rooms.pattern_start(40, 420, x0 - 390), x1, 420):
        p.rect(x, Y(FRONT_Y) + 84, 390, BH, p.g('#8ED37C', 0.2, 0.08), rx=22, sw=5)
        p.rect(x + 170, Y(FRONT_Y) + 120, 50, 16, p.g('#FFD23F'), rx=8, sw=4)


def _sink(p):
    """The sink and its tap (the tap's lever is a picture of its own)."""
    sx, sy, sw_, sh = SINK
    p.rect(X(sx) - sw_ * 270 - 26, Y(sy) - sh * 270 - 26, sw_ * 540 + 52, sh * 540 + 52, p.g('#DDE6EE', 0.3, 0.08), rx=70)
    p.rect(X(sx) - sw_ * 270, Y(sy) - sh * 270, sw_ * 540, sh * 540, p.grad(['#8FA3B3', '#A9BAC8', '#C6D3DE']), rx=56, sw=6)
    p.ellipse(X(sx), Y(sy) + sh * 230, sw_ * 200, 40, '#7E92A3', sw=0, op=0.5)
    p.circle(X(sx) + sw_ * 190, Y(sy) + sh * 190, 26, p.g('#6F8494'), sw=5)
    p.circle(X(sx) + sw_ * 190, Y(sy) + sh * 190, 9, '#4A5C6B', sw=0)
    p.streak(X(sx) - sw_ * 200, Y(sy) - sh * 150, 160, 16, 0.45)
    # the faucet: base behind the sink, neck up and over to the spout above the plate
    bx, by = X(TAP_HUB[0]), Y(TAP_HUB[1])
    p.ellipse(bx, by + 56, 70, 26, p.g('#9FB1BF'), sw=6)
    p.rect(bx - 30, by - 20, 60, 76, p.gh(STEEL, 0.3, 0.1), rx=16)
    mx, my = X(SPOUT[0]), Y(SPOUT[1])
    neck = 'M%s,%s L%s,%s Q%s,%s %s,%s Q%s,%s %s,%s L%s,%s' % (
        f(bx), f(by - 10), f(bx), f(Y(0.8)), f(bx), f(Y(0.98)), f((bx + mx) / 2), f(Y(0.98)),
        f(mx), f(Y(0.98)), f(mx), f(Y(0.8)), f(mx), f(my))
    p.stroke_path(neck, OL, sw=58)
    p.stroke_path(neck, '#C9D6E0', sw=44)
    p.stroke_path(neck, '#FFFFFF', sw=10, op=0.55)
    p.rect(mx - 34, my - 24, 68, 34, p.g('#9FB1BF'), rx=12, sw=6)
    p.circle(bx, by, 30, p.g('#9FB1BF'), sw=6)


def tap(p):
    """The lever of the tap (canvas 400 x 200), turning about the canvas centre: closed it
    points to the right."""
    cx, cy = 200, 100
    p.rect(cx, cy - 20, 130, 40, p.g('#C9D6E0', 0.3, 0.1), rx=20)
    p.circle(cx + 140, cy, 36, p.g('#E8553D', 0.3, 0.12))
    p.circle(cx + 128, cy - 13, 10, '#FFFFFF', sw=0, op=0.8)
    p.circle(cx, cy, 42, p.g('#9FB1BF', 0.3, 0.12))
    p.circle(cx, cy, 15, p.g('#6EC6F0'), sw=4)


def water(k, layer):
    """Frame k of the running water: layer 0 the stream, layer 1 the splash on the plate."""
    def draw(p):
        if layer == 0:
            w = 120
            cx = w / 2
            wob = 5 * math.sin(k * math.pi / 2)
            d = 'M%s,4 L%s,4 Q%s,200 %s,360 L%s,360 Q%s,200 %s,4 Z' % (
                f(cx - 26), f(cx + 26), f(cx + 30 + wob), f(cx + 22), f(cx - 22), f(cx - 30 - wob), f(cx - 26))
            p.path(d, p.grad(['#BFEFFF', '#7FD3F7', '#5CC4F2']), sw=5, stroke='#3F9ED1', op=0.92)
            for j in range(3):
                y = 40 + ((k * 30 + j * 110) % 320)
                p.line(cx - 8, y, cx - 8, y + 46, '#FFFFFF', sw=8, op=0.8)
            p.line(cx + 10, 20 + (k * 45) % 200, cx + 10, 60 + (k * 45) % 200, '#FFFFFF', sw=5, op=0.6)
        else:
            cx, cy = 210, 150
            ph = k * math.pi / 2
            p.ellipse(cx, cy, 120 + 10 * math.sin(ph), 44 + 4 * math.sin(ph), '#9FE3FA', sw=5, stroke='#3F9ED1', op=0.75)
            p.ellipse(cx, cy, 70, 24, '#DDF6FF', sw=0, op=0.85)
            for j in range(7):
                a = math.radians(-170 + j * 26 + k * 6)
                r = 120 + 26 * ((j + k) % 3)
                x, y = cx + r * math.cos(a), cy + r * 0.55 * math.sin(a) - 30
                p.circle(x, y, 11 - (j + k) % 3 * 2, '#7FD3F7', sw=4, stroke='#3F9ED1')
                p.circle(x - 3, y - 3, 3, '#FFFFFF', sw=0)
    return draw


PLATE_LOOKS = [  # rim colour, pattern
    ('#6EC6F0', 'dots'), ('#E8553D', 'stripes'), ('#FFD23F', 'flowers'), ('#7CC96B', 'leaves'),
    ('#FF8FB1', 'hearts'), ('#F59A3B', 'stars'), ('#A77FE0', 'dots'), ('#3FBFA8', 'stripes'),
    ('#5B8FD6', 'flowers'),
]


def _rim_pattern(p, c, r, col, pattern, n=12):
    for i in range(n):
        a = math.radians(i * 360 / n)
        x, y = c + r * math.cos(a), c + r * math.sin(a)
        if pattern == 'dots':
            p.circle(x, y, 11, '#FFFFFF', sw=0, op=0.9)
        elif pattern == 'stripes':
            x2, y2 = c + (r + 22) * math.cos(a), c + (r + 22) * math.sin(a)
            x1, y1 = c + (r - 22) * math.cos(a), c + (r - 22) * math.sin(a)
            p.line(x1, y1, x2, y2, '#FFFFFF', sw=9, op=0.85)
        elif pattern == 'flowers':
            if i % 2 == 0:
                flower(p, x, y, 17, '#FFFFFF', darken(col, 0.25), sw=0)
        elif pattern == 'leaves':
            p.ellipse(x, y, 16, 8, '#FFFFFF', sw=0, op=0.85, extra='transform="rotate(%d %s %s)"' % (i * 30 + 90, f(x), f(y)))
        elif pattern == 'hearts':
            if i % 2 == 0:
                p.path(heart_d(x, y, 13), '#FFFFFF', sw=0, op=0.9)
        elif pattern == 'stars':
            if i % 2 == 0:
                p.poly(star5(x, y, 15), '#FFFFFF', sw=0, op=0.9)


def plate(col, pattern, size=PLATE, r=PLATE_R, sw=7):
    """A round plate seen from above: coloured rim with a pattern, cream well, a shine."""
    def draw(p):
        c = size / 2
        p.circle(c + r * 0.03, c + r * 0.05, r, '#3A2418', sw=0, op=0.18)
        p.circle(c, c, r, p.g(col, 0.3, 0.12), sw=sw)
        _rim_pattern(p, c, r * 0.82, col, pattern, 12 if size == PLATE else 8)
        p.circle(c, c, r * 0.64, p.grad(['#FFFFFF', '#FFF8EA', '#F3E7D2']), sw=sw * 0.7)
        p.circle(c, c, r * 0.5, 'none', sw=3, stroke=darken('#F3E7D2', 0.12), op=0.7)
        p.shine(c - r * 0.45, c - r * 0.5, r * 0.22, r * 0.08, 0.9)
    return draw


def _grey_film(p, blobs, op=0.42):
    for (x, y, rx, ry) in blobs:
        p.ellipse(x, y, rx, ry, '#8C8577', sw=0, op=op)


def _smear(p, d, col, op=0.95):
    p.path(d, col, sw=5, stroke=darken(col, 0.35), op=op)


# layer 0: a greyish film over the whole plate with a big smear of food across it
def mud0(kind):
    def draw(p):
        c = PLATE / 2
        p.circle(c, c, PLATE_R - 4, '#8C8577', sw=0, op=0.22)
        p.group('translate(%d,%d) scale(1.45) translate(%d,%d)' % (c, c, -c, -c))
        if kind == 'ketchup':
            _grey_film(p, [(c - 40, c + 30, 120, 80), (c + 60, c - 50, 70, 50)])
            _smear(p, 'M%d,%d q60,-70 140,-30 q50,40 10,80 q-40,30 -90,0 q-40,40 -80,0 q-30,-30 20,-50 z' % (c - 110, c + 10), '#E8553D')
            p.circle(c + 70, c + 70, 18, '#E8553D', sw=4, stroke='#9C2C1C')
            p.circle(c - 90, c - 70, 12, '#E8553D', sw=4, stroke='#9C2C1C')
        elif kind == 'chocolate':
            _grey_film(p, [(c + 30, c + 40, 110, 70), (c - 70, c - 60, 60, 44)])
            _smear(p, 'M%d,%d q40,-60 120,-40 q70,20 40,80 q-20,50 -80,40 q-60,-10 -80,-80 z' % (c - 80, c - 10), '#7A4A2A')
            _smear(p, 'M%d,%d q30,-20 60,0 q10,30 -30,30 q-40,0 -30,-30 z' % (c + 70, c - 100), '#7A4A2A')
        elif kind == 'soup':
            _grey_film(p, [(c, c, 130, 120)], 0.3)
            p.circle(c, c, 100, 'none', sw=22, stroke='#F59A3B', op=0.8)
            _smear(p, 'M%d,%d q50,-30 90,10 q-10,40 -60,40 q-40,-10 -30,-50 z' % (c - 60, c + 40), '#F5B43B')
            p.circle(c + 40, c - 40, 14, '#7CC96B', sw=4, stroke='#3E7A30')
        else:  # egg yolk
            _grey_film(p, [(c - 30, c - 30, 100, 80), (c + 70, c + 60, 60, 40)])
            _smear(p, 'M%d,%d q70,-50 130,0 q30,50 -20,90 q-60,30 -110,-20 q-30,-40 0,-70 z' % (c - 70, c - 30), '#FFD23F')
            p.ellipse(c - 10, c + 10, 40, 30, '#F5A623', sw=4, stroke='#B8741A')
        p.end()
    return draw


# layer 1: crumbs, peas, noodles or grey spots scattered over the well and the rim
def mud1(kind):
    def draw(p):
        c = PLATE / 2
        p.group('translate(%d,%d) scale(1.35) translate(%d,%d)' % (c, c, -c, -c))
        rnd = [(-120, -40), (-70, 90), (-20, -110), (40, 40), (100, -70), (130, 60), (-40, 20), (70, 120), (-130, 60), (10, 140)]
        if kind == 'crumbs':
            for i, (dx, dy) in enumerate(rnd):
                s = 10 + (i % 3) * 5
                p.poly([(c + dx - s, c + dy), (c + dx, c + dy - s), (c + dx + s, c + dy + 2), (c + dx + 2, c + dy + s)], '#C9803F', sw=3)
        elif kind == 'peas':
            for i, (dx, dy) in enumerate(rnd[:7]):
                p.circle(c + dx, c + dy, 15, '#7CC96B', sw=4, stroke='#3E7A30')
            for (dx, dy) in rnd[7:]:
                p.rect(c + dx - 10, c + dy - 8, 20, 16, '#FFD23F', rx=6, sw=3)
        elif kind == 'noodles':
            for (dx, dy) in ((-50, -70), (20, 20), (-40, 80), (60, -110), (40, 120), (-70, 10)):
                p.stroke_path('M%d,%d q25,-25 50,0 q25,25 50,0' % (c + dx - 50, c + dy), '#F5C542', sw=10)
        else:  # grey spots and grease drops
            for i, (dx, dy) in enumerate(rnd):
                p.ellipse(c + dx, c + dy, 26 - (i % 3) * 6, 18 - (i % 3) * 4, '#7D766A', sw=0, op=0.55)
            p.ellipse(c + 20, c - 20, 60, 30, '#A39A84', sw=0, op=0.4)
        p.end()
    return draw


MUD0 = ['ketchup', 'chocolate', 'soup', 'yolk']
MUD1 = ['crumbs', 'peas', 'noodles', 'spots']


def bubble(k):
    def draw(p):
        spots = [[(70, 70, 44), (30, 40, 20), (112, 104, 16)],
                 [(66, 76, 36), (104, 46, 26), (30, 100, 18)],
                 [(70, 64, 30), (40, 100, 26), (104, 96, 22), (96, 30, 14)]][k]
        for (x, y, r) in spots:
            p.circle(x, y, r, p.glow('#FFFFFF', 0.55, 40), sw=4, stroke='#8FD3F0')
            p.path('M%s,%s A%s,%s 0 0 1 %s,%s' % (f(x - r * 0.7), f(y - r * 0.1), f(r * 0.7), f(r * 0.7), f(x), f(y - r * 0.7)),
                   sw=4, stroke='#FF9FD0', op=0.7)
            p.circle(x - r * 0.35, y - r * 0.4, max(3, r * 0.18), '#FFFFFF', sw=0)
    return draw


def sponge(p):
    """A cheerful kitchen sponge: green scrub top, yellow body, big eyes."""
    p.shadow(130, 180, 100, 12)
    p.rect(26, 40, 208, 44, p.g('#5FA84F', 0.25, 0.1), rx=18)
    for x in range(46, 220, 26):
        p.line(x, 50, x + 12, 74, '#3E7A30', sw=4, op=0.6)
    p.rect(20, 74, 220, 100, p.g('#FFD23F', 0.3, 0.12), rx=26)
    for (x, y, r) in ((60, 150, 9), (200, 148, 7), (178, 96, 6), (40, 100, 6), (110, 160, 5)):
        p.circle(x, y, r, '#E8B21E', sw=0, op=0.8)
    for ex in (98, 162):
        p.ellipse(ex, 114, 20, 23, '#FFFFFF', sw=5)
        p.circle(ex + 3, 118, 11, OL, sw=0)
        p.circle(ex + 7, 113, 4, '#FFFFFF', sw=0)
    p.path('M112,146 Q130,162 148,146', sw=5)
    p.ellipse(74, 140, 12, 7, '#FF8FB1', sw=0, op=0.7)
    p.ellipse(186, 140, 12, 7, '#FF8FB1', sw=0, op=0.7)


def shine(p):
    """Sparkles over a rinsed plate."""
    c = 300
    p.circle(c, c, 250, p.glow('#FFFFFF', 0.45, 70), sw=0)
    for (x, y, s) in ((c - 150, c - 140, 44), (c + 160, c - 90, 34), (c + 110, c + 150, 40),
                      (c - 170, c + 110, 28), (c + 10, c - 210, 26), (c + 220, c + 30, 22)):
        p.sparkle(x, y, s)


ARM_W, ARM_H = 340, 440
ARM_TRAY_UY = 46                   # the tray's middle, where the plate is held
ARM_FACE_UY = 330


def arm_hand(p):
    """The arm's head: a padded tray with two round fingers to hold the plate, a neck and a
    round friendly face below it, so the face still shows under the plate it carries."""
    fy = ARM_FACE_UY
    p.rect(150, 60, 40, fy - 60, p.gh('#9FB1BF', 0.3, 0.12), rx=16)
    p.rect(20, ARM_TRAY_UY - 22, 300, 48, p.g('#FFD23F', 0.3, 0.12), rx=24)
    p.rect(6, 4, 46, 80, p.g('#F59A3B', 0.25, 0.12), rx=22)
    p.rect(288, 4, 46, 80, p.g('#F59A3B', 0.25, 0.12), rx=22)
    p.circle(170, fy, 88, p.g('#6EC6F0', 0.3, 0.12))
    for ex in (138, 202):
        p.ellipse(ex, fy - 10, 22, 26, '#FFFFFF', sw=5)
        p.circle(ex + 3, fy - 4, 12, OL, sw=0)
        p.circle(ex + 8, fy - 10, 4, '#FFFFFF', sw=0)
    p.path('M146,%d Q170,%d 194,%d' % (fy + 34, fy + 54, fy + 34), sw=6)
    p.ellipse(112, fy + 26, 13, 8, '#FF8FB1', sw=0, op=0.7)
    p.ellipse(228, fy + 26, 13, 8, '#FF8FB1', sw=0, op=0.7)
    p.shine(130, fy - 60, 26, 10, 0.8)


def arm_pole(p):
    p.rect(48, 0, 64, 700, p.gh('#9FB1BF', 0.3, 0.12), rx=20)
    for y in (110, 280, 450, 620):
        p.rect(36, y, 88, 30, p.g('#F59A3B', 0.2, 0.12), rx=14)
    p.line(64, 20, 64, 680, '#FFFFFF', sw=6, op=0.5)


def curtain(p):
    p.rect(0, 0, 100, 100, '#000000', rx=0, sw=0)


# ---- the placing stage -------------------------------------------------------------------

def rack_background(p):
    x0, x1 = -p.bleed[0], BW + p.bleed[0]
    p.rect(x0, 0, x1 - x0, BH, p.g('#FFE39A', 0.25, 0.06), rx=0, sw=0)
    for j, y in enumerate(range(90, BH, 160)):
        for x in range(rooms.pattern_start(60 + (j % 2) * 110, 220, x0 - 16), x1 + 16, 220):
            p.poly([(x, y - 22), (x + 16, y), (x, y + 22), (x - 16, y)], '#FFF4D6', sw=0, op=0.5)
    # floor and skirting
    fy = Y(-0.62)
    p.rect(x0, fy, x1 - x0, BH - fy, p.g('#F5C08A', 0.12, 0.12), rx=0, sw=0)
    for j, y in enumerate(range(int(fy) + 4, BH, 110)):
        for x in range(rooms.pattern_start(0, 120, x0), x1, 120):
            if (x // 120 + j) % 2:
                p.rect(x, y, 120, min(110, BH - y), '#E8A15A', rx=0, sw=0, op=0.55)
    p.rect(x0, fy - 34, x1 - x0, 38, p.g('#FFF4D6', 0.1, 0.1), rx=0, sw=0)
    p.line(x0, fy - 34, x1, fy - 34, OL, sw=6)
    p.line(x0, fy + 4, x1, fy + 4, OL, sw=6)
    rooms.clock(p, X(-1.45), Y(0.18), 70)
    rooms.plant(p, X(-1.4), Y(-0.62) + 4, 1.2, '#E8553D')


def _cabinet(p):
    """The dish cabinet with its shelves, cup hooks and the plate rack's back rail."""
    l, t, r, b = CAB
    p.rect(X(l) - 30, Y(t) - 30, X(r) - X(l) + 60, Y(b) - Y(t) + 60, p.g('#C9803F', 0.2, 0.12), rx=30)
    p.rect(X(l), Y(t), X(r) - X(l), Y(b) - Y(t), p.g('#FFF4D6', 0.1, 0.08), rx=16, sw=6)
    p.rect(X(l) - 50, Y(t) - 70, X(r) - X(l) + 100, 44, p.g('#E8A15A', 0.2, 0.12), rx=18)
    for y in (SHELF_TOP_Y, SHELF_MID_Y):
        p.rect(X(l) - 6, Y(y), X(r) - X(l) + 12, 30, p.g(WOOD, 0.2, 0.12), rx=10)
        p.line(X(l) + 20, Y(y) + 8, X(r) - 20, Y(y) + 8, '#FFFFFF', sw=4, op=0.4)
    # cup hooks under the top
    p.rect(X(CUP_PLACES[0][0]) - 150, Y(0.7), X(CUP_PLACES[1][0]) - X(CUP_PLACES[0][0]) + 300, 20, p.g(WOOD), rx=8, sw=5)
    for (x, y) in CUP_PLACES:
        p.stroke_path('M%s,%s L%s,%s Q%s,%s %s,%s' % (f(X(x) + 40), f(Y(0.7) + 18), f(X(x) + 40), f(Y(0.62)),
                      f(X(x) + 40), f(Y(0.57)), f(X(x) + 62), f(Y(0.58))), '#9AA0A6', sw=9)
    # the plate rack's back rail
    p.rect(X(-0.98), Y(0.12), X(0.08) - X(-0.98), 18, p.g('#C9803F'), rx=8, sw=5)
    p.streak(X(l) + 80, Y(t) + 80, 120, 14, 0.4)


def rack_front(p):
    """The plate rack's front: wire bars in front of the standing plates (canvas 620 x 120)."""
    p.rect(10, 70, 600, 36, p.g('#C9803F', 0.2, 0.12), rx=14)
    for i in range(4):
        x = 30 + i * 173
        p.rect(x - 10, 0, 20, 90, p.g('#E8A15A', 0.2, 0.1), rx=8, sw=5)


def pot_front(p):
    """The cutlery pot (canvas 260 x 200); spoon and fork stand in it, behind its front."""
    p.path('M30,40 L230,40 L210,190 Q208,196 200,196 L60,196 Q52,196 50,190 Z', p.gh('#6EC6F0', 0.25, 0.12))
    p.rect(20, 24, 220, 30, p.g('#A9DDF5', 0.2, 0.1), rx=14)
    flower(p, 130, 120, 30, '#FFFFFF', '#FFD23F', sw=4)
    p.shine(70, 90, 10, 30, 0.7)


def panel(p):
    """The board on the screen's edge with its four cradles (canvas 300 x 1080)."""
    p.rect(20, 10, 260, 1060, p.g('#C9803F', 0.2, 0.12), rx=40)
    p.rect(40, 30, 220, 1020, p.g('#E8A15A', 0.2, 0.1), rx=30, sw=5)
    for k in range(4):
        cy = 540 - (0.62, 0.2, -0.22, -0.62)[k] * 540
        p.ellipse(150, cy + 80, 100, 22, p.g('#A96D3A'), sw=5)
        p.circle(150, cy, 96, '#FFF4D6', sw=4, op=0.55)
    for y in (80, 1000):
        p.circle(150, y, 14, p.g('#FFD23F'), sw=4)


def clean_plate(col, pattern):
    return plate(col, pattern, DISH, 120, 6)


def cup(col):
    def draw(p):
        c = DISH / 2
        p.path('M%d,%d q60,-6 70,50 q6,50 -58,60' % (c + 50, c - 50), sw=26)
        p.path('M%d,%d q60,-6 70,50 q6,50 -58,60' % (c + 50, c - 50), sw=12, stroke=lighten(col, 0.2))
        p.path('M%d,%d L%d,%d Q%d,%d %d,%d L%d,%d Q%d,%d %d,%d Z' % (
            c - 90, c - 80, c + 70, c - 80, c + 66, c + 60, c + 10, c + 80, c - 30, c + 80, c - 86, c + 60, c - 90, c - 80),
            p.gh(col, 0.3, 0.12))
        p.ellipse(c - 10, c - 80, 80, 18, p.g(darken(col, 0.15), 0.1, 0.1), sw=6)
        p.ellipse(c - 10, c - 10, 26, 26, '#FFFFFF', sw=0, op=0.85)
        p.circle(c - 10, c - 10, 12, lighten(col, 0.3), sw=0, op=0.9)
        p.shine(c - 60, c - 30, 10, 36, 0.8)
        p.sparkle(c + 70, c - 100, 20)
    return draw


def bowl(col):
    def draw(p):
        c = DISH / 2
        p.path('M%d,%d L%d,%d Q%d,%d %d,%d Q%d,%d %d,%d Z' % (
            c - 120, c - 30, c + 120, c - 30, c + 110, c + 60, c, c + 74, c - 110, c + 60, c - 120, c - 30),
            p.gh(col, 0.3, 0.12))
        p.rect(c - 44, c + 60, 88, 26, p.g(darken(col, 0.1)), rx=10, sw=5)
        p.ellipse(c, c - 30, 120, 24, p.g('#FFF8EA', 0.1, 0.08), sw=6)
        for dx in (-60, 0, 60):
            p.circle(c + dx, c + 20, 10, '#FFFFFF', sw=0, op=0.85)
        p.shine(c - 70, c + 4, 12, 26, 0.8)
        p.sparkle(c + 96, c - 70, 20)
    return draw


def spoon(p):
    c = DISH / 2
    p.rect(c - 12, c - 20, 24, 150, p.gh('#C9D6E0', 0.3, 0.12), rx=12)
    p.ellipse(c, c - 70, 44, 62, p.gh('#C9D6E0', 0.3, 0.12))
    p.ellipse(c - 4, c - 74, 26, 40, '#E8EEF3', sw=0)
    p.shine(c - 14, c - 90, 7, 20, 0.9)
    p.sparkle(c + 50, c - 110, 18)


def fork(p):
    c = DISH / 2
    p.rect(c - 12, c - 20, 24, 150, p.gh('#C9D6E0', 0.3, 0.12), rx=12)
    p.path('M%d,%d L%d,%d Q%d,%d %d,%d L%d,%d Z' % (c - 40, c - 130, c + 40, c - 130, c + 40, c - 20, c, c - 10, c - 40, c - 130),
           p.gh('#C9D6E0', 0.3, 0.12))
    for dx in (-14, 14):
        p.rect(c + dx - 5, c - 140, 10, 70, '#FFF4D6', rx=4, sw=0)
    p.shine(c - 26, c - 80, 6, 20, 0.9)
    p.sparkle(c + 56, c - 110, 18)


CLEAN = {
    'plate_blue': (clean_plate('#6EC6F0', 'dots'), 'plate'),
    'plate_red': (clean_plate('#E8553D', 'stripes'), 'plate'),
    'plate_yellow': (clean_plate('#FFD23F', 'flowers'), 'plate'),
    'cup_red': (cup('#E8553D'), 'cup'),
    'cup_green': (cup('#7CC96B'), 'cup'),
    'bowl_orange': (bowl('#F59A3B'), 'bowl'),
    'bowl_purple': (bowl('#A77FE0'), 'bowl'),
    'spoon': (spoon, 'spoon'),
    'fork': (fork, 'fork'),
}

# The sink from the tap's top to the canvas's foot, with the worktop and the three cabinet doors
# between the gaps left and right of it (user units of the background), and the dish cabinet.
SINK_PIECE, SINK_PIECE_AT = piece(BW, BH, (445, 168, 1724, BH), _worktop, _sink)
CABINET_PIECE, CABINET_PIECE_AT = piece(BW, BH, (694, 190, 1809, 1066), _cabinet)

ART = {
    'wash_background': (BW, BH, wash_background, False),
    'sink': SINK_PIECE,
    'dish_cabinet': CABINET_PIECE,
    'tap': (400, 200, tap, False),
    'sponge': (260, 200, sponge, False),
    'shine': (600, 600, shine, False),
    'arm_hand': (ARM_W, ARM_H, arm_hand, False),
    'arm_pole': (160, 700, arm_pole, False),
    'curtain': (100, 100, curtain, False),
    'rack_background': (BW, BH, rack_background, False),
    'rack_front': (620, 120, rack_front, False),
    'pot_front': (260, 200, pot_front, False),
    'panel': (300, 1080, panel, False),
}
for k in range(4):
    ART['water_stream_%d' % k] = (120, 364, water(k, 0), False)
    ART['water_splash_%d' % k] = (420, 260, water(k, 1), False)
for i, (col, pattern) in enumerate(PLATE_LOOKS):
    ART['plate_%d' % i] = (PLATE, PLATE, plate(col, pattern), False)
for kind in MUD0:
    ART['mud0_' + kind] = (PLATE, PLATE, mud0(kind), False)
for kind in MUD1:
    ART['mud1_' + kind] = (PLATE, PLATE, mud1(kind), False)
for k in range(3):
    ART['bubble_%d' % k] = (140, 140, bubble(k), False)
for name, (draw, _) in CLEAN.items():
    ART[name] = (DISH, DISH, draw, False)
for kind, draw in (('plate', clean_plate('#6EC6F0', 'dots')), ('cup', cup('#E8553D')), ('bowl', bowl('#F59A3B')),
                   ('spoon', spoon), ('fork', fork)):
    ART['ghost_' + kind] = (DISH, DISH, draw, 'only')

SHEET = {
    'washing': [('wash_background', 0, 0), ('sink',) + SINK_PIECE_AT, ('plate_2', PLATE_AT[0], PLATE_AT[1]),
                ('mud0_ketchup', PLATE_AT[0], PLATE_AT[1]), ('mud1_crumbs', PLATE_AT[0], PLATE_AT[1]),
                ('tap', TAP_HUB[0], TAP_HUB[1]), ('sponge', SPONGE_AT[0], SPONGE_AT[1]),
                ('arm_pole', ARM_X, -0.6), ('arm_hand', ARM_X, -0.05)],
    'rinsing': [('wash_background', 0, 0), ('sink',) + SINK_PIECE_AT, ('plate_4', PLATE_AT[0], PLATE_AT[1]),
                ('bubble_0', -0.3, 0.0), ('bubble_1', 0.05, -0.25), ('bubble_2', -0.2, -0.3),
                ('water_stream_1', SPOUT[0], 0.19), ('water_splash_1', PLATE_AT[0], PLATE_AT[1] + 0.05),
                ('tap', TAP_HUB[0], TAP_HUB[1], 1, 45), ('sponge', SPONGE_AT[0], SPONGE_AT[1])],
    'placing': [('rack_background', 0, 0), ('dish_cabinet',) + CABINET_PIECE_AT, ('panel', 1.36, 0)]
    + [(n, PLATE_PLACES[i][0], PLATE_PLACES[i][1]) for i, n in enumerate(['plate_blue', 'plate_red', 'plate_yellow'])]
    + [('rack_front', -0.46, -0.3), ('cup_red', CUP_PLACES[0][0], CUP_PLACES[0][1]), ('ghost_cup', CUP_PLACES[1][0], CUP_PLACES[1][1])]
    + [('bowl_orange', BOWL_PLACES[0][0], BOWL_PLACES[0][1]), ('spoon', SPOON_AT[0], SPOON_AT[1]),
       ('fork', FORK_AT[0], FORK_AT[1]), ('pot_front', POT_AT[0], POT_AT[1])]
    + [(n, 1.36, y, 0.6) for n, y in (('bowl_purple', 0.62), ('cup_green', 0.2), ('fork', -0.22), ('plate_red', -0.62))],
}

NOTES = {
    'plate rest (world)': PLATE_AT, 'spout': SPOUT, 'tap hub': TAP_HUB, 'sponge rest': SPONGE_AT,
    'plate places': PLATE_PLACES, 'cup places': CUP_PLACES, 'bowl places': BOWL_PLACES,
    'spoon, fork': (SPOON_AT, FORK_AT), 'pot front': POT_AT,
    'sink piece': SINK_PIECE_AT, 'cabinet piece': CABINET_PIECE_AT,
}
