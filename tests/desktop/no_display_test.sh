#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pascua developers
# SPDX-License-Identifier: MIT
# Wherever the window cannot be opened, Qt's words come as they come, as in the same window
# written in plain Qt (PLAIN), line for line; where plain Qt then aborts with its fatal message, the
# program ends with one line of its own, the last, that gives Qt's reason without its advice to
# reinstall, and status 1: no abort, no core, nothing said twice. Where plain Qt's own handling
# ends the start (fatal warnings or criticals), the program ends as plain Qt does. Where a start
# does work, Qt's words come as Qt prints them, also with stderr closed.
#   no_display_test.sh PROGRAM PLAIN
set -euo pipefail
program=$(realpath "$1")
plain=$(realpath "$2")
source "$(dirname "$0")/../lib/window_checks.sh"
runtime=$(mktemp -d)
plain_runtime=$(mktemp -d)
cookies=$(mktemp)
scratch=$(mktemp -d)  # a broken library, a crowded plugin folder, Qt's fallback runtime folder
stale_socket=
cleanup() {
  stop_virtual_desktop
  [ -z "${hung_server:-}" ] || kill "$hung_server" 2>/dev/null || true
  rm -rf "$runtime" "$plain_runtime" "$cookies" "$scratch" ${stale_socket:+"$stale_socket"}
}
trap cleanup EXIT
ulimit -c 0  # plain Qt aborts

