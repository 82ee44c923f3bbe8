// The program from start to end.
#pragma once

namespace app {

// The start-up sequence, the event loop and the end: 0 after a normal end,
// 1 after a failure during start-up (shown in a box first).
int RunProgram(int &argc, char **argv);

class Application;

// The part of RunProgram() after the application object exists: the title,
// the icon, the windows, the event loop. Also returns 0 or 1.
int StartAndRun(Application &application);

}  // namespace app
