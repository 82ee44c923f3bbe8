"""Reads the calculator over the accessibility bus, for debian/tests/calculate.
   read-window.py result TEXT PID: the result field comes to read TEXT.
   read-window.py message TEXT PID: a message box saying TEXT is up; its
   button is pressed.
PID is the program's process: a program started before it may still be on
the bus under the same name. Testbeds can be slow, so each wait is long."""
import sys

import pyatspi

from atspi_common import application, expect_result, fail, find, wait_for, window

what, expected, pid = sys.argv[1], sys.argv[2], int(sys.argv[3])
WAIT = 30

app = wait_for(lambda: application(pid), "Rechner (process %d) on the bus" % pid, WAIT)

if what == "result":
    frame = wait_for(lambda: window(app, "Quendris Talvento V4"), "calculator window", WAIT)
    print("the result field reads %r" % expect_result(frame, expected, WAIT))
elif what == "message":
    box = wait_for(lambda: window(app, "Rechner"), "message box", WAIT)
    label = wait_for(lambda: pyatspi.findDescendant(box, lambda n: n.getRole() == pyatspi.ROLE_LABEL and n.name),
                     "text in the message box", WAIT)
    if label.name != expected:
        fail("the message box says %r, expected %r" % (label.name, expected))
    print("the message box says %r" % label.name)
    button = find(box, "OK", pyatspi.ROLE_PUSH_BUTTON)
    if button is None:
        fail("no OK button in the message box")
    button.queryAction().doAction(0)
else:
    fail("unknown check " + what)
