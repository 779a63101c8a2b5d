#!/usr/bin/env python3
"""Serves the built web page on this machine only (127.0.0.1), sending the precompressed
copy of a file (FILE.br, FILE.gz, as ./web writes them) to a browser that accepts it.

usage: serve_web.py [--port N] [DIR]    DIR defaults to build-web/web, N to 8000 (0: any free port)
"""
import argparse
import functools
import http.server
import os
import sys

TYPES = {".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
         ".js": "text/javascript", ".svg": "image/svg+xml", ".html": "text/html"}
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


def accepted(header):
    """The content codings an Accept-Encoding header allows (a q of 0 refuses one)."""
    allowed = set()
    for part in (header or "").split(","):
        coding, _, parameters = part.strip().partition(";")
        q = parameters.strip()
        if q.startswith("q=") and q[2:].strip() in ("0", "0.0", "0.00", "0.000"):
            continue
        allowed.add(coding.strip().lower())
    return allowed


class PageHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            if not self.path.split("?", 1)[0].endswith("/"):
                return super().send_head()   # the redirect to the folder's own address
            path = os.path.join(path, "index.html")
        allowed = accepted(self.headers.get("Accept-Encoding"))
        for coding, suffix in ENCODINGS:
            if coding in allowed and os.path.isfile(path + suffix):
                return self.send_encoded(path, path + suffix, coding)
        return super().send_head()

    def send_encoded(self, path, encoded, coding):
        handle = open(encoded, "rb")
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", coding)
        self.send_header("Content-Length", str(os.fstat(handle.fileno()).st_size))
        self.end_headers()
        return handle

    def end_headers(self):
        # One address answers differently by what the browser accepts, and a page that
        # changes with every build is checked again before its copy is used.
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()


def server(directory, port=0):
    """A threaded server on 127.0.0.1 for directory; port 0 lets the system choose."""
    handler = functools.partial(PageHandler, directory=directory)
    return http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)


def main():
    parser = argparse.ArgumentParser(description="Serves the Vorin web page on 127.0.0.1.")
    parser.add_argument("--port", type=int, default=8000)
    parser.add_argument("directory", nargs="?", default="build-web/web")
    options = parser.parse_args()
    if not os.path.isfile(os.path.join(options.directory, "index.html")):
        print(f"* No web page in {options.directory}: build it with ./web", file=sys.stderr)
        return 1
    with server(options.directory, options.port) as httpd:
        print(f"Serving Vorin at http://127.0.0.1:{httpd.server_address[1]}/", flush=True)
        try:
            httpd.serve_forever()
        except KeyboardInterrupt:
            pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
