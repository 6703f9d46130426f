#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pascua developers
# SPDX-License-Identifier: MIT
# The Debian packages, as this release's own tools build and judge them: dpkg-buildpackage builds
# the source and the binary package, here without the build's tests, which the release build has
# just run on this release (the package's build runs them once, in reproducible_package_test.sh);
# lintian finds no error and no warning in either; the .deb holds every file a user's system gets.
# What it builds stays in OUTPUT_DIR, for the test of the installed package.
#   debian_package_test.sh SOURCE_DIR APP_ID OUTPUT_DIR
set -euo pipefail
source_dir=$1
app_id=$2
output=$3
here=$(cd "$(dirname "$0")" && pwd)
source "$here/package_tools.sh"
source "$here/expected_files.sh"

rm -rf "$output"
mkdir -p "$output"
log="$output/build.log"
source_tree=$(copy_source_tree "$source_dir" "$output")
# A developer's tree holds what scripts/run and scripts/test built, which the source package leaves out.
mkdir -p "$source_tree/build/release"
echo "a build's leftover" >"$source_tree/build/release/leftover"

echo "== dpkg-buildpackage"
# At a lower priority than the tests that drive windows, which may share the machine.
(cd "$source_tree" && DEB_BUILD_OPTIONS="nocheck${DEB_BUILD_OPTIONS:+ $DEB_BUILD_OPTIONS}" \
  quietly "$log" nice -n 10 dpkg-buildpackage -us -uc -Jauto -Pnocheck)
changes=$(ls "$output"/pascua_*.changes)
in_source=$(tar -tf "$(ls "$output"/pascua_*.tar.*)")
[[ "$in_source" != *pascua/build/* ]] || fail "the source package holds the build folder"
deb=$(ls "$output"/pascua_*.deb)  # not pascua-dbgsym_*

echo "== lintian"
nice -n 10 lintian --fail-on error,warning "$changes" 2> >(grep -v 'running with root privileges' >&2) ||
  fail "lintian found errors or warnings"

# Every file of the install, the documents debhelper adds, and dependencies read from the libraries
# the program links.
contents=$(dpkg-deb --contents "$deb" | awk '{ print $6 }' | sed 's|^\./usr/||')
while read -r file; do
  grep -qx "${file/%.1/.1.gz}" <<<"$contents" || fail "the package lacks /usr/$file"
done < <(expected_files "$app_id"; printf '%s\n' share/doc/pascua/copyright share/doc/pascua/changelog.gz)
depends=$(dpkg-deb --field "$deb" Depends)
for library in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6; do
  grep -q "$library" <<<"$depends" || fail "Depends does not name $library: $depends"
done
echo "the package's files and dependencies are as expected"
