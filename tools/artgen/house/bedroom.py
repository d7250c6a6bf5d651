from svgkit import *
from toys import *
from living import handprint

def pillow(p, x, y, w, h, tilt=0, color='#FFFFFF'):
    p.group('rotate(%s %s %s)' % (f(tilt), f(x), f(y)))
    p.path('M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (
        f(x - w / 2), f(y - h / 2), f(x), f(y - h / 2 - 10), f(x + w / 2), f(y - h / 2),
        f(x + w / 2 + 8), f(y), f(x + w / 2), f(y + h / 2), f(x), f(y + h / 2 + 10), f(x - w / 2), f(y + h / 2),
        f(x - w / 2 - 8), f(y), f(x - w / 2), f(y - h / 2)), p.g(color, 0.3, 0.1), sw=5)
    p.end()

def sock(p, x, y, color, tilt=0):
    p.group('translate(%s,%s) rotate(%s)' % (f(x), f(y), f(tilt)))
    p.path('M-8,-40 L8,-40 L8,-12 Q8,0 -4,0 L-22,0 Q-30,0 -30,-8 Q-30,-14 -20,-16 L-8,-18 Z', p.g(color), sw=5)
    p.rect(-9, -44, 18, 10, lighten(p.col(color), 0.4), rx=3, sw=4)
    p.end()

def bed(p):
    p.shadow(200, 382, 185)
    p.rect(16, 130, 56, 250, p.g('#A77FE0'), rx=22)
    p.circle(44, 162, 14, p.col('#FFD23F'), sw=4)
    p.rect(336, 214, 46, 166, p.g('#A77FE0'), rx=18)
    p.rect(50, 262, 300, 56, p.g('#FFF8EA', 0.1, 0.08), rx=14)
    p.rect(60, 312, 22, 40, '#8C5A30', rx=6, sw=5)
    p.rect(318, 312, 22, 40, '#8C5A30', rx=6, sw=5)
    blanket = '#6EC6F0'
    if p.dirty:
        pillow(p, 120, 232, 100, 50, 28)
        pillow(p, 90, 372, 90, 40, -8, '#FFD23F')
        p.path('M150,236 Q200,214 250,240 Q290,222 330,236 L348,300 Q360,340 344,372 Q330,388 318,370 '
               'Q306,336 290,326 Q250,340 210,320 Q170,336 140,318 Q130,280 150,236 Z', p.g(blanket))
        p.stroke_path('M170,262 Q200,280 230,262 M250,280 Q280,300 300,270', darken(p.col(blanket), 0.25), sw=5)
        sock(p, 240, 390, '#E8553D', 80)
        sock(p, 230, 226, '#7CC96B', -30)
        p.stain(220, 296, 20, 5, '#8C6A48', 0.55)
        p.stain(100, 286, 14, 7, '#8C6A48', 0.5)
        p.dust(200, 200, 90, 3, 8, 4)
        p.cobweb(16, 130, 50, 'tr', 2)
    else:
        pillow(p, 112, 236, 96, 48, -4)
        pillow(p, 150, 244, 80, 40, 4, '#FFD23F')
        p.path('M176,244 L346,244 Q352,244 352,252 L352,318 L176,318 Q166,318 166,308 L166,254 Q166,244 176,244 Z', p.g(blanket))
        p.rect(166, 244, 186, 22, p.g('#FFFFFF', 0, 0.06), rx=8, sw=5)
        for x in (210, 260, 310):
            p.circle(x, 292, 8, '#FFFFFF', sw=0, op=0.8)
        p.shine(240, 272, 60, 6)
        p.sparkle(300, 170, 26)
        p.sparkle(82, 92, 16)
        p.sparkle(370, 140, 14)

def shirt(p, x, y, color, s=1.0, tilt=0):
    p.group('translate(%s,%s) rotate(%s) scale(%s)' % (f(x), f(y), f(tilt), f(s)))
    p.path('M-18,-40 L-40,-30 L-50,-8 L-34,-2 L-28,-14 L-28,40 L28,40 L28,-14 L34,-2 L50,-8 L40,-30 L18,-40 Q0,-28 -18,-40 Z', p.g(color), sw=5)
    p.end()

