#!/usr/bin/env python3
"""pictures.py - compares screenshots for the viewer's end-to-end scripts (needs ImageMagick's convert).

  pictures.py agree A B [--tolerance T] [--tile N]
      How far two pictures of the same size agree: the share of pixels whose colours are within T in every
      channel, and the share of N x N tiles whose mean colours are. Prints "pixels P tiles Q" (percentages).
  pictures.py compare ACTUAL REFERENCE [--tolerance T] [--max-differing F] [--diff OUT]
      A picture against a reference picture: fails (exit 1) when the sizes differ or when more than the
      fraction F of the pixels differ by more than T in some channel; writes the differing pixels in red on
      a faded copy of the actual picture to OUT. Prints "differing D of N".
  pictures.py count A R,G,B [--tolerance T]
      The number of pixels within T of the colour.
  pictures.py find A R,G,B [--tolerance T]
      The box of the pixels within T of the colour, as fractions of the picture's width and height from the
      top-left corner: "X0 Y0 X1 Y1", or nothing when there is none.
"""
import argparse
import subprocess
import sys


def load(path):
    """(width, height, bytes) of an image as 8-bit RGB rows from the top."""
    data = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], check=True, capture_output=True).stdout
    fields, pos = [], 0
    while len(fields) < 4:  # magic, width, height, maximum, separated by white space (and comments)
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos) + 1
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    if fields[0] != b"P6" or fields[3] != b"255":
        sys.exit(f"pictures.py: {path} is not an 8-bit RGB picture")
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[pos + 1:pos + 1 + 3 * width * height]


def close(a, b, i, tolerance):
    return abs(a[i] - b[i]) <= tolerance and abs(a[i + 1] - b[i + 1]) <= tolerance and \
        abs(a[i + 2] - b[i + 2]) <= tolerance


def same_size(a, b):
    if a[:2] != b[:2]:
        print(f"sizes differ: {a[0]}x{a[1]} and {b[0]}x{b[1]}")
        sys.exit(1)


def agree(args):
    a, b = load(args.a), load(args.b)
    same_size(a, b)
    width, height, pa, pb = a[0], a[1], a[2], b[2]
    pixels = sum(close(pa, pb, i, args.tolerance) for i in range(0, len(pa), 3))
    tiles = agreeing = 0
    for ty in range(0, height, args.tile):
        for tx in range(0, width, args.tile):
            sums = [0] * 6
            count = 0
            for y in range(ty, min(ty + args.tile, height)):
                for x in range(tx, min(tx + args.tile, width)):
                    i = 3 * (y * width + x)
                    for c in range(3):
                        sums[c] += pa[i + c]
                        sums[3 + c] += pb[i + c]
                    count += 1
            tiles += 1
            agreeing += all(abs(sums[c] - sums[3 + c]) <= args.tolerance * count for c in range(3))
    print(f"pixels {100.0 * pixels / (width * height):.2f} tiles {100.0 * agreeing / tiles:.2f}")


def compare(args):
    actual, reference = load(args.actual), load(args.reference)
    same_size(actual, reference)
    width, height, pa, pr = actual[0], actual[1], actual[2], reference[2]
    differing = 0
    marked = bytearray(len(pa))
    for i in range(0, len(pa), 3):
        if close(pa, pr, i, args.tolerance):
            marked[i:i + 3] = bytes(128 + v // 2 for v in pa[i:i + 3])
        else:
            differing += 1
            marked[i:i + 3] = b"\xff\x00\x00"
    print(f"differing {differing} of {width * height}")
    if args.diff:
        header = f"P6 {width} {height} 255\n".encode()
        subprocess.run(["convert", "ppm:-", args.diff], input=header + bytes(marked), check=True)
    sys.exit(1 if differing > args.max_differing * width * height else 0)


def count(args):
    width, height, p = load(args.a)
    colour = [int(v) for v in args.colour.split(",")]
    print(sum(all(abs(p[i + c] - colour[c]) <= args.tolerance for c in range(3)) for i in range(0, len(p), 3)))


def find(args):
    width, height, p = load(args.a)
    colour = [int(v) for v in args.colour.split(",")]
    xs, ys = [], []
    for i in range(0, len(p), 3):
        if all(abs(p[i + c] - colour[c]) <= args.tolerance for c in range(3)):
            xs.append((i // 3) % width)
            ys.append((i // 3) // width)
    if xs:
        print(f"{min(xs) / (width - 1):.4f} {min(ys) / (height - 1):.4f} "
              f"{max(xs) / (width - 1):.4f} {max(ys) / (height - 1):.4f}")


def main():
    parser = argparse.ArgumentParser(description="Compares screenshots.")
    sub = parser.add_subparsers(dest="command", required=True)
    p = sub.add_parser("agree")
    p.add_argument("a")
    p.add_argument("b")
    p.add_argument("--tolerance", type=int, default=24)
    p.add_argument("--tile", type=int, default=16)
    p.set_defaults(run=agree)
    p = sub.add_parser("compare")
    p.add_argument("actual")
    p.add_argument("reference")
    p.add_argument("--tolerance", type=int, default=16)
    p.add_argument("--max-differing", type=float, default=0.01)
    p.add_argument("--diff")
    p.set_defaults(run=compare)
    p = sub.add_parser("count")
    p.add_argument("a")
    p.add_argument("colour")
    p.add_argument("--tolerance", type=int, default=8)
    p.set_defaults(run=count)
    p = sub.add_parser("find")
    p.add_argument("a")
    p.add_argument("colour")
    p.add_argument("--tolerance", type=int, default=8)
    p.set_defaults(run=find)
    args = parser.parse_args()
    args.run(args)


if __name__ == "__main__":
    main()
