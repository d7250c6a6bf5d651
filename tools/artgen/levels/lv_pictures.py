"""Pictures level (cabinet): small paintings wait on a bench and are hung into the frame that has slid into view."""
from lkit import *
from layout import Placed, U
import rooms

FOLDER = 'pictures'
FW, FH, BORDER = 600, 480, 75
PW, PH = FW - 2 * BORDER + 20, FH - 2 * BORDER + 20      # a painting covers the opening with a little overlap
FRAME_Y = 0.16
STEP = 1.8
HW, HH = 400, 110
HANGER_Y = round(FRAME_Y + FH / 2 / U + HH / 2 / U, 3)
RAIL_UY = round(540 - (HANGER_Y + HH / 2 / U) * U) - 8
REST_SCALE = 0.35
BENCH_UY = 930

FRAMES = [('gold', '#FFD23F'), ('red', '#E8553D'), ('blue', '#6EC6F0'), ('green', '#7CC96B'),
          ('purple', '#A77FE0'), ('orange', '#F59A3B')]
PICTURES = ['cat', 'flower', 'boat', 'sun', 'tree', 'fish']
REST_X = (-1.25, -0.75, -0.25, 0.25, 0.75, 1.25)
REST_Y = round((540 - BENCH_UY) / U + PH * REST_SCALE / 2 / U, 3)


def background(p):
    rooms.wall(p, 'cabinet', 900)
    # the picture rail the frames hang from
    p.rect(rooms.X0, RAIL_UY - 6, rooms.X1 - rooms.X0, 30, p.g('#C9803F'), rx=0, sw=0)
    p.line(rooms.X0, RAIL_UY - 6, rooms.X1, RAIL_UY - 6, OL, sw=5)
    p.line(rooms.X0, RAIL_UY + 24, rooms.X1, RAIL_UY + 24, OL, sw=5)
    p.line(rooms.X0, RAIL_UY + 4, rooms.X1, RAIL_UY + 4, '#FFFFFF', sw=4, op=0.35)
    rooms.plant(p, 1800, 900, 1.0, '#6EC6F0')
    rooms.plant(p, 110, 900, 0.9, '#F59A3B')
    # a long low bench for the paintings waiting to be hung
    p.rect(40, BENCH_UY, 1840, 44, p.g('#E8A15A'), rx=14)
    p.rect(60, BENCH_UY + 44, 1800, 30, p.g('#C9803F'), rx=10, sw=5)


def frame(c):
    def draw(p):
        p.path(round_poly_d([(6, 6), (FW - 6, 6), (FW - 6, FH - 6), (6, FH - 6)], 26), p.g(c, 0.3, 0.15))
        p.rect(26, 26, FW - 52, FH - 52, 'none', rx=14, sw=4, stroke=darken(c, 0.25))
        p.rect(BORDER, BORDER, FW - 2 * BORDER, FH - 2 * BORDER, p.grad(['#F4EEFF', '#E8DEFA']), rx=8, sw=6)
        p.rect(BORDER + 30, BORDER + 30, FW - 2 * BORDER - 60, FH - 2 * BORDER - 60, 'none', rx=10, sw=5,
               stroke='#C9BCEB', extra='stroke-dasharray="22 16"')
        for x, y in ((40, 40), (FW - 40, 40), (40, FH - 40), (FW - 40, FH - 40)):
            p.circle(x, y, 12, p.g(lighten(c, 0.4)), sw=4)
        p.shine(160, 40, 100, 8, 0.7)
    return draw


