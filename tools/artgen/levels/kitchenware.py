"""Kitchen things of the stove and kitchen-table levels. Each function draws around the point
(0, 0) = base centre, like props.py; BOUNDS gives each drawing's box (x0, y0, x1, y1) in the
same coordinates, from which the levels take their collision shapes."""
from lkit import *

METAL = '#B8C2CC'
IRON = '#5B4A40'


# the stove's things (drawn at most 240 wide and 205 tall) ----------------------------------

def frying_pan(p):
    p.rect(-124, -50, 104, 24, p.g('#E8553D'), rx=12)
    p.circle(-108, -38, 6, OL, sw=0)
    p.rect(-34, -48, 26, 16, p.g(IRON), rx=6, sw=5)
    p.path('M-40,-62 L110,-62 L98,-10 Q96,0 84,0 L-14,0 Q-26,0 -28,-10 Z', p.g(IRON, 0.3, 0.1))
    p.ellipse(35, -62, 75, 14, p.g('#8A7A70', 0.2, 0.05))
    p.ellipse(35, -62, 60, 8, '#3E322B', sw=0)
    p.stroke_path('M-20,-34 L90,-34', '#FFFFFF', sw=5, op=0.25)
    p.shine(-6, -46, 10, 6, 0.5)


def kettle(p, c='#FFD23F'):
    arch = 'M-50,-142 Q0,-212 50,-142'
    p.path(arch, 'none', sw=24)
    p.path(arch, 'none', sw=11, stroke=IRON)
    p.path('M-64,-70 Q-112,-92 -120,-126 L-98,-134 Q-92,-108 -56,-98 Z', p.g(c))
    p.path('M-86,-10 Q-98,-96 -54,-142 L54,-142 Q98,-96 86,-10 Q82,0 68,0 L-68,0 Q-82,0 -86,-10 Z', p.gh(c, 0.25, 0.1))
    p.ellipse(0, -142, 54, 12, p.g(darken(c, 0.08)))
    p.rect(-10, -168, 20, 22, p.g(IRON), rx=8, sw=5)
    p.rect(-90, -44, 180, 16, p.g('#FFFFFF', 0, 0.1), rx=8, sw=5)
    p.shine(-44, -100, 14, 26, 0.75)


def mug(p, c='#E8553D', deco='heart'):
    loop = 'M46,-100 Q94,-100 94,-62 Q94,-26 46,-32'
    p.path(loop, 'none', sw=24)
    p.path(loop, 'none', sw=11, stroke=c)
    p.path('M-58,-130 L58,-130 L52,-12 Q50,0 38,0 L-38,0 Q-50,0 -52,-12 Z', p.gh(c, 0.25, 0.1))
    p.ellipse(0, -130, 58, 11, p.g(darken(c, 0.3)))
    if deco == 'heart':
        p.path(heart_d(0, -66, 26), '#FFFFFF', sw=4)
    else:
        for x, y in ((-30, -96), (12, -82), (-10, -44), (32, -40), (30, -108)):
            p.circle(x, y, 10, '#FFFFFF', sw=4)
    p.shine(-36, -100, 8, 18, 0.6)


def mug_red(p):
    mug(p, '#E8553D', 'heart')


def mug_blue(p):
    mug(p, '#6EC6F0', 'dots')


def teapot(p, c='#7CC96B'):
    spout = 'M66,-80 Q106,-96 114,-136 L94,-140 Q88,-112 60,-104'
    p.path(spout, p.g(c), sw=6)
    loop = 'M-70,-132 Q-118,-128 -114,-86 Q-110,-50 -72,-50'
    p.path(loop, 'none', sw=22)
    p.path(loop, 'none', sw=9, stroke=c)
    p.path('M-82,-12 Q-98,-102 -50,-140 L50,-140 Q98,-102 82,-12 Q78,0 62,0 L-62,0 Q-78,0 -82,-12 Z', p.gh(c, 0.25, 0.1))
    p.path('M-54,-140 Q0,-178 54,-140 Z', p.g(lighten(c, 0.3)))
    p.circle(0, -168, 13, p.g('#FFD23F'), sw=5)
    for x, y in ((-44, -100), (0, -70), (40, -104), (-30, -40), (36, -36)):
        p.circle(x, y, 11, '#FFFFFF', sw=0, op=0.9)
    p.shine(-48, -110, 12, 22, 0.7)


