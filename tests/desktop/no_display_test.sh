#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pascua developers
# SPDX-License-Identifier: MIT
# Wherever the window cannot be opened, the program says so in one line of its own, with what Qt
# said about its platform, and ends with status 1: no abort, no core, no advice to reinstall. What
# libraries print themselves, what Qt says of other matters, and what the user asked Qt to tell
# (QT_DEBUG_PLUGINS) stand before that line, as Qt prints them. Where a start does work, Qt's own
# words come as Qt prints them, also with stderr closed; with QT_FATAL_WARNINGS the warning that
# ends the program is printed.
#   no_display_test.sh PROGRAM
set -euo pipefail
program=$(realpath "$1")
source "$(dirname "$0")/../lib/window_checks.sh"
runtime=$(mktemp -d)
cookies=$(mktemp)
scratch=$(mktemp -d)  # a broken library, and Qt's fallback runtime folder
stale_socket=
cleanup() {
  stop_virtual_desktop
  rm -rf "$runtime" "$cookies" "$scratch" ${stale_socket:+"$stale_socket"}
}
trap cleanup EXIT

# run_program VARIABLE=VALUE...: the program with only the variables given (and a runtime folder and
# a UTF-8 locale, as on any desktop),
# from a folder of its own; sets `said` and `status`.
run_program() {
  status=0
  said=$(cd "$runtime" && env -i HOME="$HOME" PATH="$PATH" XDG_RUNTIME_DIR="$runtime" LANG=C.UTF-8 "$@" \
         "$program" 2>&1) || status=$?
}

# expect_refusal CASE QT_REASON [VARIABLE=VALUE...]: the program fails with status 1, and its one
# line, the last said, gives the reason Qt gave (QT_REASON, a pattern; empty where Qt's words vary
# between releases and devices).
expect_refusal() {
  local case=$1 reason=$2
  shift 2
  run_program "$@"
  local ours last
  ours=$(grep -c '^pascua:' <<<"$said" || true)
  last=$(tail -n 1 <<<"$said")
  [ "$status" -eq 1 ] || fail "$case: exit status $status, expected 1; it said: $said"
  [ "$ours" -eq 1 ] || fail "$case: $ours lines of its own: $said"
  # shellcheck disable=SC2053 # the reason is a pattern
  [[ "$last" == "pascua: cannot open the window: "*$reason* ]] ||
    fail "$case: it said '$said', without '$reason'"
  [ "${#last}" -gt 33 ] || fail "$case: it gave no reason"
  [[ "$said" != *Reinstall* ]] || fail "$case: it advises to reinstall: $said"
  [ -z "$(ls "$runtime")" ] || fail "$case: it left $(ls "$runtime")"
  echo "$case: $said"
}

nobody=$(free_display_number)
wayland_nobody="pascua-nowhere-$$"
expect_refusal "no display" "could not connect to display"
expect_refusal "an X display nobody serves" "could not connect to display :$nobody" DISPLAY=":$nobody"
expect_refusal "a screen of an X display nobody serves" "could not connect to display :$nobody.5" \
  DISPLAY=":$nobody.5"
expect_refusal "a display name that is none" "could not connect to display garbage" DISPLAY=garbage
expect_refusal "a host that does not exist" "could not connect to display nosuchhost.invalid:0" \
  DISPLAY=nosuchhost.invalid:0
expect_refusal "a Wayland display nobody serves" 'Could not load the Qt platform plugin "wayland"' \
  QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$wayland_nobody"
# What the plugin says with no category of Qt's comes first, as Qt prints it.
[[ "$(head -n 1 <<<"$said")" == "Failed to create wl_display"* ]] ||
  fail "a Wayland display nobody serves: the plugin's words are not printed as Qt prints them: $said"
expect_refusal "a Wayland session whose display is gone" "could not connect to display" \
  WAYLAND_DISPLAY="$wayland_nobody" XDG_SESSION_TYPE=wayland
expect_refusal "Wayland then X, neither there" "could not connect to display" \
  "QT_QPA_PLATFORM=wayland;xcb"
expect_refusal "a platform with options, no display" "could not connect to display" \
  QT_QPA_PLATFORM=xcb:foo=bar
expect_refusal "a platform Qt does not have" \
  "Could not find the Qt platform plugin \"nosuch\"*Available platform plugins are: *xcb" \
  QT_QPA_PLATFORM=nosuch
expect_refusal "a framebuffer that is not there" "" QT_QPA_PLATFORM=linuxfb
expect_refusal "no DRM device" "" QT_QPA_PLATFORM=eglfs

# A platform plugin found but not loadable: a library it needs, broken (a stub first on the path).
echo 'void pascua_stub(void) {}' | cc -shared -x c -o "$scratch/libxcb-icccm.so.4" -
broken=("LD_LIBRARY_PATH=$scratch" "DISPLAY=:$nobody")
expect_refusal "a plugin that cannot be loaded" \
  "Could not load the Qt platform plugin \"xcb\"*Available platform plugins are:" "${broken[@]}"
