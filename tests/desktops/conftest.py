# SPDX-FileCopyrightText: 2026 The Pascua developers
# SPDX-License-Identifier: MIT
"""The desktop the tests of this folder run on: started once for them all, skipped with its reason
where the release gives no such desktop, and its own log reported when a test failed."""
import os
import tempfile

import pytest

from atspi_driver import ENVIRONMENT
from desktops import DESKTOPS, Skip, without_display


@pytest.fixture(scope="session")
def desktop(request, desktop_name, prefix, screenshots):
    reporter = request.config.pluginmanager.get_plugin("terminalreporter")
    os.makedirs(screenshots, exist_ok=True)
    try:
        with tempfile.TemporaryDirectory() as folder, \
                DESKTOPS[desktop_name](folder, prefix) as started:
            reporter.write_line(f"{started.name}: {started.package} {started.version()}")
            yield started
            if request.session.testsfailed:
                reporter.write_line(f"{started.name} said:\n{started.said()}")
    except Skip as reason:
        pytest.skip(str(reason))


@pytest.fixture(scope="session")
def environment(desktop):
    """What the program is started with there: the session's, as the desktop gives it."""
    return dict(without_display(ENVIRONMENT), **desktop.program_environment())


@pytest.fixture(scope="session")
def installed(prefix):
    return os.path.join(prefix, "bin", "pascua")
