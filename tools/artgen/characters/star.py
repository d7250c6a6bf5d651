"""The celebrating fox: 640 x 640 canvas, ground at y 615, centred on x 320."""
import math
from common import *

W, H = 640, 640
CX, G = 320, 615
HY = 262          # head centre
BY = 462          # body centre
HIP = (CX, G - 92)
SH = 392          # shoulder height
FUR = "#F58A34"
FUR2 = "#E0661E"
SOCK = "#7A4A2E"
GLOVE = "#FFFFFF"


def mx(points):
    return [(2 * CX - x, y) for x, y in points]


def sL(*rel):
    """Points of the screen-left arm, relative to its shoulder."""
    sx = CX - 80
    return [(sx, SH)] + [(sx + dx, SH + dy) for dx, dy in rel]


def sR(*rel):
    sx = CX + 80
    return [(sx, SH)] + [(sx + dx, SH + dy) for dx, dy in rel]


def lL(*abs_):
    return [(CX - 40, G - 92)] + list(abs_)


def lR(*abs_):
    return [(CX + 40, G - 92)] + list(abs_)


STAND_L = lL((CX - 52, G - 30))
STAND_R = lR((CX + 52, G - 30))
ARM_DOWN_L = sL((-36, 44), (-44, 100))
ARM_DOWN_R = sR((36, 44), (44, 100))
HIP_L = sL((-70, 50), (-12, 96))
HIP_R = sR((70, 50), (12, 96))

FRAMES = {
    "run_1": dict(eyes="open", look=(-1, 0), mouth="open", lean=-12, lift=-6,
                  armL=sL((-60, 10), (-70, -50)), armR=sR((50, 40), (100, 30)),
                  legL=lL((CX - 100, G - 70), (CX - 150, G - 32)),
                  legR=lR((CX + 80, G - 48), (CX + 140, G - 86)), tail=30),
    "run_2": dict(eyes="open", look=(-1, 0), mouth="open", lean=-12, lift=-22,
                  armL=sL((-30, 60), (24, 98)), armR=sR((20, 64), (-70, 76)),
                  legL=lL((CX - 96, G - 104), (CX - 96, G - 44)),
                  legR=lR((CX + 90, G - 66), (CX + 150, G - 40)), tail=36),
    "dance_a": dict(eyes="happy", mouth="open", lean=9, lift=0,
                    armL=sL((-60, -50), (-40, -140)), armR=HIP_R,
                    legL=lL((CX - 62, G - 30)), legR=lR((CX + 104, G - 70), (CX + 150, G - 108)), tail=10),
    "dance_b": dict(eyes="open", mouth="open", lean=-9, lift=0,
                    armL=HIP_L, armR=sR((60, -50), (40, -140)),
                    legL=lL((CX - 104, G - 70), (CX - 150, G - 108)), legR=lR((CX + 62, G - 30)), tail=-10),
    "clap": dict(eyes="happy", mouth="open", lean=0, lift=0,
                 armL=sL((-24, 70), (64, 40)), armR=sR((24, 70), (-64, 40)),
                 legL=STAND_L, legR=STAND_R, tail=0, clap=True),
    "jump": dict(eyes="open", mouth="open", lean=0, lift=-54,
                 armL=sL((-62, -56), (-96, -144)), armR=sR((62, -56), (96, -144)),
                 legL=lL((CX - 100, G - 82), (CX - 96, G - 40)),
                 legR=lR((CX + 100, G - 82), (CX + 96, G - 40)), tail=-20),
    "bow": dict(eyes="closed", mouth="smile", lean=0, lift=0, bow=True,
                armL=sL((-70, 40), (-120, 20)), armR=sR((4, 70), (-60, 92)),
                legL=STAND_L, legR=STAND_R, tail=20),
    "wait_tap": dict(eyes="open", look=(0.4, 0.5), mouth="open", lean=4, lift=0, brows=True,
                     armL=HIP_L, armR=sR((70, 26), (150, 70)), point=True,
                     legL=STAND_L, legR=STAND_R, tail=0),
    "wave_bye": dict(eyes="open", mouth="open", lean=-4, lift=0,
                     armL=ARM_DOWN_L, armR=sR((70, -30), (100, -130)), open_hand=True, wave=True,
                     legL=STAND_L, legR=STAND_R, tail=0),
}


def defs():
    return (lin("fur", "#FFA552", FUR2) + rad("headg", "#FFB36A", FUR2, "45%", "30%", "75%") +
            lin("denim", "#6CB8F0", "#3F8ED6") + lin("tailg", "#FFA552", FUR2, "0%", "0%", "100%", "100%"))


