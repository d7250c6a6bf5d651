"""Mirror level (bedroom): an oval mirror in a pretty frame on a chest of drawers, reflecting the
room; dirt spots and a big smear get foamed with a sponge and wiped off with a rag. The tools
wait on a little shelf at the screen's right edge. The mirror on its chest of drawers is a piece
of its own over the wall, for the house's tile."""
from lkit import *
from pieces import piece
import rooms
import wipes
from wipes import ux, uy, U

FOLDER = 'mirror'

MIRROR = (-0.2, 0.2, 0.8, 0.62)         # world centre x, y and radii of the glass
RING = 44                               # user units of frame round the glass
FLOOR_Y = -0.66
DRESSER = (-1.1, 0.7, -0.5)             # world x0, x1 and top y of the chest of drawers
SPOT_W, SPOT_H = 230, 200
SPOT_KINDS = ['blotch', 'print', 'drips']
SPOT_POS = [(-0.62, 0.38), (-0.2, 0.55), (0.22, 0.38), (-0.58, 0.02), (0.18, 0.02)]
SMEAR_W, SMEAR_H = 420, 200
SMEAR_POS = (-0.2, -0.2)
TOOL_W, TOOL_H = 250, 180
SPRAY_W, SPRAY_H = 400, 300
EDGE = (1.78, -0.3)                     # the tools' holder, pinned to the right edge
WAIT_LOCAL_X = -0.45
SHELF_W, SHELF_H = 330, 120
SHELF_LOCAL = (WAIT_LOCAL_X, -0.17)


def _inside(dx, dy, margin=0.0):
    cx, cy, rx, ry = MIRROR
    return (dx / (rx - margin)) ** 2 + (dy / (ry - margin)) ** 2 <= 1


