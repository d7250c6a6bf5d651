"""Shared art of the glass levels (window and mirror): smudges of dirt, foam bubbles, the foam
spray, sponges and rags, and a wide wall that covers every screen shape.

The wide canvas is 2480 x 1460 user units (about +-2.3 by +-1.35 world units), so the room
still fills the view on a 20:9 phone and on a 4:3 tablet; its centre is the world origin.
"""
import math
import random

from lkit import *
import rooms

WIDE_W, WIDE_H = 2480, 1460
CX, CY = WIDE_W / 2, WIDE_H / 2
U = 540.0


def ux(x):
    """Wide-canvas user x of world x."""
    return CX + x * U


def uy(y):
    """Wide-canvas user y of world y."""
    return CY - y * U


def wide_wall(p, room, floor_world_y):
    rooms.wall(p, room, int(round(uy(floor_world_y))), WIDE_W, WIDE_H)


# dirt ---------------------------------------------------------------------------

def blob_d(cx, cy, rx, ry, seed, n=11, wobble=0.22):
    """A closed, softly irregular blob made of quadratic curves."""
    rnd = random.Random(seed)
    pts_ = []
    for i in range(n):
        a = 2 * math.pi * i / n + rnd.uniform(-0.12, 0.12)
        k = 1 + rnd.uniform(-wobble, wobble)
        pts_.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    d = ''
    for i in range(n):
        x0, y0 = pts_[i]
        x1, y1 = pts_[(i + 1) % n]
        mx, my = (x0 + x1) / 2, (y0 + y1) / 2
        if i == 0:
            px, py = pts_[-1]
            d += 'M%s,%s ' % (f((px + x0) / 2), f((py + y0) / 2))
        d += 'Q%s,%s %s,%s ' % (f(x0), f(y0), f(mx), f(my))
    return d + 'Z'


MUD = '#8C6A48'
MUD_DARK = '#6E5236'
MUD_LIGHT = '#A8824F'
GRIME = '#9AA0A6'


def smudge(p, w, h, seed, kind):
    """A grey-brown smudge on glass, one of several looks; it fills most of its w x h box."""
    cx, cy = w / 2, h / 2
    rnd = random.Random(seed)
    # a grey haze around every smudge, so the glass looks dull where the dirt is
    p.path(blob_d(cx, cy, w * 0.47, h * 0.46, seed + 100, 13, 0.12), GRIME, sw=0, op=0.35)
    if kind == 'blotch':
        p.path(blob_d(cx, cy, w * 0.36, h * 0.34, seed, 12, 0.25), MUD, sw=0, op=0.78)
        p.path(blob_d(cx - w * 0.06, cy + h * 0.04, w * 0.2, h * 0.18, seed + 1, 9, 0.3), MUD_DARK, sw=0, op=0.6)
    elif kind == 'drips':
        p.path(blob_d(cx, cy - h * 0.12, w * 0.34, h * 0.24, seed, 12, 0.25), MUD, sw=0, op=0.78)
        for i, dx in enumerate((-0.22, -0.05, 0.12, 0.26)):
            x = cx + w * dx
            top = cy - h * 0.05
            length = h * (0.22 + 0.08 * ((i * 7) % 3))
            p.line(x, top, x, top + length, MUD, sw=16 - i * 2, op=0.72)
            p.circle(x, top + length + 4, 11 - i, MUD, sw=0, op=0.75)
    elif kind == 'swirl':
        for i in range(3):
            r = w * (0.32 - i * 0.08)
            p.path('M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s' % (
                f(cx - r), f(cy + h * 0.1), f(cx - r * 0.6), f(cy - h * 0.35), f(cx + r * 0.2), f(cy - h * 0.22),
                f(cx + r), f(cy - h * 0.08), f(cx + r * 0.7), f(cy + h * 0.26)), 'none', sw=34 - i * 6, stroke=MUD, op=0.62)
        p.path(blob_d(cx, cy, w * 0.14, h * 0.12, seed, 8, 0.3), MUD_DARK, sw=0, op=0.55)
    elif kind == 'paw':
        p.path(blob_d(cx, cy + h * 0.12, w * 0.2, h * 0.18, seed, 10, 0.12), MUD, sw=0, op=0.8)
        for a in (-60, -22, 22, 60):
            t = math.radians(a - 90)
            p.ellipse(cx + w * 0.25 * math.cos(t), cy + h * 0.12 + h * 0.34 * math.sin(t), w * 0.075, h * 0.1, MUD, sw=0, op=0.8)
        p.path(blob_d(cx + w * 0.28, cy + h * 0.28, w * 0.12, h * 0.1, seed + 3, 8, 0.3), MUD_LIGHT, sw=0, op=0.55)
    elif kind == 'print':
        # a grubby little handprint
        p.ellipse(cx, cy + h * 0.14, w * 0.2, h * 0.2, MUD, sw=0, op=0.72)
        for i, a in enumerate((-50, -22, 0, 22)):
            t = math.radians(a - 90)
            fx, fy = cx + w * 0.05 * math.cos(t) + w * 0.04 * i - w * 0.06, cy - h * 0.02
            p.line(fx, fy, fx + w * 0.24 * math.cos(t), fy + h * 0.4 * math.sin(t), MUD, sw=w * 0.09, op=0.72)
        p.line(cx + w * 0.16, cy + h * 0.2, cx + w * 0.34, cy + h * 0.02, MUD, sw=w * 0.09, op=0.72)
    for _ in range(7):
        p.circle(rnd.uniform(w * 0.15, w * 0.85), rnd.uniform(h * 0.15, h * 0.85), rnd.uniform(5, 11), MUD_DARK, sw=0, op=0.55)