def hanger(p):
    p.stroke_path('M14,%d L%d,28 L%d,%d' % (HH - 4, HW // 2, HW - 14, HH - 4), OL, sw=9)
    p.stroke_path('M14,%d L%d,28 L%d,%d' % (HH - 4, HW // 2, HW - 14, HH - 4), '#E8DEC8', sw=4, detail=True)
    p.path('M%d,6 L%d,6 L%d,34 Q%d,40 %d,34 Z' % (HW // 2 - 16, HW // 2 + 16, HW // 2 + 10, HW // 2, HW // 2 - 10), p.g('#FFD23F'), sw=5)


def _canvas(p, sky, ground=None, ground_y=0.7):
    p.rect(4, 4, PW - 8, PH - 8, p.grad(sky), rx=10, sw=6)
    if ground:
        gy = PH * ground_y
        p.path('M8,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s Z' % (f(gy), f(PW * 0.3), f(gy - 30), f(PW - 8), f(gy + 10),
               f(PW - 8), f(PH - 10), f(PW / 2), f(PH - 6), f(8), f(PH - 10)), p.g(ground), sw=0)


def _mat(p):
    p.rect(4, 4, PW - 8, PH - 8, 'none', rx=10, sw=6)
    p.rect(14, 14, PW - 28, PH - 28, 'none', rx=6, sw=4, stroke='#FFFFFF')


def picture(kind):
    def draw(p):
        cx, cy = PW / 2, PH / 2
        if kind == 'cat':
            _canvas(p, ['#FFE9F0', '#FFC9DA'], '#B5E3A8', 0.78)
            p.path('M%s,%s L%s,%s L%s,%s Z' % (f(cx - 110), f(cy - 40), f(cx - 90), f(cy - 150), f(cx - 30), f(cy - 90)), p.g('#F59A3B'))
            p.path('M%s,%s L%s,%s L%s,%s Z' % (f(cx + 110), f(cy - 40), f(cx + 90), f(cy - 150), f(cx + 30), f(cy - 90)), p.g('#F59A3B'))
            p.ellipse(cx, cy + 10, 130, 110, p.g('#F59A3B'))
            for dx in (-1, 1):
                p.path('M%s,%s L%s,%s L%s,%s Z' % (f(cx + dx * 96), f(cy - 120), f(cx + dx * 92), f(cy - 70), f(cx + dx * 60), f(cy - 92)), '#FF9EBB', sw=0)
                p.ellipse(cx + dx * 46, cy - 6, 22, 28, '#FFFFFF', sw=4)
                p.circle(cx + dx * 46, cy - 2, 12, OL, sw=0)
                p.circle(cx + dx * 42, cy - 8, 4, '#FFFFFF', sw=0)
                for k in (-1, 1):
                    p.line(cx + dx * 80, cy + 40 + k * 8, cx + dx * 150, cy + 30 + k * 20, OL, sw=4)
            p.path('M%s,%s L%s,%s L%s,%s Z' % (f(cx - 12), f(cy + 30), f(cx + 12), f(cy + 30), f(cx), f(cy + 44)), '#FF8FB1', sw=4)
            p.stroke_path('M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s' % (f(cx - 26), f(cy + 56), f(cx - 12), f(cy + 68), f(cx), f(cy + 50),
                          f(cx + 12), f(cy + 68), f(cx + 26), f(cy + 56)), OL, sw=5)
        elif kind == 'flower':
            _canvas(p, ['#FFF4C2', '#FFE27A'])
            p.path('M%s,%s Q%s,%s %s,%s' % (f(cx), f(PH - 60), f(cx - 10), f(cy + 40), f(cx), f(cy - 20)), 'none', sw=14)
            p.path('M%s,%s Q%s,%s %s,%s' % (f(cx), f(PH - 60), f(cx - 10), f(cy + 40), f(cx), f(cy - 20)), 'none', sw=7, stroke='#5FA84F')
            p.path('M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (f(cx - 4), f(cy + 70), f(cx - 70), f(cy + 20), f(cx - 110), f(cy + 50),
                   f(cx - 60), f(cy + 96), f(cx - 4), f(cy + 70)), p.g('#7CC96B'), sw=5)
            p.path('M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (f(cx + 2), f(cy + 50), f(cx + 70), f(cy), f(cx + 110), f(cy + 26),
                   f(cx + 60), f(cy + 76), f(cx + 2), f(cy + 50)), p.g('#7CC96B'), sw=5)
            flower(p, cx, cy - 40, 96, '#E8553D', '#FFD23F', n=6, sw=5)
            p.path('M%s,%s L%s,%s L%s,%s L%s,%s Z' % (f(cx - 50), f(PH - 70), f(cx + 50), f(PH - 70), f(cx + 40), f(PH - 14), f(cx - 40), f(PH - 14)), p.g('#A77FE0'), sw=5)
        elif kind == 'boat':
            _canvas(p, ['#BDE7FA', '#EAF7FF'])
            p.rect(8, cy + 40, PW - 16, PH / 2 - 48, p.g('#4FA8E0', 0.2, 0.1), rx=6, sw=0)
            p.stroke_path('M20,%s Q60,%s 100,%s T180,%s T260,%s T340,%s T420,%s' % tuple(f(cy + 80 + d) for d in (0, -14, 0, 0, 0, 0, 0)), '#FFFFFF', sw=5, op=0.8)
            p.line(cx, cy + 30, cx, cy - 120, OL, sw=8)
            p.path('M%s,%s L%s,%s L%s,%s Z' % (f(cx + 8), f(cy - 116), f(cx + 8), f(cy + 20), f(cx + 110), f(cy + 20)), p.g('#FFFFFF', 0, 0.08))
            p.path('M%s,%s L%s,%s L%s,%s Z' % (f(cx - 8), f(cy - 90), f(cx - 8), f(cy + 20), f(cx - 80), f(cy + 20)), p.g('#FFD23F'))
            p.path('M%s,%s L%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s Z' % (f(cx - 130), f(cy + 30), f(cx + 130), f(cy + 30),
                   f(cx + 110), f(cy + 76), f(cx + 80), f(cy + 80), f(cx - 80), f(cy + 80), f(cx - 110), f(cy + 76), f(cx - 130), f(cy + 30)), p.g('#E8553D'))
            p.circle(PW - 80, 70, 34, p.g('#FFD23F'), sw=5)
            p.path('M%s,%s L%s,%s L%s,%s Z' % (f(cx + 4), f(cy - 120), f(cx + 44), f(cy - 108), f(cx + 4), f(cy - 96)), p.g('#7CC96B'), sw=4)
        elif kind == 'sun':
            _canvas(p, ['#8FD8F8', '#D6F2FF'], '#7CC96B', 0.8)
            for a in range(0, 360, 30):
                r = math.radians(a)
                p.line(cx + 100 * math.cos(r), cy - 10 + 100 * math.sin(r), cx + 140 * math.cos(r), cy - 10 + 140 * math.sin(r), '#F59A3B', sw=12)
            p.circle(cx, cy - 10, 84, p.g('#FFD23F', 0.3, 0.08))
            p.circle(cx - 28, cy - 24, 9, OL, sw=0)
            p.circle(cx + 28, cy - 24, 9, OL, sw=0)
            p.stroke_path('M%s,%s Q%s,%s %s,%s' % (f(cx - 36), f(cy + 14), f(cx), f(cy + 44), f(cx + 36), f(cy + 14)), OL, sw=6)
            p.circle(cx - 52, cy + 6, 12, '#F59A3B', sw=0, op=0.6)
            p.circle(cx + 52, cy + 6, 12, '#F59A3B', sw=0, op=0.6)
            p.ellipse(80, 70, 50, 20, '#FFFFFF', sw=0, op=0.95)
            p.ellipse(110, 60, 34, 24, '#FFFFFF', sw=0, op=0.95)
        elif kind == 'tree':
            _canvas(p, ['#CFEFFF', '#F2FBFF'], '#7CC96B', 0.72)
            p.rect(cx - 24, cy + 10, 48, 110, p.g('#A96D3A'), rx=10)
            for x, y, r in ((cx - 70, cy - 10, 66), (cx + 70, cy - 10, 66), (cx, cy - 70, 84), (cx, cy + 6, 70)):
                p.circle(x, y, r, p.g('#5FA84F', 0.2, 0.05))
            for x, y in ((cx - 60, cy - 40), (cx + 40, cy - 90), (cx + 80, cy), (cx - 10, cy + 10)):
                p.circle(x, y, 12, p.g('#E8553D'), sw=4)
            p.circle(70, 60, 28, p.g('#FFD23F'), sw=5)
        else:  # fish
            _canvas(p, ['#6EC6F0', '#2F8FC8'])
            for x, y, r in ((70, 90, 14), (96, 50, 10), (PW - 90, 120, 12), (PW - 70, 80, 8)):
                p.circle(x, y, r, '#FFFFFF', sw=4, op=0.8)
            p.path('M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (f(cx - 110), f(cy + 10), f(cx), f(cy - 110), f(cx + 120), f(cy + 10),
                   f(cx), f(cy + 120), f(cx - 110), f(cy + 10)), p.g('#F59A3B'))
            p.path('M%s,%s L%s,%s L%s,%s Z' % (f(cx - 100), f(cy + 10), f(cx - 170), f(cy - 60), f(cx - 170), f(cy + 80)), p.g('#F59A3B'))
            p.path('M%s,%s Q%s,%s %s,%s' % (f(cx - 20), f(cy - 80), f(cx), f(cy + 10), f(cx - 20), f(cy + 96)), 'none', sw=5, stroke='#FFFFFF')
            p.circle(cx + 60, cy - 10, 18, '#FFFFFF', sw=4)
            p.circle(cx + 64, cy - 10, 9, OL, sw=0)
            for x in (80, PW - 60):
                p.stroke_path('M%s,%s Q%s,%s %s,%s' % (f(x), f(PH - 10), f(x - 20), f(PH - 60), f(x + 6), f(PH - 110)), '#5FA84F', sw=12)
        _mat(p)
    return draw


ART = {'background': (1920, 1080, background, False),
       'frame_hanger': (HW, HH, hanger, False)}
for n, c in FRAMES:
    ART['frame_' + n] = (FW, FH, frame(c), False)
for n in PICTURES:
    ART['picture_' + n] = (PW, PH, picture(n), True)

RESTS = [(x, REST_Y) for x in REST_X]

SHEET = {
    'start': [('background', 0, 0)]
    + [('frame_hanger', k * STEP, HANGER_Y) for k in range(2)] + [('frame_' + FRAMES[k][0], k * STEP, FRAME_Y) for k in range(2)]
    + [('picture_' + n, RESTS[i][0], RESTS[i][1], REST_SCALE) for i, n in enumerate(PICTURES) if n != 'boat']
    + [('picture_boat_ghost', 0, FRAME_Y, 1, 0, 0.6), ('picture_boat', 1.0, -0.4, 1, 0)],
    'end': [('background', 0, 0)]
    + [('frame_hanger', (k - 1) * STEP, HANGER_Y) for k in range(3)] + [('frame_' + FRAMES[k][0], (k - 1) * STEP, FRAME_Y) for k in range(3)]
    + [('picture_' + PICTURES[k], (k - 1) * STEP, FRAME_Y) for k in range(3)],
}

NOTES = {
    'strip (the frames\' parent) local x: 2.5 at start, 0 in play, then -1.8 per picture': 'frames at local x 0, 1.8, 3.6, 5.4, 7.2, 9.0',
    'frame centre y (the spot in play is x 0)': FRAME_Y,
    'frame_hanger: a child of each frame at local': (0, round(HANGER_Y - FRAME_Y, 3)),
    'picture rail': 'painted in the background at the hangers\' hook height',
    'pictures at rest (scale %.2f)' % REST_SCALE: RESTS,
    'picture when hung': 'local (0, 0, -0.1) under its target, scale 1: covers the frame\'s opening',
}
