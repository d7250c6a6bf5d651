"""Dirt for the wiping levels (generator only): stains and splats, crumpled papers, dust clouds
and cobwebs, drawn with the level kit so they sit on the same flat, outlined look."""
import math
import random

from lkit import OL, darken, f
from wipes import blob_d

WEB_LINE = '#FFFFFF'
WEB_EDGE = '#8F8A84'
DUST = '#B9AFA3'


def splat(p, cx, cy, rx, ry, col, seed, drops=5, shine=True):
    """A wet stain: an outlined blob, a darker middle, a few drops around and a glint."""
    rng = random.Random(seed)
    p.path(blob_d(cx, cy, rx, ry, seed, 11, 0.2), p.g(col, 0.18, 0.12), sw=6)
    p.path(blob_d(cx + rx * 0.06, cy + ry * 0.08, rx * 0.55, ry * 0.5, seed + 1, 8, 0.2), darken(col, 0.14), sw=0, op=0.8)
    for _ in range(drops):
        a = rng.uniform(0, 2 * math.pi)
        dist = rng.uniform(1.18, 1.45)
        r = rng.uniform(0.07, 0.13) * (rx + ry) / 2
        p.circle(cx + rx * dist * math.cos(a), cy + ry * dist * math.sin(a), r, p.g(col, 0.2, 0.1), sw=4)
    if shine:
        p.ellipse(cx - rx * 0.35, cy - ry * 0.38, rx * 0.22, ry * 0.13, '#FFFFFF', sw=0, op=0.55)
        p.circle(cx - rx * 0.05, cy - ry * 0.5, (rx + ry) * 0.035, '#FFFFFF', sw=0, op=0.6)


def footprint(p, cx, cy, s, col, angle=0):
    """A small shoe print: the sole and the heel."""
    p.group('rotate(%s %s %s)' % (f(angle), f(cx), f(cy)))
    p.ellipse(cx, cy - s * 0.45, s * 0.42, s * 0.62, col, sw=0, op=0.85)
    p.ellipse(cx, cy + s * 0.55, s * 0.34, s * 0.36, col, sw=0, op=0.85)
    p.end()


def crumpled(p, cx, cy, r, col, seed, fold=None, lines=None):
    """A crumpled ball of paper: a jagged round outline, facets and creases."""
    rng = random.Random(seed)
    n = 13
    outline = []
    for i in range(n):
        a = 2 * math.pi * i / n + rng.uniform(-0.1, 0.1)
        k = (1.0 if i % 2 == 0 else 0.82) + rng.uniform(-0.06, 0.06)
        outline.append((cx + r * k * math.cos(a), cy + r * 0.92 * k * math.sin(a)))
    p.shadow(cx + 4, cy + r * 0.92, r * 0.9, r * 0.16, 0.18)
    p.poly(outline, p.g(col, 0.25, 0.12), sw=6)
    fold = fold or darken(col, 0.2)
    # facets: a few shaded triangles from the middle to the rim
    for i in range(0, n, 3):
        a, b = outline[i], outline[(i + 1) % n]
        m = (cx + rng.uniform(-0.2, 0.2) * r, cy + rng.uniform(-0.2, 0.2) * r)
        p.poly([m, a, b], fold, sw=0, op=0.35)
    if lines:
        for k in (-0.35, 0.0, 0.35):
            p.stroke_path('M%s,%s Q%s,%s %s,%s' % (f(cx - r * 0.6), f(cy + r * k), f(cx), f(cy + r * (k + 0.12)),
                                                   f(cx + r * 0.6), f(cy + r * (k - 0.05))), lines, sw=4)
    for _ in range(4):
        a = rng.uniform(0, 2 * math.pi)
        x0, y0 = cx + r * 0.15 * math.cos(a), cy + r * 0.15 * math.sin(a)
        x1, y1 = cx + r * 0.75 * math.cos(a + 0.5), cy + r * 0.7 * math.sin(a + 0.5)
        xm, ym = (x0 + x1) / 2 + rng.uniform(-8, 8), (y0 + y1) / 2 + rng.uniform(-8, 8)
        p.stroke_path('M%s,%s L%s,%s L%s,%s' % (f(x0), f(y0), f(xm), f(ym), f(x1), f(y1)), darken(col, 0.35), sw=4)
    p.ellipse(cx - r * 0.35, cy - r * 0.4, r * 0.22, r * 0.12, '#FFFFFF', sw=0, op=0.7)


