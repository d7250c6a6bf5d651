from svgkit import *

WOOD = '#C9803F'

def chest(p, x, y, w=220, h=120):
    p.rect(x - w / 2, y - h, w, h, p.g('#B8733A'), rx=12)
    p.path('M%s,%s L%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (
        f(x - w / 2 - 6), f(y - h + 10), f(x - w / 2 - 6), f(y - h - 20), f(x - w / 2), f(y - h - 56), f(x), f(y - h - 60),
        f(x + w / 2), f(y - h - 56), f(x + w / 2 + 6), f(y - h + 10)), p.g('#D98C4A'))
    for k in (-0.32, 0.32):
        p.rect(x + k * w - 10, y - h - 56, 20, h + 56, p.g('#FFD23F', 0.2, 0.2), rx=4, sw=4)
    p.rect(x - 18, y - h - 6, 36, 34, p.g('#FFD23F'), rx=6, sw=5)
    p.circle(x, y - h + 10, 5, OL, sw=0)

def cleaning(p):
    p.shadow(200, 382, 170)
    # roof beams meeting in a corner of the loft
    p.rect(20, 20, 360, 34, p.g(WOOD), rx=8)
    p.rect(24, 40, 34, 342, p.g(WOOD), rx=8)
    p.rect(342, 40, 34, 342, p.g(WOOD), rx=8)
    p.path('M58,180 L190,54 L226,54 L58,214 Z', p.g('#B8733A'))
    p.path('M342,180 L210,54 L174,54 L342,214 Z', p.g('#B8733A'))
    # an old trunk and a rocking toy
    chest(p, 200, 378)
    if p.dirty:
        p.cobweb(58, 54, 130, 'tl', 4)
        p.cobweb(342, 54, 120, 'tr', 4)
        p.cobweb(58, 382, 70, 'bl', 2)
        p.cobweb(342, 382, 70, 'br', 2)
        p.spider(250, 150, 54, 1.1)
        p.spider(110, 230, 170, 0.8)
        p.path(p.blob_d(200, 196, 110, 5, n=9, jit=0.15, sy=0.16), '#A39C90', sw=0, op=0.8, raw=True)
        p.dust(200, 260, 110, 7, 18, 5)
        p.dust_bunny(330, 372, 20, 4)
        p.path(p.blob_d(120, 100, 30, 3, n=8, jit=0.2, sy=0.6), '#B9B3A6', sw=0, op=0.5, raw=True)
        p.path(p.blob_d(290, 110, 24, 9, n=8, jit=0.2, sy=0.6), '#B9B3A6', sw=0, op=0.45, raw=True)
    else:
        p.shine(200, 222, 60, 10)
        p.shine(120, 36, 60, 6)
        p.sparkle(200, 110, 28)
        p.sparkle(100, 270, 18)
        p.sparkle(320, 260, 16)

TILES = {'loft_cleaning': cleaning}
