"""Drawing kit for the placing-level art (generator only, not shipped).

Same look as the house kit: flat shapes with a subtle top-to-bottom gradient, round joins and a
dark warm outline. A picture drawn with ghost=True comes out as the pale highlight of the same
thing: every shape keeps its outline, fills turn cream and outlines soft yellow, and shading,
shines and other see-through details are left out.
"""
import math

OL = '#4A2C1A'
GHOST_FILL = '#FFFDF2'
GHOST_FILL_OP = 0.82
GHOST_LINE = '#FFD23F'


def _rgb(c):
    c = c.lstrip('#')
    return [int(c[i:i + 2], 16) for i in (0, 2, 4)]


def _hex(v):
    return '#%02X%02X%02X' % tuple(max(0, min(255, int(round(x)))) for x in v)


def mix(a, b, t):
    A, B = _rgb(a), _rgb(b)
    return _hex([A[i] + (B[i] - A[i]) * t for i in range(3)])


def lighten(c, t):
    return mix(c, '#FFFFFF', t)


def darken(c, t):
    return mix(c, '#000000', t)


def f(v):
    s = ('%.1f' % v).rstrip('0').rstrip('.')
    return '0' if s in ('-0', '') else s


def pts(points):
    return ' '.join('%s,%s' % (f(x), f(y)) for x, y in points)


