#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pascua developers
# SPDX-License-Identifier: MIT
# Two builds of the same sources, in two folders and at two times, give the same Debian package
# byte for byte, with SOURCE_DATE_EPOCH taken from the last commit (as Debian's reproducible
# builds set it).
#   reproducible_package_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
source "$(dirname "$0")/../lib/window_checks.sh"

SOURCE_DATE_EPOCH=$(git -C "$source_dir" log -1 --format=%ct)
export SOURCE_DATE_EPOCH
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

build_package() {
  local build=$1
  cmake -S "$source_dir" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$build" >/dev/null
  (cd "$build" && cpack -G DEB >/dev/null)
  ls "$build"/pascua_*.deb
}

first=$(build_package "$scratch/first")
sleep 1  # the second build starts later in any case; not even a second may count
second=$(build_package "$scratch/a/second/folder/with/a/longer/name")
if ! cmp -s "$first" "$second"; then
  for deb in "$first" "$second"; do
    mkdir -p "$deb.files" && dpkg-deb -R "$deb" "$deb.files"
  done
  diff -r "$first.files" "$second.files" >&2 || true
  fail "the two packages differ"
fi
echo "both packages: $(sha256sum <"$first" | cut -c1-16)…"
