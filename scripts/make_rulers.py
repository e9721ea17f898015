#!/usr/bin/env python3
"""Writes the ruler pictures of the length screens into data/Common/Khac/Rulers/.

thuoc<unit><n>.svg are the measuring rulers (n = 1 falling to the right like the figure's slanted
segments, 2 level, 3 rising to the right), thuoc<unit>.svg the level drawing rulers, thuoc<n>.svg
the plain ruler of the parallel and perpendicular drawing screen (n = 1 level, 2 upright, 3 rising
at 45 degrees), thuocTD<unit><n>.svg the rulers of the midpoint screen (n = 1 level, 2 falling,
3 rising; each with its top edge at a fixed place in the picture and room above it for the
pupil's click) and thuoccompa.svg the short centimetre ruler of the compass screen. They are
drawn at the boards' scale: 840 twips (56 pixels) per centimetre, 1680 twips (112 pixels) per
decimetre. The numbers are stroked paths, so that the pictures need no font and stay sharp at
any size. Run from the top of the source tree."""
import math
import os

INK = "#2B2D42"
BODY = "#FFD23F"
RED = "#EF476F"

# Stroke glyphs in a 6 x 10 box (digits; lowercase letters from y = 3.5).
GLYPHS = {
    "0": "M3 0 C6.4 0 6.4 10 3 10 C-0.4 10 -0.4 0 3 0 Z",
    "1": "M1.2 2.2 L3.6 0 L3.6 10",
    "2": "M0.5 2.6 C0.5 -0.6 5.6 -0.6 5.6 2.6 C5.6 5.2 0.4 7 0.4 10 L5.8 10",
    "3": "M0.5 1.2 C2 -0.6 5.5 0 5.5 2.6 C5.5 4.4 3.8 5 2.6 5 C4.4 5 5.8 5.9 5.8 7.5 C5.8 10.6 1.5 10.6 0.3 8.9",
    "4": "M4.2 10 L4.2 0 L0.2 7 L6 7",
    "5": "M5.5 0 L1.1 0 L0.6 4.6 C2.2 3.5 5.8 3.7 5.8 7 C5.8 10.6 1.5 10.6 0.3 8.9",
    "6": "M5.2 0.6 C1.2 -0.9 0.3 3.8 0.3 6.6 C0.3 10.6 5.8 10.6 5.8 7.1 C5.8 3.7 1.2 3.8 0.4 6.4",
    "7": "M0.3 0 L5.8 0 L2.2 10",
    "8": "M3 5 C-0.2 5 0.2 0 3 0 C5.8 0 6.2 5 3 5 C-0.5 5 -0.3 10 3 10 C6.3 10 6.5 5 3 5 Z",
    "9": "M5.6 3.6 C4.6 6.3 0.3 6.2 0.3 3.2 C0.3 -0.6 5.8 -0.6 5.7 3.6 C5.6 6.4 4.8 10.6 0.8 9.6",
    "c": "M5.4 4.8 C4.3 3.4 0.3 3.3 0.3 6.9 C0.3 10.5 4.3 10.4 5.4 9.1",
    "m": "M0.5 10 L0.5 3.8 M0.5 5.4 C0.7 3.3 3 3.3 3 5.4 L3 10 M3 5.4 C3.2 3.3 5.6 3.3 5.6 5.4 L5.6 10",
    "d": "M5.3 0 L5.3 10 M5.3 6.9 C5.3 3.3 0.3 3.3 0.3 6.9 C0.3 10.5 5.3 10.5 5.3 6.9",
}
ADVANCE = 7.4


def text(s, cx, top, size):
    """Paths of `s` centred on cx, its glyph box `size` pixels high from top."""
    k = size / 10.0
    width = (len(s) - 1) * ADVANCE + 6
    x0 = cx - width * k / 2
    out = []
    for i, ch in enumerate(s):
        out.append('<path transform="translate(%.2f %.2f) scale(%.3f)" d="%s"/>' % (x0 + i * ADVANCE * k, top, k, GLYPHS[ch]))
    return "".join(out)


def ruler_body(unit, length_units, px_per_unit, margin, height, width=None, first_label=0):
    """The level ruler, its zero `margin` pixels from its left edge: (width, svg body). A given
    width that leaves no room beside the end marks keeps their numbers inside the body."""
    tight = width is not None
    if width is None:
        width = margin * 2 + length_units * px_per_unit + (18 if unit else 0)
    parts = ['<rect x="1" y="1" width="%.2f" height="%.2f" rx="3" fill="%s" fill-opacity="0.9" stroke="%s" stroke-width="1.5"/>'
             % (width - 2, height - 2, BODY, INK)]
    ticks = []
    if unit == "dm":
        steps, per = length_units * 10, px_per_unit / 10.0   # a tick every centimetre
        long_every, mid_every = 10, 5
    else:
        steps, per = length_units * 10, px_per_unit / 10.0   # a tick every millimetre
        long_every, mid_every = 10, 5
    for i in range(steps + 1):
        x = margin + i * per
        t = 12 if i % long_every == 0 else (8 if i % mid_every == 0 else 4.5)
        ticks.append("M%.2f 1.5 L%.2f %.2f" % (x, x, 1.5 + t))
    parts.append('<path d="%s" stroke="%s" stroke-width="1" fill="none"/>' % (" ".join(ticks), INK))
    labels = []
    for i in range(first_label, length_units + 1):
        n = str(i * 10) if unit == "mm" else str(i)
        cx = margin + i * px_per_unit
        if tight:
            half = ((len(n) - 1) * ADVANCE + 6) / 2 + 2
            cx = min(max(cx, half), width - half)
        labels.append(text(n, cx, 16, 10))
    if unit:
        labels.append(text(unit, width - margin - 7, height - 13, 10))
    parts.append('<g fill="none" stroke="%s" stroke-width="1.3" stroke-linecap="round" stroke-linejoin="round">%s</g>'
                 % (INK, "".join(labels)))
    # The zero mark, in red: where a measure starts.
    parts.append('<path d="M%.2f 1.5 L%.2f 13.5" stroke="%s" stroke-width="1.6"/>' % (margin, margin, RED))
    return width, "".join(parts)


