# SPDX-FileCopyrightText: 2026 The Pascua developers
# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# The Debian packages the project needs, by what needs them, and functions that install those
# missing, quietly. Sourced by the scripts. What building the program and its tests takes is
# recorded once, as the package's build dependencies in debian/control.

# Showing the window: its sans-serif face (Liberation 2, which Debian 12 packages apart as
# fonts-liberation2) and Qt's own texts in the user's language (what the package recommends).
PASCUA_PROGRAM_PACKAGES=("fonts-liberation (>= 1:2) | fonts-liberation2" qt6-translations-l10n)

# A virtual desktop, for a window without a display, and screenshots of it.
PASCUA_VIRTUAL_DESKTOP_PACKAGES=(xvfb xauth openbox xdotool x11-utils imagemagick)

# What the developer builds (release, asan) build and run beyond the package's build dependencies:
# the benchmarks, the start-up probe, and pytest, which runs the Python tests.
PASCUA_DEVELOPER_BUILD_PACKAGES=(libbenchmark-dev libx11-dev python3-pytest python3-pytest-timeout)

# The desktops people use, for the tests that start each headless: KDE Plasma's KWin with its
# decorations (Breeze, and its colour schemes), GNOME Shell, sway, each desktop's portal; XWayland;
# grim and wtype, sway's screenshots and keys; the icon cache a package's installation updates.
PASCUA_DESKTOPS_PACKAGES=(kwin-wayland kwin-x11 kwin-style-breeze xwayland gnome-shell sway grim wtype
                          xdg-desktop-portal-gnome xdg-desktop-portal-kde gtk-update-icon-cache)

# What the checks of the release build run (scripts/test release), beyond the build dependencies
# and the lists above.
PASCUA_RELEASE_TEST_PACKAGES=(
  clang-tidy                             # the static checks
  desktop-file-utils appstream file man-db python3-debian  # the installed files, the changelog read
  dpkg-dev debhelper lintian autopkgtest mmdebstrap uidmap  # the Debian package, built and tested
  at-spi2-core python3-pyatspi dbus-bin dbus-daemon  # the screen-reader tests
  orca speech-dispatcher speech-dispatcher-espeak-ng  # and the screen reader itself
  xclip                                  # a real paste
  libfaketime                            # a clock in another year
  weston qt6-wayland                     # the Wayland test
)

# What the checks of the project's files run (scripts/test sources).
PASCUA_SOURCES_TEST_PACKAGES=(
  clang-format shellcheck                # the format of the code and of the scripts
  devscripts                             # wrap-and-sort, the format of debian/
  reuse python3-debian                   # every file's licence
)

# The fuzzers (scripts/test fuzz): libFuzzer, of the release's clang.
PASCUA_FUZZ_TEST_PACKAGES=(clang libclang-rt-dev)

# What the checks of the package's build run (scripts/test reproducible).
PASCUA_REPRODUCIBLE_TEST_PACKAGES=(dpkg-dev debhelper reprotest faketime)  # faketime: reprotest's time

# The widget styles the window is checked in, beyond Qt's own, a package and its styles a line:
# GNOME's Adwaita, and KDE's Breeze where the release builds it for Qt 6 (Debian 13 does; Debian
# 12's is for Qt 5 alone). Read from the package lists, so after an update.
style_packages() {
  echo adwaita-qt6 Adwaita Adwaita-Dark Adwaita-HighContrast
  depends_on kde-style-breeze libqt6widgets6 && echo kde-style-breeze Breeze
  return 0
}

# What a desktop user's machine has besides, beyond the desktops: what Qt 6's GUI library
# recommends (Qt's GTK 3 platform theme, and from Debian 13 its SVG and Wayland plugins); Plasma's
# and LXQt's platform themes where the release builds them for Qt 6 (Debian 13 does), with
# Breeze's colour schemes; and Qt 5's Wayland platform where Plasma's portal is built on Qt 5
# (Debian 12), which a Plasma session on Wayland brings. One a line.
desktop_user_packages() {
  apt-cache show --no-all-versions libqt6gui6 2>/dev/null | sed -n 's/^Recommends: //p' |
    tr ',' '\n' | sed 's/[|(].*//; s/ //g'  # each package, the first of its alternatives
  depends_on plasma-integration libqt6 && printf '%s\n' plasma-integration breeze
  depends_on lxqt-qtplugin libqt6 && echo lxqt-qtplugin
  depends_on xdg-desktop-portal-kde libqt5 && echo qtwayland5
  return 0
}

