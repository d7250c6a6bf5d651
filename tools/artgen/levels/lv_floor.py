"""Floor level (bedroom): stains and crumpled papers lie about the floor, and a friendly vacuum
cleaner takes them away. The background is wider and taller than 16:9 and bleeds further,
so it fills the view of wide phones and of 4:3 tablets too; the rug is a piece of its own over it, for the house's
tile."""
import math

from lkit import *
from layout import U
from pieces import piece
import dirt
import rooms
import wipes

FOLDER = 'floor'
BW, BH = wipes.WIDE_W, wipes.WIDE_H  # the whole view of wide phones and 4:3 tablets
ux, uy = wipes.ux, wipes.uy
WALL_Y = 0.5                        # the skirting board's foot
RUG = (-0.2, -0.14, 600, 250)       # world centre, user radii

STAINS = [('stain_juice', '#F59A3B', 11), ('stain_grape', '#A77FE0', 12), ('stain_mud_0', '#8C6A48', 13),
          ('stain_mud_1', '#7A5A3A', 14), ('stain_paint_blue', '#5B8FD6', 15), ('stain_paint_green', '#7CC96B', 16)]
SW_, SH_ = 220, 170
PAPERS = [('paper_0', '#FFFFFF', None, 21), ('paper_1', '#FFFFFF', '#8EC3F0', 22), ('paper_2', '#FFE680', None, 23),
          ('paper_3', '#FFB3CB', None, 24)]
PW, PH = 150, 150

VW, VH = 300, 520                   # the vacuum; its origin is the canvas centre
NOZZLE_UY = 500                     # the nozzle's mouth
SUW, SUH = 380, 220                 # the suction frames
SUCTION_FRAMES = 4


def background(p):
    x0, x1 = -p.bleed[0], BW + p.bleed[0]
    wall_b = uy(WALL_Y)
    p.rect(x0, 0, x1 - x0, wall_b, p.g('#FFD0DD', 0.25, 0.06), rx=0, sw=0)
    for j, y in enumerate(range(60, int(wall_b) - 40, 130)):
        for x in range(rooms.pattern_start(40 + (j % 2) * 80, 160, x0 - 13), x1 + 13, 160):
            p.circle(x, y, 13, '#FFFFFF', sw=0, op=0.45)
    # a star garland and a picture on the wall
    gx0, gx1, top = ux(-0.3), ux(0.45), uy(1.0) + 10
    p.stroke_path('M%s,%s Q%s,%s %s,%s' % (f(gx0), f(top), f((gx0 + gx1) / 2), f(top + 120), f(gx1), f(top)), OL, sw=4)
    for i in range(5):
        t = (i + 0.5) / 5
        p.sparkle(gx0 + (gx1 - gx0) * t, top + 4 * 60 * t * (1 - t) + 24, 24)
    frame_x, frame_y = ux(-0.72), uy(0.78)
    p.rect(frame_x - 100, frame_y - 75, 200, 150, p.g('#F59A3B'), rx=14)
    p.rect(frame_x - 82, frame_y - 57, 164, 114, p.g('#BDE7FA', 0.3, 0), rx=6, sw=5)
    p.path(heart_d(frame_x, frame_y, 32), '#E8553D', sw=5)
    # floorboards: rows get taller towards the viewer
    p.rect(x0, wall_b, x1 - x0, BH - wall_b, p.g('#E8B27A', 0.1, 0.1), rx=0, sw=0)
    seam = darken('#E8B27A', 0.22)
    y, h, k = wall_b, 52, 0
    while y < BH:
        for x in range(rooms.pattern_start(60 + (k % 3) * 170, 520, x0), x1, 520):
            p.line(x, y + 4, x, min(BH, y + h) - 4, seam, sw=5, op=0.7)
        p.line(x0, y, x1, y, seam, sw=5, op=0.7)
        p.line(x0 + 30, y + 12, x1 - 30, y + 12, '#FFFFFF', sw=3, op=0.18)
        y += h
        h = int(h * 1.16)
        k += 1
    # skirting board
    p.rect(x0, wall_b - 36, x1 - x0, 40, p.g('#FFF4D6', 0.1, 0.1), rx=0, sw=0)
    p.line(x0, wall_b - 36, x1, wall_b - 36, OL, sw=6)
    p.line(x0, wall_b + 4, x1, wall_b + 4, OL, sw=6)
    bed_foot(p)
    nightstand(p, ux(0.78), uy(WALL_Y - 0.16))


