# SPDX-FileCopyrightText: 2026 The Pascua developers
# SPDX-License-Identifier: MIT
"""The program against what no year looks like, through the accessibility bus and a real paste.

A ten-megabyte paste into the year box: the box keeps Qt's usual 32,767 characters, the program
is idle again at once, and CALCULAR answers with the message shortened to fit its box. And a
program started with no arguments at all still calls itself «pascua» (on an English
desktop, where Qt's button says OK). Run by atspi_test.sh:
    atspi_test.sh hostile_input_test.py --program PROGRAM
"""
import subprocess
import tempfile
import time

import pyatspi

from atspi_driver import (Program, close_error_box, control, find, main_window, press, showing,
                          wait_for)

# Qt's usual bound on an edit box (QLineEdit::maxLength), which the year box keeps: a second
# copy, on purpose, since the accessibility bus does not tell a box's bound.
LONGEST_YEAR_TEXT = 32767
IDLE_SECONDS = 3


def calcular(window):
    return wait_for(lambda: (lambda b: b if b and showing(b) else None)(
        find(window, pyatspi.ROLE_PUSH_BUTTON, "CALCULAR")), "CALCULAR to show")


def test_a_ten_megabyte_paste(program):
    with Program(program) as process, tempfile.NamedTemporaryFile("w") as pasted:
        pasted.write("7" * (10 << 20))
        pasted.flush()
        app = process.app()
        window = wait_for(lambda: main_window(app), "the window")
        year_list = control(window, pyatspi.ROLE_LIST, "Años")
        year_box = control(window, pyatspi.ROLE_TEXT, "Año")
        press(year_list.getChildAtIndex(0), "Toggle")
        button = calcular(window)

        clipboard = subprocess.Popen(["xclip", "-selection", "clipboard", "-i", pasted.name])
        try:
            time.sleep(0.3)  # xclip takes the clipboard
            year_box.queryComponent().grabFocus()
            subprocess.run(["xdotool", "key", "ctrl+a", "ctrl+v"], check=True)
            wait_for(lambda: year_box.queryText().characterCount == LONGEST_YEAR_TEXT,
                     f"the year box to hold {LONGEST_YEAR_TEXT} characters")
        finally:
            clipboard.kill()

        # With the focus still in the box, and its cursor blinking, the program rests.
        before = process.cpu_seconds()
        time.sleep(IDLE_SECONDS)
        busy = process.cpu_seconds() - before
        print(f"after a 10 MB paste: {busy:.2f} s of CPU in {IDLE_SECONDS} s")
        assert busy < IDLE_SECONDS / 4, f"the program kept busy: {busy:.2f} s of CPU"

        press(button)

        message, _ = close_error_box(app)
        assert message.startswith("'777") and "\u2026" in message \
            and message.endswith("777' is not a valid integer value."), \
            f"the error box says {message[:80]!r}…{message[-80:]!r}"
        press(control(window, pyatspi.ROLE_PUSH_BUTTON, "Salir"))
        assert process.wait(timeout=10) == 0, "the program did not end cleanly"


def test_no_arguments_at_all(program):
    """On an English desktop, where Qt's own button says OK."""
    with Program(program, without_arguments=True, language="en_US.UTF-8") as process:
        app = process.app()
        assert app.name == "pascua", f"the program calls itself {app.name!r}"
        window = wait_for(lambda: main_window(app), "the window")
        press(control(window, pyatspi.ROLE_LIST, "Años").getChildAtIndex(0), "Toggle")
        control(window, pyatspi.ROLE_TEXT, "Año").queryEditableText().setTextContents("abc")
        press(calcular(window))
        message, button = close_error_box(app)
        assert message == "'abc' is not a valid integer value.", f"the error box says {message!r}"
        assert button == "OK", f"the error box's button on an English desktop is {button!r}"
        press(control(window, pyatspi.ROLE_PUSH_BUTTON, "Salir"))
        assert process.wait(timeout=10) == 0, "the program did not end cleanly"

