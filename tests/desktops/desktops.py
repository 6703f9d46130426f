# SPDX-FileCopyrightText: 2026 The Pascua developers
# SPDX-License-Identifier: MIT
"""The desktops people use, each started headless for one test: KDE Plasma's KWin (on X11, and on
Wayland with XWayland beside it), GNOME Shell (Wayland, with XWayland) and sway. Each gives the
program its session, presses keys through its own input, takes a screenshot through its own means
and tells what it knows of the program's window.

Run inside a D-Bus session of the test's own, with a private XDG_RUNTIME_DIR (desktop_test.sh).
"""
import ctypes
import glob
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

from gi.repository import Gio, GLib

import pyatspi

from atspi_driver import showing, wait_for, walk

RUNTIME = os.environ["XDG_RUNTIME_DIR"]
SCREEN = (1366, 768)


def session_bus():
    """The test's one connection to the session bus, kept for the run: GIO ends a connection no one
    holds, and with it the names it owns and the sessions desktops keep for it."""
    global _session_bus
    if _session_bus is None:
        _session_bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    return _session_bus


_session_bus = None


def call(bus_name, path, interface, method, arguments=None, reply=None, timeout=20000):
    result = session_bus().call_sync(bus_name, path, interface, method, arguments,
                                     GLib.VariantType(reply) if reply else None,
                                     Gio.DBusCallFlags.NONE, timeout)
    return result.unpack() if result else None


def on_bus(bus_name):
    return call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                "NameHasOwner", GLib.Variant("(s)", (bus_name,)), "(b)")[0]


def own_name(bus_name):
    """Owns a name on the session bus, as the desktop's own helpers do: some desktop services
    answer only them."""
    reply = call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                 "RequestName", GLib.Variant("(su)", (bus_name, 4)), "(u)")[0]
    if reply != 1:
        raise RuntimeError(f"could not own {bus_name} on the session bus ({reply})")


def qt6_plugin(kind, name):
    """The file of a Qt 6 plugin, if installed."""
    found = glob.glob(f"/usr/lib/*/qt6/plugins/{kind}/{name}")
    return os.path.basename(found[0]) if found else None


class Skip(Exception):
    """The desktop or look is not one this release gives; the reason says why."""


class Desktop:
    """A desktop started in a folder of its own; stopped, with all it started, on leaving."""
    name = ""
    package = ""  # the Debian package of the desktop, whose version the test names
    portal = None  # the bus name of the desktop's own portal backend
    platform_theme = None  # the file of the platform theme's plugin Qt loads there, if one
    wayland = False

    def __init__(self, folder, prefix, xwayland=False, dark=False):
        self.folder = folder
        self.xwayland = xwayland
        self.dark = dark
        # The program installed under the prefix, as if in /usr: its desktop entry names it by its
        # command (pascua), and a desktop takes an entry whose command is not on the PATH for none.
        self.installed = {"XDG_DATA_DIRS": f"{prefix}/share:/usr/local/share:/usr/share",
                          "PATH": f"{prefix}/bin:{os.environ['PATH']}"}
        self.processes = []
        self.display = None
        self.log = open(os.path.join(self.folder, "desktop.log"), "w")

    def start_process(self, command, **environment):
        # Each in a process group of its own, ended whole: GNOME Shell leaves a child of its own
        # behind when only it is ended.
        # The desktop of the developer running the tests is none of the test's desktop's business.
        process = subprocess.Popen(command, env=dict(without_display(os.environ), **environment),
                                   stdout=self.log, stderr=subprocess.STDOUT,
                                   stdin=subprocess.DEVNULL, start_new_session=True)
        self.processes.append(process)
        return process

    def start_xvfb(self, size="1366x768"):
        read_end, write_end = os.pipe()
        process = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                                    f"{size}x24", "-nolisten", "tcp", "-noreset"],
                                   pass_fds=(write_end,), stdout=self.log,
                                   stderr=subprocess.STDOUT, start_new_session=True)
        self.processes.append(process)
        os.close(write_end)
        with os.fdopen(read_end) as numbers:
            number = numbers.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        return f":{number}"

    def __enter__(self):
        try:
            self.start()
            if self.portal:
                self.start_portal()
        except Skip:
            self.__exit__()
            raise
        except BaseException:
            print(f"{self.name} did not start; it said:\n{self.said()}")
            self.__exit__()
            raise
        return self

    def start(self):
        """Starts the desktop, and waits until it is ready for the program."""
        raise NotImplementedError

    def start_portal(self):
        """The desktop portal, as a session starts it for the first program that asks, with the
        desktop's own backend behind it: the portal starts the backends of what it is asked."""
        wait_for(lambda: portal_setting("org.freedesktop.appearance", "color-scheme") is not None,
                 "the desktop portal to answer", 30)
        wait_for(lambda: on_bus(self.portal), f"the portal's backend {self.portal}", 30)

    def __exit__(self, *_):
        for process in reversed(self.processes):
            group = process.pid  # each leads a group of its own (start_new_session)
            signal_group(group, signal.SIGTERM)
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
            signal_group(group, signal.SIGKILL)  # what the group left
        self.log.close()

    def version(self):
        return subprocess.run(["dpkg-query", "-W", "-f=${Version}", self.package],
                              capture_output=True, text=True).stdout or "not installed"

    def major_version(self):
        """The desktop's major version (43 of GNOME Shell 43.9), or None if not installed."""
        version = re.search(r"^(?:\d+:)?(\d+)\.", self.version())
        return int(version.group(1)) if version else None

    def said(self):
        """The desktop's own log, for a failure's report."""
        with open(self.log.name, errors="replace") as log:
            return log.read()[-4000:]

    def program_environment(self):
        """What the program is started with on this desktop, beside the caller's environment."""
        raise NotImplementedError

    def key(self, *keys):
        """Presses each key (xdotool's names) through the desktop's own input."""
        raise NotImplementedError

    def type(self, text):
        self.key(*text)

    def screenshot(self, path):
        raise NotImplementedError

    def window_facts(self, pid):
        """What the desktop knows of the program's window: its desktop entry and title."""
        raise NotImplementedError


