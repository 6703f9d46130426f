# SPDX-FileCopyrightText: 2026 The Pascua developers
# SPDX-License-Identifier: MIT
"""The platform's catalogues (platform/qt/translations/) against its code, as Qt Linguist reads
both: lupdate takes from the code every text it gives tr(), and every catalogue translates each of
them (nothing untranslated, unfinished, vanished or obsolete), with the same placeholders, and holds
no text the code no longer has.
    pytest catalogues_test.py --lupdate LUPDATE
"""
import re
import subprocess
import tempfile
import xml.etree.ElementTree as ElementTree
from pathlib import Path

import pytest

SOURCE_DIR = Path(__file__).resolve().parents[2]
CODE = SOURCE_DIR / "platform" / "qt"
CATALOGUES = sorted(CODE.glob("translations/platform_*.ts"))


def messages(catalogue):
    """{(context, source text): <message>} of a Qt Linguist file."""
    root = ElementTree.parse(catalogue).getroot()
    return {(context.findtext("name"), message.findtext("source")): message
            for context in root.iter("context") for message in context.iter("message")}


def placeholders(text):
    return sorted(re.findall(r"%(?:\d+|n)", text or ""))


@pytest.fixture(scope="module")
def in_code(lupdate):
    with tempfile.TemporaryDirectory() as scratch:
        extracted = Path(scratch, "platform_code.ts")
        # As the build runs it: the project's root is where the code's includes start.
        subprocess.run([lupdate, "-silent", "-I", str(SOURCE_DIR), "-extensions", "cpp,hpp",
                        str(CODE), "-ts", str(extracted)], check=True)
        found = messages(extracted)
    assert found, "lupdate found no texts in the code"
    return found


def test_there_are_catalogues():
    assert CATALOGUES, f"no catalogue in {CODE / 'translations'}"


@pytest.mark.parametrize("catalogue", CATALOGUES, ids=[path.stem for path in CATALOGUES])
def test_translates_every_text_of_the_code_and_no_other(catalogue, in_code):
    found = messages(catalogue)
    problems = [f"{key} is no longer in the code" for key in found.keys() - in_code.keys()]
    for key in in_code.keys():
        translation = found[key].find("translation") if key in found else None
        if translation is None or not (translation.text or "").strip():
            problems.append(f"{key} is not translated")
        elif translation.get("type"):
            problems.append(f"{key} is marked {translation.get('type')}")
        elif placeholders(translation.text) != placeholders(key[1]):
            problems.append(f"{key} reads {translation.text!r}, whose placeholders differ")
    assert not problems
