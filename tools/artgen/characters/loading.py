"""The loading screen's background: a sunny sky over two hills, drawn with a bleed so that a 4:3
tablet (more height) and a 21:9 phone (more width) see sky and meadow at the edges too."""
from common import *

W, H = 1920, 1080
# Half-width 2.35 and half-height 1.34 world units; the loading screen shows no banner.
BLEED = (310, 190)


def background():
    bx, by = BLEED
    x0, x1, y1 = -bx - 10, W + bx + 10, H + by + 10
    d = ('<linearGradient id="sky" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0%" stop-color="#6EC6F0"/>'
         '<stop offset="60%" stop-color="#B4E4F8"/><stop offset="100%" stop-color="#FFF4D6"/></linearGradient>'
         '<radialGradient id="sun" cx="45%" cy="40%" r="60%"><stop offset="0%" stop-color="#FFF3A6"/>'
         '<stop offset="100%" stop-color="#FFD23F"/></radialGradient>'
         '<linearGradient id="hill" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0%" stop-color="#A6DE8C"/>'
         '<stop offset="100%" stop-color="#8ED27A"/></linearGradient>'
         '<linearGradient id="grass" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0%" stop-color="#8ED27A"/>'
         '<stop offset="100%" stop-color="#6CB85C"/></linearGradient>')
    s = f'<rect x="{-bx}" y="{-by}" width="{W + 2 * bx}" height="{H + 2 * by}" fill="url(#sky)"/>'
    s += '<g stroke="#4A2C1A" stroke-width="6" stroke-linecap="round" stroke-linejoin="round">'
    s += ('<g fill="none" stroke="#F59A3B" stroke-width="10"><path d="M1700,60 L1700,20"/><path d="M1790,100 L1820,72"/>'
          '<path d="M1610,100 L1580,72"/><path d="M1820,190 L1862,190"/><path d="M1580,190 L1538,190"/></g>')
    s += '<circle cx="1700" cy="190" r="92" fill="url(#sun)"/><path d="M1664,214 q36,30 72,0" fill="none"/>'
    s += '<circle cx="1668" cy="174" r="9" fill="#4A2C1A"/><circle cx="1732" cy="174" r="9" fill="#4A2C1A"/>'
    s += ('<path d="M220,250 c-10,-60 80,-80 110,-40 c20,-50 120,-50 130,10 c50,-5 70,60 20,70 l-250,0 '
          'c-40,0 -50,-40 -10,-40 z" fill="#FFFFFF"/>')
    s += ('<path d="M1080,150 c-8,-46 62,-62 86,-30 c16,-40 94,-40 102,8 c40,-4 54,48 16,54 l-196,0 '
          'c-32,0 -40,-32 -8,-32 z" fill="#FFFFFF"/>')
    # the hills run on past both sides of the 16:9 picture
    s += (f'<path d="M{x0},720 C-160,700 -80,690 -10,700 C240,600 480,600 760,650 C1040,700 1320,590 1600,600 '
          f'C1760,606 1860,640 1930,660 C2000,680 2120,690 {x1},680 L{x1},{y1} L{x0},{y1} Z" fill="url(#hill)"/>')
    s += (f'<path d="M{x0},830 C-200,820 -90,845 -10,840 C300,780 640,790 960,820 C1280,850 1600,780 1930,800 '
          f'C2020,805 2120,815 {x1},810 L{x1},{y1} L{x0},{y1} Z" fill="url(#grass)"/>')
    s += '<path d="M1500,640 L1500,600" fill="none"/><circle cx="1500" cy="570" r="40" fill="#7CC96B"/>'
    s += '<path d="M1590,628 L1590,596" fill="none"/><circle cx="1590" cy="572" r="30" fill="#8ED27A"/>'
    s += '</g><g stroke="#4A2C1A" stroke-width="4">'
    s += '<circle cx="160" cy="900" r="16" fill="#E8553D"/><circle cx="260" cy="950" r="14" fill="#FFD23F"/>'
    s += '<circle cx="1760" cy="920" r="16" fill="#A77FE0"/><circle cx="1660" cy="980" r="14" fill="#E8553D"/>'
    s += '<circle cx="860" cy="990" r="12" fill="#FFD23F"/>'
    s += '<circle cx="-180" cy="1010" r="14" fill="#FFD23F"/><circle cx="2080" cy="1060" r="14" fill="#FF7BAC"/>'
    s += '<circle cx="620" cy="1180" r="13" fill="#E8553D"/><circle cx="1300" cy="1150" r="13" fill="#A77FE0"/></g>'
    return svg(W, H, s, d, bleed=BLEED)


if __name__ == "__main__":
    write("loading/background.svg", background())
