#!/usr/bin/python3
"""Builds the guide's HTML pages from its Markdown: build_guide.py GUIDE_DIR OUT_DIR

Every NAME.md of GUIDE_DIR becomes OUT_DIR/NAME.html (index.md the contents page), with links to
the other chapters turned into links to their pages, and the pictures of GUIDE_DIR/img copied to
OUT_DIR/img. Python-Markdown of the distribution (python3-markdown) does the conversion. Anything
it warns about, a link to a chapter or a picture that is not there, and a chapter that the
contents page does not list fail the build: one line each on standard error, exit status 1.
"""
import html
import logging
import pathlib
import re
import shutil
import sys

import markdown

PAGE = """<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8">
<title>{title}</title>
<style>
  body {{ max-width: 52em; margin: 1em auto; padding: 0 1em; font-family: sans-serif;
         line-height: 1.45; color: #111; background: #fff; }}
  img {{ max-width: 100%; image-rendering: pixelated; border: 1px solid #888; }}
  kbd {{ border: 1px solid #888; border-radius: 3px; padding: 0 0.3em; background: #eee;
         font-family: monospace; }}
  code, pre {{ background: #f3f3f3; }}
  pre {{ padding: 0.5em; overflow-x: auto; }}
  table {{ border-collapse: collapse; }}
  th, td {{ border: 1px solid #aaa; padding: 0.2em 0.5em; vertical-align: top; }}
  nav {{ margin: 1em 0; padding: 0.3em 0; border-top: 1px solid #ccc;
         border-bottom: 1px solid #ccc; }}
  nav a {{ margin-right: 1.5em; }}
</style>
</head>
<body>
{nav}
{body}
{nav}
</body>
</html>
"""

LINK = re.compile(r'(href|src)="([^"#:]+)(#[^"]*)?"')
TAG = re.compile(r"</?([A-Za-z][^\s>/]*)")
# What Markdown makes, and <kbd>: any other tag is text that a browser would swallow, such as the
# "<Esc>" of a menu item written without &lt;.
KNOWN_TAGS = {"p", "h1", "h2", "h3", "h4", "ul", "ol", "li", "a", "img", "code", "pre", "table",
              "thead", "tbody", "tr", "th", "td", "strong", "em", "kbd", "blockquote", "hr", "br"}


class Warnings(logging.Handler):
    def __init__(self):
        super().__init__(logging.WARNING)
        self.messages = []

    def emit(self, record):
        self.messages.append(record.getMessage())


def main(argv):
    if len(argv) != 3:
        print("usage: build_guide.py GUIDE_DIR OUT_DIR", file=sys.stderr)
        return 2
    source, out = pathlib.Path(argv[1]), pathlib.Path(argv[2])
    faults = []
    warnings = Warnings()
    logging.getLogger("MARKDOWN").addHandler(warnings)

    chapters = sorted(p.stem for p in source.glob("*.md"))
    if "index" not in chapters:
        faults.append(f"{source}/index.md: there is no contents page")
    index_text = (source / "index.md").read_text(encoding="utf-8") if "index" in chapters else ""
    order = [m for m in re.findall(r"\]\(([\w-]+)\.md\)", index_text)]
    for name in chapters:
        if name != "index" and name not in order:
            faults.append(f"{source}/{name}.md: the contents page does not list it")

    out.mkdir(parents=True, exist_ok=True)
    pages = {}
    for name in chapters:
        text = (source / f"{name}.md").read_text(encoding="utf-8")
        converter = markdown.Markdown(extensions=["tables", "fenced_code", "sane_lists"])
        body = converter.convert(text)
        for message in warnings.messages:
            faults.append(f"{source}/{name}.md: {message}")
        warnings.messages.clear()

        def relink(match):
            attribute, target, anchor = match.group(1), match.group(2), match.group(3) or ""
            if attribute == "href" and target.endswith(".md"):
                if target[:-3] not in chapters:
                    faults.append(f"{source}/{name}.md: a link to {target}, which is not there")
                return f'href="{target[:-3]}.html{anchor}"'
            if not (source / target).is_file():
                faults.append(f"{source}/{name}.md: {target} is not there")
            return match.group(0)

        body = LINK.sub(relink, body)
        outside_code = re.sub(r"<code>.*?</code>", "", body, flags=re.S)
        for tag in sorted(set(TAG.findall(outside_code)) - KNOWN_TAGS):
            faults.append(f"{source}/{name}.md: <{tag}> is no tag of the guide "
                          "(a < that is text is written &lt;)")
        heading = re.search(r"<h1>(.*?)</h1>", body)
        if not heading:
            faults.append(f"{source}/{name}.md: the chapter has no heading of the first level")
        title = re.sub(r"<[^>]+>", "", heading.group(1)) if heading else name
        pages[name] = (html.unescape(title), body)

    for name, (title, body) in pages.items():
        links = []
        if name != "index":
            links.append('<a href="index.html">Оглавление</a>')
            if name in order:
                at = order.index(name)
                if at > 0:
                    links.append(f'<a href="{order[at - 1]}.html">← {pages[order[at - 1]][0]}</a>')
                if at + 1 < len(order):
                    links.append(f'<a href="{order[at + 1]}.html">{pages[order[at + 1]][0]} →</a>')
        nav = f"<nav>{' '.join(links)}</nav>" if links else ""
        (out / f"{name}.html").write_text(
            PAGE.format(title=html.escape(title), nav=nav, body=body), encoding="utf-8")

    pictures = source / "img"
    if pictures.is_dir():
        shutil.copytree(pictures, out / "img", dirs_exist_ok=True)

    for fault in faults:
        print(f"build_guide: {fault}", file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
