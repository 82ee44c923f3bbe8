"""Reads the calculator over the accessibility bus, for debian/tests/calculate.
   read-window.py result TEXT: the result field comes to read TEXT.
   read-window.py message TEXT: a message box saying TEXT is up; its button
   is pressed."""
import sys
import time

import pyatspi

from atspi_common import application, fail, find, wait_for, window

what, expected = sys.argv[1], sys.argv[2]
app = wait_for(application, "Rechner on the bus")

if what == "result":
    frame = wait_for(lambda: window(app, "Quendris Talvento V4"), "calculator window")
    field = find(frame, "Anspruch in Euro", pyatspi.ROLE_TEXT)
    if field is None:
        fail("no result field")
    text = ""
    deadline = time.monotonic() + 5
    while time.monotonic() < deadline:
        text = field.queryText().getText(0, -1)
        if text == expected:
            break
        time.sleep(0.1)
    if text != expected:
        fail("after one click on 'berechnen' the result field reads %r, expected %r" % (text, expected))
    print("the result field reads %r" % text)
elif what == "message":
    box = wait_for(lambda: window(app, "Rechner"), "message box")
    label = wait_for(lambda: pyatspi.findDescendant(box, lambda n: n.getRole() == pyatspi.ROLE_LABEL and n.name),
                     "text in the message box")
    if label.name != expected:
        fail("the message box says %r, expected %r" % (label.name, expected))
    print("the message box says %r" % label.name)
    button = find(box, "OK", pyatspi.ROLE_PUSH_BUTTON)
    if button is None:
        fail("no OK button in the message box")
    button.queryAction().doAction(0)
else:
    fail("unknown check " + what)
