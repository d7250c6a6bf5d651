"""Small things drawn into a box of their own: each function draws around the point (0, 0) = base centre."""
from lkit import *


# groceries (kitchen) ----------------------------------------------------------------

def milk(p):
    p.path('M-52,0 L-52,-150 L-28,-192 L28,-192 L52,-150 L52,0 Z', p.g('#FFFFFF', 0, 0.08))
    p.path('M-52,-150 L-28,-192 L28,-192 L52,-150 Z', p.g('#6EC6F0', 0.2, 0.05))
    p.rect(-30, -212, 60, 24, p.g('#6EC6F0'), rx=6)
    p.rect(-52, -112, 104, 70, p.g('#6EC6F0', 0.2, 0.05), rx=0, sw=0)
    p.line(-52, -112, 52, -112, OL, sw=4)
    p.line(-52, -42, 52, -42, OL, sw=4)
    p.path('M0,-104 Q-22,-78 -22,-66 Q-22,-50 0,-50 Q22,-50 22,-66 Q22,-78 0,-104 Z', '#FFFFFF', sw=4)
    p.ellipse(-30, -130, 12, 9, OL, sw=0)
    p.ellipse(34, -26, 10, 8, OL, sw=0)
    p.path('M-52,0 L-52,-150 L-28,-192 L28,-192 L52,-150 L52,0 Z', 'none')
    p.shine(-30, -24, 12, 30, 0.6)


def juice(p):
    p.path('M-44,0 Q-54,0 -54,-14 L-54,-118 Q-54,-140 -30,-150 L-22,-168 L22,-168 L30,-150 Q54,-140 54,-118 L54,-14 Q54,0 44,0 Z',
           p.g('#F59A3B', 0.25, 0.08))
    p.rect(-26, -196, 52, 32, p.g('#7CC96B'), rx=8)
    p.rect(-54, -112, 108, 76, p.g('#FFF4D6', 0.0, 0.05), rx=0, sw=4)
    p.circle(0, -74, 26, p.g('#FFB347'), sw=5)
    for a in range(0, 360, 60):
        p.line(0, -74, 20 * math.cos(math.radians(a)), -74 + 20 * math.sin(math.radians(a)), '#FFE2A8', sw=4, detail=True)
    p.circle(0, -74, 26, 'none', sw=5)
    p.path('M4,-100 Q20,-118 36,-108 Q22,-92 4,-100 Z', p.g('#7CC96B'), sw=4)
    p.shine(-34, -130, 10, 18, 0.6)


def cheese(p):
    p.path('M-92,0 L92,0 L92,-84 L-92,-132 Z', p.g('#FFD23F', 0.2, 0.08))
    p.path('M-92,-132 L92,-84 L66,-104 L-92,-150 Z', p.g('#FFE680', 0.1, 0.05))
    for (x, y, r) in ((-50, -70, 16), (10, -40, 12), (52, -58, 10), (-18, -94, 9), (60, -18, 8), (-66, -24, 10)):
        p.circle(x, y, r, '#E8B22A', sw=4)
    p.shine(-40, -112, 30, 8, 0.6)


def apple(p):
    p.path('M0,-128 C-30,-150 -88,-140 -88,-76 C-88,-22 -40,4 -18,-2 C-8,-6 8,-6 18,-2 C40,4 88,-22 88,-76 C88,-140 30,-150 0,-128 Z',
           p.gh('#E8553D', 0.2, 0.12))
    p.stroke_path('M0,-126 Q2,-150 14,-166', OL, sw=8)
    p.path('M12,-150 Q40,-176 70,-156 Q44,-132 12,-150 Z', p.g('#7CC96B'), sw=5)
    p.shine(-46, -90, 16, 26, 0.8)


def carrot(p):
    for dy, tilt in ((-4, 0), (-44, -9)):
        p.group('translate(-16,%d) rotate(%d)' % (dy, tilt))
        p.path('M70,-62 Q96,-60 96,-34 Q96,-8 70,-6 L-92,-28 Q-100,-34 -92,-40 Z', p.g('#F59A3B', 0.25, 0.1))
        for x in (-40, 0, 36):
            p.line(x, -42 + (x + 40) * -0.1, x + 16, -40 + (x + 40) * -0.1, darken('#F59A3B', 0.25), sw=4, detail=True)
        for a in (-22, 0, 22):
            p.path('M92,-34 q%d,%d %d,%d' % (22, -14 + a, 36, -6 + a), 'none', sw=13)
            p.path('M92,-34 q%d,%d %d,%d' % (22, -14 + a, 36, -6 + a), 'none', sw=6, stroke='#5FA84F')
        p.end()


def eggs(p):
    for x, tilt in ((-56, -6), (0, 0), (56, 6)):
        p.ellipse(x, -72, 30, 40, p.gh('#FFF4D6', 0.3, 0.08), extra='transform="rotate(%d %d -72)"' % (tilt, x))
    p.path('M-100,-56 L100,-56 L90,0 L-90,0 Z', p.g('#C9A27A', 0.2, 0.08))
    for x in (-60, 0, 60):
        p.path('M%d,-56 Q%d,-20 %d,-56' % (x - 34, x, x + 34), 'none', sw=4, stroke=darken('#C9A27A', 0.3))
    p.shine(-60, -92, 8, 12, 0.7)


def sausage(p):
    p.ellipse(0, -26, 106, 26, p.g('#FFFFFF', 0, 0.1))
    p.ellipse(0, -30, 78, 14, '#E7F1FA', sw=0)
    for y, tilt in ((-58, -4), (-86, 4)):
        p.group('rotate(%d 0 %d)' % (tilt, y))
        p.rect(-80, y - 20, 160, 40, p.g('#D2694A', 0.2, 0.1), rx=20)
        p.stroke_path('M-50,%d q8,8 16,0 M-6,%d q8,8 16,0 M34,%d q8,8 16,0' % (y - 6, y - 6, y - 6), '#FFFFFF', sw=4, op=0.7)
        p.circle(-86, y, 6, '#D2694A', sw=4)
        p.circle(86, y, 6, '#D2694A', sw=4)
        p.end()
    p.path('M50,-40 q10,-20 30,-16 q-6,18 -30,16 Z', p.g('#7CC96B'), sw=4)


def yoghurt(p):
    p.path('M-58,-150 L58,-150 L44,0 L-44,0 Z', p.g('#FFFFFF', 0, 0.08))
    p.path('M-55,-118 L55,-118 L50,-60 L-50,-60 Z', p.g('#FF9EBB', 0.15, 0.05), sw=4)
    p.path('M0,-106 Q-18,-102 -18,-86 Q-14,-70 0,-66 Q14,-70 18,-86 Q18,-102 0,-106 Z', p.g('#E8553D'), sw=4)
    for x, y in ((-6, -92), (6, -86), (-2, -78)):
        p.circle(x, y, 2.5, '#FFE680', sw=0)
    p.path('M-6,-106 L0,-114 L6,-106 Z', '#5FA84F', sw=3)
    p.rect(-66, -166, 132, 20, p.g('#D8DEE5', 0.4, 0.1), rx=8)
    p.shine(-32, -36, 8, 20, 0.6)


# shared small toys ------------------------------------------------------------------

