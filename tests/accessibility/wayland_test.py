# SPDX-FileCopyrightText: 2026 The Pascua developers
# SPDX-License-Identifier: MIT
"""The program on a Wayland compositor, through Qt's Wayland plugin and the accessibility bus.

The whole job of the screen-reader test, with the program on Wayland alone (no DISPLAY); a
screenshot of the result; and the application id the program gives the compositor, which must be
its desktop entry's. Run by wayland_test.sh inside a D-Bus session, with the compositor's socket:
    wayland_test.py --program PROGRAM --wayland-display SOCKET --app-id APP_ID --screenshots FOLDER
"""
import os
import re
import subprocess
import sys
import tempfile

from atspi_driver import ENVIRONMENT
from whole_job import the_whole_job


def test_the_whole_job_on_wayland(program, wayland_display, app_id, screenshots):
    environment = {key: value for key, value in ENVIRONMENT.items() if key != "DISPLAY"}
    environment.update(WAYLAND_DISPLAY=wayland_display, QT_QPA_PLATFORM="wayland",
                       WAYLAND_DEBUG="client")  # the protocol, to read the application id
    screenshot = os.path.join(screenshots, "wayland.png")
    with tempfile.TemporaryFile("w+") as protocol:
        try:
            the_whole_job(program, environment=environment, stderr=protocol,
                          with_result=lambda: subprocess.run(
                              ["import", "-window", "root", screenshot], check=True))
        except BaseException:
            protocol.seek(0)  # what the program said, beside the protocol
            said = [line for line in protocol if not line.startswith("[")]
            sys.stderr.writelines(said[-60:])
            raise
        protocol.seek(0)
        ids = set(re.findall(r'set_app_id\("([^"]*)"\)', protocol.read()))
    assert ids == {app_id}, f"the program gave the compositor the application ids {ids}"
