#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pascua developers
# SPDX-License-Identifier: MIT
# The command line, as Qt programs have it: --help and --version print to stdout and end with
# status 0, with no display; Qt's own options reach Qt; anything else gets one line on stderr that
# names it and points to --help, in the user's language, and status 2, with no window.
#   command_line_test.sh PROGRAM VERSION
set -euo pipefail
program=$(realpath "$1")
version=$2
source "$(dirname "$0")/../lib/window_checks.sh"
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT

# run [VARIABLE=VALUE...] -- ARGUMENT...: the program with no display and only the variables given;
# sets `out`, `err` and `status`.
run() {
  local variables=()
  while [ "$1" != -- ]; do variables+=("$1"); shift; done
  shift
  status=0
  out=$(cd "$runtime" && env -i PATH="$PATH" HOME="$HOME" XDG_RUNTIME_DIR="$runtime" LANG=C.UTF-8 \
        "${variables[@]}" timeout "${seconds:-10}" "$program" "$@" 2>"$runtime/err") || status=$?
  err=$(cat "$runtime/err")
  rm -f "$runtime/err"
}

for help in --help -h; do
  run -- "$help"
  [ "$status" -eq 0 ] || fail "$help: status $status; it said: $out $err"
  [ -z "$err" ] || fail "$help: it wrote to stderr: $err"
  [[ "$out" == *"Usage: "*"--help"*"--version"* ]] || fail "$help printed: $out"
done
run -- --version
if [ "$status" -ne 0 ] || [ "$out" != "pascua $version" ] || [ -n "$err" ]; then
  fail "--version: status $status, printed '$out', '$err'"
fi
echo "--version: $out"

# expect_refused CASE WORDS [VARIABLE=VALUE...] -- ARGUMENT...: status 2, one line of the program's
# own on stderr, the last, that names the argument and points to --help, nothing on stdout. Lines
# Qt gave before it come as Qt prints them (Qt 6.11, where the language's locale is missing:
# "Detected locale "C" …").
expect_refused() {
  local case=$1 words=$2
  shift 2
  run "$@"
  [ "$status" -eq 2 ] || fail "$case: status $status, expected 2; it said: $err"
  [ -z "$out" ] || fail "$case: it printed: $out"
  [ "$(grep -c '^pascua' <<<"$err")" -eq 1 ] || fail "$case: not one line of its own: $err"
  [[ "$(tail -n 1 <<<"$err")" == "pascua: "*"$words"*"pascua --help"* ]] ||
    fail "$case: it said: $err"
  echo "$case: $err"
}
expect_refused "an argument" "'2024'" -- 2024
expect_refused "an unknown option" "'nosuch'" -- -platform offscreen --nosuch
expect_refused "an argument, in German" "Unerwartetes Argument '2024'" LANG=de_DE.UTF-8 -- 2024

# Qt's own options reach Qt: its offscreen platform needs no display, and the program runs on it
# until it is stopped.
seconds=2 run -- -platform offscreen -style Fusion
[ "$status" -eq 124 ] || fail "-platform offscreen -style Fusion: status $status; it said: $err"
# What Qt says while it starts comes first, as Qt prints it, on every way out before the window.
run -- -platform offscreen -style nosuch --nosuch
if [ "$status" -ne 2 ] ||
   [[ "$(head -n 1 <<<"$err")" != "QApplication: invalid style override 'nosuch'"* ]] ||
   [[ "$(tail -n 1 <<<"$err")" != "pascua: "*"'nosuch'"*"pascua --help"* ]]; then
  fail "-style nosuch --nosuch: status $status; it said: $err"
fi
run QT_DEBUG_PLUGINS=1 -- -platform offscreen --help-all
if [ "$status" -ne 0 ] || [[ "$out" != *"-platform"* ]] ||
   [ "$(grep -c 'qt.core.plugin' <<<"$err")" -le 10 ]; then
  fail "QT_DEBUG_PLUGINS=1 --help-all: status $status; Qt said $(grep -c . <<<"$err") lines: $err"
fi
echo "QT_DEBUG_PLUGINS=1 --help-all: $(grep -c . <<<"$err") lines from Qt, then the help"
