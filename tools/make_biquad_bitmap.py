#!/usr/bin/env python3
"""Draws the digital biquad structure shown in the "Digital biquad structure" window and
writes it as assets/biquad.bmp, an uncompressed 4-bit bitmap with the 16-colour palette.
Run from anywhere: python3 tools/make_biquad_bitmap.py

With x = z - 1 each integrator is 1/x. The first integrator takes A times
e = u - F w1 - w2 and gives w1; the second takes C w1 and gives w2. Then
    w1 = A x u / D,  w2 = A C u / D,  D = x^2 + A F x + A C,
and the output y = H e + B w1 + L w2 = (H x^2 + A B x + A C L) u / D, the section's
transfer function. A first-order section has C = L = 0 and A = 1: (H x + B) / (x + F).
Text uses the program's own 8 x 8 font from tools/fonts/.
"""
import pathlib
import struct
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "tools"))
from make_fonts import read_glyphs  # noqa: E402

WIDTH, HEIGHT = 480, 136
BLACK, BLUE, RED, WHITE = 0, 1, 4, 15
PALETTE = [(0x00, 0x00, 0x00), (0x00, 0x00, 0xAA), (0x00, 0xAA, 0x00), (0x00, 0xAA, 0xAA),
           (0xAA, 0x00, 0x00), (0xAA, 0x00, 0xAA), (0xAA, 0x55, 0x00), (0xAA, 0xAA, 0xAA),
           (0x55, 0x55, 0x55), (0x55, 0x55, 0xFF), (0x55, 0xFF, 0x55), (0x55, 0xFF, 0xFF),
           (0xFF, 0x55, 0x55), (0xFF, 0x55, 0xFF), (0xFF, 0xFF, 0x55), (0xFF, 0xFF, 0xFF)]