def ball(p, r=78, c1='#E8553D', c2='#6EC6F0', c3='#FFD23F'):
    cy = -r
    p.circle(0, cy, r, p.g('#FFFFFF', 0, 0.06))
    p.path('M%s,%s A%s,%s 0 0 0 %s,%s Q%s,%s %s,%s Z' % (f(-r * 0.45), f(cy - r * 0.89), f(r), f(r), f(-r * 0.45), f(cy + r * 0.89),
           f(-r * 0.05), f(cy), f(-r * 0.45), f(cy - r * 0.89)), p.g(c1), sw=0)
    p.path('M%s,%s A%s,%s 0 0 1 %s,%s Q%s,%s %s,%s Z' % (f(r * 0.45), f(cy - r * 0.89), f(r), f(r), f(r * 0.45), f(cy + r * 0.89),
           f(r * 0.05), f(cy), f(r * 0.45), f(cy - r * 0.89)), p.g(c2), sw=0)
    p.ellipse(0, cy, r * 0.2, r * 0.85, c3, sw=0)
    p.stroke_path('M%s,%s Q%s,%s %s,%s' % (f(-r * 0.45), f(cy - r * 0.89), f(-r * 0.05), f(cy), f(-r * 0.45), f(cy + r * 0.89)), OL, sw=4, detail=True)
    p.stroke_path('M%s,%s Q%s,%s %s,%s' % (f(r * 0.45), f(cy - r * 0.89), f(r * 0.05), f(cy), f(r * 0.45), f(cy + r * 0.89)), OL, sw=4, detail=True)
    p.circle(0, cy, r, 'none')
    p.shine(-r * 0.4, cy - r * 0.45, r * 0.3, r * 0.2)


def teddy(p, c='#C9803F'):
    p.ellipse(-44, -26, 30, 22, p.g(c))
    p.ellipse(44, -26, 30, 22, p.g(c))
    p.ellipse(0, -70, 56, 62, p.g(c))
    p.ellipse(0, -62, 32, 36, p.g(lighten(c, 0.45)), sw=0)
    p.ellipse(-58, -92, 18, 30, p.g(c), extra='transform="rotate(30 -58 -92)"')
    p.ellipse(58, -92, 18, 30, p.g(c), extra='transform="rotate(-30 58 -92)"')
    p.circle(-46, -190, 22, p.g(c))
    p.circle(46, -190, 22, p.g(c))
    p.circle(-46, -190, 11, lighten(c, 0.45), sw=0)
    p.circle(46, -190, 11, lighten(c, 0.45), sw=0)
    p.circle(0, -158, 54, p.g(c))
    p.ellipse(0, -140, 24, 18, p.g(lighten(c, 0.5)), sw=4)
    p.ellipse(0, -148, 9, 6, OL, sw=0)
    p.stroke_path('M-10,-132 Q0,-124 10,-132', OL, sw=4, detail=True)
    p.circle(-20, -168, 7, OL, sw=0)
    p.circle(20, -168, 7, OL, sw=0)
    p.circle(-18, -170, 2.5, '#FFFFFF', sw=0)
    p.circle(22, -170, 2.5, '#FFFFFF', sw=0)
    p.path('M-22,-104 L0,-96 L22,-104 L22,-84 L0,-92 L-22,-84 Z', p.g('#E8553D'), sw=4)


def toy_car(p, c='#E8553D'):
    p.path('M-100,-26 L-100,-64 Q-100,-76 -86,-78 L-52,-80 L-28,-120 Q-24,-126 -16,-126 L44,-126 Q52,-126 56,-120 L80,-80 L92,-78 Q104,-76 104,-62 L104,-26 Z', p.g(c))
    p.path('M-18,-114 L14,-114 L14,-82 L-40,-82 Z', p.g('#CFEFFF', 0.3, 0), sw=4)
    p.path('M24,-114 L46,-114 L66,-82 L24,-82 Z', p.g('#CFEFFF', 0.3, 0), sw=4)
    p.rect(80, -70, 22, 12, '#FFD23F', rx=4, sw=3)
    for x in (-58, 60):
        p.circle(x, -26, 26, p.g('#4A4A52', 0.3, 0.1))
        p.circle(x, -26, 11, '#C9D6E0', sw=4)
    p.shine(-60, -66, 24, 6, 0.7)


def blocks(p):
    def block(x, y, s, c, mark, tilt=0):
        p.group('translate(%s,%s) rotate(%s)' % (f(x), f(y), f(tilt)))
        p.rect(-s / 2, -s, s, s, p.g(c), rx=10)
        if mark == 'star':
            p.poly(star5(0, -s / 2, s * 0.28), '#FFFFFF', sw=4)
        elif mark == 'heart':
            p.path(heart_d(0, -s / 2, s * 0.24), '#FFFFFF', sw=4)
        else:
            p.circle(0, -s / 2, s * 0.2, '#FFFFFF', sw=4)
        p.end()
    block(-48, 0, 92, '#6EC6F0', 'star')
    block(48, 0, 92, '#7CC96B', 'dot')
    block(0, -92, 92, '#FFD23F', 'star', 6)  # they belong in the toy box with the star


def duck(p):
    p.path('M-86,-64 Q-92,-6 -20,-2 L50,-2 Q96,-6 92,-50 Q80,-40 60,-44 Q40,-70 -10,-62 Q-50,-58 -86,-64 Z', p.g('#FFD23F', 0.25, 0.08))
    p.circle(30, -118, 48, p.g('#FFD23F', 0.25, 0.08))
    p.path('M-40,-50 Q-10,-30 22,-48 Q-4,-70 -40,-50 Z', p.g('#F5C02A'), sw=5)
    p.path('M70,-112 Q112,-112 116,-96 Q104,-84 70,-92 Z', p.g('#F59A3B'), sw=5)
    p.circle(40, -128, 8, OL, sw=0)
    p.circle(42, -131, 3, '#FFFFFF', sw=0)
    p.shine(6, -140, 14, 9, 0.8)


def doll(p):
    p.path('M-60,0 L-36,-96 L36,-96 L60,0 Z', p.g('#A77FE0'))
    p.rect(-26, -112, 52, 28, p.g('#A77FE0'), rx=10)
    p.path('M-30,-106 Q-62,-90 -56,-56', 'none', sw=16)
    p.path('M30,-106 Q62,-90 56,-56', 'none', sw=16)
    p.path('M-30,-106 Q-62,-90 -56,-56', 'none', sw=6, stroke='#FFD8B8')
    p.path('M30,-106 Q62,-90 56,-56', 'none', sw=6, stroke='#FFD8B8')
    p.path('M-60,-170 Q-72,-100 -44,-90 L44,-90 Q72,-100 60,-170 Z', p.g('#F59A3B'))
    p.circle(0, -158, 44, p.g('#FFD8B8', 0.15, 0.06))
    p.path('M-46,-160 Q-44,-206 0,-206 Q44,-206 46,-160 Q20,-176 0,-188 Q-20,-176 -46,-160 Z', p.g('#F59A3B'))
    p.circle(-16, -154, 6, OL, sw=0)
    p.circle(16, -154, 6, OL, sw=0)
    p.stroke_path('M-12,-136 Q0,-126 12,-136', OL, sw=4, detail=True)
    p.circle(-28, -140, 7, '#E8553D', sw=0, op=0.45)
    p.circle(28, -140, 7, '#E8553D', sw=0, op=0.45)
    p.path(heart_d(0, -60, 14), '#FFFFFF', sw=3)
    p.circle(-48, -194, 14, p.g('#E8553D'), sw=4)