def salt(p):
    p.path('M-40,-12 L-40,-104 Q-40,-120 -26,-124 L26,-124 Q40,-120 40,-104 L40,-12 Q40,0 28,0 L-28,0 Q-40,0 -40,-12 Z',
           p.gh('#FFFFFF', 0, 0.1))
    p.path('M-34,-124 Q-34,-168 0,-170 Q34,-168 34,-124 Z', p.g('#E8553D'))
    for x, y in ((-12, -150), (12, -150), (0, -138)):
        p.circle(x, y, 4, OL, sw=0)
    p.rect(-40, -80, 80, 28, p.g('#6EC6F0', 0.2, 0.05), rx=0, sw=4)
    p.shine(-22, -100, 6, 14, 0.7)


def _hook_hole(p, y):
    p.circle(0, y, 7, '#FFF4D6', sw=5)


def ladle(p):
    p.rect(-10, -205, 20, 150, p.g(METAL, 0.3, 0.1), rx=10)
    p.rect(-14, -205, 28, 54, p.g('#E8553D'), rx=14)
    _hook_hole(p, -188)
    p.path('M-52,-64 L52,-64 Q52,0 0,0 Q-52,0 -52,-64 Z', p.gh(METAL, 0.3, 0.12))
    p.ellipse(0, -64, 52, 11, p.g('#8E99A4'))
    p.shine(-26, -34, 8, 14, 0.7)


def spatula(p):
    p.rect(-12, -205, 24, 116, p.g('#C9803F'), rx=12)
    _hook_hole(p, -188)
    p.path('M-44,-92 L44,-92 L48,-12 Q48,0 36,0 L-36,0 Q-48,0 -48,-12 Z', p.g('#E8A15A', 0.2, 0.1))
    for x in (-18, 0, 18):
        p.rect(x - 4, -74, 8, 50, darken('#E8A15A', 0.3), rx=4, sw=0)
    p.stroke_path('M-30,-84 L-30,-14', '#FFFFFF', sw=5, op=0.4)


def oven_mitt(p, c='#F59A3B'):
    p.stroke_path('M-12,-188 Q0,-214 12,-188', OL, sw=8)
    p.path('M-50,-150 L-50,-60 Q-50,-6 0,-4 Q54,-4 58,-50 L60,-96 Q80,-100 86,-118 Q90,-146 64,-146 '
           'Q50,-144 44,-124 L44,-150 Z', p.g(c, 0.25, 0.1))
    p.rect(-58, -190, 110, 44, p.g('#FFF4D6', 0.1, 0.05), rx=14)
    p.path(heart_d(-2, -84, 22), '#FFFFFF', sw=4)
    p.shine(-32, -128, 8, 16, 0.6)


def lid(p):
    p.stroke_path('M-12,-184 Q0,-208 12,-184', OL, sw=8)
    p.circle(0, -92, 90, p.gh(METAL, 0.3, 0.12))
    p.circle(0, -92, 70, 'none', sw=4, stroke='#8E99A4')
    p.circle(0, -92, 24, p.g('#6EC6F0'), sw=6)
    p.circle(0, -92, 10, '#FFFFFF', sw=0, op=0.7)
    p.streak(-40, -130, 50, 12, 0.6, -45)


def _pot(p, c, w, h, lid_h):
    hw = w / 2
    for x in (-hw - 32, hw):
        p.rect(x, -h + 24, 32, 22, p.g(IRON), rx=10, sw=5)
    p.path('M%s,-%s L%s,-%s L%s,-12 Q%s,0 %s,0 L%s,0 Q%s,0 %s,-12 Z' % (
        f(-hw), f(h), f(hw), f(h), f(hw - 6), f(hw - 6), f(hw - 18), f(-hw + 18), f(-hw + 6), f(-hw + 6)),
        p.gh(c, 0.25, 0.1))
    p.rect(-hw - 6, -h - 6, w + 12, 18, p.g(darken(c, 0.1)), rx=9, sw=6)
    p.path('M%s,-%s Q0,-%s %s,-%s Z' % (f(-hw + 8), f(h + 6), f(h + 6 + lid_h * 2), f(hw - 8), f(h + 6)), p.g(METAL, 0.3, 0.1))
    p.rect(-16, -h - 6 - lid_h - 16, 32, 20, p.g(IRON), rx=10, sw=5)
    p.rect(-hw + 10, -h * 0.55, w - 20, 16, '#FFFFFF', rx=8, sw=0, op=0.35)
    p.shine(-hw * 0.55, -h * 0.62, 12, 24, 0.7)


