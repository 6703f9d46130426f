# SPDX-FileCopyrightText: 2026 The Pascua developers
# SPDX-License-Identifier: MIT
# The Debian packages the project needs, by what needs them, and functions that install those
# missing, quietly. Sourced by the scripts. What building the program and its tests takes is
# recorded once, as the package's build dependencies in debian/control.

# Showing the window: its sans-serif face and Qt's own texts in the user's language (what the
# package recommends).
PASCUA_PROGRAM_PACKAGES=(fonts-liberation2 qt6-translations-l10n)

# A virtual desktop, for a window without a display, and screenshots of it.
PASCUA_VIRTUAL_DESKTOP_PACKAGES=(xvfb xauth openbox xdotool x11-utils imagemagick)

# Everything else scripts/test runs, beyond the build dependencies and the two lists above.
PASCUA_TEST_PACKAGES=(
  clang-format clang-tidy                # the format check and the static checks
  libbenchmark-dev libx11-dev            # benchmarks, and the start-up probe
  desktop-file-utils appstream file man-db  # the installed files
  dpkg-dev debhelper lintian reprotest autopkgtest mmdebstrap uidmap  # the Debian package, built and tested
  faketime                               # the time reprotest varies
  reuse python3-debian                   # every file's licence; the changelog read
  at-spi2-core python3-pyatspi dbus-bin dbus-daemon  # the screen-reader tests
  orca speech-dispatcher speech-dispatcher-espeak-ng  # and the screen reader itself
  xclip                                  # a real paste
  pmccabe                                # function lengths
  weston qt6-wayland                     # the Wayland test
  clang libclang-rt-dev                  # the fuzzers (libFuzzer), for the release's clang
)

# The widget styles the window is checked in, beyond Qt's own: GNOME's Adwaita, and KDE's Breeze
# where the release builds it for Qt 6 (Debian 13 does; Debian 12's is for Qt 5 alone). Read from
# the package lists, so after an update.
style_packages() {
  echo adwaita-qt6
  if apt-cache show kde-style-breeze 2>/dev/null | grep -q '^Depends:.*libqt6widgets6'; then
    echo kde-style-breeze
  fi
}

# ensure_packages PACKAGE...: installs those not installed yet (as root, or through sudo).
ensure_packages() {
  local missing=() package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing ${missing[*]}"
  apt_get install "${missing[@]}"
}

# ensure_build_dependencies [nocheck]: installs what debian/control says the build needs (with
# nocheck, the build without its tests), where something is missing, as `apt-get build-dep` does.
ensure_build_dependencies() {
  local profile=()
  [ "${1:-}" != nocheck ] || profile=(-P nocheck)  # as dpkg-checkbuilddeps and apt-get both read it
  ensure_packages dpkg-dev
  dpkg-checkbuilddeps "${profile[@]}" debian/control 2>/dev/null && return 0
  echo "Installing the build dependencies of debian/control${profile:+ (${profile[*]})}"
  apt_get build-dep "${profile[@]}" ./
}

# apt_get COMMAND ARGUMENT...: apt-get COMMAND, as root or through sudo, after updating the lists.
apt_get() {
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo -n)
  # Another apt at work (unattended upgrades, a second script) is waited for, not taken as a failure.
  # apt's output goes to a file of this run's own (mktemp), kept only when it has something to say.
  local log
  log=$(mktemp "${TMPDIR:-/tmp}/pascua-apt.XXXXXX.log")
  if ! { "${sudo[@]}" apt-get update -qq &&
         DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get "$1" -y -qq --no-install-recommends \
           -o DPkg::Lock::Timeout=300 "${@:2}"; } >"$log" 2>&1; then
    echo "Could not install the packages (see $log). Install them with:" >&2
    echo "  sudo apt-get $*" >&2
    return 1
  fi
  rm -f "$log"
}

# ensure_subordinate_ids: gives the user a range of subordinate user and group IDs where it has none,
# after every range already given. autopkgtest-virt-unshare maps the users of the root it makes onto
# them; Debian gives a range to every new user, but not to root. Not in a root that is thrown away
# (scripts/in-debian), where the package is tested in that root itself.
ensure_subordinate_ids() {
  local user
  user=$(id -un)
  [ -z "${PASCUA_DISPOSABLE_ROOT:-}" ] || return 0
  grep -qs "^$user:" /etc/subuid && grep -qs "^$user:" /etc/subgid && return 0
  local first
  first=$(cat /etc/subuid /etc/subgid 2>/dev/null |
            awk -F: '$2 + $3 > last { last = $2 + $3 } END { print (last > 100000 ? last : 100000) }')
  echo "Giving $user the subordinate IDs $first-$((first + 65535)), for autopkgtest-virt-unshare"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo -n)
  "${sudo[@]}" usermod --add-subuids "$first-$((first + 65535))" \
    --add-subgids "$first-$((first + 65535))" "$user"
}

ensure_all_packages() {
  ensure_subordinate_ids
  ensure_build_dependencies
  ensure_packages "${PASCUA_PROGRAM_PACKAGES[@]}" "${PASCUA_VIRTUAL_DESKTOP_PACKAGES[@]}" \
    "${PASCUA_TEST_PACKAGES[@]}"
  local styles
  mapfile -t styles < <(style_packages)
  ensure_packages "${styles[@]}"
}