def rug(p):
    cx, cy, rx, ry = ux(RUG[0]), uy(RUG[1]), RUG[2], RUG[3]
    p.ellipse(cx + 10, cy + 18, rx, ry, '#3A2418', sw=0, op=0.12)
    for i in range(-9, 10):
        x = cx + i * rx * 0.1
        yy = ry * math.sqrt(max(0.0, 1 - (i * 0.1) ** 2))
        for side in (-1, 1):
            p.line(x, cy + side * yy, x, cy + side * (yy + 18), '#FFD23F', sw=6)
    for col, k in (('#E8553D', 1.0), ('#F59A3B', 0.82), ('#FFD23F', 0.64), ('#7CC96B', 0.46), ('#6EC6F0', 0.28)):
        p.ellipse(cx, cy, rx * k, ry * k, p.g(col, 0.2, 0.08), sw=6)
    p.ellipse(cx - rx * 0.3, cy - ry * 0.45, rx * 0.25, ry * 0.12, '#FFFFFF', sw=0, op=0.35)


def bed_foot(p):
    """The foot of the bed, coming in from the top left: blanket, footboard, two legs."""
    drop = 120
    floor = uy(0.36) - drop
    p.shadow(380, floor + drop + 6, 380, 22, 0.18)
    p.group('translate(0,%d)' % drop)
    blue = '#6EC6F0'
    # the blanket over the mattress, draping over the footboard's right end
    x0 = -p.bleed[0]  # the blanket runs on out of the picture, however wide it is
    p.path('M%s,40 L640,40 Q700,40 705,110 L720,380 Q700,420 650,410 L%s,410 Z' % (f(x0), f(x0)), p.g(blue, 0.25, 0.1))
    for x in range(rooms.pattern_start(60, 120, x0 - 78), 640, 120):
        p.circle(x, 120, 18, '#FFFFFF', sw=0, op=0.6)
        p.circle(x + 60, 220, 18, '#FFFFFF', sw=0, op=0.6)
    p.path('M660,120 Q700,260 690,400', 'none', sw=5, stroke=darken(blue, 0.25))
    purple = '#A77FE0'
    # footboard panel and its posts
    p.rect(40, 230, 600, 190, p.g(purple, 0.2, 0.1), rx=24)
    p.path(heart_d(340, 320, 46), p.g('#FF8FB1'), sw=5)
    for x in (40, 640):
        p.rect(x - 30, 150, 60, floor - 150, p.g(darken(purple, 0.08), 0.2, 0.1), rx=18)
        p.circle(x, 146, 34, p.g('#FFD23F'), sw=5)
        p.rect(x - 22, floor - 30, 44, 34, p.g('#8C5A30'), rx=8, sw=5)
    p.shine(220, 260, 90, 12, 0.5)
    p.end()


def nightstand(p, cx, base):
    """A little bedside table by the wall, with a lamp and a book."""
    p.shadow(cx, base + 4, 170, 16, 0.18)
    p.rect(cx - 150, base - 230, 300, 210, p.g('#E8A15A'), rx=18)
    p.rect(cx - 120, base - 200, 240, 70, p.g('#F5C08A'), rx=10, sw=5)
    p.rect(cx - 120, base - 115, 240, 70, p.g('#F5C08A'), rx=10, sw=5)
    for yy in (base - 165, base - 80):
        p.circle(cx, yy, 11, p.g('#FFD23F'), sw=4)
    for x in (cx - 120, cx + 120):
        p.rect(x - 14, base - 26, 28, 30, p.g('#8C5A30'), rx=6, sw=5)
    # lamp
    p.rect(cx + 10, base - 270, 90, 40, p.g('#6EC6F0'), rx=14)
    p.line(cx + 55, base - 270, cx + 55, base - 330, OL, sw=8)
    p.path('M%s,%s L%s,%s L%s,%s L%s,%s Z' % (f(cx + 5), f(base - 330), f(cx + 105), f(base - 330),
                                               f(cx + 85), f(base - 400), f(cx + 25), f(base - 400)), p.g('#FFD23F'))
    # a book lying on top
    p.rect(cx - 120, base - 262, 110, 32, p.g('#E8553D'), rx=6, sw=5)
    p.line(cx - 108, base - 246, cx - 24, base - 246, '#FFFFFF', sw=4, op=0.7)


