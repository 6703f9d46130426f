# SPDX-FileCopyrightText: 2026 The Pascua developers
# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# What the shell tests that open the program's window share. Sourced; it brings the virtual
# desktop's functions too.
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/virtual_desktop.sh"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Checks that the program ends with exit code 0 soon after the action named.
expect_clean_exit() {
  local status=0
  wait_for_exit "$1" || status=$?
  [ "$status" -ne 124 ] || fail "$2 did not end the program"
  [ "$status" -eq 0 ] || fail "after $2 the exit code was $status"
}
