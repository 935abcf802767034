#!/usr/bin/env python3
"""Plays the browser edition by hand, with real key events, and checks it against the native lab.

    python3 tools/web/by_hand_test.py BUILD_WEB_DIR NATIVE_BUILD_DIR

Headless Chromium, driven through its DevTools protocol on a pipe, opens the page in keyboard mode
with a fixed seed and is typed a fixed sequence of keys, each a trusted key event through the
browser's input pipeline; the page sends every screen the native build would write as a
screenshot. The native launcher plays the same keys, fed as the BIOS words the page must make of
those events. Every screen of the page must equal the native screenshot of the same name, and the
report must equal the native one byte for byte. A second page in the same browser profile then
shows that the working directory outlived the reload: the saved keys, equal to the native ones,
and the report, which the page's download link gives byte for byte. Then the saved keys are replayed in the page, as "Повторить сохранённый сеанс"
replays a file, and must give the same screens again. Last the work is played with touches, mouse
presses and the key bar alone, against the native lab fed the keys they stand for.

Exit status: 0 everything equal (or skipped: no Chromium), 1 a difference, 2 bad usage.
"""

import fcntl
import glob
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import threading
import time
import urllib.parse

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SEED = 4711
# A screen may come as long after its key as an experiment's animation on the real clock takes.
SCREEN_TIMEOUT_S = 30

# Every key the test types: the KeyboardEvent's code and key, the DevTools modifiers (8 is Shift),
# the Windows key code Chromium wants with them, and the BIOS word (scan code high, code page 866
# character low) the page must make of the event, which is what the native lab is fed.
SHIFT = 8
PRESSES = {
    "Enter": ("Enter", "Enter", 0, 13, 0x1C0D),
    "Esc": ("Escape", "Escape", 0, 27, 0x011B),
    "Backspace": ("Backspace", "Backspace", 0, 8, 0x0E08),
    "Up": ("ArrowUp", "ArrowUp", 0, 38, 0x4800),
    "Down": ("ArrowDown", "ArrowDown", 0, 40, 0x5000),
    "Left": ("ArrowLeft", "ArrowLeft", 0, 37, 0x4B00),
    "Right": ("ArrowRight", "ArrowRight", 0, 39, 0x4D00),
    "F2": ("F2", "F2", 0, 113, 0x3C00),
    "PageDown": ("PageDown", "PageDown", 0, 34, 0x5100),
    "F3": ("F3", "F3", 0, 114, 0x3D00),
    "c": ("KeyC", "c", 0, 67, 0x2E63),
    "x": ("KeyX", "x", 0, 88, 0x2D78),
    "ф": ("KeyA", "ф", 0, 65, 0x1EE4),
    ":": ("Semicolon", ":", SHIFT, 186, 0x273A),
    "\\": ("Backslash", "\\", 0, 220, 0x2B5C),
    "-": ("Minus", "-", 0, 189, 0x0C2D),
    ".": ("Period", ".", 0, 190, 0x342E),
    "0": ("Digit0", "0", 0, 48, 0x0B30),
    "3": ("Digit3", "3", 0, 51, 0x0433),
    "6": ("Digit6", "6", 0, 54, 0x0736),
    "8": ("Digit8", "8", 0, 56, 0x0938),
    "9": ("Digit9", "9", 0, 57, 0x0A39),
}

