#include "ui/windows/ErrorHook.h"

namespace ui {
namespace {
ErrorReport installedReport = nullptr;
}

void InstallErrorReport(ErrorReport report)
{
    installedReport = report;
}

void ReportCurrentException() noexcept
{
    // Without a report (a window used on its own, as in a test) the failure
    // is dropped: there is nobody to tell, and the event loop must go on.
    if (installedReport == nullptr)
        return;
    try {
        installedReport(std::current_exception());
    } catch (...) {
        // The report itself failed (out of memory while building the box):
        // nothing better is left than to carry on with the next event.
    }
}

}  // namespace ui
