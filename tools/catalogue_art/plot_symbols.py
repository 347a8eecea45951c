#!/usr/bin/env python3
"""Plots every symbol of a catalogue source on one sheet, to check the
symbols by eye until the program draws its own symbol sheet.

    plot_symbols.py [SOURCE.json] OUTPUT.png

Each cell shows one library object (or article with a symbol), labelled with
its id, scaled to fit: the line box [0, width] x [0, height] in grey, the
shapes in black (y up, as the program draws them), each connection point as
a red dot with a tick in the direction it faces (0 up, 90 right, clockwise)
and its index. A variable-length object gets a second cell, labelled "id+",
stretched by half its width the way the program stretches it (line ends
right of the box middle move)."""

import json
import math
import os
import sys

from raster import Raster

CELL = 230
MARGIN = 26
COLUMNS = 8
GREY, BLACK, RED, BLUE = (200, 200, 200), (0, 0, 0), (220, 0, 0), (0, 0, 200)


def cells(source):
    for obj in source.get("library_objects", []):
        yield str(obj["id"]), obj["width"], obj["height"], obj["shapes"], obj.get("points", []), 0
        limits = obj.get("variable_length")
        if limits:
            yield str(obj["id"]) + "+", obj["width"], obj["height"], obj["shapes"], obj.get("points", []), \
                obj["width"] / 2
    for art in source.get("articles", []):
        symbol = art.get("symbol")
        if symbol:
            yield str(art["id"]), symbol["width"], symbol["height"], symbol["shapes"], [symbol["point"]], 0


def draw_cell(sheet, ox, oy, label, width, height, shapes, points, extra):
    sheet.text(ox + 4, oy + 4, label, BLUE)
    shown = width + extra
    scale = min((CELL - 2 * MARGIN) / shown, (CELL - 2 * MARGIN) / height)
    left = ox + MARGIN + ((CELL - 2 * MARGIN) - shown * scale) / 2
    top = oy + MARGIN + ((CELL - 2 * MARGIN) - height * scale) / 2
    mid = width / 2

    def at(x, y_up):  # symbol coordinates (y up) to the sheet
        return left + x * scale, top + (height - y_up) * scale

    for x0, y0, x1, y1 in ((0, 0, shown, 0), (shown, 0, shown, height), (shown, height, 0, height),
                           (0, height, 0, 0)):
        sheet.line(*at(x0, y0), *at(x1, y1), GREY)
    for shape in shapes:
        kind, v = next(iter(shape.items()))
        if kind == "line":
            x1, y1, x2, y2 = v
            x1 += extra if x1 > mid else 0
            x2 += extra if x2 > mid else 0
            sheet.line(*at(x1, y1), *at(x2, y2), BLACK)
        elif kind == "arc":
            cx, cy = at(v[0], v[1])
            sheet.arc(cx, cy, v[2] * scale, v[3], v[4], BLACK)
        elif kind == "circle":
            cx, cy = at(v[0], v[1])
            sheet.circle(cx, cy, v[2] * scale, BLACK)
        else:
            sheet.polyline([at(x, y) for x, y in v], BLACK)
    for index, point in enumerate(points):
        x = point["x"] + (extra if point["x"] > mid else 0)
        px, py = left + x * scale, top + point["y"] * scale  # points measure y down
        a = math.radians(point["angle"])
        sheet.line(px, py, px + 14 * math.sin(a), py - 14 * math.cos(a), RED, 2)
        sheet.dot(px, py, RED, 5)
        sheet.text(px + 20 * math.sin(a) - 3, py - 20 * math.cos(a) - 5, str(index), RED, 2)


def main(arguments):
    if len(arguments) not in (1, 2):
        sys.exit(__doc__)
    source_path = arguments[0] if len(arguments) == 2 else os.path.join(
        os.path.dirname(__file__), "..", "..", "data", "catalogue", "BrenvikCAD.json")
    with open(source_path, encoding="utf-8") as f:
        source = json.load(f)
    items = list(cells(source))
    rows = (len(items) + COLUMNS - 1) // COLUMNS
    sheet = Raster(COLUMNS * CELL, rows * CELL)
    for i, item in enumerate(items):
        ox, oy = (i % COLUMNS) * CELL, (i // COLUMNS) * CELL
        sheet.line(ox, oy, ox + CELL, oy, GREY)
        sheet.line(ox, oy, ox, oy + CELL, GREY)
        draw_cell(sheet, ox, oy, *item)
    sheet.save(arguments[-1])


if __name__ == "__main__":
    main(sys.argv[1:])