def smudges(kinds, w, h, first_seed, name='mud_%d'):
    """ART entries of smudge pictures, one of each kind, named mud_1, mud_2, ..."""
    def one(kind, seed):
        return lambda p: smudge(p, w, h, seed, kind)
    return {name % (i + 1): (w, h, one(k, first_seed + i * 5), False) for i, k in enumerate(kinds)}


def tool_art(tool_w, tool_h, spray_w, spray_h, sponge_colours, rag_colour, motif, spray_seed):
    """ART entries of a glass level's foam pictures, spray, sponge and rag."""
    art = {'sponge': (tool_w, tool_h, lambda p: sponge(p, tool_w, tool_h, *sponge_colours), False),
           'rag': (tool_w, tool_h + 10, lambda p: rag(p, tool_w, tool_h + 10, rag_colour, motif), False),
           'spray': (spray_w, spray_h, lambda p: spray(p, spray_w, spray_h, spray_seed), False)}
    for i, k in enumerate(('one', 'two', 'puff')):
        art['foam_%d' % (i + 1)] = (FOAM_SIZE, FOAM_SIZE, foam(k), False)
    return art


# foam ---------------------------------------------------------------------------

FOAM_LINE = '#9C8AD8'


def bubble(p, cx, cy, r, tint='#DCD3FA'):
    """One foam bubble: white with a lilac rim, a blue glint and a bright shine."""
    p.circle(cx, cy, r, p.grad(['#FFFFFF', '#FFFFFF', tint]), sw=max(3, r * 0.09), stroke=FOAM_LINE)
    p.path('M%s,%s A%s,%s 0 0 0 %s,%s' % (f(cx - r * 0.62), f(cy + r * 0.42), f(r * 0.75), f(r * 0.75), f(cx + r * 0.55), f(cy + r * 0.5)),
           'none', sw=max(3, r * 0.12), stroke='#8FD3F5', op=0.8)
    p.ellipse(cx - r * 0.32, cy - r * 0.36, r * 0.3, r * 0.2, '#FFFFFF', sw=0)
    p.circle(cx + r * 0.3, cy - r * 0.48, r * 0.09, '#FFFFFF', sw=0)


FOAM_PICTURES = {
    'one': [(55, 55, 44, '#DCD3FA')],
    'two': [(40, 62, 32, '#CFE8FA'), (70, 44, 30, '#DCD3FA'), (72, 78, 20, '#FFFFFF')],
    'puff': [(34, 66, 26, '#DCD3FA'), (76, 68, 24, '#CFE8FA'), (55, 40, 30, '#FFFFFF'), (56, 76, 18, '#DCD3FA')],
}
FOAM_SIZE = 110


def foam(kind):
    def draw(p):
        for cx, cy, r, tint in FOAM_PICTURES[kind]:
            bubble(p, cx, cy, r, tint)
    return draw


