# SPDX-FileCopyrightText: 2026 The Pascua developers
# SPDX-License-Identifier: MIT
"""The window tests of a desktop's look, in it: the plugin of its platform theme loaded, every text
legible, every empty box found as well as a plain line edit's. Run by desktop_test.sh beside
desktop_test.py, for a look:
    desktop_test.sh LOOK BUILD_DIR APP_ID SCREENSHOT_FOLDER WINDOW_TESTS
"""
import subprocess

import pytest

pytestmark = pytest.mark.timeout(240)


def test_the_window_in_the_look_the_desktop_gave(desktop, environment, window_tests, screenshots):
    status = subprocess.run([window_tests, "--gtest_filter=MainWindow.*InTheLookTheDesktopGave*"],
                            env=dict(environment, PASCUA_SCREENSHOTS=screenshots)).returncode
    assert status == 0, f"the window tests failed in {desktop.name}"
