#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pascua developers
# SPDX-License-Identifier: MIT
# The whole job by ear, with Orca, the screen reader of GNOME and other desktops, on a Spanish
# desktop: Orca speaks through speech-dispatcher (into a silent sound device), and what it says is
# read from its debug log. Keys only: the year found by the list's own search, Tab to the year box
# and CALCULAR, Space, Tab to the month and day boxes, a bad year and a year the calendar refuses
# (each error box's message spoken whole, Return closes it), then Alt+S. The transcript, one
# utterance a line, goes to the folder given as orca-transcript.txt.
#   orca_test.sh PROGRAM TRANSCRIPT_FOLDER
set -euo pipefail
program=$(realpath "$1")
folder=$2
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${PASCUA_ORCA_SESSION:-}" ]; then
  # A D-Bus session of the test's own, which ends with it; the accessibility bus starts inside.
  PASCUA_ORCA_SESSION=1 exec dbus-run-session -- "$0" "$@" 2> >(grep -v '^dbus-daemon' >&2)
fi
source "$here/../lib/window_checks.sh"
mkdir -p "$folder"
transcript="$folder/orca-transcript.txt"

home=$(mktemp -d)
cleanup() {
  stop_virtual_desktop
  rm -rf "$home"
}
trap cleanup EXIT

/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
VIRTUAL_DESKTOP_PIDS+=($!)
start_virtual_desktop

# speech-dispatcher speaks into ALSA's null device: no sound card is needed.
mkdir -p "$home/.config/speech-dispatcher"
printf 'pcm.!default { type null }\n' >"$home/.asoundrc"
{ cat /etc/speech-dispatcher/speechd.conf; echo 'AudioOutputMethod "alsa"'; } \
  >"$home/.config/speech-dispatcher/speechd.conf"
# Started here, in a locale the C library has (a fresh Debian generates none but C): started by
# Orca in Spanish, it would refuse to.
HOME=$home LANG=C.UTF-8 speech-dispatcher --run-single --timeout 0 >/dev/null 2>&1 &
VIRTUAL_DESKTOP_PIDS+=($!)
for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ] && break; sleep 0.1; done
# Orca will not start beside another Orca of the same user ("another screen reader process is
# running"), and its --replace would end the user's own. Where the user runs one, the test's Orca
# runs in a process namespace of its own, where it sees no other.
namespace=()
if pgrep -u "$(id -u)" -x orca >/dev/null; then
  namespace=(unshare --user --map-current-user --pid --fork --mount-proc --kill-child)
  if ! "${namespace[@]}" true 2>/dev/null; then
    echo "SKIPPED: the user's own Orca is running, and this machine makes no process namespace in" \
      "which the test's Orca would not see it; the user's Orca is left alone"
    exit 77
  fi
fi
log="$home/orca.log"
HOME=$home LANG=es_ES.UTF-8 "${namespace[@]}" orca --debug-file "$log" -e speech \
  >"$home/orca.out" 2>&1 &
VIRTUAL_DESKTOP_PIDS+=($!)
orca_pid=$!
if [ ${#namespace[@]} -gt 0 ]; then  # Orca itself, the first process of its namespace
  for _ in $(seq 50); do orca_pid=$(pgrep -P "$!" -x orca) && break; sleep 0.1; done
fi

# Each key (xdotool's names) through the desktop's own input where the desktop given offers it
# (PASCUA_DESKTOP_KEYS), else as X programs send keys (XTEST), DELAY seconds apart.
press() {
  local delay=$1 key
  shift
  for key in "$@"; do
    if [ -n "${PASCUA_DESKTOP_KEYS:-}" ]; then
      echo "$key" >"$PASCUA_DESKTOP_KEYS"
      read -r _ <"$PASCUA_DESKTOP_KEYS.done"
    else
      xdotool key "$key"
    fi
    sleep "$delay"
  done
}
# type_text DELAY TEXT: each character of the text a key.
type_text() {
  local characters
  mapfile -t characters < <(grep -o . <<<"$2")
  press "$1" "${characters[@]}"
}
# The program, used by keys only; Orca is given the time to speak after each step.
keys() {
  press 0.15 "$@"
  sleep 1.5
}
sleep 3  # Orca is up
LANG=es_ES.UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" &
pid=$!
window=$(wait_for_window "$pid") || fail "no window"
wait_until_active "$window" || fail "the window is not active"
sleep 2
type_text 0.15 2027  # the list's own search
sleep 1.5
keys Tab        # the year box
keys Tab        # CALCULAR
keys space
keys Tab        # the month box
keys Tab        # the day box
keys shift+Tab shift+Tab shift+Tab  # the year box again
for typed in abc 1500; do
  keys ctrl+a
  type_text 0.1 "$typed"
  keys Tab space
  sleep 1
  keys Return     # closes the error box; the focus is back on CALCULAR
  keys shift+Tab  # the year box
done
keys alt+s
expect_clean_exit "$pid" "Alt+S"

# Orca writes its log as it goes, and whole when it ends.
kill "$orca_pid" 2>/dev/null ||
  fail "Orca ended before the job was done; it said: $(tail -n 20 "$home/orca.out"); its log ends: $(tail -n 20 "$log" 2>/dev/null)"
for _ in $(seq 150); do kill -0 "$orca_pid" 2>/dev/null || break; sleep 0.1; done
sed -n -e "s/^.*SPEECH OUTPUT: '\(.*\)' *{.*$/\1/p" -e "t" \
       -e "s/^.*SPEECH OUTPUT: '\(.*\)'$/\1/p" "$log" >"$transcript"
echo "Orca's transcript: $transcript ($(wc -l <"$transcript") utterances)"

# expect_in_order TEXT...: each text said, one after another.
line=0
expect_in_order() {
  local text found
  for text in "$@"; do
    found=$(tail -n +$((line + 1)) "$transcript" | grep -nF -- "$text" | head -n 1 | cut -d: -f1)
    [ -n "$found" ] || fail "after utterance $line, Orca never said «$text»: $(tr '\n' '|' <"$transcript")"
    line=$((line + found))
  done
}
# At start: the caption, the list, and the year selected in it (this year's, where listed). Orca 43
# counts the list's 71 rows, Orca 47 the 18 on view: the count is Orca's, not checked.
expect_in_order " Cálculo de la Fecha de Vorlina de un Año" "Años"
this_year=$(date +%Y)
if [ "$this_year" -ge 1980 ] && [ "$this_year" -le 2050 ]; then expect_in_order "$this_year"; fi
expect_in_order "2027" "Año" "CALCULAR"
# Between Space on CALCULAR and the next Tab: at most one thing about the calendar, no week of days.
after_space=$(tail -n +$((line + 1)) "$transcript" | sed '/^tab/q')
[ "$(grep -c '^[0-9]\{1,2\}\.$' <<<"$after_space")" -le 1 ] ||
  fail "after CALCULAR Orca read the calendar's days: $(tr '\n' '|' <<<"$after_space")"
expect_in_order " de MARZO" "Día  28" \
  "'abc' is not a valid integer value." "CALCULAR" \
  "Failed to set calendar date or time." "CALCULAR"
