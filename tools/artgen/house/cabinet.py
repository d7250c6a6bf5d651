from svgkit import *
from toys import *

BOOK_COLS = ('#E8553D', '#6EC6F0', '#FFD23F', '#7CC96B', '#A77FE0', '#F59A3B')

def books(p):
    p.shadow(200, 382, 160)
    p.rect(70, 36, 260, 346, p.g('#C9803F'), rx=14)
    p.rect(88, 54, 224, 310, p.g('#8C5A30', 0.05, 0.1), rx=8, sw=5)
    for y in (148, 252):
        p.rect(80, y, 240, 16, p.g('#E8A15A'), rx=6, sw=5)
    p.rect(62, 28, 276, 24, p.g('#E8A15A'), rx=10)
    rows = (148, 252, 364)
    if p.dirty:
        book(p, 110, 148, 24, 78, '#E8553D', -28)
        book_flat(p, 250, 148, 80, 22, '#6EC6F0')
        book(p, 290, 252, 24, 82, '#7CC96B', 24)
        book(p, 112, 364, 24, 80, '#FFD23F', -12)
        # the rest lies on the floor
        book_flat(p, 70, 390, 84, 22, '#A77FE0', -6)
        book_flat(p, 72, 368, 74, 20, '#F59A3B', 8)
        book_open(p, 210, 392, 1.0, 4)
        book(p, 320, 392, 24, 76, '#E8553D', 72)
        book_flat(p, 350, 356, 60, 18, '#6EC6F0', -30)
        p.cobweb(88, 54, 56, 'tl', 2)
        p.cobweb(312, 158, 50, 'tr', 2)
        p.spider(270, 220, 164, 0.8)
        p.dust(200, 136, 70, 2, 8, 4)
        p.dust(200, 240, 70, 3, 8, 4)
        p.dust(200, 20, 110, 4, 8, 4)
    else:
        for r, y in enumerate(rows):
            x = 104
            i = r * 2
            while x < 292:
                w = 22 + (i * 7) % 10
                h = 72 + (i * 13) % 18
                book(p, x + w / 2, y, w, h, BOOK_COLS[i % 6])
                x += w + 2
                i += 1
        p.shine(200, 44, 90, 6)
        p.sparkle(346, 70, 24)
        p.sparkle(54, 200, 16)
        p.sparkle(300, 20, 14)

def frame(p, cx, cy, w, h, tilt, kind, frame_col):
    p.group('rotate(%s %s %s)' % (f(tilt), f(cx), f(cy)))
    top = cy - h / 2
    p.stroke_path('M%s,%s L%s,%s L%s,%s' % (f(cx - w * 0.3), f(top + 8), f(cx), f(top - 26), f(cx + w * 0.3), f(top + 8)), '#8C6A48', sw=4)
    p.rect(cx - w / 2, cy - h / 2, w, h, p.g(frame_col), rx=12)
    ix, iy, iw, ih = cx - w / 2 + 16, cy - h / 2 + 16, w - 32, h - 32
    p.rect(ix, iy, iw, ih, p.g('#BDE7FA', 0.3, 0.0), rx=6, sw=4)
    if kind == 'hills':
        p.path('M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s L%s,%s L%s,%s Z' % (
            f(ix), f(iy + ih * 0.7), f(ix + iw * 0.3), f(iy + ih * 0.4), f(ix + iw * 0.55), f(iy + ih * 0.65),
            f(ix + iw * 0.8), f(iy + ih * 0.45), f(ix + iw), f(iy + ih * 0.6), f(ix + iw), f(iy + ih), f(ix), f(iy + ih)),
            p.col('#7CC96B'), sw=0)
        p.circle(ix + iw * 0.75, iy + ih * 0.28, iw * 0.12, p.col('#FFD23F'), sw=3)
    elif kind == 'flower':
        p.stroke_path('M%s,%s L%s,%s' % (f(cx), f(iy + ih), f(cx), f(cy)), '#5FA84F', sw=5)
        for a in range(0, 360, 60):
            p.circle(cx + 13 * math.cos(math.radians(a)), cy - 6 + 13 * math.sin(math.radians(a)), 10, p.col('#E8553D'), sw=3)
        p.circle(cx, cy - 6, 9, p.col('#FFD23F'), sw=3)
    else:  # heart
        s = iw * 0.32
        p.path('M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z' % (
            f(cx), f(cy + s), f(cx - 2 * s), f(cy - s * 0.2), f(cx - s * 0.9), f(cy - s * 1.6), f(cx), f(cy - s * 0.6),
            f(cx + s * 0.9), f(cy - s * 1.6), f(cx + 2 * s), f(cy - s * 0.2), f(cx), f(cy + s)), p.col('#E8553D'), sw=4)
    if p.dirty:
        p.stain(ix + iw * 0.3, iy + ih * 0.4, iw * 0.2, int(cx), '#6F6A60', 0.55)
        p.dust(cx, cy, w * 0.4, int(cy), 7, 3.5)
    else:
        p.streak(ix + iw * 0.35, iy + ih * 0.35, iw * 0.5, 9, 0.55)
    p.end()

