#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pascua developers
# SPDX-License-Identifier: MIT
# Installs the build into a scratch folder and checks what a desktop and a software centre read:
# the desktop entry, the AppStream metadata and the icon.
#   installed_files_test.sh BUILD_DIR APP_ID SOURCE_DIR
set -euo pipefail
build=$1
app_id=$2
source_dir=$3
source "$(dirname "$0")/../lib/window_checks.sh"

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

source "$(dirname "$0")/expected_files.sh"
while read -r file; do
  [ -f "$prefix/$file" ] || fail "$file was not installed"
done < <(expected_files "$app_id")
[ -x "$prefix/bin/pascua" ] || fail "bin/pascua is not executable"
for size in 16 32 48 256; do
  icon="share/icons/hicolor/${size}x${size}/apps/$app_id.png"
  file "$prefix/$icon" | grep -q "PNG image data, $size x $size" || fail "$icon is not a $size-pixel PNG"
done
grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/$app_id.svg" || fail "the icon is not SVG"

# The manual page renders without a complaint from man or troff.
complaints=$(MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/pascua.1" 2>&1 >/dev/null)
[ -z "$complaints" ] || fail "man complains about the manual page: $complaints"
rendered=$(MANWIDTH=80 man -l "$prefix/share/man/man1/pascua.1" 2>/dev/null)
grep -q "EXIT STATUS" <<<"$rendered" || fail "the manual page does not render"

# The metainfo's releases are debian/changelog's: the same versions, days and (English) notes.
/usr/bin/python3 - "$prefix/share/metainfo/$app_id.metainfo.xml" "$source_dir/debian/changelog" \
  <<'CHECK' || fail "the metainfo's releases are not debian/changelog's"
import email.utils, re, sys, xml.etree.ElementTree as ET
from debian.changelog import Changelog
LANG = "{http://www.w3.org/XML/1998/namespace}lang"
metainfo = [(r.get("version"), r.get("date"),
             [" ".join(p.text.split()) for p in r.findall("description/p") if p.get(LANG) is None])
            for r in ET.parse(sys.argv[1]).getroot().findall("releases/release")]
changelog = [(str(b.version), email.utils.parsedate_to_datetime(b.date).strftime("%Y-%m-%d"),
              [" ".join(line.strip(" *").split()) for line in b.changes() if line.strip()])
             for b in Changelog(open(sys.argv[2], encoding="utf-8"))]
if metainfo != changelog:
    sys.exit(f"metainfo {metainfo}\nchangelog {changelog}")
CHECK

# The metainfo's English description is the package's (debian/control), word for word.
/usr/bin/python3 - "$prefix/share/metainfo/$app_id.metainfo.xml" "$source_dir/debian/control" \
  <<'CHECK' || fail "the metainfo's description is not debian/control's"
import sys, xml.etree.ElementTree as ET
from debian.deb822 import Deb822
LANG = "{http://www.w3.org/XML/1998/namespace}lang"
metainfo = [" ".join(p.text.split()) for p in ET.parse(sys.argv[1]).getroot().findall("description/p")
            if p.get(LANG) is None]
package = list(Deb822.iter_paragraphs(open(sys.argv[2], encoding="utf-8")))[-1]
control = " ".join(package["Description"].split("\n", 1)[1].split())
if metainfo != [control]:
    sys.exit(f"metainfo {metainfo}\ncontrol {control!r}")
CHECK

# Software centres take the untranslated texts for English and show at most 35 characters of a
# summary, beside the name, which it does not repeat; the desktop entry says the same.
/usr/bin/python3 - "$prefix/share/metainfo/$app_id.metainfo.xml" \
  "$prefix/share/applications/$app_id.desktop" <<'CHECK' || fail "the metadata is not as software centres read it"
import re, sys, xml.etree.ElementTree as ET
LANG = "{http://www.w3.org/XML/1998/namespace}lang"
root = ET.parse(sys.argv[1]).getroot()
entry = dict(re.findall(r"^([\w\[\]]+)=(.*)$", open(sys.argv[2], encoding="utf-8").read(), re.M))
def texts(path):
    return {e.get(LANG): " ".join("".join(e.itertext()).split()) for e in root.findall(path)}
problems = []
for path in ("summary", "description/p"):
    found = texts(path)
    untranslated, spanish = found.get(None, ""), found.get("es", "")
    if not (untranslated.isascii() and re.search(r"\b(the|of|in|for|and)\b", untranslated)):
        problems.append(f"the untranslated {path} is not English: {untranslated!r}")
    if not spanish or spanish == untranslated:
        problems.append(f"no Spanish {path}")
name, summary = texts("name")[None], texts("summary")[None]
if name != "Pascua" or entry.get("Name") != "Pascua":
    problems.append(f"the name is {name!r}, the desktop entry's {entry.get('Name')!r}")
for language, text in texts("summary").items():
    if len(text) > 35 or name.lower() in text.lower():
        problems.append(f"summary {language or 'en'}: {text!r} ({len(text)} characters)")
if entry.get("Comment") != summary or entry.get("Comment[es]") != texts("summary")["es"]:
    problems.append("the desktop entry's comments are not the summaries")
print("\n".join(problems), file=sys.stderr)
sys.exit(1 if problems else 0)
CHECK

desktop-file-validate "$prefix/share/applications/$app_id.desktop" ||
  fail "desktop-file-validate refused the desktop entry"
grep -qx 'Exec=pascua' "$prefix/share/applications/$app_id.desktop" ||
  fail "the desktop entry does not start plain 'pascua'"
# The project has no homepage and names none. AppStream 1.0 warns of that (url-homepage-missing),
# 0.16 neither warns nor knows the tag; that one warning is all that may stand in the way.
report=$(appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" 2>&1) || {
  problems=$(grep -E '^[EW]:' <<<"$report" | grep -v ': url-homepage-missing$' || true)
  if [ -n "$problems" ] || ! grep -q ': url-homepage-missing$' <<<"$report"; then
    fail "appstreamcli refused the metainfo: $report"
  fi
}