def _stain(name, col, seed):
    def draw(p):
        cx, cy = SW_ / 2, SH_ / 2
        if name.startswith('stain_paint'):
            # a drip trail where the brush went, under the splash
            p.path(wipes.blob_d(cx + 62, cy + 16, 34, 14, seed + 7, 9, 0.15), p.g(col, 0.18, 0.1), sw=5)
            dirt.splat(p, cx - 10, cy, 68, 44, col, seed, drops=4)
        elif name.startswith('stain_mud'):
            dirt.splat(p, cx, cy, 74, 50, col, seed, drops=6)
            if name.endswith('1'):
                for i, (x, y) in enumerate(((cx - 30, cy - 6), (cx + 26, cy + 10))):
                    dirt.footprint(p, x, y, 16, darken(col, 0.3), angle=20 if i else -10)
        else:
            dirt.splat(p, cx, cy, 72, 46, col, seed, drops=5)
    return draw


def _paper(col, lines, seed):
    def draw(p):
        dirt.crumpled(p, PW / 2, PH / 2 - 4, 54, col, seed, lines=lines)
    return draw


def _eye(p, x, y, look=0):
    p.ellipse(x, y, 24, 30, '#FFFFFF', sw=5)
    p.circle(x + 4 + look, y + 4, 13, OL, sw=0)
    p.circle(x + 9 + look, y - 2, 5, '#FFFFFF', sw=0)


def vacuum(p):
    red = '#E8553D'
    # handle and wand
    p.path('M100,70 L100,34 Q100,14 122,14 L178,14 Q200,14 200,34 L200,70 Z M120,56 L180,56 L180,38 Q180,32 172,32 '
           'L128,32 Q120,32 120,38 Z', p.g('#FFD23F'), sw=6, extra='fill-rule="evenodd"')
    p.rect(136, 66, 28, 130, p.gh('#B9C2CC'), rx=8, sw=6)
    # nozzle behind the body's foot
    p.rect(130, 380, 40, 60, p.gh('#9AA0A6'), rx=8, sw=6)
    p.rect(18, 422, 264, 72, p.g('#5B8FD6', 0.25, 0.1), rx=34)
    p.rect(40, 482, 220, 22, p.g('#4A4F57', 0.2, 0), rx=10, sw=5)
    for x in range(56, 250, 16):
        p.line(x, 488, x, 500, '#D8DDE3', sw=3)
    for x in (34, 266):
        p.circle(x, 482, 17, p.g('#4A4F57', 0.3, 0), sw=5)
        p.circle(x, 482, 6, '#D8DDE3', sw=0)
    p.line(50, 438, 170, 438, '#FFFFFF', sw=5, op=0.45)
    # body with a friendly face
    p.rect(56, 168, 188, 236, p.g(red, 0.22, 0.1), rx=86)
    p.ellipse(150, 300, 70, 72, p.g('#FFF4D6', 0.1, 0.05), sw=5)
    _eye(p, 120, 270)
    _eye(p, 180, 270)
    p.circle(96, 316, 13, '#FF8FB1', sw=0, op=0.8)
    p.circle(204, 316, 13, '#FF8FB1', sw=0, op=0.8)
    p.path('M126,320 Q150,350 174,320 Q150,334 126,320 Z', '#E8553D', sw=5)
    p.ellipse(104, 200, 26, 14, '#FFFFFF', sw=0, op=0.5)
    for x in (72, 228):
        p.circle(x, 392, 16, p.g('#4A4F57', 0.3, 0), sw=5)


