"""Small props shared by several tiles."""
from svgkit import *

def teddy(p, x, y, s=1.0, tilt=0):
    p.group('translate(%s,%s) rotate(%s) scale(%s)' % (f(x), f(y), f(tilt), f(s)))
    c = '#C9803F'
    p.ellipse(0, -24, 22, 26, p.g(c), sw=5)
    p.circle(-18, -6, 9, p.g(c), sw=4)
    p.circle(18, -6, 9, p.g(c), sw=4)
    p.circle(-16, -68, 9, p.g(c), sw=4)
    p.circle(16, -68, 9, p.g(c), sw=4)
    p.circle(0, -56, 20, p.g(c), sw=5)
    p.ellipse(0, -50, 9, 7, p.col('#F5D6A8'), sw=3)
    p.circle(0, -53, 3, OL, sw=0)
    p.circle(-7, -61, 3, OL, sw=0)
    p.circle(7, -61, 3, OL, sw=0)
    p.end()

def ball(p, x, y, r=24):
    p.circle(x, y - r, r, p.col('#FFFFFF'), sw=5)
    p.path('M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (f(x - r * 0.35), f(y - 2 * r + 2), f(x - r * 0.95), f(y - r),
           f(x - r * 0.35), f(y - 2), f(x - r * 0.1), f(y - r), f(x - r * 0.35), f(y - 2 * r + 2)), p.col('#E8553D'), sw=0)
    p.path('M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (f(x + r * 0.35), f(y - 2 * r + 2), f(x + r * 0.95), f(y - r),
           f(x + r * 0.35), f(y - 2), f(x + r * 0.1), f(y - r), f(x + r * 0.35), f(y - 2 * r + 2)), p.col('#6EC6F0'), sw=0)
    p.circle(x, y - r, r, 'none', sw=5)
    if not p.dirty:
        p.shine(x - r * 0.35, y - r * 1.4, r * 0.35, r * 0.22)

def block(p, x, y, s, color, mark='star', tilt=0):
    p.group('translate(%s,%s) rotate(%s)' % (f(x), f(y), f(tilt)))
    p.rect(-s / 2, -s, s, s, p.g(color), rx=6, sw=5)
    if mark == 'star':
        k = s * 0.3
        p.poly([(0, -s / 2 - k), (k * 0.3, -s / 2 - k * 0.3), (k, -s / 2), (k * 0.3, -s / 2 + k * 0.3), (0, -s / 2 + k),
                (-k * 0.3, -s / 2 + k * 0.3), (-k, -s / 2), (-k * 0.3, -s / 2 - k * 0.3)], '#FFFFFF', sw=0)
    elif mark == 'dot':
        p.circle(0, -s / 2, s * 0.2, '#FFFFFF', sw=0)
    else:
        p.rect(-s * 0.2, -s * 0.7, s * 0.4, s * 0.4, '#FFFFFF', rx=3, sw=0)
    p.end()

def toy_car(p, x, y, s=1.0, tilt=0):
    p.group('translate(%s,%s) rotate(%s) scale(%s)' % (f(x), f(y), f(tilt), f(s)))
    p.path('M-34,-10 L-34,-24 Q-34,-30 -26,-30 L-16,-30 L-8,-44 L14,-44 L24,-30 L32,-30 Q38,-30 38,-22 L38,-10 Z', p.g('#E8553D'), sw=5)
    p.path('M-6,-40 L12,-40 L18,-30 L-12,-30 Z', p.col('#CFEFFF'), sw=3)
    p.circle(-20, -8, 9, '#4A2C1A', sw=0)
    p.circle(22, -8, 9, '#4A2C1A', sw=0)
    p.circle(-20, -8, 4, '#9AA0A6', sw=0)
    p.circle(22, -8, 4, '#9AA0A6', sw=0)
    p.end()

def book(p, x, y, w, h, color, tilt=0, band=True):
    """A book standing on its bottom edge, spine facing us; (x, y) is the bottom centre."""
    p.group('translate(%s,%s) rotate(%s)' % (f(x), f(y), f(tilt)))
    p.rect(-w / 2, -h, w, h, p.g(color), rx=4, sw=5)
    if band:
        p.rect(-w / 2 + 3, -h * 0.78, w - 6, h * 0.1, lighten(p.col(color), 0.5), rx=0, sw=0)
        p.rect(-w / 2 + 3, -h * 0.3, w - 6, h * 0.1, lighten(p.col(color), 0.5), rx=0, sw=0)
    p.end()

def book_flat(p, x, y, w, h, color, tilt=0):
    """A book lying down seen from the side: (x, y) bottom centre."""
    p.group('translate(%s,%s) rotate(%s)' % (f(x), f(y), f(tilt)))
    p.rect(-w / 2, -h, w, h, p.g(color), rx=4, sw=5)
    p.rect(-w / 2 + 8, -h + 5, w - 12, h - 10, '#FFF8EA', rx=2, sw=0)
    p.end()

def book_open(p, x, y, s=1.0, tilt=0, color='#A77FE0'):
    p.group('translate(%s,%s) rotate(%s) scale(%s)' % (f(x), f(y), f(tilt), f(s)))
    p.path('M-50,-6 L0,0 L50,-6 L50,-34 L0,-28 L-50,-34 Z', p.col(color), sw=5)
    p.path('M-44,-12 Q-22,-16 0,-8 L0,-34 Q-22,-42 -44,-38 Z', p.col('#FFF8EA'), sw=4)
    p.path('M44,-12 Q22,-16 0,-8 L0,-34 Q22,-42 44,-38 Z', p.col('#FFF8EA'), sw=4)
    p.end()
