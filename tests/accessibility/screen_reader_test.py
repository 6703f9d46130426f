# SPDX-FileCopyrightText: 2026 The Pascua developers
# SPDX-License-Identifier: MIT
"""The program used through the Linux accessibility bus (AT-SPI), as a screen reader does.

The whole job: every control found by its role and accessible name, 2024 computed, the calendar's
table of days read, a bad year's error box read and closed, Salir pressed. Then the platform's texts
for an English reader, a year typed key by key, and the year heard once however the list gets the
focus. Run by atspi_test.sh:
    atspi_test.sh screen_reader_test.py --program PROGRAM
"""
import glob
import subprocess
import time

import pyatspi
import pytest
from gi.repository import GLib

from atspi_driver import ENVIRONMENT, Program, control, main_window, press, wait_for
from whole_job import the_whole_job

# The program's clock in 2051, past the list's last year (libfaketime; Qt's timers keep the real
# monotonic clock).
CLOCK_IN_2051 = {"LD_PRELOAD": glob.glob("/usr/lib/*/faketime/libfaketime.so.1")[0],
                 "FAKETIME": "@2051-06-01 12:00:00", "FAKETIME_DONT_FAKE_MONOTONIC": "1"}


def events_for(seconds):
    """Lets the bus deliver what it was told, for as long as given."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        context.iteration(False)
        time.sleep(0.01)


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True)


def test_the_whole_job(program):
    the_whole_job(program)


@pytest.mark.parametrize("languages", ["en_GB:en:fr", "en_US:es"])
def test_english_then_another_language_reads_english(program, languages):
    """A user whose languages are English, then another, reads the platform's texts in English,
    as Qt's own."""
    environment = dict(ENVIRONMENT, LANGUAGE=languages)
    with Program(program, language="en_GB.UTF-8", environment=environment) as process:
        window = wait_for(lambda: main_window(process.app()), "the window")
        calendar = control(window, pyatspi.ROLE_TABLE, "Calendario")
        labels = [n.name for n in calendar.parent if n.getRole() == pyatspi.ROLE_LABEL]
        assert len(labels) == 1 and labels[0].startswith("Today: "), \
            f"the line of today reads {labels}"
        control(calendar, pyatspi.ROLE_PUSH_BUTTON, "Previous month")
        control(calendar, pyatspi.ROLE_TABLE, "Days")


def test_typing_a_year_tells_each_key_alone(program):
    """Typed one key at a time, the year box tells a screen reader of each key inserted, and of
    nothing deleted: it never sets its whole text again."""
    changes = []

    def on_text_changed(event):
        if event.source is not None and event.source.name == "Año":
            changes.append((event.type.minor, event.any_data))

    with Program(program) as process:
        window = wait_for(lambda: main_window(process.app()), "the window")
        year_box = control(window, pyatspi.ROLE_TEXT, "Año")
        pyatspi.Registry.registerEventListener(on_text_changed, "object:text-changed")
        try:
            year_box.queryComponent().grabFocus()
            wait_for(lambda: year_box.getState().contains(pyatspi.STATE_FOCUSED),
                     "the year box's focus")
            xdotool("type", "--delay", "50", "2024")
            context = GLib.MainContext.default()
            deadline = time.monotonic() + 10
            while time.monotonic() < deadline and len(changes) < 4:
                context.iteration(False)
                time.sleep(0.01)
            events_for(0.5)  # anything that would follow the last key
        finally:
            pyatspi.Registry.deregisterEventListener(on_text_changed, "object:text-changed")
        assert changes == [("insert", key) for key in "2024"], f"typing 2024 told {changes}"


@pytest.fixture
def heard():
    """The names of the nodes that gained the focus, with their process, as the bus tells them."""
    names = []

    def on_focus(event):
        if event.detail1 == 1 and event.source is not None:
            names.append((event.source.get_process_id(), event.source.name))

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    yield names
    pyatspi.Registry.deregisterEventListener(on_focus, "object:state-changed:focused")


def rows_told(heard, process):
    """The rows of the year list told of the process, once Qt has told all it tells later."""
    events_for(1.5)
    return [name for pid, name in heard if pid == process.pid and name != "Años"]


def with_the_list_focused(process):
    window = wait_for(lambda: main_window(process.app()), "the window")
    year_list = control(window, pyatspi.ROLE_LIST, "Años")
    wait_for(lambda: year_list.getState().contains(pyatspi.STATE_FOCUSED), "the list's focus")
    return window, year_list


@pytest.mark.parametrize("clock, expected", [
    pytest.param({}, str(time.localtime().tm_year), id="this-year-selected"),
    pytest.param(CLOCK_IN_2051, "1980", id="no-row-is-this-year-2051"),
])
def test_the_row_with_the_focus_is_heard_once_at_start(program, heard, clock, expected):
    """At start the list has the focus: the row of this year, or where no row is this year the
    first, is told once, and no other row."""
    with Program(program, environment=dict(ENVIRONMENT, **clock)) as process:
        with_the_list_focused(process)
        assert rows_told(heard, process) == [expected]


def focus_the_year_box(window):
    year_box = control(window, pyatspi.ROLE_TEXT, "Año")
    year_box.queryComponent().grabFocus()
    wait_for(lambda: year_box.getState().contains(pyatspi.STATE_FOCUSED), "the year box's focus")


def click_2024(year_list):
    row = next(row for row in year_list if row.name == "2024")
    x, y, width, height = row.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    xdotool("mousemove", str(x + width // 2), str(y + height // 2), "click", "1")
    wait_for(lambda: year_list.getState().contains(pyatspi.STATE_FOCUSED), "the list's focus")


def another_window_opened_and_closed_on(program, window, year_list):
    with Program(program) as other:
        other_window = wait_for(lambda: main_window(other.app()), "another window")
        wait_for(lambda: not year_list.getState().contains(pyatspi.STATE_FOCUSED),
                 "the first window to lose the focus")
        press(control(other_window, pyatspi.ROLE_PUSH_BUTTON, "Salir"))
        other.wait(timeout=10)
    wait_for(lambda: year_list.getState().contains(pyatspi.STATE_FOCUSED), "the list's focus back")


# How the list gets the focus on the row of 2024: what comes before, then what gives it the focus.
FOCUS_ON_2024 = {
    "clicked-from-the-year-box": (
        lambda program, window, year_list: focus_the_year_box(window),
        lambda program, window, year_list: click_2024(year_list)),
    "shift-tab-from-the-year-box": (
        lambda program, window, year_list: (click_2024(year_list), focus_the_year_box(window)),
        lambda program, window, year_list: xdotool("key", "shift+Tab")),
    "window-activated-again-once-another-closed": (
        lambda program, window, year_list: click_2024(year_list),
        another_window_opened_and_closed_on),
}


@pytest.mark.parametrize("before, focus", FOCUS_ON_2024.values(), ids=FOCUS_ON_2024.keys())
def test_the_row_with_the_focus_is_heard_once_however_the_list_gets_it(program, heard, before,
                                                                      focus):
    """The row of 2024 is told once, and no other row, when the list gets the focus back on it."""
    with Program(program) as process:
        window, year_list = with_the_list_focused(process)
        before(program, window, year_list)
        events_for(0.2)  # what the bus still tells of what came before
        heard.clear()
        focus(program, window, year_list)
        assert rows_told(heard, process) == ["2024"]