def puff(p, cx, cy, r, col=DUST, op=1.0):
    """One round dust puff: three circles read as one soft ball under a single outline. A puff
    that is thinning out (op below 1) comes out paler rather than see-through, so the circles
    do not show through each other."""
    from lkit import lighten
    col = lighten(col, 0.55 * (1 - op))
    balls = ((-0.55, 0.15, 0.7), (0.5, 0.2, 0.75), (0, -0.1, 1.0))
    for dx, dy, k in balls:
        p.circle(cx + dx * r, cy + dy * r, r * k + 2.5, darken(col, 0.35), sw=0)
    for dx, dy, k in balls:
        p.circle(cx + dx * r, cy + dy * r, r * k - 2.5, p.g(col, 0.25, 0.05), sw=0)
    p.ellipse(cx - r * 0.25, cy - r * 0.45, r * 0.3, r * 0.16, '#FFFFFF', sw=0, op=0.5)


def dust_cloud(p, w, h, phase, seed=7):
    """Frame `phase` (0 to 1) of a dust cloud rising from the middle of the bottom edge."""
    rng = random.Random(seed)
    base_x, base_y = w / 2, h * 0.82
    for i in range(5):
        side = -1 if i % 2 else 1
        t = (phase + i / 5.0) % 1.0
        r = (18 + 30 * t) * (0.8 + 0.1 * (i % 3))
        spread = (20 + 0.42 * w * t) * (0.6 + 0.12 * i)
        x = base_x + side * min(spread, w / 2 - 1.3 * r - 6)
        y = max(1.2 * r + 6, base_y - (h * 0.55) * t - 8 * i)
        puff(p, x, y, r, DUST, op=max(0.25, 1.0 - 0.7 * t))
    for i in range(9):
        t = (phase * 1.3 + i / 9.0) % 1.0
        a = math.pi * (0.1 + 0.8 * rng.random())
        dist = 30 + t * 0.5 * w
        p.circle(base_x + dist * math.cos(a) * (1 if i % 2 else -1), base_y - dist * math.sin(a) * 0.7,
                 4 + 3 * (1 - t), darken(DUST, 0.25), sw=0, op=max(0.2, 1 - t))


def web_threads(p, segments, width=5):
    """Cobweb threads: a grey line under a white one, so a web reads on light and dark walls."""
    for d in segments:
        p.stroke_path(d, WEB_EDGE, sw=width + 5)
    for d in segments:
        p.stroke_path(d, WEB_LINE, sw=width)


def corner_web(p, x0, y0, size, seed, dusty=True):
    """A web spun into a corner at (x0, y0), opening down and to the right."""
    rng = random.Random(seed)
    angles = [0, 18, 38, 56, 74, 90]
    spokes = [(x0 + size * math.cos(math.radians(a)), y0 + size * math.sin(math.radians(a))) for a in angles]
    if dusty:
        # the dusty glow only where the canvas shows it, so the web also looks right drawn into a
        # bigger picture (a house tile)
        reach_x, reach_y = x0 + math.sqrt(size * size - y0 * y0), y0 + math.sqrt(size * size - x0 * x0)
        gid = 'rdust%d_%d_%d' % (x0, y0, size)
        p.defs[gid] = ('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s">'
                       '<stop offset="0%%" stop-color="#BDB5AA" stop-opacity="0.6"/><stop offset="40%%" stop-color="#BDB5AA" '
                       'stop-opacity="0.6"/><stop offset="100%%" stop-color="#BDB5AA" stop-opacity="0"/></radialGradient>'
                       % (gid, f(x0), f(y0), f(size)))
        p.path('M0,0 L%s,0 A%s,%s 0 0 1 0,%s Z' % (f(reach_x), f(size), f(size), f(reach_y)), 'url(#%s)' % gid, sw=0)
    segs = ['M%s,%s L%s,%s' % (f(x0), f(y0), f(x), f(y)) for x, y in spokes]
    for k in (0.3, 0.52, 0.74, 0.95):
        for i in range(len(angles) - 1):
            a1, a2 = math.radians(angles[i]), math.radians(angles[i + 1])
            r1, r2 = size * k * rng.uniform(0.96, 1.04), size * k * rng.uniform(0.96, 1.04)
            p1 = (x0 + r1 * math.cos(a1), y0 + r1 * math.sin(a1))
            p2 = (x0 + r2 * math.cos(a2), y0 + r2 * math.sin(a2))
            mid = (x0 + size * k * 0.8 * math.cos((a1 + a2) / 2), y0 + size * k * 0.8 * math.sin((a1 + a2) / 2))
            segs.append('M%s,%s Q%s,%s %s,%s' % (f(p1[0]), f(p1[1]), f(mid[0]), f(mid[1]), f(p2[0]), f(p2[1])))
    web_threads(p, segs)


