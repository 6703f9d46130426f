#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pascua developers
# SPDX-License-Identifier: MIT
# The program in a real X window, used through the keyboard as a person would: it opens where
# designed with its own icon and becomes the active window, computes Easter Sunday of 2024, and
# Alt+S ends it with exit code 0, as do the window manager's close and Ctrl+Q; then the same in
# several languages, the result read back from the day and month boxes as a user copies it.
# Screenshots go to the folder given.
#   real_window_test.sh PROGRAM SCREENSHOT_FOLDER "ICON_SIZES"
set -euo pipefail
program=$1
screenshots=$2
icon_sizes=$3
# The design: the frame's corner, and the client area inside it, whatever the frame.
designed_left=233 designed_top=117 designed_width=550 designed_height=323
source "$(dirname "$0")/../lib/window_checks.sh"

# Starts the program in the language given, with the arguments that follow, and waits until its
# window is the active one; sets pid and window.
open_window() {
  local language=$1 what=$2
  shift 2
  LANG=$language.UTF-8 "$program" "$@" &
  pid=$!
  window=$(wait_for_window "$pid") || fail "$what: the program showed no window"
  wait_until_active "$window" || fail "$what: the window is not the active window"
}

# The client area's corner on the screen and its size, "X,Y WxH", once it is as expected, or as it
# is after two seconds.
client_area_once() {
  local placed
  for _ in $(seq 40); do
    placed=$(xwininfo -id "$window" | awk '/Absolute upper-left X:/ {x=$4}
      /Absolute upper-left Y:/ {y=$4} /Width:/ {w=$2} /Height:/ {h=$2} END {print x "," y " " w "x" h}')
    [ "$placed" = "$1" ] && break
    sleep 0.05
  done
  echo "$placed"
}

# The client area expected at LEFT,TOP inside the window manager's frame, with the size given.
expect_client_area() {
  local left top expected placed
  read -r left _ top _ < <(xprop -id "$window" _NET_FRAME_EXTENTS | tr -d ',' |
                           awk '{print $3, $4, $5, $6}')
  expected="$(($1 + left)),$(($2 + top)) $3"
  placed=$(client_area_once "$expected")
  [ "$placed" = "$expected" ] || fail "$4: the client area is at $placed, expected $expected"
}

trap stop_virtual_desktop EXIT
start_virtual_desktop
mkdir -p "$screenshots"

open_window es_ES "the first start"
[ -n "$(xdotool getwindowname "$window")" ] || fail "the window has no title"

# Task bars and window lists read the icon from _NET_WM_ICON: the program's own, at every size it
# is drawn at (Qt's generic icon has other sizes).
icons=$(xprop -len 100000000 -id "$window" -notype _NET_WM_ICON |
        grep -oE 'Icon \([0-9]+ x [0-9]+\)' | grep -oE '[0-9]+' | sort -nu | tr '\n' ' ')
wanted=$(tr ' ' '\n' <<<"$icon_sizes" | sort -nu | tr '\n' ' ')
[ "$icons" = "$wanted" ] || fail "the window's icons are ${icons:-none}, expected $wanted"

# The client area has the designed size, the window manager's frame around it, its corner where
# designed.
expect_client_area "$designed_left" "$designed_top" "${designed_width}x$designed_height" "as designed"
sleep 0.3
import -window root "$screenshots/window.png"

# The keyboard starts in the year list, where typing a year selects its row; Tab twice reaches
# CALCULAR, which Space presses.
xdotool type --window "$window" --delay 20 2024
xdotool key --window "$window" Tab Tab space
sleep 0.5
import -window root "$screenshots/easter-2024.png"
kill -0 "$pid" 2>/dev/null || fail "the program ended after CALCULAR"
[ -n "$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null)" ] || fail "the window closed after CALCULAR"

xdotool key --window "$window" alt+s
expect_clean_exit "$pid" "Alt+S"

# The window manager's close command (the close box, the window menu and Alt+F4 all send it) ends
# the program too; so does the desktop's Quit shortcut, Ctrl+Q, as Qt's X11 platform names it.
for key in alt+F4 ctrl+q; do
  open_window es_ES "$key"
  xdotool key "$key"
  expect_clean_exit "$pid" "$key"
done

# Qt's window options place and size the window as in any Qt program: its client area at the
# place asked for inside the frame, at the size asked for, the form scrolling inside it.
for option in -geometry -qwindowgeometry; do
  open_window es_ES "$option" "$option" 300x200+10+10
  expect_client_area 10 10 300x200 "$option 300x200+10+10"
  import -window root "$screenshots/window$option.png"
  xdotool key ctrl+q
  expect_clean_exit "$pid" "Ctrl+Q with $option"
done

# What the focused box holds, selected whole and copied with the keyboard, as a user would.
copied_from_focused_box() {
  echo -n | xclip -selection clipboard -i
  xdotool key --window "$1" ctrl+a ctrl+c
  sleep 0.2
  xclip -selection clipboard -o 2>/dev/null
}

# The whole job by keys in languages of each kind: day names short or single letters, right to left,
# other digits. A screenshot of each, for a person to look at.
for language in es_ES en_US de_DE fi_FI ru_RU ar_EG he_IL; do
  open_window "$language" "$language"
  xdotool type --window "$window" --delay 20 2027
  xdotool key --window "$window" Tab Tab space
  sleep 0.5
  import -window "$window" "$screenshots/easter-2027-$language.png"
  # Easter Sunday 2027 is 28 March: the month box comes next after CALCULAR, then the day box.
  xdotool key --window "$window" Tab
  month=$(copied_from_focused_box "$window")
  xdotool key --window "$window" Tab
  day=$(copied_from_focused_box "$window")
  [ "$month" = " de MARZO" ] || fail "$language: the month box reads '$month'"
  [ "$day" = "   Día  28" ] || fail "$language: the day box reads '$day'"
  xdotool key --window "$window" alt+s
  expect_clean_exit "$pid" "Alt+S in $language"
done
