"""What the resource tools share: write the files they make into resources/, or with
--check say which committed ones no longer match what the installed package gives."""

import argparse
import pathlib
import sys
from typing import Callable, Dict


def run(tool: str, out: pathlib.Path, outputs: Callable[[], Dict[str, bytes]], description: str) -> int:
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--check", action="store_true", help="exit 1 if the committed files differ")
    args = parser.parse_args()
    files = outputs()
    shown = out.relative_to(out.parents[1])
    if args.check:
        stale = [name for name, data in files.items()
                 if not (out / name).exists() or (out / name).read_bytes() != data]
        for name in stale:
            print(f"{tool}: {shown}/{name} differs from the installed package", file=sys.stderr)
        return 1 if stale else 0
    out.mkdir(parents=True, exist_ok=True)
    for name, data in files.items():
        (out / name).write_bytes(data)
    return 0
