#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pascua developers
# SPDX-License-Identifier: MIT
# On a screen too small for the window where it was designed to open, or with large text, the real
# X11 window moves just far enough to be whole on the screen: Salir and the whole calendar in view.
# A size given alone (-geometry WxH, -qwindowgeometry WxH) leaves the window where it was designed to
# open, scaled, as the same window in plain Qt (PLAIN) stays where it was put: no move to fit.
# Screenshots go to the folder given.
#   small_screen_test.sh PROGRAM SCREENSHOT_FOLDER PLAIN
set -euo pipefail
program=$1
screenshots=$2
plain=$3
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

# frame_corner_of PROGRAM ARGUMENT...: starts it at QT_SCALE_FACTOR=$scale, prints where its frame's
# corner is, and ends it.
frame_corner_of() {
  QT_SCALE_FACTOR=$scale LANG=es_ES.UTF-8 "$@" &
  local pid=$! window left=0 top=0 x y
  window=$(wait_for_window "$pid") || fail "$*: no window"
  sleep 0.5
  if [ "$manager" != none ]; then
    read -r left _ top _ < <(xprop -id "$window" _NET_FRAME_EXTENTS | tr -d ',' |
                             awk '{print $3, $4, $5, $6}')
  fi
  read -r x y < <(xwininfo -id "$window" | awk '/Absolute upper-left X:/ {x=$4}
    /Absolute upper-left Y:/ {y=$4} END {print x, y}')
  kill "$pid"
  wait "$pid" || true
  echo "$((x - left)),$((y - top))"
}

# SCALE, WINDOW MANAGER, OPTION: on a 1024×768 screen, where the window as designed would not fit.
while read -r scale manager option; do
  VIRTUAL_DESKTOP_WINDOW_MANAGER=$manager start_virtual_desktop
  corner=$(frame_corner_of "$program" "${option% *}" "${option#* }")
  # The designed place, 233,117, in screen pixels, as Qt rounds it.
  designed=$(awk -v s="$scale" 'BEGIN {printf "%d,%d", 233 * s + 0.5, 117 * s + 0.5}')
  if [ "$corner" != "$designed" ]; then
    fail "×$scale, $manager, $option: the window is at $corner, not at the designed $designed"
  fi
  # Without a window manager the plain window's frame is its client area, which it places itself.
  if [ "$manager" = none ]; then
    plain_corner=$(frame_corner_of "$plain" "${option% *}" "${option#* }")
    [ "$corner" = "$plain_corner" ] || fail "×$scale, $option: at $corner, plain Qt at $plain_corner"
  fi
  echo "×$scale, $manager, $option: at $corner, where designed, as plain Qt places a window"
  stop_virtual_desktop
done <<ROWS
2 none -geometry 300x200
2 none -qwindowgeometry 1x1
2 none -geometry 100x100
1.5 openbox -geometry 450x300
ROWS
