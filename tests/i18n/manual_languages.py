#!/usr/bin/env python3
"""Every language of the manual keeps step with the English source.

For every folder docs/manual/<lang>/ other than en/:

  - the same page files as en/, no more and no fewer;
  - on each page, the same headings: as many of each level, in the same order;
  - the same pictures in the same order, compared by file name: the language's own
    picture (docs/screenshots/lang/<lang>/NAME, or NAME-<lang>.png for NAME-en.png) where it
    exists, else the English one; every picture linked must exist;
  - on the first line, <!-- source: en/PAGE.md sha256:HASH --> with HASH the SHA-256 of the
    English page now: a page whose hash differs is older than its English source.

Each fault is named (page, heading, picture, or source line). Only the language folders
that exist are checked.

Usage: manual_languages.py SOURCE_DIR
"""

import hashlib
import re
import sys
from pathlib import Path

HEADING = re.compile(r"^(#{1,6})\s+(.*?)\s*#*\s*$")
PICTURE = re.compile(r"!\[[^\]]*\]\(([^)\s]+)")
SOURCE_LINE = re.compile(r"^<!-- source: en/(\S+) sha256:([0-9a-f]{64}) -->$")


def outline(page):
    """(headings as (level, text), pictures as link targets) of a Markdown page."""
    headings, pictures, fenced = [], [], False
    for line in page.read_text(encoding="utf-8").splitlines():
        if line.lstrip().startswith("```"):
            fenced = not fenced
            continue
        if fenced:
            continue
        heading = HEADING.match(line)
        if heading:
            headings.append((len(heading.group(1)), heading.group(2)))
        pictures.extend(PICTURE.findall(line))
    return headings, pictures


def own_picture(name, lang, screenshots):
    """The language's own picture for the English picture NAME, or None where it has none."""
    own = screenshots / "lang" / lang / name
    if own.exists():
        return own.resolve()
    localized = re.sub(r"-en\.png$", f"-{lang}.png", name)
    if localized != name:
        return next((p.resolve() for p in screenshots.rglob(localized)), None)
    return None


def check_page(lang, name, english_dir, page, screenshots):
    faults = []
    where = f"{lang}/{name}"
    english = english_dir / name

    first = page.read_text(encoding="utf-8").split("\n", 1)[0].strip()
    source = SOURCE_LINE.match(first)
    if not source or source.group(1) != name:
        faults.append(f"{where}: the first line is not <!-- source: en/{name} sha256:... -->")
    elif source.group(2) != hashlib.sha256(english.read_bytes()).hexdigest():
        faults.append(f"{where}: older than its English source en/{name}")

    en_headings, en_pictures = outline(english)
    headings, pictures = outline(page)
    for i in range(max(len(en_headings), len(headings))):
        if i >= len(headings):
            level, text = en_headings[i]
            faults.append(f'{where}: heading {i + 1} missing ({"#" * level} {text} in English)')
        elif i >= len(en_headings):
            level, text = headings[i]
            faults.append(f'{where}: heading {i + 1} ({"#" * level} {text}) has none in English')
        elif headings[i][0] != en_headings[i][0]:
            faults.append(f'{where}: heading {i + 1} ({"#" * headings[i][0]} {headings[i][1]}) '
                          f'is level {headings[i][0]}, in English level {en_headings[i][0]} '
                          f'({en_headings[i][1]})')

    for i in range(max(len(en_pictures), len(pictures))):
        if i >= len(pictures):
            faults.append(f"{where}: picture {i + 1} missing ({en_pictures[i]} in English)")
            continue
        target = (page.parent / pictures[i]).resolve()
        if not target.exists():
            faults.append(f"{where}: picture {i + 1} {pictures[i]} does not exist")
        if i >= len(en_pictures):
            faults.append(f"{where}: picture {i + 1} {pictures[i]} has none in English")
            continue
        english_name = Path(en_pictures[i]).name
        own = own_picture(english_name, lang, screenshots)
        if own is not None and target != own:
            faults.append(f"{where}: picture {i + 1} is {pictures[i]}, should be the {lang} "
                          f"picture {own.relative_to(screenshots.resolve())}")
        elif own is None and target.name != english_name:
            faults.append(f"{where}: picture {i + 1} is {target.name}, should be {english_name} "
                          f"(English {en_pictures[i]})")
    return faults


def main():
    source = Path(sys.argv[1])
    manual = source / "docs" / "manual"
    screenshots = source / "docs" / "screenshots"
    english_dir = manual / "en"
    pages = sorted(p.name for p in english_dir.glob("*.md"))
    if not pages:
        sys.exit("No English manual in " + str(english_dir))
    languages = sorted(p.name for p in manual.iterdir() if p.is_dir() and p.name != "en")

    faults = []
    for lang in languages:
        present = {p.name for p in (manual / lang).glob("*.md")}
        for name in pages:
            if name not in present:
                faults.append(f"{lang}/{name}: missing")
            else:
                faults.extend(check_page(lang, name, english_dir, manual / lang / name, screenshots))
        for name in sorted(present - set(pages)):
            faults.append(f"{lang}/{name}: no such page in English")

    for fault in faults:
        print(fault)
    if faults:
        sys.exit(f"{len(faults)} fault(s) in the manual's languages")
    print(f"{len(pages)} pages, parallel to English in: {', '.join(languages) or 'no other language yet'}")


if __name__ == "__main__":
    main()
