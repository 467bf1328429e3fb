#!/usr/bin/env python3
"""Copies the game's two typefaces from Debian's fonts-lato into resources/fonts/.

    python3 tools/make-fonts.py            # rewrite resources/fonts/
    python3 tools/make-fonts.py --check    # fail if the committed files differ

The screens use two weights of one rounded, heavy sans: Black for numbers,
letters and the rule line, Heavy for names and labels. The files are copied
byte for byte (the OFL lets us embed them unchanged; a subset would be a
"Modified Version" and would have to drop the font's reserved name), and the
licence travels beside them, taken from the package's copyright file so that
it is exactly the text Debian ships.
"""
import pathlib
import sys

import resource_files

ROOT = pathlib.Path(__file__).resolve().parent.parent
OUT = ROOT / "resources" / "fonts"
SOURCE = pathlib.Path("/usr/share/fonts/truetype/lato")
COPYRIGHT = pathlib.Path("/usr/share/doc/fonts-lato/copyright")
FACES = ["Lato-Black.ttf", "Lato-Heavy.ttf"]


def licence_text() -> bytes:
    """The copyright holder's line and the OFL, unwrapped from Debian's copyright format."""
    lines = COPYRIGHT.read_text(encoding="utf-8").splitlines()
    out = []
    in_licence = False
    for line in lines:
        if line.startswith("Copyright:"):
            out.append("Lato " + line.split(":", 1)[1].strip())
            out.append("")
        elif line.startswith("License: OFL"):
            out.append("SIL Open Font License, Version 1.1")
            in_licence = True
        elif in_licence:
            if line and not line.startswith(" "):
                break
            text = line[1:] if line.startswith(" ") else line
            out.append("" if text == "." else text.rstrip())
    if not in_licence:
        sys.exit(f"make-fonts: no OFL text in {COPYRIGHT}")
    return ("\n".join(out).rstrip() + "\n").encode("utf-8")


def outputs() -> dict:
    files = {}
    for face in FACES:
        path = SOURCE / face
        if not path.exists():
            sys.exit(f"make-fonts: {path} is missing (install fonts-lato)")
        files[face] = path.read_bytes()
    files["OFL.txt"] = licence_text()
    return files


def main() -> int:
    return resource_files.run("make-fonts", OUT, outputs, __doc__.splitlines()[0])


if __name__ == "__main__":
    sys.exit(main())
