"""Pieces of a level's background drawn on canvases of their own: the level scene lays each over
the background exactly where it used to be painted, so the level looks the same, and a house tile
can show the piece without the wall around it (../house/from_level.py)."""
from lkit import f
from layout import U


def piece(canvas_w, canvas_h, box, *draws):
    """(ART entry, world centre) of the part of a canvas_w x canvas_h background inside box (left,
    top, right, bottom user units of the background), painted by the draws in the background's
    own coordinates. Whatever they paint beyond the box is cut off, as the screen's edge cut it."""
    left, top, right, bottom = (int(round(v)) for v in box)

    def paint(p):
        p.group('translate(%s,%s)' % (f(-left), f(-top)))
        for draw in draws:
            draw(p)
        p.end()
    centre = (round(((left + right) / 2 - canvas_w / 2) / U, 4), round((canvas_h / 2 - (top + bottom) / 2) / U, 4))
    return (right - left, bottom - top, paint, False), centre
