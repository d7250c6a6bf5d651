"""Window level (living room): a big window onto the garden; dirt spots on the glass get foamed
with a sponge and wiped off with a rag until the view shines through. The window (with its
curtains) and the bucket are pieces of their own over the wall, for the house's tile."""
from lkit import *
from pieces import piece
import rooms
import wipes
from wipes import ux, uy, U

FOLDER = 'window'

GLASS = (-1.15, -0.42, 0.85, 0.78)      # world x0, y0, x1, y1 of the pane
FRAME = 46                              # user units of frame round the pane
FLOOR_Y = -0.62
MUD_W, MUD_H = 340, 280
MUD_KINDS = ['blotch', 'drips', 'swirl', 'paw']
MUD_POS = [(-0.78, 0.42), (-0.15, 0.42), (0.48, 0.42), (-0.78, -0.1), (-0.15, -0.1), (0.48, -0.1)]
TOOL_W, TOOL_H = 260, 190
SPRAY_W, SPRAY_H = 420, 320
TOOLS_HOLDER = (0.3, 0.12)              # the tools rest at local (2.5, -0.6) under it, off screen
WAIT_LOCAL_X = 1.05                     # where they wait to be taken
BUCKET_X = TOOLS_HOLDER[0] + WAIT_LOCAL_X


def _view(p):
    """The garden seen through the pane, every shape kept inside it."""
    x0, y0, x1, y1 = GLASS
    L, R, T, B = ux(x0), ux(x1), uy(y1), uy(y0)
    w, h = R - L, B - T
    p.rect(L, T, w, h, p.grad(['#5CB8EC', '#9FDDF7', '#DDF4FF']), rx=0, sw=0)
    # sun
    sx, sy = ux(0.56), uy(0.56)
    for a in range(0, 360, 45):
        t = math.radians(a)
        p.line(sx + 70 * math.cos(t), sy + 70 * math.sin(t), sx + 92 * math.cos(t), sy + 92 * math.sin(t), '#FFD23F', sw=10)
    p.circle(sx, sy, 56, p.g('#FFD23F'), sw=5)
    # clouds
    for cx, cy, s in ((-0.58, 0.62, 1.0), (0.05, 0.5, 0.8), (0.3, 0.7, 0.55)):
        X, Y = ux(cx), uy(cy)
        p.path('M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (
            f(X - 90 * s), f(Y + 22 * s), f(X - 88 * s), f(Y - 34 * s), f(X - 30 * s), f(Y - 26 * s),
            f(X + 4 * s), f(Y - 70 * s), f(X + 52 * s), f(Y - 22 * s), f(X + 108 * s), f(Y - 10 * s), f(X + 90 * s), f(Y + 22 * s)),
            p.g('#FFFFFF', 0, 0.05), sw=5)
    # a bird
    bx, by = ux(-0.2), uy(0.64)
    p.stroke_path('M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s' % (f(bx - 24), f(by), f(bx - 12), f(by - 14), f(bx), f(by),
                  f(bx + 12), f(by - 14), f(bx + 24), f(by)), OL, sw=5)
    # far hills and the lawn
    p.path('M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s L%s,%s L%s,%s Z' % (
        f(L), f(uy(0.02)), f(ux(-0.6)), f(uy(0.2)), f(ux(-0.15)), f(uy(0.04)), f(ux(0.4)), f(uy(-0.12)), f(R), f(uy(0.08)),
        f(R), f(B), f(L), f(B)), p.g('#9BD88A', 0.1, 0.05), sw=5)
    p.path('M%s,%s Q%s,%s %s,%s L%s,%s L%s,%s Z' % (
        f(L), f(uy(-0.18)), f(ux(-0.15)), f(uy(-0.08)), f(R), f(uy(-0.2)), f(R), f(B), f(L), f(B)),
        p.g('#7CC96B', 0.1, 0.1), sw=5)
    # the tree
    tx = ux(-0.72)
    p.rect(tx - 24, uy(0.12), 48, uy(-0.24) - uy(0.12), p.g('#A96D3A'), rx=12)
    for cx, cy, r in ((-0.86, 0.22, 0.14), (-0.58, 0.24, 0.14), (-0.72, 0.36, 0.17), (-0.72, 0.18, 0.13)):
        p.circle(ux(cx), uy(cy), r * U, p.g('#5FA84F', 0.2, 0.08), sw=6)
    for cx, cy in ((-0.8, 0.3), (-0.62, 0.33), (-0.7, 0.2), (-0.86, 0.18)):
        p.circle(ux(cx), uy(cy), 12, '#E8553D', sw=4)
    # a picket fence across the garden
    top, bot = uy(-0.1), uy(-0.3)
    p.rect(L, uy(-0.16), w, 18, p.g('#FFFFFF', 0, 0.08), rx=4, sw=4)
    p.rect(L, uy(-0.25), w, 18, p.g('#FFFFFF', 0, 0.08), rx=4, sw=4)
    for x in range(int(L) + 30, int(R) - 20, 70):
        p.path('M%s,%s L%s,%s L%s,%s L%s,%s L%s,%s Z' % (f(x - 16), f(bot), f(x - 16), f(top + 12), f(x), f(top - 6),
               f(x + 16), f(top + 12), f(x + 16), f(bot)), p.g('#FFFFFF', 0, 0.08), sw=5)
    # flowers in the lawn
    for i, x in enumerate(range(int(L) + 60, int(R) - 40, 130)):
        y = uy(-0.36) + (i % 2) * 26
        p.line(x, y, x, y + 30, '#5FA84F', sw=5)
        flower(p, x, y, 22, ('#E8553D', '#FF8FB1', '#FFD23F', '#A77FE0')[i % 4], '#FFD23F' if i % 4 != 2 else '#F59A3B', sw=4)