def bunny(p, c='#FFFFFF'):
    p.ellipse(0, -56, 60, 58, p.g(c, 0, 0.1))
    p.ellipse(-34, -12, 26, 14, p.g(c, 0, 0.1))
    p.ellipse(34, -12, 26, 14, p.g(c, 0, 0.1))
    p.ellipse(-22, -196, 16, 44, p.g(c, 0, 0.1), extra='transform="rotate(-10 -22 -196)"')
    p.ellipse(22, -196, 16, 44, p.g(c, 0, 0.1), extra='transform="rotate(10 22 -196)"')
    p.ellipse(-22, -196, 7, 30, '#FF9EBB', sw=0, extra='transform="rotate(-10 -22 -196)"')
    p.ellipse(22, -196, 7, 30, '#FF9EBB', sw=0, extra='transform="rotate(10 22 -196)"')
    p.circle(0, -130, 46, p.g(c, 0, 0.1))
    p.circle(-16, -136, 6, OL, sw=0)
    p.circle(16, -136, 6, OL, sw=0)
    p.ellipse(0, -120, 7, 5, '#FF9EBB', sw=3)
    p.circle(-28, -118, 7, '#FF9EBB', sw=0, op=0.6)
    p.circle(28, -118, 7, '#FF9EBB', sw=0, op=0.6)


def robot(p):
    p.rect(-50, -112, 100, 96, p.g('#9AA0A6', 0.3, 0.1), rx=16)
    p.rect(-30, -92, 60, 36, p.g('#6EC6F0'), rx=8, sw=4)
    p.circle(-14, -74, 6, '#FFFFFF', sw=0)
    p.circle(14, -74, 6, '#FFFFFF', sw=0)
    p.circle(-16, -36, 8, '#E8553D', sw=4)
    p.circle(8, -36, 8, '#FFD23F', sw=4)
    p.rect(-46, -16, 34, 16, p.g('#6B7077'), rx=6, sw=5)
    p.rect(12, -16, 34, 16, p.g('#6B7077'), rx=6, sw=5)
    p.rect(-40, -190, 80, 70, p.g('#C9D6E0', 0.3, 0.1), rx=16)
    p.circle(-16, -156, 12, '#FFFFFF', sw=4)
    p.circle(16, -156, 12, '#FFFFFF', sw=4)
    p.circle(-16, -156, 5, OL, sw=0)
    p.circle(16, -156, 5, OL, sw=0)
    p.line(0, -190, 0, -212, OL, sw=5)
    p.circle(0, -218, 9, p.g('#E8553D'), sw=4)
    p.rect(-74, -104, 26, 60, p.g('#9AA0A6'), rx=12, sw=5)
    p.rect(48, -104, 26, 60, p.g('#9AA0A6'), rx=12, sw=5)


def book_cover(p, w, h, c, emblem):
    """A book standing with its front cover to us, base centre at (0, 0)."""
    p.rect(-w / 2 + 10, -h, w - 4, h, p.g('#FFF8EA', 0, 0.08), rx=8)
    p.rect(-w / 2, -h - 4, w - 8, h, p.g(c), rx=10)
    p.rect(-w / 2, -h - 4, 22, h, p.g(darken(c, 0.15)), rx=8, sw=5)
    cx, cy = 6, -h / 2 - 4
    p.rect(cx - w * 0.3, cy - h * 0.26, w * 0.6, h * 0.46, '#FFF8EA', rx=10, sw=4)
    emblem_draw(p, emblem, cx, cy - h * 0.03, w * 0.2)
    p.rect(cx - w * 0.25, cy + h * 0.3, w * 0.5, 10, lighten(c, 0.5), rx=5, sw=0)


def emblem_draw(p, emblem, x, y, s):
    if emblem == 'star':
        p.poly(star5(x, y, s * 1.05), p.g('#FFD23F'), sw=4)
    elif emblem == 'heart':
        p.path(heart_d(x, y, s * 0.9), p.g('#E8553D'), sw=4)
    elif emblem == 'moon':
        p.path('M%s,%s A%s,%s 0 1 0 %s,%s A%s,%s 0 1 1 %s,%s Z' % (f(x + s * 0.3), f(y - s), f(s), f(s), f(x + s * 0.3), f(y + s),
               f(s * 0.75), f(s * 0.75), f(x + s * 0.3), f(y - s)), p.g('#FFD23F'), sw=4)
    elif emblem == 'flower':
        flower(p, x, y, s, '#FF9EBB', '#FFD23F', sw=3)
    elif emblem == 'fish':
        p.path('M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s L%s,%s L%s,%s Z' % (f(x - s * 0.7), f(y), f(x), f(y - s * 0.8), f(x + s * 0.6), f(y),
               f(x), f(y + s * 0.8), f(x - s * 0.7), f(y), f(x - s * 1.1), f(y - s * 0.5), f(x - s * 1.1), f(y + s * 0.5)), p.g('#6EC6F0'), sw=4)
        p.circle(x + s * 0.25, y - s * 0.1, s * 0.1, OL, sw=0)
    elif emblem == 'sun':
        for a in range(0, 360, 45):
            r = math.radians(a)
            p.line(x + s * 0.7 * math.cos(r), y + s * 0.7 * math.sin(r), x + s * 1.05 * math.cos(r), y + s * 1.05 * math.sin(r), '#F59A3B', sw=5)
        p.circle(x, y, s * 0.6, p.g('#FFD23F'), sw=4)
    elif emblem == 'leaf':
        p.path('M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (f(x - s), f(y + s * 0.7), f(x - s * 0.8), f(y - s), f(x + s), f(y - s * 0.7),
               f(x + s * 0.8), f(y + s), f(x - s), f(y + s * 0.7)), p.g('#7CC96B'), sw=4)
        p.line(x - s * 0.8, y + s * 0.55, x + s * 0.5, y - s * 0.4, OL, sw=3)
    elif emblem == 'ball':
        p.circle(x, y, s * 0.85, p.g('#E8553D'), sw=4)
        p.path('M%s,%s Q%s,%s %s,%s' % (f(x - s * 0.85), f(y), f(x), f(y + s * 0.4), f(x + s * 0.85), f(y)), 'none', sw=3)
    elif emblem == 'car':
        p.rect(x - s, y - s * 0.2, s * 2, s * 0.6, p.g('#6EC6F0'), rx=6, sw=4)
        p.rect(x - s * 0.5, y - s * 0.6, s, s * 0.45, p.g('#6EC6F0'), rx=6, sw=4)
        p.circle(x - s * 0.55, y + s * 0.45, s * 0.25, OL, sw=0)
        p.circle(x + s * 0.55, y + s * 0.45, s * 0.25, OL, sw=0)


# clothes: hanging ones are drawn from the hook point (0, 0) down to about y 258 --------------