def svg(unit, length_units, px_per_unit, margin, height, angle_deg):
    w, body = ruler_body(unit, length_units, px_per_unit, margin, height)
    a = math.radians(angle_deg)
    c, s = math.cos(a), math.sin(a)
    corners = [(0, 0), (w, 0), (0, height), (w, height)]
    xs = [x * c - y * s for x, y in corners]
    ys = [x * s + y * c for x, y in corners]
    bw, bh = math.ceil(max(xs) - min(xs)) + 2, math.ceil(max(ys) - min(ys)) + 2
    tx, ty = 1 - min(xs), 1 - min(ys)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            '<g transform="translate(%.3f %.3f) rotate(%.4f)">%s</g>\n</svg>\n' % (bw, bh, bw, bh, tx, ty, angle_deg, body))


def svg_placed(body_w, body, height, angle_deg, start, size):
    """The ruler turned by angle_deg with the top-left corner of its body at `start` (pixels) in
    a picture of `size` pixels."""
    a = math.radians(angle_deg)
    # The body's outline is drawn one pixel inside its box: that pixel goes before the start.
    tx = start[0] - (math.cos(a) - math.sin(a))
    ty = start[1] - (math.sin(a) + math.cos(a))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            '<g transform="translate(%.3f %.3f) rotate(%.4f)">%s</g>\n</svg>\n'
            % (size[0], size[1], size[0], size[1], tx, ty, angle_deg, body))


def midpoint_rulers(out):
    """The rulers of the midpoint screen, 15 twips to the pixel, each picture with its body across
    its middle. Their top edges: picture 1 level
    at y 2220 twips across the whole width; picture 2 from (360, 0) falling through
    (7470, 4500); picture 3 rising from (0, 4290) to (7260, 0). Each is ten centimetres (five
    decimetres) long, its zero at the left end."""
    length, height = 562, 40
    falling = math.degrees(math.atan2(4500, 7470 - 360))
    rising = -math.degrees(math.atan2(4290, 7260))
    places = {1: (0.0, (0, 148), (562, 336)), 2: (falling, (24, 0), (500, 336)), 3: (rising, (0, 286), (506, 322))}
    for unit, (n, px) in {"cm": (10, 56), "mm": (10, 56), "dm": (5, 112)}.items():
        w, body = ruler_body(unit, n, px, 1, height, width=length)
        for k, (angle, start, size) in places.items():
            with open(os.path.join(out, "thuocTD%s%d.svg" % (unit, k)), "w") as f:
                f.write(svg_placed(w, body, height, angle, start, size))
    # The compass screen's ruler: 505 x 40 pixels, nine centimetres marked 1 to 9.
    w, body = ruler_body("", 9, 56, 0.5, 40, width=505, first_label=1)
    with open(os.path.join(out, "thuoccompa.svg"), "w") as f:
        f.write(svg_placed(w, body, 40, 0.0, (0, 0), (505, 40)))


def main():
    out = "data/Common/Khac/Rulers"
    # The slant of the figure's falling segments and of its rising ones.
    falling = math.degrees(math.atan2(math.sin(0.5573333), math.cos(0.5756667)))
    rising = -math.degrees(0.5233333)
    measuring = {"cm": (7, 56), "mm": (7, 56), "dm": (4, 112)}
    for unit, (n, px) in measuring.items():
        for k, angle in ((1, falling), (2, 0.0), (3, rising)):
            with open(os.path.join(out, "thuoc%s%d.svg" % (unit, k)), "w") as f:
                f.write(svg(unit, n, px, 10, 40, angle))
    drawing = {"cm": (10, 56), "mm": (10, 56), "dm": (5, 112)}
    for unit, (n, px) in drawing.items():
        with open(os.path.join(out, "thuoc%s.svg" % unit), "w") as f:
            f.write(svg(unit, n, px, 8, 44, 0.0))
    # Level, 8 cm on a ruler of 7575 x 600 twips (505 x 40 pixels); turned, 6 cm, so that it fits
    # the board's height.
    for k, cm, angle in ((1, 8, 0.0), (2, 6, -90.0), (3, 6, -45.0)):
        with open(os.path.join(out, "thuoc%d.svg" % k), "w") as f:
            f.write(svg("", cm, 56, 27.5, 38, angle))
    midpoint_rulers(out)


if __name__ == "__main__":
    main()
