#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Enter held on Fix with a screen reader's client listening on a real AT-SPI bus runs Fix once.

With an assistive technology listening, Qt's AT-SPI bridge hands key events to the bus and posts
them back to the program without their time and without the auto-repeat flag, so a held key's
repeats look like new presses. This drives the real program as such a user would: an X server
with auto-repeat, a window manager, the accessibility bus and a client listening for focus and
key events; Enter is held on Fix for a few seconds, then let go, then pressed once more.

Usage: held_enter_atspi.py PATH_TO_PARVANE
Exits 0 on success, 1 on failure, 77 (skipped) where a tool it needs is missing.
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77
HOLD_SECONDS = 10.0  # The input: repeats let through dismissed the report 0.6 to 4 s in.
STEP_TIMEOUT = 20.0  # What any one step may take before the test gives up.
SYSTEM_PYTHON = "/usr/bin/python3"  # Where Debian's python3-pyatspi is importable.
BUS_LAUNCHERS = (
    "/usr/libexec/at-spi-bus-launcher",
    "/usr/lib/at-spi2-core/at-spi-bus-launcher",
    "/usr/lib/x86_64-linux-gnu/at-spi2-core/at-spi-bus-launcher",
)
WINDOW_MANAGERS = ("openbox", "xfwm4", "metacity", "fluxbox", "icewm")
SETTINGS = (
    "XR GT TURBO_race.set",
    "RB4 GT_sprint.set",
    "FZ50_hotlap.set",
    "XF GTI_blue.col",
    "UF 1000_club.col",
    # No car has this name: the run has a problem, so its report has details to tab to.
    "MYSTERY CAR_race.set",
)


def skip(reason):
    print(f"SKIP: {reason}", flush=True)
    sys.exit(SKIP)


def fail(reason):
    print(f"FAIL: {reason}", flush=True)
    sys.exit(1)


def has_pyatspi(python):
    return (
        subprocess.run(
            [python, "-c", "import pyatspi"],
            stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
            check=False,
        ).returncode
        == 0
    )


def outside_session(parvane):
    """Checks the tools, then runs the test again inside a D-Bus session of its own."""
    if not sys.platform.startswith("linux"):
        skip("AT-SPI is Linux's accessibility bus")
    if not os.access(parvane, os.X_OK):
        fail(f"no program at {parvane}")
    for tool, package in (
        ("Xvfb", "xvfb"),
        ("xdotool", "xdotool"),
        ("xset", "x11-xserver-utils"),
        ("xprop", "x11-utils"),
        ("dbus-run-session", "dbus"),
    ):
        if shutil.which(tool) is None:
            skip(f"{tool} is missing (Debian package {package})")
    if not any(os.access(path, os.X_OK) for path in BUS_LAUNCHERS):
        skip("at-spi-bus-launcher is missing (Debian package at-spi2-core)")
    if not any(shutil.which(wm) for wm in WINDOW_MANAGERS):
        skip("no window manager (Debian package openbox)")
    # The python3 first on PATH may not be the distribution's, which has the bindings.
    python = next(
        (p for p in (sys.executable, SYSTEM_PYTHON) if os.access(p, os.X_OK) and has_pyatspi(p)),
        None,
    )
    if python is None:
        skip("pyatspi cannot be imported (Debian package python3-pyatspi)")
    command = ["dbus-run-session", "--", python, os.path.abspath(__file__), "--in-session", parvane]
    sys.exit(subprocess.run(command, check=False).returncode)