# depends_on PACKAGE LIBRARY: whether the release's PACKAGE depends on a LIBRARY… package. sed
# reads all apt-cache says (grep -q would stop early, and apt-cache, cut short, fail the pipe).
depends_on() {
  local depends
  depends=$(apt-cache show --no-all-versions "$1" 2>/dev/null | sed -n 's/^Depends: //p')
  [[ "$depends" == *"$2"* ]]
}

# ensure_packages PACKAGE...: installs what is not installed yet (as root, or through sudo). Each
# argument is a dependency as debian/control writes one, alternatives and versions included, and is
# judged the way the package's build dependencies are; those missing are named, each once.
ensure_packages() {
  [ $# -gt 0 ] || return 0
  local wanted unmet
  wanted=$(printf '%s\n' "$@" | awk '!seen[$0]++' | comma_separated)
  ensure_dpkg_dev
  unmet=$(unmet_of -d "$wanted" debian/control) || return 1
  [ -n "$unmet" ] || return 0
  install_unmet "$unmet" satisfy "$(one_a_line "$unmet" | comma_separated)"
}

# Lines, as a list of dependencies: "a, b (>= 1), c | d".
comma_separated() {
  paste -sd ',' | sed 's/,/, /g'
}

# unmet_of ARGUMENT...: what dpkg-checkbuilddeps ARGUMENT... finds unmet, on one line ("a b (>= 1)
# c | d"); nothing when all is met. dpkg 1.21 begins the list "Unmet", 1.22 "unmet".
unmet_of() {
  local said
  said=$(dpkg-checkbuilddeps "$@" 2>&1) && return 0
  sed -n 's/^dpkg-checkbuilddeps: error: [Uu]nmet build dependencies: //p' <<<"$said" | grep . ||
    { echo "$said" >&2; return 1; }
}

# one_a_line UNMET: the dependencies dpkg-checkbuilddeps lists as unmet ("a b (>= 1) c | d"), one a
# line.
one_a_line() {
  awk '{
    for (i = 1; i <= NF; i++) {
      if (open || $i ~ /^\(/ || $i == "|" || alternative) {
        line[n] = line[n] " " $i
        alternative = $i == "|"
        if ($i ~ /^\(/) open = 1
        if ($i ~ /\)$/) open = 0
      } else line[++n] = $i
    }
    for (i = 1; i <= n; i++) print line[i]
  }' <<<"$1"
}

# install_unmet UNMET APT_COMMAND ARGUMENT...: names the unmet dependencies, then installs them.
install_unmet() {
  local missing
  missing=$(one_a_line "$1")
  echo "Installing what is missing ($(wc -l <<<"$missing")), with what it depends on:"
  comma_separated <<<"$missing" | fold -s -w 98 | sed 's/^/  /; s/ *$//'
  apt_get "${@:2}"
}

# dpkg-checkbuilddeps, which judges what is installed, is dpkg-dev's.
ensure_dpkg_dev() {
  dpkg-query -W -f='${Status}' dpkg-dev 2>/dev/null | grep -q 'ok installed' ||
    install_unmet dpkg-dev install dpkg-dev
}

# ensure_build_dependencies tests|nocheck: installs what debian/control says the build needs (with
# nocheck, the build without its tests), where something is missing, as `apt-get build-dep` does.
ensure_build_dependencies() {
  local profile=()
  [ "$1" != nocheck ] || profile=(-P nocheck)  # as dpkg-checkbuilddeps and apt-get both read it
  local unmet
  ensure_dpkg_dev
  unmet=$(unmet_of "${profile[@]}" debian/control) || return 1
  [ -n "$unmet" ] || return 0
  install_unmet "$unmet" build-dep "${profile[@]}" ./
}

# update_package_lists [sudo ...]: apt-get update. It does not wait for another apt's lock on the
# lists as installs wait for dpkg's (DPkg::Lock::Timeout), and CI's legs start side by side: it is
# tried again while the lists are locked, for up to 300 s; any other failure ends it at once.
update_package_lists() {
  local output deadline=$((SECONDS + 300))
  until output=$("$@" apt-get update -qq 2>&1); do
    if [[ "$output" != *"/var/lib/apt/lists/lock"* ]] || [ "$SECONDS" -ge "$deadline" ]; then
      echo "$output"
      return 1
    fi
    sleep 5
  done
  [ -z "$output" ] || echo "$output"
}

# apt_get COMMAND ARGUMENT...: apt-get COMMAND, as root or through sudo, after updating the lists,
# telling how far it has come. Recommended packages come as the machine's apt is set: a desktop's
# installs them, as apt does by default, so the tests meet what its users have.
apt_get() {
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo -n)
  # Another apt at work (unattended upgrades, a second script) is waited for, not taken as a failure.
  # apt's output goes to a file of this run's own (mktemp), kept only when it has something to say.
  local log
  log=$(mktemp "${TMPDIR:-/tmp}/pascua-apt.XXXXXX.log")
  echo "  apt-get $1: updating the package lists"
  if ! { update_package_lists "${sudo[@]}" >"$log" 2>&1 &&
         DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get "$1" -y -qq -o APT::Status-Fd=1 \
           -o DPkg::Lock::Timeout=300 "${@:2}" 2>&1 | apt_progress "$1" "$log"; }; then
    # What apt said last: a run in a root thrown away afterwards (in-debian's) can show it only now.
    echo "Could not install the packages. The end of what apt said (all of it in $log):" >&2
    tail -n 15 "$log" | sed 's/^/  /' >&2
    echo "Install them with:" >&2
    echo "  sudo apt-get $*" >&2
    return 1
  fi
  rm -f "$log"
}