# The session: the program that takes the keys, and the keys (names of PRESSES, or a quoted text
# typed a character at a time).
SESSION = [
    # The directory field shows C:\. A Cyrillic letter is no part of a path and is ignored, the
    # first Latin letter clears the field, Backspace takes the x back, and Enter keeps c:\ (the
    # start directory, so the check passes at once); "Нет" to changing it again.
    ("launcher", 'ф "c:\\x" Backspace Enter Enter'),
    # The menu of works: down to the inclined plane, back up to the free fall, which starts.
    ("launcher", "Down Down Up Up Enter"),
    # The introduction, "Эксперимент" and its start prompt: the ball falls.
    ("ramp", "Enter Enter Enter"),
    # "Обработка эксперимента", "Аппроксимация перемещения", "Аппроксимация": the quadratic law.
    ("ramp", "Right Enter Enter Enter Down Down Enter"),
    # "Ввод значений": V0 = h1 and g = 2·h2 as read off the coefficients; "Нет" stores the row.
    ("ramp", 'Right Enter "-0.03" Enter "-9.68" Enter Enter'),
    # Out of the approximation menu; "Построение скорости", three intervals of neighbouring points.
    ("ramp", "Right Enter Right Enter Enter Enter Enter Enter Enter Enter Enter Esc"),
    # "Анализ": the second velocity (well off the others) crossed out, the graph zoomed to those
    # left and back; "ВыХод<Esc>" and Esc out of the processing bar.
    ("ramp", "Right Enter Right Enter F2 F3 Esc Right Right Right Enter Esc"),
    # "Результаты обработки", then "Выход<Esc>" and "Да": the report is written, ramp ends.
    ("ramp", "Right Enter Esc Right Enter Left Enter"),
]
# After the last key the launcher waits at its menu again; there the page is asked to stop, and
# there the native lab's feed runs out.
STOPPED_IN = "launcher"

# The same beginning of the free fall played with the finger and the mouse, and the keys each
# press stands for (which the native lab is fed): "touch@N:KEYS", "mouse@N:KEYS", "right@N:KEYS"
# and "wheel@N:KEYS" press the middle of the N-th area where the page shows a hand (a right
# press, a notch of the wheel down); "bar:NAME" taps the key bar's key NAME; "full:Esc" presses Esc
# in full screen, which must reach the lab.
POINTER_SESSION = [
    # The directory field's Enter from the key bar; "Нет" touched.
    ("launcher", "bar:Enter touch@1:Enter"),
    # The first work of the menu, with the mouse: the free fall starts.
    ("launcher", "mouse@0:Enter"),
    # The introduction (any key: the bar's Enter), "Эксперимент" touched, its prompt: the fall.
    ("ramp", "bar:Enter touch@0:Enter bar:Enter"),
    # "Обработка эксперимента" with the mouse, the wheel on its bar, "Аппроксимация перемещения"
    # and "Аппроксимация" touched, the quadratic law (the third row) touched.
    ("ramp", "mouse@1:Right,Enter wheel@0:Down touch@0:Enter touch@0:Enter touch@2:Down,Down,Enter"),
    # "Ввод значений" with the mouse; the values typed on the key bar; "Нет" touched.
    ("ramp", "mouse@1:Right,Enter bar:- bar:0 bar:. bar:0 bar:3 bar:Enter"),
    ("ramp", "bar:- bar:9 bar:. bar:6 bar:8 bar:Enter touch@1:Enter"),
    # Out of the approximation's bar; "Построение скорости", "Определение скорости", three
    # intervals of neighbouring points touched, a right press to leave.
    ("ramp", "mouse@2:Right,Enter mouse@1:Right,Enter touch@0:Enter"),
    ("ramp", "touch@0:Enter touch@1:Enter touch@1:Enter touch@2:Enter touch@2:Enter"),
    ("ramp", "touch@3:Enter right@0:Esc"),
    # "Анализ": the second velocity touched (crossed out), zoomed and back from the key bar, Esc in
    # full screen out of it; "ВыХод<Esc>" with the mouse, a right press out of the processing bar.
    ("ramp", "mouse@1:Right,Enter touch@1:Right,Enter bar:F2 bar:F3 full:Esc"),
    ("ramp", "mouse@4:Right,Right,Right,Enter right@0:Esc"),
    # "Результаты обработки": the wheel on the table, a right press out; "Выход<Esc>" and "Да":
    # the report is written, ramp ends.
    ("ramp", "mouse@2:Right,Enter wheel@0:PageDown right@0:Esc mouse@3:Right,Enter"),
    ("ramp", "touch@0:Left,Enter"),
]
POINTER_STOPPED_IN = "launcher"
BAR_CODES = {"Enter": "Enter", "Esc": "Escape", "Backspace": "Backspace", "Up": "ArrowUp",
             "Down": "ArrowDown", "Left": "ArrowLeft", "Right": "ArrowRight", "F2": "F2",
             "F3": "F3", "-": "Minus", ".": "Period", "0": "Digit0", "3": "Digit3",
             "6": "Digit6", "8": "Digit8", "9": "Digit9"}


