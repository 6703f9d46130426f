#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Pascua developers
# SPDX-License-Identifier: MIT
"""The installed program on one of the desktops people use, started headless for the test.

On the desktop named, the window comes up active with the designed client area and no scroll bar
of the form's own; the desktop names it by the installed desktop entry; the whole job is done over
the accessibility bus (a screenshot of the result taken through the desktop's own means), and again
by the desktop's own keys. In a desktop's look, the window tests given measure the window there.
Run by desktop_test.sh, inside a D-Bus session of its own:
    desktop_test.py DESKTOP PREFIX APP_ID SCREENSHOT_FOLDER [WINDOW_TESTS]
"""
import configparser
import os
import subprocess
import sys
import tempfile

import pyatspi

from atspi_driver import (ENVIRONMENT, Program, check, control, main_window, run_tests,
                          step, text_of, wait_for)
from desktops import DESKTOPS, Look, Skip, without_display
from screen_reader_test import the_whole_job



def active(window):
    return window.getState().contains(pyatspi.STATE_ACTIVE)


def on_the_desktop(desktop, prefix, app_id, screenshots, window_tests):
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
        facts = wait_for(lambda: (lambda f: f if f.get("active", True) else None)(
            desktop.window_facts(window.get_process_id())),
                         f"{desktop.name} to count the window active")
        # A window names its desktop entry, or is matched to it by its X11 class, as the entry
        # says (StartupWMClass); GNOME Shell's dash names the entry it matched.
        check(facts.get("desktopFile") == app_id or facts.get("resourceClass") == wm_class
              or name in facts.get("apps", []),
              f"{desktop.name} knows the window by {facts!r}, not as {app_id!r}")
        if "title" in facts:
            check(facts["title"].strip() == window.name.strip(),
                  f"{desktop.name} titles the window {facts['title']!r}, the program {window.name!r}")
        step(f"{desktop.name} knows it as {facts}")
        wait_for(lambda: active(window), "the window to be active again")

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

    def the_look_measured(_):
        """The window tests of a desktop's look, in it: the plugin of its platform theme loaded,
        every text legible, every empty box found as well as a plain line edit's."""
        status = subprocess.run([window_tests, "--gtest_filter=MainWindow.*InTheLookTheDesktopGave*"],
                                env=dict(environment, PASCUA_SCREENSHOTS=screenshots)).returncode
        check(status == 0, f"the window tests failed in {desktop.name}")

    tests = [the_whole_job_over_the_accessibility_bus, the_whole_job_by_keys]
    return tests + ([the_look_measured] if isinstance(desktop, Look) and window_tests else [])


def main():
    which, prefix, app_id, screenshots = sys.argv[1:5]
    window_tests = sys.argv[5] if len(sys.argv) > 5 else None
    os.makedirs(screenshots, exist_ok=True)
    with tempfile.TemporaryDirectory() as folder:
        try:
            with DESKTOPS[which](folder, prefix) as desktop:
                print(f"{desktop.name}: {desktop.package} {desktop.version()}", flush=True)
                status = run_tests(*on_the_desktop(desktop, prefix, app_id, screenshots,
                                                   window_tests))
                if status:
                    print(f"{desktop.name} said:\n{desktop.said()}", file=sys.stderr)
                return status
        except Skip as reason:
            print(f"SKIPPED: {reason}")
            return 77


if __name__ == "__main__":
    sys.exit(main())
