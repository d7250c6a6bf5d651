"""Start menu art: title picture, four round buttons, background; also the return button."""
import math
from common import *


def sun(cx, cy, r, gid="sunface"):
    rays = ""
    for i in range(12):
        a = math.radians(i * 30)
        b1, b2 = math.radians(i * 30 - 9), math.radians(i * 30 + 9)
        p = [(cx + (r + 12) * math.cos(b1), cy + (r + 12) * math.sin(b1)),
             (cx + (r + 52) * math.cos(a), cy + (r + 52) * math.sin(a)),
             (cx + (r + 12) * math.cos(b2), cy + (r + 12) * math.sin(b2))]
        rays += path(poly_d(p) + " Z", "#FFB531", OW)
    s = rays + circle(cx, cy, r, f"url(#{gid})")
    s += line(f"M{f(cx-r*0.48)},{f(cy-r*0.1)} q{f(r*0.17)},{f(-r*0.2)} {f(r*0.34)},0", 8)
    s += line(f"M{f(cx+r*0.14)},{f(cy-r*0.1)} q{f(r*0.17)},{f(-r*0.2)} {f(r*0.34)},0", 8)
    s += mouth(cx, cy + r * 0.22, r * 0.34, r * 0.24, "open")
    s += blush(cx - r * 0.58, cy + r * 0.22, r * 0.15) + blush(cx + r * 0.58, cy + r * 0.22, r * 0.15)
    s += ellipse(cx - r * 0.35, cy - r * 0.55, r * 0.26, r * 0.13, "#FFFFFF", 0, OL, ' opacity="0.55"')
    return s


