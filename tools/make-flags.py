#!/usr/bin/env python3
"""Packs Debian's 320x240 flag pictures into one atlas in resources/flags/.

    python3 tools/make-flags.py            # rewrite resources/flags/
    python3 tools/make-flags.py --check    # fail if the committed files differ

The bracket shows a flag beside each computer opponent at up to 96 px wide on
a phone, so every picture of iso-flags-png-320x240 is reduced to 128x96 (area
averaging over premultiplied colour, so edges between two colours blend
rather than alias) and laid in a grid of 15 columns. Each cell is bordered by
one pixel repeated from its edge, so a sampler that reads a little outside the
rectangle (linear filtering, mipmaps) sees the flag's own colour and not its
neighbour's. The atlas stays within 2048 px on each side, the largest texture
every OpenGL ES 3.0 device must take.

Writes flag-atlas.png (RGBA), flag-index.txt (a header line "atlas WIDTH
HEIGHT", then one line per flag: its name, "flags/" and the picture's stem as
the opponents' tables write it, and its rectangle x y width height in pixels
from the top-left corner) and COPYING.txt (the public-domain dedication from
the package's copyright file).

Python's standard library only, like the other tools: the PNG reading and
writing below handle exactly what the package holds (8-bit RGBA, no
interlace) and stop on anything else.
"""
import pathlib
import struct
import sys
import zlib

import resource_files

ROOT = pathlib.Path(__file__).resolve().parent.parent
OUT = ROOT / "resources" / "flags"
SOURCE = pathlib.Path("/usr/share/iso-flags-png-320x240")
COPYRIGHT = pathlib.Path("/usr/share/doc/iso-flags-png-320x240/copyright")
CELL_W, CELL_H = 128, 96
COLUMNS = 15
BORDER = 1


def read_png(path: pathlib.Path):
    data = path.read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"make-flags: {path} is not a PNG")
    pos, idat, header = 8, [], None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat.append(body)
        pos += 12 + length
    w, h, depth, colour, _, _, interlace = header
    if depth != 8 or colour != 6 or interlace != 0:
        sys.exit(f"make-flags: {path}: only 8-bit RGBA without interlace is handled")
    raw = zlib.decompress(b"".join(idat))
    stride = w * 4
    rows, prev = [], bytearray(stride)
    for y in range(h):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - 4] if i >= 4 else 0
            b = prev[i]
            c = prev[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return w, h, rows


def weights(src: int, dst: int):
    """For each output pixel, the source pixels it covers and how much of each."""
    scale = src / dst
    out = []
    for d in range(dst):
        lo, hi = d * scale, (d + 1) * scale
        taps, s = [], int(lo)
        while s < hi and s < src:
            overlap = min(hi, s + 1) - max(lo, s)
            if overlap > 1e-9:
                taps.append((s, overlap / scale))
            s += 1
        out.append(taps)
    return out


def reduce(w, h, rows):
    """Area-averaged RGBA at CELL_W x CELL_H, over premultiplied colour."""
    pre = []
    for line in rows:
        px = []
        for x in range(w):
            r, g, b, a = line[4 * x:4 * x + 4]
            px.append((r * a / 255.0, g * a / 255.0, b * a / 255.0, float(a)))
        pre.append(px)
    wx, wy = weights(w, CELL_W), weights(h, CELL_H)
    horizontal = []
    for px in pre:
        out = []
        for taps in wx:
            acc = [0.0, 0.0, 0.0, 0.0]
            for s, k in taps:
                p = px[s]
                acc[0] += p[0] * k; acc[1] += p[1] * k; acc[2] += p[2] * k; acc[3] += p[3] * k
            out.append(acc)
        horizontal.append(out)
    cell = []
    for taps in wy:
        line = bytearray()
        for x in range(CELL_W):
            acc = [0.0, 0.0, 0.0, 0.0]
            for s, k in taps:
                p = horizontal[s][x]
                acc[0] += p[0] * k; acc[1] += p[1] * k; acc[2] += p[2] * k; acc[3] += p[3] * k
            a = acc[3]
            rgb = [0, 0, 0] if a <= 0 else [min(255, round(c * 255.0 / a)) for c in acc[:3]]
            line += bytes(rgb + [min(255, round(a))])
        cell.append(line)
    return cell


def write_png(w, h, rows) -> bytes:
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    # Every row as its difference from the row above ("up"): flags are mostly
    # horizontal bands, so this packs about 15% smaller than raw rows.
    raw, prev = bytearray(), bytes(len(rows[0]))
    for r in rows:
        raw += b"\x02" + bytes((a - b) & 255 for a, b in zip(r, prev))
        prev = bytes(r)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def licence_text() -> bytes:
    lines = COPYRIGHT.read_text(encoding="utf-8").splitlines()
    out, inside = ["Flag pictures from Debian's iso-flags-png-320x240, reduced to 128x96.", ""], False
    for line in lines:
        if line.startswith("License: public-domain"):
            inside = True
            out.append("Public domain:")
            continue
        if inside:
            if not line.startswith(" "):
                break
            text = line[1:]
            out.append("" if text == "." else text.rstrip())
    if not inside:
        sys.exit(f"make-flags: no public-domain statement in {COPYRIGHT}")
    return ("\n".join(out).rstrip() + "\n").encode("utf-8")


def outputs() -> dict:
    pictures = sorted(SOURCE.glob("*.png"))
    if not pictures:
        sys.exit(f"make-flags: no pictures in {SOURCE} (install iso-flags-png-320x240)")
    stride_w, stride_h = CELL_W + 2 * BORDER, CELL_H + 2 * BORDER
    rows_needed = (len(pictures) + COLUMNS - 1) // COLUMNS
    width, height = COLUMNS * stride_w, rows_needed * stride_h
    if width > 2048 or height > 2048:
        sys.exit(f"make-flags: {len(pictures)} flags need {width}x{height}, over 2048")
    atlas = [bytearray(width * 4) for _ in range(height)]
    index = [f"atlas {width} {height}"]
    for n, path in enumerate(pictures):
        cell = reduce(*read_png(path))
        ox, oy = (n % COLUMNS) * stride_w, (n // COLUMNS) * stride_h
        for y in range(-BORDER, CELL_H + BORDER):
            src = cell[min(max(y, 0), CELL_H - 1)]
            line = bytearray(src[:4]) * BORDER + src + bytearray(src[-4:]) * BORDER
            dst = atlas[oy + BORDER + y]
            dst[ox * 4:(ox + stride_w) * 4] = line
        index.append(f"flags/{path.stem} {ox + BORDER} {oy + BORDER} {CELL_W} {CELL_H}")
    return {
        "flag-atlas.png": write_png(width, height, atlas),
        "flag-index.txt": ("\n".join(index) + "\n").encode("ascii"),
        "COPYING.txt": licence_text(),
    }


def main() -> int:
    return resource_files.run("make-flags", OUT, outputs, __doc__.splitlines()[0])


if __name__ == "__main__":
    sys.exit(main())
