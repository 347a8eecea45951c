"""A small RGB raster with the few drawing operations the catalogue pictures
and the symbol plot need, written as PNG with the standard library only (so
the pictures can be made again anywhere, byte for byte)."""

import math
import struct
import zlib

# 3 x 5 glyphs for labels: each row is three bits, left to right.
_GLYPHS = {
    "0": (7, 5, 5, 5, 7), "1": (2, 6, 2, 2, 7), "2": (7, 1, 7, 4, 7), "3": (7, 1, 7, 1, 7),
    "4": (5, 5, 7, 1, 1), "5": (7, 4, 7, 1, 7), "6": (7, 4, 7, 5, 7), "7": (7, 1, 1, 1, 1),
    "8": (7, 5, 7, 5, 7), "9": (7, 5, 7, 1, 7), "+": (0, 2, 7, 2, 0), "-": (0, 0, 7, 0, 0),
    " ": (0, 0, 0, 0, 0),
}


class Raster:
    def __init__(self, width, height, background=(255, 255, 255)):
        self.width = width
        self.height = height
        self.pixels = bytearray(bytes(background) * (width * height))

    def set(self, x, y, colour):
        x, y = int(round(x)), int(round(y))
        if 0 <= x < self.width and 0 <= y < self.height:
            i = (y * self.width + x) * 3
            self.pixels[i:i + 3] = bytes(colour)

    def dot(self, x, y, colour, size=1):
        half = (size - 1) // 2
        for dy in range(-half, size - half):
            for dx in range(-half, size - half):
                self.set(x + dx, y + dy, colour)

    def line(self, x0, y0, x1, y1, colour, size=1):
        steps = max(1, int(math.ceil(max(abs(x1 - x0), abs(y1 - y0)))))
        for i in range(steps + 1):
            t = i / steps
            self.dot(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, colour, size)

    def polyline(self, points, colour, size=1):
        for a, b in zip(points, points[1:]):
            self.line(a[0], a[1], b[0], b[1], colour, size)

    def arc(self, cx, cy, r, start, end, colour, size=1):
        """Counter-clockwise as seen on the image from start to end (degrees)."""
        sweep = (end - start) % 360 or 360
        steps = max(8, int(sweep * r * math.pi / 180 / 2))
        points = []
        for i in range(steps + 1):
            t = math.radians(start + sweep * i / steps)
            points.append((cx + r * math.cos(t), cy - r * math.sin(t)))
        self.polyline(points, colour, size)

    def circle(self, cx, cy, r, colour, size=1):
        self.arc(cx, cy, r, 0, 360, colour, size)

    def fill_polygon(self, points, colour):
        ys = [p[1] for p in points]
        for y in range(max(0, int(min(ys))), min(self.height, int(math.ceil(max(ys))) + 1)):
            yc = y + 0.5
            xs = []
            for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
                if (y0 <= yc < y1) or (y1 <= yc < y0):
                    xs.append(x0 + (yc - y0) * (x1 - x0) / (y1 - y0))
            xs.sort()
            for a, b in zip(xs[::2], xs[1::2]):
                for x in range(int(math.ceil(a - 0.5)), int(math.floor(b - 0.5)) + 1):
                    self.set(x, y, colour)

    def fill_rect(self, x0, y0, x1, y1, colour):
        self.fill_polygon([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], colour)

    def fill_circle(self, cx, cy, r, colour):
        self.fill_polygon([(cx + r * math.cos(math.radians(a)), cy - r * math.sin(math.radians(a)))
                           for a in range(0, 360, 3)], colour)

    def text(self, x, y, text, colour, scale=2):
        for ch in text:
            for row, bits in enumerate(_GLYPHS.get(ch, _GLYPHS[" "])):
                for col in range(3):
                    if bits & (4 >> col):
                        self.fill_rect(x + col * scale, y + row * scale,
                                       x + (col + 1) * scale, y + (row + 1) * scale, colour)
            x += 4 * scale

    def png(self):
        rows = b"".join(b"\x00" + bytes(self.pixels[y * self.width * 3:(y + 1) * self.width * 3])
                        for y in range(self.height))

        def chunk(kind, data):
            return (struct.pack(">I", len(data)) + kind + data +
                    struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))

    def save(self, path):
        with open(path, "wb") as f:
            f.write(self.png())
