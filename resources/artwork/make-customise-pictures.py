#!/usr/bin/env python3
"""Draws the customise sheet's pictures: the tab icons (ICON483 to ICON493,
16 by 16), the Paper page's orientation buttons (IDB_PORT, IDB_PLAND, on the
key green that lets the button face show through), the side pictures of the
Title/Footer and Records pages (BMP337, BMP338) and the print wizard's finish
page picture (BMP357) with the mark of its lines (HINTMARK). Palette and writer from
svgpicture.py."""
from svgpicture import BLUE, GREEN, GREY, PAPER, RED, write

SKY = "#dfe8f3"


def draw(name, size, shapes, keyed=False):
    write(name, *size, "".join(shapes), keyed)


def box(x, y, w, h, colour, edge=None):
    outline = f' stroke="{edge}" stroke-width="1"' if edge else ""
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{colour}"{outline}/>'


def sheet(x, y, w, h):
    return box(x + 0.5, y + 0.5, w - 1, h - 1, PAPER, GREY)


def text_rows(x, y, widths, gap, colour=GREY, thick=1):
    return [box(x, y + n * gap, w, thick, colour) for n, w in enumerate(widths)]


def stroke(path, colour, width=1, dash=None):
    pattern = f' stroke-dasharray="{dash}"' if dash else ""
    return f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}"{pattern}/>'


# ---- Tab icons ---------------------------------------------------------------

ICONS = {
    483: [sheet(3, 1, 10, 14), stroke("M5 3 h6 M5 13 h6", BLUE, 1, "1 1")],                           # Paper
    484: [sheet(3, 1, 10, 14), box(5, 3, 6, 2, RED), box(5, 12, 6, 1, BLUE)] + text_rows(5, 7, [6, 4], 2),  # Title/Footer
    485: [sheet(1, 2, 14, 12)] + [box(1, 6 + 4 * r, 14, 1, GREY) for r in range(2)]
         + [box(6 + 4 * c, 2, 1, 12, GREY) for c in range(2)] + [box(3, 4, 2, 1, RED)],              # Layout
    486: [sheet(3, 1, 10, 14)] + [box(5, 3 + 3 * r, 6, 2, BLUE if r % 2 == 0 else GREY) for r in range(4)],  # Records
    487: [sheet(1, 3, 14, 10)] + [box(2 + 4 * c, 5, 3, 6, [RED, BLUE, GREEN][c]) for c in range(3)],   # Column Order
    488: [sheet(1, 1, 14, 14), stroke("M3 4 h10", GREY, 1), stroke("M3 8 h10", GREY, 1, "2 1"),
          stroke("M3 12 h10", GREY, 2)],                                                              # Line Style
    491: [box(1.5, 4.5, 13, 8, PAPER, GREY), box(3, 6, 4, 1, RED), box(7, 9, 6, 1, BLUE),
          box(7, 11, 4, 1, BLUE)],                                                                    # Placement
    492: [sheet(2, 1, 12, 14), stroke("M2 4 h12 M2 12 h12 M5 1 v14 M11 1 v14", RED, 1, "1 1")],         # Margins
    493: [sheet(2, 1, 12, 14), box(4, 3, 8, 4, SKY, GREY), stroke("M4 10 h8 M4 9 v2 M12 9 v2", BLUE)],  # Measurements
}
for number, shapes in ICONS.items():
    draw(f"ICON{number}", (16, 16), shapes)

# The mark before each line of the finish page's list of what can be changed.
draw("HINTMARK", (16, 16), [stroke("M3 8 l3 4 l7 -8", GREEN, 2)])

# ---- Orientation buttons -----------------------------------------------------

draw("IDB_PORT", (48, 48), [sheet(12, 4, 24, 40), box(16, 9, 12, 2, BLUE)] + text_rows(16, 15, [16, 12, 14, 10, 16, 12], 4))
draw("IDB_PLAND", (48, 48), [sheet(4, 12, 40, 24), box(8, 16, 14, 2, BLUE)] + text_rows(8, 22, [32, 26, 30], 4))

# ---- Side pictures -------------------------------------------------------------


def side_page(extra):
    """A page in front of a pale sky, 119 by 239, with the page's own marks."""
    return [box(0, 0, 119, 239, SKY), sheet(14, 20, 91, 180)] + extra


draw("BMP337", (119, 239), side_page([box(24, 30, 70, 8, RED)] + text_rows(24, 52, [64, 52, 60, 44, 58, 50, 62], 10)
                                     + [box(24, 182, 70, 4, BLUE)]))
draw("BMP338", (119, 239), side_page(sum(([box(24, 30 + 32 * r, 40, 5, BLUE)] + text_rows(24, 40 + 32 * r, [60, 48, 54], 6)
                                          for r in range(5)), [])))

# ---- The finish page ---------------------------------------------------------

finish = [box(0, 0, 132, 283, SKY), sheet(18, 40, 96, 150)]
finish += [box(26, 50, 60, 6, RED)] + text_rows(26, 66, [78, 64, 72, 56, 70, 60, 74, 50], 12)
finish += [box(30, 210, 72, 40, GREY), box(38, 200, 56, 12, PAPER, GREY), box(96, 218, 4, 4, GREEN)]
draw("BMP357", (132, 283), finish)
