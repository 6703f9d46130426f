#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pascua developers
# SPDX-License-Identifier: MIT
# The binary package built as docs/packaging.md says, its build running the tests that need no display;
# and reproducible: reprotest builds it twice without its tests, the second time in another folder,
# at another time, with another locale, time zone, umask and kernel name, and gets the same bytes.
# The builder's own user and host stay, and so does the order of files in a folder (reprotest varies
# it with disorderfs, a FUSE file system, whose build failed in the Debian 13 root scripts/in-debian
# makes).
#   reproducible_package_test.sh SOURCE_DIR
set -euo pipefail
source "$(dirname "$0")/package_tools.sh"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
built=$(copy_source_tree "$1" "$scratch/built")
(cd "$built" && quietly "$scratch/log" dpkg-buildpackage -us -uc -b -Jauto)
grep -E '^[0-9]+% tests passed' "$scratch/log" || fail "the package's build ran no tests"
source_tree=$(copy_source_tree "$1" "$scratch/twice")
(cd "$source_tree" && quietly "$scratch/log" reprotest --vary=-user_group,-domain_host,-fileordering \
  --no-diffoscope \
  --build-command 'DEB_BUILD_OPTIONS="nocheck parallel='"$(nproc)"'" dpkg-buildpackage -us -uc -b -Pnocheck' \
  . '../*.deb')
tail -n 3 "$scratch/log"
