#!/usr/bin/env python3
"""picture_agreement.py - how closely two screenshots agree within a rectangle.

    picture_agreement.py A.png B.png X Y W H [tile, 16]

Prints one line: the share of pixels whose every channel is within 8 levels of the other picture's, the
largest difference of a channel's mean over any tile x tile square, and the mean absolute difference of the
channels. Reads the pictures through ImageMagick's convert (as binary PPM); needs nothing else.
"""
import subprocess
import sys


def pixels(path, x, y, w, h):
    ppm = subprocess.run(["convert", path, "-crop", f"{w}x{h}+{x}+{y}", "+repage", "-depth", "8", "ppm:-"],
                         check=True, capture_output=True).stdout
    # header: P6, width, height, maxval, each followed by whitespace
    fields, pos = [], 0
    while len(fields) < 4:
        while ppm[pos:pos + 1].isspace():
            pos += 1
        end = pos
        while not ppm[end:end + 1].isspace():
            end += 1
        fields.append(ppm[pos:end])
        pos = end
    pos += 1
    if fields[0] != b"P6" or int(fields[1]) != w or int(fields[2]) != h:
        sys.exit(f"picture_agreement: {path} is not a {w}x{h} picture there")
    return ppm[pos:pos + 3 * w * h]


def main():
    if len(sys.argv) not in (7, 8):
        sys.exit(__doc__)
    a_path, b_path = sys.argv[1], sys.argv[2]
    x, y, w, h = (int(v) for v in sys.argv[3:7])
    tile = int(sys.argv[7]) if len(sys.argv) == 8 else 16
    a, b = pixels(a_path, x, y, w, h), pixels(b_path, x, y, w, h)
    close, total = 0, 0
    for row in range(h):
        start = 3 * w * row
        ra, rb = a[start:start + 3 * w], b[start:start + 3 * w]
        for i in range(0, 3 * w, 3):
            if abs(ra[i] - rb[i]) <= 8 and abs(ra[i + 1] - rb[i + 1]) <= 8 and abs(ra[i + 2] - rb[i + 2]) <= 8:
                close += 1
        total += sum(abs(p - q) for p, q in zip(ra, rb))
    worst, where, over = 0.0, (0, 0), 0
    for ty in range(0, h - tile + 1, tile):
        for tx in range(0, w - tile + 1, tile):
            tile_worst = 0.0
            for c in range(3):
                sa = sb = 0
                for row in range(ty, ty + tile):
                    base = 3 * (w * row + tx) + c
                    sa += sum(a[base:base + 3 * tile:3])
                    sb += sum(b[base:base + 3 * tile:3])
                tile_worst = max(tile_worst, abs(sa - sb) / (tile * tile))
            if tile_worst > worst:
                worst, where = tile_worst, (x + tx, y + ty)
            over += tile_worst > 8.0
    print(f"within 8 levels {100.0 * close / (w * h):.2f} %, worst {tile}x{tile} tile mean {worst:.2f} levels (at {where[0]},{where[1]}; "
          f"{over} of {(w // tile) * (h // tile)} tiles over 8), "
          f"mean difference {total / (3.0 * w * h):.2f} levels")


main()
