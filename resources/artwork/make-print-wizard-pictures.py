#!/usr/bin/env python3
"""Draws the print wizard's pictures: the kind page's eight printout buttons
(IDB_*, on the key green that lets the button face show through, drawn
without smoothing so that no edge pixel is a mix of the key and a colour),
the printing-choices tree's nine 16 by 16 icons (ICON4xx), and the preview
pictures of the stock print definitions as placeable Windows metafiles
(resources/metafiles/<id>.wmf, the ids that resources/print/stock.txt names),
and the return-address picture proposed when the user has none
(resources/graphics/images.wmf).
Palette and writer from svgpicture.py."""
import os
import struct

from svgpicture import BLUE, GREEN, GREY, HERE, PALE, PAPER, RED, YELLOW, write

METAFILES = os.path.join(HERE, "..", "metafiles")


def rect(x, y, w, h, fill, stroke=None, sw=1):
    edge = f' stroke="{stroke}" stroke-width="{sw}"' if stroke else ""
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{fill}"{edge}/>'


def lines(x, y, widths, step, colour=GREY, h=2):
    return "".join(rect(x, y + i * step, w, h, colour) for i, w in enumerate(widths))


def page(x, y, w, h):
    return rect(x + 0.5, y + 0.5, w - 1, h - 1, PAPER, GREY, 1)


def heart(x, y, s, colour):
    """A heart s wide, its top centre at (x, y)."""
    return (f'<path d="M{x} {y + s * 0.25} C{x - s * 0.1} {y - s * 0.1} {x - s / 2} {y - s * 0.05} {x - s / 2} {y + s * 0.3} '
            f'C{x - s / 2} {y + s * 0.55} {x - s * 0.15} {y + s * 0.7} {x} {y + s * 0.9} '
            f'C{x + s * 0.15} {y + s * 0.7} {x + s / 2} {y + s * 0.55} {x + s / 2} {y + s * 0.3} '
            f'C{x + s / 2} {y - s * 0.05} {x + s * 0.1} {y - s * 0.1} {x} {y + s * 0.25} Z" fill="{colour}"/>')


def receiver(x, y, s, colour=RED):
    """A telephone handset lying on its back, s wide."""
    return (f'<path d="M{x} {y + s * 0.35} Q{x + s / 2} {y - s * 0.25} {x + s} {y + s * 0.35} '
            f'L{x + s * 0.8} {y + s * 0.55} L{x + s * 0.65} {y + s * 0.35} Q{x + s / 2} {y + s * 0.2} {x + s * 0.35} {y + s * 0.35} '
            f'L{x + s * 0.2} {y + s * 0.55} Z" fill="{colour}"/>')


# ---- The kind page's buttons ------------------------------------------------

def address_report():
    body = page(10, 2, 44, 52)
    for column in range(2):
        for block in range(3):
            bx, by = 14 + column * 20, 7 + block * 15
            body += rect(bx, by, 15, 2, BLUE) + lines(bx, by + 4, [16, 12, 14], 3)
    return body


def spreadsheet():
    body = page(4, 6, 56, 44) + rect(5, 7, 54, 7, PALE)
    body += "".join(rect(5, 14 + 6 * r, 54, 1, GREY) for r in range(1, 6))
    body += "".join(rect(5 + 14 * c, 7, 1, 42, GREY) for c in range(1, 4))
    body += "".join(rect(8 + 14 * c, 17 + 6 * r, 8, 2, BLUE if c == 0 else GREY) for r in range(5) for c in range(4))
    return body


def call_log():
    body = page(6, 2, 40, 52) + rect(10, 6, 24, 3, BLUE)
    body += "".join(rect(10, 13 + 6 * r, 8, 2, RED) + rect(21, 13 + 6 * r, 20, 2, GREY) for r in range(6))
    return body + receiver(30, 38, 30)