def hanger(p, clip=False):
    p.stroke_path('M-12,12 Q-14,-6 0,-8 Q14,-8 14,6 Q14,18 0,26 L0,40', OL, sw=12)
    p.stroke_path('M-12,12 Q-14,-6 0,-8 Q14,-8 14,6 Q14,18 0,26 L0,40', '#C9D6E0', sw=5, detail=True)
    if clip:
        p.rect(-80, 38, 160, 16, p.g('#C9803F'), rx=8, sw=5)
        for x in (-60, 60):
            p.rect(x - 12, 46, 24, 30, p.g('#9AA0A6'), rx=5, sw=4)
    else:
        p.path('M0,38 L-92,80 Q-100,86 -90,90 L90,90 Q100,86 92,80 Z', p.g('#C9803F'), sw=5)


def shirt(p, c='#6EC6F0'):
    hanger(p)
    p.path('M-40,76 L-96,100 L-118,190 L-82,200 L-66,140 L-66,258 L66,258 L66,140 L82,200 L118,190 L96,100 L40,76 Q0,96 -40,76 Z', p.g(c))
    p.path('M-40,76 L0,120 L40,76 L28,70 L0,92 L-28,70 Z', p.g('#FFFFFF', 0, 0.06), sw=5)
    p.line(0, 120, 0, 256, darken(c, 0.2), sw=4)
    for y in (146, 186, 226):
        p.circle(10, y, 7, '#FFFFFF', sw=4)
    p.rect(-56, 150, 40, 34, lighten(c, 0.3), rx=4, sw=4)
    p.shine(-40, 120, 16, 30, 0.5)


def dress(p, c='#FF8FB1'):
    hanger(p)
    p.path('M-36,84 L-30,150 L-100,258 L100,258 L30,150 L36,84 Q0,104 -36,84 Z', p.g(c))
    p.path('M-36,84 L-40,80 M36,84 L40,80', 'none', sw=5)
    p.rect(-34, 140, 68, 18, p.g('#FFFFFF', 0, 0.05), rx=6, sw=4)
    p.path(heart_d(0, 149, 10), '#E8553D', sw=3)
    for x, y in ((-50, 220), (0, 200), (50, 224), (-20, 240), (28, 170)):
        p.circle(x, y, 7, '#FFFFFF', sw=0, op=0.85)
    p.stroke_path('M-100,258 Q-66,244 -34,258 Q0,244 34,258 Q66,244 100,258', OL, sw=5, detail=True)


def trousers(p, c='#5B8FD6'):
    hanger(p, clip=True)
    p.path('M-72,72 L72,72 L84,262 L16,262 L0,130 L-16,262 L-84,262 Z', p.g(c))
    p.rect(-72, 66, 144, 24, p.g(darken(c, 0.1)), rx=4, sw=5)
    p.line(-42, 120, -52, 254, lighten(c, 0.3), sw=4, detail=True)
    p.line(42, 120, 52, 254, lighten(c, 0.3), sw=4, detail=True)
    p.path('M-60,96 Q-40,120 -20,96', 'none', sw=4)
    p.path('M60,96 Q40,120 20,96', 'none', sw=4)


def jumper(p, c='#7CC96B'):
    hanger(p)
    p.path('M-44,78 L-100,98 Q-118,104 -120,122 L-124,236 L-90,240 L-76,140 L-72,240 L72,240 L76,140 L90,240 L124,236 L120,122 Q118,104 100,98 L44,78 Q0,100 -44,78 Z', p.g(c))
    p.rect(-74, 232, 148, 26, p.g(darken(c, 0.12)), rx=8, sw=5)
    p.rect(-126, 228, 38, 22, p.g(darken(c, 0.12)), rx=6, sw=5)
    p.rect(88, 228, 38, 22, p.g(darken(c, 0.12)), rx=6, sw=5)
    p.path('M-44,78 Q0,112 44,78', 'none', sw=10, stroke=darken(c, 0.12))
    p.path('M-44,78 Q0,112 44,78', 'none', sw=4)
    p.stroke_path('M-70,170 L-50,150 L-30,170 L-10,150 L10,170 L30,150 L50,170 L70,150', '#FFFFFF', sw=8, detail=True)
    p.poly(star5(0, 206, 16), '#FFD23F', sw=3)


def skirt(p, c='#FFD23F'):
    hanger(p, clip=True)
    p.path('M-70,72 L70,72 L112,236 Q0,258 -112,236 Z', p.g(c))
    p.rect(-72, 66, 144, 24, p.g(darken(c, 0.12)), rx=4, sw=5)
    for x in (-54, -18, 18, 54):
        p.line(x * 0.7, 92, x * 1.3, 240, darken(c, 0.18), sw=4, detail=True)
    p.circle(0, 78, 6, '#FFFFFF', sw=3)


def raincoat(p, c='#F59A3B'):
    hanger(p)
    p.path('M-46,66 Q0,40 46,66 L56,100 L-56,100 Z', p.g(darken(c, 0.05)))
    p.path('M-50,82 L-104,104 L-120,236 L-86,240 L-78,150 L-82,262 L82,262 L78,150 L86,240 L120,236 L104,104 L50,82 Q0,100 -50,82 Z', p.g(c))
    p.line(0, 100, 0, 262, darken(c, 0.25), sw=5)
    for y in (130, 175, 220):
        p.circle(-16, y, 8, p.g('#FFD23F'), sw=4)
        p.circle(16, y, 8, p.g('#FFD23F'), sw=4)
    p.rect(-70, 196, 34, 30, lighten(c, 0.25), rx=6, sw=4)
    p.rect(36, 196, 34, 30, lighten(c, 0.25), rx=6, sw=4)


# folded clothes, base centre at (0, 0) ---------------------------------------------------

def folded_shirt(p, c='#E8553D'):
    p.rect(-100, -64, 200, 64, p.g(c), rx=14)
    p.rect(-100, -112, 200, 56, p.g(lighten(c, 0.1)), rx=14)
    p.path('M-30,-112 L0,-84 L30,-112 Z', p.g('#FFFFFF', 0, 0.06), sw=5)
    p.line(-60, -90, -60, -70, darken(c, 0.2), sw=4)
    p.line(60, -90, 60, -70, darken(c, 0.2), sw=4)
    p.circle(0, -40, 7, '#FFFFFF', sw=4)


def folded_jumper(p, c='#A77FE0'):
    for k, cc in enumerate((c, '#6EC6F0')):
        y = -k * 62
        p.rect(-104, y - 62, 208, 62, p.g(cc), rx=16)
        p.stroke_path('M-80,%d L-60,%d L-40,%d L-20,%d L0,%d L20,%d L40,%d L60,%d L80,%d' % (
            y - 34, y - 48, y - 34, y - 48, y - 34, y - 48, y - 34, y - 48, y - 34), '#FFFFFF', sw=6, detail=True)
        p.rect(-104, y - 20, 208, 20, p.g(darken(cc, 0.12)), rx=8, sw=4)


def socks(p):
    for x, c, tilt in ((-52, '#FFD23F', -8), (52, '#E8553D', 8)):
        p.group('translate(%d,0) rotate(%d)' % (x, tilt))
        p.path('M-30,-150 L30,-150 L30,-50 Q30,0 -10,0 L-50,0 Q-72,0 -72,-22 Q-72,-42 -48,-46 L-30,-50 Z', p.g(c))
        p.rect(-34, -160, 68, 30, p.g(lighten(c, 0.45)), rx=8, sw=5)
        p.line(-28, -104, 28, -104, '#FFFFFF', sw=8, detail=True)
        p.line(-28, -84, 28, -84, '#FFFFFF', sw=8, detail=True)
        p.end()


