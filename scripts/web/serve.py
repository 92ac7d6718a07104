#!/usr/bin/env python3
"""Serves build/web/ on 127.0.0.1 with the headers a threaded page needs.

SharedArrayBuffer (the game's worker threads) is only given to a page that is
cross-origin isolated, which the two Cross-Origin headers below make it.
"""
import functools
import http.server
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript", ".data": "application/octet-stream"}

    def end_headers(self):
        self.send_header("Cross-Origin-Opener-Policy", "same-origin")
        self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, fmt, *args):
        if "-q" not in sys.argv:
            super().log_message(fmt, *args)


def main():
    directory, port = sys.argv[1], int(sys.argv[2])
    handler = functools.partial(Handler, directory=directory)
    with http.server.ThreadingHTTPServer(("127.0.0.1", port), handler) as server:
        print(f"web: serving {directory} at http://127.0.0.1:{server.server_address[1]}/pelorin.html", flush=True)
        server.serve_forever()


if __name__ == "__main__":
    main()