def portal_setting(namespace, key):
    """A setting as the desktop portal gives it to programs; None while it does not answer."""
    try:
        return call("org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop",
                    "org.freedesktop.portal.Settings", "Read",
                    GLib.Variant("(ss)", (namespace, key)), "(v)", timeout=10000)[0]
    except GLib.Error as error:
        if "NotFound" in str(error) or "UnknownMethod" in str(error):
            return "not set"
        print(f"the portal: {error.message}", flush=True)
        return None


def tell_services(**session):
    """What a session tells the services D-Bus starts for it (the portal among them)."""
    subprocess.run(["dbus-update-activation-environment"]
                   + [f"{key}={value}" for key, value in session.items()], check=True)


def signal_group(group, number):
    try:
        os.killpg(group, number)
    except ProcessLookupError:
        pass


def without_display(environment):
    return {k: v for k, v in environment.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}


def xwayland_of(compositor):
    """The X display and authority file of the XWayland a compositor serves. Its lock file names
    the compositor (which starts XWayland when an X11 program first comes) or the XWayland it
    started."""
    def children():
        for entry in os.listdir("/proc"):
            try:
                with open(f"/proc/{entry}/stat") as stat:
                    parent = int(stat.read().rsplit(")", 1)[1].split()[1])
                with open(f"/proc/{entry}/cmdline", "rb") as cmdline:
                    words = cmdline.read().decode(errors="replace").split("\0")
            except (OSError, ValueError):
                continue
            if parent == compositor:
                yield int(entry), words

    def display():
        """The lowest display of those: Mutter takes a second one for its own services."""
        ours = {compositor} | {pid for pid, _ in children()}
        numbers = []
        for lock in os.listdir("/tmp"):
            if re.fullmatch(r"\.X\d+-lock", lock):
                try:
                    with open(os.path.join("/tmp", lock)) as file:
                        if int(file.read().strip()) in ours:
                            numbers.append(int(lock[2:-5]))
                except (OSError, ValueError):
                    continue
        return f":{min(numbers)}" if numbers else None

    def authority(display):
        """The first authority the server lets the program in with: XWayland's own, the
        compositor's file in the runtime folder, or none."""
        named = [words[words.index("-auth") + 1] for _, words in children()
                 if os.path.basename(words[0]) == "Xwayland" and "-auth" in words]
        files = [os.path.join(RUNTIME, name) for name in os.listdir(RUNTIME)
                 if name.startswith((".mutter-Xwaylandauth.", "xauth_"))]
        for candidate in named + files + [""]:
            try:
                answer = subprocess.run(["xprop", "-display", display, "-root",
                                         "_NET_SUPPORTING_WM_CHECK"], capture_output=True,
                                        text=True, timeout=15, env=dict(
                                            os.environ, XAUTHORITY=candidate or "/nonexistent"))
            except subprocess.TimeoutExpired:  # an XWayland that does not answer (yet)
                refusals[candidate] = "no answer in 15 s"
                continue
            if answer.returncode == 0:
                return [candidate]
            refusals[candidate] = answer.stderr.strip()
        return None

    refusals = {}  # what the last attempt with each authority met, for a failure's report
    number = wait_for(display, "the compositor's XWayland", 30)
    try:
        return number, wait_for(lambda: authority(number), "the compositor's XWayland to let us in",
                                60)[0]
    except TimeoutError as failure:
        raise TimeoutError(f"{failure} at {number}: {refusals}") from None


