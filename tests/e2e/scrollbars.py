"""Prints, for each window title given, how many scroll bars show in that
window of the program 'Rechner', as the AT-SPI bus reports them:
    scrollbars.py TITLE...   ->   one line "TITLE<TAB>COUNT" each
Run inside the private session bus of desktop.sh."""
import sys

import pyatspi

from atspi_common import application, wait_for, window


def main():
    app = wait_for(application, "application 'Rechner' on the bus")
    for title in sys.argv[1:]:
        frame = wait_for(lambda: window(app, title), "window '%s'" % title)
        bars = pyatspi.findAllDescendants(
            frame, lambda n: n.getRole() == pyatspi.ROLE_SCROLL_BAR and n.getState().contains(pyatspi.STATE_SHOWING))
        print("%s\t%d" % (title, len(bars)))


main()
