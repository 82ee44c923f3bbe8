// Every handler of ours runs through Guarded(): no exception crosses a Qt frame.
#pragma once

#include <exception>
#include <utility>

namespace ui {

// A failure that carries nothing for the user; the error report drops it.
class SilentAbort : public std::exception {
public:
    const char *what() const noexcept override { return "silent abort"; }
};

// The application-wide error report, installed by the shell at start-up.
using ErrorReport = void (*)(std::exception_ptr failure);

void InstallErrorReport(ErrorReport report);

// Hands the exception being handled to the installed report. Call only from
// inside a catch block.
void ReportCurrentException() noexcept;

template <class Handler>
void Guarded(Handler &&handler) noexcept
{
    try {
        std::forward<Handler>(handler)();
    } catch (...) {
        ReportCurrentException();
    }
}

}  // namespace ui