class XTestKeys:
    """Keys through the X server's own input (XTEST), as the desktop's input sends them."""

    def key(self, *keys):
        # A modifier is held a moment before and after its key: a nested compositor reads the
        # modifiers' state from its own events, which a burst can outrun.
        for combination in keys:
            *modifiers, key = combination.split("+")
            command = ["xdotool"]
            for modifier in modifiers:
                command += ["keydown", modifier, "sleep", "0.05"]
            command += ["key", key]
            for modifier in reversed(modifiers):
                command += ["sleep", "0.05", "keyup", modifier]
            subprocess.run(command, check=True, env=dict(os.environ, DISPLAY=self.input_display))
            time.sleep(0.06)

    def type(self, text):
        subprocess.run(["xdotool", "type", "--delay", "60", text], check=True,
                       env=dict(os.environ, DISPLAY=self.input_display))


class KWin(Desktop):
    """KWin's scripts tell what it knows of a window: loaded over D-Bus, they print to its log."""
    package = "kwin-wayland"  # Debian 13 has no kwin-common
    portal = "org.freedesktop.impl.portal.desktop.kde"
    # Plasma's, where the release builds it for Qt 6; elsewhere Qt's own KDE theme, built in.
    platform_theme = qt6_plugin("platformthemes", "KDEPlasmaPlatformTheme6.so")

    def start(self):
        # The portal as Plasma sets it up (plasma-workspace's kde-portals.conf): KDE's backend.
        config = os.path.join(os.environ["HOME"], ".config", "xdg-desktop-portal")
        os.makedirs(config, exist_ok=True)
        with open(os.path.join(config, "kde-portals.conf"), "w") as file:
            file.write("[preferred]\ndefault=kde\n")
        self.start_kwin()

    def plasma_session(self):
        """What a Plasma session tells the programs it starts: through it Qt takes Plasma's platform
        theme (plasma-integration, where the release builds it for Qt 6), Breeze and KDE's colours."""
        return {"XDG_CURRENT_DESKTOP": "KDE", "KDE_FULL_SESSION": "true",
                "KDE_SESSION_VERSION": str(self.major_version() or 6)}

    def window_facts(self, pid):
        script = os.path.join(self.folder, f"facts-{time.monotonic_ns()}.js")
        marker = f"pascua-facts-{time.monotonic_ns()}"
        with open(script, "w") as file:
            file.write(f"""
const windows = workspace.windowList ? workspace.windowList() : workspace.clientList();
for (const w of windows) {{
  if (w.pid == {pid})
    print("{marker}" + JSON.stringify({{desktopFile: w.desktopFileName, title: w.caption,
      active: w.active, resourceClass: String(w.resourceClass)}}));
}}
""")
        number = call("org.kde.KWin", "/Scripting", "org.kde.kwin.Scripting", "loadScript",
                      GLib.Variant("(ss)", (script, marker)), "(i)")[0]
        for path in (f"/Scripting/Script{number}", f"/{number}"):
            try:
                call("org.kde.KWin", path, "org.kde.kwin.Script", "run")
                break
            except GLib.Error:
                continue
        facts = wait_for(lambda: re.findall(re.escape(marker) + r"(\{.*\})", self.said()),
                         "KWin's script to tell of the window")
        return json.loads(facts[-1])

    def screenshot(self, path):
        """KWin's ScreenShot2, where KWin composites; the X display KWin draws on, where it does
        not (no OpenGL on a machine without a GPU)."""
        refused = self.screenshot_by_kwin(path)
        if refused:
            subprocess.run(["import", "-window", "root", path], check=True,
                           env=dict(os.environ, DISPLAY=self.drawn_on))
            return f"the X display KWin draws on ({refused})"
        return "KWin's ScreenShot2"

    def screenshot_by_kwin(self, path):
        """Takes the screenshot through KWin's ScreenShot2; gives why not where KWin does not."""
        try:
            call("org.kde.KWin", "/org/kde/KWin/ScreenShot2", "org.freedesktop.DBus.Properties",
                 "Get", GLib.Variant("(ss)", ("org.kde.KWin.ScreenShot2", "Version")), "(v)")
        except GLib.Error:
            return "KWin offers no ScreenShot2 without compositing"
        read_end, write_end = os.pipe()
        fds = Gio.UnixFDList.new()
        index = fds.append(write_end)
        os.close(write_end)
        try:
            result, _ = session_bus().call_with_unix_fd_list_sync(
                "org.kde.KWin", "/org/kde/KWin/ScreenShot2", "org.kde.KWin.ScreenShot2",
                "CaptureWorkspace", GLib.Variant("(a{sv}h)", ({}, index)),
                GLib.VariantType("(a{sv})"), Gio.DBusCallFlags.NONE, 20000, fds)
        except GLib.Error as error:
            os.close(read_end)
            return f"KWin's ScreenShot2 answered: {error.message}"
        finally:
            for fd in fds.steal_fds():  # the list's own copy of the pipe's end, or it never ends
                os.close(fd)
        info = result.unpack()[0]
        with os.fdopen(read_end, "rb") as pixels:
            raw = pixels.read()
        width, height, stride = info["width"], info["height"], info["stride"]
        raw = b"".join(raw[row * stride:row * stride + width * 4] for row in range(height))
        subprocess.run(["convert", "-size", f"{width}x{height}", "-depth", "8", "bgra:-", path],
                       input=raw, check=True)
        return None


