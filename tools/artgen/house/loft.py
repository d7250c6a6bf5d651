from svgkit import *
from toys import *

WOOD = '#C9803F'

def chest(p, x, y, w=220, h=120):
    p.rect(x - w / 2, y - h, w, h, p.g('#B8733A'), rx=12)
    p.path('M%s,%s L%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (
        f(x - w / 2 - 6), f(y - h + 10), f(x - w / 2 - 6), f(y - h - 20), f(x - w / 2), f(y - h - 56), f(x), f(y - h - 60),
        f(x + w / 2), f(y - h - 56), f(x + w / 2 + 6), f(y - h + 10)), p.g('#D98C4A'))
    for k in (-0.32, 0.32):
        p.rect(x + k * w - 10, y - h - 56, 20, h + 56, p.g('#FFD23F', 0.2, 0.2), rx=4, sw=4)
    p.rect(x - 18, y - h - 6, 36, 34, p.g('#FFD23F'), rx=6, sw=5)
    p.circle(x, y - h + 10, 5, OL, sw=0)

def cleaning(p):
    p.shadow(200, 382, 170)
    # roof beams meeting in a corner of the loft
    p.rect(20, 20, 360, 34, p.g(WOOD), rx=8)
    p.rect(24, 40, 34, 342, p.g(WOOD), rx=8)
    p.rect(342, 40, 34, 342, p.g(WOOD), rx=8)
    p.path('M58,180 L190,54 L226,54 L58,214 Z', p.g('#B8733A'))
    p.path('M342,180 L210,54 L174,54 L342,214 Z', p.g('#B8733A'))
    # an old trunk and a rocking toy
    chest(p, 200, 378)
    if p.dirty:
        p.cobweb(58, 54, 130, 'tl', 4)
        p.cobweb(342, 54, 120, 'tr', 4)
        p.cobweb(58, 382, 70, 'bl', 2)
        p.cobweb(342, 382, 70, 'br', 2)
        p.spider(250, 150, 54, 1.1)
        p.spider(110, 230, 170, 0.8)
        p.path(p.blob_d(200, 196, 110, 5, n=9, jit=0.15, sy=0.16), '#A39C90', sw=0, op=0.8, raw=True)
        p.dust(200, 260, 110, 7, 18, 5)
        p.dust_bunny(330, 372, 20, 4)
        p.path(p.blob_d(120, 100, 30, 3, n=8, jit=0.2, sy=0.6), '#B9B3A6', sw=0, op=0.5, raw=True)
        p.path(p.blob_d(290, 110, 24, 9, n=8, jit=0.2, sy=0.6), '#B9B3A6', sw=0, op=0.45, raw=True)
    else:
        p.shine(200, 222, 60, 10)
        p.shine(120, 36, 60, 6)
        p.sparkle(200, 110, 28)
        p.sparkle(100, 270, 18)
        p.sparkle(320, 260, 16)

def clock(p, x, y, r=30):
    p.circle(x, y - r, r, p.g('#E8553D'))
    p.circle(x, y - r, r * 0.72, p.col('#FFF8EA'), sw=4)
    p.stroke_path('M%s,%s L%s,%s L%s,%s' % (f(x), f(y - r * 1.5), f(x), f(y - r), f(x + r * 0.4), f(y - r * 0.85)), OL, sw=4)
    p.circle(x - r * 0.6, y - r * 1.8, r * 0.3, p.col('#FFD23F'), sw=4)
    p.circle(x + r * 0.6, y - r * 1.8, r * 0.3, p.col('#FFD23F'), sw=4)

def lantern(p, x, y, tilt=0):
    p.group('translate(%s,%s) rotate(%s)' % (f(x), f(y), f(tilt)))
    p.rect(-22, -8, 44, 8, p.col('#5B4A40'), rx=3, sw=4)
    p.rect(-16, -56, 32, 48, p.g('#FFF0B3'), rx=6, sw=5)
    p.ellipse(0, -30, 6, 10, p.col('#F59A3B'), sw=0)
    p.path('M-22,-56 L0,-72 L22,-56 Z', p.col('#5B4A40'), sw=4)
    p.stroke_path('M-8,-72 q8,-16 16,0', OL, sw=4)
    p.end()

def teapot(p, x, y, tilt=0):
    p.group('translate(%s,%s) rotate(%s)' % (f(x), f(y), f(tilt)))
    p.path('M32,-30 q16,-4 22,-18', 'none', sw=8)
    p.stroke_path('M-30,-36 q-18,6 -10,24', OL, sw=6)
    p.ellipse(0, -24, 34, 24, p.g('#6EC6F0'))
    p.rect(-18, -52, 36, 10, p.g('#6EC6F0'), rx=4, sw=4)
    p.circle(0, -56, 6, p.col('#FFD23F'), sw=4)
    p.circle(-10, -28, 5, '#FFFFFF', sw=0, op=0.8)
    p.end()

