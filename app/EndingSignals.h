// SIGTERM (shutdown, logoff, kill) and SIGHUP (the terminal or the session
// went away) end the program with status 0, whatever it is doing.
#pragma once

namespace app {

// Takes over SIGTERM and SIGHUP, and unblocks them should the starter have
// left them blocked. Until the event loop takes over (below), either signal
// ends the process on the spot with status 0: nothing has been shown, so
// there is nothing to close, and a start that hangs stays killable.
// Called first in main(), before any thread is made.
void CatchEndingSignals();

// From now on an ending signal writes one byte to fd, the write end of a
// pipe on which the event loop ends the program in order (Qt's pattern for
// Unix signals). fd -1 goes back to ending on the spot.
void SendEndingSignalsTo(int fd);

}  // namespace app