def card_tracker():
    body = rect(4.5, 8.5, 26, 36, RED, GREY) + heart(17.5, 16, 16, YELLOW) + rect(6, 36, 23, 2, PAPER)
    body += page(32, 4, 28, 48)
    for r in range(6):
        body += rect(35, 9 + 7 * r, 9, 2, GREY)
        for c in range(2):
            if (r + c) % 3 != 1:
                body += f'<path d="M{47 + 6 * c} {9 + 7 * r} l2 2 l3 -4" fill="none" stroke="{GREEN}" stroke-width="1.5"/>'
    return body


def return_labels():
    body = page(8, 2, 48, 52)
    for r in range(8):
        for c in range(4):
            x, y = 11 + 11 * c, 5 + 6 * r
            body += rect(x, y, 9, 5, "#e8ecf2") + rect(x + 1, y + 1, 2, 2, RED) + rect(x + 4, y + 2, 4, 1, GREY)
    return body


def letters():
    body = page(12, 2, 40, 52) + lines(16, 7, [14, 12, 10], 3, BLUE) + rect(34, 7, 14, 2, GREY)
    body += lines(16, 20, [32, 30, 32, 28, 32, 20], 4)
    body += lines(16, 46, [12], 0, BLUE)
    # A pen across the corner.
    return body + f'<path d="M44 50 L60 30 L62 32 L46 52 Z" fill="{GREY}"/><path d="M44 50 L46 52 L43 53 Z" fill="{RED}"/>'


for name, draw in [("IDB_ADR", address_report), ("IDB_SDS", spreadsheet), ("IDB_CALL", call_log),
                   ("IDB_CARD", card_tracker), ("IDB_RLAB", return_labels), ("IDB_LET", letters)]:
    write(name, 64, 56, draw(), keyed=True)

# ---- The printing-choices tree's icons, 16 by 16 ---------------------------

def folder(open_):
    back = f'<path d="M1.5 3.5 h5 l1.5 1.5 h6.5 v8.5 h-13 Z" fill="{YELLOW}" stroke="{GREY}"/>'
    if not open_:
        return back
    return back + f'<path d="M1.5 13.5 L4 7.5 h11.5 L13 13.5 Z" fill="#f7dc7a" stroke="{GREY}"/>'


ICONS = {
    "ICON440": rect(1.5, 2.5, 8, 11, RED, GREY) + heart(5.5, 5, 6, YELLOW) + rect(10.5, 4.5, 4, 9, PAPER, GREY),
    "ICON435": page(2, 0, 12, 16) + rect(4, 3, 6, 1.5, BLUE) + lines(4, 6, [8, 7, 8, 6], 2.2, GREY, 1),
    "ICON453": folder(True),
    "ICON437": page(0, 2, 16, 12) + rect(1, 3, 14, 3, PALE)
               + "".join(rect(1 + 4.7 * c, 3, 0.8, 10, GREY) for c in range(1, 3))
               + "".join(rect(1, 6 + 2.5 * r, 14, 0.8, GREY) for r in range(1, 3)),
    "ICON452": folder(False),
    "ICON439": page(1, 0, 11, 14) + lines(3, 3, [7, 6, 7], 2.5, GREY, 1) + receiver(6, 10, 10),
    "ICON434": rect(0.5, 3.5, 15, 10, PAPER, GREY)
               + f'<path d="M0.5 3.5 L8 9 L15.5 3.5" fill="none" stroke="{RED}" stroke-width="1.2"/>'
               + rect(12, 5, 2.5, 2.5, RED),
    "ICON441": page(2, 0, 12, 16) + "".join(rect(3.5 + 5 * c, 1.5 + 3.5 * r, 4, 2.5, "#e8ecf2") for r in range(4) for c in range(2))
               + "".join(rect(4 + 5 * c, 2.5 + 3.5 * r, 3, 0.8, BLUE) for r in range(4) for c in range(2)),
    "ICON433": rect(1.5, 4.5, 13, 7, PAPER, GREY) + rect(3, 6, 3, 3, RED) + lines(7.5, 6, [5.5, 4.5], 2.2, GREY, 1),
}
for name, body in ICONS.items():
    write(name, 16, 16, body)