def _frame(p):
    x0, y0, x1, y1 = GLASS
    L, R, T, B = ux(x0), ux(x1), uy(y1), uy(y0)
    wood = '#FFF4DE'
    p.rect(L - FRAME, T - FRAME, R - L + 2 * FRAME, FRAME, p.g(wood, 0.1, 0.08), rx=0)
    p.rect(L - FRAME, B, R - L + 2 * FRAME, FRAME, p.g(wood, 0.1, 0.08), rx=0)
    p.rect(L - FRAME, T - FRAME, FRAME, B - T + 2 * FRAME, p.g(wood, 0.1, 0.08), rx=0)
    p.rect(R, T - FRAME, FRAME, B - T + 2 * FRAME, p.g(wood, 0.1, 0.08), rx=0)
    p.rect(L - FRAME, T - FRAME, R - L + 2 * FRAME, B - T + 2 * FRAME, 'none', rx=16)
    p.rect(L, T, R - L, B - T, 'none', rx=4)
    # the sill
    p.rect(L - FRAME - 40, B + FRAME - 6, R - L + 2 * FRAME + 80, 34, p.g('#FFF4D6'), rx=12)
    # the pane shines
    p.streak(L + (R - L) * 0.16, T + (B - T) * 0.28, 260, 26, 0.45, -50)
    p.streak(L + (R - L) * 0.24, T + (B - T) * 0.3, 120, 12, 0.4, -50)
    p.streak(L + (R - L) * 0.8, T + (B - T) * 0.72, 170, 16, 0.35, -50)


def _curtain(p, edge, rod, bottom, col):
    """The left curtain, its inner edge at x `edge`, gathered by a tie-back."""
    o = edge - 200
    tie = bottom - (bottom - rod) * 0.38
    d = ('M%s,%s L%s,%s Q%s,%s %s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (
        f(o), f(rod), f(edge), f(rod), f(edge - 10), f(tie - 160), f(edge - 70), f(tie),
        f(edge - 30), f(bottom - 40), f(edge - 10), f(bottom + 50), f(o + 10), f(bottom + 50),
        f(o - 14), f(tie + 90), f(o + 36), f(tie), f(o - 14), f(tie - 200), f(o), f(rod)))
    p.path(d, p.g(col, 0.2, 0.1))
    for k in (0.35, 0.7):
        x = o + (edge - o) * k
        p.line(x, rod + 24, x - 10 + 20 * k, tie - 40, darken(col, 0.15), sw=5, op=0.7)
    p.rect(o + 26, tie - 12, edge - 70 - o - 16, 24, p.g('#FFD23F'), rx=12, sw=5)


