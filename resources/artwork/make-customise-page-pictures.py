#!/usr/bin/env python3
"""Draws the side pictures of the customise pages for spreadsheets,
envelopes and labels, 119 by 239 (what the page shows of them): Column Order
(BMP340), Line Style (BMP341), Placement (BMP349), Margins (BMP352) and
Measurements (BMP353). Palette and writer from svgpicture.py; the measures the
page edits are blue arrows."""
from svgpicture import BLUE, GREEN, GREY, PALE, PAPER, RED, write

WIDTH, HEIGHT = 119, 239


def side(name, body):
    """A side picture on a pale ground."""
    write(name, WIDTH, HEIGHT, f'<rect width="{WIDTH}" height="{HEIGHT}" fill="#e8edf3"/>{body}')


def rect(x, y, w, h, fill, stroke=GREY, sw=1.5, rx=0):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}"/>'


def text_lines(x, y, widths, step=5):
    return "".join(f'<rect x="{x}" y="{y + i * step}" width="{w}" height="2" fill="{GREY}"/>' for i, w in enumerate(widths))


def arrow(x1, y1, x2, y2, colour=BLUE):
    """A measure: a line with a head at both ends."""
    return (f'<defs><marker id="m" markerWidth="6" markerHeight="6" refX="3" refY="3" orient="auto-start-reverse">'
            f'<path d="M0 0 L6 3 L0 6 Z" fill="{colour}"/></marker></defs>'
            f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{colour}" stroke-width="1.5" '
            f'marker-start="url(#m)" marker-end="url(#m)"/>')


def column_order():
    """A spreadsheet whose columns are being put in another order."""
    body = rect(10, 30, 99, 150, PAPER)
    for c in range(3):
        x = 10 + 33 * c
        body += rect(x, 30, 33, 16, PALE)
        body += f'<text x="{x + 16.5}" y="42" font-family="sans-serif" font-size="11" font-weight="bold" fill="{GREY}" text-anchor="middle">{c + 1}</text>'
        body += "".join(f'<rect x="{x + 5}" y="{54 + 12 * r}" width="{23 - 6 * ((r + c) % 3)}" height="3" fill="{GREY}"/>'
                        for r in range(10))
    for r in range(1, 11):
        body += f'<line x1="10" y1="{46 + 12 * r}" x2="109" y2="{46 + 12 * r}" stroke="{PALE}" stroke-width="1"/>'
    body += rect(43, 30, 33, 150, "none", GREEN, 2.5)
    body += (f'<path d="M60 196 Q60 214 26 214 L26 190" fill="none" stroke="{BLUE}" stroke-width="3"/>'
             f'<path d="M19 194 L26 184 L33 194 Z" fill="{BLUE}"/>')
    return body


def line_style():
    """The six grid lines a spreadsheet may have, one under the other; none is
    marked, since the page's list shows the one chosen."""
    body = rect(10, 20, 99, 200, PAPER)
    body += f'<text x="59.5" y="46" font-family="sans-serif" font-size="10" fill="{GREY}" text-anchor="middle">&lt;NONE&gt;</text>'
    for i, width in enumerate((1, 2, 3)):
        y = 72 + 28 * i
        body += f'<line x1="20" y1="{y}" x2="99" y2="{y}" stroke="{GREY}" stroke-width="{width}"/>'
    body += f'<line x1="20" y1="152" x2="99" y2="152" stroke="{GREY}" stroke-width="1.5"/>'
    body += f'<line x1="20" y1="157" x2="99" y2="157" stroke="{GREY}" stroke-width="1.5"/>'
    body += f'<line x1="20" y1="184" x2="99" y2="184" stroke="{GREY}" stroke-width="1.5" stroke-dasharray="2 3"/>'
    return body


def placement():
    """An envelope standing on its end: the return address in its corner, the
    delivery address in its middle, each measured from the top and left."""
    body = rect(22, 14, 78, 210, PAPER)
    body += f'<path d="M22 14 L61 60 L100 14" fill="none" stroke="{RED}" stroke-width="2"/>'
    body += rect(90, 18, 7, 9, GREEN, GREEN, 0)
    # The return address, across the envelope's top-left corner.
    body += text_lines(30, 70, (24, 18, 20))
    body += arrow(30, 16, 30, 66) + arrow(24, 94, 28, 94)
    # The delivery address.
    body += text_lines(50, 130, (34, 28, 30))
    body += arrow(48, 16, 48, 126) + arrow(24, 154, 48, 154)
    return body


def label_sheet(left=18, top=30):
    """A sheet of labels, three across and eight down, the first one's corner
    at (left, top)."""
    body = rect(6, 12, 107, 214, PAPER)
    for r in range(8):
        for c in range(3):
            x, y = left + 29 * c, top + 24 * r
            body += rect(x, y, 26, 20, PAPER, GREY, 1, 3) + text_lines(x + 4, y + 6, (16, 11), 4)
    return body


def margins():
    return (label_sheet(28, 36) + arrow(20, 14, 20, 34) + arrow(8, 50, 26, 50)
            + rect(27, 35, 86, 189, "none", GREEN, 1.5))


def measurements():
    body = label_sheet()
    body += rect(18, 30, 26, 20, "none", GREEN, 2.5, 3)
    body += arrow(18, 56, 44, 56) + arrow(11, 30, 11, 50)
    body += arrow(18, 110, 76, 110) + arrow(104, 30, 104, 78)
    return body


side("BMP340", column_order())
side("BMP341", line_style())
side("BMP349", placement())
side("BMP352", margins())
side("BMP353", measurements())