KWIN_ENVIRONMENT = {"KWIN_WAYLAND_NO_PERMISSION_CHECKS": "1",
                    "KWIN_SCREENSHOT_NO_PERMISSION_CHECKS": "1",
                    "QT_LOGGING_RULES": "kwin_scripting.debug=true;js.debug=true"}


class KWinX11(XTestKeys, KWin):
    """KDE Plasma's window manager on X11 (kwin_x11), on Xvfb."""
    name = "KWin on X11"

    def start_kwin(self):
        self.display = self.input_display = self.drawn_on = self.start_xvfb()
        # KWin starts KDE's services over D-Bus, and the portal is started so: they must find the
        # display and the session as KWin does.
        tell_services(DISPLAY=self.display, XDG_SESSION_TYPE="x11", **self.plasma_session())
        self.start_process(["kwin_x11", "--replace"], DISPLAY=self.display,
                           **self.installed, **KWIN_ENVIRONMENT)
        wait_for(lambda: on_bus("org.kde.KWin") and subprocess.run(
            ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=dict(os.environ, DISPLAY=self.display),
            capture_output=True, text=True).stdout.find("window id") >= 0, "kwin_x11 to start", 30)

    def program_environment(self):
        return {"DISPLAY": self.display, "QT_QPA_PLATFORM": "xcb", **self.plasma_session()}


class KWinWayland(XTestKeys, KWin):
    """KWin as Plasma's Wayland compositor, drawing into a window of Xvfb (on a machine without a
    GPU that is where it draws whole; its --virtual output offers no screenshot there), its keys
    the X keyboard of that window. With xwayland, the program runs as an X11 client through the
    XWayland KWin starts."""

    def start_kwin(self):
        self.name = "KWin on Wayland" + (", the program on XWayland" if self.xwayland else "")
        self.drawn_on = self.input_display = self.start_xvfb("1400x800")
        # Debian's kwin_wayland carries a file capability, which a container refuses to exec; a
        # copy has none. It keeps its name: KWin finds its own platform plugin by it.
        copy = os.path.join(self.folder, "kwin_wayland")
        shutil.copy("/usr/bin/kwin_wayland", copy)
        self.socket = f"pascua-kwin-{os.getpid()}"
        # Before KWin, which starts the portal as it comes up.
        tell_services(WAYLAND_DISPLAY=self.socket, XDG_SESSION_TYPE="wayland",
                      **self.plasma_session())
        command = [copy, "--x11-display", self.drawn_on, "--width", str(SCREEN[0]), "--height",
                   str(SCREEN[1]), "--socket", self.socket, "--no-lockscreen",
                   "--no-global-shortcuts", "--no-kactivities"]
        self.start_process(command + (["--xwayland"] if self.xwayland else []),
                           **self.installed, **KWIN_ENVIRONMENT)
        wait_for(lambda: os.path.exists(os.path.join(RUNTIME, self.socket))
                 and on_bus("org.kde.KWin"), "kwin_wayland to start", 30)
        if self.xwayland:
            self.display, self.xauthority = xwayland_of(self.processes[-1].pid)
        # Keys reach KWin through the X window it draws into, once the pointer is over it.
        subprocess.run(["xdotool", "mousemove", "700", "400"], check=True,
                       env=dict(os.environ, DISPLAY=self.drawn_on))

    def program_environment(self):
        if self.xwayland:
            return {"DISPLAY": self.display, "XAUTHORITY": self.xauthority, "QT_QPA_PLATFORM": "xcb",
                    **self.plasma_session()}
        return {"WAYLAND_DISPLAY": self.socket, "QT_QPA_PLATFORM": "wayland", **self.plasma_session()}


