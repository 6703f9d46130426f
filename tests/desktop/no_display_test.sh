#!/usr/bin/env bash
# Without a display it can use, the program says in one line why its window cannot be opened and
# ends with status 1: no abort, no core, no advice to reinstall.
#   no_display_test.sh PROGRAM
set -euo pipefail
program=$1
source "$(dirname "$0")/../lib/window_checks.sh"
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT

# expect_refusal WHY [VARIABLE=VALUE...]: the program, started with only the variables given (and
# a runtime folder), fails with one line that gives the reason.
expect_refusal() {
  local why=$1 status=0 said
  shift
  said=$(env -i HOME="$HOME" PATH="$PATH" XDG_RUNTIME_DIR="$runtime" "$@" "$program" 2>&1) ||
    status=$?
  [ "$status" -eq 1 ] || fail "with $*: exit status $status, expected 1; it said: $said"
  [ "$(wc -l <<<"$said")" -eq 1 ] || fail "with $*: more than one line: $said"
  grep -q "^pascua: cannot open the window: .*$why" <<<"$said" ||
    fail "with $*: it said '$said', not why ($why)"
  echo "with ${*:-no display}: $said"
}

expect_refusal "neither DISPLAY nor WAYLAND_DISPLAY is set"
expect_refusal "the X display \":77\" refused the connection" DISPLAY=:77
expect_refusal "the Wayland display \"nowhere\" refused the connection" \
  QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=nowhere
expect_refusal "Qt's \"nosuch\" platform plugin is missing" QT_QPA_PLATFORM=nosuch
