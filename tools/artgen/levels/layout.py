"""World placement bookkeeping: 1 world unit = 540 user units, origin at the screen centre, y up."""

U = 540.0


class Placed:
    """A sprite of w x h user units whose centre sits at world (x, y) with a uniform scale."""

    def __init__(self, w, h, x, y, s=1.0):
        self.w, self.h, self.x, self.y, self.s = w, h, x, y, s

    def world(self, ux, uy):
        """World point of the sprite-local user point (ux, uy)."""
        return (round(self.x + (ux - self.w / 2) * self.s / U, 3),
                round(self.y + (self.h / 2 - uy) * self.s / U, 3))


def centre_on(surface_y, base_uy, h, s=1.0):
    """World y of the centre of a sprite (height h, base drawn at user y base_uy) standing on surface_y."""
    return round(surface_y + (base_uy - h / 2) * s / U, 3)
