# Installs the Debian packages the project needs, quietly and only when some are missing.
# Sourced by scripts/run and scripts/test.

PASCUA_PACKAGES=(
  cmake ninja-build g++ clang-format     # build and format check
  libgtest-dev libgmock-dev              # tests
  libbenchmark-dev                       # benchmarks
  qt6-base-dev                           # the window
  fonts-liberation2                      # the window's sans-serif face
  xvfb xauth openbox xdotool x11-utils imagemagick  # the real-window test and screenshots
  desktop-file-utils appstream dpkg-dev  # checking the installed files and the package
  at-spi2-core python3-pyatspi dbus-bin dbus-daemon  # the screen-reader test
  clang libclang-rt-14-dev               # the fuzzers (libFuzzer)
  libx11-dev                             # the start-up benchmark
)

ensure_packages() {
  local missing=() package
  for package in "${PASCUA_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0

  echo "Installing ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo -n)
  if ! { "${sudo[@]}" apt-get update -qq &&
         DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
           "${missing[@]}"; } >/tmp/pascua-apt.log 2>&1; then
    echo "Could not install the packages (see /tmp/pascua-apt.log). Install them with:" >&2
    echo "  sudo apt-get install ${missing[*]}" >&2
    return 1
  fi
}
