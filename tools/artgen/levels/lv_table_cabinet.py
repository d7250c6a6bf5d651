"""Table level (cabinet): desk things lie about the floor and go back onto the desk."""
from lkit import *
from layout import Placed, centre_on
import rooms
import props

FOLDER = 'table_cabinet'
ITEM, BASE = 240, 226

DW, DH = 1500, 500
DESK = Placed(DW, DH, 0.0, -0.35)
TOP_UY = 30
PLACE_UX = (142, 385, 628, 872, 1115, 1358)

THINGS = [('lamp', props.desk_lamp), ('pencil_cup', props.pencil_cup), ('book_stack', props.book_stack),
          ('globe', props.globe), ('papers', props.papers), ('stapler', props.stapler)]
STARTS = [(-1.5, -0.74, 14), (-0.92, -0.84, -10), (-0.32, -0.78, 8), (0.3, -0.86, -14), (0.9, -0.76, 10), (1.5, -0.82, -8)]


def background(p):
    rooms.wall(p, 'cabinet', 880)
    rooms.clock(p, 1720, 160, 66, rim='#A77FE0')
    rooms.garland_pennants(p, 420, 1500, 50, 34, 9)
    rooms.frame_pic(p, 340, 170, 170, 150, '#F59A3B', '#FFF4D6', 'heart')
    rooms.frame_pic(p, 830, 150, 260, 110, '#6EC6F0', '#BDE7FA', 'hills')


def desk(p):
    wood = '#C9803F'
    p.shadow(750, 490, 700, 12)
    for x in (80, 1380):
        p.rect(x - 20, 60, 40, 424, p.g('#A96D3A'), rx=12)
    # a chest of drawers under the right side
    p.rect(1020, 70, 420, 400, p.g('#E8A15A'), rx=16)
    for y in (96, 222, 348):
        p.rect(1044, y, 372, 104, p.g('#F5BE7A', 0.15, 0.1), rx=12)
        p.rect(1190, y + 42, 80, 18, p.g('#FFD23F'), rx=9, sw=4)
    p.rect(100, 70, 920, 70, p.g('#E8A15A'), rx=10)
    p.rect(500, 90, 120, 18, p.g('#FFD23F'), rx=9, sw=4)
    p.rect(10, TOP_UY, 1480, 48, p.g(wood), rx=16)
    p.line(40, TOP_UY + 14, 600, TOP_UY + 14, '#FFFFFF', sw=5, op=0.4)


def _item(fn):
    def draw(p):
        p.group('translate(%d,%d)' % (ITEM // 2, BASE))
        fn(p)
        p.end()
    return draw


ART = {'background': (1920, 1080, background, False),
       'desk': (DW, DH, desk, False)}
for n, fn in THINGS:
    ART[n] = (ITEM, ITEM, _item(fn), True)

PLACES = {}
for (n, _), ux in zip(THINGS, PLACE_UX):
    wx, wy = DESK.world(ux, TOP_UY)
    PLACES[n] = (wx, centre_on(wy, BASE, ITEM))
_names = [t[0] for t in THINGS]

SHEET = {
    'start': [('background', 0, 0), ('desk', DESK.x, DESK.y)]
    + [(n, STARTS[i][0], STARTS[i][1], 1, STARTS[i][2]) for i, n in enumerate(_names) if n != 'globe']
    + [('globe_ghost', PLACES['globe'][0], PLACES['globe'][1], 1, 0, 0.6), ('globe', 0.6, 0.62)],
    'end': [('background', 0, 0), ('desk', DESK.x, DESK.y)] + [(n, PLACES[n][0], PLACES[n][1]) for n in _names],
}

NOTES = {
    'desk': (DESK.x, DESK.y),
    'targets on the desk (one per thing, scale 1)': PLACES,
    'start places mh_startTransform (x, y, rotation)': STARTS,
}
