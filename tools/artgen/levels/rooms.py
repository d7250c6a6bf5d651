"""Close-up room backgrounds (1920 x 1080, the whole 16:9 screen), in the colours of the house rooms.

A background bleeds beyond its canvas (bleed_for): the wall and the floor go on, so a 4:3 tablet
(which shows more height) and a 21:9 phone with the banner (which shows more width) see the
room, not the sky-blue of the camera. The canvas keeps its coordinates."""
import math
from lkit import *
from layout import U

W, H = 1920, 1080
# What a background must reach, in world units from the screen's centre: a 21:9 phone with the
# banner is the widest view, a 4:3 tablet without it the tallest.
REACH_X, REACH_Y = 2.6, 1.34


def bleed_for(w, h):
    """User units to draw beyond each side of a w x h background centred on the screen."""
    return (max(0, math.ceil(REACH_X * U - w / 2)), max(0, math.ceil(REACH_Y * U - h / 2)))


BLEED = bleed_for(W, H)
# The 16:9 backgrounds' drawn extent, for pieces that run the whole width.
X0, X1 = -BLEED[0], W + BLEED[0]
Y0, Y1 = -BLEED[1], H + BLEED[1]


def pattern_start(start, step, low):
    """The first of start, start - step, ... at or below low, so a pattern keeps its phase."""
    return start - step * math.ceil(max(0, start - low) / step)

ROOM = {
    'kitchen': dict(wall='#FFE39A', pat='diamonds', pat_col='#FFF4D6', floor='#F5C08A', floor2='#E8A15A', kind='checks'),
    'living': dict(wall='#FFC9A8', pat='stripes', pat_col='#FFE3CF', floor='#D98C4A', kind='planks'),
    'cabinet': dict(wall='#D8CCF7', pat='dots', pat_col='#FFFFFF', floor='#B8733A', kind='planks'),
    'bedroom': dict(wall='#FFD0DD', pat='dots', pat_col='#FFFFFF', floor='#E8B27A', kind='planks'),
    'loft': dict(wall='#F2CF94', pat='boards', pat_col='#C9A06A', floor='#C9803F', kind='planks'),
}


def wall(p, room, floor_y=860, w=W, h=H):
    r = ROOM[room]
    col, pc = r['wall'], r['pat_col']
    bx, by = p.bleed
    X0, X1, Y0, Y1 = -bx, w + bx, -by, h + by  # the picture with its bleed
    top = Y0 + 40  # below the cornice, at the bleed's top: the wall reaches the ceiling
    p.rect(X0, Y0, X1 - X0, floor_y - Y0, p.g(col, 0.25, 0.06), rx=0, sw=0)
    pat = r['pat']
    if pat == 'stripes':
        for x in range(pattern_start(50, 160, X0 - 60), X1, 160):
            p.rect(x, top, 60, floor_y - top, pc, rx=0, sw=0, op=0.35)
    elif pat == 'dots':
        first = pattern_start(110, 150, top + 20)
        for y in range(first, floor_y - 40, 150):
            j = (y - 110) // 150
            for x in range(pattern_start(80 + (j % 2) * 95, 190, X0), X1, 190):
                p.circle(x, y, 14, pc, sw=0, op=0.45)
    elif pat == 'boards':
        xs = list(range(pattern_start(120, 130, X0), X1, 130))
        for x in xs:
            p.line(x, top, x, floor_y - 10, pc, sw=6, op=0.55)
        for x in xs:
            i = (x - 120) // 130
            y = 160 + (i * 173) % 520
            p.circle(x - 65, y, 5, darken(pc, 0.2), sw=0, op=0.5)
    elif pat == 'diamonds':
        for y in range(pattern_start(120, 160, top + 20), floor_y - 40, 160):
            j = (y - 120) // 160
            for x in range(pattern_start(90 + (j % 2) * 110, 220, X0), X1, 220):
                p.poly([(x, y - 22), (x + 16, y), (x, y + 22), (x - 16, y)], pc, sw=0, op=0.5)
    # ceiling cornice, skirting board, floor
    p.rect(X0, Y0, X1 - X0, 40, p.g(darken(col, 0.12), 0.1, 0.1), rx=0, sw=0)
    p.line(X0, top, X1, top, OL, sw=6)
    p.rect(X0, floor_y, X1 - X0, Y1 - floor_y, p.g(r['floor'], 0.12, 0.12), rx=0, sw=0)
    if r['kind'] == 'checks':
        for y in range(floor_y + 4, Y1, 110):
            j = (y - floor_y - 4) // 110
            for x in range(pattern_start(0, 120, X0), X1, 120):
                i = x // 120
                if (i + j) % 2:
                    p.rect(x, y, 120, min(110, Y1 - y), r['floor2'], rx=0, sw=0, op=0.55)
    else:
        dk = darken(r['floor'], 0.22)
        rows = [floor_y + 4, floor_y + 70, floor_y + 150]
        while rows[-1] < Y1:
            rows.append(rows[-1] + 80)
        rows[-1] = Y1
        for y in rows[1:-1]:
            p.line(X0, y, X1, y, dk, sw=5, op=0.7)
        for k in range(len(rows) - 1):
            for x in range(pattern_start(70 + (k % 3) * 90, 240, X0), X1, 240):
                p.line(x, rows[k] + 4, x, rows[k + 1] - 4, dk, sw=5, op=0.7)
    p.rect(X0, floor_y - 34, X1 - X0, 38, p.g('#FFF4D6', 0.1, 0.1), rx=0, sw=0)
    p.line(X0, floor_y - 34, X1, floor_y - 34, OL, sw=6)
    p.line(X0, floor_y + 4, X1, floor_y + 4, OL, sw=6)