def cloud_union(circles, rects, gid="puff", ow=12, core=()):
    """Wide dark strokes first leave one outline around the union of the puffs."""
    def shapes():
        out = ""
        for cx, cy, r in circles:
            out += f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}"/>'
        for x, y, w, h in rects:
            out += f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="{f(h/2)}"/>'
        return out
    return (f'<g fill="{OL}" stroke="{OL}" stroke-width="{ow}" stroke-linejoin="round">{shapes()}</g>'
            f'<g fill="url(#{gid})">{shapes()}' +
            "".join(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(a)}" ry="{f(b)}"/>' for x, y, a, b in core) + '</g>')


def bush(cx, cy, s):
    c = [(cx - 50 * s, cy, 40 * s), (cx, cy - 22 * s, 50 * s), (cx + 52 * s, cy, 40 * s)]
    body = cloud_union(c, [(cx - 80 * s, cy - 10 * s, 160 * s, 50 * s)], "bushg")
    for dx, dy in ((-40, -10), (10, -40), (40, 0)):
        body += circle(cx + dx * s, cy + dy * s, 7 * s, "#FF7BAC", 3)
    return body


def flower(x, y, r, petal, sw=4):
    s = ""
    for i in range(5):
        a = math.radians(i * 72 - 90)
        s += circle(x + r * math.cos(a), y + r * math.sin(a), r * 0.75, petal, sw)
    return s + circle(x, y, r * 0.62, "#FFD23F", sw)


def title():
    W, H = 960, 680
    d = (lin("wall", "#FFF1C4", "#FFD98A") + lin("roof", "#F47A5A", "#D6432D") +
         lin("hill", "#9BDB7A", "#5DB04E") + lin("glass", "#BFEBFF", "#6EC6F0") +
         rad("sunface", "#FFEC8A", "#FFC21F", "42%", "38%", "65%") + lin("door", "#6CB8F0", "#3F8ED6") +
         lin("puff", "#FFFFFF", "#DDEEFA") + lin("bushg", "#8FD46E", "#55A846") + lin("brick", "#D8694E", "#B04832"))
    s = ""
    s += cloud_union([(110, 150, 40), (160, 120, 52), (222, 140, 42)], [(80, 140, 180, 46)])
    s += sun(800, 150, 86)
    # hill and path
    s += path("M28,594 Q480,500 932,594 Q960,600 960,628 L960,648 Q960,680 928,680 L32,680 Q0,680 0,648 "
              "L0,628 Q0,600 28,594 Z", "url(#hill)")
    s += path("M452,612 L508,612 L560,680 L400,680 Z", "#F6DDA8", OW)
    # chimney behind the roof
    s += path("M592,180 L648,180 L648,300 L592,300 Z", "url(#brick)")
    s += path("M582,164 L658,164 L658,188 L582,188 Z", "#B04832")
    # walls
    s += f'<rect x="280" y="330" width="400" height="284" rx="14" fill="url(#wall)" stroke="{OL}" stroke-width="{OW}"/>'
    # roof with eaves
    s += path("M232,352 L480,148 L728,352 Q738,372 716,372 L244,372 Q222,372 232,352 Z", "url(#roof)")
    for k in range(4):
        y = 210 + k * 40
        hw = (y - 148) / 204 * 248
        s += line(f"M{f(480-hw+24)},{y} L{f(480+hw-24)},{y}", 4, "#C23A26", ' opacity="0.6"')
    # attic window
    s += circle(480, 278, 42, "url(#glass)", OW)
    s += line("M480,238 L480,318 M440,278 L520,278", 7, "#FFFFFF")
    s += circle(480, 278, 42, "none", OW)
    # two windows with flower boxes
    for x in (318, 542):
        s += f'<rect x="{x}" y="398" width="100" height="94" rx="10" fill="url(#glass)" stroke="{OL}" stroke-width="{OW}"/>'
        s += line(f"M{x+50},400 L{x+50},490 M{x+2},445 L{x+98},445", 7, "#FFFFFF")
        s += path(f"M{x+16},412 L{x+36},412 L{x+14},436 Z", "#FFFFFF", 0, extra=' opacity="0.8"')
        s += f'<rect x="{x}" y="398" width="100" height="94" rx="10" fill="none" stroke="{OL}" stroke-width="{OW}"/>'
        s += flower(x + 22, 500, 10, "#FF7BAC", 3) + flower(x + 50, 496, 10, "#FFFFFF", 3) + flower(x + 78, 500, 10, "#A77FE0", 3)
        s += f'<rect x="{x-8}" y="504" width="116" height="26" rx="8" fill="#A8693E" stroke="{OL}" stroke-width="{OW}"/>'
    # door
    s += path("M438,612 L438,482 Q438,440 480,440 Q522,440 522,482 L522,612 Z", "url(#door)")
    s += circle(506, 534, 8, "#FFD23F", 4)
    s += path("M452,470 Q480,452 508,470 L508,500 L452,500 Z", "#BFEBFF", 4)
    s += f'<rect x="420" y="606" width="120" height="16" rx="6" fill="#D9B27C" stroke="{OL}" stroke-width="{OW}"/>'
    s += bush(214, 592, 1.0) + bush(752, 594, 1.1)
    for x, y, c in ((90, 640, "#FF7BAC"), (150, 662, "#FFFFFF"), (840, 650, "#A77FE0"), (900, 628, "#FF7BAC"),
                    (360, 652, "#FFD23F"), (620, 656, "#FFFFFF")):
        s += line(f"M{x},{y} L{x},{y+20}", 5, "#3E8E3A") + flower(x, y, 9, c, 3)
    return svg(W, H, s, d)


def button(size, c1, c2, rim, icon, gid="btn"):
    c = size / 2
    R = size / 2 - 18
    off = size * 0.035
    d = lin(gid, c1, c2) + rad("gloss", "#FFFFFF", "#FFFFFF", "50%", "50%", "50%", 0.8, 0)
    s = circle(c, c + off, R, rim, 8)
    s += circle(c, c - off * 0.3, R, f"url(#{gid})", 8)
    s += circle(c, c - off * 0.3, R - 14, "none", 6, "#FFFFFF", ' opacity="0.35"')
    s += ellipse(c - R * 0.3, c - R * 0.55, R * 0.42, R * 0.2, "url(#gloss)", 0)
    return d, s


def play_button():
    size = 380
    d, s = button(size, "#9BE07F", "#4FA347", "#3B8A36", None)
    c, R = size / 2, size / 2 - 18
    tri = [(c - R * 0.3, c - R * 0.44), (c + R * 0.5, c - 2), (c - R * 0.3, c + R * 0.44)]
    s += path(poly_d([(x + 6, y + 8) for x, y in tri]) + " Z", "#3B8A36", 0, extra=' opacity="0.5"')
    s += path(poly_d(tri) + " Z", "#FFFFFF", 9)
    return svg(size, size, s, d)


def rate_button():
    size = 260
    d, s = button(size, "#C7A8F5", "#8E62D6", "#6E46B8", None)
    c, R = size / 2, size / 2 - 18
    d += lin("gold", "#FFE680", "#FFB020")
    s += path(star_d(c + 4, c + 8, R * 0.62, R * 0.28), "#6E46B8", 0, extra=' opacity="0.5"')
    s += path(star_d(c, c + 2, R * 0.62, R * 0.28), "url(#gold)", 7)
    s += ellipse(c - R * 0.12, c - R * 0.12, R * 0.1, R * 0.06, "#FFFFFF", 0, OL, ' opacity="0.8"')
    return svg(size, size, s, d)


def site_button():
    size = 260
    d, s = button(size, "#FFC070", "#F0861F", "#C96A14", None)
    c, R = size / 2, size / 2 - 18
    d += rad("sea", "#9EE0FF", "#3F9FE0", "40%", "35%", "70%")
    g = R * 0.58
    s += circle(c, c, g, "url(#sea)", 7)
    # continents
    s += path(f"M{f(c-g*0.7)},{f(c-g*0.45)} Q{f(c-g*0.3)},{f(c-g*0.85)} {f(c+g*0.05)},{f(c-g*0.6)} "
              f"Q{f(c+g*0.05)},{f(c-g*0.2)} {f(c-g*0.3)},{f(c-g*0.05)} Q{f(c-g*0.35)},{f(c+g*0.35)} {f(c-g*0.65)},{f(c+g*0.2)} "
              f"Q{f(c-g*0.95)},{f(c-g*0.1)} {f(c-g*0.7)},{f(c-g*0.45)} Z", "#7CC96B", 5)
    s += path(f"M{f(c+g*0.25)},{f(c-g*0.05)} Q{f(c+g*0.7)},{f(c-g*0.3)} {f(c+g*0.82)},{f(c+g*0.15)} "
              f"Q{f(c+g*0.6)},{f(c+g*0.75)} {f(c+g*0.2)},{f(c+g*0.62)} Q{f(c+g*0.05)},{f(c+g*0.25)} {f(c+g*0.25)},{f(c-g*0.05)} Z",
              "#7CC96B", 5)
    # meridian and parallels
    s += ellipse(c, c, g * 0.45, g, "none", 4, "#FFFFFF", ' opacity="0.7"')
    s += line(f"M{f(c-g)},{f(c)} L{f(c+g)},{f(c)}", 4, "#FFFFFF", ' opacity="0.7"')
    s += circle(c, c, g, "none", 7)
    s += ellipse(c - g * 0.4, c - g * 0.5, g * 0.22, g * 0.12, "#FFFFFF", 0, OL, ' opacity="0.7"')
    return svg(size, size, s, d)


def quit_button():
    size = 260
    d, s = button(size, "#FF8C70", "#DE4A33", "#B53422", None)
    c, R = size / 2, size / 2 - 18
    d += lin("wood", "#C98A4B", "#9A6234")
    x0, x1, y0, y1 = c - R * 0.55, c + R * 0.05, c - R * 0.55, c + R * 0.55
    s += f'<rect x="{f(x0-10)}" y="{f(y0-10)}" width="{f(x1-x0+20)}" height="{f(y1-y0+14)}" rx="8" fill="#FFF4D6" stroke="{OL}" stroke-width="{OW}"/>'
    s += f'<rect x="{f(x0)}" y="{f(y0)}" width="{f(x1-x0)}" height="{f(y1-y0)}" rx="6" fill="url(#wood)" stroke="{OL}" stroke-width="{OW}"/>'
    s += f'<rect x="{f(x0+12)}" y="{f(y0+12)}" width="{f(x1-x0-24)}" height="{f((y1-y0)*0.36)}" rx="4" fill="none" stroke="#7A4A2E" stroke-width="4"/>'
    s += circle(x1 - 14, c + 6, 7, "#FFD23F", 4)
    # arrow leaving through the door
    ay = c + 8
    arrow = [(c - R * 0.22, ay - 14), (c + R * 0.3, ay - 14), (c + R * 0.3, ay - 38), (c + R * 0.74, ay),
             (c + R * 0.3, ay + 38), (c + R * 0.3, ay + 14), (c - R * 0.22, ay + 14)]
    s += path(poly_d(arrow) + " Z", "#FFFFFF", 7)
    return svg(size, size, s, d)


def return_button():
    size = 220
    d, s = button(size, "#FFE36E", "#F5A623", "#C97F12", None)
    c, R = size / 2, size / 2 - 18
    d += lin("roofi", "#F47A5A", "#D6432D")
    hw, top, eave, bot = R * 0.48, c - R * 0.6, c - R * 0.08, c + R * 0.55
    s += f'<rect x="{f(c-hw)}" y="{f(eave-6)}" width="{f(2*hw)}" height="{f(bot-eave+6)}" rx="6" fill="#FFFFFF" stroke="{OL}" stroke-width="{OW}"/>'
    s += path(f"M{f(c-hw-18)},{f(eave+4)} L{f(c)},{f(top)} L{f(c+hw+18)},{f(eave+4)} Z", "url(#roofi)", 7)
    s += path(f"M{f(c-13)},{f(bot)} L{f(c-13)},{f(bot-34)} Q{f(c)},{f(bot-48)} {f(c+13)},{f(bot-34)} L{f(c+13)},{f(bot)} Z",
              "#4F9FE2", 5)
    s += f'<rect x="{f(c+hw*0.35)}" y="{f(eave+12)}" width="{f(hw*0.45)}" height="{f(hw*0.45)}" rx="4" fill="#BFEBFF" stroke="{OL}" stroke-width="5"/>'
    return svg(size, size, s, d)


# The menu's background is stretched to the view's width (WidthAuto); a 4:3 tablet shows more
# height, so the sky goes on above and the meadow below.
MENU_BLEED_Y = 190


def background():
    W, H = 1920, 1080
    by = MENU_BLEED_Y
    d = (lin("sky", "#74C9F2", "#D6F2FF") + rad("glow", "#FFFFFF", "#FFFFFF", "50%", "50%", "50%", 0.55, 0) +
         lin("far", "#B6E69A", "#8ED277") + lin("near", "#8ED86F", "#55A846") + lin("puff", "#FFFFFF", "#E4F3FD"))
    # Sky and hills run a little past the canvas: stretched to the view, its edges are the screen's.
    s = f'<rect x="-10" y="{-by}" width="{W + 20}" height="{H + 2 * by}" fill="url(#sky)"/>'
    s += ellipse(960, 420, 900, 520, "url(#glow)", 0)
    # soft sunbeams from the top centre
    for i in range(-4, 5):
        a = math.radians(90 + i * 16)
        b = math.radians(90 + i * 16 + 6)
        s += path(f"M960,-80 L{f(960+1500*math.cos(a))},{f(-80+1500*math.sin(a))} "
                  f"L{f(960+1500*math.cos(b))},{f(-80+1500*math.sin(b))} Z", "#FFFFFF", 0, OL, ' opacity="0.10"')
    s += cloud_union([(210, 210, 60), (290, 170, 78), (380, 205, 58)], [(160, 200, 270, 70)])
    s += cloud_union([(1560, 150, 50), (1630, 118, 66), (1710, 150, 50)], [(1520, 142, 230, 58)])
    s += cloud_union([(1710, 420, 36), (1760, 396, 46), (1812, 420, 36)], [(1680, 412, 160, 44)])
    bottom = H + by
    s += path(f"M-10,760 L0,760 Q300,640 620,730 Q960,820 1300,700 Q1640,600 1920,720 L1930,720 L1930,{bottom} "
              f"L-10,{bottom} Z", "url(#far)")
    s += path(f"M-10,880 L0,880 Q420,760 860,880 Q1300,990 1920,850 L1930,850 L1930,{bottom} L-10,{bottom} Z", "url(#near)")
    # scattered flowers and grass tufts on the near hill
    spots = [(90, 960, "#FF7BAC"), (250, 1010, "#FFFFFF"), (420, 930, "#A77FE0"), (610, 1030, "#FFD23F"),
             (760, 960, "#FF7BAC"), (1180, 1010, "#FFFFFF"), (1340, 960, "#A77FE0"), (1520, 1030, "#FF7BAC"),
             (1680, 940, "#FFFFFF"), (1840, 1000, "#FFD23F")]
    for x, y, c in spots:
        s += line(f"M{x},{y} L{x},{y+30}", 6, "#3E8E3A") + flower(x, y, 13, c, 4)
    for x, y in ((170, 1050), (520, 980), (980, 1050), (1260, 930), (1600, 980)):
        s += line(f"M{x-14},{y} Q{x-10},{y-22} {x-18},{y-34} M{x},{y} L{x},{y-40} M{x+14},{y} Q{x+10},{y-22} {x+18},{y-34}",
                  6, "#3E8E3A")
    for x, y, c in ((330, 1150, "#FFD23F"), (900, 1200, "#FF7BAC"), (1450, 1160, "#FFFFFF")):
        s += line(f"M{x},{y} L{x},{y+30}", 6, "#3E8E3A") + flower(x, y, 13, c, 4)
    return svg(W, H, s, d, bleed=(0, by))


# The parents' gate: a dimming veil over the menu, a card, number keys and a close button. The
# card carries a padlock and a grown-up's hand beside a child's, so it needs no words.
def gate_veil():
    return svg(64, 64, '<rect x="0" y="0" width="64" height="64" fill="#3A2418" opacity="0.55"/>')


def gate_card():
    W, H = 1300, 820
    d = lin("card", "#FFF8EA", "#FFE9C4")
    s = f'<rect x="10" y="10" width="{W-20}" height="{H-20}" rx="60" fill="url(#card)" stroke="{OL}" stroke-width="{OW}"/>'
    s += f'<rect x="40" y="40" width="{W-80}" height="{H-80}" rx="44" fill="none" stroke="#F5C36B" stroke-width="6" stroke-dasharray="22 16"/>'
    # padlock, top left
    lx, ly = 130, 120
    s += path(f"M{lx-34},{ly} L{lx-34},{ly-26} Q{lx-34},{ly-70} {lx},{ly-70} Q{lx+34},{ly-70} {lx+34},{ly-26} L{lx+34},{ly}",
              "none", 14)
    s += f'<rect x="{lx-56}" y="{ly-4}" width="112" height="92" rx="18" fill="#FFD23F" stroke="{OL}" stroke-width="{OW}"/>'
    s += circle(lx, ly + 36, 12, OL, 0) + path(f"M{lx-6},{ly+40} L{lx+6},{ly+40} L{lx+4},{ly+66} L{lx-4},{ly+66} Z", OL, 0)
    # a big hand and a small one, top right
    for hx, hy, r, col in ((W - 330, 130, 44, "#F2B48A"), (W - 250, 150, 28, "#F7CBA6")):
        s += circle(hx, hy, r, col, 6)
        for k in range(4):
            fx = hx - r * 0.6 + k * r * 0.4
            s += ellipse(fx, hy - r * 0.95, r * 0.17, r * 0.36, col, 5)
    return svg(W, H, s, d)


def gate_key():
    size = 200
    d, s = button(size, "#FFE9A8", "#F5B83B", "#C98A12", None, gid="key")
    return svg(size, size, s, d)


def gate_slot():
    W, H = 300, 170
    s = f'<rect x="8" y="8" width="{W-16}" height="{H-16}" rx="30" fill="#FFFFFF" stroke="{OL}" stroke-width="{OW}"/>'
    return svg(W, H, s)


def gate_close():
    size = 180
    d, s = button(size, "#FF8C70", "#DE4A33", "#B53422", None, gid="shut")
    c = size / 2
    for a, b in (((c - 30, c - 30), (c + 30, c + 30)), ((c + 30, c - 30), (c - 30, c + 30))):
        s += line(f"M{f(a[0])},{f(a[1])} L{f(b[0])},{f(b[1])}", 22)
        s += line(f"M{f(a[0])},{f(a[1])} L{f(b[0])},{f(b[1])}", 10, "#FFFFFF")
    return svg(size, size, s, d)


if __name__ == "__main__":
    write("menu/title_house.svg", title())
    write("menu/button_play.svg", play_button())
    write("menu/button_rate.svg", rate_button())
    write("menu/button_site.svg", site_button())
    write("menu/button_quit.svg", quit_button())
    write("menu/menu_background.svg", background())
    write("effects/return_button.svg", return_button())
    write("menu/gate_veil.svg", gate_veil())
    write("menu/gate_card.svg", gate_card())
    write("menu/gate_key.svg", gate_key())
    write("menu/gate_slot.svg", gate_slot())
    write("menu/gate_close.svg", gate_close())
