"""The five room characters, five frames each, on one 440 x 480 canvas, ground at y 460."""
from common import *

W, H = 440, 480
CX, G = 220, 460
HY = 238            # head centre
BY = 378            # body centre

FRAMES = {
    "default": dict(eyes="open", mouth="smile", arms="down", lift=0),
    "blink":   dict(eyes="closed", mouth="smile", arms="down", lift=0),
    "wave":    dict(eyes="open", mouth="open_small", arms="wave", lift=0),
    "happy":   dict(eyes="happy", mouth="open", arms="up", lift=0),
    "cheer":   dict(eyes="open", mouth="open", arms="cheer", lift=-44),
}


def arm_points(side, arms):
    """side -1 = screen left, +1 = screen right. Returns shoulder..hand points."""
    sx, sy = CX + side * 60, 322
    if arms == "down" or (arms == "wave" and side < 0):
        return [(sx, sy), (sx + side * 34, sy + 30), (sx + side * 44, sy + 62)]
    if arms == "wave":
        return [(sx, sy), (sx + side * 62, sy - 16), (sx + side * 82, sy - 92)]
    if arms == "up":
        return [(sx, sy), (sx + side * 58, sy - 30), (sx + side * 76, sy - 106)]
    # cheer: arms straight up and out
    return [(sx, sy), (sx + side * 46, sy - 60), (sx + side * 70, sy - 138)]


class Char:
    name = ""
    fur = ("#FFFFFF", "#DDDDDD")
    limb_color = "#DDDDDD"
    foot_color = "#DDDDDD"
    eye_rx, eye_ry, eye_dx, eye_y = 26, 32, 38, HY - 6
    mouth_y = HY + 46

    def defs(self):
        return (lin("fur", self.fur[0], self.fur[1]) +
                rad("headg", self.fur[0], self.fur[1], "42%", "32%", "75%"))

    def tail(self, p): return ""
    def ears(self, p): return ""
    def body_deco(self, p): return ""
    def head_deco(self, p): return ""
    def muzzle(self, p): return ""
    def held(self, p, hand_pt, side): return ""

    def legs(self, p):
        s = ""
        for side in (-1, 1):
            if p["arms"] == "cheer":
                hip, foot = (CX + side * 34, G - 52), (CX + side * 70, G - 30)
            else:
                hip, foot = (CX + side * 34, G - 52), (CX + side * 40, G - 22)
            s += limb([hip, foot], 30, self.limb_color)
            s += ellipse(foot[0] + side * 6, foot[1] + 4, 34, 18, self.foot_color)
        return s

    def body(self, p):
        return ellipse(CX, BY, 82, 72, "url(#fur)")

    def head(self, p):
        return circle(CX, HY, 100, "url(#headg)")

    def face(self, p):
        s = ""
        for side in (-1, 1):
            state = p["eyes"]
            s += eye(CX + side * self.eye_dx, self.eye_y, self.eye_rx, self.eye_ry, state,
                     lid=self.fur[0])
        s += blush(CX - 66, HY + 34, 14) + blush(CX + 66, HY + 34, 14)
        s += self.muzzle(p)
        m = p["mouth"]
        if m == "open_small":
            s += mouth(CX, self.mouth_y, 18, 14, "open")
        elif m == "open":
            s += mouth(CX, self.mouth_y, 28, 22, "open")
        else:
            s += mouth(CX, self.mouth_y, 22, 14, "smile")
        return s

    def arm(self, p, side):
        pts_ = arm_points(side, p["arms"])
        s = limb(pts_, 26, self.limb_color)
        s += self.held(p, pts_[-1], side)
        s += hand(pts_[-1][0], pts_[-1][1], 19, self.limb_color)
        return s

    def frame(self, fname):
        p = dict(FRAMES[fname])
        p["frame"] = fname
        lifted = (self.tail(p) + self.legs(p) + self.body(p) + self.body_deco(p) +
                  self.ears(p) + self.head(p) + self.face(p) + self.head_deco(p) +
                  self.arm(p, -1) + self.arm(p, 1))
        sh = shadow(CX, G - 6, 70 if p["lift"] else 96, 13)
        body = sh + (tr(0, p["lift"], lifted) if p["lift"] else lifted)
        return svg(W, H, body, self.defs())


