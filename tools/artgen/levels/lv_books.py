"""Books level (cabinet): books wait on a reading table and go onto the bookshelf, spine out."""
from lkit import *
from layout import Placed, centre_on
import rooms
import props

FOLDER = 'books'
CW, CH = 180, 250          # a book seen from the front (resting sprite)
SW = 70                    # a book seen from the spine (placed sprite), same height
BASE = 244

BW, BH = 1000, 1040
SHELF = Placed(BW, BH, -0.72, -0.02)
ROW_BASE = (330, 632)      # user y of the two open shelf boards' tops
PLACES_UX = ((480, 550, 620, 690), (655, 725, 795, 865))  # clear of the return button at the top left

TBW, TBH = 840, 470
TABLE = Placed(TBW, TBH, 1.02, -0.5)
TOP_UY = 24
SLOT_X = (0.5, 0.86, 1.22, 1.58)

BOOKS = [('red', '#E8553D', 'star'), ('orange', '#F59A3B', 'sun'), ('yellow', '#F5C02A', 'moon'),
         ('green', '#7CC96B', 'leaf'), ('blue', '#6EC6F0', 'fish'), ('purple', '#A77FE0', 'heart'),
         ('pink', '#FF8FB1', 'flower'), ('teal', '#3FBFA8', 'car')]


def background(p):
    rooms.wall(p, 'cabinet', 860)
    rooms.window(p, 1440, 110, 220, 210, curtains='#6EC6F0')
    rooms.clock(p, 1180, 210, 64, rim='#A77FE0')
    rooms.rug(p, 1050, 990, 560, 60, '#6EC6F0', '#A9DDF5')


def _spine_books(p, x0, base, books):
    x = x0
    for w, h, c, tilt in books:
        p.group('translate(%s,%s) rotate(%s)' % (f(x + w / 2), f(base), f(tilt)))
        p.rect(-w / 2, -h, w, h, p.g(c), rx=6, sw=5)
        p.rect(-w / 2 + 4, -h * 0.8, w - 8, 10, lighten(c, 0.5), rx=0, sw=0)
        p.rect(-w / 2 + 4, -h * 0.3, w - 8, 10, lighten(c, 0.5), rx=0, sw=0)
        p.end()
        x += w + 4


def bookshelf(p):
    wood, inner = '#C9803F', '#8C5A30'
    p.shadow(500, 1028, 470, 14)
    p.rect(20, 40, 960, 970, p.g(wood), rx=22)
    p.rect(4, 16, 992, 44, p.g('#D98C4A'), rx=16)
    for top, bot in ((60, ROW_BASE[0]), (352, ROW_BASE[1])):
        p.rect(58, top + 6, 884, bot - top - 6, p.grad([darken(inner, 0.15), inner]), rx=10, sw=5)
    for y in ROW_BASE:
        p.rect(40, y, 920, 24, p.g('#E8A15A'), rx=8)
    # the top row: books already at the left, one leaning on them, and a plant at the right
    _spine_books(p, 90, ROW_BASE[0], [(64, 200, '#9FB7C4', 0), (52, 186, '#C79A72', 0), (70, 214, '#B9A6D6', 0), (58, 176, '#A9C79A', 0)])
    p.group('translate(385,%d) rotate(-14)' % ROW_BASE[0])
    p.rect(-26, -180, 52, 180, p.g('#D7B27A'), rx=6, sw=5)
    p.end()
    rooms.plant(p, 860, ROW_BASE[0], 0.95, '#F59A3B')
    # the second row: a stack of lying books and a trophy at the left
    for i, (w, c) in enumerate(((220, '#6EC6F0'), (200, '#F59A3B'), (180, '#A77FE0'))):
        p.rect(90 + i * 10, ROW_BASE[1] - 40 * (i + 1), w, 40, p.g(c), rx=6, sw=5)
        p.rect(96 + i * 10 + w - 30, ROW_BASE[1] - 40 * (i + 1) + 6, 20, 28, '#FFF8EA', rx=3, sw=0)
    p.path('M410,%d L490,%d L476,%d L424,%d Z' % (ROW_BASE[1], ROW_BASE[1], ROW_BASE[1] - 30, ROW_BASE[1] - 30), p.g('#B8733A'), sw=5)
    p.rect(436, ROW_BASE[1] - 60, 28, 32, p.g('#FFD23F'), rx=4, sw=5)
    p.path('M400,%d Q400,%d 450,%d Q500,%d 500,%d Z' % (ROW_BASE[1] - 170, ROW_BASE[1] - 90, ROW_BASE[1] - 84,
           ROW_BASE[1] - 90, ROW_BASE[1] - 170), p.g('#FFD23F'))
    p.poly(star5(450, ROW_BASE[1] - 130, 24), '#FFFFFF', sw=4)
    # closed cupboard below
    p.rect(58, 676, 434, 300, p.g('#E8A15A', 0.15, 0.1), rx=14)
    p.rect(508, 676, 434, 300, p.g('#E8A15A', 0.15, 0.1), rx=14)
    p.rect(90, 708, 370, 236, 'none', rx=10, sw=4, stroke=darken(wood, 0.2))
    p.rect(540, 708, 370, 236, 'none', rx=10, sw=4, stroke=darken(wood, 0.2))
    p.circle(470, 826, 12, p.g('#FFD23F'), sw=5)
    p.circle(530, 826, 12, p.g('#FFD23F'), sw=5)
    p.rect(60, 1004, 70, 28, p.g(darken(wood, 0.1)), rx=8, sw=5)
    p.rect(870, 1004, 70, 28, p.g(darken(wood, 0.1)), rx=8, sw=5)
    p.shine(160, 36, 100, 8, 0.7)


