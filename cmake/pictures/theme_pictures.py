#!/usr/bin/env python3
"""Draws the programs' own icon theme "kumohane": the toolbar and page pictures under the
freedesktop names the programs ask for, for systems whose icon theme lacks them (Windows has
none). theme_pictures.py --names prints the names; theme_pictures.py FOLDER writes
FOLDER/index.theme and FOLDER/<size>x<size>/<name>.png."""
import math
import os
import sys

from program_icon import PICTURES as PROGRAM_PICTURES
from shapes import circle, cut, ring, rounded_box, render, stroke, union

SIZES = (24, 48)
INK = (0x2E, 0x40, 0x30)
W = 0.09  # the width of a line


def lines(*points_list):
    """Strokes along each list of points."""
    parts = []
    for points in points_list:
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            parts.append(stroke(x0, y0, x1, y1, W))
    return union(*parts)


def box(x0, y0, x1, y1, radius=0.06):
    return ring(rounded_box(x0, y0, x1, y1, radius), W)


def ellipse_ring(cx, cy, a, b):
    return lambda x, y: abs(math.hypot((x - cx) / a, (y - cy) / b) - 1) * min(a, b) - W / 2


def gear(cx, cy, radius):
    teeth = [stroke(cx + radius * math.cos(k * math.pi / 4), cy + radius * math.sin(k * math.pi / 4),
                    cx + radius * 1.55 * math.cos(k * math.pi / 4),
                    cy + radius * 1.55 * math.sin(k * math.pi / 4), W * 1.3) for k in range(8)]
    return cut(union(circle(cx, cy, radius * 1.15), *teeth), circle(cx, cy, radius * 0.5))


ARROW_LEFT = lines([(0.45, 0.25), (0.2, 0.5), (0.45, 0.75)], [(0.2, 0.5), (0.8, 0.5)])
SAVE = union(box(0.15, 0.15, 0.85, 0.85, 0.08), box(0.32, 0.15, 0.68, 0.38, 0.02),
             box(0.3, 0.58, 0.7, 0.85, 0.02))
SPREADSHEET = union(box(0.18, 0.12, 0.82, 0.88),
                    lines([(0.18, 0.37), (0.82, 0.37)], [(0.18, 0.62), (0.82, 0.62)],
                          [(0.45, 0.12), (0.45, 0.88)]))

