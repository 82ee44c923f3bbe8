"""What the checks that read the program over the AT-SPI bus share: finding
the program there, waiting for something to show, failing with a message."""
import sys
import time

import pyatspi


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def wait_for(find, what, seconds=10):
    """Calls find until it gives something other than None; fails after
    seconds with "no <what>"."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found is not None:
            return found
        time.sleep(0.1)
    fail("no " + what)


def application():
    """The program 'Rechner' on the bus, or None while it is not there."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Rechner":
            return app
    return None


def window(app, title):
    """The showing window of app called title, or None."""
    for child in app:
        if child is not None and child.name == title and child.getState().contains(pyatspi.STATE_SHOWING):
            return child
    return None


def find(root, name, role):
    return pyatspi.findDescendant(root, lambda n: n.name == name and n.getRole() == role)
