# SPDX-FileCopyrightText: 2026 The Pascua developers
# SPDX-License-Identifier: MIT
"""The program on a desktop that never makes its window the active one (no window manager; focus-
stealing prevention and some Wayland compositors do the same to a program started from a
terminal): the window shows set up, the year list full and CALCULAR hidden, and the whole job
works through the accessibility bus. A screenshot of the window as it first shows goes to the
folder given. Run by atspi_test.sh with VIRTUAL_DESKTOP_WINDOW_MANAGER=none:
    atspi_test.sh no_window_manager_test.py --program PROGRAM --screenshots FOLDER
"""
import os
import subprocess

import pyatspi

from whole_job import the_whole_job


def test_never_activated_yet_set_up(program, screenshots):
    def at_start(window):
        assert not window.getState().contains(pyatspi.STATE_ACTIVE), \
            "the window became active, though no window manager runs"
        os.makedirs(screenshots, exist_ok=True)
        subprocess.run(["import", "-window", "root",
                        os.path.join(screenshots, "no-window-manager.png")], check=True)

    the_whole_job(program, at_start=at_start)