def scarf(p, c='#3FBFA8'):
    for k in range(3):
        y = -k * 38
        p.rect(-96, y - 40, 192, 40, p.g(c if k % 2 == 0 else '#FFFFFF'), rx=12)
    for x in range(-84, 90, 18):
        p.line(x, 0, x, 22, darken(c, 0.1), sw=7)


# loft shelf things, base centre at (0, 0) ------------------------------------------------

def alarm_clock(p):
    p.line(-50, -30, -70, 0, OL, sw=10)
    p.line(50, -30, 70, 0, OL, sw=10)
    p.circle(-52, -176, 26, p.g('#FFD23F'))
    p.circle(52, -176, 26, p.g('#FFD23F'))
    p.rect(-8, -200, 16, 26, p.g('#9AA0A6'), rx=5, sw=4)
    p.circle(0, -100, 84, p.g('#E8553D'))
    p.circle(0, -100, 64, p.g('#FFF8EA', 0, 0.05), sw=5)
    for a in range(0, 360, 30):
        r = math.radians(a)
        p.circle(52 * math.cos(r), -100 + 52 * math.sin(r), 4 if a % 90 else 6, OL, sw=0)
    p.stroke_path('M0,-136 L0,-100 L28,-86', OL, sw=8)
    p.circle(0, -100, 6, OL, sw=0)
    p.shine(-34, -140, 18, 10, 0.8)


def teapot(p):
    p.path('M70,-100 Q112,-120 120,-150 Q104,-150 96,-136 Q84,-118 64,-112', p.g('#6EC6F0'), sw=6)
    p.path('M-70,-130 Q-116,-126 -112,-84 Q-108,-50 -70,-50', 'none', sw=18)
    p.path('M-70,-130 Q-116,-126 -112,-84 Q-108,-50 -70,-50', 'none', sw=6, stroke='#6EC6F0')
    p.path('M-80,-10 Q-96,-100 -50,-140 L50,-140 Q96,-100 80,-10 Q76,0 60,0 L-60,0 Q-76,0 -80,-10 Z', p.gh('#6EC6F0', 0.25, 0.1))
    p.path('M-54,-140 Q0,-176 54,-140 Z', p.g('#A9DDF5'))
    p.circle(0, -166, 14, p.g('#FFD23F'), sw=5)
    flower(p, -10, -70, 30, '#FFFFFF', '#FFD23F', sw=4)
    p.shine(-46, -104, 14, 22, 0.7)


def vase(p):
    p.stroke_path('M-4,-150 Q-16,-190 -40,-206', '#5FA84F', sw=7)
    p.stroke_path('M6,-150 Q20,-186 44,-196', '#5FA84F', sw=7)
    p.stroke_path('M0,-150 L0,-214', '#5FA84F', sw=7)
    flower(p, -40, -206, 26, '#FFD23F', '#F59A3B', sw=4)
    flower(p, 44, -194, 24, '#E8553D', '#FFD23F', sw=4)
    flower(p, 0, -214, 24, '#FF8FB1', '#FFD23F', sw=4)
    p.path('M-34,-150 L34,-150 Q30,-120 56,-84 Q80,-40 50,0 L-50,0 Q-80,-40 -56,-84 Q-30,-120 -34,-150 Z', p.gh('#A77FE0', 0.25, 0.1))
    p.rect(-40, -160, 80, 18, p.g('#C7AAF0'), rx=8, sw=5)
    p.path('M-60,-60 Q0,-40 60,-60', 'none', sw=5, stroke='#FFFFFF')
    p.shine(-34, -80, 10, 26, 0.7)


def lantern(p):
    p.stroke_path('M-30,-200 Q0,-236 30,-200', OL, sw=8)
    p.path('M-60,-180 L60,-180 L40,-200 L-40,-200 Z', p.g('#8C5A30'))
    p.rect(-56, -180, 112, 150, p.g('#FFF0B3', 0.1, 0.05), rx=10)
    p.ellipse(0, -104, 40, 56, p.glow('#FFD23F', 0.9), sw=0)
    p.path('M0,-70 Q-18,-92 0,-126 Q18,-92 0,-70 Z', p.g('#F59A3B'), sw=4)
    for x in (-56, 0, 56):
        p.line(x, -180, x, -30, OL, sw=8)
    p.rect(-70, -30, 140, 30, p.g('#8C5A30'), rx=8)
    p.streak(-30, -140, 40, 8, 0.6, -60)


def jar(p):
    p.rect(-76, -160, 152, 160, p.g('#DDF3FF', 0.3, 0.05), rx=34)
    for x, y, c in ((-40, -40, '#E8553D'), (0, -34, '#FFD23F'), (40, -42, '#7CC96B'), (-22, -76, '#6EC6F0'),
                    (24, -80, '#FF8FB1'), (-44, -110, '#A77FE0'), (8, -116, '#F59A3B'), (46, -112, '#E8553D')):
        p.circle(x, y, 18, p.g(c), sw=4)
    p.rect(-76, -160, 152, 160, 'none', rx=34)
    p.rect(-64, -196, 128, 40, p.g('#E8553D'), rx=12)
    p.path('M-64,-196 L64,-196 L64,-176 L-64,-176 Z', '#FFFFFF', sw=0, op=0.35)
    p.streak(-50, -110, 50, 10, 0.6, -80)


def boat(p):
    p.line(0, -60, 0, -214, OL, sw=9)
    p.path('M8,-206 L8,-76 L96,-76 Z', p.g('#FFFFFF', 0, 0.08))
    p.path('M-8,-180 L-8,-76 L-74,-76 Z', p.g('#FFD23F'))
    p.path('M4,-214 L40,-202 L4,-190 Z', p.g('#E8553D'), sw=4)
    p.path('M-110,-70 L110,-70 Q96,-14 70,0 L-70,0 Q-96,-14 -110,-70 Z', p.g('#E8553D'))
    p.rect(-110, -76, 220, 18, p.g('#C9803F'), rx=6, sw=5)
    for x in (-50, 0, 50):
        p.circle(x, -34, 10, '#FFFFFF', sw=4)
    p.stroke_path('M-80,-30 Q-40,-16 0,-30', '#FFFFFF', sw=4, op=0.5)


def hourglass(p):
    p.rect(-70, -210, 140, 24, p.g('#8C5A30'), rx=8)
    p.rect(-70, -24, 140, 24, p.g('#8C5A30'), rx=8)
    p.path('M-50,-186 L50,-186 Q50,-140 10,-112 Q50,-84 50,-24 L-50,-24 Q-50,-84 -10,-112 Q-50,-140 -50,-186 Z', p.g('#DDF3FF', 0.3, 0.05))
    p.path('M-34,-160 L34,-160 Q26,-134 0,-116 Q-26,-134 -34,-160 Z', p.g('#FFD23F'), sw=0)
    p.path('M-44,-26 Q-40,-70 0,-78 Q40,-70 44,-26 Z', p.g('#FFD23F'), sw=0)
    p.line(0, -112, 0, -78, '#F5C02A', sw=4, detail=True)
    p.path('M-50,-186 L50,-186 Q50,-140 10,-112 Q50,-84 50,-24 L-50,-24 Q-50,-84 -10,-112 Q-50,-140 -50,-186 Z', 'none')
    for x in (-62, 62):
        p.rect(x - 7, -188, 14, 166, p.g('#C9803F'), rx=6, sw=4)
    p.streak(-26, -160, 30, 8, 0.6, -70)


