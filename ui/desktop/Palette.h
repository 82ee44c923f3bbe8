// The one palette of both windows.
#pragma once

class QPalette;

namespace ui {

// Every colour role of every colour group, fixed: the layouts fix the
// windows' and the texts' colours, and where they take the system's
// colours, those of a light desktop are meant. A dark or high-contrast
// desktop theme would otherwise put its light text on the layouts' white.
// The colours a layout gives a control are set over it (ApplyDesign()).
QPalette WindowPalette();

}  // namespace ui
