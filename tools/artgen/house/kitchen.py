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

def stove(p):
    p.shadow(200, 382, 170)
    # stove body
    p.rect(46, 150, 308, 230, p.g('#FFF8EA', 0.2, 0.08), rx=18)
    p.rect(36, 132, 328, 30, p.g('#9AA0A6', 0.25, 0.1), rx=10)
    # control strip with knobs
    for x in (96, 158, 242, 304):
        p.circle(x, 186, 14, p.g('#E8553D'), sw=5)
        p.line(x, 178, x, 186, '#FFFFFF', sw=4)
    # oven door with window
    p.rect(76, 214, 248, 144, p.g('#F2E6CF', 0.2, 0.08), rx=14)
    p.rect(96, 240, 208, 92, p.g('#5B4A40', 0.3, 0.1), rx=12, sw=5)
    p.rect(120, 222, 160, 10, '#9AA0A6', rx=5, sw=4)
    p.ellipse(200, 300, 60, 18, p.col('#F59A3B'), sw=0, op=0.45)
    # pot and pan on top
    p.rect(74, 82, 120, 52, p.g('#E8553D'), rx=12)
    p.rect(66, 76, 136, 14, p.g('#F07B63'), rx=7, sw=5)
    p.circle(134, 70, 8, '#FFD23F', sw=4)
    p.path('M228,124 L330,124 Q334,134 322,136 L236,136 Q224,134 228,124 Z', p.g('#5B4A40', 0.3, 0.1), sw=5)
    p.rect(328, 122, 54, 12, p.g('#8C6A48'), rx=6, sw=5)
    if p.dirty:
        p.grease(260, 250, 22, 3)
        p.grease(140, 300, 18, 5)
        p.grease(96, 160, 14, 9)
        p.grease(300, 170, 12, 11)
        p.stain(214, 140, 16, 2, '#5B4A40', 0.8)
        p.stain(120, 110, 14, 12, '#B8892E', 0.7)
        p.path('M96,134 q6,16 0,26 q-6,-10 0,-26 Z', '#B8892E', sw=0, op=0.8, raw=True)
        p.stroke_path('M110,66 q-10,-14 0,-28 q10,-14 0,-28', '#6F6A60', sw=7, op=0.6, raw=True)
        p.stroke_path('M160,64 q-10,-14 0,-28', '#6F6A60', sw=7, op=0.5, raw=True)
        p.dust(320, 350, 16, 6, 5, 4)
    else:
        p.shine(130, 270, 30, 16, 0.5)
        p.shine(110, 96, 24, 8)
        p.shine(120, 166, 50, 6)
        p.sparkle(350, 96, 22)
        p.sparkle(58, 230, 18)
        p.sparkle(250, 74, 14)

def table(p):
    p.shadow(200, 382, 180)
    # chair behind on the right
    p.rect(292, 140, 18, 240, p.g('#C9803F'), rx=8, sw=5)
    p.rect(290, 132, 80, 22, p.g('#E8A15A'), rx=8, sw=5)
    p.rect(352, 140, 18, 240, p.g('#C9803F'), rx=8, sw=5)
    # table legs and top with a cloth
    p.rect(58, 224, 24, 156, p.g('#B8733A'), rx=8)
    p.rect(300, 224, 24, 156, p.g('#B8733A'), rx=8)
    p.rect(30, 196, 322, 32, p.g('#D98C4A'), rx=12)
    p.path('M38,196 L344,196 L334,254 Q316,262 300,252 Q280,264 260,252 Q240,264 220,252 Q200,264 180,252 '
           'Q160,264 140,252 Q120,264 100,252 Q80,264 62,252 Q46,262 40,250 Z', p.g('#FFFFFF', 0, 0.06), sw=5)
    for x in (80, 140, 200, 260, 320):
        p.rect(x - 12, 200, 24, 50, p.col('#E8553D'), rx=0, sw=0, op=0.75)
    if p.dirty:
        # a mess: spilled juice, a dirty plate, a banana peel and crumbs
        p.ellipse(110, 194, 56, 10, p.g('#F4F9FF', 0.4, 0.1), sw=5)
        p.stain(104, 190, 22, 3, '#8C6A48', 0.8, sy=0.35)
        p.group('translate(214,176) rotate(80)')
        p.rect(-16, -20, 32, 40, p.g('#6EC6F0'), rx=6, sw=5)
        p.end()
        p.path('M230,196 q30,-4 56,4 q8,10 -8,12 q-30,4 -48,-4 Z', '#F59A3B', sw=0, op=0.75, raw=True)
        p.path('M250,178 q-30,-30 -10,-40 q6,14 18,26 q6,-24 24,-30 q0,22 -14,44 Z', p.g('#FFD23F'), sw=5)
        p.dust(180, 186, 40, 7, 8, 4)
        p.stain(172, 318, 24, 8, '#8C6A48', 0.55, sy=0.4)
        p.dust(120, 360, 50, 9, 8, 5)
        p.fly(160, 110)
        p.fly_trail(70, 110, 70)
    else:
        # tidy: a flower vase and a fruit bowl
        p.path('M150,192 Q138,150 160,128 L184,128 Q206,150 194,192 Z', p.g('#6EC6F0'))
        p.stroke_path('M172,128 L172,70 M172,100 Q150,80 144,62', '#5FA84F', sw=6)
        for (fx, fy, c) in ((172, 62, '#E8553D'), (142, 56, '#FFD23F')):
            for a in range(0, 360, 72):
                p.circle(fx + 12 * math.cos(math.radians(a)), fy + 12 * math.sin(math.radians(a)), 10, c, sw=4)
            p.circle(fx, fy, 8, '#F59A3B', sw=4)
        p.circle(236, 168, 18, p.g('#E8553D'), sw=5)
        p.circle(266, 164, 18, p.g('#7CC96B'), sw=5)
        p.path('M214,176 L290,176 Q286,196 252,198 Q218,196 214,176 Z', p.g('#FFD23F'))
        p.shine(90, 206, 30, 5)
        p.sparkle(80, 130, 24)
        p.sparkle(320, 96, 18)

TILES = {'dishes': dishes, 'stove': stove, 'kitchen_table': table}
