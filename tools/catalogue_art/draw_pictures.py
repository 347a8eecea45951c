#!/usr/bin/env python3
"""Draws the article pictures of the demo catalogue (2-D product drawings in
Images2D, shaded views in Images3D). The PNGs are committed; run this again
only to change them:

    draw_pictures.py [DATA_FOLDER]      (default: the repository's data/)

The picture "reducer_d125_d110.png" that article 205 names is deliberately
not drawn: the catalogue shows how a missing picture is handled."""

import math
import os
import sys

from raster import Raster

W, H = 300, 200
BACKGROUND = (244, 246, 248)
OUTLINE = (40, 44, 52)
PE_BLUE = (38, 92, 170)
PE_BLACK = (52, 56, 62)
EPOXY_BLUE = (30, 70, 150)
HYDRANT_RED = (196, 32, 38)
STEEL = (150, 156, 164)
CONCRETE = (176, 172, 164)
PP_ORANGE = (214, 110, 40)


def shade(colour, factor):
    return tuple(max(0, min(255, int(c * factor))) for c in colour)


def banded(t, bands=6):
    """Lighting across a cylinder (t from 0 to 1), in a few bands so the
    pictures stay small."""
    t = min(bands - 1, int(t * bands)) / (bands - 1)
    return 0.65 + 0.55 * math.sin(math.pi * (0.15 + 0.7 * t))


def cylinder_h(r, x0, x1, yc, radius, colour, shaded=True):
    """A horizontal cylinder seen from the side, lit from above."""
    for y in range(int(yc - radius), int(yc + radius) + 1):
        t = (y - (yc - radius)) / (2 * radius)
        r.fill_rect(x0, y, x1, y + 1, shade(colour, banded(1 - t) if shaded else 1))
    r.line(x0, yc - radius, x1, yc - radius, OUTLINE)
    r.line(x0, yc + radius, x1, yc + radius, OUTLINE)


def cylinder_v(r, xc, y0, y1, radius, colour, shaded=True):
    """A standing cylinder, lit from the left."""
    for x in range(int(xc - radius), int(xc + radius) + 1):
        t = (x - (xc - radius)) / (2 * radius)
        r.fill_rect(x, y0, x + 1, y1, shade(colour, banded(1 - t) if shaded else 1))
    r.line(xc - radius, y0, xc - radius, y1, OUTLINE)
    r.line(xc + radius, y0, xc + radius, y1, OUTLINE)


def ellipse(r, cx, cy, rx, ry, colour=None, outline=OUTLINE):
    points = [(cx + rx * math.cos(math.radians(a)), cy - ry * math.sin(math.radians(a))) for a in range(0, 360, 6)]
    if colour:
        r.fill_polygon(points, colour)
    r.polyline(points + points[:1], outline)


def box(r, x0, y0, x1, y1, colour):
    r.fill_rect(x0, y0, x1, y1, colour)
    r.polyline([(x0, y0), (x1, y0), (x1, y1), (x0, y1), (x0, y0)], OUTLINE)


def pe_pipe():
    r = Raster(W, H, BACKGROUND)
    cylinder_h(r, 20, 250, 100, 42, PE_BLUE)
    for y in (72, 100, 128):
        r.line(20, y, 250, y, shade(PE_BLUE, 1.5))
    ellipse(r, 20, 100, 12, 42, shade(PE_BLUE, 0.8))
    ellipse(r, 250, 100, 12, 42, shade(PE_BLUE, 1.1))
    ellipse(r, 250, 100, 9, 34, (30, 30, 34))
    r.line(40, 160, 230, 160, OUTLINE)       # dimension line d110 x 10.0
    r.line(40, 155, 40, 165, OUTLINE)
    r.line(230, 155, 230, 165, OUTLINE)
    return r


def bend_90():
    r = Raster(W, H, BACKGROUND)
    cx, cy = 70, 175
    outer, inner = 150, 80
    points = [(cx + outer * math.cos(math.radians(a)), cy - outer * math.sin(math.radians(a))) for a in range(0, 91, 3)]
    points += [(cx + inner * math.cos(math.radians(a)), cy - inner * math.sin(math.radians(a))) for a in range(90, -1, -3)]
    r.fill_polygon(points, PE_BLACK)
    for rad in range(inner + 4, outer, 9):
        r.arc(cx, cy, rad, 0, 90, shade(PE_BLACK, 1.25 if rad < (inner + outer) / 2 else 0.85))
    r.arc(cx, cy, (inner + outer) / 2, 0, 90, PE_BLUE, 2)
    r.arc(cx, cy, outer, 0, 90, OUTLINE)
    r.arc(cx, cy, inner, 0, 90, OUTLINE)
    ellipse(r, cx, cy - (inner + outer) / 2, 8, (outer - inner) / 2, shade(PE_BLACK, 0.7))
    ellipse(r, cx + (inner + outer) / 2, cy, (outer - inner) / 2, 8, (28, 28, 30))
    return r


