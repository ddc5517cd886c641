#!/usr/bin/env python3
"""Draws the wizard, sheet and column pictures (palette and writer from
svgpicture.py)."""
from svgpicture import BLUE, DESK, GREEN, GREY, KEY, PALE, PAPER, RED, SKY_GRADIENT, YELLOW, write


def person(x, y, s, colour):
    return (f'<circle cx="{x}" cy="{y - 0.55 * s}" r="{0.28 * s}" fill="{colour}" stroke="{GREY}" stroke-width="{s / 16}"/>'
            f'<path d="M{x - 0.5 * s} {y + 0.45 * s} Q{x - 0.5 * s} {y - 0.15 * s} {x} {y - 0.15 * s} '
            f'Q{x + 0.5 * s} {y - 0.15 * s} {x + 0.5 * s} {y + 0.45 * s} Z" fill="{colour}" stroke="{GREY}" stroke-width="{s / 16}"/>')


def card(x, y, w, h, lines=3, colour=PAPER):
    rows = "".join(f'<rect x="{x + w * 0.15}" y="{y + h * (0.25 + 0.2 * i)}" width="{w * 0.7}" height="{h * 0.07}" fill="{GREY}"/>'
                   for i in range(lines))
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{w * 0.06}" fill="{colour}" stroke="{GREY}" stroke-width="2"/>' + rows


def envelope(x, y, w, h):
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{PAPER}" stroke="{GREY}" stroke-width="{max(w / 16, 1)}"/>'
            f'<path d="M{x} {y} L{x + w / 2} {y + h * 0.6} L{x + w} {y}" fill="none" stroke="{RED}" stroke-width="{max(w / 14, 1)}"/>')


def phone(x, y, s):
    return (f'<rect x="{x - s * 0.3}" y="{y - s * 0.5}" width="{s * 0.6}" height="{s}" rx="{s * 0.08}" fill="{GREY}"/>'
            f'<rect x="{x - s * 0.24}" y="{y - s * 0.42}" width="{s * 0.48}" height="{s * 0.55}" fill="{PAPER}"/>'
            + "".join(f'<circle cx="{x + (c - 1) * s * 0.14}" cy="{y + s * (0.24 + r * 0.11)}" r="{s * 0.04}" fill="{PAPER}"/>'
                      for r in range(2) for c in range(3)))


def house(x, y, s):
    return (f'<path d="M{x - s / 2} {y} L{x} {y - s * 0.45} L{x + s / 2} {y} Z" fill="{RED}" stroke="{GREY}" stroke-width="{s / 16}"/>'
            f'<rect x="{x - s * 0.38}" y="{y}" width="{s * 0.76}" height="{s * 0.5}" fill="{PAPER}" stroke="{GREY}" stroke-width="{s / 16}"/>'
            f'<rect x="{x - s * 0.08}" y="{y + s * 0.2}" width="{s * 0.16}" height="{s * 0.3}" fill="{BLUE}"/>')


def check(x, y, s, colour=GREEN):
    return (f'<path d="M{x - s / 2} {y} L{x - s / 8} {y + s * 0.38} L{x + s / 2} {y - s * 0.42}" fill="none" '
            f'stroke="{colour}" stroke-width="{s / 5}" stroke-linecap="round" stroke-linejoin="round"/>')


def star(x, y, s, colour):
    import math
    points = []
    for i in range(10):
        r = s / 2 if i % 2 == 0 else s / 5
        a = math.pi / 2 + i * math.pi / 5
        points.append(f"{x + r * math.cos(a):.1f},{y - r * math.sin(a):.1f}")
    return f'<polygon points="{" ".join(points)}" fill="{colour}" stroke="{GREY}" stroke-width="{max(s / 16, 0.8)}"/>'


