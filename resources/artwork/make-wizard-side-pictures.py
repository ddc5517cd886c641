#!/usr/bin/env python3
"""Draws the side pictures of the print wizard's Date Range (BMP345: a
calendar leaf with a marked run of days) and List/Year (BMP347: greeting
cards over a run of years) pages, 119 by 239. Palette and writer from svgpicture.py."""
from svgpicture import BLUE, DESK, GREEN, GREY, PALE, PAPER, RED, SKY_GRADIENT, write

WIDTH, HEIGHT = 119, 239


def side(name, body):
    """A side picture under a blue sky."""
    write(name, WIDTH, HEIGHT, f'{SKY_GRADIENT}<rect width="{WIDTH}" height="{HEIGHT}" fill="url(#sky)"/>{body}')


def calendar(x, y, w):
    """A month leaf: a red head, seven columns of days, a green run marked."""
    cell = w / 7
    body = (f'<rect x="{x}" y="{y}" width="{w}" height="{cell * 6.5}" fill="{PAPER}" stroke="{GREY}" stroke-width="2"/>'
            f'<rect x="{x}" y="{y}" width="{w}" height="{cell * 1.2}" fill="{RED}" stroke="{GREY}" stroke-width="2"/>')
    for day in range(30):
        row, col = divmod(day + 2, 7)
        cx, cy = x + col * cell + cell / 2, y + cell * (1.8 + row)
        marked = 8 <= day <= 16
        if marked:
            body += f'<rect x="{cx - cell / 2 + 1}" y="{cy - cell / 2 + 1}" width="{cell - 2}" height="{cell - 2}" fill="{GREEN}"/>'
        body += f'<circle cx="{cx}" cy="{cy}" r="{cell * 0.14}" fill="{PAPER if marked else GREY}"/>'
    return body


def greeting_card(x, y, w, h, colour):
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{PAPER}" stroke="{GREY}" stroke-width="2"/>'
            f'<path d="M{x + w * 0.5} {y + h * 0.7} C{x + w * 0.1} {y + h * 0.45} {x + w * 0.25} {y + h * 0.15} '
            f'{x + w * 0.5} {y + h * 0.35} C{x + w * 0.75} {y + h * 0.15} {x + w * 0.9} {y + h * 0.45} '
            f'{x + w * 0.5} {y + h * 0.7} Z" fill="{colour}"/>')


def years(y):
    """A strip of ten year marks, 1994 to 2003, the middle ones chosen."""
    body = f'<rect x="8" y="{y}" width="103" height="14" fill="{PAPER}" stroke="{GREY}" stroke-width="1.5"/>'
    for i in range(10):
        fill = GREEN if 3 <= i <= 6 else PALE
        body += f'<rect x="{11 + i * 10}" y="{y + 3}" width="7" height="8" fill="{fill}"/>'
    return body


side("BMP345", calendar(12, 40, 95) + f'<rect x="0" y="190" width="{WIDTH}" height="49" fill="{DESK}"/>')
side("BMP347", greeting_card(14, 40, 50, 64, RED) + greeting_card(52, 70, 50, 64, BLUE) + years(160)
      + f'<rect x="0" y="200" width="{WIDTH}" height="39" fill="{DESK}"/>')
