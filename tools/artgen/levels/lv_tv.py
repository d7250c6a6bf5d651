"""TV level (living room): DVDs go from the floor into the TV stand's shelf, then the big play button."""
from lkit import *
from layout import Placed, centre_on, U
import rooms
import props

FOLDER = 'tv'
TVW, TVH = 760, 480
TV = Placed(TVW, TVH, -0.45, 0.46)
SCREEN = (50, 44, 660, 372)             # x, y, w, h of the screen inside the TV sprite

STW, STH = 1000, 380
STAND = Placed(STW, STH, -0.45, -0.33)
SHELF_BASE_UY = 290                      # floor of both open compartments
PLACE_UX = (120, 190, 260, 330, 640, 710, 780, 850)

PW, PH = 360, 420
PLAYER = Placed(PW, PH, 1.25, -0.5)
BUTTON_UXY = (180, 190)
BW = 240                                 # the play button's box
LW = 400                                 # the waiting light's box

FLAT_W, FLAT_H = 220, 110
FRONT_W, FRONT_H = 160, 210
SPINE_W = 56

DVDS = [('red', '#E8553D', 'star'), ('blue', '#6EC6F0', 'fish'), ('green', '#7CC96B', 'leaf'),
        ('yellow', '#FFD23F', 'sun'), ('purple', '#A77FE0', 'heart'), ('orange', '#F59A3B', 'car')]


def background(p):
    rooms.wall(p, 'living', 880)
    rooms.ceiling_lamp(p, 1640, 110, '#FFD23F')
    rooms.frame_pic(p, 40, 320, 160, 200, '#FFD23F', '#BDE7FA', 'sun')
    rooms.rug(p, 760, 990, 760, 70, '#A77FE0', '#C7AAF0')


def tv(p):
    p.rect(330, 440, 100, 30, p.g('#5B4A40'), rx=8, sw=5)
    p.rect(250, 462, 260, 16, p.g('#5B4A40'), rx=8, sw=5)
    p.rect(20, 16, 720, 432, p.g('#4A4A52', 0.25, 0.1), rx=34)
    x, y, w, h = SCREEN
    p.rect(x, y, w, h, p.grad(['#5E7890', '#3E5468', '#34465A']), rx=18, sw=5)
    p.streak(x + 170, y + 110, 200, 22, 0.25, -35)
    p.streak(x + 240, y + 120, 90, 10, 0.2, -35)
    p.circle(690, 430, 8, '#7CC96B', sw=0)
    p.shine(200, 26, 120, 5, 0.5)


def screen_on(p):
    x, y, w, h = 0, 0, SCREEN[2], SCREEN[3]
    p.rect(x, y, w, h, p.grad(['#8FD8F8', '#C8EEFF']), rx=18, sw=5)
    for i, c in enumerate(('#E8553D', '#F59A3B', '#FFD23F', '#7CC96B', '#6EC6F0', '#A77FE0')):
        r = 250 - i * 22
        p.path('M%s,%s A%s,%s 0 0 1 %s,%s' % (f(330 - r), f(300), f(r), f(r), f(330 + r), f(300)), 'none', sw=22, stroke=c, op=0.85)
    p.circle(560, 90, 46, p.g('#FFD23F'), sw=5)
    p.ellipse(150, 90, 60, 22, '#FFFFFF', sw=0, op=0.95)
    p.ellipse(190, 80, 44, 26, '#FFFFFF', sw=0, op=0.95)
    p.path('M4,300 Q160,230 330,290 Q500,230 656,290 L656,354 Q656,368 640,368 L20,368 Q4,368 4,354 Z', p.g('#7CC96B'), sw=5)
    # a happy little fox waving from the hill
    p.group('translate(330,300)')
    p.ellipse(0, -36, 34, 40, p.g('#F59A3B'))
    p.path('M-30,-86 L-40,-124 L-10,-100 Z', p.g('#F59A3B'), sw=5)
    p.path('M30,-86 L40,-124 L10,-100 Z', p.g('#F59A3B'), sw=5)
    p.circle(0, -86, 34, p.g('#F59A3B'))
    p.path('M-22,-76 Q0,-56 22,-76 Q12,-60 0,-60 Q-12,-60 -22,-76 Z', '#FFFFFF', sw=3)
    p.circle(-12, -92, 6, OL, sw=0)
    p.circle(12, -92, 6, OL, sw=0)
    p.circle(0, -76, 5, OL, sw=0)
    p.path('M30,-40 Q62,-70 60,-96', 'none', sw=10)
    p.path('M30,-40 Q62,-70 60,-96', 'none', sw=4, stroke='#F59A3B')
    p.end()
    for x0, y0 in ((90, 200), (600, 210)):
        p.sparkle(x0, y0, 22)


