"""Loft table level: a tool box on the loft's table; a hand brings the tools one by one.

The background is drawn larger than the 16:9 screen (2400 x 1440) so that it fills a 4:3 tablet
and a 20:9 phone as well. The lid's two pictures share one canvas whose centre is the hinge: the
game turns the lid by scaling its height about that point.
"""
import re

from lkit import *
import rooms

FOLDER = 'tableLoft'
U = 540.0

BG_W, BG_H = 2400, 1440
FLOOR_UY = 1233                      # world y -0.95
TABLE_TOP_Y = -0.62                  # the box stands here

BX, BY = -0.3, -0.13                 # the box's centre (world)
BOX_W, BOX_H = 1180, 560
HINGE_Y = 0.36                       # back edge of the box, where the lid turns
RIM_Y = -0.24                        # front edge of the box's open top
FRONT_HALF = 567                     # half the front face's width (user units)
BACK_HALF = 512                      # half the open top's back edge

LID_W, LID_H = 1200, 720             # the hinge at the canvas centre
OPEN_TOP = 0.42                      # height of the open lid above the hinge (world)

ITEM_W, ITEM_H = 330, 160
COLUMNS = (-0.64, 0.0, 0.64)         # from the box's centre
ROWS = (0.18, -0.1)                  # world y

HAND_W, HAND_H = 900, 340
HAND_TIP_UX = 30                     # the fingertips: the hand object's origin
HOLDER_U = (200, 95)                 # where the offered tool sits on the palm

METAL = '#B9C6D2'
FOAM = '#3F5A8A'
FOAM_DEEP = '#2C4068'
BOX_RED = '#E8553D'


def ux_of(x, cx_world, w):
    return w / 2 + (x - cx_world) * U


def uy_of(y, cy_world, h):
    return h / 2 - (y - cy_world) * U


# the tools, centred on (0, 0), lying handle left or right ----------------------------------

def hammer(p):
    p.rect(-150, -14, 214, 28, p.g('#C9803F', 0.25, 0.1), rx=14)
    p.line(-40, -4, 40, -4, '#FFFFFF', sw=4, op=0.35)
    p.rect(-152, -19, 88, 38, p.g('#E8553D', 0.25, 0.1), rx=18)
    for x in (-132, -110, -88):
        p.line(x, -12, x, 12, darken('#E8553D', 0.25), sw=4, detail=True)
    # the head: the striking face up, the claw curling down and back
    p.path('M52,-2 L52,-58 Q52,-72 66,-72 L112,-72 Q126,-72 126,-58 L126,-2 Z', p.g(METAL, 0.3, 0.15))
    p.path('M52,-4 L126,-4 C126,44 96,70 44,78 C34,80 30,70 38,64 C62,50 68,26 60,-4 Z', p.g(METAL, 0.2, 0.18))
    p.stroke_path('M100,4 Q94,40 58,62', darken(METAL, 0.35), sw=4)
    p.line(60, -40, 118, -40, darken(METAL, 0.2), sw=4, detail=True)
    p.shine(70, -56, 8, 8, 0.8)


def screwdriver(p):
    p.rect(-14, -7, 148, 14, p.g(METAL, 0.35, 0.15), rx=6, sw=5)
    p.poly([(132, -9), (152, -4), (152, 4), (132, 9)], p.g(darken(METAL, 0.05), 0.3, 0.1), sw=5)
    p.rect(-36, -17, 28, 34, p.g(darken(METAL, 0.1), 0.3, 0.1), rx=6, sw=5)
    p.rect(-152, -27, 124, 54, p.g('#FFD23F', 0.2, 0.12), rx=26)
    for y in (-12, 0, 12):
        p.line(-130, y, -56, y, darken('#FFD23F', 0.22), sw=5, detail=True)
    p.rect(-152, -27, 124, 54, 'none', rx=26)
    p.streak(-110, -17, 50, 7, 0.6, 0)


