#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pascua developers
# SPDX-License-Identifier: MIT
# The program on Wayland: Weston's X11 backend, nested in a virtual X display, gives a compositor
# with a seat (the headless backend has none, so no window would ever become active there). The
# program sees only the compositor, and is driven through the accessibility bus.
#   wayland_test.sh PROGRAM APP_ID SCREENSHOT_FOLDER
set -euo pipefail
program=$1
app_id=$2
screenshots=$3
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../lib/window_checks.sh"
mkdir -p "$screenshots"

weston_pid=
cleanup() {
  [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
  stop_virtual_desktop
}
trap cleanup EXIT
start_virtual_desktop

socket="pascua-test-$$"
weston --backend=x11-backend.so --socket="$socket" --width=900 --height=600 --idle-time=0 \
  >"$XDG_RUNTIME_DIR/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 200); do
  [ -S "$XDG_RUNTIME_DIR/$socket" ] && break
  kill -0 "$weston_pid" 2>/dev/null || fail "weston did not start: $(cat "$XDG_RUNTIME_DIR/weston.log")"
  sleep 0.05
done
[ -S "$XDG_RUNTIME_DIR/$socket" ] || fail "weston opened no socket"

dbus-run-session -- /usr/bin/python3 -m pytest "$here/../accessibility/wayland_test.py" \
  --program "$program" --wayland-display "$socket" --app-id "$app_id" --screenshots "$screenshots" \
  2> >(grep -v '^dbus-daemon\|SpiRegistry' >&2)
