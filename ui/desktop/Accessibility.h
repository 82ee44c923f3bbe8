// What assistive technology sees of our own controls.
#pragma once

class QWidget;

namespace ui {

// The pictures and the clicked label are buttons, with Qt's press action;
// a decoration shows as a graphic. A panel shows as a grouping and a window as a window,
// so that a screen reader finds the window a control belongs to. An edit
// field's text is one run of attributes from its start to its end.
void InstallAccessibility();

// Tells a screen reader that field shows a new text while the focus stays
// where it is: the field's window shows a notification, named as the field
// and described by its text at the time of the call.
void AnnounceChange(QWidget *field);

}  // namespace ui
