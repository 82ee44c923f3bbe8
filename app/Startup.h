// The program from start to end.
#pragma once

namespace app {

// The start-up sequence, the event loop and the end: 0 after a normal end,
// 1 after a failure during start-up (shown in a box first).
int RunProgram(int &argc, char **argv);

}  // namespace app