class Helpers:
    """The programs the test starts, each in a process group of its own, ended in reverse."""

    def __init__(self):
        self.processes = []

    def start(self, command, **kwargs):
        process = subprocess.Popen(command, start_new_session=True, **kwargs)
        self.processes.append(process)
        return process

    def end_all(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                os.killpg(process.pid, signal.SIGTERM)
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    os.killpg(process.pid, signal.SIGKILL)
                    process.wait()


def display_in_use(number):
    # An X server of another mount namespace shows only by its abstract socket, which clients
    # try first: Xvfb's own choice (-displayfd alone) would share its number.
    with open("/proc/net/unix", encoding="utf-8") as sockets:
        listening = sockets.read()
    return (
        os.path.exists(f"/tmp/.X{number}-lock")
        or os.path.exists(f"/tmp/.X11-unix/X{number}")
        or f"@/tmp/.X11-unix/X{number}\n" in listening
    )


def start_x_server(helpers):
    for number in (n for n in range(20, 120) if not display_in_use(n)):
        read_end, write_end = os.pipe()
        server = helpers.start(
            ["Xvfb", f":{number}", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
             "-nolisten", "tcp"],
            pass_fds=(write_end,),
            stderr=subprocess.DEVNULL,
        )
        os.close(write_end)
        # Written once the server takes clients; nothing if it could not start.
        with os.fdopen(read_end) as ready:
            if ready.readline().strip() == str(number):
                return f":{number}"
        server.wait()
    fail("Xvfb did not start")


def make_simulator(root):
    os.makedirs(os.path.join(root, "data", "settings"))
    os.makedirs(os.path.join(root, "data", "setups"))
    os.makedirs(os.path.join(root, "data", "colours"))
    for name in SETTINGS:
        with open(os.path.join(root, "data", "settings", name), "w", encoding="utf-8") as file:
            file.write(f"{name}\n")


def in_session(parvane):
    helpers = Helpers()
    try:
        with tempfile.TemporaryDirectory(prefix="parvane-atspi-") as scratch:
            run_test(parvane, scratch, helpers)
    finally:
        helpers.end_all()
    print("PASS: one run, its report stayed up through the hold and closed on a new Enter")


def run_test(parvane, scratch, helpers):
    os.environ["DISPLAY"] = start_x_server(helpers)
    os.environ["HOME"] = scratch
    for name in ("XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"):
        os.environ[name] = os.path.join(scratch, name.lower())
        os.makedirs(os.environ[name], mode=0o700)

    subprocess.run(["xset", "r", "on"], check=True)
    keyboard = subprocess.run(["xset", "q"], check=True, capture_output=True, text=True).stdout
    if "auto repeat:  on" not in keyboard:
        fail("the X server does not repeat held keys, so holding a key would test nothing")

    start_window_manager(helpers)
    launcher = next(path for path in BUS_LAUNCHERS if os.access(path, os.X_OK))
    helpers.start([launcher, "--launch-immediately"], stdout=subprocess.DEVNULL)
    wait_for_accessibility_bus()

    # Imported once the bus is up: the bindings connect to it as they load.
    import pyatspi  # pylint: disable=import-outside-toplevel
    from gi.repository import GLib  # pylint: disable=import-outside-toplevel

    client = ListeningClient(pyatspi, GLib)
    root = os.path.join(scratch, "Sim")
    make_simulator(root)
    environment = dict(
        os.environ,
        QT_QPA_PLATFORM="xcb",
        QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
        LANGUAGE="en",
        LANG="C.UTF-8",
    )
    environment.pop("LC_ALL", None)
    environment.pop("LC_MESSAGES", None)
    program = helpers.start([parvane], env=environment)
    client.program = program
    client.drive(root)


def start_window_manager(helpers):
    """Until the window manager has taken the screen: a window shown before would get no focus."""
    wm = next(wm for wm in WINDOW_MANAGERS if shutil.which(wm))
    manager = None
    deadline = time.monotonic() + STEP_TIMEOUT
    while True:
        # It sometimes finds the new server not yet taking clients, and ends: started again.
        if manager is None or manager.poll() is not None:
            manager = helpers.start([wm], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        root = subprocess.run(
            ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
            capture_output=True,
            text=True,
            check=False,
        ).stdout
        if "window id" in root:
            return
        if time.monotonic() > deadline:
            fail("the window manager did not start")
        time.sleep(0.05)


def wait_for_accessibility_bus():
    from gi.repository import Gio, GLib  # pylint: disable=import-outside-toplevel

    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    deadline = time.monotonic() + STEP_TIMEOUT
    while True:
        try:
            session.call_sync(
                "org.a11y.Bus",
                "/org/a11y/bus",
                "org.a11y.Bus",
                "GetAddress",
                None,
                None,
                Gio.DBusCallFlags.NO_AUTO_START,
                1000,
                None,
            )
            return
        except GLib.Error:
            if time.monotonic() > deadline:
                fail("the accessibility bus did not come up")
            time.sleep(0.05)


class ListeningClient:
    """A screen reader's part: listens for focus, window and key events, and reads the window."""

    def __init__(self, pyatspi, glib):
        self.atspi = pyatspi
        self.glib = glib
        self.context = glib.MainContext.default()
        self.program = None
        self.alerts_shown = []  # Object paths of the alerts that came up, in order.
        self.return_events = []  # (pressed, time) of each Enter the program handed to the bus.
        self.held_since = 0.0
        for kind in (
            "focus:",
            "window:activate",
            "window:deactivate",
            "object:state-changed:focused",
            "object:state-changed:showing",
        ):
            pyatspi.Registry.registerEventListener(self.on_event, kind)
        pyatspi.Registry.registerKeystrokeListener(
            self.on_key,
            mask=pyatspi.allModifiers(),
            kind=(pyatspi.KEY_PRESSED_EVENT, pyatspi.KEY_RELEASED_EVENT),
            synchronous=False,
            preemptive=False,
        )

    # Events -----------------------------------------------------------------------------------

    def on_event(self, event):
        if not event.type.startswith("object:state-changed:showing") or event.detail1 != 1:
            return
        try:
            if event.source.getRole() != self.atspi.ROLE_ALERT:
                return
            path = event.source.path
        except Exception:  # pylint: disable=broad-except
            return  # Gone again before it could be read.
        if path not in self.alerts_shown:
            self.alerts_shown.append(path)
            print(f"  report box {len(self.alerts_shown)} shown: {path}", flush=True)

    def on_key(self, event):
        if event.event_string == "Return":
            self.return_events.append((event.type == self.atspi.KEY_PRESSED_EVENT, time.monotonic()))
        return False  # Never takes a key away from the program.

    # Waiting ----------------------------------------------------------------------------------

    def pump(self, seconds=0.0):
        end = time.monotonic() + seconds
        while True:
            while self.context.pending():
                self.context.iteration(False)
            if self.program.poll() is not None:
                fail(f"parvane ended with status {self.program.returncode}")
            if time.monotonic() >= end:
                return
            # Woken at once by the bus: the program waits for the client's answer to each key.
            woken = []
            wake = self.glib.timeout_add(10, lambda: woken.append(True) and False)
            self.context.iteration(True)
            if not woken:
                self.glib.source_remove(wake)

    def wait_until(self, what, condition, timeout=STEP_TIMEOUT):
        deadline = time.monotonic() + timeout
        while True:
            self.pump()
            value = condition()
            if value:
                return value
            if time.monotonic() > deadline:
                fail(f"timed out waiting for {what}")
            time.sleep(0.02)

    def xdotool(self, *arguments):
        # Run while the client answers the bus, as the program's key events pass through it.
        tool = subprocess.Popen(["xdotool", *arguments])
        while tool.poll() is None:
            self.pump(0.01)
        if tool.returncode != 0:
            fail(f"xdotool {' '.join(arguments)} failed")

    # Reading the window -----------------------------------------------------------------------

    def application(self):
        desktop = self.atspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            try:
                app = desktop.getChildAtIndex(index)
                if app is not None and app.get_process_id() == self.program.pid:
                    return app
            except Exception:  # pylint: disable=broad-except
                continue
        return None

    def windows(self, role):
        app = self.application()
        found = []
        if app is None:
            return found
        for index in range(app.childCount):
            try:
                child = app.getChildAtIndex(index)
                if child is not None and child.getRole() == role:
                    found.append(child)
            except Exception:  # pylint: disable=broad-except
                continue
        return found

    def showing(self, accessible):
        try:
            return accessible.getState().contains(self.atspi.STATE_SHOWING)
        except Exception:  # pylint: disable=broad-except
            return False

    def shown_alerts(self):
        return [alert for alert in self.windows(self.atspi.ROLE_ALERT) if self.showing(alert)]

    def main_window_part(self, role, name):
        for frame in self.windows(self.atspi.ROLE_FRAME):
            found = self.atspi.findDescendant(
                frame, lambda a: a.getRole() == role and a.name == name
            )
            if found is not None:
                return found
        return None

    def has_state(self, accessible, state):
        try:
            return accessible.getState().contains(state)
        except Exception:  # pylint: disable=broad-except
            return False

    # The test ---------------------------------------------------------------------------------

    def drive(self, root):
        atspi = self.atspi
        field = self.wait_until(
            "the root folder field to have the focus",
            lambda: self.focused(self.main_window_part(atspi.ROLE_TEXT, "Dromik root folder")),
        )
        fix = self.main_window_part(atspi.ROLE_PUSH_BUTTON, "Fix")
        if fix is None:
            fail("no Fix button in the window")
        self.xdotool("type", "--delay", "10", root)
        self.wait_until(
            "the field to hold the root and Fix to be available",
            lambda: field.queryText().getText(0, -1) == root
            and self.has_state(fix, atspi.STATE_ENABLED),
        )
        self.xdotool("key", "Tab")
        self.wait_until("Fix to have the focus", lambda: self.focused(fix))

        self.return_events.clear()
        self.held_since = time.monotonic()
        self.xdotool("keydown", "Return")
        report = self.wait_until("the report box", self.first_report)
        ok = self.report_button(report, "OK")
        print(f"  report box up {self.seconds_since_first_press():.2f} s into the hold", flush=True)
        # The report must stay up for as long as the key is held: polled all through the hold.
        until = self.held_since + HOLD_SECONDS
        while time.monotonic() < until:
            self.pump(0.05)
            if not self.showing(report):
                fail(
                    f"the held Enter dismissed the report {self.seconds_since_first_press():.2f} s "
                    "into the hold"
                )
        print(
            f"  the program handed the bus {len(self.return_events)} Enter events during the hold",
            flush=True,
        )
        self.xdotool("keyup", "Return")
        # Each check below waits for what a key did, so that everything typed before it has been
        # handled: the bridge hands keys back in the order they came.
        self.xdotool("key", "Tab")
        self.wait_until(
            "Tab to move the focus on from OK, or to land in the main window",
            lambda: not self.showing(report) or self.focused_in(report) not in (None, ok.path),
        )
        if not self.showing(report):
            fail("letting Enter go dismissed the report")
        self.xdotool("key", "shift+Tab")
        self.wait_until("the focus back on OK", lambda: self.focused(ok))

        self.xdotool("key", "Return")
        self.wait_until(
            "a new Enter to close the report and give the focus back to Fix",
            lambda: not self.shown_alerts() and self.focused(fix),
        )
        # Had that Enter's release started a run, its report would take this Tab.
        self.xdotool("key", "Tab")
        self.wait_until(
            "Tab to move the focus from Fix to the check box",
            lambda: self.focused(
                self.main_window_part(atspi.ROLE_CHECK_BOX, "Auto-delete original files")
            ),
        )
        if len(self.alerts_shown) != 1:
            fail(f"{len(self.alerts_shown)} report boxes came up, so Fix ran more than once")

    def report_button(self, report, name):
        button = self.atspi.findDescendant(
            report, lambda a: a.getRole() == self.atspi.ROLE_PUSH_BUTTON and a.name == name
        )
        if button is None:
            fail(f"no {name} button in the report")
        return button

    def focused_in(self, window):
        """The object path of what has the focus in the window, if anything there has it."""
        try:
            found = self.atspi.findDescendant(
                window, lambda a: a.getState().contains(self.atspi.STATE_FOCUSED)
            )
            return None if found is None else found.path
        except Exception:  # pylint: disable=broad-except
            return None

    def first_report(self):
        alerts = self.shown_alerts()
        return alerts[0] if alerts else None

    def focused(self, accessible):
        return accessible if accessible is not None and self.has_state(
            accessible, self.atspi.STATE_FOCUSED
        ) else None

    def seconds_since_first_press(self):
        return time.monotonic() - self.held_since


def main():
    arguments = sys.argv[1:]
    if arguments[:1] == ["--in-session"]:
        in_session(arguments[1])
    elif len(arguments) == 1:
        outside_session(arguments[0])
    else:
        print(__doc__, file=sys.stderr)
        sys.exit(2)


if __name__ == "__main__":
    main()