class Picture:
    def __init__(self):
        self.pixels = [[WHITE] * WIDTH for _ in range(HEIGHT)]
        self.font = read_glyphs(ROOT / "tools" / "fonts" / "default_8x8.txt")

    def dot(self, x, y, colour):
        if 0 <= x < WIDTH and 0 <= y < HEIGHT:
            self.pixels[y][x] = colour

    def line(self, x0, y0, x1, y1, colour=BLACK):
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        error = dx + dy
        while True:
            self.dot(x0, y0, colour)
            if (x0, y0) == (x1, y1):
                return
            twice = 2 * error
            if twice >= dy:
                error += dy
                x0 += sx
            if twice <= dx:
                error += dx
                y0 += sy

    def path(self, points, colour=BLACK):
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            self.line(x0, y0, x1, y1, colour)

    def arrow(self, points, colour=BLACK):
        """A path whose last segment, horizontal or vertical, ends in a filled head."""
        self.path(points, colour)
        (x0, y0), (x1, y1) = points[-2], points[-1]
        ux, uy = (x1 > x0) - (x1 < x0), (y1 > y0) - (y1 < y0)
        for back in range(6):
            for side in range(-(back // 2), back // 2 + 1):
                self.dot(x1 - ux * back + uy * side, y1 - uy * back + ux * side, colour)

    def text(self, x, y, string, colour=BLACK):
        for i, ch in enumerate(string):
            for r, row in enumerate(self.font[ch]):
                for c, bit in enumerate(row):
                    if bit == "#":
                        self.dot(x + 8 * i + c, y + r, colour)

    def box(self, left, top, right, bottom, label):
        self.path([(left, top), (right, top), (right, bottom), (left, bottom), (left, top)])
        width = 8 * len(label)
        self.text((left + right + 1 - width) // 2, (top + bottom - 6) // 2, label)

    def summer(self, cx, cy, r=9):
        x, y, error = r, 0, 1 - r
        while x >= y:
            for px, py in ((x, y), (y, x), (-y, x), (-x, y), (-x, -y), (-y, -x), (y, -x), (x, -y)):
                self.dot(cx + px, cy + py, RED)
            y += 1
            if error < 0:
                error += 2 * y + 1
            else:
                x -= 1
                error += 2 * (y - x) + 1
        self.line(cx - 4, cy, cx + 4, cy, RED)
        self.line(cx, cy - 4, cx, cy + 4, RED)

    def multiplier(self, tip_x, cy, label, pointing=1):
        """A triangle 20 wide and 16 high pointing right (1) or left (-1), its name above."""
        base_x = tip_x - 20 * pointing
        self.path([(base_x, cy - 8), (tip_x, cy), (base_x, cy + 8), (base_x, cy - 8)], BLUE)
        self.text(min(base_x, tip_x) + 6, cy - 18, label, BLUE)

    def node(self, x, y):
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                self.dot(x + dx, y + dy, BLACK)


def draw():
    p = Picture()
    main, feedback_f, feedback_w2, top_h, top_b = 70, 106, 126, 20, 42
    s1, s2 = 50, 420                   # the two summers on the main line
    e, w1, w2 = 80, 205, 335           # the nodes e, w1 and w2

    p.text(s1 - 3, 0, "u")
    p.arrow([(s1, 10), (s1, main - 10)])
    p.summer(s1, main)
    p.path([(s1 + 9, main), (e, main)])
    p.node(e, main)
    p.arrow([(e, main), (96, main)])
    p.multiplier(116, main, "A")
    p.arrow([(116, main), (124, main)])
    p.box(125, main - 10, 189, main + 10, "1/(z-1)")
    p.path([(189, main), (w1, main)])
    p.node(w1, main)
    p.arrow([(w1, main), (219, main)])
    p.multiplier(239, main, "C")
    p.arrow([(239, main), (249, main)])
    p.box(250, main - 10, 314, main + 10, "1/(z-1)")
    p.path([(314, main), (w2, main)])
    p.node(w2, main)

    # Feedback: -F w1 from below, -w2 from the left.
    p.arrow([(w1, main), (w1, feedback_f), (172, feedback_f)])
    p.multiplier(152, feedback_f, "F", pointing=-1)
    p.arrow([(152, feedback_f), (s1, feedback_f), (s1, main + 10)])
    p.text(s1 + 4, main + 13, "-", RED)
    p.arrow([(w2, main), (w2, feedback_w2), (25, feedback_w2), (25, main), (s1 - 10, main)])
    p.text(s1 - 18, main - 12, "-", RED)

    # Feed-forward: H e, B w1 and L w2 into the output summer.
    p.arrow([(e, main), (e, top_h), (160, top_h)])
    p.multiplier(180, top_h, "H")
    p.arrow([(180, top_h), (s2, top_h), (s2, main - 10)])
    p.arrow([(w1, main), (w1, top_b), (260, top_b)])
    p.multiplier(280, top_b, "B")
    p.arrow([(280, top_b), (s2 - 6, top_b), (s2 - 6, main - 8)])
    p.arrow([(w2, main), (350, main)])
    p.multiplier(370, main, "L")
    p.arrow([(370, main), (s2 - 10, main)])
    p.summer(s2, main)
    p.arrow([(s2 + 9, main), (460, main)])
    p.text(464, main - 3, "y")
    p.text(360, 112, "x = z-1")
    return p


def write_bitmap(picture, path):
    row_bytes = (WIDTH + 7) // 8 * 4
    pixels = bytearray()
    for row in reversed(picture.pixels):
        packed = bytearray((row[i] << 4) | (row[i + 1] if i + 1 < WIDTH else 0) for i in range(0, WIDTH, 2))
        pixels += packed + bytes(row_bytes - len(packed))
    palette = b"".join(bytes((b, g, r, 0)) for r, g, b in PALETTE)
    offset = 14 + 40 + len(palette)
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 4, 0, len(pixels), 2835, 2835, 16, 16)
    path.write_bytes(header + info + palette + bytes(pixels))


if __name__ == "__main__":
    write_bitmap(draw(), ROOT / "assets" / "biquad.bmp")
