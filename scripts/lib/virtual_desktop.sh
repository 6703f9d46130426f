# SPDX-FileCopyrightText: 2026 The Pascua developers
# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# A virtual desktop for a real window without a screen: Xvfb with the openbox window manager.
# A window manager is needed: without one, X never makes a window the active one (tests that want
# just that set VIRTUAL_DESKTOP_WINDOW_MANAGER=none). VIRTUAL_DESKTOP_OPENBOX_CONFIG names another
# openbox configuration (another frame).
# Sourced by scripts/run and the real-window test.

VIRTUAL_DESKTOP_PIDS=()

# Prints an X display number that nobody serves on this machine: no lock file, no socket file and no
# abstract socket (libxcb connects through one too, so a server in another root counts).
free_display_number() {
  local n
  for n in $(seq $((100 + RANDOM % 800)) 999) $(seq 100 999); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    grep -q "@/tmp/.X11-unix/X$n\$" /proc/net/unix 2>/dev/null && continue
    echo "$n"
    return 0
  done
  return 1
}

# Starts the desktop and exports DISPLAY (and a private XDG_RUNTIME_DIR) for what runs next; with
# VIRTUAL_DESKTOP_GIVEN=1, the desktop the caller gives (its DISPLAY) stands for it.
start_virtual_desktop() {
  [ "${VIRTUAL_DESKTOP_GIVEN:-}" != 1 ] || return 0
  local display_file
  display_file=$(mktemp)
  # -noreset: the server stays as it is when its last program ends (with no window manager, the
  # next program would otherwise meet it resetting).
  Xvfb -displayfd 3 -screen 0 "${VIRTUAL_DESKTOP_SIZE:-1024x768}x24" -nolisten tcp -noreset \
    3>"$display_file" >/dev/null 2>&1 &
  VIRTUAL_DESKTOP_PIDS+=($!)
  # Each wait below gives up after 20 s: a machine that other work loads can be that slow.
  local deadline=$((SECONDS + 20))
  until [ -s "$display_file" ]; do
    [ "$SECONDS" -lt "$deadline" ] || { echo "Xvfb did not start" >&2; return 1; }
    sleep 0.05
  done
  DISPLAY=":$(cat "$display_file")"
  export DISPLAY
  rm -f "$display_file"
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR

  [ "${VIRTUAL_DESKTOP_WINDOW_MANAGER:-openbox}" != none ] || return 0
  openbox ${VIRTUAL_DESKTOP_OPENBOX_CONFIG:+--config-file "$VIRTUAL_DESKTOP_OPENBOX_CONFIG"} \
    >/dev/null 2>&1 &
  VIRTUAL_DESKTOP_PIDS+=($!)
  deadline=$((SECONDS + 20))
  until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    [ "$SECONDS" -lt "$deadline" ] || { echo "openbox did not start" >&2; return 1; }
    sleep 0.05
  done
}

stop_virtual_desktop() {
  local pid
  for pid in "${VIRTUAL_DESKTOP_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${VIRTUAL_DESKTOP_PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
  VIRTUAL_DESKTOP_PIDS=()
  if [ -n "${XDG_RUNTIME_DIR:-}" ] && [ "${VIRTUAL_DESKTOP_GIVEN:-}" != 1 ]; then
    remove_runtime_folder "$XDG_RUNTIME_DIR"
  fi
}

# remove_runtime_folder FOLDER: a session's runtime folder, once the desktop portal's document
# store, which a program's session may have started, has left it (it mounts itself there, FUSE).
remove_runtime_folder() {
  fusermount3 -u -z "$1/doc" 2>/dev/null || true
  rm -rf --one-file-system "$1"
}

# Waits up to 20 s (a loaded machine is slow) until the process with the given id shows a window,
# and prints its id.
wait_for_window() {
  local pid=$1 deadline=$((SECONDS + 20)) id
  while true; do
    id=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1) || true
    [ -n "$id" ] && { echo "$id"; return 0; }
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

# Waits up to 20 s for the window to become the active window.
wait_until_active() {
  local window=$1 deadline=$((SECONDS + 20))
  until [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ]; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

# Waits up to 20 s for a child process to end, and gives its exit code (124 if it did not end).
wait_for_exit() {
  local pid=$1 status=0 deadline=$((SECONDS + 20))
  while [ "$SECONDS" -lt "$deadline" ]; do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  kill -0 "$pid" 2>/dev/null && return 124
  wait "$pid" || status=$?
  return "$status"
}