def _reflection(p):
    """The bedroom as the mirror shows it: a cooler, paler copy of the room, all inside the oval."""
    cx, cy, rx, ry = MIRROR
    X, Y, RX, RY = ux(cx), uy(cy), rx * U, ry * U
    wall = mix('#FFD0DD', '#CFE9F7', 0.35)
    p.ellipse(X, Y, RX, RY, p.grad([lighten(wall, 0.35), wall]), sw=0)
    # the floor line of the reflected room, along the lower part of the oval
    fy = Y + RY * 0.45
    half = RX * math.sqrt(1 - 0.45 ** 2)
    p.path('M%s,%s L%s,%s A%s,%s 0 0 1 %s,%s Z' % (f(X - half), f(fy), f(X + half), f(fy), f(RX), f(RY), f(X - half), f(fy)),
           p.g(mix('#E8B27A', '#CFE9F7', 0.3), 0.1, 0.05), sw=0)
    # wallpaper dots
    for j in range(5):
        for i in range(9):
            dx, dy = -RX + 60 + i * 100 + (j % 2) * 50, -RY + 70 + j * 90
            if Y + dy < fy - 30 and ((dx / (RX - 40)) ** 2 + (dy / (RY - 40)) ** 2) <= 1:
                p.circle(X + dx, Y + dy, 10, '#FFFFFF', sw=0, op=0.6)
    # the window behind the player, seen in the mirror
    wx, wy, ww, wh = X - RX * 0.62, Y - RY * 0.62, RX * 0.5, RY * 0.78
    p.rect(wx - 14, wy - 14, ww + 28, wh + 28, p.g('#FFFFFF', 0, 0.06), rx=12, sw=5)
    p.rect(wx, wy, ww, wh, p.grad(['#8FD8F8', '#C8EEFF']), rx=8, sw=5)
    p.path('M%s,%s Q%s,%s %s,%s L%s,%s L%s,%s Z' % (f(wx + 4), f(wy + wh * 0.72), f(wx + ww * 0.5), f(wy + wh * 0.5),
           f(wx + ww - 4), f(wy + wh * 0.7), f(wx + ww - 4), f(wy + wh - 4), f(wx + 4), f(wy + wh - 4)), '#9BD88A', sw=0)
    p.ellipse(wx + ww * 0.35, wy + wh * 0.25, ww * 0.18, wh * 0.06, '#FFFFFF', sw=0, op=0.95)
    p.rect(wx + ww / 2 - 7, wy, 14, wh, '#FFFFFF', rx=0, sw=4)
    p.rect(wx, wy + wh / 2 - 7, ww, 14, '#FFFFFF', rx=0, sw=4)
    for side in (0, 1):
        x = wx - 40 if side == 0 else wx + ww + 8
        p.path('M%s,%s L%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s Z' % (
            f(x), f(wy - 24), f(x + 32), f(wy - 24), f(x + 20 - side * 10), f(wy + wh * 0.6), f(x + 30), f(wy + wh + 20),
            f(x + 2), f(wy + wh + 20), f(x + 10 + side * 10), f(wy + wh * 0.5), f(x), f(wy - 24)), p.g('#FF8FB1', 0.2, 0.1), sw=5)
    # the bed's headboard and pillow at the right
    bx, by = X + RX * 0.18, fy - RY * 0.42
    bw = RX * 0.62
    p.path('M%s,%s L%s,%s Q%s,%s %s,%s Q%s,%s %s,%s L%s,%s Z' % (
        f(bx), f(fy + 6), f(bx), f(by + 60), f(bx), f(by - 10), f(bx + bw * 0.5), f(by - 20), f(bx + bw), f(by - 10),
        f(bx + bw), f(by + 60), f(bx + bw), f(fy + 6)), p.g(mix('#A77FE0', '#CFE9F7', 0.3), 0.2, 0.08), sw=5)
    p.rect(bx + 30, by + 70, bw - 60, 56, p.g('#FFFFFF', 0, 0.08), rx=26, sw=5)
    p.rect(bx - 10, fy - 40, bw + 20, 50, p.g(mix('#6EC6F0', '#CFE9F7', 0.3), 0.15, 0.08), rx=16, sw=5)
    # a star lamp hanging in the reflected room
    lx = X + RX * 0.05
    p.line(lx, Y - RY + 20, lx, Y - RY * 0.55, OL, sw=4)
    p.poly(star5(lx, Y - RY * 0.45, 30), p.g('#FFD23F'), sw=4)
    # the glass shines
    for (ax, ay, bx2, by2, w) in ((-0.55, -0.35, -0.2, -0.7, 26), (-0.42, -0.22, -0.28, -0.42, 12), (0.35, 0.5, 0.55, 0.2, 18)):
        p.line(X + RX * ax, Y + RY * -ay, X + RX * bx2, Y + RY * -by2, '#FFFFFF', sw=w, op=0.5)
    p.ellipse(X - RX * 0.35, Y - RY * 0.45, RX * 0.28, RY * 0.16, p.glow('#FFFFFF', 0.55), sw=0)


def _frame(p):
    cx, cy, rx, ry = MIRROR
    X, Y, RX, RY = ux(cx), uy(cy), rx * U, ry * U
    gold = '#FFD23F'
    rim = '#C7AAF0'
    p.ellipse(X, Y, RX + RING, RY + RING, 'none', sw=RING + 12, stroke=OL)
    p.ellipse(X, Y, RX + RING / 2, RY + RING / 2, 'none', sw=RING, stroke=rim)
    p.ellipse(X, Y, RX + RING * 0.72, RY + RING * 0.72, 'none', sw=8, stroke=lighten(rim, 0.45))
    p.ellipse(X, Y, RX + 4, RY + 4, 'none', sw=6, stroke=OL)
    # little flowers and hearts round the frame
    for i in range(14):
        a = 2 * math.pi * i / 14 + 0.2
        x, y = X + (RX + RING / 2) * math.cos(a), Y + (RY + RING / 2) * math.sin(a)
        if i % 2:
            p.path(heart_d(x, y, 15), p.g('#FF8FB1'), sw=4)
        else:
            flower(p, x, y, 20, '#FFFFFF', gold, sw=3)
    # a crest with a bow on top
    ty = Y - RY - RING
    p.path('M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (f(X - 110), f(ty + 20), f(X - 60), f(ty - 70), f(X), f(ty - 40),
           f(X + 60), f(ty - 70), f(X + 110), f(ty + 20)), p.g(rim))
    for s in (-1, 1):
        p.path('M%s,%s L%s,%s L%s,%s Z' % (f(X), f(ty - 22), f(X + s * 70), f(ty - 60), f(X + s * 70), f(ty + 12)), p.g('#FF8FB1'), sw=5)
    p.circle(X, ty - 22, 18, p.g('#FF8FB1'), sw=5)


