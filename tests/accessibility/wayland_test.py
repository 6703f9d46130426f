#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Pascua developers
# SPDX-License-Identifier: MIT
"""The program on a Wayland compositor, through Qt's Wayland plugin and the accessibility bus.

The whole job of the screen-reader test, with the program on Wayland alone (no DISPLAY); a
screenshot of the result; and the application id the program gives the compositor, which must be
its desktop entry's. Run by wayland_test.sh inside a D-Bus session, with the compositor's socket:
    wayland_test.py PROGRAM WAYLAND_DISPLAY APP_ID SCREENSHOT
"""
import os
import re
import subprocess
import sys
import tempfile

from atspi_driver import ENVIRONMENT, Failure, check
from screen_reader_test import the_whole_job


def main():
    program, wayland_display, app_id, screenshot = sys.argv[1:5]
    environment = {key: value for key, value in ENVIRONMENT.items() if key != "DISPLAY"}
    environment.update(WAYLAND_DISPLAY=wayland_display, QT_QPA_PLATFORM="wayland",
                       WAYLAND_DEBUG="client")  # the protocol, to read the application id
    with tempfile.TemporaryFile("w+") as protocol:
        try:
            the_whole_job(program, environment=environment, stderr=protocol,
                          with_result=lambda: subprocess.run(
                              ["import", "-window", "root", screenshot], check=True))
            protocol.seek(0)
            ids = set(re.findall(r'set_app_id\("([^"]*)"\)', protocol.read()))
            check(ids == {app_id}, f"the program gave the compositor the application ids {ids}")
        except Failure as failure:
            protocol.seek(0)  # what the program said, beside the protocol
            said = [line for line in protocol if not line.startswith("[")]
            sys.stderr.writelines(said[-60:])
            print(f"FAIL: {failure}", file=sys.stderr)
            return 1
    print(f"screenshot: {screenshot}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
