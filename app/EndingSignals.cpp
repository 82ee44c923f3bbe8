#include "app/EndingSignals.h"

#include <atomic>
#include <csignal>
#include <unistd.h>

namespace app {

namespace {

// The write end of the event loop's pipe, or -1 while starting.
std::atomic<int> eventLoopPipe{-1};
static_assert(std::atomic<int>::is_always_lock_free, "read in a signal handler");

// Only async-signal-safe calls here: the signal may come in the middle of
// a malloc, a lock or Qt's start, on any thread.
void OnEndingSignal(int)
{
    const int fd = eventLoopPipe.load(std::memory_order_relaxed);
    if (fd < 0)
        _exit(0);
    const char byte = 0;
    [[maybe_unused]] const ssize_t written = write(fd, &byte, 1);
}

void Catch(int signal)
{
    struct sigaction action = {};
    action.sa_handler = OnEndingSignal;
    sigfillset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

}  // namespace

void CatchEndingSignals()
{
    Catch(SIGTERM);
    Catch(SIGHUP);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGHUP);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

void SendEndingSignalsTo(int fd)
{
    eventLoopPipe.store(fd, std::memory_order_relaxed);
}

}  // namespace app