def pictures(p):
    nails = ((200, 54), (86, 196), (316, 206))
    if p.dirty:
        for x, y in nails:
            p.circle(x, y, 6, '#9AA0A6', sw=3)
        frame(p, 196, 150, 190, 150, 14, 'hills', '#F59A3B')
        frame(p, 92, 300, 110, 130, -26, 'flower', '#A77FE0')
        frame(p, 316, 318, 110, 110, 34, 'heart', '#6EC6F0')
        p.cobweb(16, 16, 70, 'tl', 3)
        p.cobweb(384, 16, 60, 'tr', 2)
        p.spider(352, 96, 20, 0.8)
        p.stain(220, 260, 20, 8, '#8C6A48', 0.4)
    else:
        frame(p, 200, 150, 190, 150, 0, 'hills', '#F59A3B')
        frame(p, 86, 300, 110, 130, 0, 'flower', '#A77FE0')
        frame(p, 316, 310, 110, 110, 0, 'heart', '#6EC6F0')
        p.sparkle(330, 60, 24)
        p.sparkle(196, 300, 18)
        p.sparkle(40, 180, 14)

def paper(p, x, y, w, h, tilt, crumple=False):
    if crumple:
        p.path(p.blob_d(x, y, w, int(x * 3 + y), n=8, jit=0.22), p.col('#F4F1E8'), sw=4)
        p.stroke_path('M%s,%s l%s,%s l%s,%s' % (f(x - w * 0.5), f(y - w * 0.1), f(w * 0.4), f(w * 0.3), f(w * 0.4), f(-w * 0.5)), '#B9B3A6', sw=3)
        return
    p.group('rotate(%s %s %s)' % (f(tilt), f(x), f(y)))
    p.rect(x - w / 2, y - h / 2, w, h, p.col('#FFFFFF'), rx=3, sw=4)
    for k in range(3):
        p.line(x - w / 2 + 8, y - h / 2 + 10 + k * 9, x + w / 2 - 10, y - h / 2 + 10 + k * 9, '#B9D3EE', sw=3)
    p.end()

def pencil(p, x, y, length, tilt, color):
    p.group('rotate(%s %s %s)' % (f(tilt), f(x), f(y)))
    p.rect(x - 5, y - length, 10, length, p.col(color), rx=2, sw=3)
    p.path('M%s,%s L%s,%s L%s,%s Z' % (f(x - 5), f(y - length), f(x), f(y - length - 12), f(x + 5), f(y - length)), p.col('#F5D6A8'), sw=3)
    p.end()

def lamp(p, x, y, tilt=0):
    p.group('rotate(%s %s %s)' % (f(tilt), f(x), f(y)))
    p.ellipse(x, y - 6, 30, 8, p.g('#6EC6F0'), sw=5)
    p.stroke_path('M%s,%s L%s,%s L%s,%s' % (f(x), f(y - 10), f(x - 14), f(y - 66), f(x + 14), f(y - 104)), OL, sw=12)
    p.stroke_path('M%s,%s L%s,%s L%s,%s' % (f(x), f(y - 10), f(x - 14), f(y - 66), f(x + 14), f(y - 104)), p.col('#6EC6F0'), sw=5)
    p.path('M%s,%s L%s,%s Q%s,%s %s,%s L%s,%s Z' % (f(x + 4), f(y - 120), f(x + 34), f(y - 120), f(x + 70), f(y - 96),
           f(x + 60), f(y - 72), f(x + 4), f(y - 100)), p.g('#6EC6F0'), sw=5)
    p.end()

def desk(p):
    p.shadow(200, 382, 180)
    p.rect(34, 168, 332, 28, p.g('#D98C4A'), rx=10)
    p.rect(44, 196, 24, 184, p.g('#B8733A'), rx=8)
    p.rect(232, 196, 124, 184, p.g('#C9803F'), rx=12)
    for y in (212, 266, 320):
        p.rect(246, y, 96, 44, p.g('#E8A15A'), rx=8, sw=5)
        p.rect(282, y + 18, 24, 8, '#FFD23F', rx=4, sw=3)
    # globe on the right
    if p.dirty:
        lamp(p, 100, 168, 62)
        paper(p, 170, 160, 60, 40, -14)
        paper(p, 230, 154, 60, 40, 18)
        paper(p, 128, 372, 62, 40, 8)
        paper(p, 96, 340, 20, 0, 0, True)
        paper(p, 200, 372, 20, 0, 0, True)
        paper(p, 180, 136, 16, 0, 0, True)
        pencil(p, 280, 164, 50, 80, '#E8553D')
        pencil(p, 320, 382, 50, -70, '#6EC6F0')
        pencil(p, 178, 386, 46, 96, '#7CC96B')
        p.rect(300, 136, 34, 30, p.g('#A77FE0'), rx=6, sw=5, extra='transform="rotate(90 317 166)"')
        p.stain(300, 176, 18, 4, '#3B3A6E', 0.7, sy=0.5)
        p.stain(330, 250, 14, 6, '#3B3A6E', 0.55)
        p.stain(150, 182, 16, 8, '#8C6A48', 0.6, sy=0.5)
        p.dust(140, 300, 60, 5, 8, 4)
    else:
        lamp(p, 84, 168)
        # a neat paper stack and a pencil cup
        for k in range(3):
            p.rect(150, 156 - k * 6, 70, 10, p.col('#FFFFFF'), rx=3, sw=4)
        p.rect(264, 120, 36, 48, p.g('#A77FE0'), rx=6, sw=5)
        pencil(p, 274, 122, 30, -10, '#E8553D')
        pencil(p, 284, 122, 36, 0, '#7CC96B')
        pencil(p, 292, 122, 30, 12, '#FFD23F')
        p.circle(336, 122, 26, p.g('#6EC6F0'), sw=5)
        p.path('M322,106 q12,8 8,20 q12,6 16,-4 q4,12 -8,18', p.col('#7CC96B'), sw=3)
        p.rect(330, 148, 12, 12, '#8C5A30', rx=3, sw=4)
        p.rect(318, 158, 36, 10, '#8C5A30', rx=4, sw=4)
        p.shine(110, 176, 50, 5)
        p.sparkle(200, 96, 22)
        p.sparkle(370, 70, 16)
        p.sparkle(150, 300, 14)