class ChefMouse(Char):
    name = "mouse"
    fur = ("#D9D2E9", "#AFA4C8")
    limb_color = "#C3B9D9"
    foot_color = "#F3A6B6"
    mouth_y = HY + 52

    def tail(self, p):
        return line(f"M{CX+60},{G-50} C{CX+150},{G-40} {CX+170},{G-140} {CX+120},{G-160}", 22) + \
               line(f"M{CX+60},{G-50} C{CX+150},{G-40} {CX+170},{G-140} {CX+120},{G-160}", 10, "#F3A6B6")

    def ears(self, p):
        s = ""
        for side in (-1, 1):
            s += circle(CX + side * 88, HY - 62, 50, "url(#headg)")
            s += circle(CX + side * 88, HY - 60, 32, "#F7B6C4", 0)
        return s

    def muzzle(self, p):
        s = ellipse(CX, HY + 44, 52, 36, "#F4F0FA", 0)
        s += ellipse(CX, HY + 22, 13, 10, "#F27C93", 5)
        for side in (-1, 1):
            s += line(f"M{CX+side*40},{HY+30} L{CX+side*84},{HY+20}", 4)
            s += line(f"M{CX+side*40},{HY+40} L{CX+side*86},{HY+44}", 4)
        return s

    def body_deco(self, p):
        # white apron and red neckerchief
        s = path(f"M{CX-52},{BY-32} L{CX+52},{BY-32} Q{CX+62},{BY+50} {CX},{BY+66} "
                 f"Q{CX-62},{BY+50} {CX-52},{BY-32} Z", "#FFFFFF", 5)
        s += ellipse(CX, BY + 18, 22, 14, "#F4E4C8", 4)
        s += path(f"M{CX-58},{BY-62} L{CX+58},{BY-62} L{CX},{BY-18} Z", "#E8553D", 5)
        return s

    def head_deco(self, p):
        # puffy chef hat, tilted a little
        hat = (path(f"M{CX-52},{HY-86} L{CX-48},{HY-118} L{CX+48},{HY-118} L{CX+52},{HY-86} "
                    f"Q{CX},{HY-74} {CX-52},{HY-86} Z", "#FFFFFF", 5)
               + path(f"M{CX-50},{HY-114} C{CX-96},{HY-120} {CX-84},{HY-178} {CX-40},{HY-166} "
                      f"C{CX-30},{HY-204} {CX+30},{HY-204} {CX+40},{HY-166} "
                      f"C{CX+84},{HY-178} {CX+96},{HY-120} {CX+50},{HY-114} Z", "#FFFFFF", 5)
               + line(f"M{CX-20},{HY-134} Q{CX-14},{HY-150} {CX-22},{HY-162}", 4, "#C9C9D6")
               + line(f"M{CX+22},{HY-134} Q{CX+16},{HY-150} {CX+24},{HY-162}", 4, "#C9C9D6"))
        return rot(8, CX, HY - 100, hat)

    def held(self, p, h, side):
        if side < 0 and p["arms"] in ("down", "wave"):
            # a wooden spoon
            return rot(-28, h[0], h[1], path(f"M{f(h[0]-5)},{f(h[1]+10)} L{f(h[0]-5)},{f(h[1]-58)} "
                                              f"L{f(h[0]+5)},{f(h[1]-58)} L{f(h[0]+5)},{f(h[1]+10)} Z",
                                              "#D99A55", 4) +
                       ellipse(h[0], h[1] - 74, 15, 22, "#E5AC67", 4))
        return ""


