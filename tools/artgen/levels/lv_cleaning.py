"""Loft cleaning level: cobwebs hang in the loft's corners and come off with a sponge on a stick;
then mud spots on the dusty floor are swept away with a broom. The background is wider and
taller than 16:9 and bleeds further, so it fills the view of wide phones and of 4:3 tablets too; the tie beam, where
the cobwebs hang, and the old chest are pieces of their own over it, for the house's tile."""
import math

from lkit import *
from layout import U
from pieces import piece
import dirt
import wipes
import rooms

FOLDER = 'cleaning'
BW, BH = wipes.WIDE_W, wipes.WIDE_H  # the whole view of wide phones and 4:3 tablets
ux, uy = wipes.ux, wipes.uy
FLOOR_Y = 0.0                       # where the wall meets the floor
BEAM_Y = (0.70, 0.79)               # the tie beam's lower and upper edge
EAVE_X = 1.35                       # the roof slopes meet the beam at +-EAVE_X
SLOPE = 0.94                        # rise of the roof per unit of x
POST_HALF = 0.045                   # the king post's half width
CHEST_X = -1.45                     # the old chest against the wall

WEB = 300                           # cobweb canvases
MW, MH = 260, 180                   # mud spots
MUD = [('mud_0', '#8C6A48', 31, False), ('mud_1', '#7A5A3A', 32, True), ('mud_2', '#96714C', 33, False)]

SPW, SPH = 200, 620                 # the sponge on a stick; origin at the canvas centre
SPONGE_TIP_UY = 95
BRW, BRH = 220, 560                 # the broom
BROOM_TIP_UY = 545
DW, DH = 360, 240                   # the dust cloud frames
DUST_FRAMES = 4


