# The Debian packages the project needs, by what needs them, and a function that installs those
# of a list that are missing, quietly. Sourced by the scripts.

# Building the program and showing its window.
PASCUA_PROGRAM_PACKAGES=(
  cmake ninja-build g++ qt6-base-dev
  qt6-tools-dev qt6-l10n-tools           # Qt Linguist's tools: the platform's texts in each language
  librsvg2-bin                           # the icon, drawn from its SVG at each size
  fonts-liberation2                      # the window's sans-serif face
  qt6-translations-l10n                  # Qt's own texts in the user's language
)

# A virtual desktop, for a window without a display, and screenshots of it.
PASCUA_VIRTUAL_DESKTOP_PACKAGES=(xvfb xauth openbox xdotool x11-utils imagemagick)

# Everything scripts/test runs, beyond the two lists above.
PASCUA_TEST_PACKAGES=(
  clang-format clang-tidy                # the format check and the static checks
  libgtest-dev libgmock-dev              # tests
  libbenchmark-dev libx11-dev            # benchmarks, and the start-up probe
  desktop-file-utils appstream dpkg-dev file lintian man-db  # the installed files and the package
  at-spi2-core python3-pyatspi dbus-bin dbus-daemon  # the screen-reader tests
  orca speech-dispatcher speech-dispatcher-espeak-ng  # and the screen reader itself
  xclip                                  # a real paste
  fonts-dejavu-core                      # Debian's default face, which draws the error box's stand-ins
  adwaita-icon-theme                     # an icon theme, which the styles take some pictures from
  pmccabe                                # function lengths
  tzdata                                 # time zones, for a day that begins late or not at all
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
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo -n)
  # Another apt at work (unattended upgrades, a second script) is waited for, not taken as a failure.
  # apt's output goes to a file of this run's own (mktemp), kept only when it has something to say.
  local log
  log=$(mktemp "${TMPDIR:-/tmp}/pascua-apt.XXXXXX.log")
  if ! { "${sudo[@]}" apt-get update -qq &&
         DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
           -o DPkg::Lock::Timeout=300 \
           "${missing[@]}"; } >"$log" 2>&1; then
    echo "Could not install the packages (see $log). Install them with:" >&2
    echo "  sudo apt-get install ${missing[*]}" >&2
    return 1
  fi
  rm -f "$log"
}

ensure_all_packages() {
  ensure_packages "${PASCUA_PROGRAM_PACKAGES[@]}" "${PASCUA_VIRTUAL_DESKTOP_PACKAGES[@]}" \
    "${PASCUA_TEST_PACKAGES[@]}"
  local styles
  mapfile -t styles < <(style_packages)
  ensure_packages "${styles[@]}"
}
