"""Stairs level (loft): a ladder staircase up to the loft hatch with three steps missing, the
nails and bolts that fasten the new steps, the hammer and screwdriver, and the two tool panels.

The background is wider and taller than the 16:9 screen (2400 x 1440) and bleeds further, so it fills a 20:9 phone
and a 4:3 tablet too; the rest is drawn for the 16:9 layout in the middle.
"""
import math

from lkit import *
from layout import Placed, U
import rooms

FOLDER = 'stairs'

# ---- the world layout (1 unit = 540 user units, origin at the screen centre, y up) ----
SX = -0.08                       # the staircase's middle
FOOT_Y, TOP_Y = -0.74, 1.0       # where the rails stand and where they meet the hatch
TREADS = (-0.50, -0.23, 0.04, 0.31, 0.58, 0.85)
MISSING = (1, 3, 4)              # the three gaps, from the bottom
RAIL_W = 0.09


def rail_half(y):
    """Half the distance between the rails' middles at height y: they lean in towards the top."""
    return 0.62 - 0.18 * (y - FOOT_Y) / (TOP_Y - FOOT_Y)


# one tread picture serves every step (700 x 110): top face, then the front face the fasteners go into
STEP_W, STEP_H = 700, 110
STEP_TOP, STEP_FRONT, STEP_BOTTOM = 14, 40, 98
FRONT_DY = round(-((STEP_FRONT + STEP_BOTTOM) / 2 - STEP_H / 2) / U, 3)  # front face middle below the centre

STAIRS = Placed(820, 1092, SX, 0.24)  # rails and the fixed steps, from below the feet up into the hatch

BG_W, BG_H = 2400, 1440              # +-2.22 x +-1.33 world units
WALL_FLOOR_Y = -0.62                  # where the wall meets the floor
CEILING_Y = 0.93
HATCH = (SX - 0.64, SX + 0.64, 0.94, 1.33)  # x0, x1, y0, y1 of the opening above the stairs

WOOD = '#C9803F'
RAIL_WOOD = '#B86E35'
STEEL = '#A9B0B8'
DARK_STEEL = '#7D858E'


def ux(x):
    return BG_W / 2 + x * U


def uy(y):
    return BG_H / 2 - y * U


# ---- background ----

