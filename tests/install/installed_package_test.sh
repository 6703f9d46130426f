#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pascua developers
# SPDX-License-Identifier: MIT
# The package's own tests (debian/tests/), run by autopkgtest against the package the Debian package
# test built, installed in a root that is thrown away afterwards: the root this run was given to
# throw away (PASCUA_DISPOSABLE_ROOT, as scripts/in-debian gives), or a new one that
# autopkgtest-virt-unshare unpacks in a user namespace, which needs the user's subordinate IDs.
# Where the machine offers neither, says what is missing and how to set it up, and is skipped
# (exit status 77), never passed.
#   installed_package_test.sh PACKAGE_DIR
set -euo pipefail
output=$1
source "$(dirname "$0")/package_tools.sh"

changes=$(ls "$output"/pascua_*.changes 2>/dev/null) || fail "no package was built in $output"
log="$output/autopkgtest.log"
sudo=()
if [ -n "${PASCUA_DISPOSABLE_ROOT:-}" ]; then
  testbed=(-- null)
  [ "$(id -u)" -eq 0 ] || sudo=(sudo -n)
else
  user=$(id -un)
  if ! grep -qs "^$user:" /etc/subuid || ! grep -qs "^$user:" /etc/subgid; then
    echo "SKIPPED: autopkgtest needs a root it can throw away; autopkgtest-virt-unshare makes one in a"
    echo "user namespace, which maps users onto subordinate IDs, and $user has none. Debian gives a"
    echo "range to every new user; to give $user one by hand:"
    echo "  sudo usermod --add-subuids 100000-165535 --add-subgids 100000-165535 $user"
    exit 77
  fi
  # A minimal root of this release (without package lists, which --apt-upgrade fetches).
  suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
  quietly "$log" mmdebstrap --variant=apt "$suite" "$output/$suite.tar"
  testbed=(--apt-upgrade -- unshare --release "$suite" --tarball "$output/$suite.tar")
fi
"${sudo[@]}" autopkgtest --summary-file="$output/summary" "$changes" "${testbed[@]}" >"$log" 2>&1 || {
  tail -n 80 "$log" >&2
  fail "autopkgtest failed (its log: $log)"
}
# What each test said it checked, between the marks autopkgtest puts around its output; then the
# verdicts.
awk '/: test [a-z-]+: \[-+$/ { print; shown = 1; next } /^autopkgtest \[.*\]: test / { shown = 0 }
     shown' "$log"
cat "$output/summary"
