#!/usr/bin/env python3
"""What the browser page costs the machine while it plays, for the benchmark (lab_bench):

    python3 tools/bench/page_cpu.py WEB_DIR SECONDS [--idle]

Serves WEB_DIR (a build of tools/web/build.sh) on a free port of this machine and opens the page
in headless Chromium with a fresh profile: the default lesson on the real clock
(index.html?run=lesson), or with --idle the same page that plays nothing (index.html), the floor.
After five seconds, which the page takes to load and compile its module, it adds up the processor
time of all of Chromium's processes over SECONDS and prints one line:

    cpu_ms CPU wall_ms WALL

Exit status 0; 3 when there is no Chromium; 1 when the server or Chromium would not start.
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SETTLE_S = 5


def group_cpu_ms(group):
    """User and system time of the live processes of a process group and of their reaped children."""
    ticks = 0
    for name in os.listdir("/proc"):
        if not name.isdigit():
            continue
        try:
            with open("/proc/" + name + "/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        # After the name: state ppid pgrp ... utime (12th) stime cutime cstime.
        if int(fields[2]) == group:
            ticks += sum(int(v) for v in fields[11:15])
    return ticks * 1000.0 / os.sysconf("SC_CLK_TCK")


def stop(process):
    try:
        os.killpg(process.pid, signal.SIGTERM)
    except ProcessLookupError:
        return
    try:
        process.wait(timeout=10)
    except subprocess.TimeoutExpired:
        os.killpg(process.pid, signal.SIGKILL)
        process.wait()


def main():
    # A benchmark stopped by SIGTERM still stops the browser and the server.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    args = [a for a in sys.argv[1:] if a != "--idle"]
    idle = len(args) != len(sys.argv) - 1
    if len(args) != 2:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    web, seconds = args[0], float(args[1])
    chromium = next((shutil.which(n) for n in ("chromium", "chromium-browser", "google-chrome")
                     if shutil.which(n)), None)
    if not chromium:
        return 3
    scratch = tempfile.mkdtemp(prefix="lab-page-cpu.")
    server = subprocess.Popen(
        [sys.executable, os.path.join(ROOT, "tools/web/serve.py"), "--port", "0", web],
        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, start_new_session=True)
    browser = None
    try:
        url = server.stdout.readline().strip()
        if not url:
            return 1
        page = url + ("index.html" if idle else "index.html?run=lesson")
        flags = ["--headless", "--disable-gpu", "--no-first-run", "--no-default-browser-check",
                 "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", "--disable-quic", "--disable-extensions", "--mute-audio",
                 "--autoplay-policy=no-user-gesture-required",
                 "--disable-background-timer-throttling", "--disable-renderer-backgrounding",
                 "--disable-backgrounding-occluded-windows",
                 "--user-data-dir=" + os.path.join(scratch, "profile")]
        if os.getuid() == 0:
            flags.append("--no-sandbox")
        environment = dict(os.environ, TMPDIR=scratch)
        browser = subprocess.Popen([chromium] + flags + [page], stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL, stdin=subprocess.DEVNULL,
                                   env=environment, start_new_session=True)
        time.sleep(SETTLE_S)
        if browser.poll() is not None:
            return 1
        cpu0, wall0 = group_cpu_ms(browser.pid), time.monotonic()
        time.sleep(seconds)
        cpu, wall = group_cpu_ms(browser.pid) - cpu0, (time.monotonic() - wall0) * 1000
        print("cpu_ms %.0f wall_ms %.0f" % (cpu, wall))
        return 0
    finally:
        if browser:
            stop(browser)
        stop(server)
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
