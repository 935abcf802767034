#!/usr/bin/python3
"""The guide's checkers catch what they are there for: guide_tools_test.py TOOLS_DIR KEYSCRIPT

A small sound guide passes the page builder and the key checker; each case spoils it one way and
must fail with the message named."""
import pathlib
import subprocess
import sys
import tempfile

tools, keyscript = pathlib.Path(sys.argv[1]), sys.argv[2]

SOUND = {
    "index.md": "# Оглавление\n\n- [Запуск](start.md)\n",
    "start.md": "# Запуск\n\n<kbd>Enter</kbd>, <kbd>F10</kbd>, <kbd>Д</kbd>, <kbd>F11</kbd>.\n\n"
                "![Экран](img/screen.png)\n\n[Назад](index.md)\n",
}

# (what is spoiled, the file and its new text, the tool, a piece of the message it must give)
CASES = [
    ("a picture that is not there", "start.md", "# Запуск\n\n![Экран](img/gone.png)\n",
     "build_guide.py", "img/gone.png is not there"),
    ("a link to a chapter that is not there", "start.md", "# Запуск\n\n[Дальше](next.md)\n",
     "build_guide.py", "a link to next.md, which is not there"),
    ("a chapter the contents page leaves out", "more.md", "# Ещё\n",
     "build_guide.py", "more.md: the contents page does not list it"),
    ("a chapter without a heading", "start.md", "Текст\n",
     "build_guide.py", "start.md: the chapter has no heading of the first level"),
    ("a menu item's <Esc> that a browser would swallow", "start.md",
     "# Запуск\n\n«Выход<Esc>»\n", "build_guide.py", "<Esc> is no tag of the guide"),
    ("a key no program takes", "start.md", "# Запуск\n\n<kbd>F12</kbd>\n",
     "check_keys.py", "start.md:3: <kbd>F12</kbd> is no key"),
    ("two keys written as one", "start.md", "# Запуск\n\n<kbd>Enter Esc</kbd>\n",
     "check_keys.py", "<kbd>Enter Esc</kbd> is no key"),
    ("a key named in another language", "start.md", "# Запуск\n\n<kbd>Ввод</kbd>\n",
     "check_keys.py", "<kbd>Ввод</kbd> is no key"),
]


def lay_out(root, files):
    (root / "img").mkdir(parents=True)
    (root / "img" / "screen.png").write_bytes(b"\x89PNG\r\n\x1a\n")
    for name, text in files.items():
        (root / name).write_text(text, encoding="utf-8")


def run(tool, guide, scratch):
    words = [sys.executable, str(tools / tool), str(guide)]
    words.append(keyscript if tool == "check_keys.py" else str(scratch / "out"))
    return subprocess.run(words, capture_output=True, text=True)


faults = []
with tempfile.TemporaryDirectory() as scratch_name:
    scratch = pathlib.Path(scratch_name)
    lay_out(scratch / "sound", SOUND)
    for tool in ("build_guide.py", "check_keys.py"):
        result = run(tool, scratch / "sound", scratch)
        if result.returncode != 0 or result.stderr:
            faults.append(f"the sound guide fails {tool}: {result.stderr}")
    for number, (what, name, text, tool, message) in enumerate(CASES):
        guide = scratch / f"case{number}"
        lay_out(guide, {**SOUND, name: text})
        result = run(tool, guide, scratch)
        if result.returncode != 1 or message not in result.stderr:
            faults.append(f"{what}: {tool} gave status {result.returncode} and "
                          f"{result.stderr!r}, not {message!r}")
for fault in faults:
    print(f"guide tools: {fault}")
if faults:
    sys.exit(1)
print(f"guide tools: the sound guide passes, {len(CASES)} spoiled ones fail as they should")
