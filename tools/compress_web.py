#!/usr/bin/env python3
"""Writes a gzip (and, where Debian's brotli command is installed, a brotli) copy beside
each file of the built web page, for a server that sends them to browsers that take them.

usage: compress_web.py PAGE_DIR
"""
import gzip
import os
import shutil
import subprocess
import sys

COMPRESSED = (".html", ".js", ".wasm", ".svg", ".webmanifest")


def main():
    page_dir = sys.argv[1]
    brotli = shutil.which("brotli")
    for name in sorted(os.listdir(page_dir)):
        if not name.endswith(COMPRESSED):
            continue
        path = os.path.join(page_dir, name)
        with open(path, "rb") as original:
            data = original.read()
        # No name and no time in the header: the same page gives the same bytes.
        with open(path + ".gz", "wb") as out:
            with gzip.GzipFile(filename="", mode="wb", fileobj=out, compresslevel=9, mtime=0) as packed:
                packed.write(data)
        if brotli:
            subprocess.run([brotli, "--force", "--best", "--output=" + path + ".br", path], check=True)
        elif os.path.exists(path + ".br"):
            os.remove(path + ".br")
    return 0


if __name__ == "__main__":
    sys.exit(main())