class Cat(Char):
    name = "cat"
    fur = ("#C7AEF2", "#9A78D8")
    limb_color = "#B396E8"
    foot_color = "#B396E8"

    def tail(self, p):
        d = f"M{CX+58},{G-60} C{CX+150},{G-60} {CX+120},{G-170} {CX+170},{G-210}"
        c = [(CX + 58, G - 60), (CX + 150, G - 60), (CX + 120, G - 170), (CX + 170, G - 210)]
        return line(d, 38) + line(d, 26, "#B396E8") + band(c, 0.55, 26, 8, "#8A66C8") + \
            band(c, 0.75, 26, 8, "#8A66C8") + band(c, 0.92, 26, 8, "#8A66C8")

    def ears(self, p):
        s = ""
        for side in (-1, 1):
            s += path(f"M{CX+side*40},{HY-88} L{CX+side*92},{HY-150} L{CX+side*94},{HY-50} Z", "url(#headg)")
            s += path(f"M{CX+side*54},{HY-84} L{CX+side*84},{HY-124} L{CX+side*84},{HY-66} Z", "#F7B6D2", 0)
        return s

    def head(self, p):
        return ellipse(CX, HY, 106, 96, "url(#headg)")

    def muzzle(self, p):
        s = ellipse(CX - 20, HY + 42, 28, 22, "#F6EEFF", 0) + ellipse(CX + 20, HY + 42, 28, 22, "#F6EEFF", 0)
        s += path(f"M{CX-12},{HY+24} L{CX+12},{HY+24} L{CX},{HY+36} Z", "#F27C93", 4)
        for side in (-1, 1):
            s += line(f"M{CX+side*46},{HY+34} L{CX+side*96},{HY+24}", 4)
            s += line(f"M{CX+side*46},{HY+44} L{CX+side*98},{HY+50}", 4)
        # forehead stripes
        s += line(f"M{CX},{HY-92} L{CX},{HY-66}", 6, "#8A66C8")
        s += line(f"M{CX-24},{HY-88} L{CX-18},{HY-68}", 6, "#8A66C8")
        s += line(f"M{CX+24},{HY-88} L{CX+18},{HY-68}", 6, "#8A66C8")
        return s

    def body_deco(self, p):
        s = ellipse(CX, BY + 14, 50, 48, "#EEE4FF", 0)
        # pink bow tie with a gold bell
        s += path(f"M{CX},{BY-60} L{CX-42},{BY-80} L{CX-42},{BY-40} Z", "#FF7BAC", 5)
        s += path(f"M{CX},{BY-60} L{CX+42},{BY-80} L{CX+42},{BY-40} Z", "#FF7BAC", 5)
        s += circle(CX, BY - 58, 12, "#FFD23F", 5)
        return s


