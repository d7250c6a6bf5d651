"""Tiny SVG drawing kit for the house art (generator only, not shipped)."""
import math, random

OL = '#4A2C1A'
DIRT_GREY = '#7D7260'

def _rgb(c):
    c = c.lstrip('#')
    return [int(c[i:i+2], 16) for i in (0, 2, 4)]

def _hex(v):
    return '#%02X%02X%02X' % tuple(max(0, min(255, int(round(x)))) for x in v)

def mix(a, b, t):
    A, B = _rgb(a), _rgb(b)
    return _hex([A[i] + (B[i] - A[i]) * t for i in range(3)])

def lighten(c, t): return mix(c, '#FFFFFF', t)
def darken(c, t): return mix(c, '#000000', t)

def f(v):
    s = ('%.1f' % v).rstrip('0').rstrip('.')
    return '0' if s in ('-0', '') else s

class Pic:
    def __init__(self, w, h, dirty=False):
        self.w, self.h, self.dirty = w, h, dirty
        self.defs = {}
        self.els = []

    # colours -----------------------------------------------------------
    def col(self, c):
        """A colour as this look shows it: dirty looks are dull and greyed."""
        if c is None or c == 'none' or c.startswith('url('):
            return c
        return mix(c, DIRT_GREY, 0.4) if self.dirty else c

    def g(self, c, top=0.22, bot=0.10, raw=False):
        """Subtle top-to-bottom gradient fill based on colour c."""
        base = c if raw else self.col(c)
        a, b = lighten(base, top), darken(base, bot)
        gid = 'g' + a[1:] + b[1:]
        self.defs[gid] = ('<linearGradient id="%s" x1="0%%" y1="0%%" x2="0%%" y2="100%%">'
                          '<stop offset="0%%" stop-color="%s"/><stop offset="100%%" stop-color="%s"/>'
                          '</linearGradient>' % (gid, a, b))
        return 'url(#%s)' % gid

    def gh(self, c, left=0.18, right=0.10, raw=False):
        base = c if raw else self.col(c)
        a, b = lighten(base, left), darken(base, right)
        gid = 'h' + a[1:] + b[1:]
        self.defs[gid] = ('<linearGradient id="%s" x1="0%%" y1="0%%" x2="100%%" y2="0%%">'
                          '<stop offset="0%%" stop-color="%s"/><stop offset="100%%" stop-color="%s"/>'
                          '</linearGradient>' % (gid, a, b))
        return 'url(#%s)' % gid

    def glow(self, c='#FFFFFF', op=0.9):
        gid = 'r' + c[1:] + ('%02d' % int(op * 99))
        self.defs[gid] = ('<radialGradient id="%s" cx="50%%" cy="50%%" r="50%%">'
                          '<stop offset="0%%" stop-color="%s" stop-opacity="%s"/>'
                          '<stop offset="100%%" stop-color="%s" stop-opacity="0"/></radialGradient>'
                          % (gid, c, f(op), c))
        return 'url(#%s)' % gid

    # shapes --------------------------------------------------------------
    def _style(self, fill, sw, stroke, op, extra, raw):
        fl = fill if raw else self.col(fill)
        s = ' fill="%s"' % fl
        if sw:
            s += ' stroke="%s" stroke-width="%s"' % (stroke or OL, f(sw))
        if op is not None:
            s += ' opacity="%s"' % f(op)
        return s + (' ' + extra if extra else '')

    def add(self, s):
        self.els.append(s)

    def rect(self, x, y, w, h, fill, rx=10, sw=6, stroke=None, op=None, extra='', raw=False):
        r = ' rx="%s"' % f(rx) if rx else ''
        self.add('<rect x="%s" y="%s" width="%s" height="%s"%s%s/>' %
                 (f(x), f(y), f(w), f(h), r, self._style(fill, sw, stroke, op, extra, raw)))

    def circle(self, cx, cy, r, fill, sw=6, stroke=None, op=None, extra='', raw=False):
        self.add('<circle cx="%s" cy="%s" r="%s"%s/>' % (f(cx), f(cy), f(r), self._style(fill, sw, stroke, op, extra, raw)))

    def ellipse(self, cx, cy, rx, ry, fill, sw=6, stroke=None, op=None, extra='', raw=False):
        self.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s/>' %
                 (f(cx), f(cy), f(rx), f(ry), self._style(fill, sw, stroke, op, extra, raw)))

    def path(self, d, fill='none', sw=6, stroke=None, op=None, extra='', raw=False):
        self.add('<path d="%s"%s/>' % (d, self._style(fill, sw, stroke, op, extra, raw)))

    def poly(self, pts, fill, sw=6, stroke=None, op=None, extra='', raw=False):
        p = ' '.join('%s,%s' % (f(x), f(y)) for x, y in pts)
        self.add('<polygon points="%s"%s/>' % (p, self._style(fill, sw, stroke, op, extra, raw)))

    def line(self, x1, y1, x2, y2, stroke=None, sw=6, op=None, raw=False):
        st = stroke if (raw or stroke is None) else self.col(stroke)
        o = ' opacity="%s"' % f(op) if op is not None else ''
        self.add('<path d="M%s,%s L%s,%s" fill="none" stroke="%s" stroke-width="%s"%s/>'
                 % (f(x1), f(y1), f(x2), f(y2), st or OL, f(sw), o))

    def stroke_path(self, d, stroke=None, sw=6, op=None, raw=False):
        st = stroke if (raw or stroke is None) else self.col(stroke)
        o = ' opacity="%s"' % f(op) if op is not None else ''
        self.add('<path d="%s" fill="none" stroke="%s" stroke-width="%s"%s/>'
                 % (d, st or OL, f(sw), o))

    def group(self, transform):
        self.add('<g transform="%s">' % transform)

    def end(self):
        self.add('</g>')

    # look details ----------------------------------------------------------
    def shadow(self, cx, cy, rx, ry=14):
        self.ellipse(cx, cy, rx, ry, '#3A2418', sw=0, op=0.16, raw=True)

    def sparkle(self, x, y, s=26):
        k = s * 0.28
        d = ('M%s,%s L%s,%s L%s,%s L%s,%s L%s,%s L%s,%s L%s,%s L%s,%s Z' %
             (f(x), f(y - s), f(x + k), f(y - k), f(x + s), f(y), f(x + k), f(y + k),
              f(x), f(y + s), f(x - k), f(y + k), f(x - s), f(y), f(x - k), f(y - k)))
        self.path(d, '#FFD23F', sw=4, raw=True)
        self.circle(x - k * 0.6, y - k * 0.9, max(2.5, s * 0.12), '#FFFFFF', sw=0, op=0.85, raw=True)

    def shine(self, cx, cy, rx, ry, op=0.9):
        self.ellipse(cx, cy, rx, ry, self.glow('#FFFFFF', op), sw=0, raw=True)

    def streak(self, x, y, length, width=14, op=0.55, angle=-40):
        """A diagonal glass shine stroke."""
        a = math.radians(angle)
        dx, dy = math.cos(a) * length / 2, math.sin(a) * length / 2
        self.line(x - dx, y - dy, x + dx, y + dy, '#FFFFFF', sw=width, op=op, raw=True)

    def blob_d(self, cx, cy, r, seed, n=7, jit=0.35, sy=1.0):
        rnd = random.Random(seed)
        pts = []
        for i in range(n):
            a = 2 * math.pi * i / n + rnd.uniform(-0.25, 0.25)
            rr = r * (1 + rnd.uniform(-jit, jit))
            pts.append((cx + math.cos(a) * rr, cy + math.sin(a) * rr * sy))
        mids = [((pts[i][0] + pts[(i + 1) % n][0]) / 2, (pts[i][1] + pts[(i + 1) % n][1]) / 2) for i in range(n)]
        d = 'M%s,%s' % (f(mids[-1][0]), f(mids[-1][1]))
        for i in range(n):
            d += ' Q%s,%s %s,%s' % (f(pts[i][0]), f(pts[i][1]), f(mids[i][0]), f(mids[i][1]))
        return d + ' Z'

    def stain(self, cx, cy, r, seed=1, color='#8C6A48', op=0.78, sy=1.0):
        self.path(self.blob_d(cx, cy, r, seed, sy=sy), color, sw=0, op=op, raw=True)

    def grease(self, cx, cy, r, seed=1):
        self.stain(cx, cy, r, seed, '#B8892E', 0.7)
        self.stain(cx - r * 0.2, cy - r * 0.15, r * 0.45, seed + 7, '#6E4B22', 0.6)

    def dust(self, cx, cy, spread, seed=3, n=9, size=5):
        rnd = random.Random(seed)
        for _ in range(n):
            self.circle(cx + rnd.uniform(-spread, spread), cy + rnd.uniform(-spread * 0.6, spread * 0.6),
                        rnd.uniform(size * 0.6, size * 1.3), '#6F6A60', sw=0, op=0.55, raw=True)

    def dust_bunny(self, cx, cy, r, seed=5):
        self.path(self.blob_d(cx, cy, r, seed, n=9, jit=0.25, sy=0.7), '#A39C90', sw=4, stroke='#6F6A60', raw=True)
        self.circle(cx - r * 0.3, cy - r * 0.1, r * 0.18, '#8A8377', sw=0, raw=True)

    def fly(self, x, y, s=1.0):
        self.ellipse(x - 7 * s, y - 8 * s, 8 * s, 5 * s, '#FFFFFF', sw=2.5, stroke='#4A2C1A', op=0.9, extra='transform="rotate(-30 %s %s)"' % (f(x - 7 * s), f(y - 8 * s)), raw=True)
        self.ellipse(x + 7 * s, y - 8 * s, 8 * s, 5 * s, '#FFFFFF', sw=2.5, stroke='#4A2C1A', op=0.9, extra='transform="rotate(30 %s %s)"' % (f(x + 7 * s), f(y - 8 * s)), raw=True)
        self.circle(x, y, 7 * s, '#3A2A22', sw=0, raw=True)

    def fly_trail(self, x, y, w=60):
        self.stroke_path('M%s,%s q%s,-%s %s,0 t%s,0' % (f(x), f(y), f(w / 4), f(w / 5), f(w / 2), f(w / 2)),
                         '#4A2C1A', sw=2.5, op=0.45, raw=True)

    def stink(self, x, y, h=60, seed=0):
        d = 'M%s,%s c-14,-%s 14,-%s 0,-%s c-14,-%s 14,-%s 0,-%s' % (
            f(x), f(y), f(h * 0.15), f(h * 0.35), f(h * 0.5), f(h * 0.15), f(h * 0.35), f(h * 0.5))
        self.stroke_path(d, '#8FA83A', sw=6, op=0.8, raw=True)

    def cobweb(self, x, y, r, quadrant='tl', rings=3):
        """Threads fanning from a corner (x, y) into the picture."""
        sx = 1 if quadrant in ('tl', 'bl') else -1
        sy = 1 if quadrant in ('tl', 'tr') else -1
        angs = [0, 22, 45, 68, 90]
        ends = [(x + sx * r * math.cos(math.radians(a)), y + sy * r * math.sin(math.radians(a))) for a in angs]
        web = '#8E9297'
        for ex, ey in ends:
            self.line(x, y, ex, ey, web, sw=3, raw=True)
        for k in range(1, rings + 1):
            t = k / (rings + 0.3)
            pts = [(x + (ex - x) * t, y + (ey - y) * t) for ex, ey in ends]
            d = 'M%s,%s' % (f(pts[0][0]), f(pts[0][1]))
            for i in range(1, len(pts)):
                mx, my = (pts[i - 1][0] + pts[i][0]) / 2, (pts[i - 1][1] + pts[i][1]) / 2
                cx, cy = mx + (x - mx) * 0.12, my + (y - my) * 0.12
                d += ' Q%s,%s %s,%s' % (f(cx), f(cy), f(pts[i][0]), f(pts[i][1]))
            self.stroke_path(d, web, sw=3, raw=True)

    def spider(self, x, y, thread_top=None, s=1.0):
        if thread_top is not None:
            self.line(x, thread_top, x, y, '#8E9297', sw=2.5, raw=True)
        for k in (-1, 1):
            for i, dy in enumerate((-6, 0, 6)):
                self.stroke_path('M%s,%s q%s,-%s %s,%s' % (f(x), f(y + dy * s), f(k * 10 * s), f(8 * s), f(k * 18 * s), f((4 + i * 3) * s)),
                                 '#3A2A22', sw=3, raw=True)
        self.circle(x, y, 9 * s, '#3A2A22', sw=0, raw=True)
        self.circle(x - 3 * s, y - 2 * s, 2.5 * s, '#FFFFFF', sw=0, raw=True)
        self.circle(x + 3 * s, y - 2 * s, 2.5 * s, '#FFFFFF', sw=0, raw=True)

    def svg(self):
        d = ''.join(self.defs[k] for k in sorted(self.defs))
        head = '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n' % (self.w, self.h, self.w, self.h)
        body = '<g stroke-linejoin="round" stroke-linecap="round">\n' + '\n'.join(self.els) + '\n</g>'
        return head + ('<defs>%s</defs>\n' % d if d else '') + body + '\n</svg>\n'
