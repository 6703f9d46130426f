#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pascua developers
# SPDX-License-Identifier: MIT
# The look a KDE Plasma user gets: the program started with Plasma's platform theme
# (plasma-integration), which gives it Breeze and the colours of the user's scheme, light and
# dark; every text measured by the window tests' own measure. Skipped where the release has no
# plasma-integration for Qt 6 (Debian 12's is for Qt 5 alone).
#   plasma_look_test.sh WINDOW_TESTS SCREENSHOT_FOLDER
set -euo pipefail
window_tests=$1
screenshots=$2
if ! compgen -G "/usr/lib/*/qt6/plugins/platformthemes/KDEPlasmaPlatformTheme6.so" >/dev/null; then
  echo "SKIPPED: plasma-integration for Qt 6 is not installed (Debian 12 has it for Qt 5 alone)"
  exit 77
fi
mkdir -p "$screenshots"
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
for scheme in BreezeLight BreezeDark; do
  echo "== the colour scheme $scheme"
  cp "/usr/share/color-schemes/$scheme.colors" "$config/kdeglobals"
  XDG_CONFIG_HOME=$config QT_QPA_PLATFORMTHEME=kde PASCUA_DESKTOP_STYLE=Breeze \
    PASCUA_DESKTOP_LOOK="plasma-$scheme" PASCUA_SCREENSHOTS=$screenshots \
    "$window_tests" --gtest_filter='MainWindow.EveryTextReadsInTheLookTheDesktopGaveAtStart'
done