# run_both VARIABLE=VALUE...: the program and plain Qt, each with only the variables given (and a
# runtime folder and a UTF-8 locale, as on any desktop), from a folder of its own; sets `said` and
# `status`, `plain_said` and `plain_status`.
run_both() {
  status=0 plain_status=0
  said=$(cd "$runtime" && env -i HOME="$HOME" PATH="$PATH" XDG_RUNTIME_DIR="$runtime" LANG=C.UTF-8 \
         "$@" "$program" 2>&1) || status=$?
  plain_said=$(cd "$plain_runtime" && env -i HOME="$HOME" PATH="$PATH" \
               XDG_RUNTIME_DIR="$plain_runtime" LANG=C.UTF-8 "$@" "$plain" 2>&1) || plain_status=$?
  rm -rf "${plain_runtime:?}"/*
  # Qt looks for plugins beside each program too.
  said=${said//"$(dirname "$program")"/<its folder>}
  plain_said=${plain_said//"$(dirname "$plain")"/<its folder>}
}

# expect_refusal CASE QT_SAID REASON [VARIABLE=VALUE...]: plain Qt aborts; the program says what
# plain Qt said before its fatal message, line for line (QT_SAID, a pattern, among it), then its
# own line, with REASON (a pattern) and no line of Qt's again, and ends with status 1.
expect_refusal() {
  local case=$1 qt_said=$2 reason=$3
  shift 3
  run_both "$@"
  local ours before line
  ours=$(tail -n 1 <<<"$said")
  before=$(head -n -1 <<<"$said")
  [ "$plain_status" -eq 134 ] || fail "$case: plain Qt ended with $plain_status: $plain_said"
  [ "$status" -eq 1 ] || fail "$case: exit status $status, expected 1; it said: $said"
  [ "$(grep -c '^pascua:' <<<"$said" || true)" -eq 1 ] || fail "$case: not one line of its own: $said"
  [ -z "$before" ] || [ "$(head -n "$(wc -l <<<"$before")" <<<"$plain_said")" = "$before" ] ||
    fail "$case: Qt's words are not as plain Qt gives them:"$'\n'"$said"$'\n'"plain Qt:"$'\n'"$plain_said"
  # shellcheck disable=SC2053 # patterns
  [[ "$said" == *$qt_said* ]] || fail "$case: Qt's words lack '$qt_said': $said"
  # shellcheck disable=SC2053
  [[ "$ours" == "pascua: cannot open the window: "*$reason* ]] ||
    fail "$case: its line lacks '$reason': $said"
  [ "${#ours}" -gt 33 ] || fail "$case: it gave no reason"
  [[ "$said" != *Reinstall* ]] || fail "$case: it advises to reinstall: $said"
  while IFS= read -r line; do
    line=${line#qt.*: }
    [ -z "$line" ] || [[ "$ours" != *"$line"* ]] || fail "$case: its line says again '$line'"
  done <<<"$before"
  [ -z "$(ls "$runtime")" ] || fail "$case: it left $(ls "$runtime")"
  echo "$case: $said"
}

# expect_as_plain_qt CASE STATUS [VARIABLE=VALUE...]: the program ends as plain Qt does, with the
# same status and the same words.
expect_as_plain_qt() {
  local case=$1 expected=$2
  shift 2
  run_both "$@"
  [ "$plain_status" -eq "$expected" ] || fail "$case: plain Qt ended with $plain_status: $plain_said"
  if [ "$status" -ne "$plain_status" ] || [ "$said" != "$plain_said" ]; then
    fail "$case: status $status, and it said:"$'\n'"$said"$'\n'"plain Qt, $plain_status:"$'\n'"$plain_said"
  fi
  rm -f "$runtime"/core*
  echo "$case: as plain Qt, status $status: $said"
}

nobody=$(free_display_number)
wayland_nobody="pascua-nowhere-$$"
plugin="no Qt platform plugin could be initialized"
echo 'void pascua_stub(void) {}' | cc -shared -x c -o "$scratch/libxcb-icccm.so.4" -
broken=("LD_LIBRARY_PATH=$scratch" "DISPLAY=:$nobody")  # the X plugin's library, broken
mkdir -p "$scratch/crowded/platforms"  # Qt's account of its plugins, 40,000 lines long
(cd "$scratch/crowded/platforms" && seq -f 'libq%g.so' 20000 | xargs touch)
# CASE, what Qt says (a pattern), the reason in the program's line (a pattern), the variables
expect_refusal "no display" "could not connect to display" "$plugin"
expect_refusal "an X display nobody serves" "could not connect to display :$nobody" "$plugin" \
  DISPLAY=":$nobody"
expect_refusal "a screen of an X display nobody serves" "could not connect to display :$nobody.5" \
  "$plugin" DISPLAY=":$nobody.5"
expect_refusal "a display name that is none" "could not connect to display garbage" "$plugin" \
  DISPLAY=garbage
expect_refusal "a host that does not exist" "could not connect to display nosuchhost.invalid:0" \
  "$plugin" DISPLAY=nosuchhost.invalid:0
expect_refusal "a Wayland display nobody serves" "Failed to create wl_display" "$plugin" \
  QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$wayland_nobody"
expect_refusal "a Wayland session whose display is gone" "could not connect to display" "$plugin" \
  WAYLAND_DISPLAY="$wayland_nobody" XDG_SESSION_TYPE=wayland
expect_refusal "Wayland then X, neither there" "could not connect to display" "$plugin" \
  "QT_QPA_PLATFORM=wayland;xcb"
expect_refusal "a platform with options, no display" "could not connect to display" "$plugin" \
  QT_QPA_PLATFORM=xcb:foo=bar
expect_refusal "a platform Qt does not have" 'Could not find the Qt platform plugin "nosuch"' \
  "$plugin*Available platform plugins are: *xcb" QT_QPA_PLATFORM=nosuch
expect_refusal "a framebuffer that is not there" "" "" QT_QPA_PLATFORM=linuxfb
expect_refusal "no DRM device" "" "" QT_QPA_PLATFORM=eglfs
expect_refusal "eglfs, no runtime folder" "" "" QT_QPA_PLATFORM=eglfs XDG_RUNTIME_DIR= \
  TMPDIR="$scratch"
expect_refusal "linuxfb, no runtime folder" "" "" QT_QPA_PLATFORM=linuxfb XDG_RUNTIME_DIR= \
  TMPDIR="$scratch"
expect_refusal "a plugin that cannot be loaded" 'Could not load the Qt platform plugin "xcb"' \
  "$plugin" "${broken[@]}"
expect_refusal "a plugin that cannot be loaded, QT_DEBUG_PLUGINS=1" "undefined symbol: xcb_icccm" \
  "$plugin" "${broken[@]}" QT_DEBUG_PLUGINS=1
expect_refusal "Qt's platform words switched off" "" "$plugin" DISPLAY=":$nobody" \
  "QT_LOGGING_RULES=qt.qpa.*=false"
expect_refusal "a plugin folder of 20,000 files, QT_DEBUG_PLUGINS=1" "libq19999.so" "$plugin" \
  DISPLAY=":$nobody" QT_DEBUG_PLUGINS=1 QT_PLUGIN_PATH="$scratch/crowded"
expect_refusal "QT_FATAL_WARNINGS=0" "could not connect to display" "$plugin" DISPLAY=":$nobody" \
  QT_FATAL_WARNINGS=0
# Where Qt's own handling ends the start (fatal warnings, fatal criticals), the program ends as
# plain Qt does, with Qt's words; where plain Qt goes on to its fatal message, as above. Which
# messages are warnings or criticals, and how many, is Qt's: QT_FATAL_WARNINGS=2 lets one pass, and
# Qt 6.4 has one before its fatal message, Qt 6.11 two; Wayland's "Failed to create wl_display" is
# a critical in Qt 6.4 only.
expect_as_plain_qt_ends() {
  local case=$1 qt_said=$2
  shift 2
  run_both "$@"
  if [[ "$plain_said" == *"This application failed to start"* ]]; then
    expect_refusal "$case" "$qt_said" "$plugin" "$@"
  else
    expect_as_plain_qt "$case" 134 "$@"
  fi
}
expect_as_plain_qt "fatal warnings" 134 QT_FATAL_WARNINGS=1 DISPLAY=":$nobody"
expect_as_plain_qt_ends "fatal criticals, Wayland" "Failed to create wl_display" \
  QT_FATAL_CRITICALS=1 QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$wayland_nobody"
expect_as_plain_qt_ends "QT_FATAL_WARNINGS=2" "could not connect to display" QT_FATAL_WARNINGS=2 \
  DISPLAY=":$nobody"

# A socket left behind by an X server that is gone.
if [ -w /tmp/.X11-unix ]; then
  stale=$(free_display_number)
  stale_socket=/tmp/.X11-unix/X$stale
  /usr/bin/python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' \
    "$stale_socket"
  expect_refusal "an X server that is gone" "could not connect to display :$stale" "$plugin" \
    DISPLAY=":$stale"
fi

# An X display that wants a cookie the program does not have: the X library's words come where
# they come among Qt's.
display_file=$(mktemp)
Xvfb -displayfd 3 -auth "$cookies" -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
VIRTUAL_DESKTOP_PIDS+=($!)
for _ in $(seq 100); do [ -s "$display_file" ] && break; sleep 0.05; done
refusing=$(cat "$display_file")
rm -f "$display_file"
xauth -q -f "$cookies" add ":$refusing" . "$(mcookie)"
expect_refusal "an X display that refuses the cookie" "could not connect to display :$refusing" \
  "$plugin" DISPLAY=":$refusing" XAUTHORITY=/nonexistent
expect_refusal "an X display that refuses the cookie, QT_DEBUG_PLUGINS=1" "Authorization required" \
  "$plugin" DISPLAY=":$refusing" XAUTHORITY=/nonexistent QT_DEBUG_PLUGINS=1
stop_virtual_desktop

# An X server that takes the connection and never answers: the program hangs as plain Qt does,
# and when it is stopped, it has said what plain Qt has said by then.
hung_display=$(python3 - "$scratch/hung" <<'PYTHON'
import os, socket, sys
for number in range(60, 100):
    server = socket.socket()
    try:
        server.bind(("127.0.0.1", 6000 + number))
    except OSError:
        continue
    server.listen(8)
    if os.fork() == 0:
        os.setsid()
        os.dup2(os.open(os.devnull, os.O_RDWR), 1)
        held = []
        while True:
            held.append(server.accept()[0])
    print(number, flush=True)
    break
PYTHON
)
hung_server=$(pgrep -f -n "python3 - $scratch/hung")
hung_run() {  # hung_run PROGRAM SIGNAL: what it says in 3 s, stopped then by SIGNAL
  local said_file=$scratch/said
  env -i HOME="$HOME" PATH="$PATH" XDG_RUNTIME_DIR="$runtime" LANG=C.UTF-8 \
    DISPLAY="127.0.0.1:$hung_display" QT_DEBUG_PLUGINS=1 timeout -s "$2" 3 "$1" >"$said_file" 2>&1 ||
    true
  sed "s|$(dirname "$1")|<its folder>|g" "$said_file"
}
for signal in INT TERM; do
  hung_said=$(hung_run "$program" "$signal")
  hung_plain=$(hung_run "$plain" "$signal")
  [ "$(wc -l <<<"$hung_plain")" -gt 50 ] || fail "a hung X server: plain Qt said only: $hung_plain"
  [ "$hung_said" = "$hung_plain" ] ||
    fail "a hung X server, SIG$signal: it said $(wc -l <<<"$hung_said") lines:"$'\n'"$hung_said"$'\n'"plain Qt $(wc -l <<<"$hung_plain"):"$'\n'"$hung_plain"
  echo "a hung X server, SIG$signal after 3 s: $(wc -l <<<"$hung_said") lines, as plain Qt"
done
rm -rf "${runtime:?}"/*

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
