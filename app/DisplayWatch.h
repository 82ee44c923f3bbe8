// The two ways the display fails the program, both reported by the toolkit
// only as messages: it cannot be reached at start-up, or it goes away later
// (at logout).
#pragma once

#include <QString>

namespace app {

// Whether DISPLAY or WAYLAND_DISPLAY names a display, or QT_QPA_PLATFORM a
// platform that needs none.
bool DisplayNamed();

// Call before the application object is made. From here until
// DisplayReached(), the toolkit's messages are held back; should it fail to
// open the display (its fatal message), the program prints one German line
// instead and ends with status 1 (no abort, no core).
// For the whole run after this, the display going away (the X server or the
// Wayland compositor gone) ends the program quietly with status 0: it is the
// end of the session, and there is nothing to save.
void WatchDisplay();

// Whether a toolkit message is one the program drops: a warning a user
// can do nothing about, which the toolkit prints whenever a helper asks.
bool IsToolkitNoise(const char *category, const QString &text);

// The application object is made: the messages held back are let through,
// later ones go straight to the toolkit's handler.
void DisplayReached();

}  // namespace app