def is_pointer(token):
    """Whether a session's token is a press of the pointer or a tap on the key bar."""
    return token.startswith(("bar:", "full:")) or "@" in token


def stands_for(token):
    """The press names a session's token stands for: itself for a key, the keys after the colon
    for a press of the pointer, the bar's key for a tap on it."""
    if not is_pointer(token):
        return [token]
    if "@" in token:
        return token.split(":", 1)[1].split(",")
    return [token.split(":", 1)[1]]


def session_keys(session=None):
    """The session as (program, press name or pointer token), in the order typed."""
    keys = []
    for program, text in SESSION if session is None else session:
        rest = text.strip()
        while rest:
            if rest.startswith('"'):
                end = rest.index('"', 1)
                keys += [(program, c) for c in rest[1:end]]
                rest = rest[end + 1 :]
            else:
                name, _, rest = rest.partition(" ")
                keys.append((program, name))
            rest = rest.lstrip()
    unknown = [name for _, token in keys for name in stands_for(token) if name not in PRESSES]
    if unknown:
        raise SystemExit("by_hand_test: no press named %s" % ", ".join(unknown))
    return keys


def feed_bytes(keys):
    """The LAB_KEYBOARD feed of the keys: scan code word, character word, little-endian."""
    words = (PRESSES[name][4] for _, token in keys for name in stands_for(token))
    return b"".join(struct.pack("<HH", word >> 8, word & 0xFF) for word in words)


def start_server(web_dir, captures):
    """Serves web_dir on 127.0.0.1 with the project's server, the page's posts written into
    `captures`; returns the address (http://127.0.0.1:PORT/) and a function that stops it."""
    serve = os.path.join(ROOT, "tools", "web", "serve.py")
    process = subprocess.Popen(
        [sys.executable, serve, web_dir, "--port", "0", "--captures", captures],
        stdout=subprocess.PIPE, text=True)
    address = process.stdout.readline().strip()
    if not address.startswith("http://"):
        process.kill()
        raise RuntimeError("%s printed no address" % serve)

    def stop():
        process.terminate()
        process.wait()

    return address, stop


def find_chromium():
    for name in (os.environ.get("LAB_CHROMIUM"), "chromium", "chromium-browser", "google-chrome"):
        if name and shutil.which(name):
            return shutil.which(name)
    return None