def stand(p):
    wood = '#C9803F'
    p.shadow(500, 372, 470, 12)
    p.rect(20, 30, 960, 320, p.g(wood), rx=22)
    p.rect(6, 10, 988, 40, p.g('#E8A15A'), rx=14)
    for x0, x1 in ((60, 470), (530, 940)):
        p.rect(x0, 66, x1 - x0, SHELF_BASE_UY - 66, p.grad(['#6E4626', '#8C5A30']), rx=10, sw=5)
        p.rect(x0 - 6, SHELF_BASE_UY, x1 - x0 + 12, 22, p.g('#E8A15A'), rx=8, sw=5)
    p.rect(40, 344, 60, 30, p.g('#8C5A30'), rx=8, sw=5)
    p.rect(900, 344, 60, 30, p.g('#8C5A30'), rx=8, sw=5)
    p.shine(200, 20, 150, 6, 0.7)


def player(p):
    p.shadow(180, 410, 170, 12)
    p.rect(20, 40, 320, 370, p.g('#6B7077', 0.25, 0.1), rx=40)
    p.rect(60, 14, 240, 44, p.g('#9AA0A6'), rx=14)
    p.rect(110, 28, 140, 12, '#3A3A40', rx=6, sw=0)
    p.circle(BUTTON_UXY[0], BUTTON_UXY[1], 130, p.g('#4A4A52', 0.1, 0.1), sw=6)
    for i, c in enumerate(('#E8553D', '#FFD23F', '#7CC96B')):
        p.circle(110 + i * 70, 360, 14, p.g(c), sw=4)
    p.shine(90, 80, 40, 10, 0.5)


def button(pressed):
    def draw(p):
        c = '#7CC96B' if pressed else '#E8553D'
        cx = cy = BW / 2
        p.circle(cx, cy, 112, p.g('#FFF4D6', 0.1, 0.12))
        for a in range(0, 360, 30):
            r = math.radians(a)
            bx, by = cx + 96 * math.cos(r), cy + 96 * math.sin(r)
            p.circle(bx, by, 9, '#FFE680' if pressed else '#C9BFA8', sw=3)
            if pressed:
                p.circle(bx, by, 16, p.glow('#FFF6C8', 0.8), sw=0)
        r = 72 if pressed else 80
        if not pressed:
            p.circle(cx, cy + 8, r, p.g(darken(c, 0.3)), sw=6)
        p.circle(cx, cy + (4 if pressed else 0), r, p.g(c, 0.3, 0.1))
        if pressed:
            p.rect(cx - 30, cy - 30, 22, 64, '#FFFFFF', rx=6, sw=5)
            p.rect(cx + 8, cy - 30, 22, 64, '#FFFFFF', rx=6, sw=5)
        else:
            p.path(round_poly_d([(cx - 22, cy - 40), (cx + 44, cy), (cx - 22, cy + 40)], 10), '#FFFFFF', sw=5)
            p.shine(cx - 34, cy - 44, 26, 14, 0.8)
    return draw


def light_wait(p):
    c = LW / 2
    p.circle(c, c, 196, p.glow('#FFE680', 0.95, 55), sw=0)
    for a in range(0, 360, 45):
        r = math.radians(a + 22.5)
        p.sparkle(c + 170 * math.cos(r), c + 170 * math.sin(r), 18)


def notes(p):
    for x, y, s, c in ((70, 150, 1.0, '#E8553D'), (200, 80, 0.8, '#6EC6F0'), (300, 170, 1.1, '#A77FE0')):
        p.group('translate(%d,%d) scale(%s)' % (x, y, s))
        p.path('M0,0 L0,-80 L50,-96 L50,-16', 'none', sw=16)
        p.path('M0,0 L0,-80 L50,-96 L50,-16', 'none', sw=8, stroke=c)
        p.ellipse(-14, 4, 20, 15, p.g(c), extra='transform="rotate(-20 -14 4)"')
        p.ellipse(36, -12, 20, 15, p.g(c), extra='transform="rotate(-20 36 -12)"')
        p.end()
    p.sparkle(150, 190, 22)
    p.sparkle(360, 60, 18)


def dvd_front(c, emblem):
    def draw(p):
        p.rect(14, 6, 140, 198, p.g('#3A3A40'), rx=10)
        p.rect(6, 6, 140, 198, p.g(c), rx=10)
        p.rect(6, 6, 20, 198, p.g(darken(c, 0.15)), rx=8, sw=5)
        p.circle(86, 86, 48, p.g('#E9EEF3', 0.3, 0.1), sw=5)
        p.circle(86, 86, 48, p.glow('#FFFFFF', 0.5), sw=0)
        p.circle(86, 86, 12, p.g(c), sw=4)
        props.emblem_draw(p, emblem, 86, 164, 20)
        p.shine(60, 40, 20, 8, 0.6)
    return draw


