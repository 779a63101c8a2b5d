#!/usr/bin/python3
"""Draws assets/biquad.bmp, the picture of the "Digital biquad structure" window.

The section in the variable x = z - 1, as its six multipliers are defined:
  e = u - F*w1 - w2,  w1 = A*e/(z-1),  w2 = C*w1/(z-1),  y = H*e + B*w1 + L*w2,
so that y/u = (H x^2 + A B x + A C L) / (x^2 + A F x + A C).
Written as an uncompressed 4-bit Windows bitmap whose pixels are entries of the
classic 16-colour palette (the program shows it without loading its colour table).
Run with Debian's python3 (python3-pil for the lines and shapes): /usr/bin/python3 tools/make_biquad_picture.py
"""
import pathlib
import struct
import sys

from PIL import Image, ImageDraw

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from make_fonts import read_glyphs  # noqa: E402

WIDTH, HEIGHT = 480, 136
BLACK, BLUE, GREEN, RED, WHITE = 0, 1, 2, 4, 15
PALETTE = [0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
           0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF]


class OwnFont:
    """The labels are lettered in the program's own small font, so the picture holds
    nothing but our own drawing."""

    def __init__(self):
        self.glyphs = read_glyphs(pathlib.Path(__file__).resolve().parent / "fonts" / "small.txt")

    def draw(self, d, origin, text, fill):
        x, y = origin
        for ch in text:
            rows = self.glyphs.get(ch, self.glyphs["?"])
            for dy, row in enumerate(rows):
                for dx, bit in enumerate(row):
                    if bit == "#":
                        d.point((x + dx, y + dy), fill=fill)
            x += len(rows[0]) + 1


def arrow(d, start, end, colour=BLACK):
    d.line([start, end], fill=colour)
    (x0, y0), (x1, y1) = start, end
    if x1 != x0:
        s = 1 if x1 > x0 else -1
        d.polygon([(x1, y1), (x1 - 5 * s, y1 - 3), (x1 - 5 * s, y1 + 3)], fill=colour)
    else:
        s = 1 if y1 > y0 else -1
        d.polygon([(x1, y1), (x1 - 3, y1 - 5 * s), (x1 + 3, y1 - 5 * s)], fill=colour)


def adder(d, centre, font):
    x, y = centre
    d.ellipse([x - 7, y - 7, x + 7, y + 7], outline=BLACK, fill=WHITE)
    font.draw(d, (x - 2, y - 3), "+", BLACK)


def gain(d, left, y, name, font, pointing=1):
    # A multiplier: a triangle pointing along the signal, its name beside it.
    x = left
    tip = x + 14 * pointing
    d.polygon([(x, y - 7), (x, y + 7), (tip, y)], outline=BLUE, fill=WHITE)
    font.draw(d, (min(x, tip) + 2, y - 16), name, BLUE)


def integrator(d, left, y, font):
    d.rectangle([left, y - 10, left + 44, y + 10], outline=GREEN, fill=WHITE)
    font.draw(d, (left + 3, y - 3), "1/(z-1)", GREEN)


def draw():
    image = Image.new("P", (WIDTH, HEIGHT), WHITE)
    d = ImageDraw.Draw(image)
    font = OwnFont()
    top, bottom = 30, 112
    font.draw(d, (4, top - 3), "u", BLACK)
    arrow(d, (14, top), (53, top))
    adder(d, (60, top), font)                      # e = u - F w1 - w2
    arrow(d, (67, top), (110, top))
    font.draw(d, (84, top - 13), "e", BLACK)
    gain(d, 110, top, "A", font)
    arrow(d, (124, top), (150, top))
    integrator(d, 150, top, font)
    arrow(d, (194, top), (250, top))
    font.draw(d, (214, top - 13), "w1", BLACK)
    gain(d, 250, top, "C", font)
    arrow(d, (264, top), (290, top))
    integrator(d, 290, top, font)
    d.line([(334, top), (360, top)], fill=BLACK)
    font.draw(d, (340, top - 13), "w2", BLACK)
    # Feedback of w1 through F and of w2 straight back to the input adder.
    d.line([(222, top), (222, 62)], fill=BLACK)
    gain(d, 130, 62, "F", font, pointing=-1)
    d.line([(222, 62), (130, 62)], fill=BLACK)
    d.line([(116, 62), (56, 62)], fill=BLACK)
    arrow(d, (56, 62), (56, top + 7))
    font.draw(d, (44, top + 12), "-", RED)
    d.line([(360, 76), (64, 76)], fill=BLACK)
    arrow(d, (64, 76), (64, top + 7))
    font.draw(d, (68, top + 12), "-", RED)
    # Output taps H e, B w1 and L w2 into the output adder.
    for x, name in ((96, "H"), (240, "B"), (360, "L")):
        d.line([(x, top), (x, bottom - 18)], fill=BLACK)
        d.polygon([(x - 7, bottom - 18), (x + 7, bottom - 18), (x, bottom - 4)], outline=BLUE, fill=WHITE)
        font.draw(d, (x + 9, bottom - 19), name, BLUE)
        d.line([(x, bottom - 4), (x, bottom + 8)], fill=BLACK)
    d.line([(96, bottom + 8), (420, bottom + 8)], fill=BLACK)
    adder(d, (427, bottom + 8), font)
    arrow(d, (434, bottom + 8), (462, bottom + 8))
    font.draw(d, (466, bottom + 5), "y", BLACK)
    return image


def write_bmp(image, path):
    width, height = image.size
    row_bytes = ((width + 1) // 2 + 3) // 4 * 4
    pixels = image.load()
    rows = bytearray()
    for y in range(height - 1, -1, -1):
        row = bytearray(row_bytes)
        for x in range(width):
            value = pixels[x, y] & 15
            row[x // 2] |= value << 4 if x % 2 == 0 else value
        rows += row
    palette = b"".join(struct.pack("<BBBB", c & 0xFF, (c >> 8) & 0xFF, c >> 16, 0) for c in PALETTE)
    offset = 14 + 40 + len(palette)
    header = struct.pack("<2sIHHI", b"BM", offset + len(rows), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 4, 0, len(rows), 2835, 2835, 16, 16)
    path.write_bytes(header + info + palette + bytes(rows))


def main():
    out = pathlib.Path(__file__).resolve().parent.parent / "assets" / "biquad.bmp"
    write_bmp(draw(), out)


if __name__ == "__main__":
    main()