class Browser:
    """Headless Chromium spoken to over --remote-debugging-pipe: JSON messages ended by a NUL, the
    commands read by the browser from its descriptor 3, the answers and events written to its 4."""

    def __init__(self, executable, profile, log_path):
        to_browser, self._to_browser = os.pipe()
        self._from_browser, from_browser = os.pipe()

        def descriptors():
            # Moved out of the way first: either end may already be 3 or 4.
            commands = fcntl.fcntl(to_browser, fcntl.F_DUPFD_CLOEXEC, 10)
            answers = fcntl.fcntl(from_browser, fcntl.F_DUPFD_CLOEXEC, 10)
            os.dup2(commands, 3)
            os.dup2(answers, 4)

        flags = ["--headless", "--disable-gpu", "--no-first-run", "--no-default-browser-check",
                 "--disable-background-networking", "--disable-extensions", "--mute-audio",
                 "--remote-debugging-pipe", "--user-data-dir=" + profile]
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            flags.append("--no-sandbox")  # Chromium refuses to start as root without it
        self._log = open(log_path, "wb")
        # Every other descriptor of this process is non-inheritable, so none leaks to Chromium.
        self.process = subprocess.Popen([executable] + flags, stdin=subprocess.DEVNULL,
                                        stdout=self._log, stderr=self._log,
                                        preexec_fn=descriptors, close_fds=False)
        os.close(to_browser)
        os.close(from_browser)
        self._next_id = 0
        self._lock = threading.Condition()
        self._answers = {}
        self._ended = False
        self.console = []
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        pending = b""
        while chunk := os.read(self._from_browser, 65536):
            pending += chunk
            *messages, pending = pending.split(b"\0")
            for text in messages:
                message = json.loads(text)
                with self._lock:
                    if "id" in message:
                        self._answers[message["id"]] = message
                        self._lock.notify_all()
                    elif message.get("method") == "Runtime.consoleAPICalled":
                        self.console.append(" ".join(
                            str(a.get("value", a.get("description", "")))
                            for a in message["params"].get("args", [])))
                    elif message.get("method") == "Runtime.exceptionThrown":
                        details = message["params"]["exceptionDetails"]
                        self.console.append(details.get("exception", {}).get(
                            "description", details.get("text", "")))
        with self._lock:
            self._ended = True
            self._lock.notify_all()

    def call(self, method, session=None, timeout=30, **params):
        with self._lock:
            self._next_id += 1
            number = self._next_id
        message = {"id": number, "method": method, "params": params}
        if session:
            message["sessionId"] = session
        try:
            os.write(self._to_browser, json.dumps(message).encode() + b"\0")
        except OSError as error:
            raise RuntimeError("Chromium cannot be asked %s: %s" % (method, error)) from error
        with self._lock:
            if not self._lock.wait_for(lambda: number in self._answers or self._ended, timeout):
                raise RuntimeError("Chromium did not answer %s" % method)
            if number not in self._answers:
                raise RuntimeError("Chromium ended while %s was asked" % method)
            answer = self._answers.pop(number)
        if "error" in answer:
            raise RuntimeError("%s: %s" % (method, answer["error"].get("message")))
        return answer.get("result", {})

    def open_page(self):
        """A new page target, attached in flat mode; returns its session id."""
        target = self.call("Target.createTarget", url="about:blank")["targetId"]
        session = self.call("Target.attachToTarget", targetId=target, flatten=True)["sessionId"]
        self.call("Runtime.enable", session)
        self.call("Page.enable", session)
        return session

    def press(self, session, name):
        """The key down (with the text it types, if any) and up, as a keyboard makes them."""
        code, key, modifiers, virtual_key, _ = PRESSES[name]
        text = "\r" if key == "Enter" else key if len(key) == 1 else ""
        event = {"code": code, "key": key, "modifiers": modifiers,
                 "windowsVirtualKeyCode": virtual_key, "nativeVirtualKeyCode": virtual_key}
        down = dict(event, type="keyDown" if text else "rawKeyDown")
        if text:
            down["text"] = down["unmodifiedText"] = text
        self.call("Input.dispatchKeyEvent", session, **down)
        self.call("Input.dispatchKeyEvent", session, type="keyUp", **event)

    def evaluate(self, session, expression):
        return self.call("Runtime.evaluate", session, returnByValue=True,
                         expression=expression)["result"].get("value")

    def point(self, session, token):
        """The press of the pointer a token names, on the page's hand area or key bar key."""
        device, _, rest = token.partition("@")
        if device.startswith("bar:"):
            code = BAR_CODES[device[4:]]
            find = ("(function () { var b = document.querySelector('#keybar button"
                    "[data-code=\"%s\"]'); if (!b || b.offsetParent === null) return null;"
                    " b.scrollIntoView({block: 'nearest'}); var r = b.getBoundingClientRect();"
                    " return [r.left + r.width / 2, r.top + r.height / 2]; })()" % code)
            # The bar shows once the page hears of the touch screen, which a loaded browser may
            # tell it only after the page has started.
            where = []
            try:
                wait_for("the key bar's key %s" % code,
                         lambda: where.append(self.evaluate(session, find)) or where[-1])
            except RuntimeError as error:
                raise RuntimeError("the key bar shows no key %s" % code) from error
            self.touch(session, *where[-1])
            return
        area = int(rest.split(":")[0])
        where = self.evaluate(
            session, "(function () { var a = labHands[%d]; if (!a) return null;"
            " Module.canvas.scrollIntoView({block: 'nearest'});"
            " var r = Module.canvas.getBoundingClientRect();"
            " return [r.left + ((a.x1 + a.x2) / 2 + 0.5) * r.width / 640,"
            " r.top + ((a.y1 + a.y2) / 2 + 0.5) * r.height / 350]; })()" % area)
        if not where:
            raise RuntimeError("the page shows no hand area %d for %s" % (area, token))
        x, y = where
        if device == "touch":
            self.touch(session, x, y)
        elif device == "wheel":
            self.call("Input.dispatchMouseEvent", session, type="mouseWheel", x=x, y=y,
                      deltaX=0, deltaY=50)
        else:
            # The mouse on its way there finds a hand over the target.
            self.call("Input.dispatchMouseEvent", session, type="mouseMoved", x=x, y=y)
            if self.evaluate(session, "Module.canvas.style.cursor") != "pointer":
                raise RuntimeError("the pointer is no hand over the target of %s" % token)
            button = "right" if device == "right" else "left"
            for kind in ("mousePressed", "mouseReleased"):
                self.call("Input.dispatchMouseEvent", session, type=kind, x=x, y=y,
                          button=button, clickCount=1)

    def touch(self, session, x, y):
        self.call("Input.dispatchTouchEvent", session, type="touchStart",
                  touchPoints=[{"x": x, "y": y}])
        self.call("Input.dispatchTouchEvent", session, type="touchEnd", touchPoints=[])

    def close(self):
        try:
            self.call("Browser.close", timeout=10)
        except RuntimeError:
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        os.close(self._to_browser)
        self._log.close()