def jar(p, x, y, tilt=0):
    p.group('translate(%s,%s) rotate(%s)' % (f(x), f(y), f(tilt)))
    p.rect(-20, -50, 40, 50, p.g('#CFEFFF', 0.2, 0.05), rx=10, sw=5)
    p.rect(-22, -58, 44, 12, p.g('#E8553D'), rx=4, sw=4)
    for dx, dy, c in ((-8, -14, '#E8553D'), (6, -22, '#FFD23F'), (-4, -32, '#7CC96B')):
        p.circle(dx, dy, 7, p.col(c), sw=3)
    p.end()

def boat(p, x, y, tilt=0):
    p.group('translate(%s,%s) rotate(%s)' % (f(x), f(y), f(tilt)))
    p.path('M-40,-20 L40,-20 L28,0 L-28,0 Z', p.g('#E8553D'), sw=5)
    p.line(0, -20, 0, -70, OL, sw=5)
    p.path('M4,-68 L34,-28 L4,-28 Z', p.col('#FFFFFF'), sw=4)
    p.end()

def vase(p, x, y, tilt=0):
    p.group('translate(%s,%s) rotate(%s)' % (f(x), f(y), f(tilt)))
    p.path('M-10,-62 L10,-62 L8,-50 Q28,-36 20,-10 Q16,0 0,0 Q-16,0 -20,-10 Q-28,-36 -8,-50 Z', p.g('#A77FE0'), sw=5)
    p.stroke_path('M-16,-26 q16,8 32,0', '#FFD23F', sw=4)
    p.end()

def shelf(p):
    p.shadow(200, 386, 150, 10)
    for y in (126, 244):
        p.rect(30, y, 340, 20, p.g('#D98C4A'), rx=8)
        for x in (60, 340):
            p.path('M%d,%d L%d,%d L%d,%d Z' % (x - 14, y + 20, x + 14, y + 20, x - 14, y + 56), p.g('#B8733A'), sw=5)
    if p.dirty:
        # everything ended up in a heap on the floor
        clock(p, 56, 384, 22)
        lantern(p, 104, 370, -70)
        teapot(p, 190, 380, 18)
        jar(p, 262, 352, -90)
        boat(p, 330, 346, 100)
        vase(p, 300, 330, 60)
        p.cobweb(30, 146, 44, 'tl', 2)
        p.cobweb(370, 264, 44, 'tr', 2)
        p.spider(220, 184, 146, 0.8)
        p.dust(200, 116, 150, 3, 12, 4)
        p.dust(200, 234, 150, 5, 12, 4)
        p.path(p.blob_d(200, 380, 70, 4, n=9, jit=0.2, sy=0.3), '#A39C90', sw=0, op=0.5, raw=True)
    else:
        clock(p, 80, 126, 28)
        teapot(p, 180, 126)
        vase(p, 300, 126)
        lantern(p, 80, 244)
        jar(p, 180, 244)
        boat(p, 290, 244)
        p.shine(200, 132, 120, 5)
        p.shine(200, 250, 120, 5)
        p.sparkle(360, 40, 24)
        p.sparkle(40, 330, 18)
        p.sparkle(230, 300, 14)

STEPS = (70, 130, 190, 250, 310)

def rail_x(y, left):
    # the stair rails lean in slightly towards the top
    t = (380 - y) / 360
    return (96 + 40 * t) if left else (304 - 40 * t)

def nail(p, x, y, tilt=0, s=1.0):
    p.group('translate(%s,%s) rotate(%s) scale(%s)' % (f(x), f(y), f(tilt), f(s)))
    p.rect(-3, -4, 6, 26, p.col('#9AA0A6'), rx=2, sw=3)
    p.rect(-9, -8, 18, 6, p.col('#9AA0A6'), rx=2, sw=3)
    p.end()

def bolt(p, x, y, tilt=0):
    p.group('translate(%s,%s) rotate(%s)' % (f(x), f(y), f(tilt)))
    p.rect(-4, -2, 8, 26, p.col('#9AA0A6'), rx=2, sw=3)
    for k in range(4):
        p.line(-4, 4 + k * 6, 4, 7 + k * 6, '#6F6A60', sw=2)
    p.poly([(-11, -10), (11, -10), (14, -4), (11, 2), (-11, 2), (-14, -4)], p.col('#9AA0A6'), sw=3)
    p.end()

def hammer(p, x, y, tilt=0):
    p.group('translate(%s,%s) rotate(%s)' % (f(x), f(y), f(tilt)))
    p.rect(-6, -10, 12, 80, p.g('#E8A15A'), rx=6, sw=5)
    p.path('M-30,-26 L26,-26 L26,-6 L-30,-6 Q-40,-16 -30,-26 Z', p.g('#9AA0A6'), sw=5)
    p.end()

