# SPDX-FileCopyrightText: 2026 The Pascua developers
# SPDX-License-Identifier: MIT
"""The window tests of a desktop's look, in it: the plugin of its platform theme loaded, every text
legible, every empty box found as well as a plain line edit's. Run by desktop_test.sh beside
desktop_test.py, for a look:
    desktop_test.sh LOOK BUILD_DIR APP_ID SCREENSHOT_FOLDER WINDOW_TESTS
What the window tests measured is kept beside the look's screenshot, as LOOK-readings.txt.
"""
import os
import subprocess

import pytest

pytestmark = pytest.mark.timeout(240)


def test_the_window_in_the_look_the_desktop_gave(desktop, desktop_name, environment, window_tests,
                                                 screenshots):
    run = subprocess.run([window_tests, "--gtest_filter=MainWindow.*InTheLookTheDesktopGave*"],
                         env=dict(environment, PASCUA_SCREENSHOTS=screenshots),
                         stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    with open(os.path.join(screenshots, f"{desktop_name}-readings.txt"), "w") as readings:
        readings.write(run.stdout)
    print(run.stdout)
    assert run.returncode == 0, f"the window tests failed in {desktop.name}"