def screens_in(directory):
    return sorted(os.path.basename(p) for p in glob.glob(os.path.join(directory, "*.png")))


def wait_for(what, condition, timeout=SCREEN_TIMEOUT_S):
    deadline = time.monotonic() + timeout
    while not condition():
        if time.monotonic() > deadline:
            raise RuntimeError("nothing came in %d s: %s" % (timeout, what))
        time.sleep(0.01)


def play_page(browser, address, captures, keys, stopped_in=STOPPED_IN):
    """Types the keys (or makes the presses of the pointer) into the page, each once the lab is
    at it, and asks it to stop; then reloads it. Returns the stored files the reload tells, and
    the saved sessions among them (name to bytes) read back through the reloaded page."""
    session = browser.open_page()
    if any(is_pointer(token) for _, token in keys):
        browser.call("Emulation.setTouchEmulationEnabled", session, enabled=True,
                     maxTouchPoints=5)
    browser.call("Page.navigate", session,
                 url=address + "index.html?run=hand&seed=%d&capture=1" % SEED)
    finished = os.path.join(captures, "finished")
    seen = 0

    def screen_of(program, what):
        """Waits for the next screen sent by `program` (the lab takes one before each key it
        reads, so it tells that the previous key was taken; a program's end sends one first)."""
        nonlocal seen
        while True:
            wait_for(what, lambda: len(screens_in(captures)) > seen or os.path.exists(finished))
            names = screens_in(captures)
            if len(names) == seen:
                raise RuntimeError("the page finished before " + what)
            seen += 1
            if names[seen - 1].endswith("-%s.png" % program):
                return

    readers = [program for program, _ in keys[1:]] + [stopped_in]
    screen_of(keys[0][0], "the first screen")
    for number, ((program, token), reader) in enumerate(zip(keys, readers), 1):
        names = stands_for(token)
        if token.startswith("full:"):
            browser.call("Runtime.evaluate", session, userGesture=True,
                         expression="document.getElementById('full').click()")
            # Esc is the lab's once the page holds it (Keyboard Lock, asked for on the change).
            wait_for("full screen with Esc held for the lab", lambda: browser.evaluate(
                session, "document.fullscreenElement === document.getElementById('frame') &&"
                " document.getElementById('fullscreen-note').dataset.escape === 'lab'"))
            browser.press(session, names[0])
        elif is_pointer(token):
            browser.point(session, token)
        else:
            browser.press(session, token)
        # A screen comes before every key the lab reads.
        for k in range(len(names)):
            screen_of(program if k + 1 < len(names) else reader,
                      "the screen after key %d (%s, key %d)" % (number, token, k + 1))
        if token.startswith("full:"):
            if not browser.evaluate(session, "!!document.fullscreenElement"):
                raise RuntimeError("Esc in full screen left full screen instead of reaching the lab")
            browser.evaluate(session, "document.exitFullscreen()")
    browser.call("Runtime.evaluate", session, expression="Module.labAskStop()")
    wait_for("the page's end after it was asked to stop", lambda: os.path.exists(finished))
    if not any(is_pointer(token) for _, token in keys):
        # No key bar without a touch screen; the bar as soon as the browser reports one.
        if browser.evaluate(session, "!labKeyBar.hidden"):
            raise RuntimeError("the key bar shows on a page without a touch screen")
        browser.call("Emulation.setTouchEmulationEnabled", session, enabled=True,
                     maxTouchPoints=5)
        wait_for("the key bar once the browser reports a touch screen",
                 lambda: browser.evaluate(session, "!labKeyBar.hidden"))
        browser.call("Emulation.setTouchEmulationEnabled", session, enabled=False)

    # A page that runs nothing tells the stored files; the saved keys are read back through it.
    browser.call("Page.navigate", session, url=address + "index.html?capture=1")
    stored = os.path.join(captures, "stored")
    wait_for("the list of stored files after the reload (does the server take "
             "/capture/stored?)", lambda: os.path.exists(stored))
    with open(stored, encoding="utf-8") as f:
        files = json.load(f)
    read_back = browser.call(
        "Runtime.evaluate", session, returnByValue=True,
        expression="Module.labUserFiles().filter(function (f) {"
        " return /^sessions\\/.*\\.txt$/.test(f.name); }).map(function (f) {"
        " return [f.name, Array.from(Module.labReadFile(f.path))]; })")
    return session, files, {name: bytes(data) for name, data in read_back["result"]["value"]}


