# SPDX-FileCopyrightText: 2026 The Pascua developers
# SPDX-License-Identifier: MIT
"""Drives the program through the Linux accessibility bus (AT-SPI), as a screen reader does.

Shared by the tests in this folder; each runs inside a D-Bus session on an X display (see
atspi_test.sh).
"""
import ctypes
import os
import subprocess
import time

import pyatspi
from gi.repository import GLib

# Roles are compared by pyatspi's constants: their display names change between releases of
# at-spi2-core (2.46 says "push button", 2.56 "button").
NAMED_ROLES = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_PUSH_BUTTON_MENU, pyatspi.ROLE_TEXT,
               pyatspi.ROLE_LIST, pyatspi.ROLE_TABLE, pyatspi.ROLE_SPIN_BUTTON,
               pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_CHECK_BOX}
ENVIRONMENT = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")


def wait_for(find, what, timeout=10.0):
    """What find() gives once it gives something: the bus tells a change after the program made
    it. `what` names what is awaited, or gives its name once the wait is over (a callable)."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = find()
        if found:
            return found
        time.sleep(0.05)
    raise TimeoutError(f"timed out waiting for {what() if callable(what) else what}")


def walk(node):
    """The node and every node under it. One that leaves the bus as it is walked (a box closing)
    is passed over, with what was under it, as a screen reader passes over it."""
    yield node
    try:
        children = [node.getChildAtIndex(i) for i in range(node.childCount)]
    except GLib.Error:
        return
    for child in children:
        if child is not None:
            yield from walk(child)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def find(root, role, name):
    for node in walk(root):
        try:
            if node.getRole() == role and node.name == name:
                return node
        except GLib.Error:  # gone from the bus
            continue
    return None


def control(root, role, name):
    node = find(root, role, name)
    if node is None:
        raise LookupError(f"no {role.value_nick} named {name!r}")
    return node


def text_of(node):
    return node.queryText().getText(0, -1)


def press(node, action="Press"):
    actions = node.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    if action not in names:
        raise LookupError(f"{node.getRoleName()} {node.name!r} has no {action} action, only {names}")
    actions.doAction(names.index(action))


def applications(desktop, pid):
    """What the process put on the bus: Qt's application, and where Qt loaded GTK (its platform
    theme under GNOME and Xfce), GTK's own, which holds no window."""
    return [app for app in desktop if app is not None and app.get_process_id() == pid]


def application(desktop, pid):
    """The process's application that holds its window."""
    return next((app for app in applications(desktop, pid) if main_window(app)), None)


def main_window(app):
    """The program's one window: its first top-level, named by its title."""
    for i in range(app.childCount):
        child = app.getChildAtIndex(i)
        if child is not None and child.getRole() in (pyatspi.ROLE_FILLER, pyatspi.ROLE_FRAME) and child.name:
            return child
    return None


class Program:
    """The program started for a test, ended with it if it is still running."""

    def __init__(self, path, without_arguments=False, language="es_ES.UTF-8", stderr=None,
                 environment=None):
        self.desktop = pyatspi.Registry.getDesktop(0)  # starts the registry before the program
        environment = dict(environment or ENVIRONMENT, LANG=language)
        if without_arguments:
            self.pid = spawn_without_arguments(path, environment)
        else:
            self.pid = subprocess.Popen([path], env=environment, stderr=stderr).pid
        self.status = None

    def __enter__(self):
        return self

    def __exit__(self, *_):
        if self.status is None:
            os.kill(self.pid, 9)
            self.wait(timeout=10)

    def app(self):
        return wait_for(lambda: application(self.desktop, self.pid),
                        "the program's window on the accessibility bus")

    def wait(self, timeout):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            pid, status = os.waitpid(self.pid, os.WNOHANG)
            if pid == self.pid:
                self.status = os.waitstatus_to_exitcode(status)
                return self.status
            time.sleep(0.05)
        raise TimeoutError(f"the program did not end in {timeout} s")

    def cpu_seconds(self):
        with open(f"/proc/{self.pid}/stat") as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def spawn_without_arguments(path, environment):
    """Starts a program with an empty argument list, not even its own name, as execve allows."""
    libc = ctypes.CDLL(None, use_errno=True)
    argv = (ctypes.c_char_p * 1)(None)
    envp = (ctypes.c_char_p * (len(environment) + 1))(
        *[f"{key}={value}".encode() for key, value in environment.items()], None)
    pid = os.fork()
    if pid == 0:
        libc.execve(path.encode(), argv, envp)
        os._exit(127)
    return pid


def close_error_box(app):
    """Reads the error box captioned «Pascua», the one alert the process shows, presses its one
    button; gives the text and the button's name."""
    alert = wait_for(lambda: find(app, pyatspi.ROLE_ALERT, "Pascua"), "an error box captioned «Pascua»")
    alerts = [node for other in applications(pyatspi.Registry.getDesktop(0), app.get_process_id())
              for node in walk(other) if node.getRole() == pyatspi.ROLE_ALERT and showing(node)]
    assert len(alerts) == 1, f"the program shows {len(alerts)} alerts: {[a.name for a in alerts]}"
    label = wait_for(lambda: next((n for n in alert if n.getRole() == pyatspi.ROLE_LABEL), None),
                     "the error box's text")
    message = label.name
    button = wait_for(lambda: next((n for n in walk(alert) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON),
                                   None), "the error box's button")
    name = button.name
    press(button)
    wait_for(lambda: find(app, pyatspi.ROLE_ALERT, "Pascua") is None, "the error box to close")
    return message, name

