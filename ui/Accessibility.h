// What assistive technology sees of our own controls.
#pragma once

namespace ui {

// A picture or label that reacts to clicks shows as a button with a press
// action, which runs the same handler as a click; a picture that does not
// shows as a graphic. Qt's own controls need nothing beyond their names.
void InstallAccessibility();

}  // namespace ui