def download_report(browser, session, downloads):
    """Clicks the reloaded page's own link for the report, as a person takes it away; returns the
    downloaded file's bytes, or None when the page offers no such link or nothing arrives."""
    browser.call("Browser.setDownloadBehavior", behavior="allow", downloadPath=downloads)
    clicked = browser.call(
        "Runtime.evaluate", session, returnByValue=True,
        expression="(function () { var links = Array.from(document.querySelectorAll('#files a'));"
        " var report = links.find(function (a) { return a.textContent.startsWith('test.dat '); });"
        " if (!report) return false; report.click(); return true; })()")
    if not clicked["result"]["value"]:
        return None
    path = os.path.join(downloads, "test.dat")
    try:
        wait_for("the downloaded report", lambda: os.path.exists(path))
    except RuntimeError:
        return None
    with open(path, "rb") as f:
        return f.read()


def replay_page(browser, session, address, captures, saved):
    """Replays the saved session as the page's "Повторить сохранённый сеанс" does (the file's text
    in sessionStorage, then ?run=replay), on another server, so in another origin whose working
    directory is empty as the native lab's was."""
    browser.call("Page.navigate", session, url=address + "index.html")
    # While the old page goes and the new one comes, the expression may throw (no Module yet),
    # and its result then holds no value.
    wait_for("the page on the replay's server",
             lambda: browser.call("Runtime.evaluate", session, returnByValue=True,
                                  expression="typeof Module.labUserFiles")["result"].get("value")
             == "function")
    browser.call("Runtime.evaluate", session,
                 expression="sessionStorage.setItem('lab-replay', %s)"
                 % json.dumps(saved.decode("utf-8")))
    browser.call("Page.navigate", session, url=address + "index.html?run=replay&capture=1")
    wait_for("the replay's end", lambda: os.path.exists(os.path.join(captures, "finished")))


def play_native(native_build, scratch, keys):
    """The same keys in the native launcher, headless on the virtual clock, in a copy of the lab
    directory; returns the exit status."""
    lab = os.path.join(scratch, "lab")
    shutil.copytree(os.path.join(native_build, "lab"), lab)
    feed = os.path.join(scratch, "feed.keys")
    with open(feed, "wb") as f:
        f.write(feed_bytes(keys))
    environment = {name: value for name, value in os.environ.items()
                   if not name.startswith("LAB_")}
    environment.update(LAB_INPUT="keyboard", LAB_KEYBOARD=feed, LAB_VIDEO="headless",
                       LAB_CLOCK="virtual", LAB_SEED=str(SEED),
                       LAB_SCREENSHOTS=os.path.join(scratch, "screens"),
                       LAB_SAVE_KEYS=os.path.join(scratch, "saved.txt"))
    with open(os.path.join(scratch, "native.log"), "wb") as log:
        try:
            return subprocess.run(["./launcher"], cwd=lab, env=environment, stdout=log,
                                  stderr=log, timeout=120).returncode
        except subprocess.TimeoutExpired as error:
            raise RuntimeError("the native launcher did not end in 120 s") from error