def background(p):
    bx, by = p.bleed
    x0, x1, y0, y1 = -bx, BG_W + bx, -by, BG_H + by
    wall = '#F2CF94'
    fy, cy = uy(WALL_FLOOR_Y), uy(CEILING_Y)
    p.rect(x0, y0, x1 - x0, fy - y0, p.g(wall, 0.25, 0.06), rx=0, sw=0)
    for x in range(rooms.pattern_start(60, 130, x0), x1, 130):
        i = (x - 60) // 130
        p.line(x, cy, x, fy - 10, '#C9A06A', sw=6, op=0.55)
        p.circle(x - 65, cy + 80 + (i * 173) % 560, 5, darken('#C9A06A', 0.2), sw=0, op=0.5)
    # the roof slopes down into both upper corners of the 16:9 view, and on out of the picture
    for side in (-1, 1):
        x_edge = ux(side * 1.78)
        x_far = ux(side * 2.3)
        x_in = ux(side * 1.05)
        y_low = uy(0.32)
        x_out = x0 if side < 0 else x1
        y_out = y_low + 40 * (x_out - x_edge) / (x_far - x_edge)
        p.poly([(x_out, y0), (x_in, y0), (x_in, cy), (x_edge, y_low), (x_out, y_out)], p.g('#B8733A', 0.1, 0.1), sw=0)
        p.line(x_in, cy, x_edge, y_low, OL, sw=7)
        p.line(x_edge, y_low, x_out, y_out, OL, sw=7)
        for k in (0.35, 0.7):
            p.line(x_in + (x_edge - x_in) * k, cy + (y_low - cy) * k, x_in + (x_far - x_in) * k * 0.5, 0,
                   darken('#B8733A', 0.2), sw=6)
    # the ceiling, with the hatch the stairs lead up through
    p.rect(x0, y0, x1 - x0, cy - y0, p.g('#A96D3A', 0.15, 0.1), rx=0, sw=0)
    for x in range(rooms.pattern_start(0, 200, x0), x1, 200):
        p.line(x, y0, x, cy, darken('#A96D3A', 0.2), sw=5, op=0.6)
    p.line(x0, cy, x1, cy, OL, sw=8)
    p.rect(x0 - 10, cy - 4, x1 - x0 + 20, 26, p.g('#8C5A30', 0.1, 0.1), rx=0, sw=6)
    hx0, hx1, hy0, hy1 = ux(HATCH[0]), ux(HATCH[1]), uy(HATCH[2]), uy(HATCH[3])
    p.rect(hx0 - 22, hy1 - 22, hx1 - hx0 + 44, hy0 - hy1 + 44, p.g('#8C5A30', 0.1, 0.1), rx=14)
    p.rect(hx0, hy1, hx1 - hx0, hy0 - hy1, p.grad(['#FFE9A8', '#7A5A3A', '#4A2C1A']), rx=8)
    p.ellipse((hx0 + hx1) / 2, hy1 + 40, (hx1 - hx0) * 0.38, 40, p.glow('#FFF4D6', 0.85), sw=0)
    # a round window on the left and a bulb hanging on the right
    cx, wy, r = ux(-1.0), uy(0.6), 0.17 * U
    p.circle(cx, wy, r, p.g('#FFFFFF', 0, 0.08))
    p.circle(cx, wy, r * 0.8, p.g('#9FDDF7', 0.35, 0.0), sw=6)
    p.ellipse(cx - r * 0.3, wy - r * 0.3, r * 0.3, r * 0.12, '#FFFFFF', sw=0, op=0.9)
    p.rect(cx - 9, wy - r * 0.8, 18, r * 1.6, '#FFFFFF', rx=0, sw=5)
    p.rect(cx - r * 0.8, wy - 9, r * 1.6, 18, '#FFFFFF', rx=0, sw=5)
    bx, by = ux(0.82), uy(0.58)
    p.line(bx, cy, bx, by - 40, OL, sw=5)
    p.rect(bx - 14, by - 44, 28, 24, p.g(DARK_STEEL), rx=4, sw=4)
    p.circle(bx, by, 26, p.g('#FFF4B8', 0.1, 0.0), sw=5)
    p.circle(bx, by, 60, p.glow('#FFF4B8', 0.55), sw=0)
    # skirting board and the plank floor
    p.rect(x0, fy, x1 - x0, y1 - fy, p.g(WOOD, 0.12, 0.12), rx=0, sw=0)
    dk = darken(WOOD, 0.22)
    rows = [fy + 4, fy + 80, fy + 180, fy + 300, y1]
    for y in rows[1:-1]:
        p.line(x0, y, x1, y, dk, sw=5, op=0.7)
    for k in range(len(rows) - 1):
        for x in range(rooms.pattern_start(60 + k * 90, 260, x0), x1, 260):
            p.line(x, rows[k] + 4, x, rows[k + 1] - 4, dk, sw=5, op=0.7)
    p.rect(x0, fy - 34, x1 - x0, 38, p.g('#FFF4D6', 0.1, 0.1), rx=0, sw=0)
    p.line(x0, fy - 34, x1, fy - 34, OL, sw=6)
    p.line(x0, fy + 4, x1, fy + 4, OL, sw=6)
    # the staircase's shadow on the floor
    p.ellipse(ux(SX), uy(FOOT_Y) + 6, 0.78 * U, 22, '#3A2418', sw=0, op=0.18)


# ---- the staircase ----