def tail(angle):
    d = (f"M{CX+60},{G-120} C{CX+140},{G-110} {CX+230},{G-150} {CX+250},{G-260} "
         f"C{CX+262},{G-320} {CX+230},{G-360} {CX+206},{G-352} "
         f"C{CX+200},{G-280} {CX+150},{G-220} {CX+50},{G-190} Z")
    tip = (f"M{CX+226},{G-300} C{CX+244},{G-312} {CX+240},{G-348} {CX+212},{G-352} "
           f"C{CX+206},{G-330} {CX+204},{G-314} {CX+196},{G-296} Q{CX+214},{G-292} {CX+226},{G-300} Z")
    return rot(angle, CX + 60, G - 150, path(d, "url(#tailg)") + path(tip, "#FFF6EA", 5))


def legs(p):
    s = ""
    for key, side in (("legL", -1), ("legR", 1)):
        pts_ = p[key]
        s += limb(pts_, 38, SOCK)
        fx, fy = pts_[-1]
        s += ellipse(fx + side * 8, fy + 6, 44, 22, SOCK)
        s += ellipse(fx + side * 2, fy + 2, 16, 7, "#A06A48", 0)
    return s


def body():
    s = ellipse(CX, BY, 100, 96, "url(#fur)")
    s += ellipse(CX, BY - 20, 56, 50, "#FFF1DF", 0)
    # dungarees: bib, straps, legs of the pants over the lower body
    s += path(f"M{CX-98},{BY+10} Q{CX-96},{BY+96} {CX},{BY+98} Q{CX+96},{BY+96} {CX+98},{BY+10} "
              f"L{CX+56},{BY+10} L{CX+54},{BY-40} L{CX-54},{BY-40} L{CX-56},{BY+10} Z", "url(#denim)")
    s += line(f"M{CX-50},{BY-36} L{CX-78},{BY-80}", 16) + line(f"M{CX-50},{BY-36} L{CX-78},{BY-80}", 8, "#4F9FE2")
    s += line(f"M{CX+50},{BY-36} L{CX+78},{BY-80}", 16) + line(f"M{CX+50},{BY-36} L{CX+78},{BY-80}", 8, "#4F9FE2")
    s += circle(CX - 44, BY - 30, 9, "#FFD23F", 4) + circle(CX + 44, BY - 30, 9, "#FFD23F", 4)
    s += path(star_d(CX, BY - 4, 24, 11), "#FFD23F", 4)
    s += path(f"M{CX-36},{BY+34} L{CX+36},{BY+34} L{CX+32},{BY+66} Q{CX},{BY+74} {CX-32},{BY+66} Z", "#5AAAE8", 4)
    return s


def scarf():
    return path(f"M{CX-70},{BY-90} Q{CX},{BY-62} {CX+70},{BY-90} L{CX+64},{BY-66} Q{CX},{BY-40} {CX-64},{BY-66} Z",
                "#E8553D", 5)


def head(p):
    s = ""
    for side in (-1, 1):
        s += path(f"M{CX+side*42},{HY-96} L{CX+side*120},{HY-176} L{CX+side*118},{HY-46} Z", "url(#headg)")
        s += path(f"M{CX+side*62},{HY-92} L{CX+side*110},{HY-146} L{CX+side*108},{HY-70} Z", "#FFE3C4", 0)
        s += path(f"M{CX+side*100},{HY-156} L{CX+side*120},{HY-176} L{CX+side*119},{HY-136} Z", SOCK, 0)
    # head with fluffy cheeks that poke out sideways
    s += path(f"M{CX-126},{HY+10} C{CX-132},{HY-90} {CX-60},{HY-128} {CX},{HY-128} "
              f"C{CX+60},{HY-128} {CX+132},{HY-90} {CX+126},{HY+10} L{CX+150},{HY+40} "
              f"L{CX+112},{HY+60} C{CX+80},{HY+118} {CX-80},{HY+118} {CX-112},{HY+60} "
              f"L{CX-150},{HY+40} Z", "url(#headg)")
    s += path(f"M{CX-130},{HY+34} L{CX-150},{HY+40} L{CX-112},{HY+60} C{CX-80},{HY+118} {CX+80},{HY+118} "
              f"{CX+112},{HY+60} L{CX+150},{HY+40} L{CX+130},{HY+34} C{CX+100},{HY+20} {CX+60},{HY+10} {CX},{HY+24} "
              f"C{CX-60},{HY+10} {CX-100},{HY+20} {CX-130},{HY+34} Z", "#FFF6EA", 0)
    # re-stroke the lower outline over the cream
    s += line(f"M{CX-150},{HY+40} L{CX-112},{HY+60} C{CX-80},{HY+118} {CX+80},{HY+118} {CX+112},{HY+60} "
              f"L{CX+150},{HY+40}", OW)
    look = p.get("look", (0, 0))
    for side in (-1, 1):
        s += eye(CX + side * 50, HY - 12, 34, 42, p["eyes"], look)
    if p.get("brows"):
        s += line(f"M{CX-80},{HY-72} Q{CX-54},{HY-88} {CX-26},{HY-74}", 7)
        s += line(f"M{CX+26},{HY-74} Q{CX+54},{HY-88} {CX+80},{HY-72}", 7)
    s += blush(CX - 92, HY + 36, 16) + blush(CX + 92, HY + 36, 16)
    s += ellipse(CX, HY + 34, 20, 14, "#3A2418", 0) + ellipse(CX - 6, HY + 30, 7, 4, "#FFFFFF", 0)
    m = p["mouth"]
    if m == "open":
        s += mouth(CX, HY + 56, 36, 26, "open")
    else:
        s += mouth(CX, HY + 56, 30, 16, "smile")
    return s