MODIFIERS = {"alt": "Alt_L", "ctrl": "Control_L", "shift": "Shift_L"}


def keysym(name):
    """The X key symbol of a key's name, as xdotool names keys."""
    name = MODIFIERS.get(name, name)
    libx11 = ctypes.CDLL("libX11.so.6")
    libx11.XStringToKeysym.restype = ctypes.c_ulong
    value = libx11.XStringToKeysym(name.encode())
    if not value:
        raise RuntimeError(f"no key is named {name!r}")
    return value


class GnomeShell(Desktop):
    """GNOME Shell, headless, on Wayland; with xwayland, the program runs as an X11 client through
    the XWayland Mutter starts. Its keys come from a remote desktop session of Mutter's, kept open
    for the run: the headless seat has no keyboard of its own, and Qt counts a window active only
    while the seat has one."""
    package = "gnome-shell"
    portal = "org.freedesktop.impl.portal.desktop.gnome"
    platform_theme = "libqgtk3.so"  # Qt's GTK 3 theme, which libqt6gui6 recommends

    def start(self):
        self.name = "GNOME Shell on Wayland" + (", the program on XWayland" if self.xwayland else "")
        # GNOME's start-up notices (a privileged user, no screen lock) would cover the window in
        # the screenshots.
        subprocess.run(["gsettings", "set", "org.gnome.desktop.notifications", "show-banners",
                        "false"], check=True)
        # The Shell on the accessibility bus, as for a user of a screen reader: the test reads its
        # dash there.
        subprocess.run(["gsettings", "set", "org.gnome.desktop.interface", "toolkit-accessibility",
                        "true"], check=True)
        if self.dark:
            # The user's choice in GNOME's settings (Appearance, Dark), in the test's own home.
            self.name += ", the dark style preferred"
            subprocess.run(["gsettings", "set", "org.gnome.desktop.interface", "color-scheme",
                            "prefer-dark"], check=True)
        # GNOME Shell asks the system bus for logind; a private, empty one lets it go on without.
        system_bus = os.path.join(self.folder, "system_bus")
        self.start_process(["dbus-daemon", "--session", f"--address=unix:path={system_bus}",
                            "--nofork"])
        wait_for(lambda: os.path.exists(system_bus), "a private system bus")
        self.socket = f"pascua-gnome-{os.getpid()}"
        # What a GNOME session tells the services it starts (the portal draws Qt's title bar
        # buttons by GNOME's settings).
        session = {"XDG_CURRENT_DESKTOP": "GNOME", "XDG_SESSION_TYPE": "wayland",
                   "WAYLAND_DISPLAY": self.socket}
        tell_services(**session)
        command = ["gnome-shell", "--headless", "--wayland", "--virtual-monitor",
                   f"{SCREEN[0]}x{SCREEN[1]}", "--wayland-display", self.socket]
        self.start_process(command + ([] if self.xwayland else ["--no-x11"]),
                           DBUS_SYSTEM_BUS_ADDRESS=f"unix:path={system_bus}",
                           **self.installed, **without_display(session))
        wait_for(lambda: os.path.exists(os.path.join(RUNTIME, self.socket))
                 and on_bus("org.gnome.Shell") and on_bus("org.gnome.Mutter.RemoteDesktop"),
                 "GNOME Shell to start", 60)
        if self.xwayland:
            self.display, self.xauthority = xwayland_of(self.processes[-1].pid)
        # GNOME Shell ends its start in the overview, with the desktop behind it: the overview is
        # left once it has come.
        try:
            wait_for(lambda: self.overview_active(), "GNOME Shell's overview", 10)
        except TimeoutError:
            pass
        wait_for(lambda: self.leave_overview(), "GNOME Shell to leave its overview", 60)
        self.remote = wait_for(self.remote_desktop_session, "Mutter's remote desktop session", 40)
        # The session's keyboard joins the seat with its first key: a Shift, before any window.
        self.key("shift")
        # The desktop's media keys (Print Screen), whose screenshots the Shell takes, are not
        # started without a GNOME session.
        own_name("org.gnome.SettingsDaemon.MediaKeys")

    def remote_desktop_session(self):
        """A remote desktop session of Mutter's, started. Mutter at times leaves a request for one
        unanswered while it starts: one that has waited 5 s is made again."""
        try:
            session = call("org.gnome.Mutter.RemoteDesktop", "/org/gnome/Mutter/RemoteDesktop",
                           "org.gnome.Mutter.RemoteDesktop", "CreateSession", None, "(o)",
                           timeout=5000)[0]
        except GLib.Error as error:
            if "Timeout" not in str(error):
                raise
            return None
        self.remote = session
        # Mutter answers on the session's object a moment after it made it.
        wait_for(lambda: self.try_remote_call("Start"), "Mutter's remote desktop session to start")
        return session

    def try_remote_call(self, method):
        try:
            self.remote_call(method)
            return True
        except GLib.Error as error:
            if "UnknownMethod" not in str(error):
                raise
            return False

    def remote_call(self, method, arguments=None):
        return call("org.gnome.Mutter.RemoteDesktop", self.remote,
                    "org.gnome.Mutter.RemoteDesktop.Session", method, arguments)

    def overview_active(self):
        """Whether the overview shows; None while the Shell does not answer yet: GNOME 48 takes its
        name on the bus before it answers there, and GNOME 43 on a busy machine has kept a call
        unanswered for more than 20 s while it starts."""
        try:
            return call("org.gnome.Shell", "/org/gnome/Shell", "org.freedesktop.DBus.Properties",
                        "Get", GLib.Variant("(ss)", ("org.gnome.Shell", "OverviewActive")),
                        "(v)", timeout=2000)[0]
        except GLib.Error as error:
            if not any(reason in str(error) for reason in ("UnknownMethod", "UnknownObject",
                                                           "Timeout")):
                raise
            return None

    def leave_overview(self):
        if self.overview_active() is None:
            return False
        call("org.gnome.Shell", "/org/gnome/Shell", "org.freedesktop.DBus.Properties", "Set",
             GLib.Variant("(ssv)", ("org.gnome.Shell", "OverviewActive", GLib.Variant("b", False))))
        return self.overview_active() is False

    def key(self, *keys):
        for combination in keys:
            symbols = [keysym(name) for name in combination.split("+")]
            for symbol in symbols:
                self.remote_call("NotifyKeyboardKeysym", GLib.Variant("(ub)", (symbol, True)))
            for symbol in reversed(symbols):
                self.remote_call("NotifyKeyboardKeysym", GLib.Variant("(ub)", (symbol, False)))
            time.sleep(0.06)

    def program_environment(self):
        if self.xwayland:
            return {"DISPLAY": self.display, "XAUTHORITY": self.xauthority, "QT_QPA_PLATFORM": "xcb",
                    "XDG_CURRENT_DESKTOP": "GNOME"}
        return {"WAYLAND_DISPLAY": self.socket, "QT_QPA_PLATFORM": "wayland",
                "XDG_CURRENT_DESKTOP": "GNOME"}

    def screenshot(self, path):
        done, _ = call("org.gnome.Shell", "/org/gnome/Shell/Screenshot",
                       "org.gnome.Shell.Screenshot", "Screenshot",
                       GLib.Variant("(bbs)", (False, False, path)), "(bs)")
        if not done:
            raise RuntimeError("GNOME Shell took no screenshot")
        return "GNOME Shell's Screenshot"

    def window_facts(self, pid):
        """The names of the running programs in the Shell's dash, shown with its overview: a
        window the Shell matched to a desktop entry is named by the entry, any other by its title.
        (The Shell lists its windows only to its portal and to its screenshot tool.)"""
        shell = wait_for(lambda: next((app for app in pyatspi.Registry.getDesktop(0)
                                       if app is not None and app.name == "gnome-shell"), None),
                         "GNOME Shell on the accessibility bus")
        call("org.gnome.Shell", "/org/gnome/Shell", "org.freedesktop.DBus.Properties", "Set",
             GLib.Variant("(ssv)", ("org.gnome.Shell", "OverviewActive", GLib.Variant("b", True))))
        try:
            names = wait_for(lambda: [node.name for node in walk(shell)
                                      if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and showing(node)
                                      and node.name], "GNOME Shell's dash")
        finally:
            wait_for(lambda: self.leave_overview(), "GNOME Shell to leave its overview", 20)
        return {"apps": names}


