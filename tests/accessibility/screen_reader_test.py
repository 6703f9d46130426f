#!/usr/bin/python3
"""The program used through the Linux accessibility bus (AT-SPI), as a screen reader does.

Finds every control by its role and accessible name, reads the year list, selects 2024, presses
CALCULAR and reads the result, types a bad year, reads the error box and presses its OK, then
presses Salir. Run inside a D-Bus session on an X display:
    screen_reader_test.py PROGRAM
"""
import os
import subprocess
import sys
import time

import pyatspi

NAMED_ROLES = {"push button", "text", "list", "table", "spin button", "combo box", "check box"}


class Failure(Exception):
    pass


def wait_for(find, what, timeout=10.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = find()
        if found:
            return found
        time.sleep(0.05)
    raise Failure(f"timed out waiting for {what}")


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def find(root, role, name):
    for node in walk(root):
        if node.getRoleName() == role and node.name == name:
            return node
    return None


def control(root, role, name):
    node = find(root, role, name)
    if node is None:
        raise Failure(f"no {role} named {name!r}")
    return node


def text_of(node):
    return node.queryText().getText(0, -1)


def press(node, action="Press"):
    actions = node.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    if action not in names:
        raise Failure(f"{node.getRoleName()} {node.name!r} has no {action} action, only {names}")
    actions.doAction(names.index(action))


def application(desktop):
    for app in desktop:
        if app is not None and app.name == "pascua":
            return app
    return None


def main_window(app):
    """The program's one window: its first top-level, named by its title."""
    for i in range(app.childCount):
        child = app.getChildAtIndex(i)
        if child is not None and child.getRoleName() in ("filler", "frame") and child.name:
            return child
    return None


def check(condition, message):
    if not condition:
        raise Failure(message)


def run(program):
    desktop = pyatspi.Registry.getDesktop(0)  # starts the registry before the program
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LANG="es_ES.UTF-8")
    process = subprocess.Popen([program], env=env)
    try:
        app = wait_for(lambda: application(desktop), "the program on the accessibility bus")
        window = wait_for(lambda: main_window(app), "the window")

        # Every control, by its role and the name a screen reader announces.
        year_list = control(window, "list", "Años")
        year_box = control(window, "text", "Año")
        day_box = control(window, "text", "Día")
        month_box = control(window, "text", "Mes")
        calendar = control(window, "table", "Calendario")
        control(window, "label", "Domingo de Pascua:")
        control(window, "label", "Click en el AÑO")
        salir = control(window, "push button", "Salir")
        calcular = find(window, "push button", "CALCULAR")
        check(calcular is None or not showing(calcular), "CALCULAR is showing before a year is chosen")
        unnamed = [n.getRoleName() for n in walk(window)
                   if n.getRoleName() in NAMED_ROLES and showing(n) and not n.name]
        check(not unnamed, f"controls a screen reader cannot name: {unnamed}")

        rows = [year_list.getChildAtIndex(i).name for i in range(year_list.childCount)]
        first = int(rows[0])
        check(rows == [str(year) for year in range(first, first + len(rows))],
              f"the year list does not read as consecutive years: {rows}")
        check("2024" in rows, f"the year list does not offer 2024: {rows}")

        # Choose 2024 and compute.
        press(year_list.getChildAtIndex(rows.index("2024")), "Toggle")
        wait_for(lambda: text_of(year_box) == "2024", "2024 in the year box")
        calcular = wait_for(lambda: (lambda b: b if b and showing(b) else None)(
            find(window, "push button", "CALCULAR")), "CALCULAR to show")
        press(calcular)
        wait_for(lambda: text_of(day_box) == "   Día  31", "the day box to read «   Día  31»")
        check(text_of(month_box) == " de MARZO", f"the month box reads {text_of(month_box)!r}")

        # The calendar reads as a table of days, on March 2024 with the 31st selected.
        days = control(calendar, "table", "Días")
        selected = wait_for(lambda: [cell.name for cell in walk(days)
                                     if cell.getRoleName() == "table cell"
                                     and cell.getState().contains(pyatspi.STATE_SELECTED)],
                            "a selected day")
        check(selected == ["31"], f"the selected days read {selected}")
        on_view = {n.name for n in walk(calendar) if n.getRoleName() == "push button" and showing(n)}
        check({"marzo", "2024"} <= on_view, f"the calendar's month and year read {on_view}")

        # A bad year: the error box is read and closed.
        year_box.queryEditableText().setTextContents("abc")
        wait_for(lambda: text_of(year_box) == "abc", "abc in the year box")
        press(calcular)
        alert = wait_for(lambda: find(app, "alert", "pascua"), "the error box")
        message = "'abc' is not a valid integer value."
        wait_for(lambda: find(alert, "label", message), f"the error box to say {message!r}")
        press(control(alert, "push button", "OK"))
        wait_for(lambda: find(app, "alert", "pascua") is None, "the error box to close")
        check(year_list.childCount == len(rows), "the year list changed after the error")

        press(salir)
        status = process.wait(timeout=10)
        check(status == 0, f"the program ended with exit code {status}")
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()


def main():
    try:
        run(sys.argv[1])
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        print("0 passed, 1 failed")
        return 1
    print("1 passed, 0 failed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
