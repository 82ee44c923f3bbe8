// The program's message boxes, one function each.
#pragma once

class QString;
class QWidget;

namespace ui {

// The application title: the caption of every box. The shell forms it at
// start-up and stores it as the application name.
QString ApplicationTitle();

// The calculator's own message: no icon, the application title, one "OK"
// that is both the default and the escape button, centred on the screen.
// Returns when the user has closed it.
void ShowCalculatorMessage(QWidget *window, const QString &text);

// A failure: the error icon, the given caption, one "OK"; the text is shown
// as plain text. Modal for the whole application. Returns when closed.
//
// Both give the activation back to the window that was active before.
void ShowErrorBox(const QString &caption, const QString &text);

}  // namespace ui