def background(p):
    x0, x1 = -p.bleed[0], BW + p.bleed[0]
    floor_b = uy(FLOOR_Y)
    wall = '#F2CF94'
    p.rect(x0, 0, x1 - x0, floor_b, p.g(wall, 0.2, 0.06), rx=0, sw=0)
    for x in range(rooms.pattern_start(60, 130, x0), x1, 130):
        p.line(x, 0, x, floor_b - 10, '#C9A06A', sw=6, op=0.55)
        p.circle(x - 65, 200 + (x * 7) % 380, 5, darken('#C9A06A', 0.2), sw=0, op=0.5)
    # the roof slopes down on both sides, under rafters
    wood = '#B8733A'
    top = uy(BH / 2 / U)
    for side in (-1, 1):
        eave = ux(side * EAVE_X)
        rise_to_top = (BH / 2 / U - BEAM_Y[0]) / SLOPE
        peak_x = ux(side * (EAVE_X - rise_to_top))
        low_x = ux(side * (EAVE_X + (BEAM_Y[0] - FLOOR_Y) / SLOPE))
        edge_x = x0 if side < 0 else x1
        p.poly([(peak_x, top), (edge_x, top), (edge_x, floor_b), (low_x, floor_b), (eave, uy(BEAM_Y[0]))],
               p.g(wood, 0.12, 0.12), sw=0)
        for k in (0.3, 0.6):
            off = side * k * 260
            p.line(peak_x + off, top, low_x + off, floor_b, darken(wood, 0.2), sw=6, op=0.8)
        p.line(peak_x, top, low_x, floor_b, OL, sw=8)
        p.line(peak_x - side * 14, top, low_x - side * 14, floor_b, lighten(wood, 0.25), sw=8)
    # the king post, standing on the tie beam
    p.rect(ux(-POST_HALF), top - 10, POST_HALF * 2 * U, uy(BEAM_Y[1]) - top + 10, p.g('#C9803F', 0.2, 0.1), rx=6)
    rooms.round_window(p, ux(0.0), uy(0.36), 0.2 * U)
    # the floor: old planks, a little dusty
    fl = '#C9803F'
    p.rect(x0, floor_b, x1 - x0, BH - floor_b, p.g(fl, 0.12, 0.12), rx=0, sw=0)
    seam = darken(fl, 0.25)
    y, h, k = floor_b, 60, 0
    while y < BH:
        for x in range(rooms.pattern_start(90 + (k % 3) * 150, 460, x0), x1, 460):
            p.line(x, y + 4, x, min(BH, y + h) - 4, seam, sw=5, op=0.7)
        p.line(x0, y, x1, y, seam, sw=5, op=0.7)
        y += h
        h = int(h * 1.15)
        k += 1
    p.line(x0, floor_b, x1, floor_b, OL, sw=6)
    for i in range(70):
        x = (i * 347) % BW
        yy = floor_b + 30 + (i * 211) % int(BH - floor_b - 40)
        p.circle(x, yy, 3 + (i % 3), dirt.DUST, sw=0, op=0.55)
    for i in range(2 * int(p.bleed[0]) // 35):
        side = x0 if i % 2 == 0 else BW
        x = side + (i * 151) % max(1, p.bleed[0])
        yy = floor_b + 30 + (i * 211) % int(BH - floor_b - 40)
        p.circle(x, yy, 3 + (i % 3), dirt.DUST, sw=0, op=0.55)
    for x in (ux(-2.0), ux(-0.9), ux(1.9)):
        dirt.puff(p, x, floor_b + 26, 20, op=0.75)


def beam(p):
    """The tie beam between the roof slopes, with its bolts."""
    p.rect(ux(-EAVE_X) - 40, uy(BEAM_Y[1]), (EAVE_X * 2) * U + 80, (BEAM_Y[1] - BEAM_Y[0]) * U, p.g('#C9803F', 0.2, 0.1), rx=8)
    p.line(ux(-EAVE_X), uy(BEAM_Y[1]) + 12, ux(EAVE_X), uy(BEAM_Y[1]) + 12, '#FFFFFF', sw=4, op=0.3)
    for x in (-1.0, -0.45, 0.45, 1.0):
        p.circle(ux(x), uy((BEAM_Y[0] + BEAM_Y[1]) / 2), 7, darken('#C9803F', 0.3), sw=0)


def chest(p):
    trunk(p, ux(CHEST_X), uy(FLOOR_Y - 0.03))


def trunk(p, cx, base):
    """An old chest standing against the wall."""
    p.shadow(cx, base + 4, 190, 16, 0.22)
    p.rect(cx - 170, base - 180, 340, 180, p.g('#8C5A30'), rx=20)
    p.path('M%s,%s Q%s,%s %s,%s L%s,%s L%s,%s Z' % (f(cx - 180), f(base - 170), f(cx), f(base - 290), f(cx + 180), f(base - 170),
           f(cx + 180), f(base - 140), f(cx - 180), f(base - 140)), p.g('#A96D3A'))
    for x in (cx - 100, cx + 100):
        p.rect(x - 13, base - 245, 26, 245, p.g('#FFD23F'), rx=6, sw=5)
    p.rect(cx - 22, base - 160, 44, 44, p.g('#FFD23F'), rx=8, sw=5)
    p.circle(cx, base - 138, 6, OL, sw=0)
    p.ellipse(cx - 60, base - 232, 60, 10, '#FFFFFF', sw=0, op=0.35)


def cobweb_corner(p):
    dirt.corner_web(p, 14, 14, WEB - 40, 41)


def cobweb_round(p):
    dirt.round_web(p, WEB / 2, WEB / 2 + 20, WEB / 2 - 40, 42, thread_top=0)
    dirt.spider(p, WEB / 2 + 34, WEB / 2 + 2, 1.2)


def _mud(col, seed, prints):
    def draw(p):
        cx, cy = MW / 2, MH / 2
        dirt.splat(p, cx, cy, 86, 56, col, seed, drops=6, shine=False)
        p.ellipse(cx - 30, cy - 22, 18, 8, '#FFFFFF', sw=0, op=0.35)
        if prints:
            for i, (x, y) in enumerate(((cx - 36, cy + 4), (cx + 30, cy - 8))):
                dirt.footprint(p, x, y, 17, darken(col, 0.35), angle=25 if i else -15)
    return draw


def sponge(p):
    wood = '#C9803F'
    p.rect(86, 190, 28, 330, p.gh(wood), rx=12, sw=6)
    p.rect(80, 500, 40, 110, p.gh('#E8553D'), rx=16, sw=6)
    for y in (525, 550, 575):
        p.line(84, y, 116, y, darken('#E8553D', 0.25), sw=4)
    p.rect(70, 168, 60, 36, p.gh('#B9C2CC'), rx=8, sw=6)
    p.rect(22, 18, 156, 156, p.g('#FFD23F', 0.25, 0.1), rx=40)
    for x, y, r in ((60, 60, 11), (110, 48, 8), (145, 82, 10), (78, 112, 9), (128, 132, 12), (52, 146, 7), (100, 90, 6)):
        p.circle(x, y, r, darken('#FFD23F', 0.18), sw=0)
    p.ellipse(70, 40, 30, 10, '#FFFFFF', sw=0, op=0.55)


def broom(p):
    wood = '#C9803F'
    p.rect(96, 10, 28, 350, p.gh(wood), rx=12, sw=6)
    p.circle(110, 24, 10, darken(wood, 0.2), sw=0)
    straw = '#F5C04A'
    p.path('M70,372 L150,372 L206,540 Q110,560 14,540 Z', p.g(straw, 0.2, 0.12))
    for k in range(-4, 5):
        x0 = 110 + k * 9
        x1 = 110 + k * 21
        p.line(x0, 390, x1, 538, darken(straw, 0.2), sw=4)
    p.rect(62, 340, 96, 44, p.g('#E8553D'), rx=14)
    p.line(70, 362, 150, 362, '#FFD23F', sw=5)


def _dust(frame):
    def draw(p):
        dirt.dust_cloud(p, DW, DH, frame / float(DUST_FRAMES))
    return draw


BEAM_PIECE, BEAM_PIECE_AT = piece(BW, BH, (466, 298, 2014, 358), beam)
# the chest with its lid's bands and its shadow on the floor
CHEST_PIECE, CHEST_PIECE_AT = piece(BW, BH, (ux(CHEST_X) - 198, uy(FLOOR_Y - 0.03) - 252, ux(CHEST_X) + 198, uy(FLOOR_Y - 0.03) + 24), chest)

ART = {'background': (BW, BH, background, False),
       'beam': BEAM_PIECE,
       'chest': CHEST_PIECE,
       'cobweb_corner': (WEB, WEB, cobweb_corner, False),
       'cobweb_round': (WEB, WEB, cobweb_round, False),
       'sponge': (SPW, SPH, sponge, False),
       'broom': (BRW, BRH, broom, False)}
for n, c, s, prints in MUD:
    ART[n] = (MW, MH, _mud(c, s, prints), False)
for i in range(DUST_FRAMES):
    ART['dust_%d' % i] = (DW, DH, _dust(i), False)

SPONGE_TIP = (0.0, round((SPH / 2 - SPONGE_TIP_UY) / U, 3))
BROOM_TIP = (0.0, round((BRH / 2 - BROOM_TIP_UY) / U, 3))
SHEET = {'start': [('background', 0, 0), ('beam',) + BEAM_PIECE_AT, ('chest',) + CHEST_PIECE_AT, ('sponge', 1.46, -0.15), ('broom', 1.43, 0.45)]}
NOTES = {'sponge tip (local)': SPONGE_TIP, 'broom tip (local)': BROOM_TIP,
         'beam': BEAM_Y, 'eaves x': EAVE_X, 'dust frames': DUST_FRAMES, 'beam piece': BEAM_PIECE_AT,
         'chest piece': CHEST_PIECE_AT}
