#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pascua developers
# SPDX-License-Identifier: MIT
# Every file says its licence and copyright the REUSE way (reuse lint), and debian/copyright, which
# the package carries, says the same of each.
#   licensing_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
source "$(dirname "$0")/../lib/window_checks.sh"

cd "$source_dir"
report=$(reuse lint 2>&1) || fail "reuse lint: $report"
reuse spdx | /usr/bin/python3 -c '
import re, sys
from debian.copyright import Copyright

debian = Copyright(open("debian/copyright", encoding="utf-8"))
# Debian names some licences otherwise than SPDX does: the MIT text is Expat to Debian.
DEBIAN_NAMES = {"MIT": "Expat"}
problems = []
for entry in sys.stdin.read().split("\n\n"):
    name = re.search(r"^FileName: \./(.*)$", entry, re.M)
    if not name:
        continue
    licences = {DEBIAN_NAMES.get(licence, licence)
                for licence in re.findall(r"^LicenseInfoInFile: (.*)$", entry, re.M)}
    # The holders, as a file names them (after its tag) or .reuse/dep5 does (alone).
    holders = {" ".join(re.sub(r"^SPDX-\w+: ", "", text).split())
               for text in re.findall(r"<text>(.*?)</text>", entry, re.S)}
    paragraph = debian.find_files_paragraph(name[1])
    said = paragraph and ({paragraph.license.synopsis}, {paragraph.copyright})
    if said != (licences, holders):
        problems.append(f"{name[1]}: REUSE says {licences} {holders}, debian/copyright {said}")
print("\n".join(problems), file=sys.stderr)
sys.exit(1 if problems else 0)
' || fail "debian/copyright does not say what the files say"
