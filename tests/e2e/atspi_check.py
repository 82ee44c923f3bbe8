"""Reads the calculator through the AT-SPI bus, as a screen reader does, and
presses "berechnen" there. Run by atspi.sh inside a private session bus."""
import os
import time

import pyatspi
from gi.repository import GLib

from atspi_common import application, fail, find, wait_for, window


def main():
    app = wait_for(application, "application 'Rechner' on the bus")
    frame = wait_for(lambda: window(app, "Quendris Talvento V4"), "calculator window")

    controls = [
        ("Pflegestufe 1", pyatspi.ROLE_RADIO_BUTTON),
        ("Pflegestufe 2", pyatspi.ROLE_RADIO_BUTTON),
        ("Pflegestufe 3", pyatspi.ROLE_RADIO_BUTTON),
        ("Rechnungsbetrag in Euro", pyatspi.ROLE_TEXT),
        ("Anspruch in Euro", pyatspi.ROLE_TEXT),
        ("berechnen", pyatspi.ROLE_PUSH_BUTTON),
        ("Informationen zu den Pflegestufen", pyatspi.ROLE_PUSH_BUTTON),
    ]
    found = {}
    for name, role in controls:
        node = find(frame, name, role)
        if node is None:
            fail("no %s named %r" % (pyatspi.Role(role), name))
        found[name] = node
        print("reads: %-12s %r %s" % (node.getRoleName(), node.name,
                                       ("- " + node.description) if node.description else ""))

    if not found["Pflegestufe 1"].getState().contains(pyatspi.STATE_CHECKED):
        fail("level 1 is not checked at start")

    # Qt's AT-SPI bridge forwards a field's new text as text-changed events
    # (a value change only for objects that carry a numeric value).
    announced = []
    result_field = found["Anspruch in Euro"]
    pyatspi.Registry.registerEventListener(
        lambda event: announced.append(event) if event.source == result_field else None,
        "object:text-changed")

    # What the core computes for the initial bill at level 1; the spelled-out
    # value is a smoke check of that expectation (a tariff change updates it).
    expected = os.environ["RECHNER_EXPECTED_RESULT"]
    if expected != "235":
        fail("the core's result for the initial bill is %r, not the one spelled out here" % expected)
    press = found["berechnen"].queryAction()
    if press.nActions < 1 or press.getName(0).lower() != "press":
        fail("'berechnen' has no press action: %r" % [press.getName(i) for i in range(press.nActions)])
    press.doAction(0)

    result = result_field.queryText()
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)
        text = result.getText(0, -1)
        if text == expected and announced:
            break
        time.sleep(0.1)
    text = result.getText(0, -1)
    if text != expected:
        fail("result field reads %r after pressing 'berechnen'" % text)
    if not announced:
        fail("the new result was not announced")
    print("pressed 'berechnen': the result field reads %r, announced" % text)

    found["Informationen zu den Pflegestufen"].queryAction().doAction(0)
    info = wait_for(lambda: window(app, "Informationen zu den Pflegestufen"), "information window")
    close = find(info, "Fenster schließen", pyatspi.ROLE_PUSH_BUTTON)
    if close is None:
        fail("no button 'Fenster schließen' in the information window")
    print("reads: %-12s %r" % (close.getRoleName(), close.name))
    close.queryAction().doAction(0)
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline and window(app, "Informationen zu den Pflegestufen") is not None:
        time.sleep(0.1)
    if window(app, "Informationen zu den Pflegestufen") is not None:
        fail("'Fenster schließen' did not hide the information window")
    print("pressed 'Fenster schließen': the information window is hidden")


main()
