#!/usr/bin/env python3
"""Serves the browser build (build/web/) for a phone or a desktop browser.

    serve-web.py [--dir build/web] [--host 127.0.0.1] [--port 8000] [--tls]

Plain http on 127.0.0.1 is a secure context, so the game installs and plays
offline there (a phone reaches it through USB forwarding, see README.md). A
phone on the network needs https: --tls makes a self-signed certificate with
openssl on first use (build/web-tls/, valid for this machine's names and
addresses only, for 825 days) and serves with it; the phone must be told to
trust it. The key stays in build/web-tls/ (readable by its owner alone).

Only the site's folder is served, and only to GET and HEAD.
"""
import argparse
import functools
import http.server
import pathlib
import socket
import ssl
import subprocess
import sys


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
        ".js": "text/javascript",
    }

    def end_headers(self):
        # The page and the worker are looked at afresh on every visit; everything else is named by its hash.
        path = self.path.split("?", 1)[0]
        if path.endswith("/") or path.endswith(".html") or path.endswith("sw.js") or "?h=" not in self.path:
            self.send_header("Cache-Control", "no-cache")
        else:
            self.send_header("Cache-Control", "public, max-age=31536000, immutable")
        super().end_headers()

    def log_message(self, format, *args):
        sys.stderr.write("serve: " + (format % args) + "\n")


def addresses() -> list:
    found = set()
    try:
        for info in socket.getaddrinfo(socket.gethostname(), None, socket.AF_INET):
            found.add(info[4][0])
    except OSError:
        pass
    try:
        listed = subprocess.run(["hostname", "-I"], capture_output=True, text=True, timeout=5).stdout
        found.update(a for a in listed.split() if "." in a)
    except (OSError, subprocess.SubprocessError):
        pass
    # Loopback addresses are this machine's alone; 127.0.0.1 is named on its own.
    return sorted(a for a in found if not a.startswith("127.") and a != "0.0.0.0")


def certificate(folder: pathlib.Path) -> tuple:
    key, cert = folder / "key.pem", folder / "cert.pem"
    if key.exists() and cert.exists():
        return cert, key
    folder.mkdir(parents=True, exist_ok=True)
    ips = ["127.0.0.1"] + addresses()
    dns = ["localhost"]
    host = socket.gethostname()
    if host and host != "localhost":
        dns.append(host)
    names = [f"DNS:{d}" for d in dns] + [f"IP:{a}" for a in ips]
    # A phone must trust the certificate as an authority; the constraint keeps that authority to
    # this computer's own names and addresses, so its key can vouch for no other site.
    constraints = ",".join([f"permitted;DNS:{d}" for d in dns] + [f"permitted;IP:{a}/255.255.255.255" for a in ips])
    subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-sha256", "-days", "825",
                    "-subj", "/CN=Zorbel on " + (host or "this computer"),
                    "-addext", "subjectAltName=" + ",".join(names),
                    "-addext", "basicConstraints=critical,CA:TRUE,pathlen:0",
                    "-addext", "nameConstraints=critical," + constraints,
                    "-keyout", str(key), "-out", str(cert)], check=True, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
    key.chmod(0o600)
    return cert, key


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--dir", default="build/web", type=pathlib.Path)
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--port", default=8000, type=int)
    parser.add_argument("--tls", action="store_true")
    args = parser.parse_args()
    if not (args.dir / "index.html").is_file():
        sys.exit(f"serve: no site in {args.dir}; build it with make web")
    handler = functools.partial(SiteHandler, directory=str(args.dir))
    server = http.server.ThreadingHTTPServer((args.host, args.port), handler)
    scheme = "http"
    if args.tls:
        cert, key = certificate(args.dir.parent / "web-tls")
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(cert, key)
        server.socket = context.wrap_socket(server.socket, server_side=True)
        scheme = "https"
        print(f"Certificate for the phone to trust: {cert}")
    hosts = [args.host] if args.host not in ("0.0.0.0", "") else ["127.0.0.1"] + addresses()
    for host in hosts:
        print(f"Zorbel is at {scheme}://{host}:{server.server_address[1]}/")
    sys.stdout.flush()
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