def bin_(p, lid_on):
    p.path('M120,140 L280,140 L262,380 L138,380 Z', p.g('#7CC96B'))
    for x in (156, 200, 244):
        p.line(x, 168, x - (x - 200) * 0.12, 352, darken(p.col('#7CC96B'), 0.2), sw=5)
    if lid_on:
        p.rect(104, 118, 192, 28, p.g('#5FA84F'), rx=12)
        p.rect(176, 100, 48, 22, p.g('#5FA84F'), rx=8, sw=5)

def peel(p, x, y, tilt=0):
    p.group('translate(%s,%s) rotate(%s)' % (f(x), f(y), f(tilt)))
    p.path('M0,0 q-30,-10 -34,-26 q20,2 28,12 q-4,-26 8,-36 q12,12 4,36 q14,-10 30,-10 q-8,18 -36,24 Z', p.col('#FFD23F'), sw=5)
    p.end()

def can(p, x, y, tilt=0):
    p.group('translate(%s,%s) rotate(%s)' % (f(x), f(y), f(tilt)))
    p.rect(-16, -44, 32, 44, p.g('#E8553D'), rx=6, sw=5)
    p.rect(-16, -30, 32, 12, '#FFFFFF', rx=0, sw=0, op=0.7)
    p.end()

def apple_core(p, x, y):
    p.path('M%s,%s q-14,-6 -6,-22 q-8,-14 6,-24 l0,-8 l4,0 l0,8 q14,10 6,24 q8,16 -6,22 Z' % (f(x), f(y)), p.col('#FFF4D6'), sw=5)
    p.ellipse(x - 8, y - 24, 4, 12, p.col('#E8553D'), sw=0)

def fishbone(p, x, y, tilt=0):
    p.group('translate(%s,%s) rotate(%s)' % (f(x), f(y), f(tilt)))
    p.line(-30, 0, 26, 0, '#F4F1E8', sw=10)
    p.line(-30, 0, 26, 0, OL, sw=3)
    for k in range(-18, 20, 10):
        p.stroke_path('M%d,-12 L%d,12' % (k, k), OL, sw=3)
    p.path('M26,0 L42,-12 L42,12 Z', '#F4F1E8', sw=4)
    p.circle(-34, 0, 8, '#F4F1E8', sw=4)
    p.end()

def trash(p):
    p.shadow(200, 382, 170)
    if p.dirty:
        bin_(p, False)
        # lid fallen off beside the bin
        p.group('rotate(-14 330 350)')
        p.rect(250, 340, 150, 26, p.g('#5FA84F'), rx=12)
        p.rect(304, 326, 40, 18, p.g('#5FA84F'), rx=7, sw=5)
        p.end()
        paper(p, 180, 130, 20, 0, 0, True)
        paper(p, 226, 140, 18, 0, 0, True)
        peel(p, 206, 130, 10)
        paper(p, 110, 372, 22, 0, 0, True)
        paper(p, 300, 360, 20, 0, 0, True)
        peel(p, 100, 300, -8)
        can(p, 250, 378, 80)
        apple_core(p, 160, 388)
        fishbone(p, 62, 372, -10)
        p.stain(200, 386, 40, 6, '#6E4B22', 0.45, sy=0.2)
        p.stain(190, 260, 18, 9, '#6E4B22', 0.5)
        p.stink(140, 90, 50)
        p.stink(260, 84, 54)
        p.fly(200, 56)
        p.fly(320, 110, 0.8)
        p.fly_trail(230, 60, 60)
    else:
        bin_(p, True)
        p.shine(150, 200, 16, 60, 0.6)
        p.sparkle(316, 90, 26)
        p.sparkle(84, 160, 18)
        p.sparkle(300, 300, 14)

TILES = {'books': books, 'pictures': pictures, 'cabinet_table': desk, 'trash': trash}
