#!/usr/bin/python3
"""Lists what a screen reader is given for every widget of Korvane's three windows.

Run by hand, not by the test suite:  scripts/atspi-listing.py [--lang en|ja] [path/to/korvane]

It needs python3-pyatspi, at-spi2-core, xdotool, xvfb and dbus (Debian packages), and runs itself
on a private D-Bus session and a virtual screen, so it never touches the user's own desktop or
accessibility bus. The program is build/korvane unless another path is given, and speaks
Japanese unless --lang en is given (whatever language the user's settings keep). The information
and version windows are modal, so they are opened from the menus with the keyboard, as a user
would.
"""

import os
import subprocess
import sys
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
REGISTRY = "/usr/libexec/at-spi2-registryd"


PRIVATE = "KORVANE_ATSPI_PRIVATE_DESKTOP"

# Per language: the information window's access key in the Tools menu and its caption, and the
# analysis window's caption.
CAPTIONS = {
    "ja": {"info_key": "i", "info": "Infomation", "analysis": "SOA解析"},
    "en": {"info_key": "f", "info": "Information", "analysis": "SOA Analysis"},
}


def run_on_private_desktop():
    """Starts this script again inside its own D-Bus session and virtual screen."""
    if os.environ.get(PRIVATE) == "1":
        return
    env = dict(os.environ, **{PRIVATE: "1"})
    command = ["dbus-run-session", "--", "xvfb-run", "-a", "-s", "-screen 0 1280x800x24",
               sys.executable, str(Path(__file__).resolve()), *sys.argv[1:]]
    sys.exit(subprocess.run(command, env=env, check=False).returncode)


def wait_for(what, probe, seconds=20.0):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = probe()
        if found:
            return found
        time.sleep(0.2)
    sys.exit(f"gave up waiting for {what}")


def key(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=True)
    time.sleep(0.5)


def find_application(pyatspi, pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:  # an application going away while we look
            continue
    return None


def window_titled(app, title, pyatspi):
    for window in app:
        if (window is not None and window.name == title and window.childCount > 0
                and window.getState().contains(pyatspi.STATE_SHOWING)):
            return window
    return None


def field_text(node):
    try:
        text = node.queryText()
        return text.getText(0, text.characterCount)
    except NotImplementedError:
        return None


def nodes(node, depth=0):
    yield depth, node
    for child in node:
        if child is not None:
            yield from nodes(child, depth + 1)


def walk(node, depth=0):
    """Yields (depth, role, name, description, text) for the node and everything under it."""
    for level, each in nodes(node, depth):
        role = each.getRoleName()
        text = field_text(each) if role in ("text", "entry", "password text") else None
        yield level, role, each.name, each.description, text


def print_window(window, heading, figures_only=False):
    print(f"== {heading}")
    for depth, role, name, description, text in walk(window):
        if role in ("popup menu", "menu", "menu item", "separator"):
            continue  # the menus are read from the menu bar, not listed here
        if figures_only and not (role == "label" and description):
            continue
        line = f"{'  ' * depth}[{role}] name={name!r} description={description!r}"
        if text is not None:
            line += f" text={text!r}"
        print(line)
    print()


def main():
    args = sys.argv[1:]
    lang = "ja"
    if args[:1] == ["--lang"]:
        lang = args[1] if len(args) > 1 else ""
        args = args[2:]
    if lang not in CAPTIONS:
        sys.exit("--lang takes en or ja")
    captions = CAPTIONS[lang]
    program = Path(args[0]) if args else ROOT / "build" / "korvane"
    if not program.is_file():
        sys.exit(f"{program}: no such program; build it first (scripts/build.sh korvane)")
    run_on_private_desktop()

    helpers = [subprocess.Popen([BUS_LAUNCHER, "--launch-immediately"], stdout=subprocess.DEVNULL)]
    time.sleep(1.0)
    helpers.append(subprocess.Popen([REGISTRY], stdout=subprocess.DEVNULL))
    time.sleep(1.0)

    try:
        import pyatspi  # connects to the accessibility bus, so only once it is running
    except ImportError:
        sys.exit("pyatspi is missing: install python3-pyatspi and run with the system python3")

    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    korvane = subprocess.Popen([str(program), "--lang", lang], env=env, cwd=program.parent)
    try:
        app = wait_for("Korvane on the accessibility bus",
                       lambda: find_application(pyatspi, korvane.pid))
        main_window = wait_for("the main window", lambda: window_titled(app, "Korvane", pyatspi))
        print_window(main_window, "Main window (Korvane)")

        window_id = subprocess.run(["xdotool", "search", "--sync", "--name", "^Korvane$"],
                                   check=True, capture_output=True, text=True).stdout.split()[0]

        def open_from_menu(menu, item, title, heading, figures_only=False):
            # No window manager gives the focus back, so the main window takes it each time.
            subprocess.run(["xdotool", "windowfocus", "--sync", window_id], check=True)
            key(menu)
            key(item)
            dialog = wait_for(title, lambda: window_titled(app, title, pyatspi))
            print_window(dialog, heading, figures_only)
            key("Escape")
            wait_for(f"{title} to close", lambda: not window_titled(app, title, pyatspi))

        info = captions["info"]
        open_from_menu("alt+t", captions["info_key"], info, f"Information window ({info})")
        open_from_menu("alt+h", "v", "Version", "Version window (Version)")

        # The figures are written afresh at every showing; the reader must hear the new ones.
        load = next(node for _, node in nodes(main_window) if node.name == "Rl-1(Ω)"
                    and node.getRoleName() == "text")
        load.queryEditableText().setTextContents("4")
        open_from_menu("alt+t", captions["info_key"], info,
                       "Information window again, Rl-1(Ω) = 4 (figures only)", figures_only=True)

        # The analysis window is modeless and stays open; it is read last.
        subprocess.run(["xdotool", "windowfocus", "--sync", window_id], check=True)
        key("alt+t")
        key("s")
        title = captions["analysis"]
        analysis = wait_for(title, lambda: window_titled(app, title, pyatspi))
        print_window(analysis, f"SOA analysis window ({title})")
    finally:
        korvane.terminate()
        korvane.wait(timeout=10)
        for helper in reversed(helpers):
            helper.terminate()
            helper.wait(timeout=10)


if __name__ == "__main__":
    main()