def pliers(p):
    blue = '#5B8FD6'
    for s in (-1, 1):
        p.path('M24,%d Q-60,%d -140,%d Q-156,%d -150,%d Q-64,%d 24,%d Z'
               % (-6 * s, 2 * s, 30 * s, 44 * s, 62 * s, 40 * s, 24 * s), p.g(blue, 0.25, 0.1))
        p.line(-120, 40 * s, -40, 22 * s, '#FFFFFF', sw=5, op=0.35)
    p.path('M10,-28 Q70,-30 152,-6 Q158,0 152,6 Q70,30 10,28 Z', p.g(METAL, 0.35, 0.15))
    p.line(44, 0, 150, 0, darken(METAL, 0.35), sw=4, detail=True)
    for x in (66, 90, 114):
        p.line(x, -12, x, 12, darken(METAL, 0.25), sw=3, detail=True)
    p.circle(24, 0, 22, p.g(darken(METAL, 0.08), 0.35, 0.1), sw=5)
    p.circle(24, 0, 7, OL, sw=0)
    p.shine(86, -14, 18, 5, 0.8)


def wrench(p):
    p.rect(-108, -15, 216, 30, p.g(METAL, 0.35, 0.15), rx=12)
    p.rect(-52, -19, 104, 38, p.g('#7CC96B', 0.25, 0.1), rx=18)
    p.line(-30, -8, 30, -8, '#FFFFFF', sw=4, op=0.4)
    # a ring end on the left, an open jaw on the right
    p.circle(-118, 0, 40, p.g(METAL, 0.35, 0.15))
    p.poly([(-118 + 20 * math.cos(math.radians(a)), 20 * math.sin(math.radians(a))) for a in range(30, 390, 60)],
           p.g('#55627A', 0.1, 0.1), sw=5)
    p.path('M92,-26 Q110,-50 138,-44 L154,-34 L132,-13 L132,13 L154,34 L138,44 Q110,50 92,26 Z', p.g(METAL, 0.35, 0.15))
    p.shine(-132, -18, 10, 6, 0.8)


def saw(p):
    teeth = ' '.join('L%d,%d L%d,%d' % (x, 36 - (x + 150) * 0.06, x - 8, 46 - (x + 150) * 0.06) for x in range(40, -150, -16))
    p.path('M60,-38 L-142,-18 Q-156,-16 -156,-2 L-154,24 %s L60,42 Z' % teeth, p.g(METAL, 0.4, 0.15), sw=5)
    p.circle(-128, 4, 7, p.g('#55627A', 0.1, 0.1), sw=4)
    p.line(-110, -8, 20, -24, '#FFFFFF', sw=6, op=0.45)
    p.path('M44,-58 Q44,-70 58,-70 L130,-70 Q158,-70 158,-42 L158,46 Q158,70 134,70 L70,70 Q44,70 44,46 Z',
           p.g('#F59A3B', 0.25, 0.12))
    p.rect(84, -38, 46, 84, p.g('#9C4E18', 0.1, 0.1), rx=22, sw=5)
    for y in (-52, 56):
        p.circle(62, y, 6, p.g(METAL, 0.3, 0.1), sw=3)


