#!/usr/bin/env python3
"""Compares two folders of PNG pictures file by file and pixel by pixel.

    tools/compare_pictures.py [--ignore X0,Y0,X1,Y1]... [--jobs N] [--diff DIR] BEFORE AFTER

Prints every picture that is missing on one side or whose pixels differ (with the number of
differing pixels and their bounding box), and exits 1 when any does. --ignore leaves out a box of
pixels (X1 and Y1 excluded) in every picture, for a part known to differ; --jobs compares N
pictures at a time; --diff writes, for every picture that differs, one of the same name into DIR:
the after picture faded, with its differing pixels in red. Needs no module beyond the standard
library: the pictures the tests write are 8-bit RGB or RGBA, not interlaced.
"""
import argparse
import multiprocessing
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


def write_png(path, width, height, rows):
    """Writes 8-bit RGB rows (bytes of 3 * width each) as a PNG."""
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    raw = b"".join(b"\x00" + r for r in rows)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


def compare(job):
    """The line to print for one picture, or None when both are the same outside the ignored boxes."""
    name, before, after, ignore, diff_dir = job
    a, b = os.path.join(before, name), os.path.join(after, name)
    if not os.path.exists(a) or not os.path.exists(b):
        return "only in " + (before if os.path.exists(a) else after) + " " + name
    if open(a, "rb").read() == open(b, "rb").read():
        return None
    wa, ha, ca, ra = pixels(a)
    wb, hb, cb, rb = pixels(b)
    if (wa, ha, ca) != (wb, hb, cb):
        return name + " size " + str((wa, ha)) + " -> " + str((wb, hb))
    def ignored(x, y):
        return any(x0 <= x < x1 and y0 <= y < y1 for x0, y0, x1, y1 in ignore)
    count, box, marked = 0, [wa, ha, -1, -1], {}
    for y in range(ha):
        if ra[y] == rb[y]:
            continue
        for x in range(wa):
            if ra[y][x * ca:(x + 1) * ca] != rb[y][x * ca:(x + 1) * ca] and not ignored(x, y):
                count += 1
                box = [min(box[0], x), min(box[1], y), max(box[2], x), max(box[3], y)]
                marked.setdefault(y, []).append(x)
    if not count:
        return None
    if diff_dir:
        rows = []
        for y in range(hb):
            line = bytearray(128 + v // 2 for x in range(wb) for v in rb[y][x * cb:x * cb + 3])
            for x in marked.get(y, []):
                line[3 * x:3 * x + 3] = b"\xff\x00\x00"
            rows.append(bytes(line))
        write_png(os.path.join(diff_dir, name), wb, hb, rows)
    return name + " " + str(count) + " pixels differ in " + str(tuple(box))


def box(text):
    x0, y0, x1, y1 = (int(v) for v in text.split(","))
    return x0, y0, x1, y1


def main():
    parser = argparse.ArgumentParser(description="Compares two folders of PNG pictures pixel by pixel.")
    parser.add_argument("before")
    parser.add_argument("after")
    parser.add_argument("--ignore", type=box, action="append", default=[], metavar="X0,Y0,X1,Y1")
    parser.add_argument("--jobs", type=int, default=1)
    parser.add_argument("--diff", metavar="DIR")
    args = parser.parse_args()
    if args.diff:
        os.makedirs(args.diff, exist_ok=True)
    names = sorted(n for n in set(os.listdir(args.before)) | set(os.listdir(args.after)) if n.endswith(".png"))
    jobs = [(n, args.before, args.after, args.ignore, args.diff) for n in names]
    if args.jobs > 1:
        with multiprocessing.Pool(args.jobs) as pool:
            lines = pool.map(compare, jobs, chunksize=4)
    else:
        lines = [compare(j) for j in jobs]
    differ = 0
    for line in lines:
        if line:
            print(line)
            differ += 1
    print(differ, "of", len(names), "pictures differ")
    return 1 if differ else 0


if __name__ == "__main__":
    sys.exit(main())
