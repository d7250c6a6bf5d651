from svgkit import *

def plate(p, cx, cy, r, stains_seed=None):
    p.circle(cx, cy, r, p.g('#FFFFFF', 0, 0.0) if False else p.g('#F4F9FF', 0.5, 0.08))
    p.circle(cx, cy, r * 0.68, 'none', sw=5, stroke=p.col('#B9D3EE'))
    if p.dirty and stains_seed is not None:
        p.stain(cx - r * 0.25, cy - r * 0.2, r * 0.33, stains_seed)
        p.stain(cx + r * 0.3, cy + r * 0.25, r * 0.22, stains_seed + 3, '#A8824F', 0.72)
        p.circle(cx + r * 0.1, cy - r * 0.55, r * 0.09, '#7CC96B', sw=0, op=0.8, raw=True)  # a pea
        p.circle(cx - r * 0.45, cy + r * 0.3, r * 0.07, '#E8553D', sw=0, op=0.75, raw=True)
    elif not p.dirty:
        p.shine(cx - r * 0.35, cy - r * 0.4, r * 0.32, r * 0.18)

def dishes(p):
    p.shadow(200, 382, 185)
    # cabinet under the counter
    p.rect(24, 214, 352, 166, p.g('#E9A65E'), rx=12)
    p.rect(42, 232, 150, 132, p.g('#F5BE7A'), rx=10, sw=5)
    p.rect(208, 232, 150, 132, p.g('#F5BE7A'), rx=10, sw=5)
    p.circle(176, 298, 8, '#FFD23F', sw=4)
    p.circle(224, 298, 8, '#FFD23F', sw=4)
    # counter top with the sink basin
    p.rect(10, 192, 380, 30, p.g('#FFF4D6'), rx=10)
    p.path('M214,196 L354,196 L346,214 Q284,224 222,214 Z', p.g('#8FB4CC', 0.1, 0.1), sw=5)
    # tap
    p.path('M300,196 L300,118 Q300,92 274,92 L246,92 Q232,92 232,106 L232,124', 'none', sw=0)
    p.stroke_path('M300,194 L300,120 Q300,96 276,96 L250,96 Q236,96 236,112 L236,126', OL, sw=22)
    p.stroke_path('M300,194 L300,120 Q300,96 276,96 L250,96 Q236,96 236,112 L236,126', p.col('#C9D6E0'), sw=11)
    p.rect(286, 176, 28, 20, p.g('#C9D6E0'), rx=5, sw=5)
    p.circle(318, 150, 12, '#E8553D', sw=5)
    if p.dirty:
        p.circle(236, 146, 6, '#8FB4CC', sw=3, raw=True)  # drip of grey water
    # dish rack with plates standing face-on
    plate(p, 78, 128, 60, 11)
    plate(p, 128, 122, 64, 21)
    plate(p, 176, 132, 56, 31)
    p.rect(30, 166, 180, 30, p.g('#C9D6E0'), rx=8, sw=5)
    for x in (58, 90, 122, 154, 186):
        p.line(x, 172, x, 190, p.col('#8FA2B2'), sw=4)
    # a cup on the counter
    p.rect(328, 150, 40, 44, p.g('#6EC6F0'), rx=8, sw=5)
    p.path('M366,160 q16,0 16,12 q0,12 -16,12', 'none', sw=5)
    if p.dirty:
        p.stain(348, 168, 10, 4, '#7A5A3A')
        p.stain(110, 206, 14, 8, '#8C6A48', 0.7)
        p.stain(300, 300, 20, 9, '#8C6A48', 0.5)
        p.dust(110, 300, 40, 2, 6, 4)
        p.fly(150, 54)
        p.fly_trail(60, 50, 70)
        p.stink(40, 70, 50)
    else:
        p.shine(90, 205, 40, 6)
        p.sparkle(230, 58, 24)
        p.sparkle(40, 60, 16)
        p.sparkle(355, 118, 14)

TILES = {'dishes': dishes}
