#!/usr/bin/env python3
"""What the browser page costs the machine while it plays, for the benchmark (lab_bench):

    python3 tools/bench/page_cpu.py WEB_DIR SECONDS [--idle] [--by-process | --counts]

Serves WEB_DIR (a build of tools/web/build.sh) on a free port of this machine and opens the page
in headless Chromium with a fresh profile: the default lesson on the real clock
(index.html?run=lesson), or with --idle the same page that plays nothing (index.html), the floor.
After five seconds, which the page takes to load and compile its module, it adds up the processor
time of all of Chromium's processes over SECONDS and prints one line:

    cpu_ms CPU wall_ms WALL

With --by-process, a line for each of Chromium's processes that cost anything follows: its kind
(browser, renderer, gpu-process, utility...) and its processor time over the same SECONDS.

With --counts it measures no processor time but tells, per second over SECONDS, what the page
does that costs the browser: the draws (putImageData calls), the rows drawn, the tasks that drew
(each a frame for the browser to show), the timers set (by their delay), the times the module
was resumed from a wait, and the milliseconds it then ran (the draws' own among them). The page is
driven over Chromium's DevTools pipe, with the counters put in before its own scripts run.

Exit status 0; 3 when there is no Chromium; 1 when the server or Chromium would not start.
"""

import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SETTLE_S = 5


def process_kind(pid):
    try:
        with open("/proc/%s/cmdline" % pid, "rb") as f:
            command = f.read()
    except OSError:
        return "gone"
    # Chromium's children may write their command line over with spaces between the words.
    kind = re.search(rb"--type=([A-Za-z-]+)", command)
    return kind.group(1).decode() if kind else "browser"


def group_processes(group):
    """User and system time in ms of each live process of a process group, its reaped children's
    counted in it."""
    found = {}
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
            found[int(name)] = sum(int(v) for v in fields[11:15]) * 1000.0 / os.sysconf("SC_CLK_TCK")
    return found


# Wrapped before the page's scripts run: the drawing calls, the timers, and asyncify's resumes of
# the module (window.Asyncify is a global of the module's script).
COUNTERS = r"""
(function () {
  var c = window.labBenchCounts = { draws: 0, rows: 0, drawing_tasks: 0, resumes: 0,
                                    module_ms: 0, draw_ms: 0, timers: {} };
  var drawing = false;
  var setTimer = window.setTimeout;
  window.setTimeout = function (f, ms) {
    var key = String(Math.round(ms || 0));
    c.timers[key] = (c.timers[key] || 0) + 1;
    return setTimer.apply(this, arguments);
  };
  [window.CanvasRenderingContext2D, window.OffscreenCanvasRenderingContext2D].forEach(function (k) {
    if (!k) return;
    var put = k.prototype.putImageData;
    k.prototype.putImageData = function (image, dx, dy, sx, sy, sw, sh) {
      // The draws of one task go to the browser as one frame; a microtask runs at its end.
      if (!drawing) {
        drawing = true;
        ++c.drawing_tasks;
        queueMicrotask(function () { drawing = false; });
      }
      ++c.draws;
      c.rows += sh === undefined ? image.height : sh;
      var start = performance.now();
      var result = put.apply(this, arguments);
      c.draw_ms += performance.now() - start;
      return result;
    };
  });
  var asyncify;
  Object.defineProperty(window, 'Asyncify', { configurable: true, get: function () { return asyncify; },
    set: function (made) {
      asyncify = made;
      var handleSleep = made.handleSleep;
      made.handleSleep = function (start) {
        return handleSleep.call(this, function (wakeUp) {
          start(function () {
            ++c.resumes;
            var from = performance.now();
            var result = wakeUp.apply(this, arguments);
            c.module_ms += performance.now() - from;
            return result;
          });
        });
      };
    } });
})();
"""


def count_page(web, seconds, idle):
    """Prints what the page does per second over `seconds` after the settling time."""
    sys.path.insert(0, os.path.join(ROOT, "tools", "web"))
    import by_hand_test

    scratch = tempfile.mkdtemp(prefix="lab-page-counts.")
    address, stop_server = by_hand_test.start_server(web, os.path.join(scratch, "captures"))
    browser = by_hand_test.Browser(by_hand_test.find_chromium(), os.path.join(scratch, "profile"),
                                   os.path.join(scratch, "chromium.log"))
    try:
        session = browser.open_page()
        browser.call("Page.addScriptToEvaluateOnNewDocument", session, source=COUNTERS)
        browser.call("Page.navigate", session,
                     url=address + ("index.html" if idle else "index.html?run=lesson"))
        time.sleep(SETTLE_S)
        read = "JSON.stringify(window.labBenchCounts)"
        first, started = json.loads(browser.evaluate(session, read)), time.monotonic()
        time.sleep(seconds)
        last, spent = json.loads(browser.evaluate(session, read)), time.monotonic() - started
    finally:
        browser.close()
        stop_server()
        shutil.rmtree(scratch, ignore_errors=True)
    for name in ("draws", "rows", "drawing_tasks", "resumes", "module_ms", "draw_ms"):
        print("%s %.2f/s" % (name, (last[name] - first[name]) / spent))
    timers = {ms: (n - first["timers"].get(ms, 0)) / spent for ms, n in last["timers"].items()}
    print("timers/s by delay (ms): " + " ".join(
        "%s:%.2f" % (ms, n) for ms, n in sorted(timers.items(), key=lambda t: int(t[0])) if n))
    return 0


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
    args = [a for a in sys.argv[1:] if a not in ("--idle", "--by-process", "--counts")]
    idle = "--idle" in sys.argv[1:]
    by_process = "--by-process" in sys.argv[1:]
    counts = "--counts" in sys.argv[1:]
    if len(args) != 2:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    web, seconds = args[0], float(args[1])
    chromium = next((shutil.which(n) for n in ("chromium", "chromium-browser", "google-chrome")
                     if shutil.which(n)), None)
    if not chromium:
        return 3
    if counts:
        return count_page(web, seconds, idle)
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
        before, wall0 = group_processes(browser.pid), time.monotonic()
        time.sleep(seconds)
        after, wall = group_processes(browser.pid), (time.monotonic() - wall0) * 1000
        spent = {pid: ms - before.get(pid, 0) for pid, ms in after.items()}
        # A process that ended meanwhile counts in its parent's reaped time, or not at all.
        print("cpu_ms %.0f wall_ms %.0f" % (sum(after.values()) - sum(before.values()), wall))
        if by_process:
            for pid, ms in sorted(spent.items(), key=lambda item: -item[1]):
                if ms > 0:
                    print("  %s %d: %.0f ms" % (process_kind(pid), pid, ms))
        return 0
    finally:
        if browser:
            stop(browser)
        stop(server)
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
