"""Shared drawing helpers: each returns SVG markup as a string."""
import math, os

OL = "#5B3A29"   # the warm dark outline
OW = 6           # outline width
import os
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "assets", "sprites")


def f(v):
    s = f"{v:.1f}"
    return s[:-2] if s.endswith(".0") else s


def pts(points):
    return " ".join(f"{f(x)},{f(y)}" for x, y in points)


def svg(w, h, body, defs="", bleed=(0, 0)):
    """A w x h picture; `bleed` user units more are drawn beyond each side, in the same coordinates,
    so a background also fills screens taller or wider than 16:9."""
    d = f"<defs>{defs}</defs>" if defs else ""
    bx, by = bleed
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w + 2 * bx}" height="{h + 2 * by}" '
            f'viewBox="{-bx} {-by} {w + 2 * bx} {h + 2 * by}">{d}{body}</svg>\n')


def write(rel, text):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as fh:
        fh.write(text)


def lin(gid, c1, c2, x1="0%", y1="0%", x2="0%", y2="100%"):
    return (f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">'
            f'<stop offset="0%" stop-color="{c1}"/><stop offset="100%" stop-color="{c2}"/>'
            f'</linearGradient>')


def rad(gid, c1, c2, cx="40%", cy="35%", r="70%", o1=1, o2=1):
    return (f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}">'
            f'<stop offset="0%" stop-color="{c1}" stop-opacity="{o1}"/>'
            f'<stop offset="100%" stop-color="{c2}" stop-opacity="{o2}"/></radialGradient>')


def ellipse(cx, cy, rx, ry, fill, sw=OW, stroke=OL, extra=""):
    st = f' stroke="{stroke}" stroke-width="{sw}"' if sw else ""
    return f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="{fill}"{st}{extra}/>'


def circle(cx, cy, r, fill, sw=OW, stroke=OL, extra=""):
    st = f' stroke="{stroke}" stroke-width="{sw}"' if sw else ""
    return f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{fill}"{st}{extra}/>'


def path(d, fill, sw=OW, stroke=OL, extra=""):
    st = (f' stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round" stroke-linecap="round"'
          if sw else "")
    return f'<path d="{d}" fill="{fill}"{st}{extra}/>'


def line(d, sw, stroke=OL, extra=""):
    return (f'<path d="{d}" fill="none" stroke="{stroke}" stroke-width="{f(sw)}" '
            f'stroke-linecap="round" stroke-linejoin="round"{extra}/>')


def poly_d(points):
    return "M" + " L".join(f"{f(x)},{f(y)}" for x, y in points)


def limb(points, w, color, ow=OW):
    """A rounded limb: a wide dark stroke under a coloured one gives the outline."""
    d = poly_d(points)
    return line(d, w + 2 * ow) + line(d, w, color)


def rot(angle, cx, cy, inner):
    return f'<g transform="rotate({f(angle)} {f(cx)} {f(cy)})">{inner}</g>'


def tr(dx, dy, inner):
    return f'<g transform="translate({f(dx)} {f(dy)})">{inner}</g>'


def star_d(cx, cy, ro, ri, n=5, a0=-90):
    p = []
    for i in range(2 * n):
        r = ro if i % 2 == 0 else ri
        a = math.radians(a0 + i * 180 / n)
        p.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly_d(p) + " Z"


def eye(x, y, rx, ry, state, look=(0, 0), lid=None):
    """state: open, closed, happy, sleepy, wink."""
    if state == "closed":
        return line(f"M{f(x-rx)},{f(y)} Q{f(x)},{f(y+ry*0.75)} {f(x+rx)},{f(y)}", 8)
    if state == "happy":
        return line(f"M{f(x-rx)},{f(y+ry*0.3)} Q{f(x)},{f(y-ry*0.8)} {f(x+rx)},{f(y+ry*0.3)}", 8)
    lx, ly = look
    s = ellipse(x, y, rx, ry, "#FFFFFF", 5)
    s += ellipse(x + lx * rx * 0.3, y + ry * 0.12 + ly * ry * 0.25, rx * 0.62, ry * 0.64, "#3A2418", 0)
    s += circle(x + lx * rx * 0.3 - rx * 0.22, y - ry * 0.18 + ly * ry * 0.25, rx * 0.24, "#FFFFFF", 0)
    s += circle(x + lx * rx * 0.3 + rx * 0.2, y + ry * 0.32 + ly * ry * 0.25, rx * 0.11, "#FFFFFF", 0)
    if state == "sleepy":
        # upper lid in fur colour covering the top half
        s += path(f"M{f(x-rx-2)},{f(y+2)} A{f(rx+2)},{f(ry+2)} 0 0 1 {f(x+rx+2)},{f(y+2)} Z", lid, 5)
    return s


def mouth(x, y, w, h, state):
    if state == "smile":
        return line(f"M{f(x-w)},{f(y)} Q{f(x)},{f(y+h)} {f(x+w)},{f(y)}", 7)
    if state == "small":
        return line(f"M{f(x-w*0.6)},{f(y)} Q{f(x)},{f(y+h*0.6)} {f(x+w*0.6)},{f(y)}", 7)
    if state == "o":
        return ellipse(x, y + h * 0.4, w * 0.35, h * 0.45, "#9E3B32", 5)
    # open: a D-shaped mouth with a tongue
    s = path(f"M{f(x-w)},{f(y)} Q{f(x)},{f(y+h*2)} {f(x+w)},{f(y)} Z", "#9E3B32", 6)
    s += ellipse(x, y + h * 0.72, w * 0.42, h * 0.22, "#F47C86", 0)
    return s


def blush(x, y, r):
    return circle(x, y, r, "#F26D6D", 0, extra=' opacity="0.45"')


def shadow(cx, cy, rx, ry):
    return ellipse(cx, cy, rx, ry, OL, 0, extra=' opacity="0.2"')


def hand(x, y, r, color):
    return circle(x, y, r, color, OW)
