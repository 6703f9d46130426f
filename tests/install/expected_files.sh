# SPDX-FileCopyrightText: 2026 The Pascua developers
# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# The files an install puts under its prefix, and the package under /usr (where debhelper
# compresses the manual page and adds the copyright and the changelog): a deliberate list, written
# out here once, that the build's install rules must match. Sourced by the install tests.
#   expected_files APP_ID
expected_files() {
  local app_id=$1
  printf '%s\n' bin/pascua \
    share/man/man1/pascua.1 \
    "share/applications/$app_id.desktop" \
    "share/metainfo/$app_id.metainfo.xml" \
    "share/icons/hicolor/scalable/apps/$app_id.svg"
}
