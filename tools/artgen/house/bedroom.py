from svgkit import *
from living import handprint

def mirror(p):
    # oval mirror with a soft ornate frame and a little shelf
    p.ellipse(200, 180, 138, 156, p.g('#F59A3B'))
    for a in range(0, 360, 30):
        x = 200 + 138 * math.cos(math.radians(a))
        y = 180 + 156 * math.sin(math.radians(a))
        p.circle(x, y, 12, p.g('#FFD23F'), sw=4)
    p.ellipse(200, 180, 118, 136, p.g('#F59A3B', 0.3, 0.1), sw=5)
    if p.dirty:
        p.ellipse(200, 180, 104, 122, p.g('#8F9490', 0.15, 0.15, raw=True), sw=5)
        handprint(p, 160, 150, 1.3, '#5E4A34', 0.55)
        handprint(p, 250, 232, 1.0, '#5E4A34', 0.45)
        p.stroke_path('M130,240 q40,-60 110,-30 M150,100 q40,30 90,0', '#C9C3B6', sw=12, op=0.6, raw=True)
        for (x, y) in ((236, 110), (224, 124), (250, 128), (140, 210), (176, 276)):
            p.circle(x, y, 7, '#F2F2EE', sw=2.5, stroke='#9AA0A6', raw=True)
        p.dust(200, 176, 80, 9, 14, 4)
        p.cobweb(62, 30, 50, 'tl', 2)
    else:
        p.ellipse(200, 180, 104, 122, p.g('#DDF3FF', 0.4, 0.05, raw=True), sw=5)
        p.streak(168, 120, 110, 20, 0.75, -50)
        p.streak(206, 150, 60, 10, 0.6, -50)
        p.streak(240, 250, 40, 8, 0.5, -50)
        p.sparkle(250, 96, 24)
        p.sparkle(350, 330, 18)
        p.sparkle(46, 60, 14)
    p.rect(96, 344, 208, 20, p.g('#E8A15A'), rx=8)
    p.rect(130, 312, 24, 32, p.g('#E8553D'), rx=6, sw=4)
    p.circle(142, 306, 7, p.col('#FFD23F'), sw=3)
    p.rect(200, 326, 60, 16, p.g('#6EC6F0'), rx=5, sw=4)
    if p.dirty:
        p.stain(240, 354, 14, 2, '#8C6A48', 0.6)

def footprint(p, x, y, tilt=0, op=0.6):
    p.group('rotate(%s %s %s)' % (f(tilt), f(x), f(y)))
    p.ellipse(x, y, 11, 18, '#5E4A34', sw=0, op=op, raw=True)
    p.ellipse(x, y + 26, 9, 9, '#5E4A34', sw=0, op=op, raw=True)
    p.end()

def broom(p, x, y, tilt=14):
    p.group('rotate(%s %s %s)' % (f(tilt), f(x), f(y)))
    p.rect(x - 7, y - 300, 14, 250, p.g('#C9803F'), rx=7, sw=5)
    p.path('M%s,%s L%s,%s L%s,%s Q%s,%s %s,%s Z' % (f(x - 20), f(y - 56), f(x + 20), f(y - 56), f(x + 40), f(y),
           f(x), f(y + 8), f(x - 40), f(y)), p.g('#FFD23F'), sw=5)
    p.rect(x - 22, y - 64, 44, 16, p.col('#E8553D'), rx=5, sw=4)
    for k in (-20, -8, 4, 16):
        p.line(x + k, y - 44, x + k * 1.5, y - 4, darken(p.col('#FFD23F'), 0.25), sw=3)
    p.end()

def floor(p):
    # a patch of wooden floor with a round rug
    p.poly([(60, 236), (340, 236), (392, 388), (8, 388)], p.g('#D98C4A', 0.1, 0.1))
    for k in range(1, 6):
        t = k / 6
        p.line(60 + 280 * t, 236, 8 + 384 * t, 388, darken(p.col('#D98C4A'), 0.2), sw=4)
    p.ellipse(190, 314, 150, 52, p.g('#E8553D'))
    p.ellipse(190, 314, 112, 36, p.col('#FFD23F'), sw=0)
    p.ellipse(190, 314, 70, 20, p.col('#6EC6F0'), sw=0)
    if p.dirty:
        p.path(p.blob_d(190, 316, 150, 4, n=10, jit=0.18, sy=0.36), '#8A8377', sw=0, op=0.45, raw=True)
        footprint(p, 100, 290, -20)
        footprint(p, 150, 326, -10)
        footprint(p, 250, 300, 20)
        footprint(p, 300, 340, 10)
        p.dust_bunny(80, 356, 22, 3)
        p.dust_bunny(296, 258, 18, 7)
        p.dust_bunny(210, 352, 16, 9)
        p.dust(200, 300, 150, 5, 20, 5)
        p.path(p.blob_d(120, 214, 40, 6, n=8, jit=0.2, sy=0.7), '#B9B3A6', sw=0, op=0.5, raw=True)
        p.path(p.blob_d(90, 190, 26, 8, n=8, jit=0.2, sy=0.8), '#B9B3A6', sw=0, op=0.4, raw=True)
        broom(p, 316, 378, 12)
    else:
        p.shine(130, 250, 60, 8)
        p.shine(300, 370, 50, 8)
        p.shine(190, 300, 60, 10, 0.5)
        broom(p, 322, 378, 6)
        p.sparkle(84, 200, 24)
        p.sparkle(240, 230, 16)
        p.sparkle(40, 330, 14)

TILES = {'mirror': mirror, 'floor': floor}