def side(name, emblem):
    """A wizard page's side picture: 135 by 284, a sky over a desk with the
    open address book, the step's emblem above it."""
    body = (SKY_GRADIENT
            + f'<rect x="0" y="0" width="135" height="284" fill="url(#sky)"/>'
            f'<rect x="0" y="214" width="135" height="70" fill="{DESK}"/>'
            f'<rect x="22" y="190" width="45" height="34" fill="{PAPER}" stroke="{GREY}" stroke-width="2"/>'
            f'<rect x="67" y="190" width="45" height="34" fill="{PAPER}" stroke="{GREY}" stroke-width="2"/>'
            + "".join(f'<rect x="{28 + 45 * p}" y="{198 + 7 * i}" width="32" height="3" fill="{GREY}"/>' for p in range(2) for i in range(3))
            + f'<circle cx="67" cy="100" r="52" fill="{PAPER}" fill-opacity="0.9" stroke="{GREY}" stroke-width="2"/>' + emblem)
    write(name, 135, 284, body)


side("BMP548", card(35, 70, 64, 48, 3) + f'<rect x="30" y="120" width="74" height="12" fill="{GREEN}"/>')
side("BMP549", phone(67, 100, 70))
side("BMP550", person(45, 108, 34, BLUE) + person(89, 108, 34, RED) + person(67, 96, 40, GREEN))
side("BMP551", check(67, 100, 60) + f'<rect x="32" y="60" width="70" height="80" fill="none" stroke="{GREY}" stroke-width="3"/>')
side("BMP553", card(30, 66, 76, 60, 4) + f'<circle cx="92" cy="118" r="14" fill="none" stroke="{BLUE}" stroke-width="5"/>'
     + f'<path d="M102 128 L114 140" stroke="{BLUE}" stroke-width="6" stroke-linecap="round"/>')
side("BMP554", envelope(28, 72, 78, 56) + star(92, 74, 28, YELLOW))
side("BMP562", star(67, 100, 80, YELLOW) + check(67, 102, 34))

# The column set-up pages: the Address Browser's columns and the Card
# Tracker's year columns.
def columns(name, marks):
    body = (f'<rect x="4" y="14" width="112" height="92" fill="{PAPER}" stroke="{GREY}" stroke-width="2"/>'
            f'<rect x="4" y="14" width="112" height="16" fill="{PALE}" stroke="{GREY}" stroke-width="2"/>'
            + "".join(f'<line x1="{4 + 28 * c}" y1="14" x2="{4 + 28 * c}" y2="106" stroke="{GREY}" stroke-width="1.5"/>' for c in range(1, 4))
            + "".join(f'<rect x="{9 + 28 * c}" y="{38 + 14 * r}" width="18" height="4" fill="{GREY}"/>'
                      for r in range(5) for c in range(4) if not marks or c == 0)
            + ("".join(check(18 + 28 * c, 42 + 14 * r, 10) for r in range(5) for c in range(1, 4) if (r + c) % 2 == 0) if marks else "")
            + f'<path d="M60 4 L70 12 L50 12 Z" fill="{BLUE}"/>')
    write(name, 120, 120, body)


columns("BMP552", False)
columns("BMP26572", True)

# The envelope page's six feed buttons, 48 by 40, on the key green that lets
# the button face show through: the printer's feed slot above, the envelope
# entering it lying (H) or standing (V) at its left, centre or right.
def feed(name, standing, place):
    w, h = (14, 22) if standing else (22, 14)
    x = {"L": 4, "C": 24 - w / 2, "R": 44 - w}[place]
    y = 10
    body = (f'<rect x="0" y="0" width="48" height="40" fill="{KEY}"/>'
            f'<rect x="2" y="3" width="44" height="5" fill="{GREY}"/>'
            f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{PAPER}" stroke="{GREY}" stroke-width="1.5"/>'
            f'<path d="M{x} {y} L{x + w / 2} {y + h * 0.45} L{x + w} {y}" fill="none" stroke="{RED}" stroke-width="1.5"/>'
            f'<path d="M{x + w / 2 - 4} {y + h + 7} l4 -5 l4 5 z" fill="{BLUE}"/>')
    write(name, 48, 40, f'<g shape-rendering="crispEdges">{body}</g>')


