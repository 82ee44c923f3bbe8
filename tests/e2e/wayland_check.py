"""Finds the calculator on the AT-SPI bus, chooses care level 2, presses
"berechnen" there and waits for the result. Run by wayland.sh inside a
private session bus."""
import pyatspi
from gi.repository import GLib

from atspi_common import application, fail, find, wait_for, window


def main():
    app = wait_for(application, "application 'Rechner' on the bus", seconds=15)
    frame = wait_for(lambda: window(app, "Quendris Talvento V4"), "calculator window showing", seconds=15)

    level = find(frame, "Pflegestufe 2", pyatspi.ROLE_RADIO_BUTTON)
    press_button = find(frame, "berechnen", pyatspi.ROLE_PUSH_BUTTON)
    result_field = find(frame, "Anspruch in Euro", pyatspi.ROLE_TEXT)
    for node, what in ((level, "radio button 'Pflegestufe 2'"), (press_button, "button 'berechnen'"),
                       (result_field, "result field 'Anspruch in Euro'")):
        if node is None:
            fail("no " + what)

    # Care level 2 and the initial bill "0,00": the level's whole allowance.
    level.queryAction().doAction(0)
    wait_for(lambda: True if level.getState().contains(pyatspi.STATE_CHECKED) else None,
             "check of 'Pflegestufe 2'", seconds=15)
    press_button.queryAction().doAction(0)
    result = result_field.queryText()
    context = GLib.MainContext.default()

    # The press is answered at once and the click follows a moment later:
    # wait for the initial text to go.
    def calculated():
        while context.pending():
            context.iteration(False)
        text = result.getText(0, -1)
        return text if text and text != "0,00" else None

    text = wait_for(calculated, "result after pressing 'berechnen'", seconds=15)
    if text != "440":
        fail("the result field reads %r, expected '440'" % text)
    print("pressed 'berechnen' for care level 2: the result field reads %r" % text)


main()