def window(p, x, y, w, h, curtains=None, round_top=False):
    p.rect(x - 24, y - 24, w + 48, h + 48, p.g('#FFFFFF', 0, 0.06), rx=14)
    p.rect(x, y, w, h, p.g('#9FDDF7', 0.35, 0.0), rx=10, sw=6)
    p.path('M%s,%s Q%s,%s %s,%s L%s,%s L%s,%s Z' % (f(x + 5), f(y + h * 0.78), f(x + w * 0.45), f(y + h * 0.5),
           f(x + w - 5), f(y + h * 0.72), f(x + w - 5), f(y + h - 5), f(x + 5), f(y + h - 5)), '#7CC96B', sw=0)
    p.ellipse(x + w * 0.3, y + h * 0.25, w * 0.14, h * 0.06, '#FFFFFF', sw=0, op=0.9)
    p.ellipse(x + w * 0.4, y + h * 0.22, w * 0.1, h * 0.07, '#FFFFFF', sw=0, op=0.9)
    p.circle(x + w * 0.78, y + h * 0.2, w * 0.08, '#FFD23F', sw=0, op=0.9)
    p.rect(x + w / 2 - 9, y, 18, h, '#FFFFFF', rx=0, sw=5)
    p.rect(x, y + h / 2 - 9, w, 18, '#FFFFFF', rx=0, sw=5)
    p.streak(x + w * 0.25, y + h * 0.3, w * 0.3, 12, 0.45)
    p.rect(x - 44, y + h + 18, w + 88, 28, p.g('#FFF4D6'), rx=10, sw=6)
    if curtains:
        for side in (-1, 1):
            cx = x - 30 if side < 0 else x + w + 30
            d = 'M%s,%s L%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (
                f(cx - 42), f(y - 50), f(cx + 42), f(y - 50), f(cx - 12 * side), f(y + h * 0.4),
                f(cx + 36), f(y + h + 12), f(cx), f(y + h + 32), f(cx - 36), f(y + h + 12))
            p.path(d, p.g(curtains))
            p.rect(cx - 30, y + h * 0.55, 60, 16, p.g('#FFD23F'), rx=8, sw=5)
        p.rect(x - 100, y - 64, w + 200, 20, p.g('#C9803F'), rx=10, sw=6)
        p.circle(x - 100, y - 54, 14, p.g('#C9803F'), sw=5)
        p.circle(x + w + 100, y - 54, 14, p.g('#C9803F'), sw=5)


def round_window(p, cx, cy, r):
    p.circle(cx, cy, r, p.g('#FFFFFF', 0, 0.08))
    p.circle(cx, cy, r * 0.8, p.g('#9FDDF7', 0.35, 0.0), sw=6)
    p.ellipse(cx - r * 0.3, cy - r * 0.3, r * 0.3, r * 0.12, '#FFFFFF', sw=0, op=0.9)
    p.rect(cx - 9, cy - r * 0.8, 18, r * 1.6, '#FFFFFF', rx=0, sw=5)
    p.rect(cx - r * 0.8, cy - 9, r * 1.6, 18, '#FFFFFF', rx=0, sw=5)
    p.streak(cx - r * 0.3, cy - r * 0.1, r * 0.5, 12, 0.45)


def clock(p, x, y, r, rim='#E8553D'):
    p.circle(x, y, r, p.g(rim))
    p.circle(x, y, r * 0.78, '#FFF8EA', sw=5)
    p.stroke_path('M%s,%s L%s,%s L%s,%s' % (f(x), f(y - r * 0.55), f(x), f(y), f(x + r * 0.4), f(y + r * 0.15)), OL, sw=7)
    for a in range(0, 360, 90):
        p.circle(x + r * 0.62 * math.cos(math.radians(a)), y + r * 0.62 * math.sin(math.radians(a)), 5, OL, sw=0)


