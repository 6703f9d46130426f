#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pascua developers
# SPDX-License-Identifier: MIT
# Runs a test file of this folder under pytest on a virtual desktop, inside a D-Bus session of its
# own that ends with it (the accessibility bus starts there on demand).
# VIRTUAL_DESKTOP_WINDOW_MANAGER=none gives a desktop with no window manager.
#   atspi_test.sh TEST_FILE PYTEST_ARGUMENT...
set -euo pipefail
script=$1
shift
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../lib/window_checks.sh"
trap stop_virtual_desktop EXIT
start_virtual_desktop
# Debian's own Python: pyatspi is installed for it, not for other interpreters on the PATH.
dbus-run-session -- /usr/bin/python3 -m pytest "$here/$script" "$@" 2> >(grep -v '^dbus-daemon\|SpiRegistry' >&2)