def dvd_flat(c, emblem):
    def draw(p):
        p.shadow(110, 96, 100, 10, 0.18)
        top = [(40, 14), (212, 22), (180, 80), (8, 72)]
        p.path('M8,72 L180,80 L180,96 L8,88 Z', p.g(darken(c, 0.2)), sw=5)
        p.path('M180,80 L212,22 L212,38 L180,96 Z', p.g(darken(c, 0.3)), sw=5)
        p.poly(top, p.g(c, 0.2, 0.05), sw=6)
        p.ellipse(118, 46, 40, 20, p.g('#E9EEF3', 0.3, 0.1), sw=4)
        p.ellipse(118, 46, 10, 5, p.g(c), sw=3)
        p.poly([(40, 14), (64, 15), (32, 73), (8, 72)], p.g(darken(c, 0.15)), sw=5)
    return draw


def dvd_spine(c, emblem):
    def draw(p):
        p.rect(4, 5, 48, 200, p.g(c), rx=8)
        p.rect(8, 22, 40, 12, lighten(c, 0.5), rx=0, sw=0)
        p.rect(8, 176, 40, 12, lighten(c, 0.5), rx=0, sw=0)
        props.emblem_draw(p, emblem, 28, 105, 14)
        p.shine(18, 70, 5, 30, 0.5)
    return draw


ART = {'background': (1920, 1080, background, False),
       'tv': (TVW, TVH, tv, False),
       'tv_screen_on': (SCREEN[2], SCREEN[3], screen_on, False),
       'tv_stand': (STW, STH, stand, False),
       'player': (PW, PH, player, False),
       'play_button': (BW, BW, button(False), False),
       'play_button_pressed': (BW, BW, button(True), False),
       'play_light': (LW, LW, light_wait, False),
       'music_notes': (420, 240, notes, False)}
for n, c, e in DVDS:
    ART['dvd_%s_flat' % n] = (FLAT_W, FLAT_H, dvd_flat(c, e), False)
    ART['dvd_%s' % n] = (FRONT_W, FRONT_H, dvd_front(c, e), False)
    ART['dvd_%s_spine' % n] = (SPINE_W, FRONT_H, dvd_spine(c, e), False)
ART['dvd_ghost'] = (SPINE_W, FRONT_H, dvd_spine('#FFFFFF', 'star'), 'only')

SCREEN_AT = TV.world(SCREEN[0] + SCREEN[2] / 2, SCREEN[1] + SCREEN[3] / 2)
BUTTON_AT = PLAYER.world(*BUTTON_UXY)
PLACES = []
for ux in PLACE_UX:
    wx, wy = STAND.world(ux, SHELF_BASE_UY)
    PLACES.append((wx, centre_on(wy, FRONT_H - 5, FRONT_H)))
STAND_TOP = STAND.world(0, 10)[1]
START_0 = (0.3, centre_on(STAND_TOP, FRONT_H - 6, FRONT_H))
STARTS = [(-1.45, -0.8), (-0.95, -0.9), (-0.45, -0.8), (0.05, -0.9), (0.55, -0.8)]

SHEET = {
    'start': [('background', 0, 0), ('tv', TV.x, TV.y), ('tv_stand', STAND.x, STAND.y), ('player', PLAYER.x, PLAYER.y),
              ('play_button', BUTTON_AT[0], BUTTON_AT[1]),
              ('dvd_green_spine', PLACES[2][0], PLACES[2][1]), ('dvd_purple_spine', PLACES[5][0], PLACES[5][1]),
              ('dvd_red', START_0[0], START_0[1])]
    + [('dvd_%s_flat' % DVDS[i][0], STARTS[i - 1][0], STARTS[i - 1][1]) for i in (1, 3, 5)]
    + [('dvd_ghost', PLACES[0][0], PLACES[0][1], 1, 0, 0.6), ('dvd_yellow', 0.6, 0.45)],
    'end': [('background', 0, 0), ('tv', TV.x, TV.y), ('tv_screen_on', SCREEN_AT[0], SCREEN_AT[1]),
            ('tv_stand', STAND.x, STAND.y), ('player', PLAYER.x, PLAYER.y),
            ('play_light', BUTTON_AT[0], BUTTON_AT[1]), ('play_button_pressed', BUTTON_AT[0], BUTTON_AT[1]),
            ('music_notes', 0.5, 0.72)]
    + [('dvd_%s_spine' % DVDS[i % 6][0], PLACES[i][0], PLACES[i][1]) for i in range(8)],
}

NOTES = {
    'tv': (TV.x, TV.y), 'tv_screen_on (playing light, mh_light[1]) over the screen': SCREEN_AT,
    'tv_stand': (STAND.x, STAND.y), 'player': (PLAYER.x, PLAYER.y),
    'play_button / play_light (mh_light[0], waiting) / arrow target': BUTTON_AT,
    'music_notes (mh_particle)': (0.5, 0.72),
    'shelf places mh_pointTarget (spines, scale 1)': PLACES,
    'mh_pointStart_0 (on the stand, sprite 1 = dvd_<c>)': START_0,
    'other start places (sprite 0 = dvd_<c>_flat)': STARTS,
}
