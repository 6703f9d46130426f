#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pascua developers
# SPDX-License-Identifier: MIT
# The binary package is reproducible: reprotest builds it twice without its tests, the second time
# in another folder, at another time, with another locale, time zone, umask and kernel name, and
# gets the same bytes. The builder's own user and host stay, and so does the order of files in a
# folder (reprotest varies it with disorderfs, a FUSE file system, whose build failed in the Debian
# 13 root scripts/in-debian makes).
#   reproducible_package_test.sh SOURCE_DIR
set -euo pipefail
source "$(dirname "$0")/package_tools.sh"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
source_tree=$(copy_source_tree "$1" "$scratch")
(cd "$source_tree" && quietly "$scratch/log" reprotest --vary=-user_group,-domain_host,-fileordering \
  --no-diffoscope \
  --build-command 'DEB_BUILD_OPTIONS="nocheck parallel='"$(nproc)"'" dpkg-buildpackage -us -uc -b -Pnocheck' \
  . '../*.deb')
tail -n 3 "$scratch/log"