def _stand(p):
    """The mirror's legs down to the chest of drawers, drawn before the glass covers their tops."""
    cx, cy, rx, ry = MIRROR
    X, Y, RX, RY = ux(cx), uy(cy), rx * U, ry * U
    top = uy(DRESSER[2])
    for s in (-1, 1):
        p.path('M%s,%s L%s,%s L%s,%s L%s,%s Z' % (f(X + s * RX * 0.5 - 18), f(Y + RY * 0.7), f(X + s * RX * 0.5 + 18), f(Y + RY * 0.7),
               f(X + s * RX * 0.62 + 20), f(top + 4), f(X + s * RX * 0.62 - 20), f(top + 4)), p.g('#C9803F'))


def _dresser(p):
    x0, x1, top = ux(DRESSER[0]), ux(DRESSER[1]), uy(DRESSER[2])
    bot = uy(FLOOR_Y) + 40
    p.shadow((x0 + x1) / 2, bot + 6, (x1 - x0) / 2, 18, 0.2)
    for x in (x0 + 40, x1 - 70):
        p.rect(x, bot - 10, 30, 36, p.g('#A96D3A'), rx=8, sw=5)
    p.rect(x0, top + 24, x1 - x0, bot - top - 24, p.g('#FFF4DE', 0.1, 0.1), rx=18)
    p.rect(x0 - 24, top, x1 - x0 + 48, 34, p.g('#F59A3B'), rx=14)
    rows = 1
    h = (bot - top - 60) / rows
    for r in range(rows):
        y = top + 46 + r * h
        for c in range(2):
            w = (x1 - x0 - 60) / 2
            x = x0 + 20 + c * (w + 20)
            p.rect(x, y, w, h - 16, p.g('#FFD0DD', 0.2, 0.08), rx=12, sw=5)
            p.circle(x + w / 2, y + (h - 16) / 2, 12, p.g('#FFD23F'), sw=4)
    # a few things on top: a jewellery box and a little perfume bottle
    jx = x1 - 120
    p.rect(jx - 60, top - 60, 120, 62, p.g('#A77FE0'), rx=12)
    p.rect(jx - 66, top - 74, 132, 22, p.g(lighten('#A77FE0', 0.2)), rx=10, sw=5)
    p.circle(jx, top - 30, 10, p.g('#FFD23F'), sw=4)
    px = x0 + 110
    p.rect(px - 28, top - 70, 56, 72, p.g('#8FD3F5', 0.3, 0.05), rx=18)
    p.rect(px - 12, top - 92, 24, 24, p.g('#FF8FB1'), rx=6, sw=4)


def background(p):
    wipes.wide_wall(p, 'bedroom', FLOOR_Y)
    rooms.garland_stars(p, ux(-2.2), ux(-1.25), uy(0.92), 50, 4)
    rooms.frame_pic(p, ux(-1.72), uy(0.5), 170, 210, '#6EC6F0', '#FFF4D6', 'heart')
    rooms.frame_pic(p, ux(0.95), uy(0.78), 160, 190, '#FF8FB1', '#BDE7FA', 'flower')
    rooms.plant(p, ux(-1.55), uy(FLOOR_Y) + 6, 1.3, '#6EC6F0')
    rooms.rug(p, ux(-0.2), uy(FLOOR_Y) + 160, 700, 60, '#FF8FB1', '#FFC2D6')


