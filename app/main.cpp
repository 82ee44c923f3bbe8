#include "app/EndingSignals.h"
#include "app/Startup.h"

namespace {

// Runs before the libraries' own initialisation, so that SIGTERM and SIGHUP
// are the program's from its first instruction.
void TakeEndingSignals(int, char **, char **)
{
    app::CatchEndingSignals();
}

[[gnu::section(".preinit_array"), gnu::used]] void (*const takeEndingSignals)(int, char **,
                                                                              char **) = TakeEndingSignals;

}  // namespace

int main(int argc, char **argv)
{
    return app::RunProgram(argc, argv);
}