def _tread(p, cx, top, w=STEP_W - 40, loose=False):
    """A step seen from the front: its lighter top face and the front face below it."""
    x0 = cx - w / 2
    p.rect(x0 + 6, top + STEP_TOP, w - 12, STEP_FRONT - STEP_TOP + 8, p.g(lighten(WOOD, 0.25), 0.1, 0.05), rx=10, sw=5)
    p.rect(x0, top + STEP_FRONT, w, STEP_BOTTOM - STEP_FRONT, p.g(WOOD, 0.18, 0.12), rx=12)
    p.line(x0 + 30, top + STEP_FRONT + 16, x0 + w * 0.45, top + STEP_FRONT + 16, '#FFFFFF', sw=5, op=0.35)
    for gx in (0.3, 0.62):
        p.stroke_path('M%s,%s Q%s,%s %s,%s' % (f(x0 + w * gx), f(top + STEP_FRONT + 30), f(x0 + w * (gx + 0.05)),
                      f(top + STEP_FRONT + 22), f(x0 + w * (gx + 0.11)), f(top + STEP_FRONT + 34)),
                      darken(WOOD, 0.2), sw=4, detail=True)


def stairs(p):
    def at(x, y):
        return STAIRS.w / 2 + (x - STAIRS.x) * U, STAIRS.h / 2 - (y - STAIRS.y) * U

    top_y = STAIRS.y + STAIRS.h / 2 / U
    hw_px = RAIL_W * U / 2
    for side in (-1, 1):
        xb, yb = at(SX + side * rail_half(FOOT_Y), FOOT_Y)
        xt, yt = at(SX + side * rail_half(top_y), top_y)
        p.poly([(xt - hw_px, yt - 10), (xt + hw_px, yt - 10), (xb + hw_px, yb), (xb - hw_px, yb)],
               p.gh(RAIL_WOOD, 0.2, 0.12))
        p.line(xt - hw_px * 0.3 * side, yt, xb - hw_px * 0.3 * side, yb - 8, '#FFFFFF', sw=5, op=0.3)
        p.rect(xb - hw_px - 8, yb - 16, hw_px * 2 + 16, 20, p.g(darken(RAIL_WOOD, 0.1)), rx=6, sw=5)
    for i, y in enumerate(TREADS):
        cx, cy = at(SX, y)
        top = cy - STEP_H / 2
        if i in MISSING:
            # a gap: the cleats the step would sit on, its old nail holes and its shadow
            for side in (-1, 1):
                rx_, _ = at(SX + side * rail_half(y), y)
                inner = rx_ - side * (hw_px + 4)
                x0 = inner - 34 if side > 0 else inner
                p.rect(x0, top + STEP_FRONT + 6, 34, 40, p.g(darken(WOOD, 0.15)), rx=6, sw=5)
                p.circle(rx_, top + (STEP_FRONT + STEP_BOTTOM) / 2, 7, '#4A2C1A', sw=0, op=0.8)
            lx, _ = at(SX - rail_half(y) + RAIL_W, y)
            rx2, _ = at(SX + rail_half(y) - RAIL_W, y)
            p.rect(lx + 20, top + STEP_BOTTOM + 6, rx2 - lx - 40, 12, '#3A2418', rx=6, sw=0, op=0.16)
            continue
        width = (rail_half(y) + RAIL_W / 2 + 0.07) * 2 * U
        _tread(p, cx, top, width)
        for side in (-1, 1):
            hx, _ = at(SX + side * rail_half(y), y)
            hy = top + (STEP_FRONT + STEP_BOTTOM) / 2
            p.circle(hx, hy, 11, p.g(STEEL, 0.3, 0.1), sw=4)
            p.circle(hx - 3, hy - 3, 3, '#FFFFFF', sw=0, op=0.8)


def step(p):
    _tread(p, STEP_W / 2, 0)
    if not p.ghost:
        p.shine(STEP_W * 0.25, STEP_FRONT + 20, 60, 10, 0.5)


# ---- fasteners (tips and heads at the canvas centre, which is where they meet the wood) ----

FW, FH = 120, 360


def _nail_side(p, cx, tip):
    p.path('M%s,%s L%s,%s L%s,%s L%s,%s Z' % (f(cx - 9), f(tip - 150), f(cx + 9), f(tip - 150), f(cx + 5), f(tip - 18),
           f(cx), f(tip)), p.gh(STEEL, 0.3, 0.15), sw=5)
    p.rect(cx - 38, tip - 172, 76, 22, p.g(STEEL, 0.35, 0.1), rx=10, sw=5)
    p.line(cx - 4, tip - 140, cx - 4, tip - 40, '#FFFFFF', sw=3, op=0.7)


