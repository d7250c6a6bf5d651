from svgkit import *

def house_wall(p):
    # outer walls of one storey and the floor slab it stands on (the room shows through the middle)
    d = 'M0,0 L40,0 L40,1040 L1560,1040 L1560,0 L1600,0 L1600,1080 L0,1080 Z'
    p.path(d, p.gh('#F5A25A', 0.2, 0.1))
    p.rect(0, 1040, 1600, 40, p.g('#B8733A', 0.15, 0.15), rx=0, sw=5)
    for i, y in enumerate(range(40, 1000, 90)):
        for x in (0, 1560):
            p.rect(x + (6 if i % 2 else 14), y, 20, 34, p.col('#E8553D'), rx=6, sw=0, op=0.35)
    for x in range(90, 1560, 160):
        p.line(x, 1046, x + 60, 1046, lighten('#B8733A', 0.3), sw=4)

def roof(p):
    # 1840 wide: overhangs the 1600-wide house by 120 each side; bottom edge sits on top of the loft
    W, H = 1840, 720
    # chimney first so the roof overlaps its foot
    p.rect(1300, 110, 130, 300, p.g('#E8553D', 0.1, 0.1))
    for y in range(140, 400, 46):
        p.line(1306, y, 1424, y, darken('#E8553D', 0.25), sw=4)
    for i, y in enumerate(range(140, 380, 46)):
        x = 1340 if i % 2 else 1370
        p.line(x, y, x, y + 46, darken('#E8553D', 0.25), sw=4)
    p.rect(1284, 86, 162, 40, p.g('#9AA0A6'), rx=10)
    p.rect(1320, 70, 90, 22, p.g('#5B4A40'), rx=6, sw=5)
    # gable wall with a round vent, framed by the two roof slopes
    p.poly([(920, 110), (1640, 660), (200, 660)], p.g('#FFE3A8', 0.2, 0.05))
    p.circle(920, 440, 70, p.g('#FFFFFF', 0, 0.08))
    p.circle(920, 440, 52, p.g('#9FDDF7', 0.35, 0), sw=5)
    p.rect(913, 388, 14, 104, '#FFFFFF', rx=0, sw=4)
    p.rect(868, 433, 104, 14, '#FFFFFF', rx=0, sw=4)
    for side in (-1, 1):
        outer = (920 + side * 920, 660)
        pts = [(920, 20), (920 + side * 920, 640), (920 + side * 800, 700), (920, 150)]
        p.poly(pts, p.g('#E8553D', 0.15, 0.1))
        # shingle rows
        for k in range(1, 6):
            t = k / 6
            x0, y0 = 920, 20 + (150 - 20) * t
            x1, y1 = 920 + side * (920 - 120 * t), 640 + 60 * t
            p.stroke_path('M%s,%s L%s,%s' % (f(920 + side * 40 * t), f(y0 + 30 * t), f(x1), f(y1)), darken('#E8553D', 0.2), sw=5)
        for k in range(1, 9):
            t = k / 9
            xa, ya = 920 + side * 920 * t, 20 + 620 * t
            xb, yb = 920 + side * 800 * t, 150 + 550 * t
            p.stroke_path('M%s,%s Q%s,%s %s,%s' % (f(xa), f(ya), f((xa + xb) / 2 + side * 8), f((ya + yb) / 2), f(xb), f(yb)), darken('#E8553D', 0.2), sw=5)
    p.rect(100, 660, 1640, 60, p.g('#B8733A', 0.15, 0.15), rx=12)
    p.rect(870, 4, 100, 40, p.g('#FFD23F'), rx=20)

def ground(p):
    W, H = 2400, 600
    p.rect(0, 40, W, H - 40, p.g('#B8733A', 0.05, 0.2), rx=0, sw=0)
    rnd = __import__('random').Random(4)
    for _ in range(30):
        x, y = rnd.uniform(40, W - 40), rnd.uniform(220, H - 30)
        p.ellipse(x, y, rnd.uniform(14, 30), rnd.uniform(8, 16), '#9AA0A6', sw=4)
    # grass with a wavy edge
    d = 'M0,60'
    for x in range(0, W + 1, 80):
        d += ' Q%d,%d %d,%d' % (x + 40, 20, x + 80, 60)
    d += ' L%d,200 Q%d,240 %d,200 L0,200 Z' % (W, W / 2, 0)
    p.path(d, p.g('#7CC96B', 0.25, 0.1))
    for x in range(30, W, 64):
        p.stroke_path('M%d,70 l8,-26 l8,26' % x, '#5FA84F', sw=4)
    # foundation under the 1600-wide house, centred
    p.rect(380, 0, 1640, 70, p.g('#C9C3B6', 0.15, 0.15), rx=10)
    for x in range(440, 2000, 120):
        p.line(x, 8, x, 62, '#9AA0A6', sw=4)
    p.line(380, 35, 2020, 35, '#9AA0A6', sw=4)
    # path stones, bushes and flowers either side of the house
    for x, y, r in ((180, 120, 70), (280, 110, 50), (2120, 118, 66), (2230, 112, 46)):
        p.circle(x, y - r * 0.4, r, p.g('#5FA84F', 0.25, 0.1))
        p.circle(x - r * 0.3, y - r * 0.7, r * 0.25, '#E8553D', sw=4)
        p.circle(x + r * 0.35, y - r * 0.5, r * 0.2, '#FFD23F', sw=4)
    for x in (80, 360, 2060, 2320):
        p.stroke_path('M%d,150 L%d,100' % (x, x), '#5FA84F', sw=5)
        for a in range(0, 360, 72):
            p.circle(x + 11 * math.cos(math.radians(a)), 92 + 11 * math.sin(math.radians(a)), 9, '#FFFFFF', sw=3)
        p.circle(x, 92, 7, '#FFD23F', sw=3)

def sky(p):
    W, H = 1920, 1080
    p.rect(0, 0, W, H, p.g('#7FD0F5', 0.0, 0.0, raw=True) if False else 'url(#sky)', rx=0, sw=0, raw=True)
    p.defs['sky'] = ('<linearGradient id="sky" x1="0%" y1="0%" x2="0%" y2="100%">'
                     '<stop offset="0%" stop-color="#6EC6F0"/><stop offset="70%" stop-color="#BDE7FA"/>'
                     '<stop offset="100%" stop-color="#E6F7FF"/></linearGradient>')
    p.circle(180, 170, 220, p.glow('#FFF3B0', 0.8), sw=0, raw=True)
    p.circle(180, 170, 80, p.g('#FFD23F', 0.3, 0.05))
    for x, y, s in ((1650, 240, 1.0), (300, 620, 0.8), (1500, 820, 0.7), (120, 900, 0.6)):
        for dx, dy, r in ((-60, 10, 44), (0, -14, 60), (64, 8, 42)):
            p.circle(x + dx * s, y + dy * s, r * s, '#FFFFFF', sw=0, op=0.6)

PICTURES = {
    'house_wall': (1600, 1080, house_wall),
    'roof': (1840, 720, roof),
    'ground': (2400, 600, ground),
    'sky': (1920, 1080, sky),
}
TILES = {}
