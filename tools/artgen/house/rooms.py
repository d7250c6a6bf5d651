from svgkit import *

W, H = 1520, 1040
FLOOR_Y = 770

def wall_base(p, wall, floor_col, pattern=None, pat_col=None):
    p.rect(0, 0, W, FLOOR_Y, p.g(wall, 0.25, 0.06), rx=0, sw=0)
    if pattern == 'stripes':
        for x in range(40, W, 120):
            p.rect(x, 30, 44, FLOOR_Y - 30, pat_col, rx=0, sw=0, op=0.35)
    elif pattern == 'dots':
        for j, y in enumerate(range(80, FLOOR_Y - 40, 110)):
            for x in range(60 + (j % 2) * 70, W, 140):
                p.circle(x, y, 10, pat_col, sw=0, op=0.45)
    elif pattern == 'boards':
        for x in range(95, W, 95):
            p.line(x, 30, x, FLOOR_Y - 10, pat_col, sw=5, op=0.55)
    elif pattern == 'diamonds':
        for j, y in enumerate(range(90, FLOOR_Y - 40, 120)):
            for x in range(70 + (j % 2) * 80, W, 160):
                p.poly([(x, y - 16), (x + 12, y), (x, y + 16), (x - 12, y)], pat_col, sw=0, op=0.45)
    # ceiling cornice and skirting board
    p.rect(0, 0, W, 30, p.g(darken(wall, 0.12), 0.1, 0.1), rx=0, sw=0)
    p.line(0, 30, W, 30, OL, sw=5)
    p.rect(0, FLOOR_Y, W, H - FLOOR_Y, p.g(floor_col, 0.12, 0.12), rx=0, sw=0)
    p.rect(0, FLOOR_Y - 26, W, 30, p.g('#FFF4D6', 0.1, 0.1), rx=0, sw=0)
    p.line(0, FLOOR_Y - 26, W, FLOOR_Y - 26, OL, sw=5)
    p.line(0, FLOOR_Y + 4, W, FLOOR_Y + 4, OL, sw=5)

def floor_planks(p, col, every=190):
    dk = darken(col, 0.22)
    for y in (850, 940):
        p.line(0, y, W, y, dk, sw=4, op=0.7)
    for row, (y0, y1) in enumerate(((774, 850), (850, 940), (940, 1040))):
        for x in range(60 + row * 70, W, every):
            p.line(x, y0 + 3, x, y1 - 3, dk, sw=4, op=0.7)

def floor_checks(p, a, b):
    for j, y in enumerate(range(774, H, 90)):
        for i, x in enumerate(range(0, W, 95)):
            if (i + j) % 2:
                p.rect(x, y, 95, min(90, H - y), b, rx=0, sw=0, op=0.55)

def window(p, x, y, w, h, curtains=None, arch=False):
    p.rect(x - 20, y - 20, w + 40, h + 40, p.g('#FFFFFF', 0, 0.06))
    p.rect(x, y, w, h, p.g('#9FDDF7', 0.35, 0.0), rx=8, sw=5)
    # a hill and a cloud outside
    p.path('M%s,%s Q%s,%s %s,%s L%s,%s L%s,%s Z' % (f(x + 4), f(y + h * 0.78), f(x + w * 0.45), f(y + h * 0.5),
           f(x + w - 4), f(y + h * 0.72), f(x + w - 4), f(y + h - 4), f(x + 4), f(y + h - 4)), '#7CC96B', sw=0)
    p.ellipse(x + w * 0.3, y + h * 0.25, w * 0.14, h * 0.06, '#FFFFFF', sw=0, op=0.9)
    p.ellipse(x + w * 0.4, y + h * 0.22, w * 0.1, h * 0.07, '#FFFFFF', sw=0, op=0.9)
    p.rect(x + w / 2 - 7, y, 14, h, '#FFFFFF', rx=0, sw=4)
    p.rect(x, y + h / 2 - 7, w, 14, '#FFFFFF', rx=0, sw=4)
    p.streak(x + w * 0.25, y + h * 0.3, w * 0.3, 10, 0.45)
    p.rect(x - 36, y + h + 14, w + 72, 22, p.g('#FFF4D6'), rx=8, sw=5)
    if curtains:
        for side in (-1, 1):
            cx = x - 26 if side < 0 else x + w + 26
            d = 'M%s,%s L%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (
                f(cx - 34), f(y - 40), f(cx + 34), f(y - 40), f(cx + 10 * side * -1), f(y + h * 0.4),
                f(cx + 30), f(y + h + 10), f(cx), f(y + h + 26), f(cx - 30), f(y + h + 10))
            p.path(d, p.g(curtains))
        p.rect(x - 80, y - 52, w + 160, 16, p.g('#C9803F'), rx=8, sw=5)

