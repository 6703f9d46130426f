#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Pascua developers
# SPDX-License-Identifier: MIT
"""The program used through the Linux accessibility bus (AT-SPI), as a screen reader does.

Finds every control by its role and accessible name, reads the year list, selects 2024, presses
CALCULAR and reads the result and the calendar's table of days, types a bad year, reads the error
box and presses its OK, then presses Salir; and types a year into the year box, key by key.
Run by atspi_test.sh:
    screen_reader_test.py PROGRAM
"""
import glob
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

from atspi_driver import (ENVIRONMENT, NAMED_ROLES, Failure, Program, check, close_error_box,
                          control, find, main_window, press, run_tests, showing, step, text_of,
                          wait_for, walk)

# The program's clock in 2051, past the list's last year (libfaketime; Qt's timers keep the real
# monotonic clock).
CLOCK_IN_2051 = {"LD_PRELOAD": glob.glob("/usr/lib/*/faketime/libfaketime.so.1")[0],
                 "FAKETIME": "@2051-06-01 12:00:00", "FAKETIME_DONT_FAKE_MONOTONIC": "1"}

# The window's client area as designed, whatever the desktop's frame.
CLIENT_AREA = (550, 323)

# The calendar's month and year buttons. Qt 6.8 announces the month button, which opens a menu
# of months, as a push button menu; Qt 6.4 as a plain push button.
MONTH_AND_YEAR_BUTTONS = (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_PUSH_BUTTON_MENU)


def the_whole_job(program, at_start=lambda window: None, with_result=lambda: None, **options):
    """Every control found and named, a year chosen and computed, the calendar read, a bad year.

    Options go to Program; at_start is called with the window as it first shows, with_result while
    the result shows."""
    with Program(program, **options) as process:
        app = process.app()
        window = wait_for(lambda: main_window(app), "the window")
        at_start(window)

        step("the whole form in view: the designed client area, with no scroll bar of its own")
        size = window.queryComponent().getSize
        try:
            wait_for(lambda: tuple(size()) == CLIENT_AREA, "the designed client area")
        except Failure:
            check(False, f"the client area is {tuple(size())}, not {CLIENT_AREA}")
        bars = [n for n in walk(window) if n.getRole() == pyatspi.ROLE_SCROLL_BAR and showing(n)
                and n.parent.parent.name != "Años"]
        check(not bars, f"the form shows {len(bars)} scroll bars")

        step("every control, by its role and the name a screen reader announces")
        year_list = control(window, pyatspi.ROLE_LIST, "Años")
        year_box = control(window, pyatspi.ROLE_TEXT, "Año")
        day_box = control(window, pyatspi.ROLE_TEXT, "Día")
        month_box = control(window, pyatspi.ROLE_TEXT, "Mes")
        calendar = control(window, pyatspi.ROLE_TABLE, "Calendario")
        control(window, pyatspi.ROLE_LABEL, "Domingo de Pascua:")
        control(window, pyatspi.ROLE_LABEL, "Click en el AÑO")
        salir = control(window, pyatspi.ROLE_PUSH_BUTTON, "Salir")
        calcular = find(window, pyatspi.ROLE_PUSH_BUTTON, "CALCULAR")
        check(calcular is None or not showing(calcular), "CALCULAR is showing before a year is chosen")
        unnamed = [n.getRoleName() for n in walk(window)
                   if n.getRole() in NAMED_ROLES and showing(n) and not n.name]
        check(not unnamed, f"controls a screen reader cannot name: {unnamed}")

        step("the year list reads as consecutive years, this year selected")
        rows = [year_list.getChildAtIndex(i).name for i in range(year_list.childCount)]
        this_year = str(time.localtime().tm_year)
        selected = [row.name for row in year_list
                    if row.getState().contains(pyatspi.STATE_SELECTED)]
        check(selected == ([this_year] if this_year in rows else []),
              f"the rows selected at start are {selected}")
        first = int(rows[0])
        check(rows == [str(year) for year in range(first, first + len(rows))],
              f"the year list does not read as consecutive years: {rows}")
        check("2024" in rows, f"the year list does not offer 2024: {rows}")

        step("2024 chosen and CALCULAR pressed: the day box reads «   Día  31», the month box «"
             " de MARZO»")
        press(year_list.getChildAtIndex(rows.index("2024")), "Toggle")
        wait_for(lambda: text_of(year_box) == "2024", "2024 in the year box")
        calcular = wait_for(lambda: (lambda b: b if b and showing(b) else None)(
            find(window, pyatspi.ROLE_PUSH_BUTTON, "CALCULAR")), "CALCULAR to show")
        press(calcular)
        wait_for(lambda: text_of(day_box) == "   Día  31", "the day box to read «   Día  31»")
        check(text_of(month_box) == " de MARZO", f"the month box reads {text_of(month_box)!r}")

        step("the calendar reads as a table of days, on March 2024 with the 31st selected, each"
             " column headed by its day's whole name, and the line of today beside it")
        days = control(calendar, pyatspi.ROLE_TABLE, "Días")
        heads = [cell.name for cell in days if cell.getRole() == pyatspi.ROLE_TABLE_CELL][:7]
        check(heads == ["lunes", "martes", "miércoles", "jueves", "viernes", "sábado", "domingo"],
              f"the days are headed {heads}")
        today = time.localtime()
        line = f"Hoy: {today.tm_mday}/{today.tm_mon}/{today.tm_year % 100:02d}"
        lines = [n for n in walk(window) if n.getRole() == pyatspi.ROLE_LABEL and n.name == line]
        check(len(lines) == 1 and lines[0].parent == calendar.parent,
              f"the line of today {line!r} is read {len(lines)} times, or apart from the calendar")
        selected = wait_for(lambda: [cell.name for cell in walk(days)
                                     if cell.getRole() == pyatspi.ROLE_TABLE_CELL
                                     and cell.getState().contains(pyatspi.STATE_SELECTED)],
                            "a selected day")
        check(selected == ["31"], f"the selected days read {selected}")
        on_view = {n.name for n in walk(calendar) if n.getRole() in MONTH_AND_YEAR_BUTTONS
                   and showing(n)}
        check({"marzo", "2024"} <= on_view, f"the calendar's month and year read {on_view}")
        with_result()

        step("a bad year: the error box is read, on a Spanish desktop, and closed")
        year_box.queryEditableText().setTextContents("abc")
        wait_for(lambda: text_of(year_box) == "abc", "abc in the year box")
        press(calcular)
        message, button = close_error_box(app)
        check(message == "'abc' is not a valid integer value.", f"the error box says {message!r}")
        check(button == "Aceptar", f"the error box's button on a Spanish desktop is {button!r}")
        check(year_list.childCount == len(rows), "the year list changed after the error")

        step("Salir ends the program with exit status 0")
        press(salir)
        status = process.wait(timeout=10)
        check(status == 0, f"the program ended with exit code {status}")