# ---- The stock definitions' preview pictures --------------------------------
# Drawn on 1000 by 700 logical units, as the default picture 756 is: a
# sheet of paper on a grey-blue ground, the printout's layout on it.

def colorref(colour):
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    return r | g << 8 | b << 16


class Metafile:
    """A placeable Windows metafile of pens, brushes and rectangles."""

    WIDTH, HEIGHT = 1000, 700

    def __init__(self):
        self.records = []
        self.record(0x020B, 0, 0)                          # SetWindowOrg(y, x)
        self.record(0x020C, self.HEIGHT, self.WIDTH)       # SetWindowExt(y, x)
        self.box(0, 0, self.WIDTH, self.HEIGHT, "#dfe6ef", None)

    def record(self, function, *words):
        self.records.append(struct.pack("<IH", 3 + len(words), function) + struct.pack(f"<{len(words)}H", *(w & 0xFFFF for w in words)))

    def box(self, left, top, right, bottom, fill, edge=GREY, width=8):
        """A rectangle with a solid fill (or none) and a solid edge (or none)."""
        if edge:
            c = colorref(edge)
            self.record(0x02FA, 0, width, 0, c & 0xFFFF, c >> 16)   # CreatePenIndirect: solid
        else:
            self.record(0x02FA, 5, 0, 0, 0, 0)                      # CreatePenIndirect: null pen
        if fill:
            c = colorref(fill)
            self.record(0x02FC, 0, c & 0xFFFF, c >> 16, 0)          # CreateBrushIndirect: solid
        else:
            self.record(0x02FC, 1, 0, 0, 0)                         # CreateBrushIndirect: hollow
        self.record(0x012D, 0)                                      # SelectObject(pen)
        self.record(0x012D, 1)                                      # SelectObject(brush)
        self.record(0x041B, bottom, right, top, left)               # Rectangle
        self.record(0x01F0, 0)                                      # DeleteObject(pen)
        self.record(0x01F0, 1)                                      # DeleteObject(brush)

    def bar(self, left, top, width, height, colour=GREY):
        self.box(left, top, left + width, top + height, colour, None)

    def write(self, path):
        body = b"".join(self.records) + struct.pack("<IH", 3, 0)   # end of file
        words = (18 + len(body)) // 2
        largest = max(len(r) for r in self.records) // 2
        header = struct.pack("<HHHIHIH", 1, 9, 0x0300, words, 2, largest, 0)
        placeable = struct.pack("<IHhhhhHI", 0x9AC6CDD7, 0, 0, 0, self.WIDTH, self.HEIGHT, 1000, 0)
        checksum = 0
        for (word,) in struct.iter_unpack("<H", placeable):
            checksum ^= word
        with open(path, "wb") as f:
            f.write(placeable + struct.pack("<H", checksum) + header + body)


def paper(m, landscape=False):
    """The sheet, centred: its inner area as (left, top, width, height)."""
    w, h = (560, 430) if landscape else (400, 520)
    left, top = (m.WIDTH - w) // 2, (m.HEIGHT - h) // 2
    m.box(left + 12, top + 12, left + w + 12, top + h + 12, "#9aa4b1", None)   # its shadow
    m.box(left, top, left + w, top + h, PAPER)
    return left + 30, top + 30, w - 60, h - 60


