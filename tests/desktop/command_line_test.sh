#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pascua developers
# SPDX-License-Identifier: MIT
# The command line, as Qt programs have it: --help and --version print to stdout and end with
# status 0, with no display; Qt's own options reach Qt; anything else gets one line on stderr that
# names it and points to --help, in the user's language, and status 2, with no window. --help and
# --version are answered whatever else is given, as GNU's tools and Qt's parser answer them. What
# Qt says comes as in the same window written in plain Qt (PLAIN, which the build has; the installed
# package's test goes without).
#   command_line_test.sh PROGRAM VERSION [PLAIN]
set -euo pipefail
program=$(realpath "$1")
version=$2
plain=${3:+$(realpath "$3")}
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

# ARGUMENTS, what it prints
while IFS='|' read -r arguments expected; do
  # shellcheck disable=SC2086 # the row's words
  run -- $arguments
  # shellcheck disable=SC2053 # a pattern
  if [ "$status" -ne 0 ] || [ -n "$err" ] || [[ "$out" != $expected ]]; then
    fail "$arguments: status $status, printed '$out', '$err'"
  fi
  echo "$arguments: $(head -n 1 <<<"$out")"
done <<ROWS
--help|Usage: *--help*--version*
-h|Usage: *--help*--version*
--help 2024|Usage: *--help*--version*
2024 --help|Usage: *--help*--version*
--version|pascua $version
--version 2024|pascua $version
ROWS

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
# What Qt says while it starts comes first, as Qt prints it, on every way out before the window:
# with a %{backtrace} in Qt's pattern, the same frames as in plain Qt.
if [ -n "$plain" ]; then
  pattern='%{if-warning}%{message} | %{backtrace depth=2 separator=" < "}%{endif}'
  run QT_MESSAGE_PATTERN="$pattern" -- -platform offscreen -style nosuch --nosuch
  ours=$(grep -m 1 ' | ' <<<"$err") || fail "-style nosuch: no backtrace: $err"
  plain_err=$(env -i PATH="$PATH" HOME="$HOME" XDG_RUNTIME_DIR="$runtime" LANG=C.UTF-8 \
              QT_MESSAGE_PATTERN="$pattern" timeout 2 "$plain" -platform offscreen -style nosuch \
              2>&1 || true)
  [ "$ours" = "$(grep -m 1 ' | ' <<<"$plain_err")" ] ||
    fail "-style nosuch: the warning's backtrace is not Qt's: $ours"$'\n'"plain Qt: $plain_err"
  echo "-style nosuch, backtrace as in plain Qt: $ours"
fi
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
