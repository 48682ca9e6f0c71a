#!/usr/bin/python3
"""Draws the play-log window's two 16 x 16 tab icons into P7_Icon/ beside this script.

Run it again after changing a drawing; the PNGs are checked in.
"""
import os
import struct
import zlib

SIZE = 16
CLEAR = (0, 0, 0, 0)
PAPER = (250, 250, 250, 255)
EDGE = (90, 100, 110, 255)
LINE = (75, 145, 213, 255)
BARS = ((75, 145, 213, 255), (90, 180, 110, 255), (230, 150, 60, 255))


def blank():
    return [[CLEAR] * SIZE for _ in range(SIZE)]


def fill(pixels, x0, y0, x1, y1, colour):
    """Fills the rectangle from (x0, y0) to (x1, y1), both corners included."""
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            pixels[y][x] = colour


def frame(pixels, x0, y0, x1, y1, colour):
    fill(pixels, x0, y0, x1, y0, colour)
    fill(pixels, x0, y1, x1, y1, colour)
    fill(pixels, x0, y0, x0, y1, colour)
    fill(pixels, x1, y0, x1, y1, colour)


def log_view():
    """A sheet of paper with lines of text."""
    pixels = blank()
    fill(pixels, 2, 1, 13, 14, PAPER)
    frame(pixels, 2, 1, 13, 14, EDGE)
    for y in (4, 7, 10):
        fill(pixels, 4, y, 11, y, LINE)
    fill(pixels, 4, 12, 8, 12, LINE)
    return pixels


def statistics():
    """Three bars of different heights on a base line."""
    pixels = blank()
    for (x, top), colour in zip(((3, 8), (7, 3), (11, 6)), BARS):
        fill(pixels, x, top, x + 2, 13, colour)
    fill(pixels, 1, 14, 14, 14, EDGE)
    return pixels


def write_png(path, pixels):
    raw = b"".join(b"\x00" + bytes(c for pixel in row for c in pixel) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)  # 8-bit RGBA
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
                  + chunk(b"IEND", b""))


if __name__ == "__main__":
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "P7_Icon")
    write_png(os.path.join(folder, "logView_icon.png"), log_view())
    write_png(os.path.join(folder, "statistics_icon.png"), statistics())
