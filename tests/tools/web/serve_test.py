"""Tests of tools/web/serve.py, run on loopback: what it serves and which posts it takes.

    python3 serve_test.py SERVE_PY
"""

import http.client
import os
import re
import socket
import subprocess
import sys
import tempfile
import threading
import time
import unittest

SERVE = None
MB = 1024 * 1024


class Server:
    """serve.py on a free port of 127.0.0.1, over a site of a few files."""

    def __init__(self, root, captures):
        self.site = os.path.join(root, "site")
        os.makedirs(os.path.join(self.site, "empty"), exist_ok=True)
        self.files = {
            "index.html": b"<!doctype html><title>lab</title>",
            "lab.js": b"var Module = {};",
            "lab.wasm": b"\0asm\1\0\0\0",
            "lab.data": bytes(range(256)),
        }
        for name, body in self.files.items():
            with open(os.path.join(self.site, name), "wb") as out:
                out.write(body)
        command = [sys.executable, SERVE, "--port", "0", "--log", os.path.join(root, "log")]
        if captures:
            command += ["--captures", captures]
        self.errors = os.path.join(root, "stderr")
        with open(self.errors, "wb") as errors:
            self.process = subprocess.Popen(
                command + [self.site], stdout=subprocess.PIPE, stderr=errors, text=True
            )
        self.address = self.process.stdout.readline().strip()
        match = re.fullmatch(r"http://127\.0\.0\.1:([0-9]+)/", self.address)
        if not match:
            self.stop()
            raise AssertionError("serve.py printed %r" % self.address)
        self.port = int(match.group(1))

    def own_files(self):
        """The files of the site and the log, relative to the root: all there is without posts."""
        return {"log", "stderr"} | {os.path.join("site", name) for name in self.files}

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=10)
        self.process.stdout.close()

    def said(self):
        """What the server wrote on standard error so far."""
        with open(self.errors, "rb") as errors:
            return errors.read()

    def raw_status(self, request_line):
        """The status line of the answer to REQUEST_LINE sent as bytes, unchecked by a client."""
        with socket.create_connection(("127.0.0.1", self.port), timeout=30) as connection:
            connection.sendall(request_line + b"\r\nContent-Length: 1\r\n\r\nx")
            answer = b""
            while b"\r\n" not in answer:
                chunk = connection.recv(4096)
                if not chunk:
                    break
                answer += chunk
        return answer.split(b"\r\n", 1)[0]

    def request(self, method, path, body=None, headers=None):
        connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=30)
        try:
            connection.request(method, path, body=body, headers=headers or {})
            response = connection.getresponse()
            return response.status, response.headers, response.read()
        finally:
            connection.close()


def tree(directory):
    """Every file below DIRECTORY, by its path relative to it."""
    found = set()
    for parent, _, files in os.walk(directory):
        for name in files:
            found.add(os.path.relpath(os.path.join(parent, name), directory))
    return found