def gate_valve(shaded):
    r = Raster(W, H, BACKGROUND)
    colour = EPOXY_BLUE
    if shaded:
        cylinder_h(r, 60, 240, 140, 34, colour)
        for x0 in (50, 230):
            cylinder_v(r, x0 + 10, 94, 186, 10, colour)
        cylinder_v(r, 150, 60, 120, 26, colour)
        cylinder_v(r, 150, 30, 62, 4, STEEL)
        ellipse(r, 150, 30, 44, 10, None)
        ellipse(r, 150, 30, 40, 8, None, shade(STEEL, 0.6))
        for a in (0, 60, 120):
            t = math.radians(a)
            r.line(150 - 42 * math.cos(t), 30 + 9 * math.sin(t), 150 + 42 * math.cos(t), 30 - 9 * math.sin(t), OUTLINE)
    else:
        box(r, 50, 90, 70, 190, colour)
        box(r, 230, 90, 250, 190, colour)
        box(r, 70, 112, 230, 168, shade(colour, 1.2))
        box(r, 122, 60, 178, 112, shade(colour, 1.1))
        r.fill_rect(146, 24, 154, 60, STEEL)
        box(r, 100, 18, 200, 26, shade(STEEL, 0.8))
        for x in (56, 64, 236, 244):
            r.fill_circle(x, 100, 2, BACKGROUND)
            r.fill_circle(x, 180, 2, BACKGROUND)
    return r


def hydrant(shaded):
    r = Raster(W, H, BACKGROUND)
    r.fill_rect(0, 170, W, H, (150, 128, 100))            # ground
    r.line(0, 170, W, 170, OUTLINE)
    if shaded:
        cylinder_v(r, 150, 50, 170, 28, HYDRANT_RED)
        for side in (-1, 1):
            x0, x1 = (92, 122) if side < 0 else (178, 208)
            cylinder_h(r, x0, x1, 80, 12, shade(HYDRANT_RED, 0.95))
            cylinder_v(r, 86 if side < 0 else 214, 64, 96, 6, STEEL)
        cylinder_v(r, 150, 38, 52, 20, HYDRANT_RED)
        ellipse(r, 150, 38, 20, 6, shade(HYDRANT_RED, 1.2))
        cylinder_v(r, 150, 24, 38, 6, STEEL)
    else:
        box(r, 122, 50, 178, 170, HYDRANT_RED)
        box(r, 92, 70, 122, 90, shade(HYDRANT_RED, 0.9))
        box(r, 178, 70, 208, 90, shade(HYDRANT_RED, 0.9))
        box(r, 80, 64, 92, 96, STEEL)
        box(r, 208, 64, 220, 96, STEEL)
        box(r, 130, 36, 170, 50, HYDRANT_RED)
        box(r, 144, 24, 156, 36, STEEL)
        r.line(122, 150, 178, 150, OUTLINE)                 # breakaway joint
    return r


def coupling():
    r = Raster(W, H, BACKGROUND)
    cylinder_h(r, 20, 280, 100, 22, PE_BLACK)             # the two pipe ends
    cylinder_h(r, 80, 220, 100, 40, EPOXY_BLUE)
    for x0 in (62, 204):
        box(r, x0, 50, x0 + 34, 150, shade(EPOXY_BLUE, 0.85))
    for y in (56, 144):
        r.fill_rect(60, y - 2, 240, y + 2, STEEL)
        r.line(60, y - 2, 240, y - 2, OUTLINE)
        r.line(60, y + 2, 240, y + 2, OUTLINE)
    return r


def manhole():
    r = Raster(W, H, BACKGROUND)
    cx, cy = 150, 100
    r.fill_circle(cx, cy, 90, CONCRETE)
    r.circle(cx, cy, 90, OUTLINE)
    r.fill_circle(cx, cy, 75, shade(CONCRETE, 0.75))
    r.circle(cx, cy, 75, OUTLINE)
    r.fill_rect(cx - 75, cy - 12, cx + 75, cy + 12, shade(CONCRETE, 0.55))   # flow channel
    r.fill_rect(cx - 12, cy, cx + 12, cy + 75, shade(CONCRETE, 0.55))
    for x0, y0, x1, y1 in ((20, cy - 14, 62, cy + 14), (238, cy - 14, 280, cy + 14), (cx - 14, 188, cx + 14, 200)):
        box(r, x0, y0, x1, y1, PP_ORANGE)
    ellipse(r, cx, cy, 40, 40, None, shade(OUTLINE, 1.8))                  # cover opening
    return r


def main(arguments):
    data = arguments[0] if arguments else os.path.join(os.path.dirname(__file__), "..", "..", "data")
    pictures = {
        "Images2D/pe_pipe_d110.png": pe_pipe,
        "Images2D/bend_90_d110.png": bend_90,
        "Images2D/valves/gate_valve_dn100.png": lambda: gate_valve(False),
        "Images2D/hydrant_ofh_dn100.png": lambda: hydrant(False),
        "Images2D/coupling_universal_dn100.png": coupling,
        "Images2D/manhole_dn1000.png": manhole,
        "Images3D/gate_valve_dn100_3d.png": lambda: gate_valve(True),
        "Images3D/hydrant_ofh_dn100_3d.png": lambda: hydrant(True),
    }
    for name, draw in pictures.items():
        path = os.path.join(data, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        draw().save(path)


if __name__ == "__main__":
    main(sys.argv[1:])
