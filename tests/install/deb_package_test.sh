#!/usr/bin/env bash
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

for file in usr/bin/pascua \
            usr/share/man/man1/pascua.1.gz \
            usr/share/doc/pascua/copyright \
            usr/share/doc/pascua/changelog.gz \
            "usr/share/applications/$app_id.desktop" \
            "usr/share/metainfo/$app_id.metainfo.xml" \
            "usr/share/icons/hicolor/scalable/apps/$app_id.svg"; do
  [ -f "$scratch/root/$file" ] || fail "the package lacks /$file"
done
recommends=$(dpkg-deb -f "$package" Recommends)
for wanted in fonts-liberation2 qt6-translations-l10n qt6-wayland; do
  grep -q "$wanted" <<<"$recommends" || fail "Recommends does not name $wanted: $recommends"
done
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
echo "1 passed, 0 failed"