def plant(p, x, y, s=1.0, pot='#E8553D'):
    p.group('translate(%s,%s) scale(%s)' % (f(x), f(y), f(s)))
    for a, c in ((-40, '#5FA84F'), (-10, '#7CC96B'), (20, '#5FA84F'), (50, '#7CC96B')):
        p.ellipse(0, -90, 22, 64, p.g(c), extra='transform="rotate(%d 0 -40)"' % a, sw=5)
    p.path('M-40,-50 L40,-50 L30,0 L-30,0 Z', p.g(pot))
    p.rect(-46, -62, 92, 16, p.g(pot), rx=6, sw=5)
    p.end()


def ceiling_lamp(p, x, drop=130, col='#FFD23F'):
    p.line(x, 40 - p.bleed[1], x, drop, OL, sw=6)
    p.path('M%s,%s L%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (f(x - 24), f(drop), f(x + 24), f(drop), f(x + 80), f(drop + 24),
           f(x + 84), f(drop + 72), f(x), f(drop + 84), f(x - 84), f(drop + 72)), p.g(col))
    p.circle(x, drop + 78, 16, '#FFF8EA', sw=5)


def frame_pic(p, x, y, w, h, col, inner='#BDE7FA', art=None):
    p.rect(x, y, w, h, p.g(col), rx=12)
    p.rect(x + 14, y + 14, w - 28, h - 28, p.g(inner, 0.3, 0.0), rx=6, sw=5)
    ix, iy, iw, ih = x + 14, y + 14, w - 28, h - 28
    if art == 'sun':
        p.circle(ix + iw / 2, iy + ih * 0.45, min(iw, ih) * 0.22, '#FFD23F', sw=5)
        p.path('M%s,%s Q%s,%s %s,%s Z' % (f(ix + 3), f(iy + ih - 3), f(ix + iw / 2), f(iy + ih * 0.55), f(ix + iw - 3), f(iy + ih - 3)), '#7CC96B', sw=0)
    elif art == 'hills':
        p.path('M%s,%s L%s,%s L%s,%s L%s,%s L%s,%s Z' % (f(ix + 4), f(iy + ih - 4), f(ix + iw * 0.35), f(iy + ih * 0.35),
               f(ix + iw * 0.55), f(iy + ih * 0.6), f(ix + iw * 0.72), f(iy + ih * 0.4), f(ix + iw - 4), f(iy + ih - 4)), '#F59A3B', sw=5)
    elif art == 'heart':
        p.path(heart_d(ix + iw / 2, iy + ih / 2, min(iw, ih) * 0.28), '#E8553D', sw=5)
    elif art == 'flower':
        p.line(ix + iw / 2, iy + ih * 0.5, ix + iw / 2, iy + ih - 6, '#5FA84F', sw=6)
        flower(p, ix + iw / 2, iy + ih * 0.42, min(iw, ih) * 0.26, '#E8553D', '#FFD23F', sw=4)


def rug(p, cx, cy, rx, ry, col='#A77FE0', inner='#C7AAF0'):
    p.ellipse(cx, cy, rx, ry, p.g(col, 0.2, 0.1))
    p.ellipse(cx, cy, rx * 0.8, ry * 0.68, inner, sw=0)
    p.ellipse(cx, cy, rx * 0.6, ry * 0.42, col, sw=0, op=0.35)


def garland_pennants(p, x0, x1, y, sag=70, n=8):
    p.stroke_path('M%s,%s Q%s,%s %s,%s' % (f(x0), f(y), f((x0 + x1) / 2), f(y + 2 * sag), f(x1), f(y)), OL, sw=4)
    for i in range(n):
        t = (i + 0.5) / n
        x = x0 + (x1 - x0) * t
        yy = y + 4 * sag * t * (1 - t)
        p.poly([(x - 26, yy - 2), (x + 26, yy - 2), (x, yy + 46)], ('#E8553D', '#FFD23F', '#7CC96B', '#6EC6F0', '#A77FE0')[i % 5], sw=5)


def garland_stars(p, x0, x1, y, sag=70, n=7):
    p.stroke_path('M%s,%s Q%s,%s %s,%s' % (f(x0), f(y), f((x0 + x1) / 2), f(y + 2 * sag), f(x1), f(y)), OL, sw=4)
    for i in range(n):
        t = (i + 0.5) / n
        x = x0 + (x1 - x0) * t
        yy = y + 4 * sag * t * (1 - t)
        p.sparkle(x, yy + 24, 24)


def wall_shelf(p, x, y, w, col='#E8A15A'):
    p.rect(x, y, w, 22, p.g(col), rx=8, sw=6)
    for bx in (x + 30, x + w - 46):
        p.path('M%s,%s L%s,%s L%s,%s Z' % (f(bx), f(y + 22), f(bx + 16), f(y + 22), f(bx + 16), f(y + 60)), p.g(darken(col, 0.1)), sw=5)


def light_spot(p, cx, cy, rx, ry, op=0.5):
    p.ellipse(cx, cy, rx, ry, p.glow('#FFFFFF', op), sw=0)
