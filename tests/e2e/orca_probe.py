"""Looks up a control of the program on the AT-SPI bus.
    orca_probe.py center NAME   prints the screen point at the middle of the
                                push button NAME
    orca_probe.py press NAME    presses the push button NAME through its
                                action, as assistive technology does
    orca_probe.py focused NAME  succeeds if the control NAME has the focus"""
import sys

import pyatspi


def control(name):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Rechner":
            found = pyatspi.findDescendant(app, lambda node: node is not None and node.name == name)
            if found is not None:
                return found
    sys.exit("no control named %r on the bus" % name)


what, name = sys.argv[1], sys.argv[2]
node = control(name)
if what == "center":
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    print(box.x + box.width // 2, box.y + box.height // 2)
elif what == "press":
    node.queryAction().doAction(0)
elif what == "focused":
    sys.exit(0 if node.getState().contains(pyatspi.STATE_FOCUSED) else 1)
else:
    sys.exit("unknown query " + what)
