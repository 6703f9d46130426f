#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Pascua developers
# SPDX-License-Identifier: MIT
"""The installed program on one of the desktops people use, started headless for the test.

On the desktop named, the window comes up active with the designed client area and no scroll bar
of the form's own; the desktop names it by the installed desktop entry; the whole job is done over
the accessibility bus (a screenshot of the result taken through the desktop's own means), and again
by the desktop's own keys. Run by desktop_test.sh, inside a D-Bus session of its own:
    desktop_test.py DESKTOP PREFIX APP_ID SCREENSHOT_FOLDER
"""
import configparser
import os
import sys
import tempfile

import pyatspi

from atspi_driver import (ENVIRONMENT, Program, check, control, main_window, run_tests,
                          step, text_of, wait_for)
from desktops import DESKTOPS, without_display
from screen_reader_test import the_whole_job



def active(window):
    return window.getState().contains(pyatspi.STATE_ACTIVE)


def on_the_desktop(desktop, prefix, app_id, screenshots):
    program = os.path.join(prefix, "bin", "pascua")
    environment = dict(without_display(ENVIRONMENT), **desktop.program_environment())
    entry = configparser.ConfigParser(interpolation=None)
    entry.read(os.path.join(prefix, "share", "applications", f"{app_id}.desktop"))
    name = entry["Desktop Entry"]["Name"]
    wm_class = entry["Desktop Entry"]["StartupWMClass"]
    check(entry["Desktop Entry"]["Icon"] == app_id, "the desktop entry names another icon")

    def window_as_the_desktop_knows_it(window):
        step(f"the window is active, and {desktop.name} knows it by the installed desktop entry"
             f" («{name}», with its icon)")
        wait_for(lambda: active(window), "the window to be active")
        facts = wait_for(lambda: (lambda f: f if f.get("active") else None)(
            desktop.window_facts(window.get_process_id())),
                         f"{desktop.name} to count the window active")
        # An X11 window names its desktop entry, or is matched to it by its class, as the entry
        # says (StartupWMClass).
        check(facts["desktopFile"] == app_id or facts.get("resourceClass") == wm_class,
              f"{desktop.name} knows the window by {facts!r}, not as {app_id!r}")
        check(facts["title"].strip() == window.name.strip(),
              f"{desktop.name} titles the window {facts['title']!r}, the program {window.name!r}")
        step(f"{desktop.name} knows it as {facts}")

    def screenshot():
        path = os.path.join(screenshots, f"{sys.argv[1]}.png")
        how = desktop.screenshot(path)
        step(f"screenshot by {how}: {path}")

    def the_whole_job_over_the_accessibility_bus(_):
        """Every control found and named, a year chosen and computed, an error: the screen
        reader's whole job, on this desktop."""
        the_whole_job(program, environment=environment, at_start=window_as_the_desktop_knows_it,
                      with_result=screenshot)

    def the_whole_job_by_keys(_):
        """The desktop's own keys: 2024 typed into the year list, Tab Tab Space presses CALCULAR,
        Alt+S ends the program."""
        with Program(program, environment=environment) as process:
            window = wait_for(lambda: main_window(process.app()), "the window")
            year_list = control(window, pyatspi.ROLE_LIST, "Años")
            wait_for(lambda: active(window) and year_list.getState().contains(
                pyatspi.STATE_FOCUSED), "the window to be active, the year list focused")
            desktop.type("2024")
            desktop.key("Tab", "Tab", "space")
            day_box = control(window, pyatspi.ROLE_TEXT, "Día")
            month_box = control(window, pyatspi.ROLE_TEXT, "Mes")
            wait_for(lambda: text_of(day_box) == "   Día  31", "the day box to read «   Día  31»")
            check(text_of(month_box) == " de MARZO", f"the month box reads {text_of(month_box)!r}")
            desktop.key("alt+s")
            status = process.wait(timeout=10)
            check(status == 0, f"Alt+S ended the program with exit code {status}")

    return the_whole_job_over_the_accessibility_bus, the_whole_job_by_keys


def main():
    which, prefix, app_id, screenshots = sys.argv[1:5]
    os.makedirs(screenshots, exist_ok=True)
    with tempfile.TemporaryDirectory() as folder:
        with DESKTOPS[which](folder, prefix) as desktop:
            print(f"{desktop.name}: {desktop.package} {desktop.version()}", flush=True)
            status = run_tests(*on_the_desktop(desktop, prefix, app_id, screenshots))
            if status:
                print(f"{desktop.name} said:\n{desktop.said()}", file=sys.stderr)
            return status


if __name__ == "__main__":
    sys.exit(main())
