from svgkit import *

def round_button(p, s, col):
    c = s / 2
    p.circle(c, c + 6, c - 10, '#3A2418', sw=0, op=0.2, raw=True)
    p.circle(c, c, c - 10, p.g(col, 0.3, 0.12))
    p.circle(c, c, c - 24, 'none', sw=5, stroke=lighten(col, 0.45))
    p.ellipse(c - s * 0.14, c - s * 0.2, s * 0.16, s * 0.08, '#FFFFFF', sw=0, op=0.55)

def arrow(p, up):
    s = 160
    round_button(p, s, '#7CC96B')
    k = -1 if up else 1
    c = s / 2
    pts = [(c, c + k * 44), (c + 42, c + k * 2), (c + 18, c + k * 2), (c + 18, c - k * 40), (c - 18, c - k * 40),
           (c - 18, c + k * 2), (c - 42, c + k * 2)]
    p.poly(pts, '#FFFFFF', sw=7)

def dot(p):
    p.circle(28, 28, 20, p.g('#FFF4D6', 0.4, 0.08))
    p.circle(24, 22, 5, '#FFFFFF', sw=0, op=0.9)

def dot_done(p):
    """A finished room's dot: green, with a tick."""
    p.circle(28, 28, 20, p.g('#7CC96B', 0.3, 0.1))
    p.stroke_path('M18,29 L25,36 L39,20', '#FFFFFF', sw=6)

def dot_active(p):
    p.circle(40, 40, 36, p.glow('#FFF3B0', 0.9), sw=0, raw=True)
    p.circle(40, 40, 26, p.g('#FFD23F', 0.3, 0.12))
    p.sparkle(40, 40, 14)

def panel(p):
    p.rect(8, 8, 154, 824, '#FFF8EA', rx=77, sw=6, op=0.85)

# The way home is the one drawn with the effects (sprites/effects/return_button.svg), in the
# house as in every level.
PICTURES = {
    'button_up': (160, 160, lambda p: arrow(p, True)),
    'button_down': (160, 160, lambda p: arrow(p, False)),
    'nav_dot': (56, 56, dot),
    'nav_dot_active': (80, 80, dot_active),
    'nav_dot_done': (56, 56, dot_done),
    'nav_panel': (170, 840, panel),
}
TILES = {}