class Owl(Char):
    name = "owl"
    fur = ("#C98D5F", "#9A6440")
    limb_color = "#A8704A"
    foot_color = "#F59A3B"
    eye_rx, eye_ry, eye_dx, eye_y = 30, 34, 44, HY - 4
    mouth_y = HY + 58

    def legs(self, p):
        s = ""
        for side in (-1, 1):
            fx = CX + side * (58 if p["arms"] == "cheer" else 36)
            fy = G - (26 if p["arms"] == "cheer" else 16)
            for k in (-1, 0, 1):
                s += ellipse(fx + k * 16, fy, 10, 18, "#F59A3B", 5)
        return s

    def body(self, p):
        return ellipse(CX, BY - 4, 88, 80, "url(#fur)")

    def body_deco(self, p):
        s = ellipse(CX, BY + 6, 58, 56, "#F6E2BF", 0)
        for r, y in ((0, BY - 18), (0, BY + 10), (0, BY + 38)):
            for k in (-1, 0, 1):
                s += line(f"M{CX+k*24-9},{y} Q{CX+k*24},{y+10} {CX+k*24+9},{y}", 4, "#C98D5F")
        return s

    def ears(self, p):
        s = ""
        for side in (-1, 1):
            s += path(f"M{CX+side*44},{HY-84} L{CX+side*92},{HY-134} L{CX+side*96},{HY-54} Z", "url(#headg)")
        return s

    def muzzle(self, p):
        # heart-shaped face disc behind the eyes
        return ""

    def face(self, p):
        s = ellipse(CX - 42, HY - 2, 54, 58, "#F6E2BF", 0) + ellipse(CX + 42, HY - 2, 54, 58, "#F6E2BF", 0)
        s += Char.face(self, p)
        # beak over the mouth
        s += path(f"M{CX-16},{HY+30} L{CX+16},{HY+30} L{CX},{HY+54} Z", "#F59A3B", 5)
        # round glasses
        for side in (-1, 1):
            s += circle(CX + side * 44, HY - 4, 42, "none", 7, extra=' fill-opacity="0"')
            s += ellipse(CX + side * 56, HY - 26, 10, 6, "#FFFFFF", 0, extra=' opacity="0.7"')
        s += line(f"M{CX-4},{HY-10} Q{CX},{HY-20} {CX+4},{HY-10}", 7)
        s += line(f"M{CX-86},{HY-12} L{CX-100},{HY-18}", 7) + line(f"M{CX+86},{HY-12} L{CX+100},{HY-18}", 7)
        return s

    def head(self, p):
        return ellipse(CX, HY, 108, 98, "url(#headg)")

    def head_deco(self, p):
        # a little graduation cap
        s = path(f"M{CX-70},{HY-104} L{CX},{HY-134} L{CX+70},{HY-104} L{CX},{HY-76} Z", "#4F5FB8", 5)
        s += path(f"M{CX-38},{HY-94} L{CX-36},{HY-76} Q{CX},{HY-62} {CX+36},{HY-76} L{CX+38},{HY-94}", "#3E4C9E", 5)
        s += line(f"M{CX},{HY-106} Q{CX+56},{HY-104} {CX+58},{HY-70}", 5, "#FFD23F")
        s += circle(CX + 58, HY - 66, 8, "#FFD23F", 4)
        return s

    def arm(self, p, side):
        pts_ = arm_points(side, p["arms"])
        if p["arms"] in ("up", "cheer"):
            sx, sy = CX + side * 70, 330
            pts_ = [(sx, sy), (sx + side * 70, sy - 30), (sx + side * 96, sy - 100)]
        s = limb(pts_, 34, self.limb_color)
        hx, hy = pts_[-1]
        ex, ey = pts_[-2]
        # feather tip along the last segment
        dx, dy = hx - ex, hy - ey
        n = (dx * dx + dy * dy) ** 0.5
        ux, uy = dx / n, dy / n
        tip = (hx + ux * 26, hy + uy * 26)
        s += path(f"M{f(hx-uy*20)},{f(hy+ux*20)} L{f(tip[0])},{f(tip[1])} L{f(hx+uy*20)},{f(hy-ux*20)} Z",
                  self.limb_color, 5)
        s += line(f"M{f(hx-ux*16)},{f(hy-uy*16)} L{f(hx+ux*10)},{f(hy+uy*10)}", 4, "#7D5236")
        if side < 0 and p["arms"] in ("down", "wave"):
            # a red book tucked under the wing
            s += rot(-14, hx, hy, path(f"M{f(hx-30)},{f(hy-34)} L{f(hx+26)},{f(hy-34)} L{f(hx+26)},{f(hy+30)} "
                                         f"L{f(hx-30)},{f(hy+30)} Z", "#E8553D", 5) +
                     line(f"M{f(hx-18)},{f(hy-34)} L{f(hx-18)},{f(hy+30)}", 5) +
                     path(f"M{f(hx-10)},{f(hy-20)} L{f(hx+16)},{f(hy-20)} L{f(hx+16)},{f(hy-8)} L{f(hx-10)},{f(hy-8)} Z",
                          "#FFD23F", 0))
        return s


