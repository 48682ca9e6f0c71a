#!/usr/bin/python3
"""Draws the 16 x 16 icons of the notice window's position buttons and of the insert-file
dialog's image and video buttons beside this script.

Run it again after changing a drawing; the PNGs are checked in. The drawing helpers are
the play-log icons' ones.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "extras", "images"))
from draw_icons import EDGE, INK, PAPER, blank, fill, frame, write_png  # noqa: E402

SKY = (75, 145, 213, 255)
HILL = (90, 180, 110, 255)


def arrow_up():
    """An arrow pointing up at a bar: move to the top."""
    pixels = blank()
    fill(pixels, 2, 1, 13, 2, INK)
    for row in range(5):
        fill(pixels, 7 - row, 4 + row, 8 + row, 4 + row, INK)
    fill(pixels, 6, 9, 9, 14, INK)
    return pixels


def turned(pixels):
    """The picture turned a quarter clockwise."""
    size = len(pixels)
    return [[pixels[size - 1 - x][y] for x in range(size)] for y in range(size)]


def picture():
    """A framed landscape."""
    pixels = blank()
    fill(pixels, 1, 2, 14, 13, SKY)
    for x in range(2, 14):
        top = 12 - min(abs(x - 6), abs(x - 11) + 2)
        fill(pixels, x, max(top, 7), x, 12, HILL)
    frame(pixels, 1, 2, 14, 13, EDGE)
    return pixels


def film():
    """A strip of film with a play mark."""
    pixels = blank()
    fill(pixels, 1, 2, 14, 13, EDGE)
    for x in range(2, 14, 3):
        fill(pixels, x, 3, x + 1, 3, PAPER)
        fill(pixels, x, 12, x + 1, 12, PAPER)
    for row in range(5):
        fill(pixels, 6, 5 + row, 6 + min(row, 4 - row) * 2, 5 + row, PAPER)
    return pixels


if __name__ == "__main__":
    up = arrow_up()
    right = turned(up)
    down = turned(right)
    left = turned(down)
    for name, pixels in (("place_up", up), ("place_right", right), ("place_down", down), ("place_left", left)):
        write_png(os.path.join(HERE, name + ".png"), pixels)
    write_png(os.path.join(HERE, "P7_Icon", "image_icon.png"), picture())
    write_png(os.path.join(HERE, "P7_Icon", "video_icon.png"), film())
