from svgkit import *
from toys import *

def dvd(p, x, y, color, tilt=0, flat=False):
    p.group('translate(%s,%s) rotate(%s)' % (f(x), f(y), f(tilt)))
    if flat:  # an open case lying with its disc showing
        p.rect(-30, -40, 60, 40, p.g(color), rx=4, sw=5)
        p.circle(0, -20, 15, p.col('#DCEBFA'), sw=4)
        p.circle(0, -20, 4, p.col('#9AA0A6'), sw=0)
    else:
        p.rect(-9, -58, 18, 58, p.g(color), rx=3, sw=4)
        p.rect(-5, -48, 10, 8, '#FFFFFF', rx=1, sw=0, op=0.8)
    p.end()

def tv(p):
    p.shadow(200, 382, 175)
    # low cabinet with an open shelf
    p.rect(36, 262, 328, 112, p.g('#D98C4A'), rx=14)
    p.rect(54, 282, 292, 74, p.g('#8C5A30', 0.1, 0.1), rx=8, sw=5)
    p.rect(56, 372, 26, 12, '#8C5A30', rx=4, sw=4)
    p.rect(318, 372, 26, 12, '#8C5A30', rx=4, sw=4)
    # the TV
    p.rect(176, 232, 48, 30, p.g('#5B4A40'), rx=6, sw=5)
    p.rect(130, 252, 140, 14, p.g('#5B4A40'), rx=6, sw=5)
    p.rect(52, 60, 296, 180, p.g('#5B4A40', 0.3, 0.1), rx=18)
    if p.dirty:
        p.rect(70, 76, 260, 148, p.g('#8A8E8A', 0.1, 0.1, raw=True), rx=10, sw=4)
        p.stain(140, 120, 30, 3, '#6F6A60', 0.5)
        p.stain(260, 180, 26, 6, '#7A5A3A', 0.55)
        p.dust(210, 140, 70, 8, 14, 4)
        p.path('M120,200 q30,-40 70,-30', 'none', sw=8, stroke='#B9B3A6', op=0.7, raw=True)
        p.cobweb(348, 60, 62, 'tr', 2)
        p.spider(318, 118, 60, 0.8)
        # DVDs scattered on the shelf and the floor
        dvd(p, 84, 354, '#6EC6F0', -20)
        dvd(p, 230, 354, '#FFD23F', 0, flat=True)
        dvd(p, 74, 388, '#E8553D', 10, flat=True)
        dvd(p, 180, 388, '#A77FE0', -75)
        dvd(p, 330, 388, '#7CC96B', 8, flat=True)
        p.dust(280, 330, 30, 10, 6, 4)
    else:
        # a cheerful picture: sky, hill and sun
        p.rect(70, 76, 260, 148, p.g('#6EC6F0', 0.35, 0.0, raw=True), rx=10, sw=4)
        p.path('M74,190 Q150,140 220,176 Q270,150 326,168 L326,214 Q326,220 320,220 L80,220 Q74,220 74,214 Z', p.g('#7CC96B', 0.2, 0.1, raw=True), sw=0)
        p.circle(276, 112, 22, '#FFD23F', sw=4)
        p.ellipse(130, 110, 32, 14, '#FFFFFF', sw=0, op=0.9, raw=True)
        p.streak(120, 112, 70, 12, 0.35)
        p.streak(150, 130, 40, 8, 0.3)
        for i, c in enumerate(('#E8553D', '#FFD23F', '#6EC6F0', '#7CC96B', '#A77FE0', '#F59A3B')):
            dvd(p, 86 + i * 22, 354, c)
        for i, c in enumerate(('#A77FE0', '#E8553D', '#6EC6F0')):
            dvd(p, 260 + i * 22, 354, c)
        p.sparkle(360, 52, 24)
        p.sparkle(40, 230, 16)

def handprint(p, x, y, s=1.0, c='#7A5A3A', op=0.5):
    p.ellipse(x, y, 16 * s, 18 * s, c, sw=0, op=op, raw=True)
    for i, (dx, dy, a) in enumerate(((-16, -24, -20), (-6, -32, -6), (5, -33, 6), (15, -27, 18), (22, -6, 50))):
        p.ellipse(x + dx * s, y + dy * s, 5 * s, 10 * s, c, sw=0, op=op, raw=True,
                  extra='transform="rotate(%d %s %s)"' % (a, f(x + dx * s), f(y + dy * s)))