def candle(p):
    p.ellipse(0, -20, 96, 22, p.g('#FFD23F'))
    p.path('M-96,-20 Q-96,0 0,0 Q96,0 96,-20', p.g('#F5C02A'), sw=6)
    p.ellipse(0, -22, 66, 12, p.g('#F5C02A'), sw=4)
    p.path('M86,-22 Q118,-30 118,-50 Q118,-68 98,-64', 'none', sw=8)
    p.rect(-32, -170, 64, 150, p.g('#FFFFFF', 0, 0.1), rx=8)
    p.path('M-32,-160 Q-20,-150 -20,-130 Q-12,-140 -12,-160 Z', '#FFF4D6', sw=0)
    p.line(0, -170, 0, -184, OL, sw=5)
    p.ellipse(0, -194, 40, 50, p.glow('#FFE680', 0.7), sw=0)
    p.path('M0,-178 Q-16,-196 0,-224 Q16,-196 0,-178 Z', p.g('#F59A3B'), sw=4)
    p.path('M0,-184 Q-6,-194 0,-206 Q6,-194 0,-184 Z', '#FFF0B3', sw=0)


# shoes: a pair side by side, toes to the right, base centre at (0, 0) ----------------------

def _pair(p, one):
    p.group('translate(22,-10)')
    one(p, True)
    p.end()
    p.group('translate(-22,0)')
    one(p, False)
    p.end()


def sneakers(p, c='#E8553D'):
    def one(p, back):
        cc = darken(c, 0.12) if back else c
        p.path('M-90,-16 L-90,-74 Q-90,-90 -74,-92 L-30,-96 Q-10,-70 20,-64 L70,-52 Q100,-44 100,-20 L100,-16 Z', p.g(cc))
        p.rect(-96, -22, 202, 22, p.g('#FFFFFF', 0, 0.1), rx=10, sw=5)
        if not back:
            for x in (-36, -16, 4):
                p.line(x, -82 + (x + 36) * 0.3, x + 20, -70 + (x + 36) * 0.3, '#FFFFFF', sw=6)
            p.path('M-70,-50 Q-30,-30 20,-44', 'none', sw=6, stroke='#FFFFFF')
            p.circle(-74, -70, 8, '#FFFFFF', sw=3)
    _pair(p, one)


def rain_boots(p, c='#FFD23F'):
    def one(p, back):
        cc = darken(c, 0.12) if back else c
        p.path('M-70,-18 L-70,-166 L10,-166 L10,-70 Q60,-66 84,-44 Q96,-30 96,-18 Z', p.g(cc))
        p.rect(-78, -176, 96, 22, p.g(darken(cc, 0.1)), rx=8, sw=5)
        p.rect(-76, -20, 176, 20, p.g('#5B4A40', 0.2, 0.1), rx=8, sw=5)
        if not back:
            p.circle(-30, -110, 16, '#FFFFFF', sw=4)
            p.circle(-30, -110, 7, p.g('#E8553D'), sw=0)
            p.shine(-52, -130, 8, 24, 0.7)
    _pair(p, one)


def slippers(p, c='#A77FE0'):
    def one(p, back):
        cc = darken(c, 0.12) if back else c
        p.path('M-96,-8 Q-100,-40 -70,-46 L20,-52 Q90,-56 100,-22 Q102,-8 90,-4 L-84,-2 Q-96,-2 -96,-8 Z', p.g('#FFF4D6', 0, 0.1))
        p.path('M-10,-46 Q20,-92 70,-66 Q96,-50 98,-26 L-10,-30 Z', p.g(cc))
        if not back:
            p.ellipse(30, -94, 10, 24, p.g(cc), extra='transform="rotate(-20 30 -94)"')
            p.ellipse(52, -90, 10, 24, p.g(cc), extra='transform="rotate(20 52 -90)"')
            p.circle(56, -56, 5, OL, sw=0)
            p.circle(90, -38, 7, '#FF8FB1', sw=3)
    _pair(p, one)


def sandals(p, c='#6EC6F0'):
    def one(p, back):
        cc = darken(c, 0.12) if back else c
        p.path('M-96,-16 Q-96,-36 -74,-36 L80,-30 Q104,-28 104,-14 L104,-4 L-96,-4 Z', p.g('#E8A15A'))
        p.rect(-98, -8, 204, 12, p.g('#B8733A'), rx=5, sw=4)
        p.path('M-70,-34 Q-64,-90 -34,-90 Q-20,-60 -30,-34', 'none', sw=16)
        p.path('M-70,-34 Q-64,-90 -34,-90 Q-20,-60 -30,-34', 'none', sw=8, stroke=cc)
        p.path('M10,-32 Q40,-84 80,-30', 'none', sw=18)
        p.path('M10,-32 Q40,-84 80,-30', 'none', sw=10, stroke=cc)
        if not back:
            flower(p, 44, -60, 16, '#FFD23F', '#E8553D', sw=3)
    _pair(p, one)


def mary_janes(p, c='#FF8FB1'):
    def one(p, back):
        cc = darken(c, 0.12) if back else c
        p.path('M-92,-14 L-92,-60 Q-92,-76 -74,-76 L-40,-74 Q0,-50 50,-54 Q96,-52 100,-24 L100,-14 Z', p.g(cc))
        p.rect(-96, -18, 200, 18, p.g('#5B4A40', 0.2, 0.1), rx=8, sw=5)
        p.path('M-40,-74 Q-20,-88 20,-60', 'none', sw=14)
        p.path('M-40,-74 Q-20,-88 20,-60', 'none', sw=6, stroke=darken(cc, 0.2))
        if not back:
            p.circle(-6, -72, 8, p.g('#FFD23F'), sw=4)
            p.path(heart_d(54, -32, 12), '#FFFFFF', sw=3)
    _pair(p, one)


def winter_boots(p, c='#A96D3A'):
    def one(p, back):
        cc = darken(c, 0.12) if back else c
        p.path('M-78,-18 L-78,-140 L8,-140 L8,-70 Q64,-64 88,-40 Q98,-28 98,-18 Z', p.g(cc))
        p.path(round_poly_d([(-90, -166), (20, -166), (20, -128), (-90, -128)], 18), p.g('#FFF4D6', 0, 0.1))
        p.rect(-84, -22, 190, 22, p.g('#4A4A52', 0.2, 0.1), rx=8, sw=5)
        if not back:
            for y in (-110, -86):
                p.line(-8, y, 26, y + 4, '#FFD23F', sw=6)
            p.circle(-36, -148, 10, '#FFFFFF', sw=3)
    _pair(p, one)


# desk things, base centre at (0, 0) ------------------------------------------------------

