#include "app/EndingSignals.h"
#include "app/Startup.h"

int main(int argc, char **argv)
{
    // First, so that SIGTERM and SIGHUP end a start that hangs.
    app::CatchEndingSignals();
    return app::RunProgram(argc, argv);
}