def dress(p, x, y, color, s=1.0, tilt=0):
    p.group('translate(%s,%s) rotate(%s) scale(%s)' % (f(x), f(y), f(tilt), f(s)))
    p.path('M-14,-44 L14,-44 L18,-14 L42,48 L-42,48 L-18,-14 Z', p.g(color), sw=5)
    p.rect(-18, -18, 36, 8, '#FFFFFF', rx=3, sw=0, op=0.8)
    p.end()

def trousers(p, x, y, color, s=1.0, tilt=0):
    p.group('translate(%s,%s) rotate(%s) scale(%s)' % (f(x), f(y), f(tilt), f(s)))
    p.path('M-26,-44 L26,-44 L32,48 L8,48 L0,-6 L-8,48 L-32,48 Z', p.g(color), sw=5)
    p.end()

def hanger(p, x, y, tilt=0):
    p.group('rotate(%s %s %s)' % (f(tilt), f(x), f(y)))
    p.stroke_path('M%s,%s q0,-10 8,-10 q8,0 8,8 M%s,%s L%s,%s L%s,%s Z' % (f(x - 8), f(y - 4), f(x + 8), f(y + 6),
                  f(x - 30), f(y + 20), f(x + 30), f(y + 20)), '#9AA0A6', sw=5)
    p.end()

def cupboard(p):
    p.shadow(200, 382, 175)
    p.rect(80, 26, 240, 354, p.g('#E8A15A'), rx=18)
    p.rect(94, 44, 212, 318, p.g('#8C5A30', 0.05, 0.1), rx=8, sw=5)
    p.rect(100, 74, 200, 10, '#9AA0A6', rx=5, sw=4)
    p.rect(100, 290, 200, 12, p.g('#C9803F'), rx=5, sw=4)
    # right door shut, left door swung open
    p.rect(200, 36, 116, 334, p.g('#F5BE7A'), rx=14)
    p.rect(216, 60, 84, 130, 'none', rx=10, sw=4, stroke=darken(p.col('#E8A15A'), 0.2))
    p.rect(216, 212, 84, 130, 'none', rx=10, sw=4, stroke=darken(p.col('#E8A15A'), 0.2))
    p.circle(212, 206, 8, '#FFD23F', sw=4)
    p.path('M84,34 L30,58 L30,354 L84,372 Z', p.g('#F5BE7A'))
    p.circle(42, 206, 7, '#FFD23F', sw=4)
    p.rect(84, 374, 26, 10, '#8C5A30', rx=3, sw=4)
    p.rect(290, 374, 26, 10, '#8C5A30', rx=3, sw=4)
    if p.dirty:
        hanger(p, 120, 80, -20)
        hanger(p, 170, 80, 10)
        shirt(p, 336, 342, '#E8553D', 0.9, -70)
        dress(p, 156, 348, '#A77FE0', 0.8, 100)
        trousers(p, 80, 356, '#6EC6F0', 0.75, 70)
        sock(p, 250, 384, '#FFD23F', 20)
        sock(p, 30, 120, '#7CC96B', 170)
        p.path('M110,288 L190,288 L180,276 L130,270 Z', p.col('#F59A3B'), sw=4)
        p.dust(150, 200, 40, 6, 8, 4)
        p.stain(260, 140, 18, 3, '#8C6A48', 0.5)
        p.stink(360, 200, 44)
        p.cobweb(94, 44, 44, 'tl', 2)
    else:
        for x, kind, c in ((126, shirt, '#E8553D'), (166, dress, '#A77FE0')):
            hanger(p, x, 80)
            kind(p, x, 146, c, 0.95)
        # a neat folded pile on the low shelf
        for k, c in enumerate(('#6EC6F0', '#FFD23F', '#7CC96B')):
            p.rect(112, 270 - k * 18, 72, 18, p.g(c), rx=6, sw=4)
        p.shine(260, 110, 14, 50, 0.6)
        p.sparkle(346, 60, 24)
        p.sparkle(40, 30, 16)
        p.sparkle(260, 300, 14)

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

TILES = {'bed': bed, 'cupboard': cupboard, 'mirror': mirror, 'floor': floor}
