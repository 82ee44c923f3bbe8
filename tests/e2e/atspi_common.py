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


def application(pid=None):
    """The program 'Rechner' on the bus, of process pid where given (one
    started before may still be there), or None while it is not there."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Rechner" and (pid is None or app.get_process_id() == pid):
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


def expect_result(frame, expected, seconds=5):
    """Waits until the calculator's result field reads expected, after one
    click on 'berechnen'; fails with what it reads otherwise."""
    field = find(frame, "Anspruch in Euro", pyatspi.ROLE_TEXT)
    if field is None:
        fail("no result field")
    text = ""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        text = field.queryText().getText(0, -1)
        if text == expected:
            return text
        time.sleep(0.1)
    fail("after one click on 'berechnen' the result field reads %r, expected %r" % (text, expected))