def nail(p):
    _nail_side(p, FW / 2, FH / 2)


def bolt(p):
    cx, tip = FW / 2, FH / 2
    p.rect(cx - 16, tip - 150, 32, 150, p.gh(DARK_STEEL, 0.3, 0.1), rx=8, sw=5)
    for k in range(7):
        y = tip - 14 - k * 19
        p.line(cx - 16, y + 5, cx + 16, y - 5, '#4F565E', sw=4)
    p.path('M%s,%s L%s,%s L%s,%s L%s,%s Z' % (f(cx - 50), f(tip - 200), f(cx + 50), f(tip - 200), f(cx + 44), f(tip - 150),
           f(cx - 44), f(tip - 150)), p.g(DARK_STEEL, 0.35, 0.1), sw=5)
    p.line(cx - 34, tip - 188, cx - 34, tip - 160, '#FFFFFF', sw=4, op=0.6)
    p.line(cx, tip - 200, cx, tip - 150, '#4F565E', sw=4)


MW = 110


def nail_in(p):
    c = MW / 2
    p.circle(c + 3, c + 4, 27, '#3A2418', sw=0, op=0.25)
    p.circle(c, c, 26, p.g(STEEL, 0.4, 0.12), sw=5)
    p.circle(c, c, 14, lighten(STEEL, 0.3), sw=0)
    p.circle(c - 9, c - 9, 6, '#FFFFFF', sw=0, op=0.9)


def _hex(cx, cy, r, rot=0):
    return [(cx + r * math.cos(math.radians(rot + 60 * i)), cy + r * math.sin(math.radians(rot + 60 * i))) for i in range(6)]


def bolt_in(p):
    c = MW / 2
    p.circle(c + 3, c + 5, 42, '#3A2418', sw=0, op=0.25)
    p.poly(_hex(c, c, 42), p.g(DARK_STEEL, 0.35, 0.12), sw=6)
    p.circle(c, c, 26, p.g(lighten(DARK_STEEL, 0.2), 0.2, 0.1), sw=4)
    p.rect(c - 20, c - 5, 40, 10, '#3D434A', rx=4, sw=0)
    p.rect(c - 5, c - 20, 10, 40, '#3D434A', rx=4, sw=0)
    p.circle(c - 24, c - 24, 5, '#FFFFFF', sw=0, op=0.8)


def mark(p):
    c = MW / 2
    p.circle(c, c, 40, p.glow('#FFE680', 0.9, 30), sw=0)
    p.circle(c, c, 26, 'none', sw=7, stroke='#FFD23F')
    p.circle(c, c, 26, 'none', sw=3, stroke='#FFFFFF')
    p.circle(c, c, 8, '#4A2C1A', sw=0, op=0.7)


def arrows(p):
    """Two curved arrows going round, for a bolt being turned (drawn at half size: the mark scales it up)."""
    c, r = 60, 44
    for k in range(2):
        a0, a1 = math.radians(200 + 180 * k), math.radians(320 + 180 * k)
        x0, y0 = c + r * math.cos(a0), c + r * math.sin(a0)
        x1, y1 = c + r * math.cos(a1), c + r * math.sin(a1)
        d = 'M%s,%s A%s,%s 0 0 1 %s,%s' % (f(x0), f(y0), f(r), f(r), f(x1), f(y1))
        p.stroke_path(d, OL, sw=14)
        p.stroke_path(d, '#FFD23F', sw=7)
        # the head points on round the circle
        tx, ty = -math.sin(a1), math.cos(a1)
        nx, ny = math.cos(a1), math.sin(a1)
        hx, hy = x1 + tx * 16, y1 + ty * 16
        p.poly([(hx, hy), (x1 - nx * 12 - tx * 2, y1 - ny * 12 - ty * 2), (x1 + nx * 12 - tx * 2, y1 + ny * 12 - ty * 2)],
               '#FFD23F', sw=4)