def compare_screens(same_picture, web, native):
    """The differences between the page's screens and the native ones, and how many are equal."""
    faults = []
    web_names, native_names = set(screens_in(web)), set(screens_in(native))
    for name in sorted(native_names - web_names):
        faults.append("%s: the page sent no such screen" % name)
    for name in sorted(web_names - native_names):
        faults.append("%s: the page sent it, the native lab wrote no such screen" % name)
    equal = 0
    for name in sorted(web_names & native_names):
        result = subprocess.run([same_picture, os.path.join(web, name), os.path.join(native, name)],
                                capture_output=True, text=True)
        if result.returncode == 0:
            equal += 1
        else:
            faults.append("%s, page against native: %s"
                          % (name, (result.stdout + result.stderr).strip()))
    return faults, equal


def compare_files(captures, native_lab, web_status, native_status):
    """The status and the reports the page sent at its end against the native lab's."""
    faults = []
    if web_status != native_status:
        faults.append("the page ended with status %s, the native lab with %s"
                      % (web_status, native_status))
    for name in ("test.dat", "reports.dat"):
        sides = [os.path.join(captures, "file", name), os.path.join(native_lab, name)]
        present = [os.path.exists(path) for path in sides]
        if present[0] != present[1]:
            side = "page" if present[0] else "native lab"
            faults.append("%s: only the %s left one" % (name, side))
        elif present[0]:
            contents = []
            for path in sides:
                with open(path, "rb") as f:
                    contents.append(f.read())
            if contents[0] != contents[1]:
                faults.append("%s: the page's (%d bytes) differs from the native lab's (%d bytes)"
                              % (name, len(contents[0]), len(contents[1])))
    return faults


def check_stored(files, saved_sessions, native_saved, native_lab):
    """The working directory after the reload: the one session saved, with the native lab's
    saved keys, and the report as long as the native one."""
    faults = []
    sizes = {entry["name"]: entry["size"] for entry in files}
    sessions = [name for name in sizes if name.startswith("sessions/") and name.endswith(".txt")]
    with open(native_saved, "rb") as f:
        native_keys = f.read()
    if len(sessions) != 1:
        faults.append("after the reload the stored sessions are %s, not one" % sessions)
    elif saved_sessions.get(sessions[0]) != native_keys:
        faults.append("after the reload %s (%d bytes) differs from the native saved keys (%d bytes)"
                      % (sessions[0], sizes[sessions[0]], len(native_keys)))
    report = os.path.join(native_lab, "test.dat")
    if os.path.exists(report) and sizes.get("test.dat") != os.path.getsize(report):
        faults.append("after the reload test.dat is %s, the native one %d bytes"
                      % ("%s bytes" % sizes["test.dat"] if "test.dat" in sizes else "missing",
                         os.path.getsize(report)))
    return faults


