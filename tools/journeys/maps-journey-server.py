#!/usr/bin/env python3
"""Loopback server for the maps journey: map tiles and a place search.

   tools/journeys/maps-journey-server.py <search-answer.json>

Listens on 127.0.0.1 at a free port and prints the port on the first line.
  /tiles/<z>/<x>/<y>.png  a 256 x 256 tile: a soft colour that changes with
                          x and y, with a darker border, so the stitched map
                          shows its grid
  /search?q=<text>        the given JSON answer (the same for every text)
Every request is printed as "GET <path>" on standard output.
"""
import http.server
import socketserver
import struct
import sys
import zlib


def png(width, height, pixel):
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(pixel(x, y))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(bytes(rows), 6)) + chunk(b"IEND", b""))


def tile(z, x, y):
    base = (170 + (x * 37) % 60, 200 + (y * 23) % 40, 160 + ((x + y + z) * 29) % 70)
    border = tuple(c - 60 for c in base)

    def pixel(px, py):
        return border if px < 2 or py < 2 else base

    return png(256, 256, pixel)


class Handler(http.server.BaseHTTPRequestHandler):
    search_answer = b"{}"

    def do_GET(self):
        print("GET " + self.path, flush=True)
        path = self.path.split("?", 1)[0]
        parts = path.strip("/").split("/")
        if len(parts) == 4 and parts[0] == "tiles" and parts[3].endswith(".png"):
            try:
                z, x, y = int(parts[1]), int(parts[2]), int(parts[3][:-4])
            except ValueError:
                return self.send_error(404)
            return self.answer("image/png", tile(z, x, y))
        if path == "/search":
            return self.answer("application/json", self.search_answer)
        self.send_error(404)

    def answer(self, kind, body):
        self.send_response(200)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *args):
        pass


def main():
    with open(sys.argv[1], "rb") as answer:
        Handler.search_answer = answer.read()
    socketserver.ThreadingTCPServer.allow_reuse_address = True
    with socketserver.ThreadingTCPServer(("127.0.0.1", 0), Handler) as server:
        print(server.server_address[1], flush=True)
        server.serve_forever()


if __name__ == "__main__":
    main()