def clock(p, x, y, r, face='#FFF8EA', rim='#E8553D'):
    p.circle(x, y, r, p.g(rim))
    p.circle(x, y, r * 0.78, face, sw=4)
    p.stroke_path('M%s,%s L%s,%s L%s,%s' % (f(x), f(y - r * 0.55), f(x), f(y), f(x + r * 0.4), f(y + r * 0.15)), OL, sw=6)
    for a in range(0, 360, 90):
        p.circle(x + r * 0.62 * math.cos(math.radians(a)), y + r * 0.62 * math.sin(math.radians(a)), 4, OL, sw=0)

def plant(p, x, y, s=1.0, pot='#E8553D'):
    p.group('translate(%s,%s) scale(%s)' % (f(x), f(y), f(s)))
    for a, c in ((-40, '#5FA84F'), (-10, '#7CC96B'), (20, '#5FA84F'), (50, '#7CC96B')):
        p.ellipse(0, -90, 22, 64, c, extra='transform="rotate(%d 0 -40)"' % a, sw=5)
    p.path('M-40,-50 L40,-50 L30,0 L-30,0 Z', p.g(pot))
    p.rect(-46, -62, 92, 16, p.g(pot), rx=6, sw=5)
    p.end()

def ceiling_lamp(p, x, drop=110, col='#FFD23F'):
    p.line(x, 30, x, drop, OL, sw=5)
    p.path('M%s,%s L%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (f(x - 20), f(drop), f(x + 20), f(drop), f(x + 66), f(drop + 20),
           f(x + 70), f(drop + 60), f(x), f(drop + 70), f(x - 70), f(drop + 60)), p.g(col))
    p.circle(x, drop + 64, 14, '#FFF8EA', sw=4)

def frame_pic(p, x, y, w, h, col, inner='#BDE7FA'):
    p.rect(x, y, w, h, p.g(col), rx=10)
    p.rect(x + 12, y + 12, w - 24, h - 24, p.g(inner, 0.3, 0.0), rx=5, sw=4)

def kitchen(p):
    wall_base(p, '#FFE39A', '#F5C08A', 'diamonds', '#FFF4D6')
    floor_checks(p, '#F5C08A', '#E8A15A')
    # tiled splash-back band behind the counters
    p.rect(0, 430, W, 150, p.g('#FFFFFF', 0, 0.05), rx=0, sw=0, op=0.7)
    for x in range(0, W, 76):
        p.line(x, 430, x, 580, '#E6D3A8', sw=3)
    p.line(0, 505, W, 505, '#E6D3A8', sw=3)
    p.line(0, 430, W, 430, OL, sw=4)
    p.line(0, 580, W, 580, OL, sw=4)
    window(p, 90, 120, 200, 220, curtains='#7CC96B')
    clock(p, 760, 170, 60)
    # wall cupboards over the stove and the table
    for x in (840, 1220):
        p.rect(x, 80, 220, 180, p.g('#E9A65E'), rx=14)
        p.rect(x + 16, 96, 90, 148, p.g('#F5BE7A'), rx=10, sw=5)
        p.rect(x + 114, 96, 90, 148, p.g('#F5BE7A'), rx=10, sw=5)
        p.circle(x + 96, 200, 7, '#FFD23F', sw=4)
        p.circle(x + 124, 200, 7, '#FFD23F', sw=4)
    # a rail with a ladle and a pan
    p.rect(480, 330, 190, 12, '#9AA0A6', rx=6, sw=4)
    p.stroke_path('M520,342 L520,400', OL, sw=6)
    p.circle(520, 410, 16, '#9AA0A6', sw=5)
    p.stroke_path('M600,342 L600,380', OL, sw=6)
    p.circle(600, 412, 32, p.g('#5B4A40'))