def spray(p, w, h, seed=7):
    """Foam squeezed out round a sponge: bubbles and droplets in a ring, the middle left for the sponge."""
    rnd = random.Random(seed)
    cx, cy = w / 2, h / 2
    for i in range(16):
        a = 2 * math.pi * i / 16 + rnd.uniform(-0.1, 0.1)
        d = rnd.uniform(0.78, 0.95)
        x, y = cx + w * 0.42 * d * math.cos(a), cy + h * 0.4 * d * math.sin(a)
        bubble(p, x, y, rnd.uniform(14, 26), ('#DCD3FA', '#CFE8FA', '#FFFFFF')[i % 3])
    for i in range(10):
        a = 2 * math.pi * (i + 0.5) / 10
        x, y = cx + w * 0.48 * math.cos(a), cy + h * 0.47 * math.sin(a)
        p.circle(x, y, 6, '#8FD3F5', sw=0, op=0.85)


# tools --------------------------------------------------------------------------

def sponge(p, w, h, body='#FFD23F', scrub='#7CC96B'):
    """A kitchen sponge seen from the front: a soft body with holes under a scrubbing layer,
    a little foam on top."""
    p.shadow(w / 2, h - 14, w * 0.4, 12, 0.18)
    p.rect(18, h * 0.36, w - 36, h * 0.56, p.g(body), rx=34)
    rnd = random.Random(3)
    for _ in range(9):
        p.ellipse(rnd.uniform(50, w - 50), rnd.uniform(h * 0.5, h * 0.82), rnd.uniform(7, 13), rnd.uniform(5, 9),
                  darken(body, 0.16), sw=0, op=0.8)
    p.rect(18, h * 0.2, w - 36, h * 0.22, p.g(scrub), rx=22)
    for x in range(44, w - 40, 26):
        p.line(x, h * 0.24, x + 10, h * 0.38, darken(scrub, 0.18), sw=4)
    p.shine(w * 0.3, h * 0.55, w * 0.14, h * 0.06, 0.6)
    for x, y, r in ((w * 0.3, h * 0.16, 18), (w * 0.48, h * 0.12, 22), (w * 0.66, h * 0.17, 16)):
        bubble(p, x, y, r)


def rag(p, w, h, cloth='#6EC6F0', motif=None):
    """A folded cleaning cloth with a stitched hem and a turned-up corner."""
    p.shadow(w / 2, h - 12, w * 0.42, 12, 0.18)
    body = 'M26,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s 26,%s Z' % (
        f(h * 0.2), f(w * 0.5), f(h * 0.08), f(w - 26), f(h * 0.22), f(w - 18), f(h * 0.84),
        f(w * 0.5), f(h * 0.96), f(30), f(h * 0.86), f(18), f(h * 0.5), f(12), f(h * 0.35), f(h * 0.2))
    p.path(body, p.g(cloth, 0.25, 0.08))
    p.path('M40,%s Q%s,%s %s,%s' % (f(h * 0.5), f(w * 0.5), f(h * 0.4), f(w - 36), f(h * 0.52)), 'none', sw=5,
           stroke=darken(cloth, 0.2))
    p.stroke_path('M44,%s Q%s,%s %s,%s' % (f(h * 0.76), f(w * 0.5), f(h * 0.86), f(w - 40), f(h * 0.74)),
                  lighten(cloth, 0.6), sw=5, detail=True)
    for i in range(8):
        x = 50 + i * (w - 100) / 7
        p.line(x, h * 0.27 - math.sin(i / 7 * math.pi) * 10, x + 12, h * 0.27 - math.sin(i / 7 * math.pi) * 10,
               lighten(cloth, 0.6), sw=4, detail=True)
    p.path('M%s,%s L%s,%s L%s,%s Z' % (f(w - 26), f(h * 0.22), f(w - 18), f(h * 0.5), f(w - 76), f(h * 0.3)),
           p.g(lighten(cloth, 0.25)), sw=5)
    if motif == 'heart':
        p.path(heart_d(w * 0.42, h * 0.64, 24), p.g('#FF8FB1'), sw=4)
    elif motif == 'star':
        p.poly(star5(w * 0.42, h * 0.64, 26), p.g('#FFD23F'), sw=4)
    p.shine(w * 0.3, h * 0.32, w * 0.14, h * 0.05, 0.55)