def report(columns, lines_per_block, title=True, tall=False, dates=False):
    def draw(m):
        x, y, w, h = paper(m)
        if title:
            m.bar(x + w // 4, y, w // 2, 16, BLUE)
            y, h = y + 36, h - 36
        gap = 20
        cw = (w - gap * (columns - 1)) // columns
        line = 22 if tall else 14
        block = (lines_per_block + 1) * line
        for c in range(columns):
            cx = x + c * (cw + gap)
            by = y
            while by + block <= y + h:
                m.bar(cx, by, cw * 2 // 3, line // 2 + 2, BLUE)
                for i in range(1, lines_per_block):
                    m.bar(cx, by + i * line, cw * (9 - i % 3) // 10 if not dates else cw // 3, line // 2)
                    if dates:
                        m.bar(cx + cw // 2, by + i * line, cw // 3, line // 2, RED)
                by += block
    return draw


def grid(columns, header_colour=PALE):
    def draw(m):
        x, y, w, h = paper(m, landscape=True)
        m.bar(x, y, w // 3, 16, BLUE)
        y, h = y + 36, h - 36
        m.box(x, y, x + w, y + 30, header_colour, GREY, 4)
        rows = (h - 30) // 26
        m.box(x, y, x + w, y + 30 + rows * 26, None, GREY, 4)
        for r in range(1, rows):
            m.bar(x, y + 30 + r * 26, w, 3)
        for c in range(1, columns):
            m.bar(x + c * w // columns, y, 3, 30 + rows * 26)
        for r in range(rows):
            for c in range(columns):
                m.bar(x + c * w // columns + 10, y + 40 + r * 26, w // columns - 30, 8, BLUE if c == 0 else GREY)
    return draw


def call_log_report(step=30, bar=10):
    def draw(m):
        x, y, w, h = paper(m)
        m.bar(x + w // 4, y, w // 2, 16, BLUE)
        for r in range((h - 40) // step):
            ry = y + 40 + r * step
            m.bar(x, ry, 70, bar, RED)
            m.bar(x + 90, ry, 110, bar, BLUE)
            m.bar(x + 220, ry, w - 220, bar)
    return draw


def card_tracker_report(m):
    x, y, w, h = paper(m, landscape=True)
    m.bar(x, y, w // 3, 16, BLUE)
    for r in range((h - 40) // 28):
        ry = y + 40 + r * 28
        m.bar(x, ry, 130, 10, BLUE)
        for c in range(10):
            m.box(x + 160 + c * 33, ry - 4, x + 182 + c * 33, ry + 14, GREEN if (r + c) % 3 == 0 else PAPER, GREY, 3)


def envelope(wide):
    def draw(m):
        w, h = (760, 330) if wide else (690, 310)
        left, top = (m.WIDTH - w) // 2, (m.HEIGHT - h) // 2
        m.box(left + 12, top + 12, left + w + 12, top + h + 12, "#9aa4b1", None)
        m.box(left, top, left + w, top + h, PAPER)
        for i, width in enumerate((170, 150, 130)):
            m.bar(left + 30, top + 30 + i * 24, width, 12)
        m.box(left + w - 100, top + 25, left + w - 30, top + 105, RED, GREY, 4)
        for i, width in enumerate((240, 220, 200)):
            m.bar(left + w * 2 // 5, top + h // 2 + 10 + i * 28, width, 14, BLUE if i == 0 else GREY)
        for i in range(24):
            m.bar(left + w * 2 // 5 + i * 10, top + h - 50, 4, 20 if i % 3 else 10, GREY)
    return draw


def label_sheet(columns, rows, return_address=False, pin_feed=False):
    def draw(m):
        x, y, w, h = paper(m)
        if pin_feed:
            m.box(x - 30, y - 30, x - 10, y + h + 30, "#eef1f5", None)
            for r in range(0, h + 40, 40):
                m.box(x - 25, y - 20 + r, x - 15, y - 10 + r, "#dfe6ef", GREY, 2)
        gap = 8 if columns > 1 else 0
        lw, lh = (w - gap * (columns - 1)) // columns, (h - gap * (rows - 1)) // rows
        for r in range(rows):
            for c in range(columns):
                lx, ly = x + c * (lw + gap), y + r * (lh + gap)
                m.box(lx, ly, lx + lw, ly + lh, "#eef3fa", GREY, 3)
                if return_address:
                    m.bar(lx + 4, ly + 3, min(lh - 6, 14), lh - 6, RED)
                    m.bar(lx + 24, ly + lh // 2 - 3, lw - 32, 5)
                else:
                    n = min(4, max(1, (lh - 8) // 14))
                    for i in range(n):
                        m.bar(lx + 10, ly + 8 + i * 14, (lw - 20) * (4 - i % 2) // 4, 7, BLUE if i == 0 else GREY)
    return draw


PREVIEWS = {
    757: report(2, 5),                      # Address Book - 2 Columns
    758: report(1, 12),                     # Address Book - All Fields
    759: report(1, 2),                      # Phone List
    760: report(1, 4),                      # Day-Timer Pages
    761: report(3, 5),                      # Address Book - 3 Columns
    762: report(2, 4),                      # Names & Phones - 2 Columns
    763: report(1, 3, dates=True),          # Birthdays & Anniversaries
    764: report(2, 6),                      # Organizations - 2 Columns
    765: report(1, 5),                      # Address Book - 1 Column
    766: report(1, 2, tall=True),           # Phone List - Large Print
    767: report(1, 14, title=False),        # Selected Addresses - Full Detail
    768: grid(5),                           # Names, Phones and Addresses
    769: grid(7),                           # Address Browser Columns
    770: call_log_report(),                 # Call Log Report
    771: card_tracker_report,               # Card Tracker - Sent and Received
    772: envelope(True),                    # Envelope #10
    773: envelope(False),                   # Envelope #9
    774: label_sheet(3, 10),                # Avery 5160 Address Labels
    775: label_sheet(2, 5),                 # Avery 5163 Shipping Labels
    776: label_sheet(4, 20, return_address=True),  # Avery 5267 Return Address Labels
    777: label_sheet(1, 5, pin_feed=True),  # Pin-Feed Labels 3 1/2 x 15/16
    778: call_log_report(44, 16),           # Call Log - Large Print
    779: call_log_report(22, 8),            # Call Log - All Calls
}
for number, draw in PREVIEWS.items():
    m = Metafile()
    draw(m)
    m.write(os.path.join(METAFILES, f"{number}.wmf"))


# ---- The return-address picture --------------------------------------------
# Proposed on the Return Address page when the user keeps no picture of their
# own (resources/graphics/images.wmf): a house with a letter box beside it,
# on no ground, 600 by 500 logical units.

class ReturnPicture(Metafile):
    WIDTH, HEIGHT = 600, 500

    def __init__(self):
        self.records = []
        self.record(0x020B, 0, 0)                          # SetWindowOrg(y, x)
        self.record(0x020C, self.HEIGHT, self.WIDTH)       # SetWindowExt(y, x)

    def polygon(self, points, fill, edge=GREY, width=8):
        """A closed polygon with a solid fill and a solid edge."""
        c, f = colorref(edge), colorref(fill)
        self.record(0x02FA, 0, width, 0, c & 0xFFFF, c >> 16)       # CreatePenIndirect: solid
        self.record(0x02FC, 0, f & 0xFFFF, f >> 16, 0)              # CreateBrushIndirect: solid
        self.record(0x012D, 0)                                      # SelectObject(pen)
        self.record(0x012D, 1)                                      # SelectObject(brush)
        self.record(0x0324, len(points), *(v for p in points for v in p))   # Polygon
        self.record(0x01F0, 0)                                      # DeleteObject(pen)
        self.record(0x01F0, 1)                                      # DeleteObject(brush)


house = ReturnPicture()
house.polygon([(40, 220), (230, 40), (420, 220)], RED)             # the roof
house.box(80, 220, 380, 470, YELLOW)                               # the walls
house.box(190, 330, 270, 470, BLUE)                                # the door
house.box(105, 260, 165, 320, PAPER)                               # the windows
house.box(295, 260, 355, 320, PAPER)
house.box(485, 300, 505, 470, GREY, None)                          # the letter box's post
house.box(440, 230, 560, 300, BLUE)                                # the letter box
house.box(470, 250, 530, 270, PAPER, None)                         # its slot
os.makedirs(os.path.join(HERE, "..", "graphics"), exist_ok=True)
house.write(os.path.join(HERE, "..", "graphics", "images.wmf"))
