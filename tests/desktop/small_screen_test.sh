#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pascua developers
# SPDX-License-Identifier: MIT
# On a screen too small for the window where it was designed to open, or with large text, the real
# X11 window moves just far enough to be whole on the screen: Salir and the whole calendar in view.
# Screenshots go to the folder given.
#   small_screen_test.sh PROGRAM SCREENSHOT_FOLDER
set -euo pipefail
program=$1
screenshots=$2
source "$(dirname "$0")/../lib/window_checks.sh"
mkdir -p "$screenshots"
trap stop_virtual_desktop EXIT

# expect_whole_window SCREEN SCALE
expect_whole_window() {
  local screen=$1 scale=$2 width height
  IFS=x read -r width height <<<"$screen"
  VIRTUAL_DESKTOP_SIZE=$screen start_virtual_desktop
  QT_SCALE_FACTOR=$scale LANG=es_ES.UTF-8 "$program" &
  local pid=$!
  local window
  window=$(wait_for_window "$pid") || fail "$screen ×$scale: no window"
  wait_until_active "$window" || fail "$screen ×$scale: the window did not become active"
  sleep 0.3
  local left right top bottom x y w h
  read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS | tr -d ',' |
                                    awk '{print $3, $4, $5, $6}')
  read -r x y w h < <(xwininfo -id "$window" | awk '/Absolute upper-left X:/ {x=$4}
    /Absolute upper-left Y:/ {y=$4} /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}')
  # The frame, in screen pixels.
  local frame_left=$((x - left)) frame_top=$((y - top))
  local frame_right=$((x + w + right)) frame_bottom=$((y + h + bottom))
  import -window root "$screenshots/screen-$screen-x$scale.png"
  echo "$screen ×$scale: the window's frame spans $frame_left,$frame_top to $frame_right,$frame_bottom"
  if [ "$frame_left" -lt 0 ] || [ "$frame_top" -lt 0 ] ||
     [ "$frame_right" -gt "$width" ] || [ "$frame_bottom" -gt "$height" ]; then
    fail "$screen ×$scale: the window is not whole on the screen"
  fi
  # It moved no further than it had to: its right edge meets the screen's (within a pixel of
  # rounding), where the designed place put it past that edge.
  [ $((width - frame_right)) -le 1 ] || fail "$screen ×$scale: moved further left than needed"
  xdotool key --window "$window" alt+s
  expect_clean_exit "$pid" "Alt+S"
  stop_virtual_desktop
}

expect_whole_window 640x480 1
expect_whole_window 1024x768 1.5
