#!/usr/bin/env python3
"""Compares two folders of PNG pictures file by file and pixel by pixel.

    tools/compare_pictures.py BEFORE AFTER

Prints every picture that is missing on one side or whose pixels differ (with the number of
differing pixels and their bounding box), and exits 1 when any does. Needs no module beyond the
standard library: the pictures the tests write are 8-bit RGB or RGBA, not interlaced.
"""
import os
import struct
import sys
import zlib


def pixels(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(path + ": not a PNG")
    pos, idat, width, height, channels = 8, b"", 0, 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            channels = {2: 3, 6: 4, 0: 1, 4: 2}[colour]
            if depth != 8:
                raise ValueError(path + ": not 8-bit")
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            a = line[x - channels] if x >= channels else 0
            b = prev[x]
            c = prev[x - channels] if x >= channels else 0
            if f == 1:
                line[x] = (line[x] + a) & 255
            elif f == 2:
                line[x] = (line[x] + b) & 255
            elif f == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return width, height, channels, rows


def main():
    before, after = sys.argv[1], sys.argv[2]
    names = sorted(set(os.listdir(before)) | set(os.listdir(after)))
    differ = 0
    for name in names:
        if not name.endswith(".png"):
            continue
        a, b = os.path.join(before, name), os.path.join(after, name)
        if not os.path.exists(a) or not os.path.exists(b):
            print("only in", before if os.path.exists(a) else after, name)
            differ += 1
            continue
        if open(a, "rb").read() == open(b, "rb").read():
            continue
        wa, ha, ca, ra = pixels(a)
        wb, hb, cb, rb = pixels(b)
        if (wa, ha, ca) != (wb, hb, cb):
            print(name, "size", (wa, ha), "->", (wb, hb))
            differ += 1
            continue
        count, box = 0, [wa, ha, -1, -1]
        for y in range(ha):
            if ra[y] == rb[y]:
                continue
            for x in range(wa):
                if ra[y][x * ca:(x + 1) * ca] != rb[y][x * ca:(x + 1) * ca]:
                    count += 1
                    box = [min(box[0], x), min(box[1], y), max(box[2], x), max(box[3], y)]
        if count:
            print(name, count, "pixels differ in", tuple(box))
            differ += 1
    print(differ, "of", len([n for n in names if n.endswith(".png")]), "pictures differ")
    return 1 if differ else 0


if __name__ == "__main__":
    sys.exit(main())