def window(p):
    # curtain rod and curtains behind the frame edges
    p.rect(16, 30, 368, 14, p.g('#C9803F'), rx=7, sw=5)
    p.circle(18, 37, 12, '#FFD23F', sw=5)
    p.circle(382, 37, 12, '#FFD23F', sw=5)
    # the window
    p.rect(78, 52, 244, 276, p.g('#FFFFFF', 0, 0.08), rx=16)
    glass = p.g('#8A8272', 0.15, 0.1, raw=True) if p.dirty else p.g('#BDE7FA', 0.3, 0.05, raw=True)
    panes = ((98, 72), (206, 72), (98, 196), (206, 196))
    for (x, y) in panes:
        p.rect(x, y, 96, 112, glass, rx=8, sw=5)
    # sill with a flower pot
    p.rect(60, 322, 280, 24, p.g('#FFF4D6'), rx=8)
    p.path('M250,322 L244,286 L292,286 L286,322 Z', p.g('#E8553D'), sw=5)
    p.stroke_path('M268,286 L268,258 M268,272 Q256,262 252,252', '#5FA84F', sw=5)
    p.circle(268, 248, 12, '#FFD23F', sw=4)
    p.circle(252, 250, 7, '#F59A3B', sw=3)
    # curtains drawn open
    for sx in (0, 1):
        x0 = 24 if sx == 0 else 376
        k = 1 if sx == 0 else -1
        d = ('M%d,40 L%d,40 Q%d,170 %d,230 Q%d,300 %d,370 Q%d,380 %d,372 Q%d,350 %d,370 Q%d,200 %d,40 Z' %
             (x0, x0 + k * 78, x0 + k * 60, x0 + k * 40, x0 + k * 30, x0 + k * 56, x0 + k * 40, x0 + k * 28,
              x0 + k * 16, x0, x0 - k * 4, x0))
        p.path(d, p.g('#E8553D'))
        p.stroke_path('M%d,60 Q%d,200 %d,360' % (x0 + k * 26, x0 + k * 20, x0 + k * 14), darken(p.col('#E8553D'), 0.2), sw=4)
        p.rect(x0 + k * 40 - 10 if k > 0 else x0 - 50, 222, 60, 14, p.col('#FFD23F'), rx=7, sw=4)
    if p.dirty:
        p.stain(140, 120, 34, 2, '#6E5A40', 0.6)
        p.stain(250, 240, 30, 4, '#6E5A40', 0.55)
        p.stain(240, 110, 16, 9, '#7A5A3A', 0.7)
        handprint(p, 140, 268, 1.1, '#5E4A34', 0.6)
        handprint(p, 262, 160, 0.9, '#5E4A34', 0.5)
        p.stroke_path('M110,96 q40,30 70,10 M220,206 q30,40 80,20', '#B9B3A6', sw=10, op=0.6, raw=True)
        p.dust(200, 190, 90, 14, 16, 4)
        p.cobweb(98, 72, 64, 'tl', 3)
        p.spider(150, 150, 98, 0.8)
        p.fly(310, 290)
    else:
        for (x, y) in panes:
            p.streak(x + 40, y + 48, 70, 12, 0.6)
            p.streak(x + 64, y + 64, 30, 7, 0.5)
        p.sparkle(304, 78, 24)
        p.sparkle(112, 210, 16)
        p.sparkle(70, 360, 14)

def shoe(p, x, y, color, kind='sneaker', flip=False, tilt=0, s=1.0):
    """A shoe seen from the side, heel at the left; (x, y) is the bottom centre."""
    p.group('translate(%s,%s) rotate(%s) scale(%s,%s)' % (f(x), f(y), f(tilt), f(-s if flip else s), f(s)))
    if kind == 'sneaker':
        p.path('M-34,-6 L-34,-30 Q-32,-42 -20,-42 L-6,-42 Q0,-30 12,-28 L26,-24 Q36,-20 36,-10 L36,-6 Z', p.g(color), sw=5)
        p.rect(-37, -10, 76, 12, p.col('#FFFFFF'), rx=6, sw=5)
        p.stroke_path('M-4,-38 l8,4 M2,-34 l8,4', '#FFFFFF', sw=4)
    elif kind == 'boot':
        p.path('M-26,-6 L-26,-72 Q-26,-80 -18,-80 L6,-80 Q12,-80 12,-72 L12,-30 Q30,-28 34,-16 L34,-6 Z', p.g(color), sw=5)
        p.rect(-29, -10, 66, 12, darken(p.col(color), 0.25), rx=6, sw=5)
        p.rect(-28, -80, 42, 12, lighten(p.col(color), 0.3), rx=5, sw=4)
    else:  # slipper
        p.path('M-34,-4 Q-36,-20 -20,-20 L4,-20 Q10,-34 26,-28 Q38,-22 36,-4 Z', p.g(color), sw=5)
        p.circle(22, -30, 8, '#FFFFFF', sw=4)
    p.end()

def mud(p, x, y, r, seed):
    p.stain(x, y, r, seed, '#6E4B22', 0.85)