def main(argv):
    if len(argv) != 3:
        print("usage: by_hand_test.py BUILD_WEB_DIR NATIVE_BUILD_DIR", file=sys.stderr)
        return 2
    web_dir, native_build = (os.path.abspath(a) for a in argv[1:])
    chromium = find_chromium()
    if not chromium:
        print("web by-hand test skipped: Chromium is not installed (chromium on PATH, or "
              "LAB_CHROMIUM)")
        return 0
    same_picture = os.path.join(native_build, "src", "tools", "same_picture", "same_picture")
    for needed in (os.path.join(web_dir, "index.html"), os.path.join(native_build, "lab"),
                   same_picture):
        if not os.path.exists(needed):
            print("by_hand_test: %s is missing: build it first" % needed, file=sys.stderr)
            return 2
    keys = session_keys()
    started = time.monotonic()
    work = tempfile.mkdtemp(prefix="lab-by-hand-")
    pointer_keys = session_keys(POINTER_SESSION)
    captures, replayed, native, profile, downloads, pointed, pointed_native = (
        os.path.join(work, d) for d in ("captures", "replayed", "native", "profile", "downloads",
                                        "pointed", "pointed-native"))
    for directory in (captures, replayed, native, profile, downloads, pointed, pointed_native):
        os.makedirs(directory)
    browser = None
    stop_server = None
    try:
        native_status = play_native(native_build, native, keys)
        address, stop_server = start_server(web_dir, captures)
        browser = Browser(chromium, profile, os.path.join(work, "chromium.log"))
        session, files, saved_sessions = play_page(browser, address, captures, keys)
        downloaded = download_report(browser, session, downloads)
        if len(saved_sessions) == 1:
            stop_server()
            stop_server = None
            address, stop_server = start_server(web_dir, replayed)
            replay_page(browser, session, address, replayed, next(iter(saved_sessions.values())))
        # The pointer's session, on a server of its own (an empty working directory again).
        pointed_status = play_native(native_build, pointed_native, pointer_keys)
        stop_server()
        stop_server = None
        address, stop_server = start_server(web_dir, pointed)
        _, pointed_files, pointed_saved = play_page(browser, address, pointed, pointer_keys,
                                                    POINTER_STOPPED_IN)
    except RuntimeError as error:
        print("web by-hand test: failed: %s" % error)
        print("  the page sent %d screens, the native lab wrote %d; all is kept in %s"
              % (len(screens_in(captures)), len(screens_in(os.path.join(native, "screens"))),
                 work))
        for line in (browser.console[-10:] if browser else []):
            print("  page: " + line)
        return 1
    finally:
        if browser:
            browser.close()
        if stop_server:
            stop_server()
    with open(os.path.join(captures, "finished"), encoding="utf-8") as f:
        web_status = f.read().strip()
    native_lab = os.path.join(native, "lab")
    faults, equal = compare_screens(same_picture, captures, os.path.join(native, "screens"))
    faults += compare_files(captures, native_lab, web_status, str(native_status))
    faults += check_stored(files, saved_sessions, os.path.join(native, "saved.txt"), native_lab)
    with open(os.path.join(native_lab, "test.dat"), "rb") as f:
        if downloaded != f.read():
            faults.append("the report downloaded from the page's link is %s, not the native test.dat"
                          % ("missing" if downloaded is None else "%d other bytes" % len(downloaded)))
    # The saved session replayed in the page gives the same screens again.
    replay_faults, replay_equal = compare_screens(same_picture, replayed,
                                                  os.path.join(native, "screens"))
    faults += ["replayed: " + fault for fault in replay_faults]
    # The presses of the pointer give the screens, the report and the saved keys of the keys
    # they stand for.
    with open(os.path.join(pointed, "finished"), encoding="utf-8") as f:
        pointed_web_status = f.read().strip()
    pointed_lab = os.path.join(pointed_native, "lab")
    pointer_faults, pointer_equal = compare_screens(same_picture, pointed,
                                                    os.path.join(pointed_native, "screens"))
    pointer_faults += compare_files(pointed, pointed_lab, pointed_web_status, str(pointed_status))
    pointer_faults += check_stored(pointed_files, pointed_saved,
                                   os.path.join(pointed_native, "saved.txt"), pointed_lab)
    faults += ["by the pointer: " + fault for fault in pointer_faults]
    seconds = time.monotonic() - started
    if faults:
        print("web by-hand test: %d keys typed, %d screens equal, %d differences (%.1f s; all is "
              "kept in %s):" % (len(keys), equal, len(faults), seconds, work))
        for fault in faults:
            print("  " + fault)
        return 1
    print("web by-hand test: %d keys typed, %d screens equal, the report downloaded equal, the "
          "saved session replayed in the page: %d screens equal; %d presses of the pointer and "
          "the key bar: %d screens equal (%.1f s)"
          % (len(keys), equal, replay_equal, len(pointer_keys), pointer_equal, seconds))
    shutil.rmtree(work)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
