"""Shared effects: sparkle, glow, hint arrow, fade cover, clouds, chimney smoke, butterfly."""
import math
from common import *
from menu import cloud_union


def sparkle():
    d = rad("gold", "#FFF6B0", "#FFB020", "45%", "40%", "60%")
    s = path(star_d(32, 33, 29, 13), "url(#gold)", 4, "#B8651A")
    s += ellipse(26, 26, 5, 3.5, "#FFFFFF", 0, OL, ' opacity="0.9"')
    return svg(64, 64, s, d)


def glow():
    d = (f'<radialGradient id="g" cx="50%" cy="50%" r="50%">'
         f'<stop offset="0%" stop-color="#FFFFFF" stop-opacity="1"/>'
         f'<stop offset="35%" stop-color="#FFF3B0" stop-opacity="0.85"/>'
         f'<stop offset="100%" stop-color="#FFD23F" stop-opacity="0"/></radialGradient>')
    return svg(64, 64, circle(32, 32, 32, "url(#g)", 0), d)


def hint_arrow():
    d = lin("ar", "#FFE66B", "#FF8A1F")
    p = [(58, 14), (102, 14), (102, 74), (136, 74), (80, 148), (24, 74), (58, 74)]
    s = path(poly_d([(x + 4, y + 5) for x, y in p]) + " Z", OL, 0, OL, ' opacity="0.25"')
    s += path(poly_d(p) + " Z", "url(#ar)", 7)
    s += line("M70,28 L70,80", 9, "#FFFFFF", ' opacity="0.75"')
    s += line("M46,88 L60,106", 8, "#FFFFFF", ' opacity="0.6"')
    return svg(160, 160, s, d)


def fade_cover():
    # A flat colour: drawn small and stretched by the scene over the whole view of any screen,
    # so its raster stays tiny.
    return svg(54, 54, '<rect width="54" height="54" fill="#FFF4D6"/>')


CLOUDS = {
    # name: canvas w, h, puffs (cx, cy, r), flat bases (x, y, w, h), fill-only cores that close seams
    "cloud_1": (520, 240, [(120, 150, 62), (215, 110, 82), (320, 118, 74), (410, 158, 56)], [(70, 140, 390, 72)],
                [(260, 160, 170, 40)]),
    "cloud_2": (420, 250, [(110, 166, 52), (210, 112, 92), (312, 160, 58)], [(66, 150, 290, 68)],
                [(210, 170, 110, 40)]),
    "cloud_3": (600, 260, [(100, 176, 52), (180, 128, 72), (290, 96, 84), (400, 126, 70), (490, 176, 52)],
                [(60, 164, 480, 64)], [(300, 170, 200, 40)]),
    "cloud_4": (560, 180, [(96, 112, 40), (170, 86, 54), (258, 72, 56), (344, 88, 48), (420, 104, 42), (478, 118, 32)],
                [(52, 100, 456, 52)], [(270, 118, 200, 26)]),
}


def cloud(name):
    w, h, circles, rects, core = CLOUDS[name]
    d = (f'<linearGradient id="puff" gradientUnits="userSpaceOnUse" x1="0" y1="20" x2="0" y2="{h-20}">'
         f'<stop offset="0%" stop-color="#FFFFFF"/><stop offset="100%" stop-color="#D8EAF8"/></linearGradient>')
    s = cloud_union(circles, rects, core=core)
    top = min(circles, key=lambda c: c[1] - c[2])
    s += ellipse(top[0] - top[2] * 0.2, top[1] - top[2] * 0.55, top[2] * 0.45, top[2] * 0.16, "#FFFFFF", 0, OL,
                 ' opacity="0.95"')
    return svg(w, h, s, d)


def blob_d(cx, cy, r, lobes, phase):
    """A lobed puff outline: points on a circle joined by outward arcs."""
    p = []
    for i in range(lobes):
        a = math.radians(phase + i * 360 / lobes)
        p.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    chord = 2 * r * math.sin(math.pi / lobes)
    rr = chord * 0.62
    d = f"M{f(p[0][0])},{f(p[0][1])}"
    for i in range(1, lobes + 1):
        x, y = p[i % lobes]
        d += f" A{f(rr)},{f(rr)} 0 0 1 {f(x)},{f(y)}"
    return d + " Z"


def smoke(frame):
    """Three puffs rising a quarter step per frame: frame 3 leads back into frame 0."""
    W, H = 240, 360
    d = rad("sm", "#FFFFFF", "#E2E4EC", "40%", "35%", "70%")
    s = ""
    for k in (2, 1, 0):
        t = (k + frame / 4) / 3
        y = 318 - t * 230
        r = 18 + t * 44
        x = 120 + 22 * math.sin(t * math.pi * 1.4)
        op = 1.0 - 0.55 * t ** 1.6
        s += path(blob_d(x, y, r, 7, -90 + t * 60), "url(#sm)", 5, "#8A8494", f' opacity="{op:.2f}"')
    return svg(W, H, s, d)


def wing_shapes(sx):
    """Wings of a butterfly seen from above; sx squeezes them towards the body (closed)."""
    cx, cy = 80, 84
    def X(dx):
        return cx + dx * sx
    s = ""
    for side in (-1, 1):
        up = (f"M{f(X(side*4))},{cy-6} C{f(X(side*30))},{cy-70} {f(X(side*78))},{cy-76} {f(X(side*70))},{cy-34} "
              f"C{f(X(side*66))},{cy-12} {f(X(side*36))},{cy-2} {f(X(side*4))},{cy+2} Z")
        lo = (f"M{f(X(side*4))},{cy+2} C{f(X(side*40))},{cy+4} {f(X(side*62))},{cy+24} {f(X(side*50))},{cy+48} "
              f"C{f(X(side*38))},{cy+66} {f(X(side*12))},{cy+40} {f(X(side*4))},{cy+14} Z")
        s += path(lo, "url(#wl)", 5) + path(up, "url(#wu)", 5)
        s += ellipse(X(side * 50), cy - 38, max(3, 11 * sx), 11, "#FFD23F", 0)
        s += ellipse(X(side * 34), cy + 30, max(2, 7 * sx), 7, "#FFFFFF", 0, OL, ' opacity="0.85"')
    return s


def butterfly(open_):
    d = lin("wu", "#FF9FCB", "#E5579B") + lin("wl", "#C7A8F5", "#8E62D6")
    s = wing_shapes(1.0 if open_ else 0.32)
    s += line("M76,48 Q66,28 58,22 M84,48 Q94,28 102,22", 4)
    s += circle(57, 21, 5, OL, 0) + circle(103, 21, 5, OL, 0)
    s += ellipse(80, 88, 9, 36, "#6B4A3A", 5)
    s += circle(80, 52, 11, "#6B4A3A", 5)
    return svg(160, 160, s, d)


if __name__ == "__main__":
    write("effects/star_sparkle.svg", sparkle())
    write("effects/glow.svg", glow())
    write("effects/hint_arrow.svg", hint_arrow())
    write("effects/fade_cover.svg", fade_cover())
    for n in CLOUDS:
        write(f"effects/{n}.svg", cloud(n))
    for i in range(4):
        write(f"effects/smoke_{i+1}.svg", smoke(i))
    write("effects/butterfly_open.svg", butterfly(True))
    write("effects/butterfly_closed.svg", butterfly(False))