class Pic:
    # bleed: user units drawn beyond each side of the w x h picture (its coordinates stay those
    # of the picture), so that a background also fills a screen taller or wider than 16:9.
    def __init__(self, w, h, ghost=False, bleed=(0, 0)):
        self.w, self.h, self.ghost = w, h, ghost
        self.bleed = bleed
        self.defs = {}
        self.els = []

    # fills ----------------------------------------------------------------
    def g(self, c, top=0.22, bot=0.10):
        """Subtle top-to-bottom gradient based on colour c."""
        if self.ghost:
            return GHOST_FILL
        a, b = lighten(c, top), darken(c, bot)
        gid = 'g' + a[1:] + b[1:]
        self.defs[gid] = ('<linearGradient id="%s" x1="0%%" y1="0%%" x2="0%%" y2="100%%">'
                          '<stop offset="0%%" stop-color="%s"/><stop offset="100%%" stop-color="%s"/>'
                          '</linearGradient>' % (gid, a, b))
        return 'url(#%s)' % gid

    def gh(self, c, left=0.18, right=0.10):
        """Left-to-right gradient, for round things lit from the left."""
        if self.ghost:
            return GHOST_FILL
        a, b = lighten(c, left), darken(c, right)
        gid = 'h' + a[1:] + b[1:]
        self.defs[gid] = ('<linearGradient id="%s" x1="0%%" y1="0%%" x2="100%%" y2="0%%">'
                          '<stop offset="0%%" stop-color="%s"/><stop offset="100%%" stop-color="%s"/>'
                          '</linearGradient>' % (gid, a, b))
        return 'url(#%s)' % gid

    def grad(self, stops, vertical=True):
        """A plain linear gradient through the given colours."""
        if self.ghost:
            return GHOST_FILL
        gid = ('v' if vertical else 'x') + ''.join(c[1:] for c in stops)
        n = len(stops) - 1
        st = ''.join('<stop offset="%d%%" stop-color="%s"/>' % (round(100 * i / n), c) for i, c in enumerate(stops))
        x2, y2 = ('0%', '100%') if vertical else ('100%', '0%')
        self.defs[gid] = '<linearGradient id="%s" x1="0%%" y1="0%%" x2="%s" y2="%s">%s</linearGradient>' % (gid, x2, y2, st)
        return 'url(#%s)' % gid

    def glow(self, c='#FFFFFF', op=0.9, inner=0):
        gid = 'r' + c[1:] + ('%02d' % int(op * 99)) + ('i%d' % inner if inner else '')
        first = ('<stop offset="0%%" stop-color="%s" stop-opacity="%s"/>' % (c, f(op)))
        if inner:
            first += '<stop offset="%d%%" stop-color="%s" stop-opacity="%s"/>' % (inner, c, f(op))
        self.defs[gid] = ('<radialGradient id="%s" cx="50%%" cy="50%%" r="50%%">%s'
                          '<stop offset="100%%" stop-color="%s" stop-opacity="0"/></radialGradient>'
                          % (gid, first, c))
        return 'url(#%s)' % gid

    # shapes ---------------------------------------------------------------
    def _style(self, fill, sw, stroke, op):
        """Style attributes, or None when a ghost leaves the shape out."""
        if self.ghost:
            if (op is not None and op < 1) or (not sw and fill != 'none'):
                return None
            s = ' fill="none"' if fill == 'none' else ' fill="%s" fill-opacity="%s"' % (GHOST_FILL, f(GHOST_FILL_OP))
            if sw:
                s += ' stroke="%s" stroke-width="%s"' % (GHOST_LINE, f(sw))
            return s
        s = ' fill="%s"' % fill
        if sw:
            s += ' stroke="%s" stroke-width="%s"' % (stroke or OL, f(sw))
        if op is not None:
            s += ' opacity="%s"' % f(op)
        return s

    def _put(self, tag, geo, fill, sw, stroke, op, extra):
        st = self._style(fill, sw, stroke, op)
        if st is None:
            return
        self.els.append('<%s %s%s%s/>' % (tag, geo, st, (' ' + extra) if extra else ''))

    def rect(self, x, y, w, h, fill, rx=10, sw=6, stroke=None, op=None, extra=''):
        r = ' rx="%s"' % f(rx) if rx else ''
        self._put('rect', 'x="%s" y="%s" width="%s" height="%s"%s' % (f(x), f(y), f(w), f(h), r), fill, sw, stroke, op, extra)

    def circle(self, cx, cy, r, fill, sw=6, stroke=None, op=None, extra=''):
        self._put('circle', 'cx="%s" cy="%s" r="%s"' % (f(cx), f(cy), f(r)), fill, sw, stroke, op, extra)

    def ellipse(self, cx, cy, rx, ry, fill, sw=6, stroke=None, op=None, extra=''):
        self._put('ellipse', 'cx="%s" cy="%s" rx="%s" ry="%s"' % (f(cx), f(cy), f(rx), f(ry)), fill, sw, stroke, op, extra)

    def path(self, d, fill='none', sw=6, stroke=None, op=None, extra=''):
        self._put('path', 'd="%s"' % d, fill, sw, stroke, op, extra)

    def poly(self, points, fill, sw=6, stroke=None, op=None, extra=''):
        self._put('polygon', 'points="%s"' % pts(points), fill, sw, stroke, op, extra)

    def stroke_path(self, d, stroke=None, sw=6, op=None, detail=False):
        """An open line. A ghost keeps it (as outline) unless it is a see-through detail."""
        if self.ghost:
            if detail or (op is not None and op < 1):
                return
            stroke = GHOST_LINE
        o = ' opacity="%s"' % f(op) if op is not None else ''
        self.els.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s"%s/>' % (d, stroke or OL, f(sw), o))

    def line(self, x1, y1, x2, y2, stroke=None, sw=6, op=None, detail=False):
        self.stroke_path('M%s,%s L%s,%s' % (f(x1), f(y1), f(x2), f(y2)), stroke, sw, op, detail)

    def group(self, transform):
        self.els.append('<g transform="%s">' % transform)

    def end(self):
        self.els.append('</g>')

    # look details (never part of a ghost) ------------------------------------
    def shadow(self, cx, cy, rx, ry=14, op=0.16):
        self.ellipse(cx, cy, rx, ry, '#3A2418', sw=0, op=op)

    def shine(self, cx, cy, rx, ry, op=0.9):
        if not self.ghost:
            self.ellipse(cx, cy, rx, ry, self.glow('#FFFFFF', op), sw=0)

    def streak(self, x, y, length, width=14, op=0.55, angle=-40):
        a = math.radians(angle)
        dx, dy = math.cos(a) * length / 2, math.sin(a) * length / 2
        self.line(x - dx, y - dy, x + dx, y + dy, '#FFFFFF', sw=width, op=op)

    def sparkle(self, x, y, s=26, op=None):
        if self.ghost:
            return
        k = s * 0.28
        self.path(star4_d(x, y, s, k), '#FFD23F', sw=4, op=op)
        self.circle(x - k * 0.6, y - k * 0.9, max(2.5, s * 0.12), '#FFFFFF', sw=0, op=0.85)

    def svg(self):
        d = ''.join(self.defs[k] for k in sorted(self.defs))
        bx, by = self.bleed
        w, h = self.w + 2 * bx, self.h + 2 * by
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="%d %d %d %d">\n'
                % (w, h, -bx, -by, w, h))
        body = '<g stroke-linejoin="round" stroke-linecap="round">\n' + '\n'.join(self.els) + '\n</g>'
        return head + ('<defs>%s</defs>\n' % d if d else '') + body + '\n</svg>\n'