class ServeTest(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.TemporaryDirectory()
        self.root = self.scratch.name
        self.captures = os.path.join(self.root, "deep", "captures")
        self.server = Server(self.root, self.captures)

    def tearDown(self):
        self.server.stop()
        self.scratch.cleanup()

    def read_capture(self, name):
        with open(os.path.join(self.captures, name), "rb") as capture:
            return capture.read()

    def test_serves_the_files_with_their_types_and_never_a_listing(self):
        cases = [
            ("/index.html", 200, "text/html; charset=utf-8", "index.html"),
            ("/", 200, "text/html; charset=utf-8", "index.html"),
            ("/lab.js", 200, "text/javascript", "lab.js"),
            ("/lab.wasm", 200, "application/wasm", "lab.wasm"),
            ("/lab.data", 200, "application/octet-stream", "lab.data"),
            ("/empty/", 404, None, None),
            ("/missing.js", 404, None, None),
            ("/../log", 404, None, None),
        ]
        for path, status, content_type, name in cases:
            with self.subTest(path=path):
                got_status, headers, body = self.server.request("GET", path)
                self.assertEqual(got_status, status)
                self.assertEqual(headers.get("Cache-Control"), "no-store")
                if name:
                    self.assertEqual(headers["Content-Type"], content_type)
                    self.assertEqual(body, self.server.files[name])

    def test_a_path_with_a_nul_byte_is_a_bad_request(self):
        cases = [
            b"GET /index\0.html HTTP/1.0",
            b"GET /index.html%00 HTTP/1.0",
            b"GET /%00/lab.js HTTP/1.0",
            b"HEAD /lab%00.js HTTP/1.0",
            b"POST /capture/file/test%00.dat HTTP/1.0",
            b"POST /capture/file/test\0.dat HTTP/1.0",
        ]
        for line in cases:
            with self.subTest(line=line):
                self.assertRegex(self.server.raw_status(line), rb"^HTTP/1\.[01] 400 ")
        self.assertEqual(tree(self.captures), set())
        status, _, body = self.server.request("GET", "/lab.js")
        self.assertEqual((status, body), (200, self.server.files["lab.js"]))
        self.assertNotIn(b"Traceback", self.server.said())

    def test_listens_on_127_0_0_1_alone(self):
        # Any address of 127.0.0.0/8 reaches this machine, so a server bound to every interface
        # would answer on 127.0.0.2 too.
        with self.assertRaises(ConnectionRefusedError):
            socket.create_connection(("127.0.0.2", self.server.port), timeout=5).close()

    def test_takes_the_names_of_the_protocol(self):
        cases = [
            ("00001-launcher.png", b"\x89PNG first"),
            ("00123-ramp.png", b"\x89PNG last"),
            ("file/test.dat", b"report\r\n\x1a"),
            ("file/reports.dat", b""),
            ("file/export/points.csv", b"session,experiment\n"),
            ("file/export/report.txt", "отчёт".encode()),
            ("finished", b"0"),
        ]
        for name, body in cases:
            with self.subTest(name=name):
                status, _, _ = self.server.request("POST", "/capture/" + name, body)
                self.assertEqual(status, 204)
                self.assertEqual(self.read_capture(name), body)
        # A name posted again is replaced whole.
        self.server.request("POST", "/capture/file/test.dat", b"r")
        self.assertEqual(self.read_capture("file/test.dat"), b"r")
        self.assertEqual(tree(self.captures), {name for name, _ in cases})

    def test_refuses_other_names_and_writes_nothing(self):
        cases = [
            "/capture/../x",
            "/capture/file/../../x",
            "/capture/file/export/../../../x",
            "/capture/%2e%2e/x",
            "/capture/file/%2e%2e%2fx",
            "/capture//etc/x",
            "/etc/x",
            "/capture/capture/zz.png",
            "/capture/zz.png",
            "/capture/1-launcher.png",
            "/capture/00001-launcher.png/x",
            "/capture/file/",
            "/capture/file/..",
            "/capture/file/.hidden",
            "/capture/file/sub/test.dat",
            "/capture/",
            "/capture",
            "/index.html",
        ]
        for path in cases:
            with self.subTest(path=path):
                status, _, _ = self.server.request("POST", path, b"x")
                self.assertEqual(status, 404)
        self.assertEqual(tree(self.captures), set())
        self.assertEqual(tree(self.root), self.server.own_files())
        with open(os.path.join(self.server.site, "index.html"), "rb") as page:
            self.assertEqual(page.read(), self.server.files["index.html"])

    def test_bodies_up_to_4_mb(self):
        body = b"\xab" * (4 * MB)
        status, _, _ = self.server.request("POST", "/capture/file/test.dat", body)
        self.assertEqual(status, 204)
        self.assertEqual(self.read_capture("file/test.dat"), body)
        status, _, _ = self.server.request("POST", "/capture/file/test.dat", body + b"!")
        self.assertEqual(status, 413)
        self.assertEqual(self.read_capture("file/test.dat"), body)
        self.assertEqual(tree(self.captures), {"file/test.dat"})

    def test_refuses_a_body_of_no_stated_length(self):
        cases = [
            ({"Transfer-Encoding": "chunked"}, 411),
            ({"Content-Length": "-1"}, 400),
            ({"Content-Length": "1e3"}, 400),
        ]
        for headers, status in cases:
            with self.subTest(headers=headers):
                got, _, _ = self.server.request(
                    "POST", "/capture/finished", b"1\r\n0\r\n0\r\n\r\n", headers
                )
                self.assertEqual(got, status)
        self.assertEqual(tree(self.captures), set())

    def test_the_status_waits_for_a_post_still_arriving(self):
        screen = socket.create_connection(("127.0.0.1", self.server.port), timeout=30)
        screen.sendall(b"POST /capture/00001-ramp.png HTTP/1.0\r\nContent-Length: 8\r\n\r\nhalf")
        time.sleep(0.3)
        status = threading.Thread(
            target=self.server.request, args=("POST", "/capture/finished", b"0")
        )
        status.start()
        time.sleep(0.5)
        self.assertEqual(tree(self.captures), set())
        screen.sendall(b"done")
        self.assertIn(b" 204 ", screen.recv(100))
        screen.close()
        status.join(timeout=30)
        self.assertEqual(tree(self.captures), {"00001-ramp.png", "finished"})
        self.assertEqual(self.read_capture("00001-ramp.png"), b"halfdone")


class WithoutCapturesTest(unittest.TestCase):
    def test_takes_no_post(self):
        with tempfile.TemporaryDirectory() as root:
            server = Server(root, None)
            try:
                for path in ["/capture/finished", "/capture/00001-launcher.png"]:
                    with self.subTest(path=path):
                        status, _, _ = server.request("POST", path, b"0")
                        self.assertEqual(status, 404)
                status, _, _ = server.request("GET", "/lab.wasm")
                self.assertEqual(status, 200)
            finally:
                server.stop()
            self.assertEqual(tree(root), server.own_files())


if __name__ == "__main__":
    SERVE = sys.argv.pop(1)
    unittest.main(verbosity=2)