def round_web(p, cx, cy, r, seed, thread_top=None):
    """An orb web hanging on a thread from `thread_top` (a y above it), with sagging rings."""
    rng = random.Random(seed)
    segs = []
    if thread_top is not None:
        segs.append('M%s,%s L%s,%s' % (f(cx), f(thread_top), f(cx), f(cy - r)))
    n = 8
    p.circle(cx, cy, r * 1.05, p.glow('#BDB5AA', 0.5, 50), sw=0)
    ends = [(cx + r * math.cos(2 * math.pi * i / n), cy + r * math.sin(2 * math.pi * i / n)) for i in range(n)]
    for x, y in ends:
        segs.append('M%s,%s L%s,%s' % (f(cx), f(cy), f(x), f(y)))
    for k in (0.28, 0.5, 0.72, 0.94):
        for i in range(n):
            a1, a2 = 2 * math.pi * i / n, 2 * math.pi * (i + 1) / n
            rr = r * k * rng.uniform(0.97, 1.03)
            p1 = (cx + rr * math.cos(a1), cy + rr * math.sin(a1))
            p2 = (cx + rr * math.cos(a2), cy + rr * math.sin(a2))
            mid = (cx + rr * 0.86 * math.cos((a1 + a2) / 2), cy + rr * 0.86 * math.sin((a1 + a2) / 2))
            segs.append('M%s,%s Q%s,%s %s,%s' % (f(p1[0]), f(p1[1]), f(mid[0]), f(mid[1]), f(p2[0]), f(p2[1])))
    web_threads(p, segs)


def spider(p, cx, cy, s=1.0):
    """A small friendly spider: a round body, eight bent legs, big eyes."""
    for side in (-1, 1):
        for k, (dx, dy) in enumerate(((30, -18), (36, -4), (34, 10), (28, 22))):
            x1, y1 = cx + side * dx * 0.6 * s, cy + (dy - 10) * s
            x2, y2 = cx + side * dx * s, cy + (dy + 6) * s
            p.stroke_path('M%s,%s L%s,%s L%s,%s' % (f(cx + side * 6 * s), f(cy + dy * 0.3 * s), f(x1), f(y1), f(x2), f(y2)), OL, sw=5 * s)
    p.circle(cx, cy, 17 * s, p.g('#5A4A6E', 0.3, 0.1), sw=5 * s)
    for side in (-1, 1):
        p.circle(cx + side * 7 * s, cy - 3 * s, 6.5 * s, '#FFFFFF', sw=3 * s)
        p.circle(cx + side * 6 * s, cy - 2 * s, 3 * s, OL, sw=0)
    p.stroke_path('M%s,%s Q%s,%s %s,%s' % (f(cx - 5 * s), f(cy + 7 * s), f(cx), f(cy + 11 * s), f(cx + 5 * s), f(cy + 7 * s)), '#FFFFFF', sw=2.5 * s)
