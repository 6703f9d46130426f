# SPDX-FileCopyrightText: 2026 The Pascua developers
# SPDX-License-Identifier: MIT
"""What ctest gives the Python tests, from the build, as options, each a fixture of its name; and
exit status 77 when every test was skipped, which ctest counts as skipped (SKIP_RETURN_CODE)."""
import pytest

# Failed assertions in the tests' own modules say what they compared, as in the tests.
pytest.register_assert_rewrite("atspi_driver", "whole_job", "desktops")

OPTIONS = {
    "--program": "the program",
    "--app-id": "the application id of its desktop entry",
    "--screenshots": "the folder the screenshots go to",
    "--wayland-display": "the Wayland compositor's socket",
    "--desktop-name": "the desktop or look to start (one of desktops.DESKTOPS)",
    "--prefix": "where the program is installed",
    "--window-tests": "the window tests, to run in a desktop's look",
    "--lupdate": "Qt Linguist's lupdate",
}


def pytest_addoption(parser):
    group = parser.getgroup("pascua", "what the tests take from the build")
    for name, meaning in OPTIONS.items():
        group.addoption(name, help=meaning)


def given(request, name):
    value = request.config.getoption(name)
    if value is None:
        raise pytest.UsageError(f"{name} ({OPTIONS[name]}) is needed")
    return value


def option_fixture(name):
    @pytest.fixture(scope="session", name=name[2:].replace("-", "_"))
    def fixture(request):
        return given(request, name)
    return fixture


program, app_id, screenshots, wayland_display, desktop_name, prefix, window_tests, lupdate = (
    option_fixture(name) for name in OPTIONS)


def pytest_sessionfinish(session, exitstatus):
    reporter = session.config.pluginmanager.get_plugin("terminalreporter")
    skipped = len(reporter.stats.get("skipped", [])) if reporter else 0
    if exitstatus == 0 and session.testscollected and skipped == session.testscollected:
        session.exitstatus = 77
