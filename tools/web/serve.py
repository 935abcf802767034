#!/usr/bin/env python3
"""Serves the browser edition's directory on this machine only.

    python3 tools/web/serve.py [--port PORT] [--captures DIR] [--log FILE] DIRECTORY

Listens on 127.0.0.1 (never on other interfaces) at PORT (default 8000; 0 takes a free one) and
prints the address it serves, http://127.0.0.1:PORT/, as its one line of output. Every answer
carries Cache-Control: no-store, so a rebuilt module is never taken from a browser's cache.

With --captures DIR it also takes what the page posts when it plays a lesson for the browser
test: the screens as /capture/NNNNN-program.png, the report files as /capture/file/NAME (NAME
may have an export/ prefix), the exit status as /capture/finished, and, from a page that runs
nothing, the list of the files it keeps stored as /capture/stored. Each body is written to
DIR/NAME through a temporary file and a rename, so a reader never sees half a file. Any other
name, a body over 4 MB and every post without --captures are refused. A request whose path
holds a NUL byte, raw or escaped as %00, is answered 400 (Bad Request).
"""

import argparse
import contextlib
import functools
import http.server
import os
import re
import sys
import tempfile
import threading
import urllib.parse

MAX_BODY = 4 * 1024 * 1024
# A body a little too long is read and thrown away so that the client hears the refusal; past
# this the connection is simply closed.
MAX_DRAINED = 64 * 1024 * 1024

# A file name of its own may not start with a dot: that keeps out "." and "..", hidden files and
# the temporary files of the writes.
_FILE = r"[A-Za-z0-9_-][A-Za-z0-9_.-]*"
CAPTURE_NAME = re.compile(
    r"(?:[0-9]{5}-[a-z0-9_]+\.png|finished|stored|file/(?:export/)?" + _FILE + r")\Z"
)

CONTENT_TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript",
    ".mjs": "text/javascript",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".json": "application/json",
    ".css": "text/css",
    ".png": "image/png",
    ".gif": "image/gif",
    ".ico": "image/x-icon",
    ".txt": "text/plain; charset=utf-8",
    ".map": "application/json",
}


class Captures:
    """The captures directory and the posts being written into it."""

    def __init__(self, directory):
        self.directory = os.path.realpath(directory)
        self._busy = 0
        self._idle = threading.Condition()

    def target(self, name):
        """The path NAME is written to, or None when NAME is not one the page may post."""
        if not CAPTURE_NAME.match(name):
            return None
        path = os.path.realpath(os.path.join(self.directory, name))
        if os.path.commonpath([path, self.directory]) != self.directory:
            return None
        return path

    @contextlib.contextmanager
    def taking(self, name):
        """Holds the status back while other posts are being taken.

        The status is written once every post that came before it has been, so that whoever
        sees it finds the screens and the reports complete."""
        with self._idle:
            if name == "finished":
                self._idle.wait_for(lambda: self._busy == 0, timeout=30)
            self._busy += 1
        try:
            yield
        finally:
            with self._idle:
                self._busy -= 1
                self._idle.notify_all()

    @staticmethod
    def write(path, body):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        fd, temporary = tempfile.mkstemp(dir=os.path.dirname(path), prefix=".", suffix=".part")
        try:
            with os.fdopen(fd, "wb") as out:
                out.write(body)
            os.replace(temporary, path)
        except BaseException:
            os.unlink(temporary)
            raise


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = CONTENT_TYPES
    # Seconds a connection may stall before it is dropped, so that no post holds the status
    # back for ever.
    timeout = 60

    def __init__(self, *args, captures=None, log=None, **kwargs):
        self.captures = captures
        self.log = log
        super().__init__(*args, **kwargs)

    def parse_request(self):
        # No file name holds a NUL byte: the file calls would raise on one, with a traceback and
        # no answer.
        if not super().parse_request():
            return False
        path = self.path.split("?", 1)[0].split("#", 1)[0]
        if "\0" in urllib.parse.unquote(path):
            self._refuse(400, "A NUL byte in the path")
            return False
        return True

    def end_headers(self):
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def list_directory(self, path):
        self.send_error(404, "No listing")
        return None

    def log_message(self, format, *args):
        if self.log is not None:
            with self.server.log_lock:
                self.log.write("%s %s\n" % (self.log_date_time_string(), format % args))
                self.log.flush()

    def do_POST(self):
        if self.captures is None:
            self._refuse(404, "Nothing is taken here without --captures")
            return
        # The raw path is matched, so an escaped dot or slash is refused, never decoded.
        prefix = "/capture/"
        path = self.path.split("?", 1)[0]
        name = path[len(prefix) :] if path.startswith(prefix) else ""
        target = self.captures.target(name) if name else None
        if target is None:
            self._refuse(404, "Not a capture name")
            return
        length = self.headers.get("Content-Length")
        if length is None or "Transfer-Encoding" in self.headers:
            self._refuse(411, "A capture needs a Content-Length")
            return
        if not re.fullmatch(r"[0-9]{1,12}", length):
            self._refuse(400, "Bad Content-Length")
            return
        length = int(length)
        if length > MAX_BODY:
            if length <= MAX_DRAINED:
                self._drain(length)
            self._refuse(413, "A capture is at most 4 MB")
            return
        with self.captures.taking(name):
            body = self.rfile.read(length)
            if len(body) != length:
                self.close_connection = True
                return
            try:
                self.captures.write(target, body)
            except OSError as error:
                self._refuse(500, "Cannot write the capture: %s" % error.strerror)
                return
        self.send_response(204)
        self.end_headers()

    def _drain(self, length):
        while length > 0:
            chunk = self.rfile.read(min(length, 1 << 16))
            if not chunk:
                break
            length -= len(chunk)

    def _refuse(self, code, message):
        self.close_connection = True
        self.send_error(code, message)


def main():
    parser = argparse.ArgumentParser(description="Serve a directory on 127.0.0.1.")
    parser.add_argument("directory")
    parser.add_argument("--port", type=int, default=8000, help="0 takes a free port")
    parser.add_argument("--captures", metavar="DIR", help="take the browser test's posts into DIR")
    parser.add_argument("--log", metavar="FILE", help="append one line per request to FILE")
    options = parser.parse_args()

    if not os.path.isdir(options.directory):
        sys.exit("serve.py: %s is not a directory" % options.directory)
    if not 0 <= options.port <= 65535:
        sys.exit("serve.py: the port %d is out of range" % options.port)
    captures = None
    if options.captures:
        try:
            os.makedirs(options.captures, exist_ok=True)
        except OSError as error:
            sys.exit("serve.py: cannot make %s: %s" % (options.captures, error.strerror))
        captures = Captures(options.captures)
    log = open(options.log, "a", encoding="utf-8") if options.log else None

    handler = functools.partial(
        Handler, directory=os.path.abspath(options.directory), captures=captures, log=log
    )
    try:
        server = http.server.ThreadingHTTPServer(("127.0.0.1", options.port), handler)
    except OSError as error:
        sys.exit("serve.py: cannot listen on 127.0.0.1:%d: %s" % (options.port, error.strerror))
    server.log_lock = threading.Lock()
    print("http://127.0.0.1:%d/" % server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()


if __name__ == "__main__":
    main()