def english_then_another_language_reads_english(program):
    """A user whose languages are English, then another, reads the platform's texts in English,
    as Qt's own."""
    for languages in ("en_GB:en:fr", "en_US:es"):
        environment = dict(ENVIRONMENT, LANGUAGE=languages)
        with Program(program, language="en_GB.UTF-8", environment=environment) as process:
            window = wait_for(lambda: main_window(process.app()), "the window")
            calendar = control(window, pyatspi.ROLE_TABLE, "Calendario")
            labels = [n.name for n in calendar.parent if n.getRole() == pyatspi.ROLE_LABEL]
            check(len(labels) == 1 and labels[0].startswith("Today: "),
                  f"with LANGUAGE={languages} the line of today reads {labels}")
            control(calendar, pyatspi.ROLE_PUSH_BUTTON, "Previous month")
            control(calendar, pyatspi.ROLE_TABLE, "Days")


def typing_a_year_tells_each_key_alone(program):
    """Typed one key at a time, the year box tells a screen reader of each key inserted, and of
    nothing deleted: it never sets its whole text again."""
    changes = []

    def on_text_changed(event):
        if event.source is not None and event.source.name == "Año":
            changes.append((event.type.minor, event.any_data))

    with Program(program) as process:
        app = process.app()
        window = wait_for(lambda: main_window(app), "the window")
        year_box = control(window, pyatspi.ROLE_TEXT, "Año")
        pyatspi.Registry.registerEventListener(on_text_changed, "object:text-changed")
        year_box.queryComponent().grabFocus()
        wait_for(lambda: year_box.getState().contains(pyatspi.STATE_FOCUSED), "the year box's focus")
        subprocess.run(["xdotool", "type", "--delay", "50", "2024"], check=True)
        context = GLib.MainContext.default()
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline and len(changes) < 4:
            context.iteration(False)
            time.sleep(0.01)
        for _ in range(50):  # anything that would follow the last key
            context.iteration(False)
            time.sleep(0.01)
        pyatspi.Registry.deregisterEventListener(on_text_changed, "object:text-changed")
        check(changes == [("insert", key) for key in "2024"], f"typing 2024 told {changes}")