for standing, letter in ((False, "H"), (True, "V")):
    for place in "LCR":
        feed(f"IDB_E{letter}{place}", standing, place)

# The address sheet's tab icons, one per page, 16 by 16.
write("ICON469", 16, 16, person(8, 9, 12, BLUE))
write("ICON470", 16, 16, envelope(1.5, 4, 13, 9))
write("ICON471", 16, 16, house(8, 8, 13))
write("ICON472", 16, 16, person(5.5, 10, 9, RED) + person(11, 9, 10, BLUE))
write("ICON473", 16, 16, star(8, 8.5, 14, YELLOW))
write("ICON474", 16, 16, card(2, 2, 12, 12, 3))

# The sheet's Previous Record and Next Record buttons, 20 by 20.
def arrow(name, left):
    d = "M14 3 L5 10 L14 17 Z" if left else "M6 3 L15 10 L6 17 Z"
    write(name, 20, 20, f'<path d="{d}" fill="{GREEN}" stroke="{GREY}" stroke-width="1.2" stroke-linejoin="round"/>')


arrow("PREVRECORD", True)
arrow("NEXTRECORD", False)

# The Updating Event Reminder window's animation: five frames of 64 by 48
# stacked top to bottom, a calendar page whose reminder card flies off to the
# right.
def reminder_strip(name):
    frames = []
    for f in range(5):
        top = f * 48
        frames.append(card(4, top + 8, 30, 34, 3) +
                      f'<rect x="4" y="{top + 8}" width="30" height="8" fill="{RED}"/>' +
                      envelope(22 + f * 7, top + 14 - f * 2, 18, 12))
    write(name, 64, 240, "".join(frames))


reminder_strip("BMP651")


# The pictures of the two-sided and booklet printing questions, 200 by 120:
# how the test page should look and how to put the paper back into the
# printer. The red arrow is the test page's own (to the title edge, or the
# flow of text on a page wider than tall); blue arrows show what the user does.
def label(x, y, text, size=9, colour=GREY, anchor="middle"):
    return (f'<text x="{x}" y="{y}" font-family="sans-serif" font-size="{size}" font-weight="bold" '
            f'fill="{colour}" text-anchor="{anchor}">{text}</text>')


def sheet(x, y, w, h, text="", pointer=None, lines=True):
    """A sheet of paper with a side name and the test page's arrow pointing
    "up" (to the top edge), "down" (the sheet turned round) or "right"."""
    rows = "".join(f'<rect x="{x + w * 0.12}" y="{y + h * (0.62 + 0.1 * i)}" width="{w * 0.76}" height="2" fill="{PALE}"/>'
                   for i in range(3)) if lines else ""
    body = f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{PAPER}" stroke="{GREY}" stroke-width="1.5"/>' + rows
    cx, cy = x + w / 2, y + h * 0.3
    if pointer == "up":
        body += f'<path d="M{cx} {y + 3} L{cx - 7} {cy} L{cx + 7} {cy} Z" fill="{RED}"/>'
    elif pointer == "down":
        body += f'<path d="M{cx} {y + h - 3} L{cx - 7} {y + h * 0.7} L{cx + 7} {y + h * 0.7} Z" fill="{RED}"/>'
    elif pointer == "right":
        body += f'<path d="M{x + w - 4} {cy} L{x + w * 0.62} {cy - 7} L{x + w * 0.62} {cy + 7} Z" fill="{RED}"/>'
    if text:
        body += label(cx, y + h * 0.52, text, 8)
    return body


def printer(x, y):
    """A printer seen from above, its paper tray towards the bottom."""
    return (f'<rect x="{x}" y="{y}" width="70" height="34" rx="5" fill="{PALE}" stroke="{GREY}" stroke-width="2"/>'
            f'<rect x="{x + 10}" y="{y + 26}" width="50" height="12" fill="{GREY}"/>'
            f'<circle cx="{x + 60}" cy="{y + 9}" r="3" fill="{GREEN}"/>')


