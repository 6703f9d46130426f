#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Pascua developers
# SPDX-License-Identifier: MIT
"""The platform's catalogues (platform/qt/translations/) against its code, as Qt Linguist reads
both: lupdate takes from the code every text it gives tr(), and every catalogue translates each of
them (nothing untranslated, unfinished, vanished or obsolete), with the same placeholders, and holds
no text the code no longer has.
    catalogues_test.py LUPDATE SOURCE_DIR
"""
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from pathlib import Path


def messages(catalogue):
    """{(context, source text): <message>} of a Qt Linguist file."""
    root = ElementTree.parse(catalogue).getroot()
    return {(context.findtext("name"), message.findtext("source")): message
            for context in root.iter("context") for message in context.iter("message")}


def placeholders(text):
    return sorted(re.findall(r"%(?:\d+|n)", text or ""))


def problems_of(catalogue, in_code):
    problems = []
    found = messages(catalogue)
    for key in found.keys() - in_code.keys():
        problems.append(f"{key} is no longer in the code")
    for key in in_code.keys():
        translation = found[key].find("translation") if key in found else None
        if translation is None or not (translation.text or "").strip():
            problems.append(f"{key} is not translated")
        elif translation.get("type"):
            problems.append(f"{key} is marked {translation.get('type')}")
        elif placeholders(translation.text) != placeholders(key[1]):
            problems.append(f"{key} reads {translation.text!r}, whose placeholders differ")
    return [f"{catalogue.name}: {problem}" for problem in problems]


def main(lupdate, source_dir):
    code = Path(source_dir, "platform", "qt")
    with tempfile.TemporaryDirectory() as scratch:
        extracted = Path(scratch, "platform_code.ts")
        # As the build runs it: the project's root is where the code's includes start.
        subprocess.run([lupdate, "-silent", "-I", str(source_dir), "-extensions", "cpp,hpp",
                        str(code), "-ts", str(extracted)], check=True)
        in_code = messages(extracted)
    catalogues = sorted(code.glob("translations/platform_*.ts"))
    problems = [] if in_code and catalogues else ["lupdate found no texts, or there is no catalogue"]
    for catalogue in catalogues:
        problems += problems_of(catalogue, in_code)
    print(f"{len(in_code)} texts in the code, {len(catalogues)} catalogues")
    for problem in problems:
        print(f"FAIL: {problem}", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
