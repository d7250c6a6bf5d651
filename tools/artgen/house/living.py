from svgkit import *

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

TILES = {'window': window}
