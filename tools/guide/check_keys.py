#!/usr/bin/python3
"""Every key the guide names is a key the lab takes: check_keys.py GUIDE_DIR KEYSCRIPT

The guide writes each key as <kbd>NAME</kbd>. A name must be one that the input scripts know
(keyscript compiles it: Enter, Esc, F10, Left...), a single character (which a script types as
quoted text), or one of the window's own keys, which the window takes before any program. Each
other name is said on standard error with its chapter and line, and the exit status is 1.
"""
import pathlib
import re
import subprocess
import sys
import tempfile

# The window's own keys (full screen and back); no program ever reads them.
WINDOW_KEYS = {"F11", "Alt+Enter"}

KBD = re.compile(r"<kbd>(.*?)</kbd>")


def script_takes(keyscript, name, scratch):
    if len(name) == 1:
        item = '"' + name.replace("\\", "\\\\").replace('"', '\\"') + '"'
    else:
        item = name
    text = scratch / "key.txt"
    text.write_text(f"pause 0\n{item}\n", encoding="utf-8")
    run = subprocess.run([keyscript, "compile", str(text), str(scratch / "key.dat")],
                         capture_output=True, text=True)
    # One name gives one key: two records would be two keys that happen to compile.
    return run.returncode == 0 and (scratch / "key.dat").stat().st_size == 6


def main(argv):
    if len(argv) != 3:
        print("usage: check_keys.py GUIDE_DIR KEYSCRIPT", file=sys.stderr)
        return 2
    guide, keyscript = pathlib.Path(argv[1]), argv[2]
    faults, names = [], set()
    with tempfile.TemporaryDirectory() as scratch_name:
        scratch = pathlib.Path(scratch_name)
        known = {}
        for chapter in sorted(guide.glob("*.md")):
            for number, line in enumerate(chapter.read_text(encoding="utf-8").splitlines(), 1):
                for name in KBD.findall(line):
                    names.add(name)
                    if name in WINDOW_KEYS:
                        continue
                    if name not in known:
                        known[name] = script_takes(keyscript, name, scratch)
                    if not known[name]:
                        faults.append(f"{chapter.name}:{number}: <kbd>{name}</kbd> is no key "
                                      "of the input scripts nor of the window")
    for fault in faults:
        print(f"check_keys: {fault}", file=sys.stderr)
    if not faults:
        print(f"guide keys: {len(names)} names, every one a key of the lab")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