class Sway(Desktop):
    """sway, headless (wlroots' headless backend, drawn without a GPU). Its keys are wtype's, its
    screenshot grim's. The program's window floats, as a sway user makes a window of fixed design
    float (sway tiles every window that can be sized)."""
    package = "sway"
    name = "sway"

    def start(self):
        told = os.path.join(self.folder, "session")
        config = os.path.join(self.folder, "config")
        with open(config, "w") as file:
            file.write(f"""output HEADLESS-1 resolution {SCREEN[0]}x{SCREEN[1]}
for_window [app_id="org.pascua.Pascua"] floating enable
xwayland disable
exec sh -c 'echo "$WAYLAND_DISPLAY $SWAYSOCK" >{told}.part && mv {told}.part {told}'
""")
        self.start_process(["sway", "-c", config], WLR_BACKENDS="headless",
                           WLR_LIBINPUT_NO_DEVICES="1", WLR_RENDERER="pixman",
                           **self.installed)
        wait_for(lambda: os.path.exists(told), "sway to start", 30)
        with open(told) as file:
            self.socket, self.swaysock = file.read().split()
        # The headless seat has no keyboard, and each wtype's lasts only while it types: one kept
        # for the run (a wtype that waits) lets programs take the keyboard as they start, and the
        # keys typed later reach them through it.
        self.start_process(["wtype", "-s", "86400000"], **self.wayland_of_sway())

    def wayland_of_sway(self):
        return {"WAYLAND_DISPLAY": self.socket, "SWAYSOCK": self.swaysock}

    def wayland(self):
        return dict(os.environ, **self.wayland_of_sway())

    def key(self, *keys):
        for combination in keys:
            *modifiers, key = combination.split("+")
            command = ["wtype"]
            for modifier in modifiers:
                command += ["-M", {"alt": "alt", "ctrl": "ctrl", "shift": "shift"}[modifier]]
            command += ["-k", key]
            for modifier in reversed(modifiers):
                command += ["-m", modifier]
            subprocess.run(command, check=True, env=self.wayland())
            time.sleep(0.06)

    def type(self, text):
        subprocess.run(["wtype", "-d", "60", text], check=True, env=self.wayland())

    def program_environment(self):
        return {"WAYLAND_DISPLAY": self.socket, "QT_QPA_PLATFORM": "wayland"}

    def screenshot(self, path):
        subprocess.run(["grim", path], check=True, env=self.wayland())
        return "grim"

    def window_facts(self, pid):
        tree = json.loads(subprocess.run(["swaymsg", "-t", "get_tree"], check=True,
                                         capture_output=True, env=self.wayland()).stdout)
        nodes, ours = [tree], []
        while nodes:
            node = nodes.pop()
            nodes += node.get("nodes", []) + node.get("floating_nodes", [])
            if node.get("pid") == pid:
                ours.append(node)
        if len(ours) != 1:
            raise RuntimeError(f"sway lists {len(ours)} windows of the program")
        return {"desktopFile": ours[0].get("app_id"), "title": ours[0].get("name"),
                "active": ours[0].get("focused")}


