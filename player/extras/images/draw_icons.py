#!/usr/bin/python3
"""Draws the play-log window's two 16 x 16 tab icons into P7_Icon/ and the table editor's
format and colour button icons beside this script.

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


INK = (40, 40, 40, 255)
PAINT = (220, 60, 50, 255)


def letter_a(bar):
    """A capital A over a colour bar: the colour buttons' icons."""
    pixels = blank()
    for y in range(2, 11):
        half = (y - 2) // 2
        pixels[y][7 - half] = INK
        pixels[y][8 + half] = INK
    fill(pixels, 5, 7, 10, 7, INK)
    fill(pixels, 2, 12, 13, 14, bar)
    return pixels


def bold():
    """A heavy B."""
    pixels = blank()
    fill(pixels, 4, 2, 6, 13, INK)
    for y0 in (2, 7, 12):
        fill(pixels, 4, y0, 10, y0 + 1, INK)
    fill(pixels, 10, 3, 11, 7, INK)
    fill(pixels, 10, 8, 12, 12, INK)
    return pixels


def italic():
    """A slanted I."""
    pixels = blank()
    for y in range(2, 14):
        x = 9 - (y - 2) // 3
        fill(pixels, x, y, x + 1, y, INK)
    fill(pixels, 7, 2, 12, 2, INK)
    fill(pixels, 3, 13, 8, 13, INK)
    return pixels


def underline():
    """A U over a line."""
    pixels = blank()
    fill(pixels, 4, 2, 5, 10, INK)
    fill(pixels, 10, 2, 11, 10, INK)
    fill(pixels, 5, 10, 10, 11, INK)
    fill(pixels, 2, 13, 13, 13, INK)
    return pixels


def aligned(starts):
    """Four text lines starting at the given columns."""
    pixels = blank()
    for y, (x0, x1) in zip((3, 6, 9, 12), starts):
        fill(pixels, x0, y, x1, y, INK)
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
    here = os.path.dirname(folder)
    write_png(os.path.join(here, "FontColor.png"), letter_a(PAINT))
    write_png(os.path.join(here, "FontColor_black.png"), letter_a(INK))
    write_png(os.path.join(here, "Bold.png"), bold())
    write_png(os.path.join(here, "Italic.png"), italic())
    write_png(os.path.join(here, "Underline.png"), underline())
    write_png(os.path.join(here, "text_left_icon.png"), aligned(((2, 13), (2, 9), (2, 13), (2, 9))))
    write_png(os.path.join(here, "text_center_icon.png"), aligned(((2, 13), (4, 11), (2, 13), (4, 11))))
    write_png(os.path.join(here, "text_right_icon.png"), aligned(((2, 13), (6, 13), (2, 13), (6, 13))))
