#!/usr/bin/env bash
# Wherever the window cannot be opened, the program says in one line why and what to do, and ends
# with status 1: no abort, no core, no advice to reinstall. And where QT_QPA_PLATFORM lets Qt fall
# back to a platform that works, Qt's words about the one before are not printed.
#   no_display_test.sh PROGRAM
set -euo pipefail
program=$(realpath "$1")
source "$(dirname "$0")/../lib/window_checks.sh"
runtime=$(mktemp -d)
cookies=$(mktemp)
cleanup() {
  stop_virtual_desktop
  rm -rf "$runtime" "$cookies"
}
trap cleanup EXIT

# expect_refusal CASE FIRST_WORDS [VARIABLE=VALUE...]: the program, started with only the variables
# given (and a runtime folder), fails with one line that begins with the words given.
expect_refusal() {
  local case=$1 words=$2 status=0 said
  shift 2
  said=$(cd "$runtime" && env -i HOME="$HOME" PATH="$PATH" XDG_RUNTIME_DIR="$runtime" "$@" \
         "$program" 2>&1) || status=$?
  [ "$status" -eq 1 ] || fail "$case: exit status $status, expected 1; it said: $said"
  [ "$(wc -l <<<"$said")" -eq 1 ] || fail "$case: more than one line: $said"
  [[ "$said" == "pascua: cannot open the window: $words"* ]] ||
    fail "$case: it said '$said', not '$words...'"
  [ -z "$(ls "$runtime" | grep core)" ] || fail "$case: it left a core"
  echo "$case: $said"
}

expect_refusal "no display" "there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set): run it from a desktop session"
expect_refusal "an X display nobody serves" "there is no X display \":77\": run it" DISPLAY=:77
expect_refusal "a Wayland display nobody serves" "there is no Wayland display \"nowhere\": run it" \
  QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=nowhere
expect_refusal "a platform Qt does not have" "Qt has no \"nosuch\" platform plugin: check QT_QPA_PLATFORM" \
  QT_QPA_PLATFORM=nosuch
expect_refusal "a framebuffer that is not there" "Qt's \"linuxfb\" platform found no screen (" \
  QT_QPA_PLATFORM=linuxfb
expect_refusal "no DRM device, no display" "Qt's \"eglfs\" platform could not start (" \
  QT_QPA_PLATFORM=eglfs
expect_refusal "no DRM device, a display" "Qt's \"eglfs\" platform could not start (" \
  QT_QPA_PLATFORM=eglfs DISPLAY=:77

# An X display that wants a cookie the program does not have.
Xvfb :57 -auth "$cookies" -nolisten tcp >/dev/null 2>&1 &
VIRTUAL_DESKTOP_PIDS+=($!)
xauth -q -f "$cookies" add :57 . "$(mcookie)"
for _ in $(seq 100); do [ -e /tmp/.X11-unix/X57 ] && break; sleep 0.05; done
expect_refusal "an X display that refuses the cookie" \
  "the X display \":57\" refused the connection: check the X authorization (XAUTHORITY)" \
  DISPLAY=:57 XAUTHORITY=/nonexistent
stop_virtual_desktop

# Wayland first, then X: on an X desktop the window opens, and nothing is said of Wayland.
start_virtual_desktop
said=$(mktemp)
QT_QPA_PLATFORM="wayland;xcb" "$program" 2>"$said" &
pid=$!
window=$(wait_for_window "$pid") || fail "wayland;xcb: no window on X"
xdotool key --window "$window" alt+s
expect_clean_exit "$pid" "Alt+S"
[ ! -s "$said" ] || fail "wayland;xcb: it said: $(cat "$said")"
rm -f "$said"
echo "wayland;xcb on X: the window opened, nothing said"