class Look(XTestKeys, Desktop):
    """The look Qt gives a program on one of the desktops of Debian's installer, which it chooses
    by what the session tells programs (XDG_CURRENT_DESKTOP): openbox on Xvfb, with the platform
    theme of that desktop."""
    package = "openbox"

    def __init__(self, folder, prefix, desktop, theme=None, style=None, scheme=None, needs=None):
        super().__init__(folder, prefix)
        self.desktop, self.platform_theme, self.style, self.scheme = desktop, theme, style, scheme
        self.needs = needs  # why the release has no such look, where it has not
        self.name = f"the look of {desktop}" + (f", {scheme}" if scheme else "")
        self.session = {"XDG_CURRENT_DESKTOP": desktop}

    def start(self):
        if self.needs:
            raise Skip(self.needs)
        if self.scheme:
            # A Plasma user's colours, in the test's own home.
            config = os.path.join(os.environ["HOME"], ".config")
            os.makedirs(config, exist_ok=True)
            shutil.copy(f"/usr/share/color-schemes/{self.scheme}.colors",
                        os.path.join(config, "kdeglobals"))
            plasma = "6" if qt6_plugin("platformthemes", "KDEPlasmaPlatformTheme6.so") else "5"
            self.session.update(KDE_FULL_SESSION="true", KDE_SESSION_VERSION=plasma)
        self.display = self.input_display = self.start_xvfb()
        tell_services(DISPLAY=self.display, **self.session)  # the portal a program may start
        self.start_process(["openbox"], DISPLAY=self.display)
        wait_for(lambda: "window id" in xprop(self.display, "-root", "_NET_SUPPORTING_WM_CHECK"),
                 "openbox to start", 30)

    def program_environment(self):
        look = {"PASCUA_DESKTOP_LOOK": "-".join(filter(None, (self.desktop.lower(), self.scheme)))}
        if self.platform_theme:
            look["PASCUA_DESKTOP_THEME"] = self.platform_theme
        if self.style:
            look["PASCUA_DESKTOP_STYLE"] = self.style
        return {"DISPLAY": self.display, "QT_QPA_PLATFORM": "xcb", **self.session, **look}

    def screenshot(self, path):
        subprocess.run(["import", "-window", "root", path], check=True,
                       env=dict(os.environ, DISPLAY=self.display))
        return "the X display"

    def window_facts(self, pid):
        environment = dict(os.environ, DISPLAY=self.display)
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                               capture_output=True, text=True, env=environment).stdout.split()
        if len(found) != 1:
            raise RuntimeError(f"the X display shows {len(found)} windows of the program")
        active = subprocess.run(["xdotool", "getactivewindow"], capture_output=True, text=True,
                                env=environment).stdout.strip()
        classes = re.findall(r'"([^"]*)"', xprop(self.display, "-id", found[0], "WM_CLASS"))
        title = re.search(r'= "(.*)"$', xprop(self.display, "-id", found[0], "_NET_WM_NAME"))
        return {"resourceClass": classes[-1] if classes else None,
                "title": title.group(1) if title else None, "active": active == found[0]}