def move(x1, y1, x2, y2):
    """What the user does: a blue arrow from one place to another."""
    return (f'<defs><marker id="tip" markerWidth="6" markerHeight="6" refX="3" refY="3" orient="auto">'
            f'<path d="M0 0 L6 3 L0 6 Z" fill="{BLUE}"/></marker></defs>'
            f'<path d="M{x1} {y1} Q{(x1 + x2) / 2 + 12} {(y1 + y2) / 2} {x2} {y2}" fill="none" stroke="{BLUE}" '
            f'stroke-width="3" marker-end="url(#tip)"/>')


def turn(x, y):
    """Turn the sheet round: a blue circling arrow."""
    return (f'<path d="M{x - 10} {y} A10 10 0 1 1 {x} {y + 10}" fill="none" stroke="{BLUE}" stroke-width="3"/>'
            f'<path d="M{x - 5} {y + 6} L{x + 2} {y + 10} L{x - 3} {y + 15} Z" fill="{BLUE}"/>')


def back_to_back(first, second, pointer, wide):
    """The test page's two sides as they should look: the second side stands
    the same way up as the first, behind it."""
    w, h = (70, 50) if wide else (50, 70)
    return (sheet(25, 25, w, h, first, pointer) + sheet(105 if wide else 120, 25, w, h, second, pointer)
            + label(100, 110, "same way up", 9, GREEN))


def put_back(text, pointer, wide, round_=False):
    """Put the printed sheet back into the tray, printed side up, the arrow
    towards the printer (turned round first when round_)."""
    w, h = (64, 46) if wide else (46, 64)
    body = printer(120, 8) + sheet(20, 48, w, h, text, "down" if round_ else pointer)
    if round_:
        body += turn(20 + w + 10, 50)
    return body + move(20 + w + 4, 48 + h / 2 + 10, 150, 50)


def stack(x, y, wide):
    w, h = (56, 40) if wide else (40, 56)
    return "".join(sheet(x + 4 * i, y + 4 * i, w, h, "", None, i == 2) for i in range(3))


def booklet(x, y, pages):
    """A letter sheet folded once, the two halves showing the page numbers."""
    return (sheet(x, y, 60, 76, pages[0], None) + sheet(x + 60, y, 60, 76, pages[1], None)
            + f'<line x1="{x + 60}" y1="{y - 4}" x2="{x + 60}" y2="{y + 80}" stroke="{BLUE}" stroke-width="2" stroke-dasharray="4 3"/>')


def question(name, body):
    write(name, 200, 120, body)


question("BMP501", sheet(40, 20, 56, 78, "1", None) + sheet(104, 20, 56, 78, "2", None) + turn(100, 100))
question("BMP502", put_back("Front", "up", False))
question("BMP503", back_to_back("Front", "Back", "up", False))
question("BMP504", put_back("Back", "up", False, True))
question("BMP505", sheet(30, 20, 56, 78, "Front", "up") + check(140, 60, 50))
question("BMP506", stack(20, 40, False) + turn(80, 40) + printer(120, 8) + move(84, 80, 150, 50))
question("BMP516", put_back("Front", "right", True))
question("BMP517", back_to_back("Front", "Back", "right", True))
question("BMP518", put_back("Back", "right", True, True))
question("BMP519", sheet(20, 30, 78, 56, "Front", "right") + check(145, 60, 50))
question("BMP520", booklet(40, 22, ("", "1")))
question("BMP521", put_back("Back Front", "right", True))
question("BMP522", sheet(25, 25, 150, 70, "", None) + label(62, 60, "Inside Left", 9) + label(138, 60, "Inside Right", 9)
         + f'<line x1="100" y1="21" x2="100" y2="99" stroke="{BLUE}" stroke-width="2" stroke-dasharray="4 3"/>')
question("BMP523", put_back("Inside", "right", True, True))
question("BMP524", booklet(20, 22, ("", "1")) + check(170, 60, 36))
question("BMP525", stack(20, 40, True) + turn(92, 40) + printer(120, 8) + move(96, 80, 150, 50))
