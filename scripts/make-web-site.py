#!/usr/bin/env python3
"""Writes the browser build's site: the page and its files, each asked for by its
content hash, the service worker that caches them under the build's hash, and the
size of each piece.

    make-web-site.py --page PAGE_DIR --build BUILD_DIR --out SITE_DIR [--icons DIR]

PAGE_DIR holds index.html, page.js, page.css, sw.js and manifest.webmanifest;
BUILD_DIR zorbel.js and zorbel.wasm; ICONS_DIR the icons the manifest names. In
index.html and sw.js, {{build}} becomes the build's description (its hash and
every file's hash and size) and {{hash:NAME}} the hash of the file NAME.

Prints every file with its size and its size under gzip -9, and the first
download: everything a first visit fetches to play (the service worker caches
all of it at once). The icons are apart: the browser fetches them when it
offers to install the game, and a launcher keeps its own copy. Writes the same
as <site>-sizes.json beside the site.
"""
import argparse
import gzip
import hashlib
import json
import pathlib
import shutil
import sys

# Asked for with "?h=<hash>": a new build is a new address, so no cache keeps an old copy.
HASHED = ["page.css", "page.js", "zorbel.js", "zorbel.wasm"]
PLAIN = ["manifest.webmanifest"]
ICONS = ["icon-192.png", "icon-512.png", "icon-maskable-512.png"]


def digest(data: bytes) -> str:
    return hashlib.sha256(data).hexdigest()[:16]


def gzip9(data: bytes) -> int:
    return len(gzip.compress(data, compresslevel=9, mtime=0))


def main() -> int:
    parser = argparse.ArgumentParser()
    parser.add_argument("--page", required=True, type=pathlib.Path)
    parser.add_argument("--build", required=True, type=pathlib.Path)
    parser.add_argument("--out", required=True, type=pathlib.Path)
    parser.add_argument("--icons", type=pathlib.Path)
    # Files fetched only when the player asks for them (the second language's words), served
    # as words/NAME by their hash, outside the first download.
    parser.add_argument("--words", type=pathlib.Path)
    args = parser.parse_args()

    sources = {name: args.page / name for name in ["page.css", "page.js"] + PLAIN}
    sources["zorbel.js"] = args.build / "zorbel.js"
    sources["zorbel.wasm"] = args.build / "zorbel.wasm"
    if args.icons:
        for name in ICONS:
            sources[name] = args.icons / name
    missing = [str(p) for p in sources.values() if not p.is_file()]
    if missing:
        sys.exit("make-web-site: missing " + ", ".join(missing))

    args.out.mkdir(parents=True, exist_ok=True)
    files = {}
    for name, path in sources.items():
        data = path.read_bytes()
        (args.out / name).write_bytes(data)
        files[name] = {"hash": digest(data), "size": len(data), "gzip": gzip9(data), "hashed": name in HASHED,
                       "cached": name not in ICONS}
    if args.words:
        (args.out / "words").mkdir(exist_ok=True)
        for path in sorted(args.words.iterdir()):
            data = path.read_bytes()
            (args.out / "words" / path.name).write_bytes(data)
            files["words/" + path.name] = {"hash": digest(data), "size": len(data), "gzip": gzip9(data),
                                           "hashed": True, "cached": False, "later": True}
    version = digest(json.dumps(files, sort_keys=True).encode())
    build = {"version": version, "files": files}
    build_json = json.dumps(build, sort_keys=True, separators=(",", ":"))

    def fill(template: str) -> str:
        text = template.replace("{{build}}", build_json)
        for name, file in files.items():
            text = text.replace("{{hash:" + name + "}}", file["hash"])
        if "{{" in text:
            sys.exit("make-web-site: a placeholder is left in the page: " + text[text.index("{{"):][:40])
        return text

    for name in ["index.html", "sw.js"]:
        text = fill((args.page / name).read_text(encoding="utf-8")).encode("utf-8")
        (args.out / name).write_bytes(text)
        files[name] = {"hash": digest(text), "size": len(text), "gzip": gzip9(text), "hashed": False, "cached": True}

    # Browsers ask for /favicon.ico beside any page without an icon of its own (the manifest,
    # a picture); the small icon answers, as a PNG, which they all take under that name.
    if args.icons:
        data = (args.out / "icon-192.png").read_bytes()
        (args.out / "favicon.ico").write_bytes(data)
        files["favicon.ico"] = {"hash": digest(data), "size": len(data), "gzip": gzip9(data), "hashed": False,
                                "cached": False}

    first = sum(f["gzip"] for f in files.values() if f["cached"])
    icons = sum(f["gzip"] for f in files.values() if not f["cached"] and not f.get("later"))
    later = sum(f["gzip"] for f in files.values() if f.get("later"))
    sizes = {"version": version, "files": files, "firstDownloadGzip": first, "iconsGzip": icons,
             "whenChosenGzip": later}
    (args.out.parent / (args.out.name + "-sizes.json")).write_text(json.dumps(sizes, indent=2, sort_keys=True) + "\n")
    width = max(len(n) for n in files)
    print(f"{'file':<{width}}  {'bytes':>9}  {'gzip -9':>9}")
    for name in sorted(files, key=lambda n: -files[n]["gzip"]):
        print(f"{name:<{width}}  {files[name]['size']:>9}  {files[name]['gzip']:>9}")
    print(f"{'first download':<{width}}  {'':>9}  {first:>9}  ({first / 1024:.0f} KiB of the 1024 KiB budget)")
    if icons:
        print(f"{'icons, to install':<{width}}  {'':>9}  {icons:>9}")
    if later:
        print(f"{'English (UK), when chosen':<{width}}  {'':>9}  {later:>9}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