def screwdriver(p, x, y, tilt=0):
    p.group('translate(%s,%s) rotate(%s)' % (f(x), f(y), f(tilt)))
    p.rect(-9, -4, 18, 40, p.g('#E8553D'), rx=8, sw=5)
    p.rect(-3, -44, 6, 42, p.col('#9AA0A6'), rx=2, sw=3)
    p.end()

def step(p, y, loose=None):
    x0, x1 = rail_x(y, True) - 16, rail_x(y, False) + 16
    if loose:
        cx, cy, a = loose
        w = x1 - x0
        p.rect(cx - w / 2, cy - 11, w, 22, p.g('#E8A15A'), rx=6, sw=5, extra='transform="rotate(%s %s %s)"' % (f(a), f(cx), f(cy)))
        return
    p.rect(x0, y - 11, x1 - x0, 22, p.g('#E8A15A'), rx=6, sw=5)
    if not p.dirty:
        p.circle(x0 + 10, y, 4, '#6F6A60', sw=0)
        p.circle(x1 - 10, y, 4, '#6F6A60', sw=0)

def stairs(p):
    p.shadow(200, 384, 150)
    # a hatch in the ceiling the stairs lead to
    p.rect(100, 4, 200, 26, p.g('#5B4A40', 0.2, 0.1), rx=8, sw=5)
    for left in (True, False):
        xt, xb = rail_x(20, left), rail_x(380, left)
        p.poly([(xt - 12, 20), (xt + 12, 20), (xb + 12, 380), (xb - 12, 380)], p.g(WOOD))
    missing = (130, 250) if p.dirty else ()
    for y in STEPS:
        if y in missing:
            for left in (True, False):
                x = rail_x(y, left) + (10 if left else -10)
                p.circle(x, y, 5, '#4A2C1A', sw=0)
        else:
            step(p, y)
    if p.dirty:
        step(p, 250, (160, 372, -4))
        step(p, 130, (260, 356, 10))
        nail(p, 214, 378, 80)
        nail(p, 176, 368, -40)
        hammer(p, 220, 330, 70)
        p.cobweb(124, 30, 50, 'tl', 2)
        p.dust(200, 200, 90, 2, 10, 4)
        p.stain(240, 190, 12, 3, '#8C6A48', 0.5)
    else:
        p.shine(200, 60, 60, 6)
        p.sparkle(340, 110, 24)
        p.sparkle(60, 200, 16)
        p.sparkle(330, 300, 14)

def loft_table(p):
    p.shadow(200, 384, 180)
    top = '#D98C4A'
    leg = '#B8733A'
    if p.dirty:
        # one leg has come off: the top sags to the floor on the right
        p.rect(70, 228, 26, 152, p.g(leg), rx=8)
        p.group('rotate(24 96 226)')
        p.rect(30, 204, 340, 34, p.g(top), rx=10)
        p.end()
        p.group('rotate(-5 270 374)')
        p.rect(190, 360, 152, 26, p.g(leg), rx=8)
        p.end()
        nail(p, 120, 384, 90)
        nail(p, 150, 374, 40, 0.9)
        bolt(p, 60, 390, -90)
        bolt(p, 220, 386, 70)
        hammer(p, 152, 354, -90)
        screwdriver(p, 214, 236, -66)
        p.stain(180, 260, 16, 5, '#8C6A48', 0.55)
        p.dust(200, 300, 100, 3, 10, 4)
        p.cobweb(70, 236, 40, 'tr', 1)
    else:
        p.rect(56, 228, 26, 152, p.g(leg), rx=8)
        p.rect(318, 228, 26, 152, p.g(leg), rx=8)
        p.rect(82, 280, 236, 18, p.g(leg), rx=6, sw=5)
        p.rect(30, 204, 340, 34, p.g(top), rx=10)
        for x in (70, 330):
            p.circle(x, 221, 6, '#9AA0A6', sw=3)
            p.poly([(x - 9, 289), (x - 4, 281), (x + 5, 281), (x + 9, 289), (x + 5, 297), (x - 4, 297)], '#9AA0A6', sw=3)
        for x in (150, 250):
            p.circle(x, 221, 5, '#9AA0A6', sw=3)
        # a candle and a little box on the mended table
        p.rect(104, 150, 28, 54, p.g('#FFF4D6'), rx=6, sw=5)
        p.path('M118,150 q-10,-16 0,-30 q10,14 0,30 Z', '#FFD23F', sw=4)
        p.rect(220, 160, 90, 44, p.g('#7CC96B'), rx=8)
        p.rect(214, 152, 102, 14, p.g('#5FA84F'), rx=6, sw=5)
        p.shine(150, 214, 70, 6)
        p.sparkle(350, 120, 24)
        p.sparkle(60, 120, 18)
        p.sparkle(200, 330, 14)

TILES = {'loft_cleaning': cleaning, 'shelf': shelf, 'stairs': stairs, 'loft_table': loft_table}