# ---- hammer and screwdriver ----

HW, HH = 260, 560      # the hammer: the finger holds it at the canvas centre, its head 0.4 above
HEAD_UY = HH / 2 - 0.4 * U


def _handle(p, x, y0, y1, w=30, c='#E8A15A'):
    p.rect(x - w / 2, y0, w, y1 - y0, p.gh(c, 0.25, 0.12), rx=w / 2)
    p.rect(x - w / 2 - 3, y1 - 70, w + 6, 70, p.gh('#E8553D', 0.2, 0.12), rx=(w + 6) / 2)
    p.line(x - w * 0.2, y0 + 20, x - w * 0.2, y1 - 90, '#FFFFFF', sw=4, op=0.4)


def _hammer_head(p, cx, cy):
    """A chunky steel head: the flat striking face on the left, the split claw on the right."""
    p.path('M%s,%s L%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s L%s,%s Z' % (
        f(cx + 40), f(cy - 30), f(cx + 64), f(cy - 30), f(cx + 100), f(cy - 24), f(cx + 104), f(cy + 22),
        f(cx + 84), f(cy + 20), f(cx + 78), f(cy), f(cx + 62), f(cy - 4), f(cx + 40), f(cy + 4)), p.g(DARK_STEEL, 0.3, 0.1))
    p.rect(cx - 70, cy - 32, 118, 64, p.g(STEEL, 0.35, 0.12), rx=12)
    p.rect(cx - 96, cy - 40, 34, 80, p.g(DARK_STEEL, 0.3, 0.1), rx=10)
    p.line(cx - 56, cy - 16, cx + 30, cy - 16, '#FFFFFF', sw=6, op=0.6)


def hammer(p):
    cx = HW / 2
    _handle(p, cx, HEAD_UY + 24, HH / 2 + 60, w=34)
    _hammer_head(p, cx, HEAD_UY)


HSW, HSH = 640, 880     # the seated hammer: swung back, its face on the nail 0.4 above the centre
FACE_UX = HW / 2 - 96


def hammer_seated(p):
    """Striking the nail: the idle hammer turned so its flat face comes down on the nail."""
    p.group('translate(%s,%s) rotate(-60) translate(%s,%s)' % (f(HSW / 2), f(HSH / 2 - 0.4 * U), f(-FACE_UX), f(-HEAD_UY)))
    hammer(p)
    p.end()


def _bang(p, seed, points, c1, c2):
    c = 100
    rnd = [0.72, 1.0, 0.8, 0.95, 0.68, 1.0, 0.86, 0.74, 1.0, 0.9]
    out = []
    for i in range(points * 2):
        r = 92 * rnd[(i + seed) % len(rnd)] if i % 2 == 0 else 46
        a = math.radians(-90 + seed * 13 + i * 180 / points)
        out.append((c + r * math.cos(a), c + r * math.sin(a)))
    p.poly(out, p.g(c1, 0.2, 0.05), sw=6)
    inner = [(c + (x - c) * 0.55, c + (y - c) * 0.55) for x, y in out]
    p.poly(inner, c2, sw=0)
    p.circle(c - 14, c - 16, 9, '#FFFFFF', sw=0, op=0.9)


def bang_0(p):
    _bang(p, 0, 8, '#FFD23F', '#FFF4B8')


def bang_1(p):
    _bang(p, 3, 7, '#F59A3B', '#FFD23F')


def bang_2(p):
    _bang(p, 5, 9, '#E8553D', '#FFD23F')


SW_, SH_ = 160, 560    # the screwdriver: its tip at the canvas centre