def tape_measure(p):
    yellow = '#FFD23F'
    p.rect(-150, 34, 120, 24, p.g('#FFE680', 0.1, 0.08), rx=4, sw=5)
    for x in range(-136, -36, 14):
        p.line(x, 34, x, 44 if (x // 14) % 2 else 48, OL, sw=3, detail=True)
    p.rect(-156, 26, 12, 40, p.g(METAL, 0.3, 0.1), rx=4, sw=4)
    p.rect(-48, -66, 150, 132, p.g(yellow, 0.25, 0.12), rx=44)
    p.circle(27, 0, 38, p.g('#9AA0A6', 0.35, 0.1), sw=5)
    p.circle(27, 0, 14, p.g(darken('#9AA0A6', 0.15), 0.2, 0.1), sw=4)
    p.rect(12, -80, 36, 20, p.g('#E8553D', 0.2, 0.1), rx=8, sw=5)
    p.shine(-18, -38, 16, 10, 0.8)


TOOLS = [('hammer', hammer), ('screwdriver', screwdriver), ('pliers', pliers), ('wrench', wrench), ('saw', saw),
         ('tape_measure', tape_measure)]


def _tool(fn):
    def draw(p):
        p.group('translate(%d,%d)' % (ITEM_W // 2, ITEM_H // 2))
        fn(p)
        p.end()
    return draw


def places():
    """World centre of each tool's place in the box, row by row."""
    out = []
    for ry in ROWS:
        for cx in COLUMNS:
            out.append((round(BX + cx, 3), ry))
    return out


# the room ------------------------------------------------------------------------------------

def background(p):
    rooms.wall(p, 'loft', FLOOR_UY, BG_W, BG_H)
    roof = '#B8733A'
    p.poly([(0, 0), (720, 0), (0, 760)], p.g(roof, 0.1, 0.1))
    p.poly([(BG_W, 0), (BG_W - 720, 0), (BG_W, 760)], p.g(roof, 0.1, 0.1))
    p.line(0, 760, 720, 0, OL, sw=8)
    p.line(BG_W, 760, BG_W - 720, 0, OL, sw=8)
    for k in (0.33, 0.66):
        p.line(0, 760 * k, 720 * (1 - k), 0, darken(roof, 0.2), sw=6)
        p.line(BG_W, 760 * k, BG_W - 720 * (1 - k), 0, darken(roof, 0.2), sw=6)
    rooms.round_window(p, ux_of(1.05, 0, BG_W), uy_of(0.68, 0, BG_H), 92)
    table(p)


def table(p):
    wood = '#C9803F'
    top = uy_of(TABLE_TOP_Y, 0, BG_H)
    left, right = ux_of(-1.95, 0, BG_W), ux_of(1.38, 0, BG_W)
    p.shadow((left + right) / 2, FLOOR_UY + 6, (right - left) / 2, 16, 0.2)
    for x in (left + 70, right - 70):
        p.rect(x - 26, top + 40, 52, FLOOR_UY - top - 36, p.g('#A96D3A', 0.15, 0.1), rx=14)
    p.rect(left + 40, top + 44, right - left - 80, 60, p.g(darken(wood, 0.08), 0.1, 0.1), rx=12)
    p.rect(ux_of(0.55, 0, BG_W), top + 56, 180, 38, p.g('#E8A15A', 0.15, 0.1), rx=10, sw=5)
    p.circle(ux_of(0.55, 0, BG_W) + 90, top + 75, 9, p.g('#FFD23F'), sw=4)
    p.rect(left, top - 6, right - left, 56, p.g(wood, 0.2, 0.1), rx=16)
    p.line(left + 40, top + 10, left + 900, top + 10, '#FFFFFF', sw=5, op=0.4)


# the tool box ----------------------------------------------------------------------------------

def _box_uy(y):
    return uy_of(y, BY, BOX_H)


def _recess(p, fn, cx, cy):
    """The tool's shape pressed into the foam: its plain outline, filled dark, with a rim."""
    g = Pic(ITEM_W, ITEM_H, ghost=True)
    fn(g)
    body = '\n'.join(g.els)
    rim = re.sub(r'fill="[^"]*" fill-opacity="[^"]*"', 'fill="%s"' % FOAM_DEEP, body)
    rim = re.sub(r'stroke="[^"]*" stroke-width="[^"]*"', 'stroke="%s" stroke-width="22"' % darken(FOAM_DEEP, 0.35), rim)
    inner = re.sub(r'fill="[^"]*" fill-opacity="[^"]*"', 'fill="%s"' % FOAM_DEEP, body)
    inner = re.sub(r'stroke="[^"]*" stroke-width="[^"]*"', 'stroke="%s" stroke-width="10"' % FOAM_DEEP, inner)
    p.els.append('<g transform="translate(%s,%s)">%s\n%s</g>' % (f(cx), f(cy), rim, inner))


def box(p):
    cx = BOX_W / 2
    back, rim, bottom = _box_uy(HINGE_Y), _box_uy(RIM_Y), _box_uy(TABLE_TOP_Y)
    p.shadow(cx, bottom - 4, FRONT_HALF + 20, 14, 0.22)
    # the open top: walls inside, the foam tray with a place for every tool
    p.poly([(cx - BACK_HALF, back), (cx + BACK_HALF, back), (cx + FRONT_HALF, rim), (cx - FRONT_HALF, rim)],
           p.g(darken(BOX_RED, 0.35), 0.1, 0.1))
    p.poly([(cx - BACK_HALF + 26, back + 30), (cx + BACK_HALF - 26, back + 30), (cx + FRONT_HALF - 30, rim),
            (cx - FRONT_HALF + 30, rim)], p.g(FOAM, 0.18, 0.08), sw=5)
    for (name, fn), (wx, wy) in zip(TOOLS, places()):
        _recess(p, _tool(fn), ux_of(wx, BX, BOX_W) - ITEM_W / 2, _box_uy(wy) - ITEM_H / 2)
    # the front face
    p.rect(cx - FRONT_HALF, rim - 8, 2 * FRONT_HALF, bottom - rim + 8, p.g(BOX_RED, 0.22, 0.1), rx=22)
    p.rect(cx - FRONT_HALF, bottom - 46, 2 * FRONT_HALF, 46, p.g(darken(BOX_RED, 0.18), 0.05, 0.05), rx=18)
    p.rect(cx - FRONT_HALF - 6, rim - 14, 2 * FRONT_HALF + 12, 34, p.g(lighten(BOX_RED, 0.2), 0.15, 0.1), rx=14)
    for s in (-1, 1):
        p.rect(cx + s * 340 - 36, rim + 20, 72, 60, p.g('#FFD23F', 0.25, 0.1), rx=14)
        p.circle(cx + s * 340, rim + 52, 10, p.g(darken('#FFD23F', 0.25)), sw=4)
    p.path(star_d(cx, (rim + bottom) / 2 + 6, 52), p.g('#FFD23F', 0.25, 0.1), sw=6)
    p.shine(cx - 400, rim + 90, 80, 14, 0.5)


def star_d(cx, cy, r):
    return round_poly_d(star5(cx, cy, r, 0.5), 8)


def lid_closed(p):
    cx, hinge = LID_W / 2, LID_H / 2
    front = hinge + (HINGE_Y - RIM_Y) * U
    half_back, half_front = BACK_HALF + 6, FRONT_HALF + 14
    p.poly([(cx - half_back, hinge), (cx + half_back, hinge), (cx + half_front, front), (cx - half_front, front)],
           p.g(BOX_RED, 0.25, 0.08))
    p.poly([(cx - half_back + 60, hinge + 40), (cx + half_back - 60, hinge + 40), (cx + half_front - 70, front - 50),
            (cx - half_front + 70, front - 50)], p.g(lighten(BOX_RED, 0.12), 0.2, 0.05), sw=5)
    # the carrying handle, folded down on the lid
    mid = (hinge + front) / 2 + 20
    for s in (-1, 1):
        p.rect(cx + s * 230 - 24, mid - 30, 48, 60, p.g('#9AA0A6', 0.3, 0.1), rx=12, sw=5)
    p.rect(cx - 250, mid - 22, 500, 44, p.g('#4A5568', 0.3, 0.1), rx=22)
    p.line(cx - 220, mid - 8, cx + 120, mid - 8, '#FFFFFF', sw=5, op=0.35)
    # the front lip with its catches
    p.rect(cx - half_front, front - 6, 2 * half_front, 30, p.g(darken(BOX_RED, 0.1), 0.2, 0.1), rx=12)
    for s in (-1, 1):
        p.rect(cx + s * 340 - 26, front - 14, 52, 36, p.g('#FFD23F', 0.25, 0.1), rx=10, sw=5)
    p.shine(cx - 300, hinge + 80, 110, 16, 0.45)


def lid_open(p):
    cx, hinge = LID_W / 2, LID_H / 2
    top = hinge - OPEN_TOP * U
    half_back, half_top = BACK_HALF + 6, BACK_HALF - 40
    # the inside of the lid, standing up behind the box
    p.poly([(cx - half_back, hinge + 10), (cx + half_back, hinge + 10), (cx + half_top, top), (cx - half_top, top)],
           p.g(darken(BOX_RED, 0.12), 0.15, 0.1))
    p.poly([(cx - half_back + 50, hinge - 24), (cx + half_back - 50, hinge - 24), (cx + half_top - 44, top + 34),
            (cx - half_top + 44, top + 34)], p.g(lighten(BOX_RED, 0.3), 0.1, 0.05), sw=5)
    p.path(star_d(cx - 250, (hinge + top) / 2, 40), p.g('#FFD23F', 0.25, 0.1), sw=5)
    p.path(heart_d(cx + 250, (hinge + top) / 2, 40), p.g('#FF8FB1', 0.25, 0.1), sw=5)
    p.rect(cx - half_top - 6, top - 14, 2 * half_top + 12, 30, p.g(BOX_RED, 0.2, 0.1), rx=12)
    for s in (-1, 1):
        p.rect(cx + s * 380 - 40, hinge - 14, 80, 28, p.g('#9AA0A6', 0.3, 0.1), rx=10, sw=5)
    p.shine(cx - 280, top + 60, 80, 12, 0.4)


# the hand that brings the tools -----------------------------------------------------------------

def hand(p):
    skin, sleeve = '#FFCFA3', '#6EC6F0'
    shade = darken(skin, 0.18)
    p.path('M400,150 L900,150 L900,326 L400,326 Q372,238 400,150 Z', p.g(sleeve, 0.2, 0.1))
    for x in (520, 640, 760, 880):
        p.rect(x - 22, 150, 44, 176, '#FFFFFF', rx=0, sw=0, op=0.45)
    p.path('M400,150 L900,150 M400,326 L900,326', 'none', sw=6)
    # the fingers behind the first one, their tips curled up to cradle the tool
    for dx, dy in ((64, -4), (108, -2), (150, 2)):
        p.path('M%d,%d Q%d,%d %d,%d Q%d,%d %d,%d Q%d,%d %d,%d Z' % (
            dx + 40, 176 + dy, dx - 4, 178 + dy, dx - 2, 146 + dy, dx + 2, 124 + dy, dx + 22, 128 + dy,
            dx + 34, 140 + dy, dx + 40, 176 + dy), p.g(shade, 0.15, 0.05), sw=5)
    # the palm turned up, the first finger stretched out to the left
    p.path('M404,158 L190,164 C120,166 80,160 62,140 C52,128 34,126 30,142 C26,166 40,196 70,206 L170,222 '
           'C230,232 260,262 300,290 C330,312 370,322 404,320 Z', p.g(skin, 0.2, 0.1))
    p.stroke_path('M70,186 Q130,196 196,200', shade, sw=5)
    p.stroke_path('M44,150 Q52,160 50,176', shade, sw=4)
    # the thumb, up behind the tool
    p.path('M330,162 C318,120 330,80 356,70 C380,62 398,84 390,108 C384,128 386,148 394,160 Z', p.g(skin, 0.25, 0.1))
    p.stroke_path('M356,86 Q372,78 384,86', shade, sw=4)
    p.rect(378, 140, 56, 196, p.g('#FFFFFF', 0, 0.1), rx=24)
    p.shine(230, 188, 70, 8, 0.5)


ART = {'background': (BG_W, BG_H, background, False),
       'box': (BOX_W, BOX_H, box, False),
       'lid_closed': (LID_W, LID_H, lid_closed, False),
       'lid_open': (LID_W, LID_H, lid_open, False),
       'hand': (HAND_W, HAND_H, hand, False)}
for n, fn in TOOLS:
    ART[n] = (ITEM_W, ITEM_H, _tool(fn), True)

_PLACES = places()
_HINGE_LOCAL = (0, round(HINGE_Y - BY, 3))
SHEET = {
    'start': [('background', 0, 0), ('box', BX, BY), ('lid_closed', BX, HINGE_Y)],
    'end': [('background', 0, 0), ('box', BX, BY)] + [(n, _PLACES[i][0], _PLACES[i][1]) for i, (n, _) in enumerate(TOOLS)]
    + [('lid_open', BX, HINGE_Y)],
}

NOTES = {
    'box (body sprite centre)': (BX, BY), 'lid hinge, local to the box': _HINGE_LOCAL,
    'places in the box (world, one per tool)': dict(zip([t[0] for t in TOOLS], _PLACES)),
    'places local to the box': [(round(x - BX, 3), round(y - BY, 3)) for x, y in _PLACES],
    'hand picture centre from the fingertips': (round((HAND_W / 2 - HAND_TIP_UX) / U, 3), 0),
    'holder from the fingertips': (round((HOLDER_U[0] - HAND_TIP_UX) / U, 3), round((HAND_H / 2 - HOLDER_U[1]) / U, 3)),
}