class SleepyBear(Char):
    name = "bear"
    fur = ("#E4A66B", "#B9773F")
    limb_color = "#8FCDF2"
    foot_color = "#CF8B50"

    def frame(self, fname):
        return Char.frame(self, fname)

    def ears(self, p):
        s = ""
        for side in (-1, 1):
            s += circle(CX + side * 78, HY - 74, 34, "url(#headg)")
            s += circle(CX + side * 78, HY - 72, 18, "#F4CFA0", 0)
        return s

    def face(self, p):
        q = dict(p)
        if q["frame"] == "default":
            q["eyes"] = "sleepy"
        return Char.face(self, q)

    def muzzle(self, p):
        s = ellipse(CX, HY + 46, 48, 36, "#F7DDB6", 0)
        s += ellipse(CX, HY + 26, 17, 12, "#4A2C1A", 0)
        s += ellipse(CX - 5, HY + 22, 6, 3, "#FFFFFF", 0)
        return s

    def body(self, p):
        return ellipse(CX, BY, 86, 74, "url(#pj)")

    def defs(self):
        return Char.defs(self) + lin("pj", "#A9DCF7", "#6FB8E8") + lin("cap", "#8F9BF0", "#6674D6")

    def body_deco(self, p):
        s = ""
        for x, y in ((-40, -30), (10, -44), (44, -4), (-20, 10), (26, 36), (-52, 30), (0, 52)):
            s += circle(CX + x, BY + y, 7, "#FFFFFF", 0, extra=' opacity="0.85"')
        for y in (-28, 4, 36):
            s += circle(CX, BY + y, 6, "#FFD23F", 4)
        return s

    def limb_hand(self):
        return self.fur[1]

    def arm(self, p, side):
        pts_ = arm_points(side, p["arms"])
        s = limb(pts_, 28, self.limb_color)
        s += hand(pts_[-1][0], pts_[-1][1], 19, "#D99A5E")
        return s

    def head_deco(self, p):
        # floppy nightcap drooping to the right with a pom-pom
        s = path(f"M{CX-92},{HY-52} C{CX-70},{HY-170} {CX+40},{HY-180} {CX+120},{HY-120} "
                 f"C{CX+150},{HY-98} {CX+160},{HY-60} {CX+150},{HY-30} "
                 f"C{CX+120},{HY-70} {CX+90},{HY-96} {CX+72},{HY-74} Z", "url(#cap)")
        s += circle(CX + 152, HY - 24, 22, "#FFFFFF")
        s += path(f"M{CX-96},{HY-44} C{CX-60},{HY-96} {CX+50},{HY-104} {CX+88},{HY-64} "
                  f"L{CX+80},{HY-44} C{CX+40},{HY-78} {CX-56},{HY-74} {CX-86},{HY-26} Z", "#FFFFFF")
        s += circle(CX - 10, HY - 128, 6, "#FFD23F", 0) + circle(CX + 60, HY - 132, 5, "#FFD23F", 0)
        return s

    def legs(self, p):
        s = ""
        for side in (-1, 1):
            if p["arms"] == "cheer":
                hip, foot = (CX + side * 34, G - 52), (CX + side * 70, G - 30)
            else:
                hip, foot = (CX + side * 34, G - 52), (CX + side * 40, G - 22)
            s += limb([hip, foot], 32, self.limb_color)
            s += ellipse(foot[0] + side * 6, foot[1] + 4, 36, 19, "#D99A5E")
        return s


