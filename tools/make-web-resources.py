#!/usr/bin/env python3
"""Makes the browser build's resources from resources/: what a phone downloads first.

    python3 tools/make-web-resources.py OUT_DIR LATER_DIR

The web build runs it (it is not committed output: it follows resources/). What
differs from resources/:

- fonts: only the Black face, which is the one the game draws with (the Heavy face
  is measured by tests and benchmarks only), cut to the characters the glyph atlas
  rasterises (GlyphAtlas::GameCharacters) and without hinting, which stb_truetype
  never reads. Outlines, advances and kerning of those characters are kept, so the
  text lays out exactly as on the desktop. The cut face is a Modified Version under
  the OFL, so it carries its own family name.
- flags: only the pictures the scenes can deal (every "fakeFlags" list), cut out of
  the committed atlas with their borders, so each flag is the same pixels as on the
  desktop.

- the second language's word files (LATER): not embedded but written to LATER_DIR,
  which the site serves as words/; the game fetches them when the player chooses
  that language, and the service worker keeps them from then on.

Everything else (the dictionary, the word list, the scenes, the licences) is copied
as it stands. Needs Python's standard library and fontTools (Debian's
python3-fonttools).
"""
import json
import pathlib
import shutil
import struct
import sys
import zlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
RESOURCES = ROOT / "resources"
COPIED = ["dictionary", "scenes"]
# The British English word files: fetched when chosen, not in the first download.
LATER = ["dictionary/en-GB.dic", "dictionary/oxford5000-en-GB.txt"]
FACE = "Lato-Black.ttf"
FAMILY = "Zorbel Game Black"

# GlyphAtlas::GameCharacters: printable ASCII, Latin-1's letters and signs, and the
# typographic dashes, quotes and ellipsis.
CHARACTERS = (list(range(0x20, 0x7F)) + list(range(0xA1, 0x100))
              + [0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2026])


def cut_font(source: pathlib.Path, target: pathlib.Path) -> None:
    from fontTools import subset
    from fontTools.ttLib import TTFont

    options = subset.Options()
    options.hinting = False
    options.desubroutinize = True
    options.layout_features = ["kern"]
    options.name_IDs = [0, 1, 2, 3, 4, 5, 6, 13, 14]
    font = TTFont(source)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=CHARACTERS)
    subsetter.subset(font)
    for record in font["name"].names:
        if record.nameID in (1, 4, 16):
            record.string = FAMILY
        elif record.nameID == 6:
            record.string = FAMILY.replace(" ", "")
    font.save(target)


def read_rgba_png(path: pathlib.Path):
    """An 8-bit RGBA PNG without interlace as rows of bytes. Rows filtered "none" or "up"
    (all that tools/make-flags.py writes) are undone a row at a time; the others byte by byte."""
    data = path.read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"make-web-resources: {path} is not a PNG")
    pos, idat, header = 8, [], None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", data[pos + 8:pos + 8 + length])
        elif kind == b"IDAT":
            idat.append(data[pos + 8:pos + 8 + length])
        pos += 12 + length
    w, h, depth, colour, _, _, interlace = header
    if depth != 8 or colour != 6 or interlace != 0:
        sys.exit(f"make-web-resources: {path}: only 8-bit RGBA without interlace is handled")
    raw = zlib.decompress(b"".join(idat))
    stride = w * 4
    rows, prev = [], bytes(stride)
    for y in range(h):
        kind = raw[y * (stride + 1)]
        line = raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)]
        if kind == 0:
            out = bytes(line)
        elif kind == 2:
            # Adding the rows as big numbers byte-wise would carry; this keeps each byte apart.
            out = bytes(map(lambda a, b: (a + b) & 255, line, prev))
        else:
            out = unfilter(kind, bytearray(line), prev)
        rows.append(out)
        prev = out
    return w, h, rows


def unfilter(kind: int, line: bytearray, prev: bytes) -> bytes:
    for i in range(len(line)):
        a = line[i - 4] if i >= 4 else 0
        b = prev[i]
        c = prev[i - 4] if i >= 4 else 0
        if kind == 1:
            line[i] = (line[i] + a) & 255
        elif kind == 3:
            line[i] = (line[i] + (a + b) // 2) & 255
        elif kind == 4:
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    return bytes(line)


def write_png(w, h, rows) -> bytes:
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    raw, prev = bytearray(), bytes(w * 4)
    for r in rows:
        raw += b"\x02" + bytes(map(lambda a, b: (a - b) & 255, r, prev))
        prev = r
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def dealt_flags() -> list:
    names = set()
    for scene in sorted((RESOURCES / "scenes").glob("*.json")):
        values = json.loads(scene.read_text(encoding="utf-8"))
        names.update(values.get("fakeFlags", {}).get("sprites", []))
    return sorted(names)


def pack_flags(target: pathlib.Path) -> None:
    index_lines = (RESOURCES / "flags" / "flag-index.txt").read_text(encoding="ascii").splitlines()
    rects = {}
    for line in index_lines[1:]:
        name, x, y, w, h = line.split()
        rects[name] = (int(x), int(y), int(w), int(h))
    wanted = dealt_flags()
    missing = [n for n in wanted if n not in rects]
    if missing:
        sys.exit(f"make-web-resources: the scenes deal flags the atlas lacks: {', '.join(missing)}")
    _, _, atlas = read_rgba_png(RESOURCES / "flags" / "flag-atlas.png")
    border = 1
    cell_w, cell_h = rects[wanted[0]][2] + 2 * border, rects[wanted[0]][3] + 2 * border
    columns = max(1, min(len(wanted), 2048 // cell_w))
    rows_needed = (len(wanted) + columns - 1) // columns
    width, height = columns * cell_w, rows_needed * cell_h
    out = [bytearray(width * 4) for _ in range(height)]
    index = [f"atlas {width} {height}"]
    for n, name in enumerate(wanted):
        x, y, w, h = rects[name]
        ox, oy = (n % columns) * cell_w, (n // columns) * cell_h
        for row in range(h + 2 * border):
            src = atlas[y - border + row][(x - border) * 4:(x + w + border) * 4]
            out[oy + row][ox * 4:(ox + w + 2 * border) * 4] = src
        index.append(f"{name} {ox + border} {oy + border} {w} {h}")
    (target / "flag-atlas.png").write_bytes(write_png(width, height, [bytes(r) for r in out]))
    (target / "flag-index.txt").write_text("\n".join(index) + "\n", encoding="ascii")
    shutil.copyfile(RESOURCES / "flags" / "COPYING.txt", target / "COPYING.txt")


def main() -> int:
    if len(sys.argv) != 3:
        sys.exit(__doc__.strip().splitlines()[2].strip())
    out, later = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    for folder in (out, later):
        if folder.exists():
            shutil.rmtree(folder)
    for folder in COPIED:
        shutil.copytree(RESOURCES / folder, out / folder)
    later.mkdir(parents=True)
    for name in LATER:
        shutil.move(out / name, later / pathlib.Path(name).name)
    (out / "fonts").mkdir(parents=True)
    cut_font(RESOURCES / "fonts" / FACE, out / "fonts" / FACE)
    shutil.copyfile(RESOURCES / "fonts" / "OFL.txt", out / "fonts" / "OFL.txt")
    (out / "flags").mkdir()
    pack_flags(out / "flags")
    return 0


if __name__ == "__main__":
    sys.exit(main())