def a_year_is_heard_once_however_the_list_gets_the_focus(program):
    """The row of the year list that has the focus is told to a screen reader once, and no other
    row, whether the list gets the focus with the window (also where no row is this year: the
    first row), from a click on a row, from Shift+Tab, or with the window activated again once
    another has closed."""
    heard = []

    def on_focus(event):
        if event.detail1 == 1 and event.source is not None:
            heard.append((event.source.get_process_id(), event.source.name))

    def told(process, action, expected):
        action()
        context = GLib.MainContext.default()
        deadline = time.monotonic() + 1.5  # anything Qt tells later than at once
        while time.monotonic() < deadline:
            context.iteration(False)
            time.sleep(0.01)
        rows = [name for pid, name in heard if pid == process.pid and name != "Años"]
        check(rows == [expected], f"told {rows} where {expected} once was wanted")

    def focus_at_start(process):
        window = wait_for(lambda: main_window(process.app()), "the window")
        year_list = control(window, pyatspi.ROLE_LIST, "Años")
        wait_for(lambda: year_list.getState().contains(pyatspi.STATE_FOCUSED), "the list's focus")
        return window, year_list

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    try:
        step("the clock in 2051, where no row is this year: the first row told once at start")
        with Program(program, environment=dict(ENVIRONMENT, **CLOCK_IN_2051)) as process:
            told(process, lambda: focus_at_start(process), "1980")
        heard.clear()
        with Program(program) as process:
            this_year = str(time.localtime().tm_year)
            step(f"at start the list has the focus, with {this_year} selected: told once")
            told(process, lambda: focus_at_start(process), this_year)
            window, year_list = focus_at_start(process)
            year_box = control(window, pyatspi.ROLE_TEXT, "Año")
            rows = [year_list.getChildAtIndex(i) for i in range(year_list.childCount)]
            row = next(r for r in rows if r.name == "2024")

            def click_2024():
                year_box.queryComponent().grabFocus()
                wait_for(lambda: year_box.getState().contains(pyatspi.STATE_FOCUSED), "the box's focus")
                heard.clear()
                x, y, width, height = row.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                subprocess.run(["xdotool", "mousemove", str(x + width // 2), str(y + height // 2),
                                "click", "1"], check=True)

            def shift_tab_from_the_year_box():
                year_box.queryComponent().grabFocus()
                wait_for(lambda: year_box.getState().contains(pyatspi.STATE_FOCUSED), "the box's focus")
                heard.clear()
                subprocess.run(["xdotool", "key", "shift+Tab"], check=True)

            step("2024 clicked while the year box has the focus: told once")
            told(process, click_2024, "2024")
            step("Shift+Tab from the year box back to the list, on 2024: told once")
            told(process, shift_tab_from_the_year_box, "2024")

            def another_window_opened_and_closed():
                heard.clear()
                with Program(program) as other:
                    other_window = wait_for(lambda: main_window(other.app()), "another window")
                    wait_for(lambda: not year_list.getState().contains(pyatspi.STATE_FOCUSED),
                             "the first window to lose the focus")
                    press(control(other_window, pyatspi.ROLE_PUSH_BUTTON, "Salir"))
                    other.wait(timeout=10)
                wait_for(lambda: year_list.getState().contains(pyatspi.STATE_FOCUSED),
                         "the list's focus back")

            step("another window opened and closed: the window activated again, 2024 told once")
            told(process, another_window_opened_and_closed, "2024")
    finally:
        pyatspi.Registry.deregisterEventListener(on_focus, "object:state-changed:focused")


if __name__ == "__main__":
    sys.exit(run_tests(the_whole_job, english_then_another_language_reads_english,
                       typing_a_year_tells_each_key_alone,
                       a_year_is_heard_once_however_the_list_gets_the_focus))