SYMBOLS = {
    "checkbox-checked-symbolic": union(box(0.15, 0.15, 0.85, 0.85, 0.1),
                                       lines([(0.3, 0.5), (0.45, 0.66), (0.72, 0.34)])),
    "edit-delete-symbolic": union(lines([(0.18, 0.26), (0.82, 0.26)], [(0.4, 0.26), (0.42, 0.14), (0.58, 0.14), (0.6, 0.26)],
                                        [(0.42, 0.42), (0.42, 0.74)], [(0.58, 0.42), (0.58, 0.74)]),
                                  box(0.26, 0.3, 0.74, 0.88)),
    "view-sort-ascending-symbolic": lines([(0.2, 0.82), (0.2, 0.18)], [(0.08, 0.32), (0.2, 0.18), (0.32, 0.32)],
                                          [(0.45, 0.3), (0.6, 0.3)], [(0.45, 0.52), (0.72, 0.52)],
                                          [(0.45, 0.74), (0.86, 0.74)]),
    "mail-send-symbolic": lines([(0.1, 0.45), (0.9, 0.15), (0.62, 0.86), (0.46, 0.55), (0.1, 0.45)],
                                [(0.46, 0.55), (0.9, 0.15)]),
    "document-print-symbolic": union(box(0.1, 0.38, 0.9, 0.72), box(0.28, 0.14, 0.72, 0.38, 0.02),
                                     box(0.28, 0.6, 0.72, 0.88, 0.02)),
    "edit-clear-all-symbolic": lines([(0.12, 0.28), (0.62, 0.28)], [(0.12, 0.5), (0.5, 0.5)],
                                     [(0.12, 0.72), (0.4, 0.72)], [(0.6, 0.52), (0.86, 0.78)],
                                     [(0.86, 0.52), (0.6, 0.78)]),
    "edit-copy-symbolic": union(cut(box(0.14, 0.14, 0.6, 0.64), rounded_box(0.34, 0.3, 0.9, 0.9, 0.06)),
                                box(0.4, 0.36, 0.86, 0.86)),
    "document-save-symbolic": SAVE,
    "go-home-symbolic": union(lines([(0.1, 0.52), (0.5, 0.14), (0.9, 0.52)],
                                    [(0.24, 0.42), (0.24, 0.86), (0.76, 0.86), (0.76, 0.42)]),
                              rounded_box(0.42, 0.6, 0.58, 0.86, 0.01)),
    "help-browser-symbolic": union(ring(circle(0.5, 0.5, 0.4), W),
                                   lines([(0.37, 0.38), (0.43, 0.28), (0.57, 0.28), (0.63, 0.38), (0.5, 0.5), (0.5, 0.58)]),
                                   circle(0.5, 0.71, 0.05)),
    "preferences-system-symbolic": gear(0.5, 0.5, 0.24),
    "system-run-symbolic": union(gear(0.42, 0.42, 0.18), lines([(0.66, 0.7), (0.9, 0.7)], [(0.8, 0.6), (0.9, 0.7), (0.8, 0.8)])),
    "edit-find-symbolic": union(ring(circle(0.42, 0.42, 0.25), W), stroke(0.61, 0.61, 0.86, 0.86, W * 1.4)),
    "folder-symbolic": union(box(0.1, 0.3, 0.9, 0.82), lines([(0.12, 0.3), (0.12, 0.2), (0.42, 0.2), (0.5, 0.3)])),
    "mail-unread-symbolic": union(box(0.1, 0.24, 0.9, 0.76), lines([(0.12, 0.26), (0.5, 0.54), (0.88, 0.26)])),
    "web-browser-symbolic": union(ring(circle(0.5, 0.5, 0.38), W), ellipse_ring(0.5, 0.5, 0.16, 0.38),
                                  lines([(0.12, 0.5), (0.88, 0.5)])),
    "window-close-symbolic": lines([(0.25, 0.25), (0.75, 0.75)], [(0.75, 0.25), (0.25, 0.75)]),
    "x-office-calendar-symbolic": union(box(0.14, 0.2, 0.86, 0.86), rounded_box(0.14, 0.2, 0.86, 0.38, 0.04),
                                        lines([(0.32, 0.1), (0.32, 0.26)], [(0.68, 0.1), (0.68, 0.26)]),
                                        *[circle(0.32 + 0.18 * i, 0.54 + 0.16 * j, 0.045) for i in range(3) for j in range(2)]),
    "go-previous-symbolic": ARROW_LEFT,
    "go-previous": ARROW_LEFT,
    "document-send-symbolic": union(box(0.12, 0.12, 0.56, 0.88), lines([(0.42, 0.5), (0.9, 0.5)], [(0.76, 0.36), (0.9, 0.5), (0.76, 0.64)])),
    "help-contents": union(box(0.1, 0.2, 0.5, 0.82, 0.03), box(0.5, 0.2, 0.9, 0.82, 0.03),
                           lines([(0.2, 0.38), (0.4, 0.38)], [(0.2, 0.54), (0.4, 0.54)], [(0.6, 0.38), (0.8, 0.38)], [(0.6, 0.54), (0.8, 0.54)])),
    "document-save": SAVE,
    "document-open": union(box(0.1, 0.3, 0.9, 0.84), lines([(0.12, 0.3), (0.12, 0.2), (0.42, 0.2), (0.5, 0.3)]),
                           lines([(0.5, 0.76), (0.5, 0.44)], [(0.37, 0.56), (0.5, 0.43), (0.63, 0.56)])),
}
# The programs' own pictures, in colour.
PICTURES = {name: [(shape, INK)] for name, shape in SYMBOLS.items()}
PICTURES["x-office-address-book"] = PROGRAM_PICTURES["rupina"]
PICTURES["x-office-spreadsheet"] = PROGRAM_PICTURES["towaro"]


def main():
    if sys.argv[1] == "--names":
        print(";".join(sorted(PICTURES)))
        return
    folder = sys.argv[1]
    folders = [f"{size}x{size}" for size in SIZES]
    with open(os.path.join(folder, "index.theme"), "w", encoding="utf-8") as index:
        index.write("[Icon Theme]\nName=kumohane\nComment=Pictures of the Kumohane programs\n")
        index.write("Directories=" + ",".join(folders) + "\n")
        for size, sub in zip(SIZES, folders):
            index.write(f"\n[{sub}]\nSize={size}\nType=Fixed\n")
    for size, sub in zip(SIZES, folders):
        os.makedirs(os.path.join(folder, sub), exist_ok=True)
        for name, shapes in PICTURES.items():
            with open(os.path.join(folder, sub, name + ".png"), "wb") as file:
                file.write(render(shapes, size))


if __name__ == "__main__":
    main()
