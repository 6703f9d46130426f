# SPDX-FileCopyrightText: 2026 The Pascua developers
# SPDX-License-Identifier: MIT
"""A screen reader's whole job with the program, which the tests of this folder and of the desktops
do on each desktop they are given."""
import time

import pyatspi

from atspi_driver import (NAMED_ROLES, Program, close_error_box, control, find, main_window, press,
                          showing, text_of, wait_for, walk)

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

        # The whole form in view: the designed client area, with no scroll bar of its own.
        size = window.queryComponent().getSize
        wait_for(lambda: tuple(size()) == CLIENT_AREA,
                 lambda: f"the designed client area {CLIENT_AREA}; it is {tuple(size())}")
        bars = [n for n in walk(window) if n.getRole() == pyatspi.ROLE_SCROLL_BAR and showing(n)
                and n.parent.parent.name != "Años"]
        assert not bars, f"the form shows {len(bars)} scroll bars"

        # Every control, by its role and the name a screen reader announces.
        year_list = control(window, pyatspi.ROLE_LIST, "Años")
        year_box = control(window, pyatspi.ROLE_TEXT, "Año")
        day_box = control(window, pyatspi.ROLE_TEXT, "Día")
        month_box = control(window, pyatspi.ROLE_TEXT, "Mes")
        calendar = control(window, pyatspi.ROLE_TABLE, "Calendario")
        control(window, pyatspi.ROLE_LABEL, "Domingo de Pascua:")
        control(window, pyatspi.ROLE_LABEL, "Click en el AÑO")
        salir = control(window, pyatspi.ROLE_PUSH_BUTTON, "Salir")
        calcular = find(window, pyatspi.ROLE_PUSH_BUTTON, "CALCULAR")
        assert calcular is None or not showing(calcular), "CALCULAR shows before a year is chosen"
        unnamed = [n.getRoleName() for n in walk(window)
                   if n.getRole() in NAMED_ROLES and showing(n) and not n.name]
        assert not unnamed, f"controls a screen reader cannot name: {unnamed}"

        # The year list reads as consecutive years, this year selected.
        rows = [year_list.getChildAtIndex(i).name for i in range(year_list.childCount)]
        this_year = str(time.localtime().tm_year)
        selected = [row.name for row in year_list
                    if row.getState().contains(pyatspi.STATE_SELECTED)]
        assert selected == ([this_year] if this_year in rows else []), \
            f"the rows selected at start are {selected}"
        first = int(rows[0])
        assert rows == [str(year) for year in range(first, first + len(rows))], \
            f"the year list does not read as consecutive years: {rows}"
        assert "2024" in rows, f"the year list does not offer 2024: {rows}"

        # 2024 chosen and CALCULAR pressed.
        press(year_list.getChildAtIndex(rows.index("2024")), "Toggle")
        wait_for(lambda: text_of(year_box) == "2024", "2024 in the year box")
        calcular = wait_for(lambda: (lambda b: b if b and showing(b) else None)(
            find(window, pyatspi.ROLE_PUSH_BUTTON, "CALCULAR")), "CALCULAR to show")
        press(calcular)
        wait_for(lambda: text_of(day_box) == "   Día  31", "the day box to read «   Día  31»")
        assert text_of(month_box) == " de MARZO", f"the month box reads {text_of(month_box)!r}"

        # The calendar reads as a table of days, on March 2024 with the 31st selected, each column
        # headed by its day's whole name, and the line of today beside it.
        days = control(calendar, pyatspi.ROLE_TABLE, "Días")
        heads = [cell.name for cell in days if cell.getRole() == pyatspi.ROLE_TABLE_CELL][:7]
        assert heads == ["lunes", "martes", "miércoles", "jueves", "viernes", "sábado", "domingo"], \
            f"the days are headed {heads}"
        today = time.localtime()
        line = f"Hoy: {today.tm_mday}/{today.tm_mon}/{today.tm_year % 100:02d}"
        lines = [n for n in walk(window) if n.getRole() == pyatspi.ROLE_LABEL and n.name == line]
        assert len(lines) == 1 and lines[0].parent == calendar.parent, \
            f"the line of today {line!r} is read {len(lines)} times, or apart from the calendar"
        selected = wait_for(lambda: [cell.name for cell in walk(days)
                                     if cell.getRole() == pyatspi.ROLE_TABLE_CELL
                                     and cell.getState().contains(pyatspi.STATE_SELECTED)],
                            "a selected day")
        assert selected == ["31"], f"the selected days read {selected}"
        on_view = {n.name for n in walk(calendar) if n.getRole() in MONTH_AND_YEAR_BUTTONS
                   and showing(n)}
        assert {"marzo", "2024"} <= on_view, f"the calendar's month and year read {on_view}"
        with_result()

        # A bad year: the error box is read, on a Spanish desktop, and closed.
        year_box.queryEditableText().setTextContents("abc")
        wait_for(lambda: text_of(year_box) == "abc", "abc in the year box")
        press(calcular)
        message, button = close_error_box(app)
        assert message == "'abc' is not a valid integer value.", f"the error box says {message!r}"
        assert button == "Aceptar", f"the error box's button on a Spanish desktop is {button!r}"
        assert year_list.childCount == len(rows), "the year list changed after the error"

        # Salir ends the program with exit status 0.
        press(salir)
        status = process.wait(timeout=10)
        assert status == 0, f"the program ended with exit code {status}"
