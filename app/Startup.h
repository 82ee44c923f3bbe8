// The program from start to end, and the steps of its start-up sequence,
// which the window tests take in the same order around their own windows.
#pragma once

#include <memory>

class QString;
class TForm1;

namespace app {

class Application;

// The start-up sequence, the event loop and the end: 0 after a normal end,
// 1 after a failure during start-up (shown in a box first).
int RunProgram(int argc, char **argv);

// The part of RunProgram() after the application object exists: the title,
// the icon, the windows, the event loop. Also returns 0 or 1.
int StartAndRun(Application &application);

// Before the application object: the regional settings (the decimal
// separator).
void PrepareProcess();

// Once the application object exists, before the first window: the
// application title, Qt's own German texts, the desktop entry's name, the
// application icon, the layouts' fonts, what assistive technology sees and
// the error report.
void SetUpToolkit(const QString &title);

// Form1 and Form2 for as long as it lives. Form1, the calculator window,
// becomes the main window of the application; Form2, the information
// window, is owned by it and stays hidden. Neither is shown here. On the
// way out both are hidden and destroyed, and Form1 and Form2 are null
// again.
class ProgramWindows {
public:
    explicit ProgramWindows(Application &application);
    ~ProgramWindows();

    ProgramWindows(const ProgramWindows &) = delete;
    ProgramWindows &operator=(const ProgramWindows &) = delete;

private:
    std::unique_ptr<TForm1> form1;
};

}  // namespace app