def desk_lamp(p):
    p.ellipse(-40, -14, 70, 16, p.g('#6EC6F0'))
    p.rect(-110, -22, 140, 22, p.g('#6EC6F0'), rx=10)
    for (x0, y0, x1, y1) in ((-50, -22, -76, -124), (-76, -124, 6, -176)):
        p.line(x0, y0, x1, y1, OL, sw=16)
        p.line(x0, y0, x1, y1, '#C9D6E0', sw=7)
    p.circle(-76, -124, 12, p.g('#6EC6F0'), sw=5)
    p.path('M-14,-196 L30,-200 L96,-110 Q40,-92 -10,-118 Z', p.g('#6EC6F0', 0.25, 0.1))
    p.ellipse(42, -112, 54, 14, p.g('#FFF6C8', 0.2, 0.05), sw=5, extra='transform="rotate(-14 42 -112)"')
    p.circle(6, -190, 14, p.g('#FFD23F'), sw=5)


def pencil_cup(p):
    for x, h, c in ((-40, 190, '#E8553D'), (-12, 214, '#FFD23F'), (18, 180, '#7CC96B'), (44, 204, '#6EC6F0')):
        tilt = x * 0.2
        p.group('rotate(%s 0 -40)' % f(tilt))
        p.rect(x - 12, -h, 24, h - 60, p.g(c), rx=4, sw=5)
        p.path('M%s,%s L%s,%s L%s,%s Z' % (f(x - 12), f(-h), f(x), f(-h - 26), f(x + 12), f(-h)), p.g('#F5D6A8'), sw=5)
        p.path('M%s,%s L%s,%s L%s,%s Z' % (f(x - 4), f(-h - 16), f(x), f(-h - 26), f(x + 4), f(-h - 16)), OL, sw=0)
        p.end()
    p.path('M-64,-110 L64,-110 L56,0 L-56,0 Z', p.g('#A77FE0', 0.25, 0.1))
    p.rect(-70, -120, 140, 22, p.g('#C7AAF0'), rx=8, sw=5)
    p.poly(star5(0, -56, 24), '#FFFFFF', sw=4)


def book_stack(p):
    for i, (w, c, dx) in enumerate(((200, '#E8553D', 0), (180, '#7CC96B', 8), (160, '#6EC6F0', -6))):
        y = -i * 46
        p.rect(-w / 2 + dx, y - 46, w, 46, p.g(c), rx=8)
        p.rect(w / 2 + dx - 30, y - 40, 22, 34, '#FFF8EA', rx=3, sw=0)
        p.line(-w / 2 + dx + 20, y - 23, w / 2 + dx - 44, y - 23, lighten(c, 0.5), sw=6, detail=True)
    p.group('translate(-6,-138) rotate(-8)')
    p.rect(-50, -40, 100, 40, p.g('#FFD23F'), rx=12)
    p.circle(-30, -40, 8, p.g('#E8553D'), sw=4)
    p.end()


def globe(p):
    p.path('M-60,0 L60,0 L40,-24 L-40,-24 Z', p.g('#8C5A30'))
    p.line(0, -24, 0, -50, OL, sw=12)
    p.path('M-78,-128 A84,84 0 0 0 54,-40', 'none', sw=14)
    p.path('M-78,-128 A84,84 0 0 0 54,-40', 'none', sw=6, stroke='#FFD23F')
    p.circle(0, -132, 72, p.gh('#6EC6F0', 0.25, 0.1))
    p.path('M-50,-170 Q-20,-190 0,-170 Q10,-150 -10,-140 Q-30,-120 -50,-136 Q-66,-150 -50,-170 Z', p.g('#7CC96B'), sw=4)
    p.path('M16,-120 Q46,-134 56,-110 Q54,-84 30,-78 Q12,-90 16,-120 Z', p.g('#7CC96B'), sw=4)
    p.path('M-30,-96 Q-14,-100 -8,-86 Q-18,-72 -34,-80 Z', p.g('#7CC96B'), sw=4)
    p.shine(-30, -160, 22, 14, 0.7)


def papers(p):
    p.path('M-100,-30 L100,-30 L92,0 L-92,0 Z', p.g('#C9803F'))
    for i, tilt in enumerate((-4, 3, -1)):
        p.group('rotate(%d 0 -40)' % tilt)
        p.rect(-80, -180 + i * 8, 160, 150, p.g('#FFFFFF', 0, 0.06), rx=6, sw=5)
        p.end()
    for y in (-150, -126, -102, -78):
        p.line(-56, y, 56, y, '#9FB7C4', sw=5, detail=True)
    p.path('M40,-176 L40,-140 Q40,-130 50,-130 Q60,-130 60,-140 L60,-170', 'none', sw=8, stroke='#9AA0A6')
    p.rect(-100, -34, 200, 26, p.g('#E8A15A'), rx=8, sw=5)


def stapler(p):
    p.rect(-100, -26, 200, 26, p.g('#5B4A40', 0.25, 0.1), rx=10)
    p.path('M-92,-40 Q-96,-92 -56,-96 L80,-84 Q104,-80 100,-56 L96,-30 L-92,-30 Z', p.g('#E8553D', 0.25, 0.1))
    p.rect(-84, -40, 170, 16, p.g('#9AA0A6'), rx=6, sw=4)
    p.circle(-70, -36, 9, p.g('#C9D6E0'), sw=4)
    p.shine(-10, -80, 50, 8, 0.6)


# rubbish, base centre at (0, 0) ----------------------------------------------------------

def banana_peel(p):
    p.path('M-20,-20 Q-70,-30 -90,-4 Q-50,-4 -18,-8 Z', p.g('#FFD23F'))
    p.path('M20,-20 Q70,-30 90,-4 Q50,-4 18,-8 Z', p.g('#FFD23F'))
    p.path('M-14,-14 Q-40,-90 -10,-130 Q4,-80 10,-14 Z', p.g('#FFE680'))
    p.path('M-26,-10 Q0,-30 26,-10 Q28,4 0,4 Q-28,4 -26,-10 Z', p.g('#F5C02A'))
    p.rect(-8, -150, 16, 26, p.g('#8C6A48'), rx=4, sw=4)
    for x, y in ((-60, -14), (52, -16), (-8, -80)):
        p.circle(x, y, 5, '#8C6A48', sw=0, op=0.7)


def paper_ball(p):
    p.path('M-70,-64 L-40,-116 L10,-126 L58,-100 L76,-50 L50,-6 L-10,0 L-60,-20 Z', p.g('#FFFFFF', 0, 0.12))
    p.stroke_path('M-40,-116 L-10,-70 L58,-100 M-10,-70 L-60,-20 M-10,-70 L20,-30 L76,-50 M20,-30 L-10,0', '#B9C4CC', sw=4, detail=True)
    p.stroke_path('M-48,-90 L40,-86 M-30,-50 L40,-60', '#9FB7C4', sw=4, op=0.6)


def can(p):
    p.group('rotate(-70 0 -44)')
    p.rect(-44, -130, 88, 150, p.g('#E8553D', 0.25, 0.1), rx=12)
    p.ellipse(0, -130, 44, 12, p.g('#C9D6E0'), sw=5)
    p.rect(-44, -86, 88, 40, '#FFFFFF', rx=0, sw=4)
    p.poly(star5(0, -66, 16), '#FFD23F', sw=3)
    p.end()


