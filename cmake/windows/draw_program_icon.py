#!/usr/bin/env python3
"""Draws the Windows program icon of the address book or the converter as an .ico file with
16, 24, 32, 48 and 256 pixel pictures (PNG inside), from shapes given as distance functions so
that every size is drawn sharp and smooth: draw_program_icon.py rupina|towaro OUTPUT.ico"""
import math
import struct
import sys
import zlib

SIZES = (16, 24, 32, 48, 256)


def rounded_box(x0, y0, x1, y1, radius):
    cx, cy, hx, hy = (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2 - radius, (y1 - y0) / 2 - radius

    def distance(x, y):
        qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
        outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
        return outside + min(max(qx, qy), 0.0) - radius

    return distance


def circle(cx, cy, radius):
    return lambda x, y: math.hypot(x - cx, y - cy) - radius


def stroke(x0, y0, x1, y1, width):
    dx, dy = x1 - x0, y1 - y0
    length = dx * dx + dy * dy

    def distance(x, y):
        t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / length))
        return math.hypot(x - x0 - t * dx, y - y0 - t * dy) - width / 2

    return distance


def below(shape, limit_y):
    """The part of a shape above the line y = limit_y."""
    return lambda x, y: max(shape(x, y), y - limit_y)


# Each picture: shapes in a 0..1 square, painted in order, each with its colour (r, g, b).
GREEN, DARK, WHITE, LINE = (0x3A, 0x9A, 0x4A), (0x1E, 0x5A, 0x2A), (0xFF, 0xFF, 0xFF), (0xB8, 0xD8, 0xB8)
BLUE, ORANGE = (0x3C, 0x78, 0xB4), (0xE0, 0x80, 0x30)
PICTURES = {
    # An address card on a green tile: a person on the left, the lines of an address beside it.
    "rupina": [
        (rounded_box(0.03, 0.03, 0.97, 0.97, 0.18), GREEN),
        (rounded_box(0.12, 0.22, 0.88, 0.78, 0.06), WHITE),
        (circle(0.31, 0.41, 0.085), DARK),
        (below(circle(0.31, 0.66, 0.15), 0.70), DARK),
        (stroke(0.50, 0.38, 0.79, 0.38, 0.06), GREEN),
        (stroke(0.50, 0.52, 0.79, 0.52, 0.06), LINE),
        (stroke(0.50, 0.64, 0.72, 0.64, 0.06), LINE),
    ],
    # A sheet of cells and an arrow from it: records turned into a table and back.
    "towaro": [
        (rounded_box(0.03, 0.03, 0.97, 0.97, 0.18), BLUE),
        (rounded_box(0.16, 0.14, 0.66, 0.86, 0.04), WHITE),
        (stroke(0.22, 0.34, 0.60, 0.34, 0.035), LINE),
        (stroke(0.22, 0.50, 0.60, 0.50, 0.035), LINE),
        (stroke(0.22, 0.66, 0.60, 0.66, 0.035), LINE),
        (stroke(0.41, 0.22, 0.41, 0.80, 0.035), LINE),
        (stroke(0.50, 0.50, 0.84, 0.50, 0.09), ORANGE),
        (stroke(0.84, 0.50, 0.72, 0.37, 0.09), ORANGE),
        (stroke(0.84, 0.50, 0.72, 0.63, 0.09), ORANGE),
    ],
}


def render(shapes, size):
    rows = []
    for py in range(size):
        row = bytearray([0])  # PNG filter: none
        y = (py + 0.5) / size
        for px in range(size):
            x = (px + 0.5) / size
            r = g = b = a = 0.0
            for shape, (cr, cg, cb) in shapes:
                coverage = max(0.0, min(1.0, 0.5 - shape(x, y) * size))
                if coverage == 0.0:
                    continue
                # "over" compositing with premultiplied colour
                r = cr * coverage + r * (1 - coverage)
                g = cg * coverage + g * (1 - coverage)
                b = cb * coverage + b * (1 - coverage)
                a = coverage + a * (1 - coverage)
            if a > 0:
                row += bytes((round(r / a), round(g / a), round(b / a), round(a * 255)))
            else:
                row += bytes(4)
        rows.append(bytes(row))
    return png(size, b"".join(rows))


def png(size, data):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(data, 9)) + chunk(b"IEND", b"")


def ico(pictures):
    out = struct.pack("<HHH", 0, 1, len(pictures))
    offset = 6 + 16 * len(pictures)
    for size, data in pictures:
        side = 0 if size >= 256 else size
        out += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    return out + b"".join(data for _, data in pictures)


def main():
    name, output = sys.argv[1], sys.argv[2]
    with open(output, "wb") as file:
        file.write(ico([(size, render(PICTURES[name], size)) for size in SIZES]))


if __name__ == "__main__":
    main()
