#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pascua developers
# SPDX-License-Identifier: MIT
# The program installed as the package installs it (into a scratch folder the desktop is told of),
# then desktop_test.py under pytest on the desktop named, in a D-Bus session, a runtime folder and
# a home of its own, and for a desktop's look (*-look) look_test.py with the window tests given; or,
# for DESKTOP:orca, the Orca test on that desktop (its transcript in orca-DESKTOP/).
#   desktop_test.sh DESKTOP[:orca] BUILD_DIR APP_ID SCREENSHOT_FOLDER [WINDOW_TESTS]
set -euo pipefail
desktop=$1
build=$2
app_id=$3
screenshots=$4
here=$(cd "$(dirname "$0")" && pwd)
if [ "$desktop" = sway ] && [ "$(id -u)" -eq 0 ]; then
  echo "SKIPPED: sway refuses to run as root; it is tested where the tests run as a user"
  exit 77
fi

source "$here/../../scripts/lib/virtual_desktop.sh"
scratch=$(mktemp -d)
session=
end_session() {
  [ -z "$session" ] || kill -- "-$session" 2>/dev/null || true
}
trap 'end_session; remove_runtime_folder "$scratch/runtime"; rm -rf "$scratch"' EXIT
cmake --install "$build" --prefix "$scratch/usr" >/dev/null
# The icon cache a package's installation brings up to date (dh_icons' trigger).
gtk-update-icon-cache -q -t "$scratch/usr/share/icons/hicolor"
mkdir -m 700 "$scratch/runtime" "$scratch/home"
# The desktops write their settings and state into the home they are given: the test's own.
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_STATE_HOME XDG_CACHE_HOME
if [[ "$desktop" == *:orca ]]; then
  # On the desktop given (the Orca test starts no other), inside this D-Bus session.
  command=("$here/desktops.py" "${desktop%:orca}" "$scratch/usr"
           env VIRTUAL_DESKTOP_GIVEN=1 PASCUA_ORCA_SESSION=1 "$here/../accessibility/orca_test.sh"
           "$scratch/usr/bin/pascua" "$screenshots/orca-${desktop%:orca}")
else
  cd "$here/.."  # where pytest.ini is, the tests' ids read from there
  command=(-m pytest desktops/desktop_test.py --desktop-name "$desktop" --prefix "$scratch/usr"
           --app-id "$app_id" --screenshots "$screenshots")
  [[ "$desktop" != *-look ]] || command+=(desktops/look_test.py --window-tests "$5")
fi
# In a session of its own, which ends whole with the test, as a desktop session ends at logout:
# what its D-Bus started goes with it (kwin_x11 has Plasma's stand-in for its splash screen started,
# which waits a minute for a splash screen that never comes).
HOME=$scratch/home XDG_RUNTIME_DIR=$scratch/runtime PYTHONPATH=$here/../accessibility \
  setsid dbus-run-session -- /usr/bin/python3 "${command[@]}" \
  2> >(grep -v '^dbus-daemon\|SpiRegistry' >&2) &
session=$!
wait "$session"