def screwdriver(p, shaft=150, handle=150, w=66):
    cx, tip = SW_ / 2, SH_ / 2
    p.path('M%s,%s L%s,%s L%s,%s L%s,%s Z' % (f(cx - 11), f(tip - shaft), f(cx + 11), f(tip - shaft), f(cx + 7), f(tip - 6),
           f(cx - 7), f(tip - 6)), p.gh(STEEL, 0.3, 0.15), sw=5)
    p.rect(cx - 13, tip - 14, 26, 10, p.g(DARK_STEEL), rx=3, sw=4)
    p.rect(cx - w / 2, tip - shaft - handle, w, handle, p.gh('#A77FE0', 0.25, 0.12), rx=w / 2)
    for k in (-1, 0, 1):
        p.line(cx + k * 14, tip - shaft - handle + 30, cx + k * 14, tip - shaft - 30, darken('#A77FE0', 0.2), sw=5)
    p.rect(cx - w / 2 - 4, tip - shaft - 22, w + 8, 26, p.g('#FFD23F'), rx=10, sw=5)
    p.line(cx - w * 0.25, tip - shaft - handle + 24, cx - w * 0.25, tip - shaft - 40, '#FFFFFF', sw=5, op=0.4)


def screwdriver_seated(p):
    """Pressed into the bolt: shorter, with the handle nearer and larger."""
    screwdriver(p, shaft=90, handle=170, w=80)


def rest_hammer(p):
    p.ellipse(HW / 2 + 16, HEAD_UY + 10, 110, 40, '#3A2418', sw=0, op=0.15)
    hammer(p)


def rest_screwdriver(p):
    p.ellipse(SW_ / 2 + 12, SH_ / 2 - 240, 36, 90, '#3A2418', sw=0, op=0.15)
    screwdriver(p)


# ---- panels and icons ----

P0W, P0H = 240, 630            # panel 0 (step, nail, bolt), icons at local y +0.36, 0, -0.36
P1W, P1H = 380, 680            # panel 1 (hammer, screwdriver)
ICON = 170
ICON_Y = (0.36, 0.0, -0.36)
TOOL_ROWS = (0.30, -0.30)
ICON_X1, HOOK_X1 = -0.17, 0.13  # panel 1: icons on the left, the tools hanging on the right


def _board(p, w, h, col='#D9A066'):
    p.rect(8, 8, w - 16, h - 16, p.g(col, 0.15, 0.12), rx=28, sw=7)
    p.rect(24, 24, w - 48, h - 48, p.g(lighten(col, 0.12), 0.1, 0.05), rx=18, sw=4)
    for x in (w * 0.3, w * 0.7):
        p.line(x, 30, x, h - 30, darken(col, 0.15), sw=4, op=0.5)
    for x, y in ((30, 30), (w - 30, 30), (30, h - 30), (w - 30, h - 30)):
        p.circle(x, y, 8, p.g(STEEL), sw=4)


def panel_steps(p):
    _board(p, P0W, P0H)


def panel_tools(p):
    _board(p, P1W, P1H, '#C98F55')
    for ry in TOOL_ROWS:
        hx, hy = P1W / 2 + HOOK_X1 * U, P1H / 2 - (ry + 0.2) * U
        p.circle(hx, hy, 12, p.g(DARK_STEEL), sw=5)


def _badge(p, col):
    c = ICON / 2
    p.circle(c, c + 5, 76, '#3A2418', sw=0, op=0.2)
    p.circle(c, c, 74, p.g(col, 0.25, 0.1), sw=7)
    p.circle(c, c, 58, p.g(lighten(col, 0.55), 0.2, 0.0), sw=4)
    p.shine(c - 30, c - 40, 22, 10, 0.6)


def _icon(col, draw):
    def fn(p):
        _badge(p, col)
        p.group('translate(%s,%s)' % (f(ICON / 2), f(ICON / 2)))
        draw(p)
        p.end()
    return fn


def _icon_step(p):
    p.group('rotate(-12)')
    p.rect(-52, -20, 104, 16, p.g(lighten(WOOD, 0.25)), rx=6, sw=4)
    p.rect(-56, -6, 112, 30, p.g(WOOD), rx=8, sw=5)
    p.end()


def _icon_nail(p):
    p.group('rotate(20) scale(0.62) translate(-60,-95)')
    _nail_side(p, 60, 180)
    p.end()


def _icon_bolt(p):
    p.group('rotate(20) scale(0.55) translate(-60,-80)')
    bolt(p)
    p.end()