# path helpers ------------------------------------------------------------------

def star4_d(x, y, s, k):
    return ('M%s,%s L%s,%s L%s,%s L%s,%s L%s,%s L%s,%s L%s,%s L%s,%s Z' %
            (f(x), f(y - s), f(x + k), f(y - k), f(x + s), f(y), f(x + k), f(y + k),
             f(x), f(y + s), f(x - k), f(y + k), f(x - s), f(y), f(x - k), f(y - k)))


def star5(cx, cy, r, inner=0.45, rot=-90):
    out = []
    for i in range(10):
        rr = r if i % 2 == 0 else r * inner
        a = math.radians(rot + i * 36)
        out.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return out


def heart_d(cx, cy, s):
    """A heart of width about 2s centred on (cx, cy)."""
    return ('M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z' % (
        f(cx), f(cy + s * 0.9),
        f(cx - s * 0.4), f(cy + s * 0.6), f(cx - s), f(cy + s * 0.2), f(cx - s), f(cy - s * 0.25),
        f(cx - s), f(cy - s * 0.75), f(cx - s * 0.3), f(cy - s * 0.95), f(cx), f(cy - s * 0.45),
        f(cx + s * 0.3), f(cy - s * 0.95), f(cx + s), f(cy - s * 0.75), f(cx + s), f(cy - s * 0.25),
        f(cx + s), f(cy + s * 0.2), f(cx + s * 0.4), f(cy + s * 0.6), f(cx), f(cy + s * 0.9)))


def flower(p, cx, cy, r, petal='#E8553D', middle='#FFD23F', n=5, sw=5):
    for i in range(n):
        a = math.radians(-90 + i * 360 / n)
        p.circle(cx + r * 0.62 * math.cos(a), cy + r * 0.62 * math.sin(a), r * 0.46, p.g(petal), sw=sw)
    p.circle(cx, cy, r * 0.42, p.g(middle), sw=sw)


def round_poly_d(points, r):
    """A closed path through the points with every corner rounded by about r."""
    n = len(points)
    d = ''
    for i in range(n):
        x0, y0 = points[i - 1]
        x1, y1 = points[i]
        x2, y2 = points[(i + 1) % n]
        v1 = (x0 - x1, y0 - y1)
        v2 = (x2 - x1, y2 - y1)
        l1, l2 = math.hypot(*v1), math.hypot(*v2)
        rr = min(r, l1 / 2, l2 / 2)
        a = (x1 + v1[0] / l1 * rr, y1 + v1[1] / l1 * rr)
        b = (x1 + v2[0] / l2 * rr, y1 + v2[1] / l2 * rr)
        d += ('M' if i == 0 else 'L') + '%s,%s Q%s,%s %s,%s ' % (f(a[0]), f(a[1]), f(x1), f(y1), f(b[0]), f(b[1]))
    return d + 'Z'