def shoes(p):
    p.shadow(200, 382, 175)
    # a two-tier shoe rack
    p.rect(44, 180, 20, 200, p.g('#C9803F'), rx=8, sw=5)
    p.rect(336, 180, 20, 200, p.g('#C9803F'), rx=8, sw=5)
    p.rect(36, 262, 328, 20, p.g('#E8A15A'), rx=8)
    p.rect(36, 348, 328, 20, p.g('#E8A15A'), rx=8)
    p.rect(36, 172, 328, 18, p.g('#E8A15A'), rx=8)
    if p.dirty:
        shoe(p, 110, 262, '#E8553D', tilt=-8)
        shoe(p, 66, 388, '#6EC6F0', tilt=14)
        shoe(p, 196, 352, '#E8553D', flip=True, tilt=-160)
        shoe(p, 300, 350, '#FFD23F', 'boot', tilt=82)
        shoe(p, 350, 390, '#FFD23F', 'boot', flip=True, tilt=-8)
        shoe(p, 250, 388, '#A77FE0', 'slipper', tilt=6)
        shoe(p, 220, 172, '#6EC6F0', flip=True, tilt=25)
        mud(p, 82, 390, 12, 3)
        mud(p, 330, 392, 12, 5)
        mud(p, 120, 252, 10, 7)
        p.stain(160, 372, 30, 9, '#6E4B22', 0.5, sy=0.3)
        p.stink(120, 150, 50)
        p.stink(300, 170, 44)
        p.fly(220, 100)
        p.fly_trail(150, 96, 60)
    else:
        shoe(p, 104, 262, '#E8553D')
        shoe(p, 124, 262, '#E8553D')
        shoe(p, 238, 262, '#6EC6F0')
        shoe(p, 262, 262, '#6EC6F0')
        shoe(p, 96, 348, '#FFD23F', 'boot')
        shoe(p, 156, 348, '#FFD23F', 'boot')
        shoe(p, 250, 348, '#A77FE0', 'slipper')
        shoe(p, 300, 348, '#A77FE0', 'slipper')
        p.sparkle(350, 120, 24)
        p.sparkle(60, 130, 16)
        p.sparkle(200, 150, 14)

def toy_box(p, x, y, color, full):
    p.rect(x - 50, y - 74, 100, 74, p.g(color), rx=10)
    p.rect(x - 56, y - 82, 112, 18, p.g(lighten(color, 0.2)), rx=8, sw=5)
    p.circle(x, y - 38, 12, lighten(p.col(color), 0.5), sw=4)

def sofa(p):
    p.shadow(200, 382, 185)
    c = '#E8553D'
    p.rect(52, 120, 296, 130, p.g(c), rx=30)
    p.rect(26, 176, 348, 150, p.g(c), rx=26)
    p.rect(70, 226, 260, 60, p.g(lighten(c, 0.15)), rx=18, sw=5)
    p.rect(14, 180, 62, 150, p.g(darken(c, 0.05)), rx=26)
    p.rect(324, 180, 62, 150, p.g(darken(c, 0.05)), rx=26)
    p.rect(50, 324, 22, 36, '#8C5A30', rx=6, sw=5)
    p.rect(328, 324, 22, 36, '#8C5A30', rx=6, sw=5)
    if p.dirty:
        p.rect(96, 150, 84, 74, p.g('#FFD23F'), rx=18, sw=5, extra='transform="rotate(-24 138 187)"')
        teddy(p, 250, 236, 1.0, 70)
        ball(p, 150, 232, 24)
        toy_car(p, 300, 180, 0.9, -20)
        block(p, 64, 388, 40, '#6EC6F0', 'star', -14)
        block(p, 330, 388, 36, '#7CC96B', 'dot', 20)
        block(p, 200, 170, 34, '#A77FE0', 'sq', 30)
        ball(p, 364, 390, 18)
        # the two boxes stand empty, lids open
        p.rect(92, 328, 96, 60, p.g('#6EC6F0'), rx=8)
        p.rect(214, 328, 96, 60, p.g('#7CC96B'), rx=8)
        p.path('M92,330 L70,292 L160,300 L188,330 Z', p.g(lighten('#6EC6F0', 0.2)), sw=5)
        p.path('M310,330 L332,292 L242,300 L214,330 Z', p.g(lighten('#7CC96B', 0.2)), sw=5)
        p.stain(110, 260, 20, 4, '#8C6A48', 0.6, sy=0.5)
        p.dust(260, 280, 40, 12, 8, 4)
        p.dust(200, 140, 60, 13, 6, 4)
    else:
        p.rect(86, 150, 90, 80, p.g('#FFD23F'), rx=20, sw=5)
        p.rect(224, 150, 90, 80, p.g('#FFD23F'), rx=20, sw=5)
        p.circle(131, 190, 6, '#F59A3B', sw=0)
        p.circle(269, 190, 6, '#F59A3B', sw=0)
        # toys put away in the two boxes
        teddy(p, 140, 332, 0.9, -8)
        ball(p, 250, 332, 20)
        block(p, 284, 334, 30, '#A77FE0', 'sq', 10)
        toy_car(p, 108, 336, 0.6, -10)
        p.rect(92, 328, 96, 60, p.g('#6EC6F0'), rx=8)
        p.rect(214, 328, 96, 60, p.g('#7CC96B'), rx=8)
        p.circle(140, 358, 10, '#FFFFFF', sw=4, op=0.9)
        p.circle(262, 358, 10, '#FFFFFF', sw=4, op=0.9)
        p.shine(130, 136, 50, 8)
        p.sparkle(360, 110, 24)
        p.sparkle(40, 130, 16)
        p.sparkle(200, 300, 14)

TILES = {'tv': tv, 'window': window, 'shoes': shoes, 'sofa': sofa}