def bottle(p):
    p.group('translate(38,-6) rotate(-72 0 -40)')
    p.path('M-30,10 L-30,-90 Q-30,-110 -14,-120 L-14,-150 L14,-150 L14,-120 Q30,-110 30,-90 L30,10 Z', p.g('#9FDDF7', 0.3, 0.05))
    p.rect(-18, -170, 36, 24, p.g('#6EC6F0'), rx=6, sw=5)
    p.rect(-30, -70, 60, 40, p.g('#FFFFFF', 0, 0.05), rx=0, sw=4)
    p.path('M-26,10 L-26,-40 L26,-40 L26,10 Z', '#6EC6F0', sw=0, op=0.4)
    p.streak(-16, -60, 50, 8, 0.7, -88)
    p.end()


def apple_core(p):
    p.path('M-40,-150 Q-60,-150 -60,-126 Q-60,-110 -36,-104 Q-20,-80 -36,-56 Q-60,-50 -60,-26 Q-60,0 -30,0 L30,0 Q60,0 60,-26 Q60,-50 36,-56 Q20,-80 36,-104 Q60,-110 60,-126 Q60,-150 40,-150 Z', p.g('#FFF4D6', 0.1, 0.08))
    p.path('M-40,-150 Q-60,-150 -60,-126 Q-60,-110 -36,-104 L-30,-150 Z', p.g('#E8553D'), sw=5)
    p.path('M40,-150 Q60,-150 60,-126 Q60,-110 36,-104 L30,-150 Z', p.g('#E8553D'), sw=5)
    p.path('M-30,0 Q-60,0 -60,-26 Q-60,-50 -36,-56 L-30,0 Z', p.g('#E8553D'), sw=5)
    p.path('M30,0 Q60,0 60,-26 Q60,-50 36,-56 L30,0 Z', p.g('#E8553D'), sw=5)
    p.ellipse(-8, -80, 5, 9, OL, sw=0)
    p.ellipse(8, -78, 5, 9, OL, sw=0)
    p.stroke_path('M0,-150 Q2,-168 12,-178', OL, sw=7)


def crisp_packet(p):
    p.group('rotate(-12 0 -80)')
    p.path('M-70,-170 Q0,-160 70,-170 L62,-16 Q0,-6 -62,-16 Z', p.g('#A77FE0', 0.25, 0.1))
    p.path('M-72,-170 L-60,-182 L-48,-170 L-36,-182 L-24,-170 L-12,-182 L0,-170 L12,-182 L24,-170 L36,-182 L48,-170 L60,-182 L72,-170 Z', p.g('#C7AAF0'), sw=4)
    p.ellipse(0, -96, 44, 36, p.g('#FFD23F'), sw=4)
    p.ellipse(-8, -100, 18, 12, '#F5C02A', sw=3)
    p.ellipse(14, -86, 14, 10, '#F5C02A', sw=3)
    p.end()
    p.ellipse(70, -10, 16, 10, p.g('#FFD23F'), sw=4)


def juice_box(p):
    p.group('rotate(14 0 -70)')
    p.rect(-52, -150, 104, 150, p.g('#7CC96B', 0.25, 0.1), rx=8)
    p.path('M-52,-150 L-36,-170 L68,-170 L52,-150 Z', p.g('#B5E3A8'), sw=5)
    p.path('M52,-150 L68,-170 L68,-20 L52,0 Z', p.g('#5FA84F'), sw=5)
    p.line(20, -170, 44, -214, OL, sw=12)
    p.line(20, -170, 44, -214, '#FFFFFF', sw=5)
    p.circle(0, -76, 30, p.g('#E8553D'), sw=4)
    p.path('M0,-106 Q6,-116 16,-116', 'none', sw=4)
    p.end()


def fish_bone(p):
    p.circle(-68, -60, 34, p.g('#E9EEF3', 0.2, 0.1))
    p.circle(-74, -66, 7, OL, sw=0)
    p.line(-36, -60, 64, -60, OL, sw=14)
    p.line(-36, -60, 64, -60, '#E9EEF3', sw=6)
    for x in (-14, 14, 42):
        p.stroke_path('M%d,-96 Q%d,-60 %d,-24' % (x + 10, x, x + 10), OL, sw=12)
        p.stroke_path('M%d,-96 Q%d,-60 %d,-24' % (x + 10, x, x + 10), '#E9EEF3', sw=5, detail=True)
    p.path('M60,-60 L100,-96 L100,-24 Z', p.g('#E9EEF3', 0.2, 0.1), sw=6)


# bedroom things, base centre at (0, 0) ---------------------------------------------------

def tshirt(p, c='#E8553D'):
    p.path('M-40,-170 L-100,-146 L-124,-96 L-84,-80 L-70,-104 L-70,0 L70,0 L70,-104 L84,-80 L124,-96 L100,-146 L40,-170 Q0,-140 -40,-170 Z', p.g(c))
    p.path('M-40,-170 Q0,-140 40,-170', 'none', sw=10, stroke=darken(c, 0.15))
    p.path('M-40,-170 Q0,-140 40,-170', 'none', sw=4)
    p.poly(star5(0, -76, 30), p.g('#FFD23F'), sw=4)


def shorts(p, c='#6EC6F0'):
    p.path('M-90,-130 L90,-130 L110,-10 L16,0 L0,-70 L-16,0 L-110,-10 Z', p.g(c))
    p.rect(-92, -140, 184, 24, p.g(darken(c, 0.1)), rx=6, sw=5)
    p.line(-10, -128, -24, -104, '#FFFFFF', sw=5)
    p.line(10, -128, 24, -104, '#FFFFFF', sw=5)
    for x, y in ((-60, -60), (60, -50), (-30, -30), (40, -96)):
        p.poly(star5(x, y, 12), '#FFFFFF', sw=0)


def storybook(p, c='#A77FE0'):
    book_cover(p, 170, 200, c, 'moon')


def pillow(p, c='#FFFFFF', pattern=None, w=300, h=170):
    x, y = 0, -h / 2
    d = 'M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (
        f(x - w / 2), f(y - h / 2), f(x), f(y - h / 2 + 16), f(x + w / 2), f(y - h / 2),
        f(x + w / 2 - 14), f(y), f(x + w / 2), f(y + h / 2), f(x), f(y + h / 2 - 16), f(x - w / 2), f(y + h / 2),
        f(x - w / 2 + 14), f(y), f(x - w / 2), f(y - h / 2))
    p.path(d, p.g(c, 0.3, 0.1))
    if pattern == 'dots':
        for px, py in ((-80, -120), (0, -96), (80, -120), (-40, -50), (50, -56)):
            p.circle(px, py, 10, '#FFFFFF', sw=0, op=0.85)
    elif pattern == 'stars':
        for px, py in ((-70, -110), (60, -70), (-10, -60)):
            p.poly(star5(px, py, 18), '#FFD23F', sw=0, op=0.9)
    p.stroke_path('M%s,%s Q%s,%s %s,%s' % (f(-w / 2 + 30), f(-h * 0.5), f(-w / 2 + 50), f(-h * 0.4), f(-w / 2 + 40), f(-h * 0.3)), darken(c, 0.15), sw=4, detail=True)
    p.shine(-60, -h + 40, 60, 14, 0.6)
