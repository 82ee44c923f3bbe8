"""Prints, for each window title given, how many scroll bars show in that
window of the program 'Rechner', as the AT-SPI bus reports them:
    scrollbars.py TITLE...   ->   one line "TITLE<TAB>COUNT" each
Run inside the private session bus of desktop.sh."""
import sys
import time

import pyatspi


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Rechner":
            return app
    return None


def window(app, title):
    for child in app:
        if child is not None and child.name == title and child.getState().contains(pyatspi.STATE_SHOWING):
            return child
    return None


def wait_for(find, what, seconds=10):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found is not None:
            return found
        time.sleep(0.1)
    print("FAIL: no " + what, file=sys.stderr)
    sys.exit(1)


def main():
    app = wait_for(application, "application 'Rechner' on the bus")
    for title in sys.argv[1:]:
        frame = wait_for(lambda: window(app, title), "window '%s'" % title)
        bars = pyatspi.findAllDescendants(
            frame, lambda n: n.getRole() == pyatspi.ROLE_SCROLL_BAR and n.getState().contains(pyatspi.STATE_SHOWING))
        print("%s\t%d" % (title, len(bars)))


main()