def glove(x, y, r, extra=""):
    return circle(x, y, r + 3, GLOVE) + line(f"M{f(x-r*0.5)},{f(y+r*0.2)} Q{f(x)},{f(y+r*0.55)} {f(x+r*0.5)},{f(y+r*0.2)}", 4, "#C9D6E2")


def arm(points, style="glove"):
    s = limb(points, 32, FUR)
    hx, hy = points[-1]
    ex, ey = points[-2]
    dx, dy = hx - ex, hy - ey
    n = math.hypot(dx, dy)
    ux, uy = dx / n, dy / n
    if style == "point":
        tip = (hx + ux * 62, hy + uy * 62)
        s += limb([(hx, hy), tip], 22, GLOVE)
        s += circle(hx, hy, 32, GLOVE)
        s += line(f"M{f(hx-uy*14)},{f(hy+ux*14)} L{f(hx-uy*14+ux*10)},{f(hy+ux*14+uy*10)}", 4, "#C9D6E2")
    elif style == "open":
        for a in (-50, -18, 14, 46):
            r = math.radians(a)
            fx, fy = ux * math.cos(r) - uy * math.sin(r), ux * math.sin(r) + uy * math.cos(r)
            s += limb([(hx, hy), (hx + fx * 40, hy + fy * 40)], 15, GLOVE)
        s += circle(hx, hy, 27, GLOVE)
    else:
        s += glove(hx, hy, 26)
    return s


def motion_arcs(x, y, side):
    s = ""
    for k, r in enumerate((34, 54)):
        s += line(f"M{f(x+side*r*0.5)},{f(y-r)} Q{f(x+side*r*1.1)},{f(y)} {f(x+side*r*0.5)},{f(y+r)}", 6, "#FFFFFF",
                  ' opacity="0.9"')
    return s


def frame(name):
    p = FRAMES[name]
    upper = ""
    upper += scarf() if False else ""
    arms_behind = ""
    upper_body = body() + scarf()
    hd = head(p)
    if p.get("bow"):
        hd = rot(-10, CX, HY + 100, tr(8, 58, hd))
    a_l = arm(p["armL"])
    style_r = "point" if p.get("point") else ("open" if p.get("open_hand") else "glove")
    a_r = arm(p["armR"], style_r)
    extras = ""
    if p.get("clap"):
        hx = CX
        hy = SH + 40
        extras += motion_arcs(hx - 40, hy, -1) + motion_arcs(hx + 40, hy, 1)
        extras += path(star_d(CX - 120, SH - 20, 18, 8), "#FFD23F", 4) + path(star_d(CX + 124, SH - 40, 14, 6), "#FFD23F", 4)
    if p.get("wave"):
        hx, hy = p["armR"][-1]
        extras += motion_arcs(hx + 30, hy - 10, 1)
    if p.get("point"):
        extras += path(star_d(CX + 262, SH + 120, 16, 7), "#FFD23F", 4) + path(star_d(CX + 232, SH + 160, 10, 4), "#FFD23F", 3)
    if p.get("bow"):
        upper = upper_body + a_r + hd + a_l
    else:
        upper = upper_body + hd + a_l + a_r + extras
    tilted = rot(p["lean"], HIP[0], HIP[1], upper) if p["lean"] else upper
    whole = tail(p["tail"]) + legs(p) + tilted
    if p["lift"]:
        whole = tr(0, p["lift"], whole)
    lifted_much = p["lift"] < -30
    sh = shadow(CX, G - 6, 90 if lifted_much else 130, 16)
    return svg(W, H, sh + whole, defs())


if __name__ == "__main__":
    for name in FRAMES:
        write(f"characters/star_fox_{name}.svg", frame(name))
