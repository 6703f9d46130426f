#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Pascua developers
# SPDX-License-Identifier: MIT
"""The program on a desktop that never makes its window the active one (no window manager; focus-
stealing prevention and some Wayland compositors do the same to a program started from a
terminal): the window shows set up, the year list full and CALCULAR hidden, and the whole job
works through the accessibility bus. A screenshot of the window as it first shows goes to the
folder given. Run by atspi_test.sh with VIRTUAL_DESKTOP_WINDOW_MANAGER=none:
    no_window_manager_test.py PROGRAM SCREENSHOT_FOLDER
"""
import os
import subprocess
import sys

import pyatspi

from atspi_driver import check, run_tests
from screen_reader_test import the_whole_job


def never_activated_yet_set_up(program):
    def at_start(window):
        check(not window.getState().contains(pyatspi.STATE_ACTIVE),
              "the window became active, though no window manager runs")
        os.makedirs(sys.argv[2], exist_ok=True)
        subprocess.run(["import", "-window", "root",
                        os.path.join(sys.argv[2], "no-window-manager.png")], check=True)

    the_whole_job(program, at_start=at_start)


if __name__ == "__main__":
    sys.exit(run_tests(never_activated_yet_set_up))
