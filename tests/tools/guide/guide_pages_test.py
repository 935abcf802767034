#!/usr/bin/python3
"""The guide's pages build without a single warning, and every chapter is a page with its pictures:
guide_pages_test.py BUILD_GUIDE GUIDE_DIR"""
import pathlib
import subprocess
import sys
import tempfile

build_guide, guide = sys.argv[1], pathlib.Path(sys.argv[2])
with tempfile.TemporaryDirectory() as out_name:
    out = pathlib.Path(out_name)
    run = subprocess.run([sys.executable, build_guide, str(guide), str(out)],
                         capture_output=True, text=True)
    faults = []
    if run.returncode != 0 or run.stderr or run.stdout:
        faults.append(f"build_guide.py: status {run.returncode}\n{run.stdout}{run.stderr}")
    for chapter in guide.glob("*.md"):
        page = out / f"{chapter.stem}.html"
        if not page.is_file():
            faults.append(f"no page {page.name} for {chapter.name}")
        elif ".md\"" in page.read_text(encoding="utf-8"):
            faults.append(f"{page.name} still links to a .md file")
    for picture in (guide / "img").glob("*.png"):
        if (out / "img" / picture.name).read_bytes() != picture.read_bytes():
            faults.append(f"img/{picture.name} was not copied whole")
    for fault in faults:
        print(f"guide pages: {fault}")
    if faults:
        sys.exit(1)
    print(f"guide pages: {len(list(guide.glob('*.md')))} pages built without a warning")