def xprop(display, *arguments):
    return subprocess.run(["xprop", "-display", display, *arguments], capture_output=True,
                          text=True).stdout


def gtk3_look(desktop):
    return lambda folder, prefix: Look(folder, prefix, desktop, theme="libqgtk3.so")


def plasma_look(scheme):
    # plasma-integration where the release builds it for Qt 6; elsewhere Qt's own KDE theme,
    # which reads the same colours.
    theme = qt6_plugin("platformthemes", "KDEPlasmaPlatformTheme6.so")
    return lambda folder, prefix: Look(folder, prefix, "KDE", theme=theme, scheme=scheme,
                                       style="Breeze" if theme else None)


def lxqt_look(folder, prefix):
    theme = qt6_plugin("platformthemes", "libqtlxqt.so")
    return Look(folder, prefix, "LXQt", theme=theme,
                needs=None if theme else "lxqt-qtplugin is not built for Qt 6 here"
                                         " (Debian 12 builds it for Qt 5 alone)")


DESKTOPS = {
    "kwin-x11": KWinX11,
    "kwin-wayland": KWinWayland,
    "kwin-xwayland": lambda folder, prefix: KWinWayland(folder, prefix, xwayland=True),
    "gnome-wayland": GnomeShell,
    "gnome-xwayland": lambda folder, prefix: GnomeShell(folder, prefix, xwayland=True),
    "gnome-wayland-dark": lambda folder, prefix: GnomeShell(folder, prefix, dark=True),
    "sway": Sway,
    "gnome-look": gtk3_look("GNOME"),
    "xfce-look": gtk3_look("XFCE"),
    "plasma-light-look": plasma_look("BreezeLight"),
    "plasma-dark-look": plasma_look("BreezeDark"),
    "lxqt-look": lxqt_look,
}


def serve_keys(desktop, requests):
    """Presses, through the desktop's own input, the keys named on each line written to the FIFO
    `requests` (xdotool's names), and answers on the FIFO beside it once they are pressed."""
    while True:
        with open(requests) as lines:
            for line in lines:
                desktop.key(*line.split())
                with open(requests + ".done", "w") as done:
                    done.write("done\n")


def main():
    """Runs a command on the desktop named, with what the desktop gives the programs it starts;
    the command presses keys through the desktop's own input by the FIFO PASCUA_DESKTOP_KEYS
    names (GNOME 50's XWayland asks the user before it lets XTEST keys through).
        desktops.py DESKTOP PREFIX COMMAND...
    """
    which, prefix, *command = sys.argv[1:]
    with tempfile.TemporaryDirectory() as folder, DESKTOPS[which](folder, prefix) as desktop:
        keys = os.path.join(folder, "keys")
        os.mkfifo(keys)
        os.mkfifo(keys + ".done")
        threading.Thread(target=serve_keys, args=(desktop, keys), daemon=True).start()
        environment = dict(without_display(os.environ), **desktop.program_environment(),
                           PASCUA_DESKTOP_KEYS=keys)
        return subprocess.run(command, env=environment).returncode


if __name__ == "__main__":
    sys.exit(main())