# apt_progress COMMAND LOG: of what apt-get says on its status descriptor, a line each tenth of
# its downloads and of its installs; the rest goes to the log.
apt_progress() {
  local line kind percent what shown=
  while IFS= read -r line; do
    case "$line" in
      dlstatus:* | pmstatus:*)
        IFS=: read -r kind _ percent what <<<"$line"
        percent=${percent%%.*}
        [ "$kind" = dlstatus ] && kind=downloading || kind=installing
        if [ "$kind $((percent / 10))" != "$shown" ]; then
          shown="$kind $((percent / 10))"
          echo "  apt-get $1: $kind, $percent % ($what)"
        fi
        ;;
      *) echo "$line" >>"$2" ;;
    esac
  done
}

# ensure_packages_for GROUP...: what the checks of scripts/test's groups need (release, sources, fuzz,
# reproducible, asan).
ensure_packages_for() {
  local group packages=()
  ensure_build_dependencies tests
  for group in "$@"; do
    case "$group" in
      release | desktops | asan)
        # A developer build's window tests, with the window's faces and texts, in every style.
        packages+=("${PASCUA_PROGRAM_PACKAGES[@]}" "${PASCUA_DEVELOPER_BUILD_PACKAGES[@]}")
        mapfile -t -O "${#packages[@]}" packages < <(style_packages | cut -d ' ' -f 1)
        # The style test fails, rather than skips, a style installed here that Qt does not find.
        PASCUA_STYLES_INSTALLED=$(style_packages | cut -d ' ' -f 2- | tr '\n' ' ')
        export PASCUA_STYLES_INSTALLED
        ;;&
      release | desktops)
        packages+=("${PASCUA_VIRTUAL_DESKTOP_PACKAGES[@]}" "${PASCUA_RELEASE_TEST_PACKAGES[@]}")
        ;;&
      desktops)
        mapfile -t -O "${#packages[@]}" packages < <(desktop_user_packages)
        packages+=("${PASCUA_DESKTOPS_PACKAGES[@]}")
        ;;
      sources) packages+=("${PASCUA_SOURCES_TEST_PACKAGES[@]}") ;;
      fuzz) packages+=("${PASCUA_FUZZ_TEST_PACKAGES[@]}") ;;
      reproducible) packages+=("${PASCUA_REPRODUCIBLE_TEST_PACKAGES[@]}") ;;
    esac
  done
  ensure_packages "${packages[@]}"
}