def pot_big(p):
    _pot(p, '#6EC6F0', 190, 150, 20)


def pot_small(p):
    _pot(p, '#E8553D', 160, 110, 18)


# the kitchen table's dishes (drawn at most 220 wide and 170 tall) ---------------------------

def plate(p):
    p.ellipse(0, -30, 104, 30, p.g('#FFFFFF', 0, 0.12))
    p.ellipse(0, -34, 70, 18, '#E7F1FA', sw=4, stroke='#BFD6E8')
    p.ellipse(0, -34, 96, 25, 'none', sw=5, stroke='#6EC6F0')
    p.ellipse(-40, -42, 16, 5, '#FFFFFF', sw=0, op=0.9)


def bowl(p, c='#FFD23F'):
    p.path('M-86,-72 L86,-72 Q84,-20 40,-4 L-40,-4 Q-84,-20 -86,-72 Z', p.g(c, 0.25, 0.1))
    p.rect(-34, -10, 68, 10, p.g(darken(c, 0.15)), rx=4, sw=5)
    p.ellipse(0, -72, 86, 18, p.g('#FFF8EA', 0, 0.05))
    p.ellipse(0, -70, 70, 11, '#F3E6C8', sw=0)
    for x in (-48, 0, 48):
        p.circle(x, -42, 9, '#FFFFFF', sw=4)
    p.shine(-54, -52, 8, 10, 0.6)


def cup(p, c='#FF8FB1'):
    p.ellipse(0, -12, 84, 14, p.g('#FFFFFF', 0, 0.1))
    loop = 'M40,-92 Q80,-92 80,-62 Q80,-36 40,-40'
    p.path(loop, 'none', sw=22)
    p.path(loop, 'none', sw=10, stroke=c)
    p.path('M-52,-110 L52,-110 Q54,-46 34,-22 L-34,-22 Q-54,-46 -52,-110 Z', p.gh(c, 0.25, 0.1))
    p.ellipse(0, -110, 52, 10, p.g('#A9683A'))
    p.path(heart_d(0, -68, 18), '#FFFFFF', sw=4)
    p.shine(-30, -88, 6, 14, 0.6)


def jug(p, c='#A77FE0'):
    loop = 'M44,-128 Q92,-124 90,-84 Q88,-48 46,-44'
    p.path(loop, 'none', sw=22)
    p.path(loop, 'none', sw=10, stroke=c)
    p.path('M-52,-146 L-74,-160 Q-58,-168 -40,-156 L44,-156 Q54,-110 62,-60 Q70,-8 44,0 L-44,0 Q-70,-8 -62,-60 '
           'Q-54,-110 -52,-146 Z', p.gh(c, 0.25, 0.1))
    p.ellipse(0, -154, 44, 9, '#FFFFFF', sw=5)
    p.path('M-60,-70 Q0,-50 62,-70', 'none', sw=5, stroke='#FFFFFF')
    p.shine(-34, -106, 8, 20, 0.6)


BOUNDS = {
    'frying_pan': (-126, -78, 112, 2),
    'kettle': (-122, -180, 90, 2),
    'mug_red': (-60, -142, 106, 2), 'mug_blue': (-60, -142, 106, 2),
    'teapot': (-126, -184, 116, 2),
    'salt': (-42, -172, 42, 2),
    'ladle': (-54, -207, 54, 2), 'spatula': (-50, -207, 50, 2),
    'oven_mitt': (-60, -212, 90, 0), 'lid': (-92, -208, 92, 0),
    'pot_big': (-127, -194, 127, 2), 'pot_small': (-112, -152, 112, 2),
    'plate': (-106, -62, 106, 2), 'bowl': (-88, -92, 88, 2), 'cup': (-86, -122, 92, 2),
    'jug': (-76, -170, 102, 2),
}