class Raccoon(Char):
    name = "raccoon"
    fur = ("#B9BFC8", "#8C939E")
    limb_color = "#6E6878"
    foot_color = "#6E6878"

    def tail(self, p):
        d = f"M{CX+50},{G-56} C{CX+140},{G-50} {CX+170},{G-120} {CX+160},{G-200}"
        s = line(d, 58) + line(d, 46, "#AEB4BE")
        for t in (0.35, 0.6, 0.85):
            # dark rings across the tail, placed along the curve
            x0, y0 = CX + 50, G - 56
            pts_ = [(CX + 50, G - 56), (CX + 140, G - 50), (CX + 170, G - 120), (CX + 160, G - 200)]
            bx = sum(c * pt[0] for c, pt in zip(bez(t), pts_))
            by = sum(c * pt[1] for c, pt in zip(bez(t), pts_))
            s += band(pts_, t, 46, 16, "#5E5866")
        s += band(pts_, 0.97, 44, 22, "#5E5866")
        return s

    def ears(self, p):
        s = ""
        for side in (-1, 1):
            s += path(f"M{CX+side*36},{HY-88} Q{CX+side*96},{HY-150} {CX+side*98},{HY-56} Z", "url(#headg)")
            s += path(f"M{CX+side*52},{HY-84} Q{CX+side*88},{HY-124} {CX+side*88},{HY-68} Z", "#5E5866", 0)
        return s

    def head(self, p):
        return path(f"M{CX-112},{HY+10} Q{CX-100},{HY-96} {CX},{HY-98} Q{CX+100},{HY-96} {CX+112},{HY+10} "
                    f"Q{CX+104},{HY+96} {CX},{HY+96} Q{CX-104},{HY+96} {CX-112},{HY+10} Z", "url(#headg)")

    def face(self, p):
        # white brows and cheeks, then the dark mask behind the eyes
        s = path(f"M{CX-100},{HY+14} Q{CX-60},{HY-58} {CX-6},{HY-34} L{CX+6},{HY-34} "
                 f"Q{CX+60},{HY-58} {CX+100},{HY+14} Q{CX+60},{HY+96} {CX},{HY+92} "
                 f"Q{CX-60},{HY+96} {CX-100},{HY+14} Z", "#F4F2F6", 0)
        s += path(f"M{CX-98},{HY-2} Q{CX-62},{HY-50} {CX-10},{HY-20} Q{CX},{HY-8} {CX+10},{HY-20} "
                  f"Q{CX+62},{HY-50} {CX+98},{HY-2} Q{CX+70},{HY+42} {CX+30},{HY+26} "
                  f"Q{CX},{HY+18} {CX-30},{HY+26} Q{CX-70},{HY+42} {CX-98},{HY-2} Z", "#5E5866", 0)
        s += Char.face(self, p)
        return s

    def muzzle(self, p):
        return ellipse(CX, HY + 28, 15, 11, "#3A2418", 0) + ellipse(CX - 5, HY + 24, 5, 3, "#FFFFFF", 0)

    def body_deco(self, p):
        s = ellipse(CX, BY + 14, 52, 48, "#E2E4EA", 0)
        # teal neckerchief
        s += path(f"M{CX-62},{BY-60} Q{CX},{BY-44} {CX+62},{BY-60} L{CX+10},{BY-10} Q{CX},{BY-2} {CX-10},{BY-10} Z",
                  "#2FB8A6", 5)
        s += circle(CX - 20, BY - 44, 5, "#FFFFFF", 0) + circle(CX + 16, BY - 36, 5, "#FFFFFF", 0)
        return s

    def held(self, p, h, side):
        if side > 0:
            return ""
        hx, hy = h
        ang = {"down": 6, "wave": 6, "up": 20, "cheer": 30}[p["arms"]]
        broom = (path(f"M{f(hx-5)},{f(hy-150)} L{f(hx+5)},{f(hy-150)} L{f(hx+5)},{f(hy+24)} L{f(hx-5)},{f(hy+24)} Z",
                      "#C98A4B", 4) +
                 path(f"M{f(hx-15)},{f(hy+22)} L{f(hx+15)},{f(hy+22)} L{f(hx+34)},{f(hy+72)} "
                      f"Q{f(hx)},{f(hy+80)} {f(hx-34)},{f(hy+72)} Z", "#F7C948", 5) +
                 path(f"M{f(hx-16)},{f(hy+20)} L{f(hx+16)},{f(hy+20)} L{f(hx+18)},{f(hy+32)} L{f(hx-18)},{f(hy+32)} Z",
                      "#E8553D", 4) +
                 line(f"M{f(hx-10)},{f(hy+40)} L{f(hx-18)},{f(hy+70)}", 3, "#C9962A") +
                 line(f"M{f(hx)},{f(hy+40)} L{f(hx)},{f(hy+74)}", 3, "#C9962A") +
                 line(f"M{f(hx+10)},{f(hy+40)} L{f(hx+18)},{f(hy+70)}", 3, "#C9962A"))
        if p["arms"] in ("up", "cheer"):
            # hold it above the head, bristles up
            broom = rot(180, hx, hy, broom)
        return rot(ang, hx, hy, broom)


def band(c, t, length, width, color):
    """A stripe straight across a cubic-curve tail at parameter t."""
    u = 1 - t
    bx = sum(k * p[0] for k, p in zip(bez(t), c))
    by = sum(k * p[1] for k, p in zip(bez(t), c))
    dx = 3 * u * u * (c[1][0] - c[0][0]) + 6 * u * t * (c[2][0] - c[1][0]) + 3 * t * t * (c[3][0] - c[2][0])
    dy = 3 * u * u * (c[1][1] - c[0][1]) + 6 * u * t * (c[2][1] - c[1][1]) + 3 * t * t * (c[3][1] - c[2][1])
    n = (dx * dx + dy * dy) ** 0.5
    nx, ny = -dy / n * length / 2, dx / n * length / 2
    return (f'<path d="M{f(bx-nx)},{f(by-ny)} L{f(bx+nx)},{f(by+ny)}" fill="none" stroke="{color}" '
            f'stroke-width="{width}"/>')


def bez(t):
    u = 1 - t
    return (u * u * u, 3 * u * u * t, 3 * u * t * t, t * t * t)


ALL = [ChefMouse(), Cat(), Owl(), SleepyBear(), Raccoon()]
ROOMS = ["kitchen_mouse", "living_cat", "cabinet_owl", "bedroom_bear", "loft_raccoon"]

if __name__ == "__main__":
    for ch, base in zip(ALL, ROOMS):
        for fr in FRAMES:
            write(f"characters/{base}_{fr}.svg", ch.frame(fr))