# From the crest's bow to the drawers' feet and their shadow (user units of the background).
MIRROR_PIECE, MIRROR_PIECE_AT = piece(wipes.WIDE_W, wipes.WIDE_H, (615, 165, 1650, 1196), _dresser, _stand, _reflection, _frame)


def smear(p):
    """A big greasy swipe across the lower glass, with a little handprint at its end."""
    w, h = SMEAR_W, SMEAR_H
    p.path(wipes.blob_d(w / 2, h / 2, w * 0.48, h * 0.44, 41, 14, 0.1), wipes.GRIME, sw=0, op=0.3)
    for i, (sw, op) in enumerate(((70, 0.45), (44, 0.55), (18, 0.6))):
        p.path('M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s' % (f(40), f(h * 0.62), f(w * 0.3), f(h * (0.2 + i * 0.05)), f(w * 0.55), f(h * 0.45),
               f(w * 0.78), f(h * (0.72 - i * 0.05)), f(w - 70), f(h * 0.35)), 'none', sw=sw, stroke=wipes.MUD, op=op)
    hx, hy = w - 70, h * 0.42
    p.ellipse(hx, hy + 16, 30, 28, wipes.MUD, sw=0, op=0.7)
    for a in (-60, -30, 0, 30):
        t = math.radians(a - 90)
        p.line(hx + 8 * math.cos(t), hy + 8 * math.sin(t), hx + 46 * math.cos(t), hy + 50 * math.sin(t), wipes.MUD, sw=16, op=0.7)
    p.line(hx + 22, hy + 26, hx + 52, hy + 4, wipes.MUD, sw=16, op=0.7)


def shelf(p):
    w, h = SHELF_W, SHELF_H
    p.rect(10, 40, w - 20, 28, p.g('#F59A3B'), rx=10)
    for x in (50, w - 70):
        p.path('M%s,68 L%s,68 L%s,112 Z' % (f(x), f(x + 22), f(x + 22)), p.g('#C9803F'), sw=5)
    p.shine(w * 0.3, 48, 60, 5, 0.5)


ART = {'background': (wipes.WIDE_W, wipes.WIDE_H, background, False),
       'mirror': MIRROR_PIECE,
       'smear': (SMEAR_W, SMEAR_H, smear, False),
       'shelf': (SHELF_W, SHELF_H, shelf, False)}
ART.update(wipes.smudges(SPOT_KINDS, SPOT_W, SPOT_H, 23))
ART.update(wipes.tool_art(TOOL_W, TOOL_H, SPRAY_W, SPRAY_H, ('#FF8FB1', '#A77FE0'), '#C7AAF0', 'heart', 9))

_WAIT = (EDGE[0] + WAIT_LOCAL_X, EDGE[1])
SHEET = {
    'dirty': [('background', 0, 0), ('mirror',) + MIRROR_PIECE_AT, ('shelf', EDGE[0] + SHELF_LOCAL[0], EDGE[1] + SHELF_LOCAL[1]), ('smear',) + SMEAR_POS]
    + [('mud_%d' % (i + 1), SPOT_POS[i][0], SPOT_POS[i][1]) for i in range(3)]
    + [('sponge', _WAIT[0], _WAIT[1])],
    'foamed': [('background', 0, 0), ('mirror',) + MIRROR_PIECE_AT, ('shelf', EDGE[0] + SHELF_LOCAL[0], EDGE[1] + SHELF_LOCAL[1])]
    + [('foam_%d' % (i % 3 + 1), SPOT_POS[i // 7][0] + 0.1 * math.cos(i), SPOT_POS[i // 7][1] + 0.08 * math.sin(i * 1.7)) for i in range(28)]
    + [('rag', _WAIT[0], _WAIT[1])],
}

NOTES = {
    'spot places _mudPos': SPOT_POS, 'smear (fourth entry)': SMEAR_POS,
    'tools edge holder': EDGE, 'waiting local x': WAIT_LOCAL_X, 'shelf local': SHELF_LOCAL,
    'mirror piece': MIRROR_PIECE_AT,
}
