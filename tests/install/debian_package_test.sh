#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pascua developers
# SPDX-License-Identifier: MIT
# The Debian packages, as Debian's own tools build, judge and test them, and as the README says:
# dpkg-buildpackage builds the source and the binary package (the build runs the tests that need no
# display); lintian finds no error and no warning in either; the .deb holds every file a user's
# system gets; reprotest builds it twice, varying what a builder's machine varies, and gets the same
# bytes; and autopkgtest tests the installed package in a disposable root.
#   debian_package_test.sh SOURCE_DIR APP_ID
set -euo pipefail
source_dir=$1
app_id=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../lib/window_checks.sh"
source "$here/expected_files.sh"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
log="$scratch/log"

# quietly COMMAND...: runs it with its output kept aside, shown only if it fails.
quietly() {
  "$@" >"$log" 2>&1 || {
    grep -v "^\s" "$log" | tail -n 100 >&2
    fail "'$*' failed"
  }
}

# The project's files as git has them, committed or not, in a folder named as Debian names it.
source_tree="$scratch/pascua"
mkdir "$source_tree"
while IFS= read -r -d '' file; do
  [ -e "$source_dir/$file" ] && printf '%s\0' "$file"
done < <(git -C "$source_dir" ls-files -z --cached --others --exclude-standard) |
  (cd "$source_dir" && xargs -0 cp --parents --no-dereference --target-directory="$source_tree")

echo "== dpkg-buildpackage"
(cd "$source_tree" && quietly dpkg-buildpackage -us -uc -Jauto)
grep -E '^[0-9]+% tests passed' "$log" || fail "the build ran no tests"
changes=$(ls "$scratch"/pascua_*.changes)
deb=$(ls "$scratch"/pascua_*.deb)

echo "== lintian"
lintian --fail-on error,warning "$changes" 2> >(grep -v 'running with root privileges' >&2) ||
  fail "lintian found errors or warnings"

# Every file of the install, the documents debhelper adds, and dependencies read from the libraries
# the program links.
contents=$(dpkg-deb --contents "$deb" | awk '{ print $6 }' | sed 's|^\./usr/||')
while read -r file; do
  grep -qx "${file/%.1/.1.gz}" <<<"$contents" || fail "the package lacks /usr/$file"
done < <(expected_files "$app_id"; printf '%s\n' share/doc/pascua/copyright share/doc/pascua/changelog.gz)
depends=$(dpkg-deb --field "$deb" Depends)
for library in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6; do
  grep -q "$library" <<<"$depends" || fail "Depends does not name $library: $depends"
done

echo "== reprotest"
# Two builds without their tests, the second in another folder, at another time, with another
# locale, time zone, umask and kernel name; the builder's own user and host stay, and so does the
# order of files in a folder (reprotest varies it with disorderfs, a FUSE file system, whose build
# failed in the Debian 13 root scripts/in-debian makes).
(cd "$source_tree" && quietly reprotest --vary=-user_group,-domain_host,-fileordering --no-diffoscope \
  --build-command 'DEB_BUILD_OPTIONS="nocheck parallel='"$(nproc)"'" dpkg-buildpackage -us -uc -b -Pnocheck' \
  . '../*.deb')
tail -n 3 "$log"

echo "== autopkgtest"
# In a disposable root: one the run was given (scripts/in-debian says so), or a new one, unpacked in
# a user namespace by autopkgtest-virt-unshare from a minimal root mmdebstrap makes (without
# package lists, which --apt-upgrade fetches).
if [ -n "${PASCUA_DISPOSABLE_ROOT:-}" ]; then
  testbed=(-- null)
  sudo=(sudo -n)
else
  suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
  quietly mmdebstrap --variant=apt "$suite" "$scratch/$suite.tar"
  testbed=(--apt-upgrade -- unshare --release "$suite" --tarball "$scratch/$suite.tar")
  sudo=()
fi
[ "$(id -u)" -ne 0 ] || sudo=()
"${sudo[@]}" autopkgtest --summary-file="$scratch/summary" "$deb" "$source_tree" "${testbed[@]}" \
  >"$log" 2>&1 || {
  tail -n 80 "$log" >&2
  fail "autopkgtest failed"
}
cat "$scratch/summary"