def _curtains(p):
    x0, y0, x1, y1 = GLASS
    T, B = uy(y1) - FRAME, uy(y0) + FRAME
    rod = T - 56
    p.rect(ux(x0) - 230, rod - 10, ux(x1) - ux(x0) + 460, 20, p.g('#C9803F'), rx=10, sw=6)
    for x in (ux(x0) - 230, ux(x1) + 230):
        p.circle(x, rod, 16, p.g('#C9803F'), sw=5)
    edge = ux(x0) - FRAME + 40
    mid = (ux(x0) + ux(x1)) / 2
    _curtain(p, edge, rod, B, '#F07A5F')
    p.group('translate(%s,0) scale(-1,1)' % f(2 * mid))
    _curtain(p, edge, rod, B, '#F07A5F')
    p.end()


def _bucket(p):
    X = ux(BUCKET_X)
    top, bot = uy(-0.6), uy(-0.95)
    p.shadow(X, bot, 170, 18, 0.2)
    p.path('M%s,%s L%s,%s L%s,%s L%s,%s Z' % (f(X - 150), f(top), f(X + 150), f(top), f(X + 118), f(bot), f(X - 118), f(bot)),
           p.g('#6EC6F0', 0.2, 0.12))
    p.stroke_path('M%s,%s Q%s,%s %s,%s' % (f(X - 146), f(top + 4), f(X), f(top - 150), f(X + 146), f(top + 4)), OL, sw=10)
    for dx, dy, r in ((-90, -6, 34), (-40, -20, 40), (20, -16, 44), (80, -8, 34), (-6, 4, 30)):
        wipes.bubble(p, X + dx, top + dy, r)
    p.rect(X - 150, top - 4, 300, 26, p.g('#8FD3F5'), rx=12, sw=6)
    p.shine(X - 80, top + 90, 22, 60, 0.5)


def background(p):
    wipes.wide_wall(p, 'living', FLOOR_Y)
    rooms.frame_pic(p, ux(1.3), uy(0.78), 190, 230, '#FFD23F', '#BDE7FA', 'hills')
    rooms.plant(p, ux(-1.55), uy(FLOOR_Y) + 6, 1.3, '#F59A3B')
    rooms.plant(p, ux(-2.05), uy(FLOOR_Y) + 6, 1.0, '#A77FE0')
    rooms.clock(p, ux(1.95), uy(0.45), 60, rim='#6EC6F0')


# The window from the curtain rod's knobs to the curtains' hems, and the bucket from its handle to
# its shadow (user units of the background); the bucket lies over the right curtain's hem.
WINDOW, WINDOW_AT = piece(wipes.WIDE_W, wipes.WIDE_H, (364, 180, 1954, 1060), _view, _frame, _curtains)
BUCKET, BUCKET_AT = piece(wipes.WIDE_W, wipes.WIDE_H, (1795, 968, 2143, 1265), _bucket)

ART = {'background': (wipes.WIDE_W, wipes.WIDE_H, background, False), 'window': WINDOW, 'bucket': BUCKET}
ART.update(wipes.smudges(MUD_KINDS, MUD_W, MUD_H, 11))
ART.update(wipes.tool_art(TOOL_W, TOOL_H, SPRAY_W, SPRAY_H, ('#FFD23F', '#7CC96B'), '#6EC6F0', 'star', 7))

_WAIT = (BUCKET_X, TOOLS_HOLDER[1] - 0.6)
_PIECES = [('window',) + WINDOW_AT, ('bucket',) + BUCKET_AT]
SHEET = {
    'dirty': [('background', 0, 0)] + _PIECES + [('mud_%d' % (i + 1), MUD_POS[i][0], MUD_POS[i][1]) for i in range(4)]
    + [('spray', _WAIT[0], _WAIT[1]), ('sponge', _WAIT[0], _WAIT[1])],
    'foamed': [('background', 0, 0)] + _PIECES
    + [('foam_%d' % (i % 3 + 1), MUD_POS[i // 7][0] + 0.12 * math.cos(i), MUD_POS[i // 7][1] + 0.1 * math.sin(i * 1.7)) for i in range(28)]
    + [('rag', _WAIT[0], _WAIT[1])],
}

NOTES = {
    'mud places _mudPos (local, world at the level origin)': MUD_POS,
    'tools holder': TOOLS_HOLDER, 'waiting local x': WAIT_LOCAL_X,
    'window piece': WINDOW_AT, 'bucket piece': BUCKET_AT,
}
