#!/usr/bin/env python3
"""Draws the Windows program icon of the address book or the converter as an .ico file with
16, 24, 32, 48 and 256 pixel pictures (PNG inside): program_icon.py rupina|towaro OUTPUT.ico"""
import sys

from shapes import circle, ico, render, rounded_box, stroke, below

SIZES = (16, 24, 32, 48, 256)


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


def main():
    name, output = sys.argv[1], sys.argv[2]
    with open(output, "wb") as file:
        file.write(ico([(size, render(PICTURES[name], size)) for size in SIZES]))


if __name__ == "__main__":
    main()
