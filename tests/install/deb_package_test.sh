#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pascua developers
# SPDX-License-Identifier: MIT
# Makes the Debian package and has lintian judge it, unpacks it into a scratch folder, checks every
# file is where it belongs and its dependencies come from the libraries the program links, then
# starts the program from there in a real window and closes it with Alt+S.
#   deb_package_test.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1
app_id=$2
source "$(dirname "$0")/../lib/window_checks.sh"

scratch=$(mktemp -d)
cleanup() {
  stop_virtual_desktop
  rm -rf "$scratch"
}
trap cleanup EXIT

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/out" >/dev/null ||
  fail "cpack could not make the package"
package=$(ls "$scratch"/out/pascua_*.deb)
lintian --fail-on error,warning "$package" 2> >(grep -v 'running with root privileges' >&2) ||
  fail "lintian found errors or warnings"
dpkg-deb -x "$package" "$scratch/root"

source "$(dirname "$0")/expected_files.sh"
while read -r file; do
  [ -f "$scratch/root/usr/$file" ] || fail "the package lacks /usr/$file"
done < <(expected_files "$app_id")
# The recommended packages are the build's (packaging.cmake), as CPack wrote them down.
wanted=$(sed -n 's/^set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
recommends=$(dpkg-deb -f "$package" Recommends)
[ -n "$wanted" ] && [ "$recommends" = "$wanted" ] ||
  fail "Recommends is '$recommends', the build says '$wanted'"
depends=$(dpkg-deb -f "$package" Depends)
for library in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6; do
  grep -q "$library" <<<"$depends" || fail "Depends does not name $library: $depends"
done

start_virtual_desktop
"$scratch/root/usr/bin/pascua" &
pid=$!
window=$(wait_for_window "$pid") || fail "the packaged program opened no window"
wait_until_active "$window" || fail "the packaged program's window did not become active"
xdotool key --window "$window" alt+s
expect_clean_exit "$pid" "Alt+S"