def living(p):
    wall_base(p, '#FFC9A8', '#D98C4A', 'stripes', '#FFE3CF')
    floor_planks(p, '#D98C4A')
    p.ellipse(760, 960, 420, 60, p.g('#A77FE0', 0.2, 0.1))
    p.ellipse(760, 960, 330, 40, '#C7AAF0', sw=0)
    frame_pic(p, 120, 140, 150, 190, '#FFD23F')
    p.circle(195, 220, 30, '#E8553D', sw=4)
    p.path('M140,310 Q195,250 250,310 Z', '#7CC96B', sw=0)
    ceiling_lamp(p, 760, 110, '#FFD23F')
    # a floor lamp and a plant between the tiles
    p.rect(746, 470, 16, 290, p.g('#8C5A30'), rx=6, sw=5)
    p.ellipse(754, 760, 50, 12, p.g('#8C5A30'), sw=5)
    p.path('M704,480 L804,480 L784,390 L724,390 Z', p.g('#6EC6F0'))
    frame_pic(p, 1260, 150, 140, 120, '#6EC6F0', '#FFF4D6')
    p.path('M1290,240 L1320,190 L1345,225 L1360,205 L1385,240 Z', '#F59A3B', sw=4)

def cabinet(p):
    wall_base(p, '#D8CCF7', '#B8733A', 'dots', '#FFFFFF')
    floor_planks(p, '#B8733A', 150)
    window(p, 860, 120, 180, 220, curtains='#6EC6F0')
    clock(p, 1320, 190, 56, rim='#A77FE0')
    # a pennant string along the ceiling
    p.stroke_path('M40,60 Q380,120 740,60', OL, sw=3)
    for i in range(7):
        t = (i + 0.5) / 7
        x = 40 + 700 * t
        y = 60 + 4 * 60 * t * (1 - t) * 1.0
        p.poly([(x - 20, y - 2), (x + 20, y - 2), (x, y + 36)], ('#E8553D', '#FFD23F', '#7CC96B', '#6EC6F0')[i % 4], sw=4)
    plant(p, 760, 760, 1.0, '#F59A3B')

def bedroom(p):
    wall_base(p, '#FFD0DD', '#E8B27A', 'dots', '#FFFFFF')
    floor_planks(p, '#E8B27A')
    window(p, 100, 130, 190, 210, curtains='#A77FE0')
    # star garland and a little shelf with a night light
    p.stroke_path('M520,70 Q760,140 1000,70', OL, sw=3)
    for i in range(6):
        t = (i + 0.5) / 6
        x = 520 + 480 * t
        y = 70 + 4 * 70 * t * (1 - t)
        p.sparkle(x, y + 20, 20)
    p.rect(1220, 300, 200, 20, p.g('#E8A15A'), rx=8, sw=5)
    p.circle(1280, 270, 30, p.g('#FFD23F'))
    p.rect(1340, 250, 40, 50, p.g('#6EC6F0'), rx=8, sw=5)
    frame_pic(p, 640, 250, 130, 150, '#F59A3B', '#FFF4D6')
    p.circle(705, 325, 34, '#FFD23F', sw=4)

def loft(p):
    wall_base(p, '#F2CF94', '#C9803F', 'boards', '#C9A06A')
    floor_planks(p, '#C9803F', 170)
    # the roof slopes down into both upper corners
    p.poly([(0, 0), (420, 0), (0, 360)], p.g('#B8733A', 0.1, 0.1))
    p.poly([(W, 0), (W - 420, 0), (W, 360)], p.g('#B8733A', 0.1, 0.1))
    p.line(0, 360, 420, 0, OL, sw=6)
    p.line(W, 360, W - 420, 0, OL, sw=6)
    for k in (0.33, 0.66):
        p.line(0, 360 * k, 420 * (1 - k) + 0, 0, darken('#B8733A', 0.2), sw=5)
        p.line(W, 360 * k, W - 420 * (1 - k), 0, darken('#B8733A', 0.2), sw=5)
    # a round attic window in the middle
    p.circle(760, 190, 110, p.g('#FFFFFF', 0, 0.08))
    p.circle(760, 190, 88, p.g('#9FDDF7', 0.35, 0.0), sw=5)
    p.ellipse(730, 160, 34, 14, '#FFFFFF', sw=0, op=0.9)
    p.rect(752, 102, 16, 176, '#FFFFFF', rx=0, sw=4)
    p.rect(672, 182, 176, 16, '#FFFFFF', rx=0, sw=4)
    p.streak(725, 175, 50, 10, 0.45)
    # a hanging bulb
    p.line(1130, 30, 1130, 190, OL, sw=4)
    p.circle(1130, 210, 22, p.g('#FFF0B3'))
    p.rect(1118, 180, 24, 14, '#9AA0A6', rx=3, sw=4)

ROOMS = {'kitchen': kitchen, 'living_room': living, 'cabinet': cabinet, 'bedroom': bedroom, 'loft': loft}

PICTURES = {'room_%s' % k: (W, H, v) for k, v in ROOMS.items()}
TILES = {}
