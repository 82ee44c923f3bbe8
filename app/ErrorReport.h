// The application-wide error report: every failure that escapes a handler
// ends here, is shown in a box, and the program goes on.
#pragma once

#include <exception>

class QString;

namespace app {

// Cancels a mouse grab, drops a silent abort, shows the failure's message
// with the error icon and the application title; the window that was
// active is active again afterwards.
void ReportFailure(std::exception_ptr failure);

// A message gets a closing full stop unless it is empty or already ends in
// a character at or below the full stop in character-code order (the full
// stop itself, the space, ! " # $ % & ' ( ) * + , -):
//   WithFullStop("Gleitkommaüberlauf") == "Gleitkommaüberlauf."
//   WithFullStop("Wirklich?")          == "Wirklich?."
//   WithFullStop("Fertig!")            == "Fertig!"
QString WithFullStop(const QString &message);

// The text a failure shows; throws nothing.
QString MessageOf(std::exception_ptr failure);

// Writes the technical detail a failure carries besides its message (a
// picture's resource and libjpeg's words) to stderr as one line, if any;
// the box shows only the message. Throws nothing.
void PrintDetailOf(std::exception_ptr failure);

}  // namespace app