def _icon_hammer(p):
    p.group('rotate(-30) scale(0.34) translate(-130,-250)')
    hammer(p)
    p.end()


def _icon_screwdriver(p):
    p.group('rotate(35) scale(0.36) translate(-80,-195)')
    screwdriver(p)
    p.end()


ART = {
    'background': (BG_W, BG_H, background, False),
    'stairs': (STAIRS.w, STAIRS.h, stairs, False),
    'step': (STEP_W, STEP_H, step, True),
    'nail': (FW, FH, nail, False),
    'bolt': (FW, FH, bolt, False),
    'nail_in': (MW, MW, nail_in, False),
    'bolt_in': (MW, MW, bolt_in, False),
    'mark': (MW, MW, mark, False),
    'arrows': (120, 120, arrows, False),
    'hammer': (HW, HH, hammer, False),
    'hammer_seated': (HSW, HSH, hammer_seated, False),
    'rest_hammer': (HW, HH, rest_hammer, False),
    'bang_0': (200, 200, bang_0, False),
    'bang_1': (200, 200, bang_1, False),
    'bang_2': (200, 200, bang_2, False),
    'screwdriver': (SW_, SH_, screwdriver, False),
    'screwdriver_seated': (SW_, SH_, screwdriver_seated, False),
    'rest_screwdriver': (SW_, SH_, rest_screwdriver, False),
    'panel_steps': (P0W, P0H, panel_steps, False),
    'panel_tools': (P1W, P1H, panel_tools, False),
    'icon_step': (ICON, ICON, _icon(WOOD, _icon_step), False),
    'icon_nail': (ICON, ICON, _icon('#6EC6F0', _icon_nail), False),
    'icon_bolt': (ICON, ICON, _icon('#7CC96B', _icon_bolt), False),
    'icon_hammer': (ICON, ICON, _icon('#E8553D', _icon_hammer), False),
    'icon_screwdriver': (ICON, ICON, _icon('#A77FE0', _icon_screwdriver), False),
}

SLOTS = [(SX, TREADS[i]) for i in MISSING]
MARKS = [(round(SX + side * rail_half(y), 3), round(y + FRONT_DY, 3)) for _, y in SLOTS for side in (-1, 1)]
FIXED = [(SX, y) for i, y in enumerate(TREADS) if i not in MISSING]

SHEET = {
    'start': [('background', 0, 0), ('stairs', STAIRS.x, STAIRS.y)]
    + [('step_ghost', x, y, 1, 0, 0.6) for x, y in SLOTS[:1]]
    + [('mark', x, y) for x, y in MARKS[2:4]]
    + [('step', 0.3, -0.05), ('panel_steps', -1.46, -0.02)]
    + [(n, -1.46, -0.02 + ICON_Y[i]) for i, n in enumerate(('icon_step', 'icon_nail', 'icon_bolt'))],
    'end': [('background', 0, 0), ('stairs', STAIRS.x, STAIRS.y)]
    + [('step', x, y) for x, y in SLOTS]
    + [('nail_in' if i % 2 else 'bolt_in', x, y) for i, (x, y) in enumerate(MARKS)]
    + [('arrows', MARKS[0][0], MARKS[0][1], 2), ('hammer_seated', MARKS[1][0], MARKS[1][1] - 0.4),
       ('bang_1', MARKS[1][0], MARKS[1][1]), ('panel_tools', 1.4, 0.05)]
    + [('icon_hammer', 1.4 + ICON_X1, 0.05 + TOOL_ROWS[0]), ('icon_screwdriver', 1.4 + ICON_X1, 0.05 + TOOL_ROWS[1])],
}

NOTES = {
    'staircase sprite': (STAIRS.x, STAIRS.y), 'step slots (tread centres)': SLOTS, 'marks (front-face middles)': MARKS,
    'front face below the tread centre': FRONT_DY, 'hatch (x0, x1, y0, y1)': HATCH,
    'panel 0 icons (local y)': ICON_Y, 'panel 1 rows (local y)': TOOL_ROWS, 'panel 1 icon / hook x': (ICON_X1, HOOK_X1),
}
