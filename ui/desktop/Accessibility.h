// What assistive technology sees of our own controls.
#pragma once

#include <functional>

class QObject;
class QWidget;

namespace ui {

// The pictures and the clicked label are buttons, with Qt's press action;
// a decoration shows as a graphic. A panel shows as a grouping and a window as a window,
// so that a screen reader finds the window a control belongs to. An edit
// field's text is one run of attributes from its start to its end.
void InstallAccessibility();

// Takes ours away again: Qt's own interfaces for the objects made from now on.
void RemoveAccessibility();

// Tells a screen reader that field shows a new text while the focus stays
// where it is: the field's window shows a notification, named as the field
// and described by its text at the time of the call.
void AnnounceChange(QWidget *field);

// Runs call after Qt has told assistive technology about the focus change
// under way, which it does only once the focus-in event has been handled:
// when control returns to the event loop, or before the next input event
// is delivered, whichever comes first, so that no key typed meanwhile
// reaches a control ahead of it. Calls run in the order they were made;
// none runs once context is gone.
void AfterFocusChange(QObject *context, std::function<void()> call);

}  // namespace ui
