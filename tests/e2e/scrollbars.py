"""Prints, for each window title given, how many scroll bars show in that
window of the program 'Rechner', as the AT-SPI bus reports them; with
--horizontal, how many of them are wider than tall:
    scrollbars.py [--horizontal] TITLE...   ->   one line "TITLE<TAB>COUNT" each
Run inside the private session bus of desktop.sh."""
import sys

import pyatspi

from atspi_common import application, wait_for, window


def wider(node):
    extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return extents.width > extents.height


def main():
    titles = sys.argv[1:]
    horizontal = titles[:1] == ["--horizontal"]
    if horizontal:
        titles = titles[1:]
    app = wait_for(application, "application 'Rechner' on the bus")
    for title in titles:
        frame = wait_for(lambda: window(app, title), "window '%s'" % title)
        bars = pyatspi.findAllDescendants(
            frame, lambda n: n.getRole() == pyatspi.ROLE_SCROLL_BAR and n.getState().contains(pyatspi.STATE_SHOWING))
        if horizontal:
            bars = [b for b in bars if wider(b)]
        print("%s\t%d" % (title, len(bars)))


main()
