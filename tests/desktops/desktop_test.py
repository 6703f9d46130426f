# SPDX-FileCopyrightText: 2026 The Pascua developers
# SPDX-License-Identifier: MIT
"""The installed program on one of the desktops people use, started headless for the tests.

On the desktop named, the window comes up active with the designed client area and no scroll bar
of the form's own; the desktop names it by the installed desktop entry; the whole job is done over
the accessibility bus (a screenshot of the result taken through the desktop's own means), and again
by the desktop's own keys. Run by desktop_test.sh, inside a D-Bus session of its own:
    desktop_test.sh DESKTOP BUILD_DIR APP_ID SCREENSHOT_FOLDER
"""
import configparser
import os

import pyatspi
import pytest

from atspi_driver import Program, control, main_window, text_of, wait_for
from whole_job import the_whole_job

# Starting a desktop takes up to a few minutes on a busy machine.
pytestmark = pytest.mark.timeout(240)


def active(window):
    return window.getState().contains(pyatspi.STATE_ACTIVE)


@pytest.fixture(scope="module")
def entry(prefix, app_id):
    entry = configparser.ConfigParser(interpolation=None)
    entry.read(os.path.join(prefix, "share", "applications", f"{app_id}.desktop"))
    return entry["Desktop Entry"]


def loaded(pid, plugin):
    with open(f"/proc/{pid}/maps") as maps:
        return plugin in maps.read()


def known_by_its_entry(facts, entry, app_id):
    """A window names its desktop entry, or is matched to it by its X11 class, as the entry says
    (StartupWMClass); GNOME Shell's dash names the entry it matched."""
    return (facts.get("desktopFile") == app_id or facts.get("resourceClass") ==
            entry["StartupWMClass"] or entry["Name"] in facts.get("apps", []))


def test_the_whole_job_over_the_accessibility_bus(desktop, desktop_name, environment, installed,
                                                  entry, app_id, screenshots):
    """Every control found and named, a year chosen and computed, an error: the screen reader's
    whole job, on this desktop; the window active at start, in the desktop's look (its platform
    theme loaded), and known by the installed desktop entry, with its icon."""
    assert entry["Icon"] == app_id, "the desktop entry names another icon"

    def known_by_the_desktop(window):
        wait_for(lambda: active(window), "the window to be active")
        pid = window.get_process_id()
        theme = desktop.platform_theme
        assert not theme or loaded(pid, theme), f"Qt did not load {theme} on {desktop.name}"

        def facts_once_known():
            facts = desktop.window_facts(pid)
            known = facts.get("active", True) and known_by_its_entry(facts, entry, app_id)
            return facts if known else None

        # The desktop learns of the window after it shows (GNOME Shell's dash, a moment later).
        facts = wait_for(facts_once_known, lambda: f"{desktop.name} to count the window active"
                         f" and know it as {app_id!r}; it knows {desktop.window_facts(pid)!r}", 20)
        if "title" in facts:
            assert facts["title"].strip() == window.name.strip(), \
                f"{desktop.name} titles the window {facts['title']!r}, the program {window.name!r}"
        wait_for(lambda: active(window), "the window to be active again")

    def screenshot():
        path = os.path.join(screenshots, f"{desktop_name}.png")
        print(f"screenshot by {desktop.screenshot(path)}: {path}")

    the_whole_job(installed, environment=environment, at_start=known_by_the_desktop,
                  with_result=screenshot)


def test_the_whole_job_by_keys(desktop, environment, installed):
    """The desktop's own keys: 2024 typed into the year list, Tab Tab Space presses CALCULAR,
    Alt+S ends the program."""
    with Program(installed, environment=environment) as process:
        window = wait_for(lambda: main_window(process.app()), "the window")
        year_list = control(window, pyatspi.ROLE_LIST, "Años")
        wait_for(lambda: active(window) and year_list.getState().contains(pyatspi.STATE_FOCUSED),
                 "the window to be active, the year list focused")
        desktop.type("2024")
        desktop.key("Tab", "Tab", "space")
        day_box = control(window, pyatspi.ROLE_TEXT, "Día")
        month_box = control(window, pyatspi.ROLE_TEXT, "Mes")
        wait_for(lambda: text_of(day_box) == "   Día  31", "the day box to read «   Día  31»")
        assert text_of(month_box) == " de MARZO", f"the month box reads {text_of(month_box)!r}"
        desktop.key("alt+s")
        status = process.wait(timeout=10)
        assert status == 0, f"Alt+S ended the program with exit code {status}"