# Qt's own switch for this case: what it tells comes whole, the cause among it, then the one line.
expect_refusal "a plugin that cannot be loaded, QT_DEBUG_PLUGINS=1" "Could not load" \
  "${broken[@]}" QT_DEBUG_PLUGINS=1
grep -q 'undefined symbol: xcb_icccm' <<<"$said" || fail "QT_DEBUG_PLUGINS=1: the cause is missing"
[ "$(wc -l <<<"$said")" -gt 20 ] || fail "QT_DEBUG_PLUGINS=1: Qt's account is cut: $said"

# Qt's words about other matters (no runtime folder) are printed as Qt prints them, not as the reason.
for platform in eglfs linuxfb; do
  expect_refusal "$platform, no runtime folder" "" QT_QPA_PLATFORM=$platform XDG_RUNTIME_DIR= \
    TMPDIR="$scratch"
  [[ "$(tail -n 1 <<<"$said")" != *XDG_RUNTIME_DIR* ]] ||
    fail "$platform, no runtime folder: the reason is not the platform's: $said"
  # Qt 6.4 warns of the missing folder with this platform; Qt 6.11 does not.
  [[ "$said" != *XDG_RUNTIME_DIR* ]] ||
    [[ "$(head -n 1 <<<"$said")" == "QStandardPaths: XDG_RUNTIME_DIR not set"* ]] ||
    fail "$platform, no runtime folder: Qt's warning is not printed as Qt prints it: $said"
done

# QT_FATAL_WARNINGS read as Qt reads it, a count of warnings: 0 makes none fatal, and the start
# fails as without it. (2 lets one pass: Qt 6.11 aborts at the second, Qt 6.4 has none before its
# fatal message, as for any program.)
expect_refusal "QT_FATAL_WARNINGS=0, no display" "could not connect to display" QT_FATAL_WARNINGS=0
[ "$(wc -l <<<"$said")" -eq 1 ] || fail "QT_FATAL_WARNINGS=0: warnings were passed on as fatal: $said"

# A socket left behind by an X server that is gone.
if [ -w /tmp/.X11-unix ]; then
  stale=$(free_display_number)
  stale_socket=/tmp/.X11-unix/X$stale
  /usr/bin/python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' \
    "$stale_socket"
  expect_refusal "an X server that is gone" "could not connect to display :$stale" DISPLAY=":$stale"
fi

# An X display that wants a cookie the program does not have.
display_file=$(mktemp)
Xvfb -displayfd 3 -auth "$cookies" -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
VIRTUAL_DESKTOP_PIDS+=($!)
for _ in $(seq 100); do [ -s "$display_file" ] && break; sleep 0.05; done
refusing=$(cat "$display_file")
rm -f "$display_file"
xauth -q -f "$cookies" add ":$refusing" . "$(mcookie)"
expect_refusal "an X display that refuses the cookie" "could not connect to display :$refusing" \
  DISPLAY=":$refusing" XAUTHORITY=/nonexistent
stop_virtual_desktop

# Warnings made fatal: Qt's warning is printed, then Qt aborts, as it does for any program.
ulimit -c 0
run_program QT_FATAL_WARNINGS=1 DISPLAY=":$nobody"
[ "$status" -eq 134 ] || fail "fatal warnings: exit status $status, expected 134 (Qt's abort)"
[[ "$said" == *"could not connect to display :$nobody"* ]] || fail "fatal warnings: it said '$said'"
rm -f "$runtime"/core*
echo "fatal warnings: $said"

# Wayland first, then X, on an X desktop: the window opens, and what Qt said of the Wayland it could
# not reach is printed as Qt prints it, with no line of ours.
start_virtual_desktop
log=$(mktemp)
QT_QPA_PLATFORM="wayland;xcb" WAYLAND_DISPLAY="$wayland_nobody" "$program" 2>"$log" &
pid=$!
window=$(wait_for_window "$pid") || fail "wayland;xcb: no window on X"
xdotool key --window "$window" alt+s
expect_clean_exit "$pid" "Alt+S"
! grep -q '^pascua:' "$log" || fail "wayland;xcb: it said: $(cat "$log")"
grep -q 'Failed to create wl_display' "$log" || fail "wayland;xcb: Qt's words are missing: $(cat "$log")"
echo "wayland;xcb on X: the window opened; Qt said: $(tr '\n' ' ' <"$log")"
rm -f "$log"

# The same with stderr closed: the X connection must not take its place, where Qt's words would go.
QT_QPA_PLATFORM="wayland;xcb" WAYLAND_DISPLAY="$wayland_nobody" "$program" 2>&- &
pid=$!
window=$(wait_for_window "$pid") || fail "wayland;xcb, stderr closed: no window on X"
xdotool key --window "$window" alt+s
expect_clean_exit "$pid" "Alt+S with stderr closed"
echo "wayland;xcb on X, stderr closed: the window opened"