def table(p):
    p.shadow(420, 452, 380, 14)
    for x in (70, 740):
        p.rect(x, 40, 34, 410, p.g('#B8733A'), rx=12)
    p.rect(100, 220, 640, 26, p.g('#B8733A'), rx=10, sw=5)
    p.rect(10, TOP_UY, 820, 40, p.g('#E8A15A'), rx=14)
    p.rect(40, 64, 760, 60, p.g('#D98C4A', 0.1, 0.1), rx=10, sw=5)
    p.circle(420, 94, 10, p.g('#FFD23F'), sw=4)
    p.shine(200, 34, 120, 6, 0.7)


def cover(c, emblem):
    def draw(p):
        p.group('translate(%d,%d)' % (CW // 2, BASE))
        props.book_cover(p, 168, 230, c, emblem)
        p.end()
    return draw


def spine(c, emblem):
    def draw(p):
        p.group('translate(%d,%d)' % (SW // 2, BASE))
        p.rect(-30, -236, 60, 236, p.g(c), rx=8)
        p.rect(-26, -206, 52, 14, lighten(c, 0.5), rx=0, sw=0)
        p.rect(-26, -44, 52, 14, lighten(c, 0.5), rx=0, sw=0)
        props.emblem_draw(p, emblem, 0, -118, 18)
        p.shine(-14, -150, 6, 50, 0.5)
        p.end()
    return draw


ART = {'background': (1920, 1080, background, False),
       'bookshelf': (BW, BH, bookshelf, False),
       'table': (TBW, TBH, table, False)}
for name, c, e in BOOKS:
    ART['book_' + name] = (CW, CH, cover(c, e), False)
    ART['book_' + name + '_spine'] = (SW, CH, spine(c, e), False)
ART['book_ghost'] = (SW, CH, spine('#FFFFFF', 'star'), 'only')

TABLE_TOP = TABLE.world(0, TOP_UY)[1]
SLOTS = [(x, centre_on(TABLE_TOP, BASE, CH)) for x in SLOT_X]
PLACES = []
for row, xs in zip(ROW_BASE, PLACES_UX):
    for ux in xs:
        wx, wy = SHELF.world(ux, row)
        PLACES.append((wx, centre_on(wy, BASE, CH)))


SHEET = {
    'start': [('background', 0, 0), ('bookshelf', SHELF.x, SHELF.y), ('table', TABLE.x, TABLE.y)]
    + [('book_' + BOOKS[i][0], SLOTS[i][0], SLOTS[i][1]) for i in range(4)]
    + [('book_ghost', PLACES[0][0], PLACES[0][1], 1, 0, 0.6),
       ('book_blue', 0.1, 0.5, 1, 0)],
    'end': [('background', 0, 0), ('bookshelf', SHELF.x, SHELF.y), ('table', TABLE.x, TABLE.y)]
    + [('book_%s_spine' % BOOKS[i][0], PLACES[i][0], PLACES[i][1]) for i in range(8)],
}

NOTES = {
    'bookshelf': (SHELF.x, SHELF.y), 'reading table': (TABLE.x, TABLE.y),
    'slots on the table (scale 1)': SLOTS, 'rest places': 'off-screen right at x 2.6 (clear of 20:9 screens), each at a slot\'s y',
    'places on the shelf, in filling order': PLACES,
}