def _suction(frame):
    phase = frame / float(SUCTION_FRAMES)

    def draw(p):
        mx, my = SUW / 2, 46          # the nozzle's mouth
        edge, white = '#4FB3E8', '#FFFFFF'
        p.ellipse(mx, my + 20, 150, 60, p.glow('#BDE7FA', 0.8), sw=0)
        # streams of air curving in towards the mouth from all round
        for k, ang in enumerate((160, 128, 96, 64, 32)):
            t = (phase + k * 0.37) % 1.0
            a = math.radians(ang)
            r0, r1 = 70 + 110 * (1 - t), 40 + 110 * (1 - t)
            bend = 0.35
            x0, y0 = mx + r0 * math.cos(a), my + r0 * math.sin(a) * 0.85
            x1, y1 = mx + r1 * math.cos(a + bend), my + r1 * math.sin(a + bend) * 0.85
            xm = mx + (r0 + r1) / 2 * math.cos(a + bend * 0.4)
            ym = my + (r0 + r1) / 2 * math.sin(a + bend * 0.4) * 0.85
            d = 'M%s,%s Q%s,%s %s,%s' % (f(x0), f(y0), f(xm), f(ym), f(x1), f(y1))
            op = 0.45 + 0.55 * math.sin(math.pi * t)
            p.stroke_path(d, edge, sw=15, op=op)
            p.stroke_path(d, white, sw=8, op=op)
        # a swirl turning right under the mouth
        cx, cy = mx, my + 70
        a0 = phase * 2 * math.pi
        spiral = []
        for i in range(22):
            a = a0 + i * 0.45
            r = 4 + i * 2.6
            spiral.append((cx + r * math.cos(a), cy + r * 0.6 * math.sin(a)))
        d = 'M' + ' L'.join('%s,%s' % (f(x), f(y)) for x, y in spiral)
        p.stroke_path(d, edge, sw=13, op=0.85)
        p.stroke_path(d, white, sw=7)
        # bits of fluff on their way in
        for k in range(5):
            t = (phase + k / 5.0) % 1.0
            a = math.radians(20 + 35 * k) + 2.2 * t
            r = 150 * (1 - t) + 10
            p.circle(mx + r * math.cos(a), my + r * 0.8 * abs(math.sin(a)) + 6, 9 - 4 * t, '#E4DCD0', sw=4, stroke='#8F8A84')
    return draw


# The rug with its fringe and shadow (user units of the background); nothing else lies on it.
RUG_PIECE, RUG_PIECE_AT = piece(BW, BH, (525, 530, 1750, 1080), rug)

ART = {'background': (BW, BH, background, False),
       'rug': RUG_PIECE,
       'vacuum': (VW, VH, vacuum, False)}
for n, c, s in STAINS:
    ART[n] = (SW_, SH_, _stain(n, c, s), False)
for n, c, l, s in PAPERS:
    ART[n] = (PW, PH, _paper(c, l, s), False)
for i in range(SUCTION_FRAMES):
    ART['suction_%d' % i] = (SUW, SUH, _suction(i), False)

NOZZLE = (0.0, round((VH / 2 - NOZZLE_UY) / U, 3))   # the tip, local to the vacuum
SHEET = {
    'start': [('background', 0, 0), ('rug',) + RUG_PIECE_AT, ('vacuum', 1.38, -0.15)]
    + [(n, -1.3 + 0.45 * i, 0.1, 1) for i, (n, _, _) in enumerate(STAINS)]
    + [(n, -1.2 + 0.5 * i, -0.4, 1) for i, (n, _, _, _) in enumerate(PAPERS)],
}
NOTES = {'vacuum tip (local)': NOZZLE, 'suction frames': SUCTION_FRAMES, 'rug piece': RUG_PIECE_AT}
